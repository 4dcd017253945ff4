/*
 * Checks PageView, a scroll area that draws paper at true size. It takes its resolution from
 * TrueSizeDpi, which accepts the screen's physical dpi only within 50..600 and falls back
 * otherwise. The paint callback gets a painter already shifted by the paper margin and the scroll
 * offset, together with that resolution, and key events go to the key callback before the view
 * scrolls.
 */
#include "common/ui/page_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "common/draw/mm_mapping.h"
#include "common/draw/primitives.h"
#include "common/draw/qt/qpainter_canvas.h"

namespace farn6 {
namespace {

// A physical value below 50, above 600 or NaN gives the logical value; 0 also falls back, and with
// logical 0 too the result is 96.
TEST(PageViewTest, TrueSizeUsesThePhysicalResolutionOnlyWhenPlausible) {
  struct Case {
    double physical, logical, expected;
  } cases[] = {
      {108.8, 96, 108.8},  // a real monitor
      {50, 96, 50},        // bounds are plausible
      {600, 96, 600},
      {49.9, 96, 96},  // nonsense falls back to logical
      {601, 96, 96},
      {0, 120, 120},
      {std::numeric_limits<double>::quiet_NaN(), 96, 96},
      {0, 0, 96},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(PageView::TrueSizeDpi(c.physical, c.logical), c.expected)
        << c.physical << " " << c.logical;
}

TEST(PageViewTest, PaintsWithThePaperAtTheOriginAndScrollsOverThePaper) {
  PageView view;
  view.resize(400, 300);
  view.SetPaperSizeMm(210, 297);
  view.show();
  int paints = 0;
  QTransform seen;
  double seen_x = 0, seen_y = 0;
  // Records the painter's transform and the dpi passed in on the last paint.
  view.SetPaintCallback([&](QPainter& p, double dpi_x, double dpi_y) {
    ++paints;
    seen = p.transform();
    seen_x = dpi_x;
    seen_y = dpi_y;
  });
  view.grab();
  ASSERT_GE(paints, 1);
  EXPECT_EQ(seen_x, view.dpi_x());
  EXPECT_EQ(seen_y, view.dpi_y());
  EXPECT_EQ(seen.dx(), PageView::kPaperMargin);
  EXPECT_EQ(seen.dy(), PageView::kPaperMargin);

  // The content holds the paper at true size plus the margins, and at
  // least the classic scroll area.
  const QSize content = view.ContentSize();
  // At 96 dpi, 297 mm is 297 * 96 / 25.4 = 1122 pixels, plus a margin on each side.
  EXPECT_GE(content.height(), static_cast<int>(297 * view.dpi_y() / 25.4) +
                                  2 * PageView::kPaperMargin);
  // Whatever the screen resolution, the content never falls below 907 by 1360.
  EXPECT_GE(content.width(), 907);
  EXPECT_GE(content.height(), 1360);
  EXPECT_EQ(view.verticalScrollBar()->singleStep(), 42);
  EXPECT_EQ(view.verticalScrollBar()->pageStep(), 170);

  view.verticalScrollBar()->setValue(100);
  view.grab();
  // Scrolling down 100 pixels moves the paper origin up by the same 100.
  EXPECT_EQ(seen.dy(), PageView::kPaperMargin - 100);
}

// True size: the view takes its screen's resolution, and a line drawn
// 100 mm long through the millimetre mapping at that resolution covers
// 100 mm worth of screen pixels.
TEST(PageViewTest, AHundredMillimetreLineIsAHundredMillimetresOnScreen) {
  PageView view;
  view.resize(900, 700);
  view.SetPaperSizeMm(210, 297);
  view.show();
  QScreen* screen = view.screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_DOUBLE_EQ(view.dpi_x(),
                   PageView::TrueSizeDpi(screen->physicalDotsPerInchX(),
                                         screen->logicalDotsPerInchX()));
  EXPECT_DOUBLE_EQ(view.dpi_y(),
                   PageView::TrueSizeDpi(screen->physicalDotsPerInchY(),
                                         screen->logicalDotsPerInchY()));
  view.SetPaintCallback([](QPainter& p, double dpi_x, double dpi_y) {
    QPainterCanvas canvas(p, dpi_x, dpi_y, false);
    const MmPainter mm(canvas, MmMapping::FromDpi(dpi_x, dpi_y, 0, 0));
    mm.PenLineMm(10, 10, 110, 10, PenStyle::kSolid, 1, 0);
    mm.PenLineMm(150, 20, 150, 120, PenStyle::kSolid, 1, 0);
  });
  // The image is grabbed from the viewport, so paper coordinates come from PaperRect rather than
  // from the widget's origin.
  const QImage image = view.viewport()->grab().toImage();
  const QRect paper = view.PaperRect();
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  // 100 mm in pixels, for example about 378 at 96 dpi; the counts below must come within one pixel
  // of it.
  auto expected = [](double dpi) { return 100 * dpi / 25.4; };

  // The row of the horizontal line, drawn 10 mm below the paper's top edge.
  const int row = paper.top() + static_cast<int>(10 * view.dpi_y() / 25.4);
  int across = 0;
  for (int x = paper.left(); x < std::min(image.width(), paper.right()); ++x)
    across += dark(x, row);
  EXPECT_NEAR(across, expected(view.dpi_x()), 1.0);

  // The column of the vertical line, drawn 150 mm from the paper's left edge.
  const int column = paper.left() + static_cast<int>(150 * view.dpi_x() / 25.4);
  ASSERT_LT(column, image.width());
  int down = 0;
  for (int y = paper.top(); y < std::min(image.height(), paper.bottom()); ++y)
    down += dark(column, y);
  EXPECT_NEAR(down, expected(view.dpi_y()), 1.0);
}

TEST(PageViewTest, KeysGoToTheKeyCallbackFirst) {
  PageView view;
  view.resize(300, 300);
  view.show();
  std::vector<int> keys;
  // Returning true marks the key as used, so only PageDown is taken from the view.
  view.SetKeyCallback([&](int key, int) {
    keys.push_back(key);
    return key == Qt::Key_PageDown;
  });
  QTest::keyClick(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);  // used: no scrolling
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_GT(view.verticalScrollBar()->value(), 0);  // not used: scrolls
  // Both keys reached the callback, in order, including the one the view then scrolled on.
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_PageDown, Qt::Key_Down}));
}

}  // namespace
}  // namespace farn6
