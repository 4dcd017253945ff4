// The table behind every entry list: a fixed grid of R rows x C text cells
// (CP932), created full when a dialog opens, and the rules for moving
// between cells while editing. The widget over it lives in
// common/ui/dialogs; dialogs keep their add, overwrite and delete rules in
// their own Qt-free classes over this model.
#ifndef FARN6_COMMON_ROWLIST_ROW_LIST_MODEL_H_
#define FARN6_COMMON_ROWLIST_ROW_LIST_MODEL_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farn6 {

// How Enter treats a column while editing cells.
enum class Traversal { kSkip = 0, kEditable = 1, kFreeText = 2 };

struct RowListColumn {
  std::string header;  // CP932
  int width = 0;       // pixels
  int control_id = 0;  // the entry field that shows this column; 0 for none
  Traversal traversal = Traversal::kEditable;
};

// A cell, rows and columns numbered from 1.
struct CellPos {
  int row = 0;
  int column = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

class RowListModel {
 public:
  RowListModel(int rows, std::vector<RowListColumn> columns);

  int row_count() const { return rows_; }
  int column_count() const { return static_cast<int>(columns_.size()); }
  const std::vector<RowListColumn>& columns() const { return columns_; }
  const RowListColumn& column(int column) const;  // 1 ... C

  bool Contains(CellPos cell) const;
  // Outside the grid a cell reads as empty and a write does nothing.
  const std::string& Cell(int row, int column) const;
  // Sets the modified flag (any add, overwrite, delete or cell edit).
  bool SetCell(int row, int column, std::string_view text);
  // The C cells of a row; a shorter `cells` empties the rest.
  std::vector<std::string> Row(int row) const;
  bool SetRow(int row, const std::vector<std::string>& cells);
  bool ClearRow(int row);

  bool RowUsed(int row) const;
  // The last row with any text; 0 when every row is empty.
  int LastUsedRow() const;
  // The rows below move up one and an empty row is added at the end, so the
  // list keeps R rows. False (nothing changed) outside 1 ... R.
  bool DeleteRow(int row);

  bool modified() const { return modified_; }
  void MarkModified() { modified_ = true; }
  void ClearModified() { modified_ = false; }
  // Cancel asks only when something was changed and some row holds text.
  bool CancelNeedsQuestion() const { return modified_ && LastUsedRow() > 0; }

  // Moves while a cell is edited; nothing means the editing stops there.
  std::optional<CellPos> Up(CellPos from) const;
  std::optional<CellPos> Down(CellPos from) const;
  // The next column whose traversal is not kSkip; after the last one the
  // first such column of the next row.
  std::optional<CellPos> Next(CellPos from) const;

 private:
  std::string* At(int row, int column);
  std::optional<int> NextColumn(int row_start_column) const;

  int rows_;
  std::vector<RowListColumn> columns_;
  std::vector<std::string> cells_;  // rows_ x columns, row-major
  bool modified_ = false;
};

}  // namespace farn6

#endif  // FARN6_COMMON_ROWLIST_ROW_LIST_MODEL_H_
