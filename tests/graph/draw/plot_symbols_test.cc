#include "graph/draw/plot_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

struct Seg {
  int x1, y1, x2, y2;
  friend bool operator==(const Seg&, const Seg&) = default;
};

std::vector<Seg> Segments(const RecordingCanvas& c) {
  std::vector<Seg> out;
  for (const auto& l : c.lines)
    out.push_back({l.from.x, l.from.y, l.to.x, l.to.y});
  return out;
}

// The chart plane without margins at `dpi`.
MmPainter Plane(RecordingCanvas& canvas) {
  return MmPainter(canvas, ChartMapping(ChartDevice::Of(canvas), {0, 0}));
}

TEST(PlotSymbolNumberTest, PositionInTheSymbolString) {
  const struct {
    std::string text;
    int number;
  } cases[] = {
      {Sjis("●"), 1},  {Sjis("○"), 2}, {Sjis("×"), 3}, {Sjis("▲"), 4},
      {Sjis("△"), 5},  {Sjis("▽"), 0},  // drawn by the water level only
      {"", 0},                          // no symbol chosen
      {Sjis("●○"), 0},                  // a text, not a symbol
      {"\x9c\x81", 0},                  // the bytes across two characters
      {"x", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlotSymbolNumber(c.text), c.number) << c.text;
}

TEST(PlotSymbolTest, OutlineSymbolsAtTwoResolutions) {
  // Centre (10, 20), half size 1: x 9, 10, 11 and y 19, 20, 21 mm.
  // 600 dpi: x 212, 236, 259; y 616, 640, 664.
  // 96 dpi: x 34, 37, 41; y 98, 102, 106.
  struct Case {
    double dpi;
    int number;
    std::vector<Seg> lines;
  };
  const Case cases[] = {
      {600, 3, {{212, 616, 259, 664}, {212, 664, 259, 616}}},
      {600,
       5,
       {{212, 664, 259, 664}, {236, 616, 212, 664}, {236, 616, 259, 664}}},
      {600,
       7,
       {{212, 616, 259, 616}, {236, 664, 212, 616}, {236, 664, 259, 616}}},
      {96, 3, {{34, 98, 41, 106}, {34, 106, 41, 98}}},
      {96, 5, {{34, 106, 41, 106}, {37, 98, 34, 106}, {37, 98, 41, 106}}},
      {96, 7, {{34, 98, 41, 98}, {37, 106, 34, 98}, {37, 106, 41, 98}}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas(c.dpi);
    DrawPlotSymbol(Plane(canvas), c.number, 10, 20, 1, 2, 0x0000FF);
    EXPECT_EQ(Segments(canvas), c.lines)
        << c.dpi << " dpi, symbol " << c.number;
    for (const auto& l : canvas.lines) {
      EXPECT_EQ(l.pen, (Pen{PenStyle::kSolid, 2, 0x0000FF}));
    }
    EXPECT_TRUE(canvas.shapes.empty());
  }
}

TEST(PlotSymbolTest, CirclesUseTheVerticalScale) {
  // 600 × 300 dpi: the radius is trunc(11.81 × 1) = 11 on both axes.
  RecordingCanvas canvas(600, 300, false);
  const MmPainter p = Plane(canvas);
  const DevPoint c = p.mapping().ToDevice(10, 20);
  DrawPlotSymbol(p, 1, 10, 20, 1, 1, 0x00FF00);
  DrawPlotSymbol(p, 2, 10, 20, 1, 1, 0x00FF00);
  ASSERT_EQ(canvas.shapes.size(), 2u);
  const DevRect bounds{c.x - 11, c.y - 11, c.x + 11, c.y + 11};
  EXPECT_EQ(canvas.shapes[0].bounds, bounds);
  EXPECT_EQ(canvas.shapes[0].brush, Brush::Solid(0x00FF00));  // ● filled
  EXPECT_EQ(canvas.shapes[1].bounds, bounds);
  EXPECT_EQ(canvas.shapes[1].brush, Brush::None());  // ○ outline only
  EXPECT_TRUE(canvas.lines.empty());
}

TEST(PlotSymbolTest, NothingForUnknownNumbersMissingValuesOrNoPen) {
  const struct {
    const char* name;
    int number;
    double x, y;
    int width;
  } cases[] = {
      {"symbol 0", 0, 10, 20, 1},          {"symbol 6", 6, 10, 20, 1},
      {"symbol 8", 8, 10, 20, 1},          {"negative", -1, 10, 20, 1},
      {"x beyond 4000", 3, 4000.5, 20, 1}, {"y beyond 4000", 1, 10, 4001, 1},
      {"width 0 cross", 3, 10, 20, 0},     {"width 0 triangle", 4, 10, 20, 0},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas(600);
    DrawPlotSymbol(Plane(canvas), c.number, c.x, c.y, 1, c.width, 0);
    EXPECT_EQ(canvas.calls(), 0) << c.name;
  }
  // At 4000 itself a symbol is still drawn (at the edge of the range).
  RecordingCanvas canvas(600);
  DrawPlotSymbol(Plane(canvas), 3, 4000, 20, 1, 1, 0);
  EXPECT_EQ(canvas.lines.size(), 2u);
}

TEST(PlotSymbolTest, SolidTriangleIsOneFilledFigure) {
  RecordingCanvas canvas(600);
  DrawPlotSymbol(Plane(canvas), 4, 10, 20, 1, 1, 0x0000FF);
  ASSERT_EQ(canvas.shapes.size(), 1u);
  EXPECT_TRUE(canvas.lines.empty());
  const RecordingCanvas::ShapeCall& shape = canvas.shapes[0];
  EXPECT_EQ(shape.kind, RecordingCanvas::ShapeCall::Kind::kPolygon);
  // Apex (10, 19), base corners (11, 21) and (9, 21) mm.
  EXPECT_EQ(shape.points,
            (std::vector<DevPoint>{{236, 616}, {259, 664}, {212, 664}}));
  EXPECT_EQ(shape.pen, (Pen{PenStyle::kSolid, 1, 0x0000FF}));
  EXPECT_EQ(shape.brush, Brush::Solid(0x0000FF));
}

// A 3999 mm ▲ cost some 22,900 drawing calls; a filled symbol is one call
// whatever its size.
TEST(PlotSymbolTest, FilledSymbolsCostOneCallWhateverTheirSize) {
  for (const double size : {0.5, 3999.0, 1e12}) {
    for (const int number : {plot_symbol::kDisc, plot_symbol::kSolidTriangle}) {
      RecordingCanvas canvas(600);
      DrawPlotSymbol(Plane(canvas), number, 10, 20, size, 1, 0);
      EXPECT_EQ(canvas.calls(), 1) << number << " of " << size << " mm";
    }
  }
}

// Sizes as the items dialogs accept them, held there on reading.
TEST(PlotSymbolTest, StoredSizesAreHeldWithinTheAcceptedSizes) {
  const struct {
    const char* text;
    double size;
    bool accepted;
  } cases[] = {
      {"1.0", 1.0, true},   {"10", 10, true},    {"0", 0, true},
      {"", 0, true},        {"3999", 10, false}, {"-2", 0, false},
      {"1e999", 10, false}, {"-nan", 0, false},  {"abc", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlotSymbolSize(c.text), c.size) << c.text;
    EXPECT_EQ(IsAcceptedPlotSymbolSize(c.text), c.accepted) << c.text;
  }
}

}  // namespace
}  // namespace farn6
