// Dialog 132: the samples one a column, as the printed sheet shows them.
// A narrow list of item names stays beside the samples while they scroll
// sideways; the entry panel below is the one of the depth-order dialog.
// The rules are TestDataEntry's; this class only moves texts between the
// panel, the list and the entry.
#ifndef FARN6_SHEET_ENTRY_UI_TEST_DATA_BY_COLUMN_DLG_H_
#define FARN6_SHEET_ENTRY_UI_TEST_DATA_BY_COLUMN_DLG_H_

#include <QColor>
#include <memory>
#include <optional>

#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/id_dialog.h"
#include "sheet/entry/test_data_entry.h"
#include "sheet/entry/ui/test_data_panel.h"

namespace farn6 {

class CommandTable;
class EntryHost;

class TestDataByColumnDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 132;
  static constexpr int kList = 1087;
  static constexpr int kNameList = 1115;
  static constexpr int kRightward = 1103;  // "→", direction 0
  static constexpr int kDownward = 1104;   // "↓", direction 1
  static constexpr int kAdd = 1099;
  static constexpr int kOverwrite = 1100;
  static constexpr int kDelete = 1101;
  static constexpr int kImport = 1135;
  static inline const QColor kCurrentColor{144, 192, 255};

  // Writes `sheet` (its samples and the entry direction) only on OK.
  TestDataByColumnDlg(SheetData& sheet, TestDataDlgOptions options,
                      UiServices& services, EnterMode enter_mode,
                      QWidget* parent = nullptr);
  ~TestDataByColumnDlg() override;

  TestDataEntry& entry() { return entry_; }
  TestDataPanel& panel() { return *panel_; }
  RowListWidget* list() const { return list_; }
  RowListWidget* name_list() const { return names_; }

  // OK ends an open cell edit instead of closing.
  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Where Up, Down and Enter go from a cell; nothing stops editing.
  std::optional<CellPos> MoveFrom(CellPos from, EditMove move) const;
  void Add();
  void Overwrite();
  void Delete();
  void Import();
  void Composition();
  void CellClicked(CellPos cell);
  void EditStarted(int row, int column);
  void EditEnded(int row, int column);
  void FieldLeft(int item);
  // Panel -> entry before a rule runs; entry -> panel and list after.
  void ReadPanel();
  void ShowEntry();
  void AfterStep(const EntryStep& step);
  void ScrollToSample(int sample);

  SheetData& sheet_;
  TestDataDlgOptions options_;
  TestDataEntry entry_;
  std::unique_ptr<RowListModel> name_model_;
  RowListWidget* list_ = nullptr;
  RowListWidget* names_ = nullptr;
  TestDataPanel* panel_ = nullptr;
  bool shown_once_ = false;
};

// Command 32774: the dialog over the document, then a redraw.
void RegisterTestDataByColumnCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_TEST_DATA_BY_COLUMN_DLG_H_
