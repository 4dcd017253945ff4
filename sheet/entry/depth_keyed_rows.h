// The editing rules of the entry lists keyed by depth alone (soil layers,
// N-values): the panel's depth checked, add and overwrite by depth, the
// automatic update of the current row, and the write-back in depth order
// with its report of equal depths. The list itself is a RowListModel; the
// caller names the column that holds the depth.
#ifndef FARN6_SHEET_ENTRY_DEPTH_KEYED_ROWS_H_
#define FARN6_SHEET_ENTRY_DEPTH_KEYED_ROWS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"

namespace farn6 {

// "%.2f" of the depth text's value, or of a depth.
std::string FormatDepth(std::string_view depth);
std::string FormatDepth(double depth);

// The value of a depth text: one number, blanks around it allowed; nothing
// for "1.5m" or "1O.5" (which would read as 1 elsewhere).
std::optional<double> DepthValue(std::string_view text);

class DepthKeyedRows {
 public:
  // Depths closer than this are the same depth.
  static constexpr double kSameDepth = 1e-6;
  // The depths a panel or a list cell may hold, m.
  static constexpr double kMinDepth = -1, kMaxDepth = 3000;

  // `depth_column` from 1.
  DepthKeyedRows(RowListModel& list, int depth_column);

  // A panel row: 903 when the depth is empty (so also when every cell is),
  // 4006 when it is no number or lies outside -1 ... 3000 (as a depth typed
  // into a list cell).
  std::optional<Message> Check(const std::vector<std::string>& cells) const;
  // A depth left in the panel while a row takes its edits: 4006 when text
  // was typed that is no depth in range (an empty one waits for more).
  static std::optional<Message> CheckTypedDepth(std::string_view depth);
  // The row after the last used one, 0 when the list is full.
  int NextEmptyRow() const;

  // Outcome of add and overwrite: the row written (0 when refused).
  struct Result {
    Messages messages;
    int row = 0;
  };
  // Checks, then writes `cells` (depth as "%.2f") after the last used row:
  // 902 when the list is full, 3998 with "深度" when the depth is there.
  // `into_row`, when given, is the empty row made current on opening: the
  // automatic update may already have put this very panel there, so add
  // completes that row rather than refusing its depth.
  Result Add(std::vector<std::string> cells, int into_row = 0);
  // Overwrites the used row of the same depth (the current row or another,
  // rows whose depth is no number passed over):
  // 905 for a current row outside the list, 904 for an empty list, 907
  // with "深度" when no row has that depth.
  Result Overwrite(int current_row, std::vector<std::string> cells);
  // The panel changed while `current_row` is set: written there silently
  // when it checks out and the row's depth is empty or the same. True when
  // written.
  bool AutoUpdate(int current_row, std::vector<std::string> cells);

  // A depth typed into a list cell skips the panel's check: 4006 naming the
  // first used row whose depth cell holds text that is no depth in range.
  struct BadDepth {
    int row = 0;
    Message message;
  };
  std::optional<BadDepth> CheckListDepths() const;

  // The rows with a depth in depth order (equal depths in list order) and
  // the report of equal depths (UTF-8, empty when none): six lines at most,
  // none once it passes 299 bytes, depths of 0 or less not named.
  struct Ordered {
    std::vector<int> rows;
    std::string duplicates;
  };
  Ordered InDepthOrder() const;

  // The first used row whose depth lies within `tolerance` of `depth`, rows
  // whose depth is no number passed over; 0 when none.
  int RowOfDepth(double depth, double tolerance = kSameDepth) const;

 private:
  // As RowOfDepth; with `stop_at_text` the search ends at the first used
  // row whose depth is no number, as add looks no further.
  int FindDepth(double depth, double tolerance, bool stop_at_text) const;

  RowListModel& list_;
  int depth_column_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_DEPTH_KEYED_ROWS_H_
