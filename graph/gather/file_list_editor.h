// A file list while its dialog is open: the list rows with their numbers,
// the entry cells "追加 上書き↑" writes, delete and the row moves, and the
// copy back on OK. The dialogs of the three chart kinds only show it.
#ifndef FARN6_GRAPH_GATHER_FILE_LIST_EDITOR_H_
#define FARN6_GRAPH_GATHER_FILE_LIST_EDITOR_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "graph/gather/search_condition.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

// List column 1 shows the row number; cell c of a file row is column c + 1.
inline constexpr int kFileNumberColumn = 1;
inline constexpr int kFileNumberField = 1136;
// The cells a dialog shows: 7 for the soil chart and the histogram (whose
// other cells stay unused), 17 for the scatter plot.
int FileListCells(ChartKind kind);
// Headers, widths and the entry field of every list column.
std::vector<RowListColumn> FileListColumns(ChartKind kind);

// The cells of the per-file condition (key, lower, upper); 0 for the soil
// chart, whose one condition is chart-wide.
int FileConditionCell(ChartKind kind);

class FileListEditor {
 public:
  FileListEditor(ChartKind kind, const TextTable& files);

  ChartKind kind() const { return kind_; }
  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  // The row whose number "No" shows on opening: the first not in use (0
  // when all are).
  int FirstFreeRow() const;
  bool RowInUse(int row) const;
  int RowsInUse() const;
  // Where "No" goes after an add: the first free row after `row`, else
  // the first free row, else 0 (the list is full).
  int NextFreeRow(int row) const;
  // The entry cells offered for the free row `row`, from the entry as it
  // stands (cells 1 .. FileListCells): the file's cells emptied unless
  // `keep_file` (a file chosen but not yet added), the results emptied,
  // an empty symbol size and regression width 1, and for the scatter plot
  // a symbol and colour that no row above uses, while there are such (the
  // entry's own stay when no row above has them).
  std::vector<std::string> ProposedEntry(int row,
                                         std::vector<std::string> entry,
                                         bool keep_file) const;
  // Cells 1 .. FileListCells of a row.
  std::vector<std::string> RowCells(int row) const;
  // The list as a file table (rows in list order, not packed).
  TextTable Files() const;

  // "追加 上書き↑": the cells into the row numbered `number`; false when
  // that is no row of the list.
  bool Overwrite(std::string_view number,
                 const std::vector<std::string>& cells);
  // "削除": the row's cells are emptied, its number stays.
  bool Delete(int row);
  // "↑" / "↓": the row and its neighbour change places, number and all;
  // the row's new place, or 0 when it cannot move.
  int MoveUp(int row);
  int MoveDown(int row);
  // A per-file condition into the row (when it is one).
  void SetRowCondition(int row, const SearchCondition& condition);

  // Cancel asks when something changed and a row is in use.
  bool CancelNeedsQuestion() const;
  // OK: the rows replace those of `files` and the rows in use are packed
  // from row 1 (4007 when none is). Row 0 and the unused cells stay.
  Messages Store(TextTable& files) const;

 private:
  ChartKind kind_;
  RowListModel list_;
};

// The results of a fit or of the statistics as a dialog shows them:
// `decimals` 1 to 10 fixed, else as `zero_decimals` says (the scatter plot
// prints "%g", the histogram a whole number); a text that is no number is
// shown as it stands. The stored text keeps its full precision.
enum class ZeroDecimals { kGeneral, kWhole };
std::string ShownResult(std::string_view stored, int decimals,
                        ZeroDecimals zero_decimals);

// "0x%06x" of a colour, and a colour field read with automatic base (0 when
// it is no number).
std::string ColourText(unsigned value);
unsigned ColourValue(std::string_view text);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_FILE_LIST_EDITOR_H_
