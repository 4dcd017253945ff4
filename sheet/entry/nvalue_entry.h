// The N-value dialog without its widgets: the list of 200 test depths, the
// entry panel with its N-value kind and depth increment, add, overwrite,
// delete, the import of a bore-log file's N-values and the write-back in
// depth order. NValueTable changes only in Finish.
#ifndef FARN6_SHEET_ENTRY_NVALUE_ENTRY_H_
#define FARN6_SHEET_ENTRY_NVALUE_ENTRY_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/entry/bore_log_file.h"
#include "sheet/entry/depth_keyed_rows.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// List columns: depth, N value, the three stages, remark, graph switch.
namespace nvalue_column {
inline constexpr int kDepth = 1, kNValue = 2, kStage1 = 3, kStage2 = 4,
                     kStage3 = 5, kRemark = 6, kGraphBreak = 7;
inline constexpr int kCount = 7;
}  // namespace nvalue_column

// The remark choices: the lines of Kjn.mst in file order, an empty one
// added after fewer than five; none without the file.
std::vector<std::string> NValueRemarkChoices(
    const std::filesystem::path& remarks_file);

// The NValueTable field shown in list column c.
int NValueFieldOfColumn(int column);

// Typed N value (30 cm) or N value counted from the stages (10 cm).
enum class NValueKind { k30cm = 0, k10cm = 1 };

// The entry fields; texts CP932.
struct NValuePanel {
  std::string depth, nvalue, stage1, stage2, stage3, remark;
  bool graph_break = false;  // "前深度と結ばない"
  friend bool operator==(const NValuePanel&, const NValuePanel&) = default;
};

enum class NValueFocus { kNone, kDepth, kNValue, kStage1, kList };

struct NValueStep {
  bool done = false;
  Messages messages;
  NValueFocus focus = NValueFocus::kNone;
  int shown_row = 0;  // scroll this row into view; 0 for none
};

enum class NValueImportChoice { kAdd, kSkip, kStop };
// Asked (question 3995) for a depth that is already listed.
using NValueImportQuestion = std::function<NValueImportChoice(const Message&)>;

struct NValueFinish {
  bool ok = false;
  Messages messages;       // why OK was refused; nothing was written
  int refused_row = 0;     // the list row to show
  std::string duplicates;  // UTF-8 report of shared depths, shown once
};

class NValueEntry {
 public:
  static constexpr int kRows = SheetData::kNValues;

  explicit NValueEntry(const TextTable& nvalues);
  // The depth rules hold a reference to the list.
  NValueEntry(const NValueEntry&) = delete;
  NValueEntry& operator=(const NValueEntry&) = delete;

  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  // On opening: 10 cm when the first row has a stage filled, else 30 cm.
  NValueKind kind() const { return kind_; }
  void set_kind(NValueKind kind) { kind_ = kind; }
  // Metres added to the depth after an add; 0 for none.
  double increment() const { return increment_; }
  void set_increment(double metres) { increment_ = metres; }

  const NValuePanel& panel() const { return panel_; }
  void SetPanel(NValuePanel panel) { panel_ = std::move(panel); }
  // Every field empty, the graph switch off.
  void ClearPanel() { panel_ = {}; }

  // The row that is or was last edited (0 for none); on opening the row
  // after the last used one.
  int current_row() const { return current_; }
  // A click on a row: it becomes current and fills the panel.
  void ChooseRow(int row);
  // Loads columns `from_column` ... 7 of `row` into the panel (all when out
  // of range).
  void LoadPanel(int row, int from_column = 1);
  // A cell edit ended: its row is current and the panel shows the row from
  // the edited column on.
  void CellEdited(int row, int column);
  // The add button is off while a listed row is current (it is changed by
  // overwrite); the empty row made current on opening, or after an add,
  // takes the panel's edits and is completed by add.
  bool AddEnabled() const { return current_ == 0 || fresh_row_; }
  // The depth field was left: 4006 when it holds text that is no depth
  // while a row takes the panel's edits (the field keeps the text).
  std::optional<Message> DepthLeft() const;

  // The panel as stored: the N value counted from the stages (10 cm) or the
  // stages emptied (30 cm).
  NValuePanel ReadPanel() const;
  // 903 for an empty panel or depth, 4006 for a depth that is no number or
  // outside -1 ... 3000.
  std::optional<Message> Validate(const NValuePanel& panel) const;

  NValueStep Add();
  NValueStep Overwrite();
  // Deletes `selected` (0: nothing is deleted), closing the gap.
  NValueStep Delete(int selected);
  // A panel field changed or was left: a valid panel goes into the current
  // row when that row has no depth yet or the panel's depth. True when the
  // row changed.
  bool UpdateCurrentRow();

  // Appends the N-value rows of a bore-log file while their depth is a
  // number; 4001 once the list is full.
  NValueStep Import(const std::vector<BoreLogNValueRow>& rows,
                    const NValueImportQuestion& ask);

  bool modified() const { return list_.modified(); }
  bool CancelNeedsQuestion() const { return list_.CancelNeedsQuestion(); }

  // OK: refuses a row whose depth was typed as no number or out of range;
  // otherwise writes the rows in depth order (equal depths in list order,
  // rows without a depth dropped) and empties the rest of the table.
  NValueFinish Finish(TextTable& nvalues) const;

 private:
  // The panel as a list row.
  static std::vector<std::string> Cells(const NValuePanel& panel);
  NValueFocus FocusAfterAdd() const;

  RowListModel list_;
  DepthKeyedRows rows_;
  NValueKind kind_ = NValueKind::k30cm;
  double increment_ = 1.0;
  NValuePanel panel_;
  int current_ = 0;
  // The current row is the empty one chosen on opening, not a listed one.
  bool fresh_row_ = false;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_NVALUE_ENTRY_H_
