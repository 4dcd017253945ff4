#include "sheet/view/paging.h"

#include <gtest/gtest.h>

#include <functional>

namespace farn6 {
namespace {

SheetData WithUsedColumns(int rows) {
  SheetData data;
  for (int r = 1; r <= rows; ++r) data.columns.Set(r, 1, std::to_string(r));
  return data;
}

TEST(PagingTest, KeysMoveWithinThePageCount) {
  const SheetData data = WithUsedColumns(7);  // two pages
  struct Step {
    PageKey key;
    int page_after;
    bool redraw;
  };
  const Step steps[] = {
      {PageKey::kUp, 1, true},       {PageKey::kPageDown, 2, true},
      {PageKey::kPageDown, 2, true}, {PageKey::kDown, 2, true},
      {PageKey::kOther, 2, false},   {PageKey::kPageUp, 1, true},
      {PageKey::kDown, 2, true},     {PageKey::kUp, 1, true},
  };
  Paging paging;
  paging.Reset(data);
  EXPECT_EQ(paging.page_count(), 2);
  int i = 0;
  for (const auto& s : steps) {
    EXPECT_EQ(paging.Key(s.key, data), s.redraw) << "step " << i;
    EXPECT_EQ(paging.current_page(), s.page_after) << "step " << i;
    ++i;
  }
}

TEST(PagingTest, CommandsStopAtTheEnds) {
  const SheetData data = WithUsedColumns(13);  // three pages
  Paging paging;
  paging.Reset(data);
  EXPECT_TRUE(paging.Previous(data));
  EXPECT_EQ(paging.current_page(), 1);
  for (int expected : {2, 3, 3}) {
    EXPECT_TRUE(paging.Next(data));
    EXPECT_EQ(paging.current_page(), expected);
  }
  EXPECT_TRUE(paging.Previous(data));
  EXPECT_EQ(paging.current_page(), 2);
}

TEST(PagingTest, ShrinkingTheSheetReturnsToPageOne) {
  SheetData data = WithUsedColumns(13);
  Paging paging;
  paging.Reset(data);
  paging.Next(data);
  paging.Next(data);
  ASSERT_EQ(paging.current_page(), 3);
  data.columns.Clear();
  data.columns.Set(7, 1, "7");  // two pages left
  struct Action {
    const char* name;
    std::function<void(Paging&)> run;
    int page_after;
  };
  const Action actions[] = {
      {"count", [&](Paging& p) { p.UpdatePageCount(data); }, 1},
      {"next", [&](Paging& p) { p.Next(data); }, 2},
      {"previous", [&](Paging& p) { p.Previous(data); }, 1},
      {"key", [&](Paging& p) { p.Key(PageKey::kOther, data); }, 1},
  };
  for (const auto& a : actions) {
    Paging p = paging;
    a.run(p);
    EXPECT_EQ(p.current_page(), a.page_after) << a.name;
    EXPECT_EQ(p.page_count(), 2) << a.name;
  }
}

TEST(PagingTest, PrintingFollowsThePrintedPageAndBlocksNavigation) {
  const SheetData data = WithUsedColumns(13);
  Paging paging;
  paging.Reset(data);
  for (int page = 1; page <= 3; ++page) {
    paging.BeginPrintPage(page);
    EXPECT_FALSE(paging.Next(data));
    EXPECT_FALSE(paging.Previous(data));
    EXPECT_FALSE(paging.Key(PageKey::kPageUp, data));
    EXPECT_EQ(paging.current_page(), page);
    paging.EndPrintPage();
  }
  EXPECT_EQ(paging.current_page(), 3);
  EXPECT_FALSE(paging.printing());
}

TEST(PagingTest, PaperIsMeasuredOrFallsBackWithAMessage) {
  Paging paging;
  EXPECT_EQ(paging.paper_width_mm(), 220);
  EXPECT_EQ(paging.paper_height_mm(), 280);
  // A4 at 600 dpi: 4960 x 7016 device units.
  EXPECT_FALSE(paging.MeasurePaper(4960, 7016, 600, 600).has_value());
  EXPECT_EQ(paging.paper_width_mm(), 209);  // truncated, not rounded
  EXPECT_EQ(paging.paper_height_mm(), 297);
  const auto error = paging.MeasurePaper(4960, 7016, 0, 600);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(MessageText(*error), "ハードウェア、デバイスエラー");
  EXPECT_EQ(paging.paper_width_mm(), 220);
  EXPECT_EQ(paging.paper_height_mm(), 280);
}

}  // namespace
}  // namespace farn6
