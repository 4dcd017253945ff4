/*
 * Tests the assignment of sample rows to chart columns. Samples are named by their 1-based
 * test-table row, written as text in column slots. AutoAssignColumns builds slots from depths
 * alone. PlaceUnassignedSamples adds unplaced samples after the columns already stored in a sheet
 * and returns how many still have no place, a count UnplacedSampleCount must repeat. ColumnLabel
 * names columns by page and position.
 */
#include "sheet/model/column_assignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farn6 {
namespace {

// Row i + 1 gets depths[i] as its depth; every other field stays empty.
TextTable TestsAtDepths(const std::vector<std::string>& depths) {
  TextTable tests(SheetData::kSamples, SheetData::kTestFields);
  for (size_t i = 0; i < depths.size(); ++i) {
    tests.Set(static_cast<int>(i) + 1, test_field::kDepth, depths[i]);
  }
  return tests;
}

// Six columns to a page: column 7 is page 2, position 1, so "2.1"; column 144 is 24 × 6, so
// "24.6".
TEST(ColumnLabelTest, PagesOfSixColumns) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1.1"}, {6, "1.6"}, {7, "2.1"}, {12, "2.6"}, {144, "24.6"}};
  for (const auto& [k, label] : cases) EXPECT_EQ(ColumnLabel(k), label) << k;
}

TEST(AutoAssignColumnsTest, AssignsInDepthOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> depths;
    bool multiple;
    int columns;
    std::vector<ColumnSlots> expected;
  };
  // Single data gives one sample a column. Multiple data puts samples of equal depth in one
  // column, up to four slots, so six at one depth fill 4 + 2. An empty depth ends the samples even
  // if later rows have one.
  const std::vector<Case> cases = {
      {"single, ten samples, six columns",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       false,
       6,
       {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}},
      {"multiple, pairs at one depth",
       {"1.0", "1.0", "2.0", "3.0", "3.0"},
       true,
       4,
       {{"1", "2"}, {"3"}, {"4", "5"}, {}}},
      {"multiple, six at one depth",
       {"2", "2", "2", "2", "2", "2"},
       true,
       3,
       {{"1", "2", "3", "4"}, {"5", "6"}, {}}},
      {"an empty depth ends the samples",
       {"1", "", "3"},
       false,
       3,
       {{"1"}, {}, {}}},
      {"multiple stops before column n + 1",
       {"1", "2", "3"},
       true,
       2,
       {{"1"}, {"2"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutoAssignColumns(TestsAtDepths(c.depths), c.multiple, c.columns),
              c.expected)
        << c.name;
  }
}

// Samples entered after the columns were assigned take the columns after
// the last used one; what the user assigned stays.
TEST(PlaceUnassignedSamplesTest, NewSamplesTakeTheNextFreeColumns) {
  struct Case {
    const char* name;
    std::vector<std::string> depths;
    bool multiple;
    std::vector<ColumnSlots> before;  // ColumnTable rows 1 ...
    std::vector<ColumnSlots> after;
    int still_unplaced;
  };
  // Every column already holds sample 1, so samples 2 and 3 have no free column and stay unplaced:
  // a count of 2.
  const std::vector<ColumnSlots> all_first(SheetData::kColumns, {"1"});
  std::vector<ColumnSlots> twenty;
  for (int q = 1; q <= 20; ++q) twenty.push_back({std::to_string(q)});
  // Three samples fit the first page's defaults, so an empty table stays empty. Twenty do not fit,
  // so the whole table is assigned, 1 to 20.
  const std::vector<Case> cases = {
      {"the first page's defaults show them all",
       {"1", "2", "3"},
       false,
       {},
       {},
       0},
      {"an empty table that cannot show all is assigned whole",
       std::vector<std::string>(20, "1"),
       false,
       {},
       twenty,
       0},
      {"the user's order stays, the rest follow",
       {"1", "2", "3", "4", "5"},
       false,
       {{"3"}, {"1"}},
       {{"3"}, {"1"}, {"2"}, {"4"}, {"5"}},
       0},
      {"a gap the user left stays a gap",
       {"1", "2", "3", "4"},
       false,
       {{"1"}, {}, {"2"}},
       {{"1"}, {}, {"2"}, {"3"}, {"4"}},
       0},
      {"multiple: the new ones side by side by depth",
       {"1", "1", "2", "2", "3"},
       true,
       {{"1", "2"}},
       {{"1", "2"}, {"3", "4"}, {"5"}},
       0},
      {"every column used: counted, nothing overwritten",
       {"1", "2", "3"},
       false,
       all_first,
       all_first,
       2},
  };
  for (const Case& c : cases) {
    SheetData sheet;
    sheet.SetHeader(header::kMultiData, c.multiple ? "1" : "0");
    for (size_t i = 0; i < c.depths.size(); ++i)
      sheet.tests.Set(static_cast<int>(i) + 1, test_field::kDepth, c.depths[i]);
    StoreColumnSlots(c.before, sheet.columns);
    EXPECT_EQ(PlaceUnassignedSamples(sheet), c.still_unplaced) << c.name;
    EXPECT_EQ(UnplacedSampleCount(sheet), c.still_unplaced) << c.name;
    // At least six rows are compared, so a case expecting an empty table still checks that the
    // first page stayed empty.
    std::vector<ColumnSlots> stored(
        std::max(c.after.size(), static_cast<size_t>(6)));
    for (size_t i = 0; i < stored.size(); ++i) {
      for (int f = 1; f <= kColumnSlots; ++f)
        stored[i][static_cast<size_t>(f - 1)] =
            sheet.columns.Get(static_cast<int>(i) + 1, f);
    }
    std::vector<ColumnSlots> expected = c.after;
    // The expected rows are padded with empty slots to the compared length.
    expected.resize(stored.size());
    EXPECT_EQ(stored, expected) << c.name;
  }
}

// Twenty samples at one depth: single data places one per column, so 20 - 6 = 14 stay unplaced;
// multiple data places four per column, so 6 × 4 = 24 slots hold all 20.
TEST(PlaceUnassignedSamplesTest, CountsWhatTheFirstPageCannotShow) {
  SheetData sheet;
  for (int q = 1; q <= 20; ++q) sheet.tests.Set(q, test_field::kDepth, "1");
  EXPECT_EQ(UnplacedSampleCount(sheet), 14);  // six columns, one each
  sheet.SetHeader(header::kMultiData, "1");
  EXPECT_EQ(UnplacedSampleCount(sheet), 0);  // four to a column
}

}  // namespace
}  // namespace farn6
