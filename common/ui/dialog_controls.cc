/*
 * Builds dialog controls from UTF-8 text with IdDialog ids, and shows or reads a group of radio
 * buttons as one index. The widgets are created without a parent, so the caller must place them in
 * a layout or widget.
 */
#include "common/ui/dialog_controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/id_dialog.h"

namespace farn6 {

QLabel* DialogLabel(const char* utf8) {
  return new QLabel(QString::fromUtf8(utf8));
}

QPushButton* DialogButton(const char* utf8, int id) {
  auto* button = IdDialog::WithId(new QPushButton(QString::fromUtf8(utf8)), id);
  // With auto-default off, the button does not become the dialog's default when it takes focus, so
  // Enter does not press it.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* DialogEdit(int id, int width) {
  auto* edit = IdDialog::WithId(new QLineEdit, id);
  // A width of zero or below leaves the width to the layout.
  if (width > 0) edit->setFixedWidth(width);
  return edit;
}

void ShowReadOnly(QLineEdit* edit, bool read_only) {
  edit->setReadOnly(read_only);
  QPalette palette = QApplication::palette(edit);
  // A read-only edit takes the window colour as its base; editable again, it gets the application
  // palette back.
  if (read_only)
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  edit->setPalette(palette);
}

void ShowRadioChoice(const IdDialog& dialog, std::span<const int> ids,
                     int index) {
  for (size_t i = 0; i < ids.size(); ++i) {
    // Only the button at `index` is checked; an index outside the list unchecks them all.
    dialog.Control<QRadioButton>(ids[i])->setChecked(static_cast<int>(i) ==
                                                     index);
  }
}

int ReadRadioChoice(const IdDialog& dialog, std::span<const int> ids,
                    int fallback) {
  for (size_t i = 0; i < ids.size(); ++i) {
    // The first checked button's index wins; `fallback` is returned when none is checked.
    if (dialog.Control<QRadioButton>(ids[i])->isChecked())
      return static_cast<int>(i);
  }
  return fallback;
}

}  // namespace farn6
