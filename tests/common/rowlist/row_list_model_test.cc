#include "common/rowlist/row_list_model.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace farn6 {
namespace {

RowListModel ListWithRows(int rows, int used) {
  RowListModel list(rows, {{"a", 40, 1000, Traversal::kEditable},
                           {"b", 40, 1001, Traversal::kSkip},
                           {"c", 40, 1002, Traversal::kFreeText}});
  for (int r = 1; r <= used; ++r) list.SetCell(r, 1, std::to_string(r));
  list.ClearModified();
  return list;
}

TEST(RowListModelTest, DeleteClosesTheGapAndKeepsTheRowCount) {
  RowListModel list = ListWithRows(200, 10);
  ASSERT_TRUE(list.DeleteRow(3));
  EXPECT_EQ(list.row_count(), 200);
  EXPECT_EQ(list.LastUsedRow(), 9);
  EXPECT_EQ(list.Cell(3, 1), "4");
  EXPECT_EQ(list.Cell(9, 1), "10");
  EXPECT_TRUE(list.modified());
  EXPECT_FALSE(list.DeleteRow(0));
  EXPECT_FALSE(list.DeleteRow(201));
  // The last row can be deleted; an empty one takes its place.
  list.SetCell(200, 3, "z");
  EXPECT_TRUE(list.DeleteRow(200));
  EXPECT_EQ(list.LastUsedRow(), 9);
}

TEST(RowListModelTest, TraversalWhileEditing) {
  const RowListModel list = ListWithRows(6, 0);
  struct Case {
    const char* move;
    CellPos from;
    std::optional<CellPos> to;
  };
  const std::vector<Case> cases = {
      {"next", {5, 1}, CellPos{5, 3}},  // column 2 is skipped
      {"next", {5, 3}, CellPos{6, 1}},  // last column: next row
      {"next", {6, 3}, std::nullopt},   // last row: stop
      {"up", {1, 2}, std::nullopt},    {"up", {4, 2}, CellPos{3, 2}},
      {"down", {6, 1}, std::nullopt},  {"down", {2, 3}, CellPos{3, 3}},
      {"next", {0, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.move) + " from " +
                             std::to_string(c.from.row) + "," +
                             std::to_string(c.from.column);
    std::optional<CellPos> to;
    if (std::string(c.move) == "next") to = list.Next(c.from);
    if (std::string(c.move) == "up") to = list.Up(c.from);
    if (std::string(c.move) == "down") to = list.Down(c.from);
    EXPECT_EQ(to, c.to) << what;
  }
}

TEST(RowListModelTest, CancelAsksOnlyWhenChangedAndSomethingIsUsed) {
  RowListModel list = ListWithRows(5, 0);
  EXPECT_FALSE(list.CancelNeedsQuestion());
  list.SetCell(2, 2, "x");
  EXPECT_TRUE(list.CancelNeedsQuestion());
  list.SetCell(2, 2, "");  // edits that left every cell empty
  EXPECT_TRUE(list.modified());
  EXPECT_FALSE(list.CancelNeedsQuestion());
}

TEST(RowListModelTest, OutsideTheGridReadsEmptyAndWritesNothing) {
  RowListModel list = ListWithRows(2, 2);
  EXPECT_EQ(list.Cell(3, 1), "");
  EXPECT_EQ(list.Cell(1, 4), "");
  EXPECT_FALSE(list.SetCell(0, 1, "x"));
  EXPECT_FALSE(list.SetRow(3, {"x"}));
  list.SetRow(1, {"p"});  // a short row empties the rest
  EXPECT_EQ(list.Row(1), (std::vector<std::string>{"p", "", ""}));
}

}  // namespace
}  // namespace farn6
