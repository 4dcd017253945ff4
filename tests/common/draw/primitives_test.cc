/*
 * Tests for the drawing primitives, each checked through the calls a RecordingCanvas records.
 * MmMapping turns millimetres into device units by truncating toward zero and clamping to ±32767,
 * and Linear mappings have an inverse. DashLine splits a line into whole dashes, never overflowing
 * int arithmetic, and PenLine draws one line unless its width is 0. MmPainter spreads text over a
 * box horizontally by byte position and vertically by character count, and draws circles, ellipses
 * and barred diamonds from millimetres. MakeFont either selects both font and colour or leaves
 * both alone.
 */
#include "common/draw/primitives.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/draw/mm_mapping.h"
#include "common/draw/recording_canvas.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// At 254 dpi a mm is 10 units, and the origin adds to the value: (35 + 5) × 10 = 400. At 600 dpi,
// 1400 mm would be 33070.9 and clamps to 32767.
TEST(MmMappingTest, TruncatesTowardZeroAndClamps) {
  struct Case {
    double dpi, origin, mm;
    int device;
  };
  const Case cases[] = {
      {254, 0, 1.0, 10},          // whole millimetres stay whole
      {254, 5, 35.0, 400},        // table top with margins 5 + 5
      {96, 0, 10.0, 37},          // 37.79 truncated
      {96, 0, -10.0, -37},        // toward zero, not down
      {600, 0, 0.01, 0},          // 0.236 truncated
      {600, 0, 1386.0, 32740},    // just inside the range
      {600, 0, 1400.0, 32767},    // clamped at the top
      {600, 0, -1400.0, -32767},  // and at the bottom
      {600, 0, 1e12, 32767},
  };
  for (const auto& c : cases) {
    // The same dpi and origin on both axes, so one expected value checks DeviceX and DeviceY.
    const MmMapping m = MmMapping::FromDpi(c.dpi, c.dpi, c.origin, c.origin);
    EXPECT_EQ(m.DeviceX(c.mm), c.device) << c.dpi << " dpi " << c.mm << " mm";
    EXPECT_EQ(m.DeviceY(c.mm), c.device) << c.dpi << " dpi " << c.mm << " mm";
  }
}

TEST(MmMappingTest, LinearMappingLengthsAndInverse) {
  // 600 dpi charts: 23.62 units a mm, left margin 5 mm, y shifted 5 mm and
  // 50 units.
  const double px = 600 * 0.03937007874015748;
  // Traced for DeviceY(300): (300 + 5) × 23.622 + 5 × 23.622 + 50 = 7372.8.
  const MmMapping m = MmMapping::Linear(px, px, 0, 5.0, 5 * px, 5 * px + 50);
  // 5 × 23.622 = 118.11 truncated.
  EXPECT_EQ(m.DeviceX(0), 118);
  EXPECT_EQ(m.LengthX(1.0), 23);
  EXPECT_EQ(m.DeviceY(300.0), 7372);  // 7372.8 truncated
  // The tolerance allows 0.05 mm because a unit here is 0.042 mm, and truncation loses under one
  // unit.
  EXPECT_NEAR(m.ToMmY(m.DeviceY(120.0)), 120.0, 0.05);
  EXPECT_NEAR(m.ToMmX(m.DeviceX(-3.0)), -3.0, 0.05);
  // A scale of 0.0001 or less has no inverse.
  const MmMapping flat = MmMapping::Linear(0.0001, 0.00005, 0, 0, 10, 10);
  EXPECT_EQ(flat.ToMmX(500), 0);
  EXPECT_EQ(flat.ToMmY(500), 0);
}

// One recorded line's two ends without its pen; the defaulted == lets whole vectors be compared.
struct Stroke {
  int x1, y1, x2, y2;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// Only lines, in drawing order; shapes are not included.
std::vector<Stroke> Strokes(const RecordingCanvas& c) {
  std::vector<Stroke> out;
  for (const auto& l : c.lines)
    out.push_back({l.from.x, l.from.y, l.to.x, l.to.y});
  return out;
}

// A dash is drawn only if it ends before the far end: 0 to 10 with dash 3 and gap 2 gives 0–3 and
// 5–8, the next would start at 10. A span of 3 draws nothing, while 4 draws 0–3.
TEST(DashLineTest, StrokesGapsAndSwitches) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2, dash, gap, width;
    std::vector<Stroke> strokes;
  };
  const Case cases[] = {
      {"dash 3 gap 2 to 10: nothing after 8",
       0,
       0,
       10,
       0,
       3,
       2,
       1,
       {{0, 0, 3, 0}, {5, 0, 8, 0}}},
      {"gap 0 is one solid line", 0, 0, 10, 0, 3, 0, 1, {{0, 0, 10, 0}}},
      {"negative gap is solid too", 0, 0, 10, 0, 3, -1, 1, {{0, 0, 10, 0}}},
      {"width 0 draws nothing", 0, 0, 10, 0, 3, 2, 0, {}},
      {"width 0 even when solid", 0, 0, 10, 0, 3, 0, 0, {}},
      {"dash 0 draws nothing", 0, 0, 10, 0, 0, 2, 1, {}},
      {"top to bottom", 4, 0, 4, 10, 3, 2, 1, {{4, 0, 4, 3}, {4, 5, 4, 8}}},
      {"right to left steps back",
       10,
       0,
       0,
       0,
       3,
       2,
       1,
       {{10, 0, 7, 0}, {5, 0, 2, 0}}},
      {"shorter than one dash", 0, 0, 3, 0, 3, 2, 1, {}},
      {"exactly one dash and a bit", 0, 0, 4, 0, 3, 2, 1, {{0, 0, 3, 0}}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    DashLine(canvas, c.x1, c.y1, c.x2, c.y2, c.dash, c.gap, c.width, 0x123456);
    EXPECT_EQ(Strokes(canvas), c.strokes) << c.name;
    // Every stroke, dashed or solid, gets a solid pen with the caller's width and colour.
    for (const auto& l : canvas.lines) {
      EXPECT_EQ(l.pen, (Pen{PenStyle::kSolid, c.width, 0x123456})) << c.name;
    }
  }
}

TEST(DashLineTest, StopsAfterTheStrokeLimit) {
  RecordingCanvas canvas;
  // Dash 0 with gap 0 counts as solid, so the whole ±32767 span is one line.
  DashLine(canvas, -32767, 0, 32767, 0, 0, 0, 1, 0);  // solid
  EXPECT_EQ(canvas.lines.size(), 1u);
  canvas.lines.clear();
  // About 1.05e9 dashes would fit; the recording stops at 1000002.
  DashLine(canvas, 0, 0, 2100000000, 0, 1, 1, 1, 0);
  EXPECT_EQ(canvas.lines.size(), 1000002u);
}

// Settings files once held a gap of 2147483647: adding it to the position
// overflowed and the loop ran to its stroke limit on every line.
TEST(DashLineTest, HugeDashesGapsAndEndsNeitherOverflowNorRunAway) {
  // These cases make position + dash or position + gap pass the int range. From kMin, dash 1 and
  // gap kMax reach kMin + 1 + kMax = 0, draw 0–1, and the next step would overflow, so drawing
  // stops.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    int x1, y1, x2, y2, dash, gap;
    std::vector<Stroke> strokes;
  };
  const Case cases[] = {
      {"huge gap: one stroke", 0, 0, 1000, 0, 1, kMax, {{0, 0, 1, 0}}},
      {"huge gap downward", 0, 0, 0, 1000, 1, kMax, {{0, 0, 0, 1}}},
      {"huge gap right to left", 1000, 0, 0, 0, 1, kMax, {{1000, 0, 999, 0}}},
      {"huge dash: shorter than one dash", 0, 0, 1000, 0, kMax, 1, {}},
      {"huge dash right to left", 32767, 0, -32767, 0, kMax, kMax, {}},
      {"ends at the int limits",
       kMin,
       0,
       kMax,
       0,
       1,
       kMax,
       {{kMin, 0, kMin + 1, 0}, {0, 0, 1, 0}}},
      {"ends at the int limits upward",
       0,
       kMax,
       0,
       kMin,
       kMax,
       kMax,
       {{0, kMax, 0, 0}}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    DashLine(canvas, c.x1, c.y1, c.x2, c.y2, c.dash, c.gap, 1, 0);
    EXPECT_EQ(Strokes(canvas), c.strokes) << c.name;
  }
}

// Unlike DashLine, PenLine keeps the caller's style (dotted here).
TEST(PenLineTest, WidthZeroSwitchesTheLineOff) {
  RecordingCanvas canvas;
  PenLine(canvas, 0, 0, 5, 5, PenStyle::kDot, 0, 0);
  EXPECT_TRUE(canvas.lines.empty());
  PenLine(canvas, 0, 0, 5, 5, PenStyle::kDot, 3, 0xFF);
  ASSERT_EQ(canvas.lines.size(), 1u);
  EXPECT_EQ(canvas.lines[0].pen, (Pen{PenStyle::kDot, 3, 0xFF}));
}

// At 254 dpi with the origin at the paper corner a mm is ten units.
MmMapping TenPerMm() { return MmMapping::FromDpi(254, 254, 0, 0); }

// Each recorded text as its anchor point and string, in drawing order.
std::vector<std::pair<DevPoint, std::string>> Placed(const RecordingCanvas& c) {
  std::vector<std::pair<DevPoint, std::string>> out;
  for (const auto& t : c.texts) out.push_back({t.at, t.text});
  return out;
}

// Traced for "ABCD": the step is (30 − 10 − 4) / (4 − 2) = 8 mm a byte, putting A at 10, B at 18,
// C at 26 and D at 34 mm. A double-byte character takes two steps.
TEST(SpreadTextTest, PlacesCharactersByBytePosition) {
  struct Case {
    const char* name;
    std::string text;
    double x1, x2, w;
    std::vector<std::pair<DevPoint, std::string>> placed;
  };
  // Top of every character: (y1 + y2 - h) / 2 = (10 + 20 - 4) / 2 = 13 mm.
  const Case cases[] = {
      {"two double-byte characters",
       Sjis("土質"),
       10,
       30,
       4,
       {{{100, 130}, Sjis("土")}, {{260, 130}, Sjis("質")}}},
      {"one byte sits at x1", "A", 10, 30, 4, {{{100, 130}, "A"}}},
      {"two bytes: half the box apart",
       "AB",
       10,
       30,
       4,
       {{{100, 130}, "A"}, {{200, 130}, "B"}}},
      {"n bytes: (x2 - x1 - w) / (n - 2)",
       "ABCD",
       10,
       30,
       4,
       {{{100, 130}, "A"},
        {{180, 130}, "B"},
        {{260, 130}, "C"},
        {{340, 130}, "D"}}},
      {"mixed widths follow the bytes",
       Sjis("aい"),
       10,
       30,
       4,
       {{{100, 130}, "a"}, {{260, 130}, Sjis("い")}}},
      {"a box narrower than a character widens to it",
       "AB",
       10,
       12,
       4,
       {{{100, 130}, "A"}, {{120, 130}, "B"}}},
      {"empty text draws nothing", "", 10, 30, 4, {}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    // This alignment is set first, so the check below shows that SpreadText records left/top
    // whatever the canvas had.
    canvas.SetTextAlign(HAlign::kCenter, VAlign::kBaseline);
    MmPainter(canvas, TenPerMm())
        .SpreadText(c.x1, c.x2, 10, 20, c.w, 4, c.text);
    EXPECT_EQ(Placed(canvas), c.placed) << c.name;
    for (const auto& t : canvas.texts) {
      EXPECT_EQ(t.h, HAlign::kLeft) << c.name;
      EXPECT_EQ(t.v, VAlign::kTop) << c.name;
    }
  }
}

// The vertical spread steps by characters, not bytes: (y2 − y1 − h) / (characters − 1). For せん断
// that is (24 − 0 − 4) / 2 = 10 mm; for "B-3" it is 16 / 2 = 8 mm. Half-width characters sit at x
// = 4 mm instead of 3.
TEST(SpreadTextTest, VerticalSpreadsDownTheBox) {
  struct Case {
    const char* name;
    std::string text;
    double y1, y2;
    std::vector<std::pair<DevPoint, std::string>> placed;
  };
  // x = (x1 + x2 - w) / 2 = (1 + 9 - 4) / 2 = 3 mm; h = 4 mm.
  const Case cases[] = {
      {"four bytes over 20 mm",
       Sjis("一般"),
       10,
       30,
       {{{30, 100}, Sjis("一")}, {{30, 260}, Sjis("般")}}},
      // The span grows to one character, which leaves no room to move.
      {"box shorter than a character",
       Sjis("一般"),
       10,
       11,
       {{{30, 100}, Sjis("一")}, {{30, 100}, Sjis("般")}}},
      {"three characters",
       Sjis("せん断"),
       0,
       24,
       {{{30, 0}, Sjis("せ")},
        {{30, 100}, Sjis("ん")},
        {{30, 200}, Sjis("断")}}},
      // Half-width characters take a line each too, and stay in the box:
      // steps by bytes put "3" at 10 + 2 × 16 mm, below it.
      {"half-width heading",
       "B-3",
       10,
       30,
       {{{40, 100}, "B"}, {{40, 180}, "-"}, {{40, 260}, "3"}}},
      {"mixed widths",
       Sjis("試B"),
       10,
       30,
       {{{30, 100}, Sjis("試")}, {{40, 260}, "B"}}},
      {"one character at the top", "B", 10, 30, {{{40, 100}, "B"}}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    MmPainter(canvas, TenPerMm())
        .SpreadTextVertical(1, 9, c.y1, c.y2, 4, 4, c.text);
    EXPECT_EQ(Placed(canvas), c.placed) << c.name;
  }
}

// The face "Broken" is refused by the recording canvas, which gives a failing selection to check.
TEST(MakeFontTest, SelectsFontAndColourOrLeavesBothAlone) {
  RecordingCanvas canvas;
  canvas.refused_faces.insert("Broken");
  ASSERT_TRUE(MakeFont(canvas, 0x0000FF, 40, Sjis("ＭＳ 明朝"), 90));
  // The 90 passed is recorded as 900.
  EXPECT_EQ(canvas.current_font(),
            (FontSpec{Sjis("ＭＳ 明朝"), 40, 900, false}));
  canvas.Text({0, 0}, "a");
  EXPECT_EQ(canvas.texts.back().color, 0x0000FFu);

  // After a refused face, both the previous font and the previous text colour remain.
  EXPECT_FALSE(MakeFont(canvas, 0x00FF00, 20, "Broken", 0));
  EXPECT_EQ(canvas.current_font().face, Sjis("ＭＳ 明朝"));
  canvas.Text({0, 0}, "b");
  EXPECT_EQ(canvas.texts.back().color, 0x0000FFu);
  EXPECT_EQ(canvas.texts.back().font.height, 40);
}

// A circle's radius uses the y scale on both axes: 1.5 mm × 20 = 30 units around (100, 200). An
// ellipse scales each radius by its own axis: 10 units across, 20 down.
TEST(MmShapesTest, CirclesEllipsesDiamondsInDeviceUnits) {
  // x at 10 units a mm, y at 20: radii follow the y scale.
  RecordingCanvas canvas(254, 508, false);
  const MmPainter mm(canvas, MmMapping::FromDpi(254, 508, 0, 0));
  mm.CircleMm(10, 10, 1.5, PenStyle::kSolid, 1, 0);
  mm.EllipseMm(10, 10, 1.0, 1.0, PenStyle::kSolid, 1, 0);
  mm.CircleMm(10, 10, 1.5, PenStyle::kSolid, 0, 0);  // width 0: nothing
  ASSERT_EQ(canvas.shapes.size(), 2u);
  EXPECT_EQ(canvas.shapes[0].bounds, (DevRect{70, 170, 130, 230}));
  EXPECT_EQ(canvas.shapes[1].bounds, (DevRect{90, 180, 110, 220}));
  // Shapes are outlines only, with no fill brush.
  EXPECT_EQ(canvas.shapes[0].brush, Brush::None());

  // The half-width of 1 mm is 10 x units and the half-height of 2 mm is 40 y units; the bar spans
  // 0.8 × 40 = 32 units on each side of the centre.
  mm.BarredDiamondMm(10, 10, 1, 2, PenStyle::kSolid, 1, 0);
  const std::vector<Stroke> expected = {
      {90, 200, 100, 160},   // left to top
      {100, 160, 110, 200},  // top to right
      {110, 200, 100, 240},  // right to bottom
      {100, 240, 90, 200},   // bottom to left
      {100, 232, 100, 168},  // the bar, centre + 0.8 d up to - 0.8 d
  };
  EXPECT_EQ(Strokes(canvas), expected);
}

}  // namespace
}  // namespace farn6
