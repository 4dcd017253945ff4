/*
 * Decides which sample rows each sheet column of ColumnTable shows, either automatically in depth
 * order or by filling the columns left free. SampleRows finds the samples: test rows from 1 up to
 * the first empty depth. AssignRows packs a list of them into column slots. ShownSamples and
 * UnplacedSamples find which samples no column shows yet. PlaceUnassignedSamples then writes those
 * samples into the columns after the last used one.
 */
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

// The samples on the sheet: test rows from 1 while the depth is filled.
std::vector<int> SampleRows(const TextTable& tests) {
  std::vector<int> rows;
  for (int row = 1; row <= tests.rows(); ++row) {
    if (tests.Get(row, test_field::kDepth).empty()) break;
    rows.push_back(row);
  }
  return rows;
}

// `samples` in order into `columns` columns: one a column, or (multiple)
// those at one depth side by side in up to four slots.
std::vector<ColumnSlots> AssignRows(const TextTable& tests,
                                    const std::vector<int>& samples,
                                    bool multiple, int columns) {
  // A negative `columns` gives no columns at all, and the loop below then breaks on the first
  // sample.
  std::vector<ColumnSlots> slots(static_cast<size_t>(std::max(columns, 0)));
  int column = 0;
  int slot = 0;
  double previous = kNoDepth;
  for (int row : samples) {
    const std::string& depth_text = tests.Get(row, test_field::kDepth);
    if (!multiple) {
      ++column;
      slot = 1;
    } else {
      const double depth = ParseDouble(depth_text);
      // For depths 1.0, 1.0, 1.0, 1.0, 1.0, 2.0, rows 1 to 4 fill slots 1 to 4 of column 1. Row 5
      // opens column 2 because the slots are full. Row 6 opens column 3 for the new depth.
      if (std::fabs(depth - previous) >= kSameDepth || slot == kColumnSlots) {
        ++column;
        slot = 1;
      } else {
        ++slot;
      }
      previous = depth;
    }
    // Once the columns run out, the remaining samples are dropped and stay unassigned.
    if (column > columns) break;
    slots[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)] =
        std::to_string(row);
  }
  return slots;
}

bool IsMultiple(const SheetData& data) {
  return ParseLong(data.Header(header::kMultiData)) == 1;
}

// Which samples some column shows; an empty ColumnTable shows the first
// page's defaults (samples 1 to 6, or 1 to 24 four to a column).
std::vector<bool> ShownSamples(const SheetData& data) {
  // The vector is indexed by sample row, so index 0 is unused.
  std::vector<bool> shown(static_cast<size_t>(data.tests.rows()) + 1, false);
  if (data.UsedColumnRows() == 0) {
    const int defaults =
        kColumnsPerPage * (IsMultiple(data) ? kColumnSlots : 1);
    // With no column used, samples 1 to 6 count as shown, or 1 to 24 on a multi-data sheet.
    for (int q = 1; q <= defaults && q < static_cast<int>(shown.size()); ++q)
      shown[static_cast<size_t>(q)] = true;
    return shown;
  }
  for (int row = 1; row <= data.columns.rows(); ++row) {
    for (int f = 1; f <= kColumnSlots; ++f) {
      const std::string& text = data.columns.Get(row, f);
      // Slot texts that are not numbers, or that name a row outside the test table, are ignored.
      if (!IsNumeric(text)) continue;
      const long q = ParseLong(text);
      if (q >= 1 && q < static_cast<long>(shown.size()))
        shown[static_cast<size_t>(q)] = true;
    }
  }
  return shown;
}

std::vector<int> UnplacedSamples(const SheetData& data) {
  const std::vector<bool> shown = ShownSamples(data);
  std::vector<int> unplaced;
  for (int q : SampleRows(data.tests)) {
    if (!shown[static_cast<size_t>(q)]) unplaced.push_back(q);
  }
  return unplaced;
}

}  // namespace

std::string ColumnLabel(int k) {
  const int page = (k - 1) / kColumnsPerPage + 1;
  const int remainder = k % kColumnsPerPage;
  // For k = 12: page is 11 / 6 + 1 = 2, the remainder is 0, so the column is 6 and the label is
  // "2.6".
  const int column = remainder == 0 ? kColumnsPerPage : remainder;
  return std::to_string(page) + "." + std::to_string(column);
}

std::vector<ColumnSlots> AutoAssignColumns(const TextTable& tests,
                                           bool multiple, int columns) {
  return AssignRows(tests, SampleRows(tests), multiple, columns);
}

int UnplacedSampleCount(const SheetData& data) {
  return static_cast<int>(UnplacedSamples(data).size());
}

int PlaceUnassignedSamples(SheetData& data) {
  const std::vector<int> unplaced = UnplacedSamples(data);
  if (unplaced.empty()) return 0;
  const bool multiple = IsMultiple(data);
  if (data.UsedColumnRows() == 0) {
    // An empty table is replaced by a whole automatic assignment, so every sample is placed again
    // in depth order.
    StoreColumnSlots(
        AutoAssignColumns(data.tests, multiple, SheetData::kColumns),
        data.columns);
    return UnplacedSampleCount(data);
  }
  // When all 144 columns are used, first_free is 145 and AssignRows gets 0 columns, so nothing is
  // written.
  const int first_free = data.UsedColumnRows() + 1;
  const std::vector<ColumnSlots> slots = AssignRows(
      data.tests, unplaced, multiple, SheetData::kColumns - first_free + 1);
  for (size_t i = 0; i < slots.size(); ++i) {
    for (int f = 1; f <= kColumnSlots; ++f) {
      data.columns.Set(first_free + static_cast<int>(i), f,
                       slots[i][static_cast<size_t>(f - 1)]);
    }
  }
  return UnplacedSampleCount(data);
}

void StoreColumnSlots(const std::vector<ColumnSlots>& slots,
                      TextTable& column_table) {
  // Rows beyond `slots` are left untouched.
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
