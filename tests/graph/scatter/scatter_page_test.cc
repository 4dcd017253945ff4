/*
 * Draws scatter charts with DrawScatterChart onto a recording canvas at 254 dpi and checks the
 * recorded lines, texts, shapes and clips. Expected positions are worked out in millimetres and
 * mapped through the same chart mapping. ScatterFixture builds the default layout with linear axes
 * from 0, no page margins and 8-point fonts. Its Axis and File helpers change single table rows
 * before Draw, and Draw asserts what every chart shares: no messages, a frame bottom at 110 mm and
 * every clip popped again. The cases cover tick labels, log grids, legend layout, polylines,
 * clipping, text placement and margins.
 */
#include "graph/scatter/scatter_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// Notes how many clips were in force at every line.
class ClipAwareCanvas : public RecordingCanvas {
 public:
  ClipAwareCanvas() : RecordingCanvas(254.0) {}  // 10 units a mm
  // The clip depth is recorded before forwarding, so line_clip_depths[i] belongs to lines[i].
  void Line(DevPoint from, DevPoint to, const Pen& pen) override {
    line_clip_depths.push_back(clip_depth());
    RecordingCanvas::Line(from, to, pen);
  }
  std::vector<int> line_clip_depths;
};

// The chart plane without margins at 254 dpi: about 10 units a mm.
const MmMapping& Plane() {
  // Built once on first use. The {0, 0} origin means no margins, which matches the fixture's zero
  // style margins.
  static const MmMapping m =
      ChartMapping(ChartDevice::FromDpi(254, 254), {0, 0});
  return m;
}
// These map millimetres on the plane to device units. At 254 dpi one millimetre is 10 units.
int Dx(double x) { return Plane().DeviceX(x); }
int Dy(double y) { return Plane().DeviceY(y); }
// Positions computed along another path may round the other way.
bool Near(int a, int b) { return std::abs(a - b) <= 1; }

// The default layout: frame (40, 30)-(140, 110), linear axes 0..100.
struct ScatterFixture {
  ScatterTables tables;
  GraphSettings style;
  GraphFonts fonts;
  PlotPageOptions options;

  // Both scales start at 0, so the default frame shows linear axes from 0 to 100. A test clears
  // one start to "" to hide that axis's tick labels.
  ScatterFixture() {
    for (FontSetting& f : fonts) f.size = 8;  // 28 units, 2.8 mm
    style.left_margin = style.top_margin = 0;
    style.scatter_symbol_width = 1;  // 0 would draw no outlines
    ApplyScatterLayoutDefaults(tables);
    tables.settings.Set(scatter_row::kYScale, scale_field::kFrom, "0");
    tables.settings.Set(scatter_row::kXScale, scale_field::kFrom, "0");
  }
  // Writes the log flag into the axis row, and from, to and step into the scale row.
  void Axis(int axis_row, int scale_row, const char* from, const char* to,
            const char* step, bool log) {
    tables.settings.Set(axis_row, axis_field::kLog, log ? "1" : "0");
    tables.settings.Set(scale_row, scale_field::kFrom, from);
    tables.settings.Set(scale_row, scale_field::kTo, to);
    tables.settings.Set(scale_row, scale_field::kStep, step);
  }
  // Fills one file row. The symbol is converted to Shift JIS, and the widths and the colour are
  // kept as text.
  void File(int row, const char* symbol, const char* size, const char* polyline,
            const char* regression, const char* colour) {
    namespace c = scatter_file_field;
    tables.files.Set(row, c::kPath, "f.shw");
    tables.files.Set(row, c::kSymbol, Sjis(symbol));
    tables.files.Set(row, c::kSymbolSize, size);
    tables.files.Set(row, c::kPolylineWidth, polyline);
    tables.files.Set(row, c::kRegressionWidth, regression);
    tables.files.Set(row, c::kColour, colour);
  }
  // The frame's top and bottom are fixed by the default layout, so every drawing here must end at
  // 110 mm.
  void Draw(RecordingCanvas& canvas) {
    const PlotPageResult r =
        DrawScatterChart(canvas, tables, style, fonts, options);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_DOUBLE_EQ(r.frame_bottom, 110);
    EXPECT_EQ(canvas.clip_depth(), 0);
  }
};

// Returns the texts of one horizontal alignment in drawing order. The tests read Y tick labels as
// right-aligned and X tick labels as centred.
std::vector<std::string> Texts(const RecordingCanvas& c, HAlign h) {
  std::vector<std::string> out;
  for (const auto& t : c.texts) {
    if (t.h == h) out.push_back(t.text);
  }
  return out;
}

// Linear labels show as many decimals as the step needs (0.25 gives two decimals). Logarithmic
// labels mark 1, 2 and 5 of each decade, from the decade that holds the lower bound.
TEST(ScatterPageTest, TickLabelsOfLinearAndLogarithmicAxes) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    bool y_axis;
    const char *from, *to, *step;
    bool log;
    V labels;
  };
  const Case cases[] = {
      {"linear quarters",
       false,
       "0",
       "1",
       "0.25",
       false,
       {"0.00", "0.25", "0.50", "0.75", "1.00"}},
      {"log decades",
       true,
       "0.1",
       "1000",
       "",
       true,
       {"0.1", "0.2", "0.5", "1", "2", "5", "10", "20", "50", "100", "200",
        "500", "1000"}},
      // The first decade is the one holding 0.5, not the one of 1.
      {"log from 0.5",
       true,
       "0.5",
       "100",
       "",
       true,
       {"0.5", "1", "2", "5", "10", "20", "50", "100"}},
      {"log to below 1",
       false,
       "0.01",
       "0.5",
       "",
       true,
       {"0.01", "0.02", "0.05", "0.1", "0.2", "0.5"}},
      // A logarithmic axis cannot start at 0: without data it starts at 1.
      {"log from 0",
       true,
       "0",
       "100",
       "",
       true,
       {"1", "2", "5", "10", "20", "50", "100"}},
  };
  for (const Case& c : cases) {
    ScatterFixture f;
    f.Axis(c.y_axis ? scatter_row::kYAxis : scatter_row::kXAxis,
           c.y_axis ? scatter_row::kYScale : scatter_row::kXScale, c.from, c.to,
           c.step, c.log);
    // The other axis without labels.
    f.tables.settings.Set(
        c.y_axis ? scatter_row::kXScale : scatter_row::kYScale,
        scale_field::kFrom, "");
    RecordingCanvas canvas(254.0);
    f.Draw(canvas);
    EXPECT_EQ(Texts(canvas, c.y_axis ? HAlign::kRight : HAlign::kCenter),
              c.labels)
        << c.name;
  }
}

TEST(ScatterPageTest, EveryMantissaLabelsMakeRoomForEachOther) {
  // Three decades over the frame's 100 mm: 9 and 90 would touch 10 and 100.
  ScatterFixture f;
  f.Axis(scatter_row::kXAxis, scatter_row::kXScale, "1", "1000", "", true);
  // This asks for a label at every mantissa. The chart then drops the labels that would crowd a
  // neighbour.
  f.tables.settings.Set(scatter_row::kXScale, scale_field::kEveryMantissa, "1");
  f.tables.settings.Set(scatter_row::kYScale, scale_field::kFrom, "");
  RecordingCanvas canvas(254.0);
  f.Draw(canvas);
  std::vector<std::pair<int, std::string>> shown;
  for (const auto& t : canvas.texts) {
    if (t.h == HAlign::kCenter) shown.push_back({t.at.x, t.text});
  }
  std::vector<std::string> labels;
  for (const auto& [x, text] : shown) labels.push_back(text);
  for (const char* kept : {"1", "2", "5", "10", "20", "50", "100", "1000"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), kept), labels.end())
        << kept;
  for (const char* dropped : {"9", "90", "900"})
    EXPECT_EQ(std::find(labels.begin(), labels.end(), dropped), labels.end())
        << dropped;
  // Neighbours stand apart by at least half their widths (a digit is about
  // half the 8-point font's height, 2.8 mm, that is 14 units at 254 dpi).
  std::sort(shown.begin(), shown.end());
  for (size_t i = 1; i < shown.size(); ++i) {
    // For example, "10" beside "20" needs (2 + 2) × 14 / 2 = 28 units between their centres.
    const double need =
        (shown[i - 1].second.size() + shown[i].second.size()) * 14 / 2.0;
    EXPECT_GE(shown[i].first - shown[i - 1].first, need)
        << shown[i - 1].second << " " << shown[i].second;
  }
}

// With grid 2 up to 5 on a log axis from 0.5, full-width black lines appear between 0.5 and 1,
// showing that the grid starts in 0.5's decade rather than at 1. Grey grid-2 lines appear there
// too.
TEST(ScatterPageTest, LogGridStartsInTheDecadeOfTheLowerBound) {
  ScatterFixture f;
  f.Axis(scatter_row::kYAxis, scatter_row::kYScale, "0.5", "100", "", true);
  f.tables.settings.Set(scatter_row::kYGrid2, grid_field::kTo, "5");
  f.style.scatter_grid2_width = 1;
  f.style.scatter_grid2_solid = 3;
  f.style.scatter_grid2_colour = "0xcccccc";
  RecordingCanvas canvas(254.0);
  f.Draw(canvas);
  // 1 lies at 110 - 80 × log10(2) / log10(200) mm.
  const int y_of_1 = Dy(110 - 80 * 0.30103 / 2.30103);
  int solid_below_1 = 0, broken_below_1 = 0;
  for (const auto& l : canvas.lines) {
    // Only horizontal lines strictly between the value 1 and the frame bottom are counted.
    if (l.from.y != l.to.y || l.from.y <= y_of_1 + 1 || l.from.y >= Dy(110)) {
      continue;
    }
    if (l.from.x == Dx(40) && l.to.x == Dx(140) && l.pen.color == 0) {
      ++solid_below_1;  // 0.6, 0.7, 0.8, 0.9
    } else if (l.pen.color == 0xcccccc) {
      ++broken_below_1;
    }
  }
  EXPECT_EQ(solid_below_1, 4);
  EXPECT_GT(broken_below_1, 0);
}

// The default layout with five files and all data, each with its line:
// the legend stays below the frame and its X tick labels; a long Y title
// moves left of the Y tick labels.
TEST(ScatterPageTest, DefaultLegendAndYTitleKeepClear) {
  ScatterFixture f;
  for (int row = 1; row <= 5; ++row) f.File(row, "●", "1", "1", "1", "0x0");
  // kAllDataRow is the files table's row for all data. Giving it a regression width adds the sixth
  // legend line after the five files.
  f.tables.files.At(kAllDataRow, scatter_all_field::kRegressionWidth) = "1";
  f.tables.settings.Set(plot_row::kYTitle1, text_item_field::kText,
                        Sjis("自然含水比"));
  f.tables.settings.Set(plot_row::kYTitle1, text_item_field::kPlacement, "0");
  RecordingCanvas canvas(254.0);
  f.Draw(canvas);
  // Legend lines end at x 58: all six below the X tick labels (110 + 0.5 +
  // 2.8 mm).
  int legend_lines = 0;
  for (const auto& l : canvas.lines) {
    // The legend sample lines are the horizontal lines ending near x 58 mm.
    if (l.from.y != l.to.y || !Near(l.to.x, Dx(58))) continue;
    ++legend_lines;
    EXPECT_GT(l.from.y, Dy(113.3));
  }
  EXPECT_EQ(legend_lines, 6);
  // The title (10 bytes of 1.4 mm) ends a millimetre left of the widest Y
  // tick label, "100" right-aligned at 39.5.
  const auto title =
      std::find_if(canvas.texts.begin(), canvas.texts.end(),
                   [](const auto& t) { return t.text == Sjis("自然含水比"); });
  ASSERT_NE(title, canvas.texts.end());
  // 10 bytes of 1.4 mm are 14 mm, that is 140 units. The right end lies at 39.5 − 4.2 (three
  // digits of "100") − 1 mm.
  EXPECT_TRUE(Near(title->at.x + 140, Dx(39.5 - 4.2 - 1)));
}

// A logarithmic axis asked to start at 0 starts at the decade of the
// smallest value it shows, and the page says so above the frame.
TEST(ScatterPageTest, LogAxisFromZeroStartsAtTheDataDecade) {
  testing::ScopedGrfStrings strings;
  ScatterFixture f;
  f.Axis(scatter_row::kYAxis, scatter_row::kYScale, "0", "100", "", true);
  f.tables.settings.Set(scatter_row::kYAxis, axis_field::kVariable, "7");
  f.tables.settings.Set(scatter_row::kXAxis, axis_field::kVariable, "8");
  f.File(1, "●", "1", "0", "0", "0x0");
  // The zero cannot be placed on the log axis, so the smallest value shown is 0.03, and its decade
  // starts the axis at 0.01.
  f.tables.data = {"$$Z1", "0.03,5", "40,10", "0,12", "$$END"};
  RecordingCanvas canvas(254.0);
  f.Draw(canvas);
  const std::vector<std::string> labels = Texts(canvas, HAlign::kRight);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "0.01");
  EXPECT_EQ(labels.back(), "100");
  const auto note =
      std::find_if(canvas.texts.begin(), canvas.texts.end(), [](const auto& t) {
        return t.text.find("0.01") != std::string::npos && t.text.size() > 10;
      });
  ASSERT_NE(note, canvas.texts.end());
  // The note sits at the frame's left edge, 0.5 mm above its top at 30.
  EXPECT_EQ(note->at, Plane().ToDevice(40, 29.5));
  // A start above 0 is kept, and nothing is said.
  ScatterFixture kept;
  kept.Axis(scatter_row::kYAxis, scatter_row::kYScale, "1", "100", "", true);
  RecordingCanvas plain(254.0);
  kept.Draw(plain);
  // A start above 0 is kept as given, so the lowest Y label is the start itself.
  EXPECT_EQ(Texts(plain, HAlign::kRight).front(), "1");
}

TEST(ScatterPageTest, LegendShowsWhatEachEntryDraws) {
  ScatterFixture f;
  f.File(1, "○", "1", "0", "0", "0x0000ff");  // points only
  f.File(2, "●", "1.5", "0", "1", "0x00ff00");
  namespace c = scatter_file_field;
  f.tables.files.Set(2, c::kN, "3");
  f.tables.files.Set(2, c::kR, "1");
  f.tables.files.Set(2, c::kA0, "0");
  f.tables.files.Set(2, c::kA1, "2");
  f.tables.files.At(kAllDataRow, scatter_all_field::kRegressionWidth) = "2";
  f.tables.files.At(kAllDataRow, scatter_all_field::kLegendText) = "all";
  RecordingCanvas canvas(254.0);
  f.Draw(canvas);

  // Legend from (40, 126) below the X titles, lines 3.36 mm apart;
  // equations at x 62.
  const double pitch = 1.2 * 2.8;
  // This is the centre of legend line k. Lines start at 126 mm and are 1.2 font heights of 2.8 mm
  // apart.
  auto mid = [&](int k) { return Dy(126 + k * pitch + pitch / 2); };
  auto line_at = [&](int k) {
    return std::count_if(canvas.lines.begin(), canvas.lines.end(),
                         [&](const auto& l) {
                           return Near(l.from.y, mid(k)) &&
                                  l.to.y == l.from.y && Near(l.to.x, Dx(58));
                         });
  };
  EXPECT_EQ(line_at(0), 0);  // symbol only
  EXPECT_EQ(line_at(1), 1);
  EXPECT_EQ(line_at(2), 1);  // all data: no symbol, its line
  // The texts at x 62 are the equations. Only entries with a regression line get one, and it is
  // placed at the top of its legend line. All data has no coefficients, so its equation shows
  // dashes.
  std::vector<std::string> equations;
  for (const auto& t : canvas.texts) {
    if (!Near(t.at.x, Dx(62))) continue;
    equations.push_back(t.text);
    EXPECT_TRUE(
        Near(t.at.y, Dy(126 + static_cast<double>(equations.size()) * pitch)))
        << t.text;
  }
  EXPECT_EQ(equations,
            (std::vector<std::string>{"Y=[0]+[2]X", "Y=[ - ]+[ - ]X"}));
  // The symbols: the circle of entry 1 and the disc of entry 2 at left +
  // size; the all-data line has none.
  std::vector<RecordingCanvas::ShapeCall> symbols;
  // The rectangles are the frame. Every other shape is a legend or data symbol.
  for (const auto& shape : canvas.shapes) {
    if (shape.kind != RecordingCanvas::ShapeCall::Kind::kRectangle) {
      symbols.push_back(shape);
    }
  }
  ASSERT_EQ(symbols.size(), 2u);
  EXPECT_TRUE(
      Near((symbols[0].bounds.left + symbols[0].bounds.right) / 2, Dx(41)));
  // The filled disc takes the file's colour as a solid brush.
  EXPECT_EQ(symbols[1].brush, Brush::Solid(0x00ff00));
  // Legend text of all data at 40 + 2.5 × 33 = 122 (truncated).
  const auto all = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                [](const auto& t) { return t.text == "all"; });
  ASSERT_NE(all, canvas.texts.end());
  // This is the legend text column of the default layout (row 21, field 3), not a position
  // measured from the symbols.
  EXPECT_EQ(all->at.x, Dx(122));
  EXPECT_TRUE(Near(all->at.y, Dy(126 + 2 * pitch)));
}

// Segments are counted by file colour within the frame's height. A blank value splits file 1's
// five points into two runs of two. A point off the log axis is skipped without a break. A new $$Z
// block starts a new line.
TEST(ScatterPageTest, PolylinesBreakAtAMissingValueOnly) {
  struct Case {
    const char* name;
    bool x_log;
    std::vector<std::string> data;
    int segments;
  };
  const Case cases[] = {
      {"missing X",
       false,
       {"$$Z1", "1,1", "2,2", "3,", "4,4", "5,5", "$$END"},
       2},
      {"not a number", false, {"$$Z1", "1,1", "a,2", "3,3"}, 0},
      // Off a logarithmic axis: left out, the line runs on.
      {"zero on log X", true, {"$$Z1", "1,1", "2,0", "3,3", "$$END"}, 1},
      {"next file", false, {"$$Z1", "1,1", "2,2", "$$Z2", "3,3", "4,4"}, 2},
  };
  for (const Case& c : cases) {
    ScatterFixture f;
    f.Axis(scatter_row::kYAxis, scatter_row::kYScale, "0", "10", "", false);
    if (c.x_log) {
      f.Axis(scatter_row::kXAxis, scatter_row::kXScale, "0.1", "10", "", true);
    } else {
      f.Axis(scatter_row::kXAxis, scatter_row::kXScale, "0", "10", "", false);
    }
    f.File(1, "●", "1", "1", "0", "0x00ff00");
    f.File(2, "●", "1", "1", "0", "0x00ff00");
    f.tables.data = c.data;
    RecordingCanvas canvas(254.0);
    f.Draw(canvas);
    const auto segments = std::count_if(
        canvas.lines.begin(), canvas.lines.end(), [](const auto& l) {
          // Within the frame: not the legend's sample lines below it.
          return l.pen.color == 0x00ff00 && l.from.y > Dy(30) &&
                 l.from.y < Dy(110);
        });
    EXPECT_EQ(segments, c.segments) << c.name;
  }
}

// The point at the frame's right is drawn outside the frame with no clip, while regression lines
// are drawn under a clip to the frame.
TEST(ScatterPageTest, PointsLeaveTheFrameRegressionLinesDoNot) {
  ScatterFixture f;
  f.File(1, "●", "1", "0", "3", "0x0000ff");
  f.File(2, "●", "1", "0", "3", "0x0000ff");
  namespace c = scatter_file_field;
  // y = 2x leaves through the top; y = 500 lies wholly above.
  f.tables.files.Set(1, c::kA0, "0");
  f.tables.files.Set(1, c::kA1, "2");
  f.tables.files.Set(2, c::kA0, "500");
  f.tables.files.Set(2, c::kA1, "0");
  f.tables.data = {"$$Z1", "50,200", "$$END"};
  ClipAwareCanvas canvas;
  f.Draw(canvas);

  // The point at x = 40 + 200 mm, outside the frame.
  ASSERT_FALSE(canvas.shapes.empty());
  const DevRect& disc = canvas.shapes.back().bounds;
  EXPECT_TRUE(Near((disc.left + disc.right) / 2, Dx(240)));
  EXPECT_EQ(canvas.clips.back(), (DevRect{Dx(40), Dy(30), Dx(140), Dy(110)}));
  std::vector<int> depths;
  for (size_t i = 0; i < canvas.lines.size(); ++i) {
    const auto& l = canvas.lines[i];
    // Regression lines span the frame's width with the file's pen width of 3.
    if (l.from.x == Dx(40) && l.to.x == Dx(140) && l.pen.width == 3) {
      depths.push_back(canvas.line_clip_depths[i]);
      EXPECT_EQ(l.from.y, Dy(110));
      // At X 100, y = 2x gives 200, which maps to 110 − 200 × 80/100 = −50 mm, that is 110 − 160,
      // far above the frame top at 30.
      EXPECT_EQ(l.to.y, Dy(110 - 160));
    }
  }
  // The list has one entry: only y = 2x is drawn across the frame, and under exactly one clip, so
  // the line at 500 wholly above the frame produces no line.
  EXPECT_EQ(depths, std::vector<int>{1});
}

// Placement 0 draws the heading as one text at its left edge. Placement 1 spreads it as four
// texts, one per character. Placement 2 hands the name to the picture callback with width right −
// left = 60 − 40 = 20, and draws nothing when no callback is set. Turned Y titles use escapement
// 900.
TEST(ScatterPageTest, TextPlacementsAndTurnedYTitles) {
  struct Case {
    const char* name;
    const char* placement;
    bool with_drawer;
    bool rotate;
    int texts;  // of the heading "ABCD"
    int pictures;
    int escapement;  // of the Y title
  };
  const Case cases[] = {
      {"left", "0", true, false, 1, 0, 0},
      {"spread", "1", true, false, 4, 0, 0},
      {"picture", "2", true, false, 0, 1, 0},
      {"picture, no drawer", "2", false, false, 0, 0, 0},
      {"turned titles", "0", true, true, 1, 0, 900},
  };
  for (const Case& c : cases) {
    ScatterFixture f;
    TextTable& s = f.tables.settings;
    s.Set(plot_row::kHeading1, text_item_field::kText, "ABCD");
    s.Set(plot_row::kHeading1, text_item_field::kPlacement, c.placement);
    s.Set(plot_row::kHeading1, text_item_field::kRight, "60");
    s.Set(plot_row::kYTitle1, text_item_field::kText, "Y");
    s.Set(plot_row::kYTitle1, text_item_field::kPlacement, "0");
    s.Set(scatter_row::kYAxis, axis_field::kRotateYTitles,
          c.rotate ? "1" : "0");
    std::vector<std::string> pictures;
    if (c.with_drawer) {
      f.options.draw_picture = [&](const MmPainter&, std::string_view name,
                                   double x, double y, double w, double) {
        pictures.push_back(std::string(name));
        EXPECT_DOUBLE_EQ(x, 40);
        EXPECT_DOUBLE_EQ(y, 5);
        EXPECT_DOUBLE_EQ(w, 20);
      };
    }
    RecordingCanvas canvas(254.0);
    f.Draw(canvas);
    int heading_texts = 0;
    // The value stays −1 if the Y title is never drawn.
    int escapement = -1;
    for (const auto& t : canvas.texts) {
      // Texts at y 5 mm, the default top of heading 1, are counted as heading texts. The Y title
      // is left out by its text.
      if (Near(t.at.y, Dy(5)) && t.text.size() <= 4 && t.text != "Y") {
        ++heading_texts;
      }
      if (t.text == "Y") escapement = t.font.escapement;
    }
    EXPECT_EQ(heading_texts, c.texts) << c.name;
    EXPECT_EQ(static_cast<int>(pictures.size()), c.pictures) << c.name;
    EXPECT_EQ(escapement, c.escapement) << c.name;
    if (c.texts == 1) {
      EXPECT_TRUE(std::any_of(
          canvas.texts.begin(), canvas.texts.end(),
          [](const auto& t) {
            return t.text == "ABCD" && t.at == DevPoint{Dx(40), Dy(5)};
          }))
          << c.name;
    }
  }
}

// Page margins move only device positions. The first shape is the frame rectangle, mapped with a
// {10, 20} origin, while frame_bottom stays in plane millimetres.
TEST(ScatterPageTest, TheSettingsMarginsShiftThePage) {
  ScatterFixture f;
  f.style.left_margin = 10;
  f.style.top_margin = 20;
  RecordingCanvas canvas(254.0);
  const PlotPageResult r =
      DrawScatterChart(canvas, f.tables, f.style, f.fonts, f.options);
  EXPECT_DOUBLE_EQ(r.frame_bottom, 110);  // on the plane, before margins
  const MmMapping shifted =
      ChartMapping(ChartDevice::FromDpi(254, 254), {10, 20});
  ASSERT_FALSE(canvas.shapes.empty());
  EXPECT_EQ(canvas.shapes.front().bounds,
            (DevRect{shifted.DeviceX(40), shifted.DeviceY(30),
                     shifted.DeviceX(140), shifted.DeviceY(110)}));
  // The frame is outlined with the style's frame width.
  EXPECT_EQ(canvas.shapes.front().pen.width, f.style.scatter_frame_width);
}

}  // namespace
}  // namespace farn6
