// Dialog 132 "土性図 > グラフ項目と目盛り": the fifteen graph items of the
// soil chart in a row list with their entry panel, the test pick list,
// and the factory items or those of another document. "標準の書式" and
// "書式読み込み" change the chart's items at once; the list is written on
// OK.
#ifndef FARN6_GRAPH_SOILCHART_UI_GRAPH_ITEMS_DLG_H_
#define FARN6_GRAPH_SOILCHART_UI_GRAPH_ITEMS_DLG_H_

#include <string>
#include <vector>

#include "common/ui/id_dialog.h"
#include "graph/model/graph_tables.h"
#include "graph/soilchart/graph_items_form.h"

namespace farn6 {

class InstallContext;
class RowListWidget;

class GraphItemsDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 132;

  // `items` is the chart's item table; `formats` the test formats of the
  // default data sheet; Dptn.mst, dDflt.gfd and the folder memory come
  // from `context`.
  GraphItemsDlg(TextTable& items, const TextTable& formats,
                const InstallContext& context, UiServices& services,
                EnterMode enter_mode, QWidget* parent = nullptr);
  ~GraphItemsDlg() override;

  GraphItemsForm& form() { return form_; }
  RowListWidget* list() const { return list_; }
  RowListWidget* tests() const { return tests_; }

  // The entry panel into the form and back.
  void Pull();
  void Push();

  // OK ends an open cell edit instead of closing.
  void accept() override;
  void reject() override;

 private:
  QWidget* BuildPanel();
  void ShowRow(int row);
  void Overwrite();
  void LoadStandard();
  void LoadFromDocument();
  void PictureChosen(int index);
  void UpdatePicture();

  const InstallContext& context_;
  GraphItemsForm form_;
  std::vector<std::string> pictures_;  // Dptn.mst lines, CP932
  RowListWidget* list_ = nullptr;
  RowListWidget* tests_ = nullptr;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_UI_GRAPH_ITEMS_DLG_H_
