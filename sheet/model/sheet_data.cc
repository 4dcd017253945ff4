/*
 * Implements the fixed text tables of a sheet and the counts read from them. TextTable stores its
 * cells in one flat vector, with row r and field f at r * (fields + 1) + f. Get and Set ignore
 * out-of-range indices, while At does no checking. SheetData's clear functions nest:
 * ClearForNewSheet adds the bore-log header to the version-2 clear, and ClearForCurrentLoad adds
 * the formats.
 */
#include "sheet/model/sheet_data.h"

#include <utility>

#include "common/text/records.h"

namespace farn6 {

namespace {
const std::string kEmpty;
}

TextTable::TextTable(int rows, int fields)
    : rows_(rows),
      fields_(fields),
      cells_(static_cast<size_t>(rows + 2) * (fields + 1)) {}

const std::string& TextTable::Get(int row, int field) const {
  // Reading accepts row 0, the spare row rows + 1 and field 0; writing through Set below does not.
  if (row < 0 || row > rows_ + 1 || field < 0 || field > fields_) return kEmpty;
  return cells_[static_cast<size_t>(row) * (fields_ + 1) + field];
}

void TextTable::Set(int row, int field, std::string_view value) {
  if (row < 1 || row > rows_ || field < 1 || field > fields_) return;
  cells_[static_cast<size_t>(row) * (fields_ + 1) + field] = value;
}

std::string& TextTable::At(int row, int field) {
  return cells_[static_cast<size_t>(row) * (fields_ + 1) + field];
}

void TextTable::Clear() {
  for (auto& cell : cells_) cell.clear();
}

void TextTable::ClearRow(int row) {
  for (int f = 1; f <= fields_; ++f) Set(row, f, "");
}

void TextTable::SwapRows(int a, int b) {
  if (a < 1 || b < 1 || a > rows_ || b > rows_) return;
  // Field 0 is swapped too, so any data kept there moves with its row.
  for (int f = 0; f <= fields_; ++f) std::swap(At(a, f), At(b, f));
}

bool TextTable::RowHasAnyField(int row) const {
  for (int f = 1; f <= fields_; ++f) {
    if (!Get(row, f).empty()) return true;
  }
  return false;
}

void SheetData::ClearForCurrentLoad() {
  ClearForNewSheet();
  formats.Clear();
}

void SheetData::ClearForVersion2Load() {
  header.Clear();
  layers.Clear();
  nvalues.Clear();
  tests.Clear();
  columns.Clear();
}

void SheetData::ClearForNewSheet() {
  ClearForVersion2Load();
  bore_log_header.Clear();
}

int SheetData::UsedColumnRows() const {
  // The scan runs from the last row down, so rows left empty below a used row still count.
  for (int r = kColumns; r >= 1; --r) {
    if (columns.RowHasAnyField(r)) return r;
  }
  return 0;
}

int SheetData::PageCount() const {
  // C integer division truncates toward zero, so 0 used rows gives page 1.
  return (UsedColumnRows() - 1) / 6 + 1;
}

int SheetData::LayerCount() const {
  int n = 0;
  while (n < kLayers && IsNumeric(layers.Get(n + 1, layer_field::kDepth))) ++n;
  return n;
}

int SheetData::TestDataCount(int item) const {
  // A row counts only if both its depth and the requested item are numeric.
  for (int r = kSamples; r >= 1; --r) {
    if (IsNumeric(tests.Get(r, test_field::kDepth)) &&
        IsNumeric(tests.Get(r, item)))
      return r;
  }
  return 0;
}

}  // namespace farn6
