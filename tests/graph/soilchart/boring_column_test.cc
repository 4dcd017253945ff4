#include "graph/soilchart/boring_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/recording_canvas.h"
#include "graph/soilchart/soil_name_analysis.h"
#include "sheet/model/sheet_data.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// 10 device units a millimetre, no offset: device = mm × 10.
constexpr double kDpi = 254.0;
MmMapping Mapping() { return MmMapping::FromDpi(kDpi, kDpi, 0, 0); }

struct Layer {
  const char* depth;
  const char* name = "";
  const char* pattern = "";      // field 5
  const char* code = "";         // field 12, the analysed code
  const char* auxiliary = "";    // field 3
  const char* aux_pattern = "";  // field 6
  const char* aux_code = "";     // field 13
  const char* bits = "0";
  const char* percent = "";
};

class BoringColumnTest : public ::testing::Test {
 protected:
  void SetLayers(const std::vector<Layer>& layers) {
    int row = 1;
    for (const Layer& l : layers) {
      soil_.layers.Set(row, layer_field::kDepth, l.depth);
      soil_.layers.Set(row, layer_field::kName, Sjis(l.name));
      soil_.layers.Set(row, layer_field::kPattern, l.pattern);
      soil_.layers.Set(row, layer_work_field::kNameCode, l.code);
      soil_.layers.Set(row, layer_field::kAuxiliaryName, Sjis(l.auxiliary));
      soil_.layers.Set(row, layer_field::kAuxiliaryPattern, l.aux_pattern);
      soil_.layers.Set(row, layer_work_field::kAuxiliaryCode, l.aux_code);
      soil_.layers.Set(row, layer_field::kAttributes, l.bits);
      soil_.layers.Set(row, layer_field::kPercent, l.percent);
      ++row;
    }
  }

  void Draw(double top = 0, double bottom = 20) {
    canvas_.SetFont({"face", 30, 0, false});
    MmPainter painter(canvas_, Mapping());
    DrawBoringColumn(painter, {.soil = soil_,
                               .settings = settings_,
                               .resources = resources_,
                               .page_top = top,
                               .page_bottom = bottom,
                               .ground_elevation = ground_,
                               .char_width_mm = 1.5,
                               .char_height_mm = 3});
  }

  SoilChartTables soil_;
  GraphSettings settings_;
  BoringColumnResources resources_;
  double ground_ = -999.9;
  RecordingCanvas canvas_{kDpi};
};

// What DrawPattern alone records for these arguments.
RecordingCanvas Expected(long type, double x1, double y1, double x2, double y2,
                         double fill, int width, ColorRef colour = 0,
                         int variant = 0) {
  RecordingCanvas c(kDpi);
  MmPainter p(c, Mapping());
  EXPECT_EQ(DrawPattern(p, type, x1, y1, x2, y2, fill, width, colour, variant),
            1);
  return c;
}

bool SameLine(const RecordingCanvas::LineCall& a,
              const RecordingCanvas::LineCall& b) {
  return a.from == b.from && a.to == b.to && a.pen == b.pen;
}

bool SameShape(const RecordingCanvas::ShapeCall& a,
               const RecordingCanvas::ShapeCall& b) {
  return a.kind == b.kind && a.bounds == b.bounds && a.points == b.points &&
         a.pen == b.pen && a.brush == b.brush;
}

template <class Call, class Same>
int FindRun(const std::vector<Call>& whole, const std::vector<Call>& part,
            Same same) {
  for (size_t i = 0; i + part.size() <= whole.size(); ++i) {
    if (std::equal(part.begin(), part.end(), whole.begin() + i, same))
      return static_cast<int>(i);
  }
  return -1;
}

// Where the pattern `part` drew, its lines and its shapes each in one run,
// lies in `whole`: the sequence number of its first call, -1 when absent.
int FindLines(const RecordingCanvas& whole, const RecordingCanvas& part) {
  if (part.lines.empty() && part.shapes.empty()) return -1;
  int first = -1;
  if (!part.lines.empty()) {
    const int i = FindRun(whole.lines, part.lines, SameLine);
    if (i < 0) return -1;
    first = whole.lines[i].seq;
  }
  if (!part.shapes.empty()) {
    const int i = FindRun(whole.shapes, part.shapes, SameShape);
    if (i < 0) return -1;
    first =
        first < 0 ? whole.shapes[i].seq : std::min(first, whole.shapes[i].seq);
  }
  return first;
}

bool HasLine(const RecordingCanvas& c, DevPoint from, DevPoint to) {
  return std::any_of(c.lines.begin(), c.lines.end(), [&](const auto& l) {
    return l.from == from && l.to == to;
  });
}

DevPoint At(double x, double y) { return Mapping().ToDevice(x, y); }

// The cell's geometry as the column computes it: 8.2 mm laid out from each
// start, halves meeting at 12.4.
constexpr double kLeft = 8.3, kRight = 16.7, kWidth = 8.2;
constexpr double kMiddle = kLeft + kWidth / 2;

TEST_F(BoringColumnTest, AlternationDrawsItsMembersSideBySide) {
  // 10 m of 20 on the page: the cell runs from y 55 to 155.
  SetLayers({{.depth = "10.00",
              .name = "x",
              .pattern = "92134",
              .code = "92134.0",
              .percent = "30"}});
  Draw();
  const double f = 0.3;
  const double b_left = kRight - (kRight - kLeft) * (1 - f);  // 10.82
  const int a =
      FindLines(canvas_, Expected(2100, kLeft, 55, kLeft + kWidth, 155, f, 1));
  const int b = FindLines(
      canvas_, Expected(3400, b_left, 55, b_left + kWidth, 155, 1 - f, 1));
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_LT(a, b);
}

TEST_F(BoringColumnTest, TwoCodesShareTheCellWithALineBetween) {
  settings_.pattern_line_width = 2;  // index 2: three pixels
  SetLayers({{.depth = "4.00",
              .name = "x",
              .pattern = "200",
              .code = "200.1",
              .aux_code = "600.2"}});
  Draw();
  EXPECT_GE(
      FindLines(canvas_, Expected(200, kLeft, 55, kLeft + kWidth, 95, 0.5, 3)),
      0);
  const int second = FindLines(
      canvas_, Expected(600, kMiddle, 55, kMiddle + kWidth, 95, 0.5, 3));
  ASSERT_GE(second, 0);
  const auto& line = canvas_.lines.back();
  EXPECT_EQ(line.from, At(kMiddle, 55));
  EXPECT_EQ(line.to, At(kMiddle, 95));
  EXPECT_EQ(line.pen.width, 3);
}

TEST_F(BoringColumnTest, QualityDigitMovesTheMixtureRowsDown) {
  // Type 1 (the 礫混り mixture) takes variant 1 once a quality digit was
  // met, unless "混り/質" is on.
  struct Case {
    const char* code;
    int mixed_switch;
    int variant;
  } cases[] = {{"221", 0, 1}, {"221", 1, 0}, {"201", 0, 0}};
  for (const Case& c : cases) {
    canvas_ = RecordingCanvas(kDpi);
    settings_.mixed_quality_switch = c.mixed_switch;
    SetLayers(
        {{.depth = "4.00", .name = "x", .pattern = c.code, .code = c.code}});
    Draw();
    EXPECT_GE(FindLines(canvas_, Expected(1, kLeft, 55, kLeft + kWidth, 95, 1,
                                          1, 0, c.variant)),
              0)
        << c.code << " " << c.mixed_switch;
  }
}

TEST_F(BoringColumnTest, OverlayWithBaseSharesTheRunAndMarksHalfBoundaries) {
  SetLayers(
      {{.depth = "1.00", .name = "表土", .pattern = "10002", .code = "10002"},
       {.depth = "3.00",
        .name = "埋土",
        .pattern = "10001",
        .code = "10001",
        .auxiliary = "砂混り礫",
        .aux_code = "103",
        .bits = "16"},
       {.depth = "5.00",
        .name = "埋土",
        .pattern = "10001",
        .code = "10001",
        .auxiliary = "礫混り砂",
        .aux_code = "201",
        .bits = "16"}});
  Draw();
  // The topsoil alone from the ground down, over the whole column.
  EXPECT_GE(FindLines(canvas_, Expected(10002, kLeft, 55, kRight, 65, 1, 1)),
            0);
  // Both fill rows share one run, 1 m to 5 m, the figure on the left.
  EXPECT_TRUE(HasLine(canvas_, At(kMiddle, 65), At(kMiddle, 105)));
  EXPECT_GE(FindLines(canvas_, Expected(10001, kLeft, 65, kMiddle, 105, 1, 1)),
            0);
  // Each row's base code in its own cell's right half, half width.
  EXPECT_GE(FindLines(canvas_,
                      Expected(100, kMiddle, 65, kMiddle + kWidth, 85, 0.5, 1)),
            0);
  EXPECT_GE(FindLines(canvas_,
                      Expected(3, kMiddle, 65, kMiddle + kWidth, 85, 0.5, 1)),
            0);
  EXPECT_GE(FindLines(canvas_, Expected(200, kMiddle, 85, kMiddle + kWidth, 105,
                                        0.5, 1)),
            0);
  // Inside the run the boundary is drawn on the right half only; the run's
  // last row draws none.
  EXPECT_TRUE(HasLine(canvas_, At(12.5, 85), At(kRight, 85)));
  EXPECT_FALSE(HasLine(canvas_, At(12.5, 105), At(kRight, 105)));
}

TEST_F(BoringColumnTest, SimpleOverlayWithoutAuxiliaryCoversItsRun) {
  resources_.jacic = false;
  SetLayers({{.depth = "1.00", .name = "A", .pattern = "100"},
             {.depth = "2.00", .pattern = "100"},  // no name: inside the run
             {.depth = "4.00", .name = "B", .pattern = "805"}});
  Draw();
  // From the bottom of the last named layer above (1 m) to its own (4 m).
  EXPECT_GE(FindLines(canvas_, Expected(10000, kLeft, 65, kRight, 95, 1.0, 1)),
            0);
  for (const auto& b : canvas_.bitmaps)
    EXPECT_EQ(b.path.find("805"), std::string::npos) << b.path;
}

TEST_F(BoringColumnTest, BitmapFolderByStyleAndBlackAndWhite) {
  canvas_.bitmap_size = {80, 40};
  settings_.pattern_mode = 3;  // bitmaps only
  settings_.jacic_pattern_folder = "D:\\Pat";
  settings_.simple_pattern_folder = "D:\\Simple";
  SetLayers({{.depth = "4.00", .name = "x", .pattern = "2100"}});
  struct Case {
    bool jacic;
    int jacic_bw, simple_bw;
    const char* ends;
  } cases[] = {{true, 0, 1, "D/Pat/J2100.BMP"},
               {true, 1, 0, "D/Pat01/J2100.BMP"},
               {false, 1, 0, "D/Simple/C2100.BMP"},
               {false, 0, 1, "D/Simple01/C2100.BMP"}};
  for (const Case& c : cases) {
    canvas_ = RecordingCanvas(kDpi);
    canvas_.bitmap_size = {80, 40};
    resources_.jacic = c.jacic;
    settings_.jacic_black_white = c.jacic_bw;
    settings_.simple_black_white = c.simple_bw;
    Draw();
    ASSERT_FALSE(canvas_.bitmaps.empty()) << c.ends;
    const std::string& path = canvas_.bitmaps.front().path;
    EXPECT_TRUE(path.ends_with(c.ends)) << path;
    EXPECT_EQ(canvas_.bitmaps.front().op, RasterOp::kAnd);
  }
}

TEST_F(BoringColumnTest, BlackAndWhiteDrawsColouredPatternsBlack) {
  const PatternColourMap colours = {{600, 0x0000ff}};
  resources_.colours = &colours;
  SetLayers({{.depth = "4.00", .name = "x", .pattern = "600", .code = "600"}});
  Draw();
  EXPECT_GE(FindLines(canvas_,
                      Expected(600, kLeft, 55, kLeft + kWidth, 95, 1, 1, 0xff)),
            0);
  canvas_ = RecordingCanvas(kDpi);
  settings_.jacic_black_white = 1;
  Draw();
  EXPECT_GE(
      FindLines(canvas_, Expected(600, kLeft, 55, kLeft + kWidth, 95, 1, 1, 0)),
      0);
}

TEST_F(BoringColumnTest, VectorFirstFallsBackToTheBitmap) {
  canvas_.bitmap_size = {80, 40};
  settings_.pattern_mode = 1;
  // 7000 is no drawn pattern: the vector attempt draws nothing.
  SetLayers(
      {{.depth = "4.00", .name = "x", .pattern = "7000", .code = "7000"}});
  Draw();
  ASSERT_FALSE(canvas_.bitmaps.empty());
  for (const auto& b : canvas_.bitmaps)
    EXPECT_TRUE(b.path.ends_with("J7000.BMP")) << b.path;
}

TEST_F(BoringColumnTest, LayerWithoutPatternIsSkipped) {
  SetLayers({{.depth = "2.00", .name = "A", .pattern = "200", .code = "200"},
             {.depth = "4.00", .name = "B", .bits = "128"},
             {.depth = "6.00", .name = "C", .pattern = "600", .code = "600"}});
  Draw();
  for (const auto& t : canvas_.texts) EXPECT_NE(t.text, "B");
  // C's cell starts at A's bottom.
  EXPECT_GE(
      FindLines(canvas_, Expected(600, kLeft, 75, kLeft + kWidth, 115, 1, 1)),
      0);
}

TEST_F(BoringColumnTest, LayerAbovePageTopIsNotLabelled) {
  SetLayers({{.depth = "5.00",
              .name = "A",
              .pattern = "200",
              .code = "200",
              .bits = "69"},  // bottom line, boundary, label
             {.depth = "15.00",
              .name = "B",
              .pattern = "600",
              .code = "600",
              .bits = "69"}});
  Draw(/*top=*/10, /*bottom=*/30);
  std::vector<std::string> labels;
  for (const auto& t : canvas_.texts) labels.push_back(t.text);
  EXPECT_EQ(labels, std::vector<std::string>{"15.00"});
  // A's bottom (y 5) has no line; B's (y 105) has both.
  EXPECT_FALSE(HasLine(canvas_, At(1, 5), At(kLeft, 5)));
  EXPECT_TRUE(HasLine(canvas_, At(1, 105), At(kLeft, 105)));
  EXPECT_TRUE(HasLine(canvas_, At(kLeft, 105), At(kRight, 105)));
  // A's cell is drawn, clipped to the pattern column over the page.
  ASSERT_FALSE(canvas_.clips.empty());
  EXPECT_EQ(canvas_.clips.front(),
            (DevRect{At(kLeft, 55).x, At(kLeft, 55).y, At(kRight, 255).x,
                     At(kRight, 255).y}));
  EXPECT_EQ(canvas_.clip_depth(), 0);
}

TEST_F(BoringColumnTest, ElevationLabelsNeedAGroundElevation) {
  soil_.SetSetting(34, "1");
  SetLayers({{.depth = "2.50", .name = "A", .pattern = "200", .bits = "64"}});
  Draw();
  EXPECT_TRUE(canvas_.texts.empty());
  ground_ = 12.5;
  Draw();
  ASSERT_EQ(canvas_.texts.size(), 1u);
  EXPECT_EQ(canvas_.texts[0].text, "10.00");
  // Standing on its line: the box's top a character height above it.
  EXPECT_EQ(canvas_.texts[0].at, At(4.65, 77));
  EXPECT_EQ(canvas_.texts[0].v, VAlign::kTop);
}

TEST_F(BoringColumnTest, SoilNamesStandOnTheirBoundaryOrFollowOn) {
  // Name text 3 mm a line in the recording canvas; two short layers.
  SetLayers({{.depth = "4.00", .name = "AB", .pattern = "200", .bits = "130"},
             {.depth = "4.20", .name = "CD", .pattern = "600", .bits = "130"}});
  Draw();
  ASSERT_EQ(canvas_.texts.size(), 2u);
  // A stands on its boundary (y 95): top 92. C does not fit above 97
  // below A's text, so it starts at 95, with a leader down to it.
  EXPECT_NEAR(canvas_.texts[0].at.y, At(0, 92).y + 1, 1);
  EXPECT_NEAR(canvas_.texts[1].at.y, At(0, 95).y + 1, 1);
  EXPECT_TRUE(HasLine(canvas_, At(16.7, 97), At(17.3, 98)));
}

TEST_F(BoringColumnTest, WaterLevelMarkWithinHalfAMetreOfThePage) {
  struct Case {
    const char* level;
    bool drawn;
  } cases[] = {{"-3.0", true}, {"-20.4", true}, {"-20.6", false},
               {"0.4", true},  {"0.6", false},  {"", false}};
  SetLayers({{.depth = "4.00", .pattern = "7000"}});
  for (const Case& c : cases) {
    canvas_ = RecordingCanvas(kDpi);
    soil_.SetSetting(12, c.level);
    Draw();
    // The mark's widest line, 3.6 mm at the water's depth.
    const bool found = std::any_of(
        canvas_.lines.begin(), canvas_.lines.end(), [](const auto& l) {
          return l.from.x == At(7.3 - 1.8, 0).x && l.to.x == At(7.3 + 1.8, 0).x;
        });
    EXPECT_EQ(found, c.drawn) << c.level;
  }
}

// A depth label stands on its line unless the page's top, another label
// or the water mark takes that room: then below it, or past the mark.
TEST_F(BoringColumnTest, DepthLabelsKeepClearOfTheTopAndTheWaterMark) {
  struct Case {
    const char* name;
    const char* depth;
    const char* water;
    double page_top;
    double label_top;  // mm
  };
  const Case cases[] = {
      {"on its line", "5.00", "", 0, 105 - 3},
      {"just below the page top: below its line", "10.10", "", 10, 56},
      {"the water mark at its depth: below the mark", "5.00", "-5.00", 0,
       105 + 0.8 + 0.2},
      {"the water mark just below: past it", "5.00", "-5.10", 0,
       106 + 0.8 + 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_ = RecordingCanvas(kDpi);
    soil_.SetSetting(12, c.water);
    SetLayers(
        {{.depth = c.depth, .name = "", .pattern = "7000", .bits = "64"}});
    Draw(c.page_top, c.page_top + 20);
    ASSERT_EQ(canvas_.texts.size(), 1u);
    EXPECT_EQ(canvas_.texts[0].at, At(4.65, c.label_top));
  }
}

// Soil names of layers near the page's top or bottom are written inside
// the graph area; a layer above the page writes none.
TEST_F(BoringColumnTest, SoilNamesStayInsideTheGraphArea) {
  SetLayers(
      {{.depth = "9.00", .name = "AB", .pattern = "200", .bits = "128"},
       {.depth = "10.10", .name = "CD", .pattern = "600", .bits = "128"},
       {.depth = "40.00", .name = "EF", .pattern = "200", .bits = "128"}});
  Draw(/*top=*/10, /*bottom=*/30);
  std::vector<std::string> names;
  for (const auto& t : canvas_.texts) {
    names.push_back(t.text);
    EXPECT_GE(t.at.y, At(0, 55).y) << t.text;
    EXPECT_LE(t.at.y + 30, At(0, 255).y + 1) << t.text;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"CD", "EF"}));
}

TEST_F(BoringColumnTest, TallCellsStayBounded) {
  // 2000 m on a 20 m page, as a drawn pattern and as flat tiles.
  SetLayers({{.depth = "2000", .name = "A", .pattern = "600", .code = "600"}});
  Draw();
  EXPECT_LT(canvas_.calls(), 20000);
  canvas_ = RecordingCanvas(kDpi);
  canvas_.bitmap_size = {4000, 1};
  settings_.pattern_mode = 3;
  Draw();
  EXPECT_LT(canvas_.calls(), 100);
}

}  // namespace
}  // namespace farn6
