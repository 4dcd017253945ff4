// "電子納品XML 報告": the report lines of reading or writing a delivery, one
// a line, to read and copy.
#ifndef FARN6_SHEET_DELIVERY_UI_DELIVERY_REPORT_DLG_H_
#define FARN6_SHEET_DELIVERY_UI_DELIVERY_REPORT_DLG_H_

#include "common/text/message.h"
#include "common/ui/id_dialog.h"
#include "sheet/delivery/delivery_write_string_ids.h"

namespace farn6 {

class DeliveryReportDlg : public IdDialog {
  Q_OBJECT
 public:
  static constexpr int kResourceId = delivery_write_string::kReportTitle;
  static constexpr int kLines = 9720;  // the read-only list of lines

  DeliveryReportDlg(const Messages& lines, UiServices& services,
                    QWidget* parent = nullptr);
};

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_UI_DELIVERY_REPORT_DLG_H_
