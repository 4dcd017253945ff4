#include "graph/draw/composition_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"

namespace farn6 {
namespace {

enum Kind { kRect, kLine, kCircle };

// One drawn mark in the order drawn: the rectangle, line or circle bounds
// in device units and the pen width.
struct Mark {
  Kind kind;
  int x1, y1, x2, y2, width;
  friend bool operator==(const Mark&, const Mark&) = default;
};

std::vector<Mark> Marks(const RecordingCanvas& c) {
  std::vector<std::pair<int, Mark>> seq;
  for (const auto& l : c.lines) {
    seq.push_back(
        {l.seq, {kLine, l.from.x, l.from.y, l.to.x, l.to.y, l.pen.width}});
  }
  for (const auto& s : c.shapes) {
    const Kind k = s.kind == RecordingCanvas::ShapeCall::Kind::kRectangle
                       ? kRect
                       : kCircle;
    seq.push_back({s.seq,
                   {k, s.bounds.left, s.bounds.top, s.bounds.right,
                    s.bounds.bottom, s.pen.width}});
  }
  std::sort(seq.begin(), seq.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Mark> out;
  for (const auto& [n, m] : seq) out.push_back(m);
  return out;
}

std::vector<Mark> Rectangles(const RecordingCanvas& c) {
  std::vector<Mark> out;
  for (const Mark& m : Marks(c)) {
    if (m.kind == kRect) out.push_back(m);
  }
  return out;
}

RecordingCanvas Draw(double dpi, const Composition& parts,
                     const CompositionBarLayout& layout) {
  RecordingCanvas canvas(dpi);
  const MmPainter p(canvas, ChartMapping(ChartDevice::Of(canvas), {0, 0}));
  DrawCompositionBar(p, parts, layout);
  return canvas;
}

// A sample's bar in the first figure (x 44 to 69 for 0 to 100 %), between
// the depths at y 100 and 104.
CompositionBarLayout SampleBar() {
  CompositionBarLayout l;
  l.from = 0;
  l.to = 100;
  l.x1 = 44;
  l.x2 = 69;
  l.y1 = 100;
  l.y2 = 104;
  l.gravel_step = kSampleGravelStep;
  l.gravel_row_step = kSampleGravelRowStep;
  l.pen_width = 1;
  return l;
}

TEST(CompositionBarTest, SampleBarAt96Dpi) {
  // Clay 10, silt 20, sand 30, gravel 40: edges at 44, 46.5, 51.5, 59, 69
  // mm (x 166, 175, 194, 222, 260). Rows at 100.6, 101.8, 103 (y 407, 411,
  // 416). Silt dashes 1.408 long every 2.2 from the edge, the second row
  // 1.1 further; sand strokes one pixel wider from 0.55 and 1.1 every 1.1;
  // gravel rows at 100.8 and 102.2, circles of 0.6 every 3.2 from 0.8 and
  // 2.4.
  const std::vector<Mark> expected = {
      {kRect, 166, 404, 175, 419, 1},   {kLine, 166, 407, 175, 407, 1},
      {kLine, 166, 411, 175, 411, 1},   {kLine, 166, 416, 175, 416, 1},
      {kRect, 175, 404, 194, 419, 1},   {kLine, 175, 407, 181, 407, 1},
      {kLine, 184, 407, 189, 407, 1},   {kLine, 179, 411, 185, 411, 1},
      {kLine, 188, 411, 193, 411, 1},   {kLine, 175, 416, 181, 416, 1},
      {kLine, 184, 416, 189, 416, 1},   {kRect, 194, 404, 222, 419, 1},
      {kLine, 196, 407, 197, 406, 2},   {kLine, 200, 407, 201, 406, 2},
      {kLine, 205, 407, 205, 406, 2},   {kLine, 209, 407, 209, 406, 2},
      {kLine, 213, 407, 214, 406, 2},   {kLine, 217, 407, 218, 406, 2},
      {kLine, 221, 407, 222, 406, 2},   {kLine, 198, 411, 199, 410, 2},
      {kLine, 202, 411, 203, 410, 2},   {kLine, 207, 411, 207, 410, 2},
      {kLine, 211, 411, 212, 410, 2},   {kLine, 215, 411, 216, 410, 2},
      {kLine, 219, 411, 220, 410, 2},   {kLine, 196, 416, 197, 415, 2},
      {kLine, 200, 416, 201, 415, 2},   {kLine, 205, 416, 205, 415, 2},
      {kLine, 209, 416, 209, 415, 2},   {kLine, 213, 416, 214, 415, 2},
      {kLine, 217, 416, 218, 415, 2},   {kLine, 221, 416, 222, 415, 2},
      {kRect, 222, 404, 260, 419, 1},   {kCircle, 224, 405, 228, 409, 1},
      {kCircle, 236, 405, 240, 409, 1}, {kCircle, 248, 405, 252, 409, 1},
      {kCircle, 230, 411, 234, 415, 1}, {kCircle, 242, 411, 246, 415, 1},
      {kCircle, 254, 411, 258, 415, 1}};
  EXPECT_EQ(Marks(Draw(96, {10, 20, 30, 40}, SampleBar())), expected);
}

TEST(CompositionBarTest, LegendBarAt600Dpi) {
  // Four equal parts over x 44 to 69 in the band 39 to 43.
  CompositionBarLayout l = SampleBar();
  l.y1 = 39;
  l.y2 = 43;
  l.gravel_step = kLegendGravelStep;
  l.gravel_row_step = kLegendGravelRowStep;
  const RecordingCanvas canvas = Draw(600, {25, 25, 25, 25}, l);
  const std::vector<Mark> parts = {{kRect, 1039, 1089, 1187, 1183, 1},
                                   {kRect, 1187, 1089, 1334, 1183, 1},
                                   {kRect, 1334, 1089, 1482, 1183, 1},
                                   {kRect, 1482, 1089, 1629, 1183, 1}};
  EXPECT_EQ(Rectangles(canvas), parts);
  // Clay 3 rows; silt 3 + 2 + 3 dashes; sand 6 + 5 + 6 strokes, the last
  // of the first row ending exactly on the edge at 62.75 mm; gravel rows
  // at 39.8, 40.9, 42.0 with 2 circles each.
  size_t clay = 0, silt = 0, sand = 0;
  for (const auto& line : canvas.lines) {
    if (line.pen.width == 2) {
      ++sand;
    } else if (line.to.x - line.from.x > 100) {
      ++clay;
    } else {
      ++silt;
    }
  }
  EXPECT_EQ(clay, 3u);
  EXPECT_EQ(silt, 8u);
  EXPECT_EQ(sand, 17u);
  EXPECT_EQ(canvas.shapes.size() - parts.size(), 6u);
  // The radius is trunc(0.6 × 23.62) = 14 units.
  const Mark first_stone = {kCircle, 1487, 1094, 1515, 1122, 1};
  EXPECT_EQ(Marks(canvas).at(32), first_stone);
}

TEST(CompositionBarTest, PartEdges) {
  struct Case {
    const char* name;
    Composition parts;
    double x1, x2;
    std::vector<Mark> rectangles;
  };
  const Case cases[] = {
      {"an empty part draws no outline",
       {0, 50, 0, 50},
       44,
       69,
       {{kRect, 1039, 2530, 1334, 2624, 1},
        {kRect, 1334, 2530, 1629, 2624, 1}}},
      {"a sum past the scale stops at its end",
       {30, 30, 30, 30},
       44,
       69,
       {{kRect, 1039, 2530, 1216, 2624, 1},
        {kRect, 1216, 2530, 1393, 2624, 1},
        {kRect, 1393, 2530, 1570, 2624, 1},
        {kRect, 1570, 2530, 1629, 2624, 1}}},
      {"a scale running right to left",
       {25, 25, 25, 25},
       69,
       44,
       {{kRect, 1482, 2530, 1629, 2624, 1},
        {kRect, 1334, 2530, 1482, 2624, 1},
        {kRect, 1187, 2530, 1334, 2624, 1},
        {kRect, 1039, 2530, 1187, 2624, 1}}},
  };
  for (const auto& c : cases) {
    CompositionBarLayout l = SampleBar();
    l.x1 = c.x1;
    l.x2 = c.x2;
    EXPECT_EQ(Rectangles(Draw(600, c.parts, l)), c.rectangles) << c.name;
  }
}

TEST(CompositionBarTest, NothingToDraw) {
  struct Case {
    const char* name;
    Composition parts;
    double from, to;
  };
  const Case cases[] = {
      {"no composition", {0, 0, 0, 0}, 0, 100},
      {"negative total", {-10, 5, 0, 0}, 0, 100},
      {"not a number", {std::nan(""), 10, 10, 10}, 0, 100},
      {"no range to place it on", {25, 25, 25, 25}, 50, 50},
  };
  for (const auto& c : cases) {
    CompositionBarLayout l = SampleBar();
    l.from = c.from;
    l.to = c.to;
    EXPECT_EQ(Draw(600, c.parts, l).calls(), 0) << c.name;
  }
}

TEST(CompositionBarTest, StepsThatCannotAdvanceDrawOutlinesOnly) {
  CompositionBarLayout l = SampleBar();
  l.gravel_step = 0;
  EXPECT_EQ(Draw(600, {0, 0, 0, 100}, l).calls(), 1);
  l.gravel_step = 3.2;
  l.gravel_row_step = -1.4;
  EXPECT_EQ(Draw(600, {0, 0, 0, 100}, l).calls(), 1);
  // A band too low for a row: outlines only.
  l = SampleBar();
  l.y2 = l.y1 + 0.5;
  EXPECT_EQ(Draw(600, {25, 25, 25, 25}, l).calls(), 4);
}

// A sample thousands of metres long hatches only the rows that reach the
// page, each where the whole bar has it.
TEST(CompositionBarTest, OnlyRowsReachingTheVisibleBandAreHatched) {
  CompositionBarLayout whole;
  whole.x1 = 44;
  whole.x2 = 69;
  whole.y1 = 40;
  whole.y2 = 400;
  const Composition parts{25, 25, 25, 25};
  CompositionBarLayout band = whole;
  band.visible_top = 100;
  band.visible_bottom = 150;
  const auto in_band = [](const Mark& m) {
    return m.kind == kRect || (m.y2 >= 90 * 10 && m.y1 <= 160 * 10);
  };
  std::vector<Mark> expected;
  for (const Mark& m : Marks(Draw(254, parts, whole))) {
    if (in_band(m)) expected.push_back(m);
  }
  const std::vector<Mark> drawn = Marks(Draw(254, parts, band));
  EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), in_band));
  for (const Mark& m : drawn) {
    // Every visible mark is one of the whole bar's.
    EXPECT_NE(std::find(expected.begin(), expected.end(), m), expected.end());
  }
  EXPECT_GT(drawn.size(), 50u);

  // 3000 m at 1/1 is three million millimetres: still a page's worth.
  CompositionBarLayout deep = band;
  deep.y1 = -1e6;
  deep.y2 = 2e6;
  EXPECT_LT(Draw(254, parts, deep).calls(), 5000);
}

}  // namespace
}  // namespace farn6
