// Operating help (dialog 148): the lines of a help text in list box 1015,
// and button 1067 that opens the text with the desktop's viewer so it can
// be read at length and printed.
#ifndef FARN6_COMMON_UI_HELP_DLG_H_
#define FARN6_COMMON_UI_HELP_DLG_H_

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

class HelpDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 148;
  static constexpr int kList = 1015;
  static constexpr int kOpenAndPrint = 1067;
  static constexpr size_t kLineMax = 199;

  HelpDlg(UiServices& services, std::filesystem::path help_file,
          QWidget* parent = nullptr);

  // Fills the list from the file; a missing file gives string 32790 with
  // its path. Called on opening.
  void Fill();
  // Button 1067: the desktop opens the file; "実行できませんでした" when
  // that fails.
  void OpenAndPrint();

  QListWidget* list() const { return list_; }

 private:
  std::filesystem::path help_file_;
  QListWidget* list_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_HELP_DLG_H_
