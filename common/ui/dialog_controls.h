// The plain controls every dialog builds, each named by its resource id.
#ifndef FARN6_COMMON_UI_DIALOG_CONTROLS_H_
#define FARN6_COMMON_UI_DIALOG_CONTROLS_H_

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

namespace farn6 {

class IdDialog;

// A label with a UTF-8 text of the code.
QLabel* DialogLabel(const char* utf8);
// A push button with resource id `id` that Enter never presses: Enter
// follows the key-behaviour setting.
QPushButton* DialogButton(const char* utf8, int id);
// An edit box with resource id `id`, `width` pixels wide when above 0.
QLineEdit* DialogEdit(int id, int width = 0);
// A read-only box looks it: the window's colour instead of the edit colour.
void ShowReadOnly(QLineEdit* edit, bool read_only);

// A radio group by the ids of its buttons, in order: checks the button at
// `index` (none when out of range), and reads which one is checked
// (`fallback` when none is).
void ShowRadioChoice(const IdDialog& dialog, std::span<const int> ids,
                     int index);
int ReadRadioChoice(const IdDialog& dialog, std::span<const int> ids,
                    int fallback);

}  // namespace farn6

#endif  // FARN6_COMMON_UI_DIALOG_CONTROLS_H_
