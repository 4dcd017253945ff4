// "Ｎ値": the standard penetration tests of the boring, one row a test
// depth, entered in the list or through the panel beside it, or read from
// a bore-log file. NValueTable is written on OK only.
#ifndef FARN6_SHEET_ENTRY_UI_NVALUE_DLG_H_
#define FARN6_SHEET_ENTRY_UI_NVALUE_DLG_H_

#include <functional>
#include <optional>
#include <vector>

#include "common/ui/id_dialog.h"
#include "sheet/entry/nvalue_entry.h"

class QLabel;

namespace farn6 {

class CommandTable;
class EntryHost;
class RowListWidget;

class NValueDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 131;
  static constexpr int kList = 1005;
  static constexpr int kDepth = 1000, kNValue = 1004, kStage1 = 1001,
                       kStage2 = 1002, kStage3 = 1003, kRemark = 1015,
                       kGraphBreak = 1026;
  static constexpr int kKind30cm = 1012, kKind10cm = 1013;
  static constexpr int kStep1m = 1014, kStep075m = 1016, kStep05m = 1017,
                       kStepNone = 1018;
  static constexpr int kAdd = 1024, kOverwrite = 1045, kDelete = 1025,
                       kReadNValues = 1118;

  // Reads a bore-log file's N-value rows; nothing when the user cancels or
  // the file is refused (its message shown).
  using ReadNValues =
      std::function<std::optional<std::vector<BoreLogNValueRow>>()>;

  // `sheet` is read on opening; its NValueTable is replaced on OK.
  NValueDlg(SheetData& sheet, std::vector<std::string> remarks,
            int bore_log_style, bool scroll_to_last, ReadNValues read,
            UiServices& services, EnterMode enter_mode,
            QWidget* parent = nullptr);
  ~NValueDlg() override;

  const NValueEntry& entry() const { return entry_; }
  RowListWidget* list() const { return list_; }
  bool stored_changes() const { return stored_changes_; }

  // OK ends an open cell edit instead of closing; a depth typed into the
  // list that is no number keeps the dialog open on its row.
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  NValuePanel PanelFromControls() const;
  void ReadPanel();
  void ShowPanel();
  void ShowKind();
  void SetAddEnabled(bool enabled);
  void AfterStep(const NValueStep& step);
  void FieldLeft(int id);
  void Import();

  SheetData& sheet_;
  NValueEntry entry_;
  ReadNValues read_;
  RowListWidget* list_ = nullptr;
  bool stored_changes_ = false;
};

// Command 32773: the dialog on the document, then a redraw.
void RegisterNValueCommand(CommandTable& table, EntryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_NVALUE_DLG_H_
