#include "common/rowlist/row_list_model.h"

#include <algorithm>
#include <utility>

namespace farn6 {

namespace {
const std::string kEmpty;
}  // namespace

RowListModel::RowListModel(int rows, std::vector<RowListColumn> columns)
    : rows_(std::max(rows, 0)), columns_(std::move(columns)) {
  cells_.resize(static_cast<size_t>(rows_) * columns_.size());
}

const RowListColumn& RowListModel::column(int column) const {
  return columns_.at(static_cast<size_t>(column - 1));
}

bool RowListModel::Contains(CellPos cell) const {
  return cell.row >= 1 && cell.row <= rows_ && cell.column >= 1 &&
         cell.column <= column_count();
}

std::string* RowListModel::At(int row, int column) {
  if (!Contains({row, column})) return nullptr;
  return &cells_[static_cast<size_t>(row - 1) * columns_.size() +
                 static_cast<size_t>(column - 1)];
}

const std::string& RowListModel::Cell(int row, int column) const {
  std::string* cell = const_cast<RowListModel*>(this)->At(row, column);
  return cell ? *cell : kEmpty;
}

bool RowListModel::SetCell(int row, int column, std::string_view text) {
  std::string* cell = At(row, column);
  if (!cell) return false;
  cell->assign(text);
  modified_ = true;
  return true;
}

std::vector<std::string> RowListModel::Row(int row) const {
  std::vector<std::string> cells;
  cells.reserve(columns_.size());
  for (int c = 1; c <= column_count(); ++c) cells.push_back(Cell(row, c));
  return cells;
}

bool RowListModel::SetRow(int row, const std::vector<std::string>& cells) {
  if (row < 1 || row > rows_) return false;
  for (int c = 1; c <= column_count(); ++c) {
    const size_t i = static_cast<size_t>(c - 1);
    *At(row, c) = i < cells.size() ? cells[i] : std::string();
  }
  modified_ = true;
  return true;
}

bool RowListModel::ClearRow(int row) { return SetRow(row, {}); }

bool RowListModel::RowUsed(int row) const {
  for (int c = 1; c <= column_count(); ++c) {
    if (!Cell(row, c).empty()) return true;
  }
  return false;
}

int RowListModel::LastUsedRow() const {
  for (int r = rows_; r >= 1; --r) {
    if (RowUsed(r)) return r;
  }
  return 0;
}

bool RowListModel::DeleteRow(int row) {
  if (row < 1 || row > rows_) return false;
  const size_t width = columns_.size();
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(
                                          static_cast<size_t>(row - 1) * width);
  std::rotate(first, first + static_cast<std::ptrdiff_t>(width), cells_.end());
  for (size_t i = cells_.size() - width; i < cells_.size(); ++i) {
    cells_[i].clear();
  }
  modified_ = true;
  return true;
}

std::optional<CellPos> RowListModel::Up(CellPos from) const {
  if (!Contains(from) || from.row == 1) return std::nullopt;
  return CellPos{from.row - 1, from.column};
}

std::optional<CellPos> RowListModel::Down(CellPos from) const {
  if (!Contains(from) || from.row == rows_) return std::nullopt;
  return CellPos{from.row + 1, from.column};
}

std::optional<int> RowListModel::NextColumn(int start) const {
  for (int c = std::max(start, 1); c <= column_count(); ++c) {
    if (column(c).traversal != Traversal::kSkip) return c;
  }
  return std::nullopt;
}

std::optional<CellPos> RowListModel::Next(CellPos from) const {
  if (!Contains(from)) return std::nullopt;
  if (std::optional<int> c = NextColumn(from.column + 1)) {
    return CellPos{from.row, *c};
  }
  if (from.row == rows_) return std::nullopt;
  if (std::optional<int> c = NextColumn(1)) return CellPos{from.row + 1, *c};
  return std::nullopt;
}

}  // namespace farn6
