// Operating help (dialog 148): the lines of a help text in a list box, and
// a button that opens the text with the desktop's viewer so it can be read
// at length and printed. Each program numbers the list, the button and the
// missing-file message its own way.
#ifndef FARN6_COMMON_UI_DIALOGS_HELP_DLG_H_
#define FARN6_COMMON_UI_DIALOGS_HELP_DLG_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/id_dialog.h"

class QListWidget;

namespace farn6 {

// The help text as the list shows it: each line without its end, lines
// longer than 199 bytes continued in the next entry (never splitting a
// double-byte character).
std::vector<std::string> HelpListLines(std::string_view cp932_text);

struct HelpDlgIds {
  int list;            // list box of the lines
  int open_and_print;  // "開いて印刷"
  int file_not_found;  // string shown with the path of a missing help text
};

class HelpDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 148;
  static constexpr size_t kLineMax = 199;

  HelpDlg(UiServices& services, const HelpDlgIds& ids,
          std::filesystem::path help_file, QWidget* parent = nullptr);

  // Fills the list from the file; a missing file gives the file-not-found
  // string with its path. Called on opening.
  void Fill();
  // The button: the desktop opens the file; "実行できませんでした" when
  // that fails.
  void OpenAndPrint();

  QListWidget* list() const { return list_; }

 private:
  HelpDlgIds ids_;
  std::filesystem::path help_file_;
  QListWidget* list_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_DIALOGS_HELP_DLG_H_
