// Dialog 155 "ページフッタ": the page number printed on every page, over
// the nine footer texts of a program.
#ifndef FARN6_COMMON_UI_DIALOGS_PAGE_FOOTER_DLG_H_
#define FARN6_COMMON_UI_DIALOGS_PAGE_FOOTER_DLG_H_

#include "common/page/page_footer.h"
#include "common/ui/id_dialog.h"

namespace farn6 {

class PageFooterDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 155;

  // `form` comes from OpenFooterForm (the stored texts and the paper).
  PageFooterDlg(const FooterForm& form, UiServices& services,
                EnterMode enter_mode, QWidget* parent = nullptr);

  // The settings as the controls hold them.
  FooterForm form() const;

  // OK: warns when the footer may be off the paper and closes anyway.
  void accept() override;

 private:
  void Load(const FooterForm& form);
  void UpdateEnabled();
  void UpdateComposed();
  // Runs `change` on the settings the controls hold and shows the result.
  template <class Change>
  void Edit(Change change);

  FooterForm form_;  // the paper fields; the rest lives in the controls
  bool loading_ = false;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_DIALOGS_PAGE_FOOTER_DLG_H_
