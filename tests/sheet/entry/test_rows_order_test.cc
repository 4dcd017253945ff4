/*
 * Checks how test rows are keyed, sorted and written back to a sheet. CompareKeys orders by depth
 * and then by data number. OrderTestRows sorts a list stably, drops rows it cannot place and
 * builds a capped report of repeated keys. StoreOrderedTestRows writes the sorted rows over the
 * sheet and renumbers the column cells that point at moved samples.
 */
#include "sheet/entry/test_rows_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farn6 {
namespace {

// test_field constants count from 1, so each is shifted down by one to index the full-width row.
TestRow Sample(std::string number, std::string depth,
               std::string data_number = "1") {
  TestRow row(SheetData::kTestFields);
  row[test_field::kSampleNumber - 1] = std::move(number);
  row[test_field::kDepth - 1] = std::move(depth);
  row[test_field::kDataNumber - 1] = std::move(data_number);
  return row;
}

std::vector<std::string> Numbers(const OrderedTestRows& ordered) {
  std::vector<std::string> numbers;
  for (const TestRow& row : ordered.rows) {
    numbers.push_back(row[test_field::kSampleNumber - 1]);
  }
  return numbers;
}

TEST(TestRowKeyTest, DepthFirstThenDataNumber) {
  struct Case {
    TestRowKey a, b;
    int expected;
  };
  // Depth decides first: 1.001/1 sorts after 1.0/2. Depths 5e-7 apart count as equal, which leaves
  // only the data number to compare.
  const std::vector<Case> cases = {
      {{1.5, 1}, {1.5, 2}, -1},
      {{1.5, 4}, {1.6, 1}, -1},
      // Combined keys would make these the same sample.
      {{1.001, 1}, {1.0, 2}, 1},
      {{1.0, 2}, {1.0 + 5e-7, 2}, 0},
      {{-1, 1}, {0, 1}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareKeys(c.a, c.b), c.expected)
        << c.a.depth << "/" << c.a.data_number << " vs " << c.b.depth << "/"
        << c.b.data_number;
  }
  // An empty depth and data number give the same key as "0" and "0".
  EXPECT_TRUE(SameKey(KeyOf("", ""), KeyOf("0", "0")));
}

TEST(OrderTestRowsTest, SortsStablyAndDropsRowsWithoutDepth) {
  // b has no depth, and e has a depth that is not a number.
  const std::vector<TestRow> rows = {
      Sample("a", "3.00"), Sample("b", ""), Sample("c", "1.50", "2"),
      Sample("d", "1.50", "1"), Sample("e", "abc")};
  const OrderedTestRows by_depth =
      OrderTestRows(rows, TestRowsSource::kByDepth);
  // "abc" reads as 0: the depth list keeps it (its dialog refuses it first).
  EXPECT_EQ(Numbers(by_depth), (std::vector<std::string>{"e", "d", "c", "a"}));
  // source holds each sorted row's index in the input. d (index 3) comes before c (index 2)
  // because its data number is lower.
  EXPECT_EQ(by_depth.source, (std::vector<int>{4, 3, 2, 0}));
  EXPECT_TRUE(by_depth.duplicates.empty());
  const OrderedTestRows by_column =
      OrderTestRows(rows, TestRowsSource::kByColumn);
  // The column source leaves out e as well as b.
  EXPECT_EQ(Numbers(by_column), (std::vector<std::string>{"d", "c", "a"}));
}

TEST(OrderTestRowsTest, ReportsEachRepeatedKeyOnceAndKeepsTheRows) {
  const std::vector<TestRow> rows = {
      Sample("1", "2.00"), Sample("2", "2.00"), Sample("3", "2.00"),
      Sample("4", "0.00", "0"), Sample("5", "0.00", "0")};
  const OrderedTestRows by_depth =
      OrderTestRows(rows, TestRowsSource::kByDepth);
  EXPECT_EQ(by_depth.rows.size(), 5u);
  // Keys of 0 and below are not noted in the depth list.
  EXPECT_EQ(by_depth.duplicates,
            "同じ 深度・データNo.があります\n"
            " 2.00m データNo.:1\n 2.00m データNo.:1\n");
  const OrderedTestRows by_column =
      OrderTestRows(rows, TestRowsSource::kByColumn);
  // The column source uses another heading and also reports the two zero keys, as a single line.
  EXPECT_EQ(by_column.duplicates,
            "同じ 深度・セルNo.があります\n"
            " 0.00m データNo.:0\n 2.00m データNo.:1\n 2.00m データNo.:1\n");
}

TEST(OrderTestRowsTest, ReportHasAtMostSixLines) {
  std::vector<TestRow> rows(9, Sample("x", "1.00"));
  const OrderedTestRows ordered = OrderTestRows(rows, TestRowsSource::kByDepth);
  EXPECT_EQ(ordered.rows.size(), 9u);
  int lines = 0;
  for (char c : ordered.duplicates) lines += c == '\n';
  // Nine equal rows repeat eight times, but the report stops at its heading plus six lines.
  EXPECT_EQ(lines, 1 + 6);
}

TEST(StoreOrderedTestRowsTest, ColumnsFollowTheirSamples) {
  SheetData sheet;
  sheet.tests.Set(1, test_field::kDepth, "3.00");
  sheet.tests.Set(2, test_field::kDepth, "1.00");
  sheet.tests.Set(3, test_field::kDepth, "2.00");
  sheet.tests.Set(4, test_field::kDepth, "9.00");
  sheet.columns.Set(1, 1, "1");  // the sample at 3 m
  sheet.columns.Set(2, 1, "2");  // at 1 m
  sheet.columns.Set(2, 2, "4");  // dropped below
  // Row 4 was emptied in the list; a new sample at 0.5 m was added.
  std::vector<TestRow> rows = {TestRowOf(sheet.tests, 1),
                               TestRowOf(sheet.tests, 2),
                               TestRowOf(sheet.tests, 3), Sample("n", "")};
  rows.push_back(Sample("new", "0.50"));
  // The stored row must carry this edited sample number, not the sheet's old value.
  rows[0][test_field::kSampleNumber - 1] = "s3";
  const OrderedTestRows ordered = OrderTestRows(rows, TestRowsSource::kByDepth);
  // The second argument gives the sheet row each input row came from, with 0 for the new one.
  // Sorted, the rows land in sheet rows 1 to 4 as 0.50, 1.00, 2.00 and 3.00.
  StoreOrderedTestRows(ordered, {1, 2, 3, 4, 0}, sheet);

  EXPECT_EQ(sheet.tests.Get(1, test_field::kDepth), "0.50");
  EXPECT_EQ(sheet.tests.Get(2, test_field::kDepth), "1.00");
  EXPECT_EQ(sheet.tests.Get(4, test_field::kDepth), "3.00");
  EXPECT_EQ(sheet.tests.Get(4, test_field::kSampleNumber), "s3");
  EXPECT_FALSE(sheet.tests.RowHasAnyField(5));
  // The sample at 3 m moved from row 1 to row 4, so "1" becomes "4". Row 2 stays "2", and "4"
  // named the emptied row, so it is cleared.
  EXPECT_EQ(sheet.columns.Get(1, 1), "4");
  EXPECT_EQ(sheet.columns.Get(2, 1), "2");
  EXPECT_EQ(sheet.columns.Get(2, 2), "");
}

}  // namespace
}  // namespace farn6
