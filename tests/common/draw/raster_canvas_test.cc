// The raster canvas: which pixels a stroke sets, exactly.
#include "common/draw/raster_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace farn6 {
namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kInk = Rgb(0, 0, 128);

using Pixels = std::set<std::pair<int, int>>;

Pixels Inked(const RasterCanvas& c) {
  Pixels out;
  for (int y = 0; y < c.image().height; ++y) {
    for (int x = 0; x < c.image().width; ++x) {
      if (c.image().at(x, y) != kWhite) out.insert({x, y});
    }
  }
  return out;
}

const Pen kPen{PenStyle::kSolid, 1, kInk};

TEST(RasterCanvasTest, LinesSetTheirBresenhamPixels) {
  const struct {
    DevPoint from, to;
    Pen pen;
    Pixels pixels;
  } cases[] = {
      {{1, 1}, {4, 1}, kPen, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{4, 1}, {1, 1}, kPen, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{0, 0},
       {6, 2},
       kPen,
       {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
      {{2, 2}, {2, 2}, kPen, {{2, 2}}},
      // Off the image: clipped, no wrap-around into the next row.
      {{-2, 0}, {1, 0}, kPen, {{0, 0}, {1, 0}}},
      // A pen two wide stamps a square from half its width up and left.
      {{2, 2},
       {3, 2},
       {PenStyle::kSolid, 2, kInk},
       {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
      {{0, 0}, {5, 5}, {PenStyle::kSolid, 0, kInk}, {}},
      {{0, 0}, {5, 5}, {PenStyle::kNull, 1, kInk}, {}},
  };
  for (const auto& c : cases) {
    RasterCanvas canvas(8, 8, 254);
    canvas.Line(c.from, c.to, c.pen);
    EXPECT_EQ(Inked(canvas), c.pixels)
        << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
  }
}

TEST(RasterCanvasTest, ClipsNestAndUnwind) {
  RasterCanvas canvas(8, 3, 254);
  canvas.PushClip({2, 0, 6, 3});
  canvas.PushClip({0, 0, 4, 3});
  canvas.Line({0, 1}, {7, 1}, kPen);
  EXPECT_EQ(Inked(canvas), (Pixels{{2, 1}, {3, 1}}));
  canvas.PopClip();
  canvas.PopClip();
  canvas.PopClip();  // one too many is harmless
  canvas.Line({0, 2}, {7, 2}, kPen);
  EXPECT_EQ(Inked(canvas).size(), 10u);
}

TEST(RasterCanvasTest, EllipseOutlineIsClosedAndSymmetric) {
  for (const DevRect& r :
       {DevRect{2, 2, 18, 18}, DevRect{1, 4, 20, 11}, DevRect{3, 3, 7, 14}}) {
    RasterCanvas canvas(22, 22, 254);
    canvas.Ellipse(r, kPen, Brush::None());
    const Pixels p = Inked(canvas);
    SCOPED_TRACE(r.right);
    // It reaches its four extremes.
    const int cx2 = r.left + r.right, cy2 = r.top + r.bottom;
    EXPECT_TRUE(p.count({r.left, cy2 / 2}));
    EXPECT_TRUE(p.count({r.right, cy2 / 2}));
    EXPECT_TRUE(p.count({cx2 / 2, r.top}));
    EXPECT_TRUE(p.count({cx2 / 2, r.bottom}));
    for (const auto& [x, y] : p) {
      EXPECT_TRUE(p.count({cx2 - x, y}) && p.count({x, cy2 - y}))
          << x << "," << y;
      EXPECT_TRUE(x >= r.left && x <= r.right && y >= r.top && y <= r.bottom);
      // Every pixel has an inked 8-neighbour: no gaps.
      int near = 0;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
          near += (dx || dy) && p.count({x + dx, y + dy});
      }
      EXPECT_GE(near, 2) << x << "," << y;
    }
    // The inside stays empty.
    EXPECT_FALSE(p.count({cx2 / 2, cy2 / 2}));
  }
}

TEST(RasterCanvasTest, ArcsKeepTheirCounterClockwiseSweep) {
  const DevRect r{2, 2, 18, 18};  // centre (10, 10)
  const struct {
    DevPoint start, end;
    bool upper, lower, left, right;  // which extremes the arc reaches
  } cases[] = {
      // Right to left counter-clockwise: the upper half on screen.
      {{20, 10}, {0, 10}, true, false, true, true},
      {{0, 10}, {20, 10}, false, true, true, true},
      // Quarter from the top to the left.
      {{10, 0}, {0, 10}, true, false, true, false},
      // Three quarters from the top round to the right.
      {{10, 0}, {20, 10}, true, true, true, true},
      // Start and end alike: the whole outline.
      {{20, 10}, {20, 10}, true, true, true, true},
  };
  for (const auto& c : cases) {
    RasterCanvas canvas(21, 21, 254);
    canvas.Arc(r, c.start, c.end, kPen);
    const Pixels p = Inked(canvas);
    SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " -> "
                                    << c.end.x << "," << c.end.y);
    EXPECT_EQ(p.count({10, 2}) > 0, c.upper);
    EXPECT_EQ(p.count({10, 18}) > 0, c.lower);
    EXPECT_EQ(p.count({2, 10}) > 0, c.left);
    EXPECT_EQ(p.count({18, 10}) > 0, c.right);
  }
  RasterCanvas quarter(21, 21, 254);
  quarter.Arc(r, {10, 0}, {0, 10}, kPen);
  for (const auto& [x, y] : Inked(quarter)) EXPECT_TRUE(x <= 10 && y <= 10);
}

TEST(RasterCanvasTest, SolidShapesFillTheirInside) {
  RasterCanvas canvas(10, 10, 254);
  canvas.Rectangle({2, 2, 6, 5}, Pen{PenStyle::kNull, 1, 0},
                   Brush::Solid(kInk));
  const Pixels p = Inked(canvas);
  EXPECT_TRUE(p.count({3, 3}));
  EXPECT_FALSE(p.count({7, 3}));
  EXPECT_FALSE(p.count({3, 6}));
  // A filled ellipse: its centre inked, the corners of its bounds not;
  // one far beyond the image costs nothing and inks only what is inside.
  RasterCanvas disc(10, 10, 254);
  disc.Ellipse({1, 1, 9, 9}, Pen{PenStyle::kNull, 1, 0}, Brush::Solid(kInk));
  EXPECT_TRUE(Inked(disc).count({5, 5}));
  EXPECT_FALSE(Inked(disc).count({1, 1}));
  RasterCanvas huge(10, 10, 254);
  huge.Ellipse({-32767, -32767, 32767, 32767}, kPen, Brush::Solid(kInk));
  EXPECT_EQ(Inked(huge).size(), 0u);
  RasterCanvas triangle(10, 10, 254);
  triangle.Polygon({{0, 0}, {8, 0}, {0, 8}}, kPen, Brush::Solid(kInk));
  EXPECT_TRUE(Inked(triangle).count({2, 2}));
  EXPECT_FALSE(Inked(triangle).count({7, 7}));
}

}  // namespace
}  // namespace farn6
