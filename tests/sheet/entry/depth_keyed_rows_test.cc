/*
 * Tests DepthKeyedRows, which works on a RowListModel and treats one column, here column 2, as a
 * depth key. It checks panel values, adds after the last used row, overwrites or auto-updates the
 * row with the same depth, and checks depths typed into cells. It also returns a depth-sorted row
 * order with a report of repeats. Depths are written with two decimals, and outcomes come back as
 * a row plus Messages carrying string ids.
 */
#include "sheet/entry/depth_keyed_rows.h"

#include <gtest/gtest.h>

#include "sheet/app/sht_string_ids.h"

namespace farn6 {
namespace {

// Depth in column 2, as a list whose key is not the first column.
RowListModel List(int rows, std::vector<std::vector<std::string>> cells) {
  // Three columns of width 10 with the key in the middle. ClearModified lets each test tell
  // whether a call changed the list.
  RowListModel list(rows, {{"a", 10}, {"m", 10}, {"b", 10}});
  for (size_t i = 0; i < cells.size(); ++i)
    list.SetRow(static_cast<int>(i) + 1, cells[i]);
  list.ClearModified();
  return list;
}

// 0 stands for no message, so a test compares against a plain id.
int IdOf(const Messages& messages) {
  return messages.empty() ? 0 : messages.front().id;
}

// Accepted depths run from -1 to 3000 inclusive, so -1.01 and 3000.5 are refused as bad numbers.
// An empty or blank depth means no valid data whatever the other cells hold. A leading space
// before a number is accepted.
TEST(DepthKeyedRowsTest, CheckRefusesMissingAndOutOfRangeDepths) {
  RowListModel list = List(5, {});
  DepthKeyedRows rows(list, 2);
  const struct {
    std::vector<std::string> cells;
    int id;
  } cases[] = {
      {{"", "", ""}, sht_string::kNoValidData},
      {{"x", "", "y"}, sht_string::kNoValidData},
      {{"x", " ", ""}, sht_string::kNoValidData},
      // Refused as the same text typed into a list cell is.
      {{"x", "abc", ""}, sht_string::kBadNumber},
      {{"x", "1O.5", ""}, sht_string::kBadNumber},
      {{"", "-1.01", ""}, sht_string::kBadNumber},
      {{"", "3000.5", ""}, sht_string::kBadNumber},
      {{"", "-1", ""}, 0},
      {{"", "3000", ""}, 0},
      {{"", " 2.5", ""}, 0},
  };
  for (const auto& c : cases) {
    const auto refused = rows.Check(c.cells);
    EXPECT_EQ(refused ? refused->id : 0, c.id) << c.cells[1];
  }
}

// 2.000000001 counts as the same depth as 2.00, so Add refuses it with kSameKeyListed, names the
// key in the argument, and leaves the list unmodified. 1.5 goes to row 3 as 1.50, after the last
// row rather than in depth order. With all three rows used, the next Add reports kListFull.
TEST(DepthKeyedRowsTest, AddWritesAfterTheLastRowAndRefusesSameDepthOrFull) {
  RowListModel list = List(3, {{"a", "1.00", "x"}, {"b", "2.00", "y"}});
  DepthKeyedRows rows(list, 2);
  const DepthKeyedRows::Result same = rows.Add({"c", "2.000000001", ""});
  EXPECT_EQ(IdOf(same.messages), sht_string::kSameKeyListed);
  EXPECT_EQ(same.messages.front().argument, "深度");
  EXPECT_FALSE(list.modified());
  const DepthKeyedRows::Result added = rows.Add({"c", "1.5", "z"});
  EXPECT_TRUE(added.messages.empty());
  EXPECT_EQ(added.row, 3);
  EXPECT_EQ(list.Row(3), (std::vector<std::string>{"c", "1.50", "z"}));
  EXPECT_EQ(IdOf(rows.Add({"d", "9", ""}).messages), sht_string::kListFull);
}

// Passing the chosen row lets Add complete that row although its depth is already listed; without
// it the same call is refused. A depth held by a different row, row 1's 1, is still refused at row
// 3.
TEST(DepthKeyedRowsTest, AddCompletesTheRowChosenOnOpening) {
  RowListModel list = List(3, {{"a", "1.00", "x"}});
  DepthKeyedRows rows(list, 2);
  // Leaving the panel's fields already put it into the chosen row 2.
  ASSERT_TRUE(rows.AutoUpdate(2, {"b", "2", ""}));
  EXPECT_EQ(IdOf(rows.Add({"b", "2", "z"}).messages),
            sht_string::kSameKeyListed);
  const DepthKeyedRows::Result done = rows.Add({"b", "2", "z"}, 2);
  EXPECT_TRUE(done.messages.empty());
  EXPECT_EQ(done.row, 2);
  EXPECT_EQ(list.Row(2), (std::vector<std::string>{"b", "2.00", "z"}));
  EXPECT_EQ(list.LastUsedRow(), 2);
  // Another row's depth is still refused there.
  EXPECT_EQ(IdOf(rows.Add({"c", "1", ""}, 3).messages),
            sht_string::kSameKeyListed);
}

// Row 1 holds the text depth abc. Overwrite still finds depth 2 in row 2, but Add's search for a
// same depth stops at the text row, so it adds a new row 3. RowOfDepth matches 2.00005 only with
// the wider tolerance passed in.
TEST(DepthKeyedRowsTest, AddLooksUpToATextDepthOverwriteBeyondIt) {
  RowListModel list = List(4, {{"a", "abc", ""}, {"b", "2.00", "y"}});
  DepthKeyedRows rows(list, 2);
  const DepthKeyedRows::Result written = rows.Overwrite(0, {"B", "2", "Y"});
  EXPECT_EQ(written.row, 2);
  EXPECT_EQ(list.Cell(2, 1), "B");
  EXPECT_EQ(rows.Add({"c", "2", ""}).row, 3);  // reported on OK instead
  EXPECT_EQ(rows.RowOfDepth(2.00005, 0.0001), 2);
  EXPECT_EQ(rows.RowOfDepth(2.00005), 0);
}

// Overwrite picks its row by depth, not by the current row. Depth 3 is not listed
// (kOverwriteNoSameKey), current row 5 lies past four rows (kOverwriteOutOfRange), and an empty
// list refuses outright (kOverwriteRefused).
TEST(DepthKeyedRowsTest, OverwriteFindsTheRowOfTheSameDepth) {
  RowListModel list = List(4, {{"a", "1.00", "x"}, {"b", "2.00", "y"}});
  DepthKeyedRows rows(list, 2);
  // Row 1 is current, but the panel's depth is that of row 2.
  const DepthKeyedRows::Result r = rows.Overwrite(1, {"B", "2", "Y"});
  EXPECT_EQ(r.row, 2);
  EXPECT_EQ(list.Row(2), (std::vector<std::string>{"B", "2.00", "Y"}));
  EXPECT_EQ(list.Row(1)[0], "a");
  EXPECT_EQ(IdOf(rows.Overwrite(1, {"", "3", ""}).messages),
            sht_string::kOverwriteNoSameKey);
  EXPECT_EQ(IdOf(rows.Overwrite(5, {"", "1", ""}).messages),
            sht_string::kOverwriteOutOfRange);
  RowListModel empty = List(4, {});
  EXPECT_EQ(IdOf(DepthKeyedRows(empty, 2).Overwrite(0, {"", "1", ""}).messages),
            sht_string::kOverwriteRefused);
}

// AutoUpdate writes only with a current row and a depth, and only into a row that is empty or
// holds the same depth. Empty row 2 takes 7, written as 7.00.
TEST(DepthKeyedRowsTest, AutoUpdateOnlyIntoAnEmptyOrSameDepthRow) {
  RowListModel list = List(4, {{"a", "1.00", "x"}});
  DepthKeyedRows rows(list, 2);
  EXPECT_FALSE(rows.AutoUpdate(1, {"a", "2", "x"}));  // another depth
  EXPECT_FALSE(rows.AutoUpdate(0, {"a", "1", "x"}));  // no current row
  EXPECT_FALSE(rows.AutoUpdate(1, {"a", "", "x"}));   // no depth
  EXPECT_TRUE(rows.AutoUpdate(1, {"b", "1", "x"}));
  EXPECT_EQ(list.Row(1), (std::vector<std::string>{"b", "1.00", "x"}));
  EXPECT_TRUE(rows.AutoUpdate(2, {"c", "7", ""}));
  EXPECT_EQ(list.Cell(2, 2), "7.00");
}

// The tested depth sits in row 2, and a refusal names that row in its detail. An empty cell depth
// passes here although Check refuses it; -2 and 3001 are out of range, 3000 is not.
TEST(DepthKeyedRowsTest, ListDepthsTypedIntoCellsAreChecked) {
  const struct {
    std::string depth;
    bool refused;
  } cases[] = {{"abc", true}, {"1O.5", true}, {"3001", true}, {"-2", true},
               {"", false},   {"2.5", false}, {"3000", false}};
  for (const auto& c : cases) {
    RowListModel list = List(4, {{"a", "1.00", ""}, {"b", c.depth, "y"}});
    const auto refused = DepthKeyedRows(list, 2).CheckListDepths();
    ASSERT_EQ(refused.has_value(), c.refused) << c.depth;
    if (!refused) continue;
    EXPECT_EQ(refused->row, 2);
    EXPECT_EQ(refused->message.id, sht_string::kBadNumber);
    EXPECT_NE(refused->message.detail.find("2行目"), std::string::npos)
        << refused->message.detail;
  }
}

// Rows with empty depth are dropped, and equal depths keep list order: 5 before 6, 2 before 7, 1
// before 4. Each repeat is reported with the text of its later row, 1 and 3.0.
TEST(DepthKeyedRowsTest, DepthOrderKeepsListOrderOfEqualDepthsAndReportsThem) {
  RowListModel list = List(12, {{"a", "3.00"},
                                {"b", "1.00"},
                                {"c", ""},  // dropped
                                {"d", "3.0"},
                                {"e", "0"},
                                {"f", "0.00"},  // 0 is never named
                                {"g", "1"}});
  const DepthKeyedRows::Ordered ordered =
      DepthKeyedRows(list, 2).InDepthOrder();
  EXPECT_EQ(ordered.rows, (std::vector<int>{5, 6, 2, 7, 1, 4}));
  EXPECT_EQ(ordered.duplicates, "同じ深度があります\n 1 m \n 3.0 m \n");
}

// Nine rows share 5.00, yet the report holds only the heading and six depth lines, while every row
// stays in the order.
TEST(DepthKeyedRowsTest, DuplicateReportStopsAtSixLines) {
  std::vector<std::vector<std::string>> cells(9, {"", "5.00"});
  RowListModel list = List(12, cells);
  const DepthKeyedRows::Ordered ordered =
      DepthKeyedRows(list, 2).InDepthOrder();
  EXPECT_EQ(ordered.rows.size(), 9u);
  size_t lines = 0;
  for (char c : ordered.duplicates) lines += c == '\n';
  EXPECT_EQ(lines, 7u);  // heading + 6
}

// The sign is kept and the value padded to two decimals.
TEST(FormatDepthTest, TwoDecimals) {
  EXPECT_EQ(FormatDepth("1.5"), "1.50");
  EXPECT_EQ(FormatDepth("-0.5"), "-0.50");
  EXPECT_EQ(FormatDepth("12"), "12.00");
}

}  // namespace
}  // namespace farn6
