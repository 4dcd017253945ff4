// "データの記入ページと列": which samples the sheet prints in which page
// and column. The user picks a page.column row and clicks the samples that
// belong in it, or lets the dialog assign them in depth order.
#ifndef FARN6_SHEET_ENTRY_UI_COLUMN_ASSIGN_DLG_H_
#define FARN6_SHEET_ENTRY_UI_COLUMN_ASSIGN_DLG_H_

#include <memory>

#include "common/ui/id_dialog.h"
#include "sheet/entry/column_assign_editor.h"

namespace farn6 {

class CommandTable;
class EntryHost;
class RowListWidget;

class ColumnAssignDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 138;
  static constexpr int kSampleList = 1115;
  static constexpr int kColumnList = 1087;
  static constexpr int kLabel = 1114;
  static constexpr int kSlotFields[4] = {1000, 1001, 1002, 1003};
  static constexpr int kSlotRadios[4] = {1113, 1110, 1111, 1112};
  static constexpr int kOverwrite = 1045;
  static constexpr int kAuto = 1116;
  static constexpr int kBlank = 1025;
  static constexpr int kAssignAll = 1123;

  // `data` is read on opening; its ColumnTable is replaced on OK.
  ColumnAssignDlg(SheetData& data, UiServices& services, EnterMode enter_mode,
                  QWidget* parent = nullptr);
  ~ColumnAssignDlg() override;

  const ColumnAssignEditor& editor() const { return editor_; }
  RowListWidget* column_list() const { return column_list_; }
  RowListWidget* sample_list() const { return sample_list_; }

  // OK ends an open cell edit instead of closing.
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPanel();

  SheetData& data_;
  ColumnAssignEditor editor_;
  std::unique_ptr<RowListModel> samples_;
  RowListWidget* sample_list_ = nullptr;
  RowListWidget* column_list_ = nullptr;
};

// Command 32770: opens the dialog on the document and redraws after it.
void RegisterColumnAssignCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_COLUMN_ASSIGN_DLG_H_
