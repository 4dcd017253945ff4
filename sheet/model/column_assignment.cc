#include "sheet/model/column_assignment.h"

#include <cmath>
#include <string>

#include "common/text/records.h"

namespace farn6 {

namespace {
// Depths closer than this are one depth.
constexpr double kSameDepth = 0.0001;
// Below any real depth, so the first sample always opens a column.
constexpr double kNoDepth = -999.9;
}  // namespace

std::string ColumnLabel(int k) {
  const int page = (k - 1) / kColumnsPerPage + 1;
  const int remainder = k % kColumnsPerPage;
  const int column = remainder == 0 ? kColumnsPerPage : remainder;
  return std::to_string(page) + "." + std::to_string(column);
}

std::vector<ColumnSlots> AutoAssignColumns(const TextTable& tests,
                                           bool multiple, int columns) {
  std::vector<ColumnSlots> slots(static_cast<size_t>(std::max(columns, 0)));
  int column = 0;
  int slot = 0;
  double previous = kNoDepth;
  for (int row = 1; row <= tests.rows(); ++row) {
    const std::string& depth_text = tests.Get(row, test_field::kDepth);
    if (depth_text.empty()) break;
    if (!multiple) {
      column = row;
      slot = 1;
    } else {
      const double depth = ParseDouble(depth_text);
      if (std::fabs(depth - previous) >= kSameDepth || slot == kColumnSlots) {
        ++column;
        slot = 1;
      } else {
        ++slot;
      }
      previous = depth;
    }
    if (column > columns) break;
    slots[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)] =
        std::to_string(row);
  }
  return slots;
}

void StoreColumnSlots(const std::vector<ColumnSlots>& slots,
                      TextTable& column_table) {
  const int rows =
      std::min(static_cast<int>(slots.size()), column_table.rows());
  for (int row = 1; row <= rows; ++row) {
    for (int field = 1; field <= kColumnSlots; ++field) {
      column_table.Set(
          row, field,
          slots[static_cast<size_t>(row - 1)][static_cast<size_t>(field - 1)]);
    }
  }
}

}  // namespace farn6
