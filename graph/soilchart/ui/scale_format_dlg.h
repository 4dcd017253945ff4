// Dialog 134 "土性図 > 縮尺 書式": the depth scale, the start and overlap
// depths, the label places, the format switches and the company name of
// the soil chart. The settings lines are written on OK only.
#ifndef FARN6_GRAPH_SOILCHART_UI_SCALE_FORMAT_DLG_H_
#define FARN6_GRAPH_SOILCHART_UI_SCALE_FORMAT_DLG_H_

#include <string>

#include "common/ui/id_dialog.h"
#include "graph/model/graph_tables.h"
#include "graph/soilchart/scale_format_form.h"

namespace farn6 {

class ScaleFormatDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 134;

  // `company_name` is that of the margin settings: shown when the chart
  // has none, and set by "標準の設定".
  ScaleFormatDlg(const SoilChartTables& soil, std::string company_name,
                 UiServices& services, EnterMode enter_mode,
                 QWidget* parent = nullptr);

  // The fields as OK accepted them.
  const ScaleFormatForm& form() const { return form_; }

  // A refused box keeps the dialog open.
  void accept() override;

 private:
  void ShowForm();
  void ReadForm();
  void UpdateStaffHeading();

  ScaleFormatForm form_;
  std::string company_name_;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_UI_SCALE_FORMAT_DLG_H_
