// Dialog 152 "試験データ　深度順": the samples one a row, the list on top
// and the entry panel below. The rules are TestDataEntry's; this class only
// moves texts between the panel, the list and the entry.
#ifndef FARN6_SHEET_ENTRY_UI_TEST_DATA_BY_DEPTH_DLG_H_
#define FARN6_SHEET_ENTRY_UI_TEST_DATA_BY_DEPTH_DLG_H_

#include "common/ui/id_dialog.h"
#include "sheet/entry/test_data_entry.h"
#include "sheet/entry/ui/test_data_panel.h"

namespace farn6 {

class CommandTable;
class EntryHost;
class RowListWidget;

class TestDataByDepthDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 152;
  static constexpr int kList = 1087;
  static constexpr int kAdd = 1099;
  static constexpr int kOverwrite = 1100;
  static constexpr int kDelete = 1101;
  static constexpr int kImport = 1134;

  // Writes `sheet` only on OK.
  TestDataByDepthDlg(SheetData& sheet, TestDataDlgOptions options,
                     UiServices& services, EnterMode enter_mode,
                     QWidget* parent = nullptr);
  ~TestDataByDepthDlg() override;

  TestDataEntry& entry() { return entry_; }
  TestDataPanel& panel() { return *panel_; }

  void accept() override;
  void reject() override;

 private:
  void Add();
  void Overwrite();
  void Delete();
  void Import();
  void Composition();
  void RowClicked(int row);
  void EditEnded(int row, int column);
  void FieldLeft(int item);
  void DataNumberChosen(int n);
  // Panel -> entry before a rule runs; entry -> panel and list after.
  void ReadPanel();
  void ShowEntry();
  void AfterStep(const EntryStep& step, bool list_focus);
  void SetAddEnabled(bool enabled);

  SheetData& sheet_;
  TestDataDlgOptions options_;
  TestDataEntry entry_;
  RowListWidget* list_ = nullptr;
  TestDataPanel* panel_ = nullptr;
};

// Command 32797: the dialog over the document, then a redraw.
void RegisterTestDataByDepthCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_TEST_DATA_BY_DEPTH_DLG_H_
