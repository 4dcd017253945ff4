// The order of samples on the sheet and the write-back of entered samples:
// by depth, then by data number, reporting samples that share both.
#ifndef FARN6_SHEET_ENTRY_TEST_ROWS_ORDER_H_
#define FARN6_SHEET_ENTRY_TEST_ROWS_ORDER_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Depths (and keys) closer than this are equal.
inline constexpr double kSameKey = 1e-6;

// A sample's place in depth order. An empty text reads as 0.
struct TestRowKey {
  double depth = 0;
  long data_number = 0;
  // depth + data number x 0.001, as the thresholds of the reports read it.
  double Combined() const;
};
TestRowKey KeyOf(std::string_view depth, std::string_view data_number);
// Depth first (equal within kSameKey), then data number: keys of different
// samples never collide (1.001 / No. 1 is not 1.000 / No. 2).
int CompareKeys(const TestRowKey& a, const TestRowKey& b);
inline bool SameKey(const TestRowKey& a, const TestRowKey& b) {
  return CompareKeys(a, b) == 0;
}

// One sample in TestDataTable field order: fields 1 ... 48 at 0 ... 47.
using TestRow = std::vector<std::string>;
TestRow TestRowOf(const TextTable& tests, int row);
TestRowKey KeyOfRow(const TestRow& row);

// Which rows are taken and how duplicates are reported: the depth-order
// list drops rows without a depth and notes duplicates with a key above 0
// (six lines, no more once the text passes 299 bytes); the column-order
// list takes only numeric depths and notes keys above -9 (six lines).
enum class TestRowsSource { kByDepth, kByColumn };

struct OrderedTestRows {
  std::vector<TestRow> rows;  // in key order, equal keys in input order
  std::vector<int> source;    // input index (from 0) of each output row
  std::string duplicates;     // UTF-8 report, empty when none
};
OrderedTestRows OrderTestRows(const std::vector<TestRow>& rows,
                              TestRowsSource source);

// Writes the ordered rows into the test table from row 1, empties the rows
// after them, and renumbers ColumnTable so each column keeps showing the
// same samples. `origins[i]` is the test-table row input row i was read
// from (0 for a sample added since); columns naming a dropped sample lose it.
void StoreOrderedTestRows(const OrderedTestRows& ordered,
                          const std::vector<int>& origins, SheetData& sheet);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_TEST_ROWS_ORDER_H_
