// The about box (dialog 100): program icon, title line, version line, OK.
#ifndef FARN6_COMMON_UI_DIALOGS_ABOUT_DLG_H_
#define FARN6_COMMON_UI_DIALOGS_ABOUT_DLG_H_

#include "common/ui/id_dialog.h"

namespace farn6 {

class AboutDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 100;
  // Texts are UTF-8; `detail` may be empty.
  AboutDlg(UiServices& services, const QString& title_line,
           const QString& version_line, const QString& detail,
           QWidget* parent = nullptr);
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_DIALOGS_ABOUT_DLG_H_
