#include "common/draw/patterns/soil_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/draw/mm_mapping.h"
#include "common/draw/recording_canvas.h"

namespace farn6 {
namespace {

struct Rect {
  double x1, y1, x2, y2;
};

struct Drawn {
  int result = -1;
  RecordingCanvas canvas;
  MmMapping mapping;
};

// One figure drawn at `dpi` with its origin at the paper's corner.
void Draw(Drawn& d, long type, const Rect& r, double fill = 1.0,
          int variant = 0, double dpi = 600) {
  d.canvas = RecordingCanvas(dpi);
  d.mapping = MmMapping::FromDpi(dpi, dpi, 0, 0);
  const MmPainter painter(d.canvas, d.mapping);
  d.result = DrawPattern(painter, type, r.x1, r.y1, r.x2, r.y2, fill, 2,
                         0x123456, variant);
}

size_t Strokes(const RecordingCanvas& c) {
  return c.lines.size() + c.shapes.size();
}

// The device box every stroke touches: lines by their ends, ellipses by
// their bounds, half circles by their ends and the side they bulge to.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

Box Extent(const RecordingCanvas& c) {
  Box box;
  for (const auto& l : c.lines) {
    box.Add(l.from.x, l.from.y);
    box.Add(l.to.x, l.to.y);
  }
  for (const auto& s : c.shapes) {
    if (s.kind == RecordingCanvas::ShapeCall::Kind::kArc) {
      const DevPoint a = s.points[0], b = s.points[1];
      box.Add(a.x, a.y);
      box.Add(b.x, b.y);
      box.Add(s.bounds.left, a.y);
      box.Add(s.bounds.right, a.y);
      // Counter-clockwise from right to left passes over the top.
      box.Add(a.x, a.x > b.x ? s.bounds.top : s.bounds.bottom);
    } else {
      box.Add(s.bounds.left, s.bounds.top);
      box.Add(s.bounds.right, s.bounds.bottom);
    }
  }
  return box;
}

TEST(SoilPatternsTest, KnowsExactlyTheListedTypes) {
  const std::vector<long>& types = DrawnPatternTypes();
  EXPECT_EQ(types.size(), 78u);
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
  for (long t : {0L, -1L, 9L, 11L, 1000L, 2000L, 3200L, 3700L, 6500L, 9000L,
                 10005L, 10090L, 10094L}) {
    EXPECT_FALSE(IsDrawnPattern(t)) << t;
    Drawn d;
    Draw(d, t, {10, 10, 18.2, 30});
    EXPECT_EQ(d.result, 0) << t;
    EXPECT_EQ(d.canvas.calls(), 0) << t;
  }
}

TEST(SoilPatternsTest, DegenerateRectanglesDrawNothingForKnownTypes) {
  const Rect rects[] = {
      {10, 10, 10.0005, 30},    // too narrow
      {10, 10, 18.2, 10.0005},  // too low
      {18.2, 10, 10, 30},       // inverted
      {10, 10, NAN, 30},
  };
  for (long type : DrawnPatternTypes()) {
    for (const Rect& r : rects) {
      Drawn d;
      Draw(d, type, r);
      EXPECT_EQ(d.result, 1) << type;
      EXPECT_EQ(d.canvas.calls(), 0) << type << " x2 " << r.x2;
    }
  }
}

// Every type draws inside its rectangle, on small, large, odd and negative
// rectangles, and draws something where the rectangle has room for it.
TEST(SoilPatternsTest, EveryTypeDrawsInsideItsRectangle) {
  const struct {
    Rect r;
    bool draws;
  } cases[] = {
      {{10, 10, 18.2, 30}, true},  // the boring column
      {{0, 0, 120, 400}, true},    // huge
      {{5, 5, 65, 9}, true},       // wide and low
      {{5, 5, 10, 300}, true},     // narrow and tall
      {{5, 5, 7, 300}, true},      // rows under a device unit apart thin out
      {{-30, -50, -21.8, -30}, true},  // left of and above the origin
      {{3.3, 7.7, 3.35, 7.9}, false},  // a speck: may stay empty
  };
  for (long type : DrawnPatternTypes()) {
    for (const auto& c : cases) {
      Drawn d;
      Draw(d, type, c.r);
      ASSERT_EQ(d.result, 1);
      const std::string at =
          std::to_string(type) + " in " + std::to_string(c.r.x1) + "," +
          std::to_string(c.r.y1) + " " + std::to_string(c.r.x2 - c.r.x1) + "x" +
          std::to_string(c.r.y2 - c.r.y1);
      if (c.draws) {
        EXPECT_GT(Strokes(d.canvas), 0u) << at;
      }
      if (Strokes(d.canvas) == 0) continue;
      const Box box = Extent(d.canvas);
      const DevPoint a = d.mapping.ToDevice(c.r.x1, c.r.y1);
      const DevPoint b = d.mapping.ToDevice(c.r.x2, c.r.y2);
      // One device unit for the truncation of each end.
      EXPECT_GE(box.left, a.x - 1) << at;
      EXPECT_GE(box.top, a.y - 1) << at;
      EXPECT_LE(box.right, b.x + 1) << at;
      EXPECT_LE(box.bottom, b.y + 1) << at;
      for (const auto& s : d.canvas.shapes) {
        EXPECT_EQ(s.brush, Brush::None()) << at;
      }
    }
  }
}

// A fill below 1 leaves the right part of the rectangle empty; above 1 it
// is taken as 1 and below 0 as 0. The overlays cover the whole cell.
TEST(SoilPatternsTest, FillIsTheShareOfTheWidthFromTheLeft) {
  const Rect r{10, 10, 18.2, 40};
  for (long type : DrawnPatternTypes()) {
    Drawn full, over, half, none;
    Draw(full, type, r, 1.0);
    Draw(over, type, r, 7.5);
    Draw(half, type, r, 0.5);
    Draw(none, type, r, -2);
    EXPECT_EQ(Strokes(over.canvas), Strokes(full.canvas)) << type;
    if (type >= 10000 && type <= 10004) {
      EXPECT_EQ(Strokes(half.canvas), Strokes(full.canvas)) << type;
      continue;
    }
    EXPECT_EQ(Strokes(none.canvas), 0u) << type;
    EXPECT_LE(Strokes(half.canvas), Strokes(full.canvas)) << type;
    if (Strokes(half.canvas) == 0) continue;
    const Box box = Extent(half.canvas);
    EXPECT_LE(box.right, half.mapping.DeviceX(r.x1 + 0.5 * (r.x2 - r.x1)) + 1)
        << type;
    EXPECT_GE(box.left, half.mapping.DeviceX(r.x1) - 1) << type;
  }
}

TEST(SoilPatternsTest, TypeOneAtHalfFillStaysInTheLeftHalf) {
  const Rect r{0, 0, 26, 40};
  const double W = 26;
  Drawn d;
  Draw(d, 1, r, 0.5, 0, 2540);
  ASSERT_FALSE(d.canvas.shapes.empty());
  for (const auto& s : d.canvas.shapes) {
    const double centre = (s.bounds.left + s.bounds.right) / 2.0 / 100;
    EXPECT_GE(centre, W / 13 - 0.01);
    EXPECT_LE(centre, W / 2 - W / 12 + 0.01);
    EXPECT_EQ(s.bounds.right - s.bounds.left, 2 * d.mapping.LengthY(W / 130));
  }
}

// On a screen the small circles and ellipses are under a pixel; they stay
// visible. (The W/40 lattices have rows under a pixel apart there and stop.)
TEST(SoilPatternsTest, RoundMarksKeepOneDeviceUnit) {
  for (long type : {1L, 2L, 8L, 6800L, 8200L}) {
    Drawn d;
    Draw(d, type, {10, 10, 18.2, 30}, 1.0, 0, 96);
    ASSERT_FALSE(d.canvas.shapes.empty()) << type;
    for (const auto& s : d.canvas.shapes) {
      EXPECT_GE(s.bounds.right - s.bounds.left, 2) << type;
      EXPECT_GE(s.bounds.bottom - s.bounds.top, 2) << type;
    }
  }
}

// The slanted types start their first row lower with the variant set.
TEST(SoilPatternsTest, VariantMovesTheFirstSlantedRowDown) {
  const Rect r{0, 0, 12, 40};
  for (long type : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
    Drawn plain, moved;
    Draw(plain, type, r, 1.0, 0, 2540);
    Draw(moved, type, r, 1.0, 1, 2540);
    EXPECT_GT(Extent(moved.canvas).top, Extent(plain.canvas).top) << type;
  }
  // The rest ignore it.
  for (long type : {10L, 100L, 200L, 2100L, 6900L}) {
    Drawn plain, moved;
    Draw(plain, type, r, 1.0, 0, 2540);
    Draw(moved, type, r, 1.0, 1, 2540);
    EXPECT_EQ(Strokes(moved.canvas), Strokes(plain.canvas)) << type;
    EXPECT_EQ(Extent(moved.canvas).top, Extent(plain.canvas).top) << type;
  }
}

// W = 6: marks 1 mm apart and 0.1 mm lower, rows 0.78 mm apart. With y2 at
// 1.0 the third mark of the second row starts 0.02 mm above the bottom.
TEST(SoilPatternsTest, TypeFourStrokeNearTheBottomEndsOnIt) {
  Drawn d;
  Draw(d, 4, {0, 0, 6, 1.0}, 1.0, 0, 2540);
  bool found = false;
  for (const auto& l : d.canvas.lines) {
    EXPECT_LE(l.to.y, 100);
    if (std::abs(l.from.y - 98) <= 1) {
      found = true;
      EXPECT_EQ(l.to.y, 100);
      EXPECT_NEAR(l.from.x - l.to.x, 20, 1);
      EXPECT_NEAR(l.from.x, 400, 1);
    } else {
      // A full stroke: 0.7 × W/6 left, 0.7 × W/60 down.
      EXPECT_NEAR(l.from.x - l.to.x, 70, 1);
      EXPECT_NEAR(l.to.y - l.from.y, 7, 1);
    }
  }
  EXPECT_TRUE(found);
}

// W = 12: ellipses 2 mm across (radius) and 0.18 mm up, rows 0.3 mm apart,
// near the bottom only upper half circles of radius 0.18 mm.
TEST(SoilPatternsTest, TypeSixtyNineHundredEllipsesAndRows) {
  Drawn d;
  Draw(d, 6900, {0, 0, 12, 3.0}, 1.0, 0, 2540);
  std::set<int> rows;
  int halves = 0;
  for (const auto& s : d.canvas.shapes) {
    const int cy = (s.bounds.top + s.bounds.bottom) / 2;
    if (s.kind == RecordingCanvas::ShapeCall::Kind::kEllipse) {
      EXPECT_EQ(s.bounds.right - s.bounds.left, 400);
      EXPECT_EQ(s.bounds.bottom - s.bounds.top, 36);
      rows.insert(cy);
    } else {
      ASSERT_EQ(s.kind, RecordingCanvas::ShapeCall::Kind::kArc);
      EXPECT_EQ(s.bounds.bottom - s.bounds.top, 36);
      EXPECT_GE(cy, 300 - 36);
      ++halves;
    }
  }
  ASSERT_GE(rows.size(), 5u);
  std::vector<int> ys(rows.begin(), rows.end());
  EXPECT_EQ(ys.front(), 36);  // max(W/80, 0.18 × W/6) = 0.36 mm
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 30, 1);
  EXPECT_GT(halves, 0);
}

// Types that share a routine draw the same; every other pair differs, so
// no figure can be mistaken for another.
TEST(SoilPatternsTest, TypesDifferExceptTheirAliases) {
  const std::map<long, long> aliases = {
      {8100, 1100}, {1700, 8500}, {4800, 4300}};
  const Rect r{10, 10, 18.2, 30};
  std::map<long, std::string> figure;
  for (long type : DrawnPatternTypes()) {
    Drawn d;
    Draw(d, type, r);
    std::string& key = figure[type];
    for (const auto& l : d.canvas.lines) {
      key += "L" + std::to_string(l.from.x) + "," + std::to_string(l.from.y) +
             "," + std::to_string(l.to.x) + "," + std::to_string(l.to.y) + "," +
             std::to_string(l.pen.width);
    }
    for (const auto& s : d.canvas.shapes) {
      key += "S" + std::to_string(static_cast<int>(s.kind)) +
             std::to_string(s.bounds.left) + "," +
             std::to_string(s.bounds.top) + "," +
             std::to_string(s.bounds.right);
    }
  }
  std::map<std::string, long> seen;
  for (const auto& [type, key] : figure) {
    const auto alias = aliases.find(type);
    if (alias != aliases.end()) {
      EXPECT_EQ(key, figure[alias->second]) << type;
      continue;
    }
    const auto [it, inserted] = seen.emplace(key, type);
    EXPECT_TRUE(inserted) << type << " draws as " << it->second;
  }
}

// Every stroke is drawn in the caller's colour and pen; the thick figures
// one pixel wider; a pen of width 0 draws nothing.
TEST(SoilPatternsTest, StrokesUseThePenAndColour) {
  const std::set<long> thick = {4300, 4800, 4900, 5000, 8300};
  for (long type : DrawnPatternTypes()) {
    Drawn d;
    Draw(d, type, {10, 10, 18.2, 30});
    bool wider = false;
    for (const auto& l : d.canvas.lines) {
      EXPECT_EQ(l.pen.color, 0x123456u) << type;
      EXPECT_EQ(l.pen.style, PenStyle::kSolid) << type;
      EXPECT_TRUE(l.pen.width == 2 || (thick.count(type) && l.pen.width == 3))
          << type;
      wider |= l.pen.width == 3;
    }
    EXPECT_EQ(wider, thick.count(type) > 0) << type;
    RecordingCanvas off;
    const MmPainter painter(off, MmMapping::FromDpi(600, 600, 0, 0));
    EXPECT_EQ(DrawPattern(painter, type, 10, 10, 18.2, 30, 1, 0, 0, 0), 1);
    EXPECT_EQ(off.calls(), 0) << type;
  }
}

// At screen resolution the lattices' rows (W/40 = 0.205 mm) fall under one
// device unit (0.254 mm at 100 dpi): every k-th row is drawn, on the true
// lattice, a unit or more apart, with the rows still alternating.
TEST(SoilPatternsTest, FineLatticesThinToRowsADeviceUnitApart) {
  for (long type : {600L, 100L}) {
    Drawn d;
    Draw(d, type, {0, 0, 8.2, 20}, 1.0, 0, 100);
    std::set<int> rows;
    for (const auto& l : d.canvas.lines) rows.insert(l.from.y);
    for (const auto& s : d.canvas.shapes)
      rows.insert((s.bounds.top + s.bounds.bottom) / 2);
    ASSERT_GE(rows.size(), 10u) << type;
    int previous = INT_MIN / 2;
    for (int y : rows) {
      EXPECT_GE(y - previous, 1) << type;
      previous = y;
    }
  }
  // Type 600 at 100 dpi: rows 3 lattice steps apart (0.615 mm), the first
  // at y1 + W/80.
  Drawn d;
  Draw(d, 600, {0, 0, 8.2, 20}, 1.0, 0, 100);
  ASSERT_FALSE(d.canvas.lines.empty());
  const double step_mm = 3 * 8.2 / 40;
  for (size_t i = 0; i < d.canvas.lines.size(); ++i) {
    const double y_mm = 8.2 / 80 + static_cast<double>(i) * step_mm;
    EXPECT_EQ(d.canvas.lines[i].from.y, static_cast<int>(y_mm * 100 / 25.4))
        << i;
  }
  // Type 100 keeps its staggered columns: two different first x positions.
  Drawn staggered;
  Draw(staggered, 100, {0, 0, 8.2, 20}, 1.0, 0, 100);
  std::set<int> lefts;
  for (const auto& s : staggered.canvas.shapes) lefts.insert(s.bounds.left);
  EXPECT_GE(lefts.size(), 3u);
}

// A thin tall rectangle, one reaching far beyond the device range and a
// coarse device: every loop ends, with a bounded number of strokes.
TEST(SoilPatternsTest, PathologicalRectanglesTerminateBounded) {
  const struct {
    Rect r;
    double dpi;
  } cases[] = {
      {{0, 0, 0.01, 5000}, 600},  {{0, 0, 1, 5000}, 600},
      {{0, -1e9, 8.2, 1e9}, 600}, {{-1e7, -1e7, 1e7, 1e7}, 600},
      {{0, 0, 8.2, 20}, 1},       {{0, 0, 0.002, 0.002}, 2540},
      {{0, -1e9, 8.2, 1e9}, 0},  // a mapping without scale
  };
  for (long type : DrawnPatternTypes()) {
    for (const auto& c : cases) {
      Drawn d;
      Draw(d, type, c.r, 1.0, 1, c.dpi);
      EXPECT_EQ(d.result, 1);
      // The device is 65535 units high: a row a unit at most.
      EXPECT_LT(d.canvas.calls(), 2000000) << type << " " << c.r.x2;
    }
  }
}

}  // namespace
}  // namespace farn6
