/*
 * Tests PageCursor, which tracks the shown page and the page count of a paged view, and
 * PaperFromDeviceUnits. The cursor tests drive Reset, Key, Next, Previous, UpdatePageCount and the
 * BeginPrintPage/EndPrintPage pair. They check that the page stays within 1 to the count, that
 * each move reports whether a redraw is needed, and that shrinking the document sends the view
 * back to page one. Navigation is expected to be refused while a page is being printed.
 */
#include "common/ui/print/page_cursor.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/ui/print/printer_owner.h"

namespace farn6 {
namespace {

TEST(PageCursorTest, KeysMoveWithinThePageCount) {
  constexpr int kPages = 2;
  struct Step {
    PageKey key;
    int page_after;
    bool redraw;
  };
  // Traced from page 1 of 2: Up stays at 1 yet still asks for a redraw. Two PageDowns reach and
  // stay at 2, and Down at the end stays at 2. Only kOther asks for no redraw.
  const Step steps[] = {
      {PageKey::kUp, 1, true},       {PageKey::kPageDown, 2, true},
      {PageKey::kPageDown, 2, true}, {PageKey::kDown, 2, true},
      {PageKey::kOther, 2, false},   {PageKey::kPageUp, 1, true},
      {PageKey::kDown, 2, true},     {PageKey::kUp, 1, true},
  };
  PageCursor cursor;
  cursor.Reset(kPages);
  EXPECT_EQ(cursor.page_count(), 2);
  int i = 0;
  for (const auto& s : steps) {
    EXPECT_EQ(cursor.Key(s.key, kPages), s.redraw) << "step " << i;
    EXPECT_EQ(cursor.current_page(), s.page_after) << "step " << i;
    ++i;
  }
}

TEST(PageCursorTest, CommandsStopAtTheEnds) {
  constexpr int kPages = 3;
  PageCursor cursor;
  cursor.Reset(kPages);
  // Previous on page 1 still returns true while the page stays 1; Next stops at 3 the same way.
  EXPECT_TRUE(cursor.Previous(kPages));
  EXPECT_EQ(cursor.current_page(), 1);
  for (int expected : {2, 3, 3}) {
    EXPECT_TRUE(cursor.Next(kPages));
    EXPECT_EQ(cursor.current_page(), expected);
  }
  EXPECT_TRUE(cursor.Previous(kPages));
  EXPECT_EQ(cursor.current_page(), 2);
}

TEST(PageCursorTest, ShrinkingTheDocumentReturnsToPageOne) {
  PageCursor cursor;
  cursor.Reset(3);
  cursor.Next(3);
  cursor.Next(3);
  ASSERT_EQ(cursor.current_page(), 3);
  constexpr int kLeft = 2;  // pages left after the edit
  struct Action {
    const char* name;
    std::function<void(PageCursor&)> run;
    int page_after;
  };
  // Each action starts from a cursor left on page 3 of 3 and is told only 2 pages remain. Every
  // one is expected to adopt the count of 2. The count update and kOther land on page 1, Next on 2
  // and Previous on 1.
  const Action actions[] = {
      {"count", [](PageCursor& c) { c.UpdatePageCount(kLeft); }, 1},
      {"next", [](PageCursor& c) { c.Next(kLeft); }, 2},
      {"previous", [](PageCursor& c) { c.Previous(kLeft); }, 1},
      {"key", [](PageCursor& c) { c.Key(PageKey::kOther, kLeft); }, 1},
  };
  for (const auto& a : actions) {
    // A copy gives every action the same starting state of page 3 of 3.
    PageCursor c = cursor;
    a.run(c);
    EXPECT_EQ(c.current_page(), a.page_after) << a.name;
    EXPECT_EQ(c.page_count(), 2) << a.name;
  }
}

TEST(PageCursorTest, PrintingFollowsThePrintedPageAndBlocksNavigation) {
  constexpr int kPages = 3;
  PageCursor cursor;
  cursor.Reset(kPages);
  for (int page = 1; page <= kPages; ++page) {
    // Between Begin and EndPrintPage the cursor shows the printed page, and Next, Previous and Key
    // return false without moving it. After the last page it stays on 3 with printing() false.
    cursor.BeginPrintPage(page);
    EXPECT_FALSE(cursor.Next(kPages));
    EXPECT_FALSE(cursor.Previous(kPages));
    EXPECT_FALSE(cursor.Key(PageKey::kPageUp, kPages));
    EXPECT_EQ(cursor.current_page(), page);
    cursor.EndPrintPage();
  }
  EXPECT_EQ(cursor.current_page(), 3);
  EXPECT_FALSE(cursor.printing());
}

TEST(PrinterPaperTest, PaperIsMeasuredOrFallsBackWithAMessage) {
  // A default PrinterPaper is the 220 x 280 mm fallback.
  const PrinterPaper unmeasured;
  EXPECT_EQ(unmeasured.width_mm, 220);
  EXPECT_EQ(unmeasured.height_mm, 280);
  // A4 at 600 dpi: 4960 x 7016 device units.
  PrinterPaper paper = PaperFromDeviceUnits(4960, 7016, 600, 600);
  // 4960 units at 600 dpi are 8.267 inches, or 209.97 mm.
  EXPECT_FALSE(paper.error.has_value());
  EXPECT_EQ(paper.width_mm, 209);  // truncated, not rounded
  EXPECT_EQ(paper.height_mm, 297);
  // A zero horizontal resolution yields an error message and the fallback size instead of a
  // measured one.
  paper = PaperFromDeviceUnits(4960, 7016, 0, 600);
  ASSERT_TRUE(paper.error.has_value());
  EXPECT_EQ(MessageText(*paper.error), "ハードウェア、デバイスエラー");
  EXPECT_EQ(paper.width_mm, 220);
  EXPECT_EQ(paper.height_mm, 280);
}

}  // namespace
}  // namespace farn6
