/*
 * Draws the fixed parts of a soil-chart page onto a canvas, in millimetres mapped by an MmPainter
 * built from the frame's mapping. DrawSoilChartForm runs the helpers in a set order. The frame and
 * title use the title font the caller made, and the grid follows. The heading font is then made
 * for the heading block, and the test-names font for the water band, column headings and
 * composition heading; the character size of the test-names font is returned. The soil tables'
 * settings lines supply texts and switches, and GraphSettings supply pen widths, dash patterns and
 * colours. DrawSpecialNotes runs separately in whatever font is current then.
 */
#include "graph/soilchart/soil_chart_form.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "common/draw/fitted_text.h"
#include "common/draw/primitives.h"
#include "common/text/cp932.h"
#include "common/text/records.h"
#include "graph/draw/chart_footer.h"
#include "graph/draw/chart_marks.h"
#include "graph/draw/composition_bar.h"
#include "graph/soilchart/soil_chart_items.h"
#include "graph/soilchart/soil_chart_layout.h"

namespace farn6 {

namespace {

// The form's full width and its horizontal rules.
constexpr double kFormLeft = 1.0;
constexpr double kFormRight = 179.0;
constexpr double kHeadingTopY = 30.0;    // below the heading block
constexpr double kColumnsTopY = 35.0;    // below the water-level band
constexpr double kUpperScaleY = 47.0;    // the upper scales stand on it
constexpr double kFiguresRight = 179.0;  // the fifth figure's right edge
constexpr double kSampleColumnX = 36.0;  // from the heading rule down
constexpr double kFigure1RightX = 69.0;  // figure 1's right edge
constexpr double kFigure3LeftX = 99.0;   // the upper rule goes on from here
// Vertical rules between the depth, soil symbol, field name, classification and sample-number
// columns, drawn from kColumnsTopY down to the graph bottom.
constexpr std::array<double, 4> kColumnRulesX = {8.3, 16.7, 26.0, 44.0};

// The title, spread in a band 4 mm either side of the title row.
constexpr double kTitleLeft = 49.0, kTitleRight = 133.0;
// With a title_position of 12 mm, the band spans 8 to 16 mm.
constexpr double kTitleHalfBand = 4.0;
constexpr double kTitleFrameRight = 180.6;
constexpr double kTitleFrameX1 = 34.0, kTitleFrameX2 = 147.0;
constexpr double kUnderlineY = 20.0;
constexpr double kUnderline1X1 = 16.0, kUnderline1X2 = 110.0;
constexpr double kUnderline2X1 = 133.0, kUnderline2X2 = 180.0;

// Grid: every fifth line in the 5 mm style, every fiftieth a solid rule.
constexpr int kFifthLine = 5;
constexpr int kRuleLine = 50;

// The heading block, its texts standing on these lines.
constexpr double kHeadingX = 18.0, kHeadingY = 18.2;
constexpr double kRightHeadingX = 135.0;
constexpr double kInChargeY = 28.2;
constexpr double kPointX = 35.0, kPointY = 28.4;
constexpr double kLabelRow1Y = 20.0, kLabelRow2Y = 30.0;

// The water-level band.
constexpr double kBandMiddleY = 32.5;
constexpr double kBandRule1X = 90.0, kBandRule2X = 124.0;
constexpr double kCommaX = 135.0;
constexpr double kWaterTextX = 44.0;
constexpr double kStrikeY1 = 32.0, kStrikeY2 = 33.0;
constexpr double kNaturalX1 = 126.0, kNaturalX2 = 134.0;
constexpr double kMudX1 = 137.0, kMudX2 = 145.0;
constexpr double kOtherConditionX = 148.0;

// Column headings, written down their columns.
constexpr double kHeadingsTopY = 37.4, kHeadingsBottomY = 53.0;
constexpr double kDepthLeft = 1.0, kDepthRight = 8.3;
constexpr double kStaffTopY = 44.0, kStaffBottomY = 50.8;
// The brackets sit in the gaps above and below "標尺".
constexpr double kUpperBracketY = 43.9, kLowerBracketY = 50.9;

// Figure 1's composition heading.
constexpr double kCompositionTopY = 39.0, kCompositionBottomY = 43.0;
// The names' strip of that band; the swatches fill the rest, room for one
// row of gravel.
constexpr double kCompositionNamesHeight = 2.4;
constexpr double kCompositionNameInset = 0.2;  // mm each side
// The survey title's field ends before 整理年月日.
constexpr double kSurveyRightX = 113.0;

// Special notes.
constexpr double kNotesLabelY = 255.6;
constexpr double kNotesX = 18.0;
constexpr std::array<double, 3> kNoteY = {258.95, 262.3, 265.65};

// A label's box in millimetres with its UTF-8 text, converted to CP932 only when drawn.
struct BoxText {
  double x1, x2, y1, y2;
  const char* utf8;
};

// The form's labels are written here in UTF-8.
std::string Cp932(const char* utf8) { return Utf8ToCp932(utf8); }

// Graph font `number` as the canvas makes it, at its own size.
FontSpec FontOf(const SoilChartFormInput& in, int number) {
  // Font numbers are 1-based, so font 1 reads fonts[0]; the size is converted at the device's
  // vertical dpi.
  const FontSetting& font = in.fonts[number - 1];
  return {font.face, ChartFontUnits(font.size, in.frame.device.dpi_y), 0,
          false};
}

void DrawFrame(const MmPainter& p, const SoilChartFormInput& in,
               const CharSizeMm& title) {
  const GraphSettings& s = in.settings;
  const double t = s.title_position;
  p.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
  p.SpreadText(kTitleLeft, kTitleRight, t - kTitleHalfBand, t + kTitleHalfBand,
               title.width, title.height, Cp932("土性図"));
  // The title frame is drawn only while that switch is on. Its horizontal lines use the frame
  // width and run to 180.6 mm, past kFormRight; the two verticals use the separator width.
  if (ChartFlag(in.soil, soil_line::kTitleFrame)) {
    for (double y : {t - kTitleHalfBand, t + kTitleHalfBand}) {
      p.PenLineMm(kFormLeft, y, kTitleFrameRight, y, PenStyle::kSolid,
                  s.soil_frame_width, 0);
    }
    for (double x : {kTitleFrameX1, kTitleFrameX2}) {
      p.PenLineMm(x, t - kTitleHalfBand, x, t + kTitleHalfBand,
                  PenStyle::kSolid, s.soil_separator_width, 0);
    }
  }
  p.DashLineMm(kUnderline1X1, kUnderlineY, kUnderline1X2, kUnderlineY,
               s.title_underline_solid, s.title_underline_gap,
               s.title_underline_width, 0);
  p.DashLineMm(kUnderline2X1, kUnderlineY, kUnderline2X2, kUnderlineY,
               s.title_underline_solid, s.title_underline_gap,
               s.title_underline_width, 0);

  // Each rule spans the form's full width from kFormLeft to kFormRight.
  const auto rule = [&](double y, int width) {
    p.PenLineMm(kFormLeft, y, kFormRight, y, PenStyle::kSolid, width, 0);
  };
  rule(kHeadingTopY, s.soil_frame_width);
  rule(kColumnsTopY, s.soil_separator_width);
  rule(kGraphTopY, s.soil_frame_width);
  rule(kGraphBottomY, s.soil_frame_width);
  rule(kSoilChartBottomLineY, s.soil_frame_width);
  // The upper-scale rule is split, leaving the stretch from 69 to 99 mm without it.
  p.PenLineMm(kFiguresLeft, kUpperScaleY, kFigure1RightX, kUpperScaleY,
              PenStyle::kSolid, s.soil_separator_width, 0);
  p.PenLineMm(kFigure3LeftX, kUpperScaleY, kFiguresRight, kUpperScaleY,
              PenStyle::kSolid, s.soil_separator_width, 0);
  for (double x : kColumnRulesX) {
    p.PenLineMm(x, kColumnsTopY, x, kGraphBottomY, PenStyle::kSolid,
                s.soil_separator_width, 0);
  }
  // The sample column's rule starts at the heading rule, 30 mm, while the other column rules start
  // 5 mm lower at kColumnsTopY.
  p.PenLineMm(kSampleColumnX, kHeadingTopY, kSampleColumnX, kGraphBottomY,
              PenStyle::kSolid, s.soil_separator_width, 0);
}

// 335 lines, each one dashed-line call.
void DrawGrid(const MmPainter& p, const GraphSettings& s) {
  const ColorRef grid5 = GraphColor(s.grid5_colour);
  const ColorRef grid1 = GraphColor(s.grid1_colour);
  const auto line = [&](double x1, double y1, double x2, double y2,
                        bool fifth) {
    if (fifth) {
      p.DashLineMm(x1, y1, x2, y2, s.grid5_solid, s.grid5_gap, s.grid5_width,
                   grid5);
    } else {
      p.DashLineMm(x1, y1, x2, y2, s.grid1_solid, s.grid1_gap, s.grid1_width,
                   grid1);
    }
  };
  for (int figure = 1; figure <= kSoilChartFigures; ++figure) {
    const double left = FigureLeft(figure);
    const int width = static_cast<int>(FigureWidth(figure));
    for (int i = 1; i < width; ++i) {
      line(left + i, kGraphTopY, left + i, kGraphBottomY, i % kFifthLine == 0);
    }
    const double right = left + width;
    // Inner figure edges are solid separators from kColumnsTopY. The last figure's edge is only a
    // 5 mm-style grid line over the graph area.
    if (figure < kSoilChartFigures) {
      p.PenLineMm(right, kColumnsTopY, right, kGraphBottomY, PenStyle::kSolid,
                  s.soil_separator_width, 0);
    } else {
      line(right, kGraphTopY, right, kGraphBottomY, true);
    }
  }
  const int rows = static_cast<int>(kGraphBottomY - kGraphTopY);
  for (int i = 1; i <= rows; ++i) {
    const double y = kGraphTopY + i;
    if (i % kRuleLine == 0) {
      p.DashLineMm(kFiguresLeft, y, kFiguresRight, y, 0, 0,
                   s.soil_separator_width, 0);
    } else {
      line(kFiguresLeft, y, kFiguresRight, y, i % kFifthLine == 0);
    }
  }
}

void DrawHeadingBlock(const MmPainter& p, const SoilChartFormInput& in,
                      const CharSizeMm& font2) {
  const SoilChartTables& soil = in.soil;
  Canvas& canvas = p.canvas();
  canvas.SetTextAlign(HAlign::kLeft, VAlign::kBottom);
  const std::string& survey2 = soil.Setting(soil_line::kSurvey2);
  // A long survey title is fitted to its field, before 整理年月日.
  const FontSpec heading = FontOf(in, graph_font::kHeading);
  // The survey field is 95 mm, from 18 to 113 mm, in device units.
  const int field = p.mapping().LengthX(kSurveyRightX - kHeadingX);
  // The heading font is set again after each line, so the texts after it are drawn in the heading
  // font whatever FitText left.
  const auto survey = [&](double y, const std::string& text) {
    const FittedText fitted = FitText(canvas, heading, text, field);
    p.TextMm(kHeadingX, y, fitted.text);
    canvas.SetFont(heading);
  };
  // With one survey line it stands on 18.2 mm; with two, the first stands one heading-font height
  // higher and the second on 18.2.
  if (survey2.empty()) {
    survey(kHeadingY, soil.Setting(soil_line::kSurvey1));
  } else {
    survey(kHeadingY - font2.height, soil.Setting(soil_line::kSurvey1));
    survey(kHeadingY, survey2);
  }
  p.TextMm(kRightHeadingX, kHeadingY, soil.Setting(soil_line::kArrangedOn));
  p.TextMm(kRightHeadingX, kInChargeY, soil.Setting(soil_line::kInCharge));
  p.TextMm(kPointX, kPointY,
           soil.Setting(soil_line::kPointNumber) + " " +
               soil.Setting(soil_line::kGroundHeight));

  canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  // company_position is parsed as a millimetre offset below the bottom line, and the company name
  // hangs from there top-aligned.
  const double offset = ParseDouble(in.settings.company_position);
  p.TextMm(kFormLeft, kSoilChartBottomLineY + offset,
           soil.Setting(soil_line::kCompanyName));

  const double w = font2.width, h = font2.height;
  // Each label is spread in a box one heading-font height tall whose bottom is its row line.
  const BoxText labels[] = {
      {1, 15, kLabelRow1Y - h, kLabelRow1Y, "調査件名"},
      {114, 132, kLabelRow1Y - h, kLabelRow1Y, "整理年月日"},
      {114, 132, kLabelRow2Y - h, kLabelRow2Y, "整理担当者"},
      {1, 32, kLabelRow2Y - h, kLabelRow2Y, "地点番号（地盤高）"},
  };
  for (const BoxText& l : labels) {
    p.SpreadText(l.x1, l.x2, l.y1, l.y2, w, h, Cp932(l.utf8));
  }
}

void DrawWaterBand(const MmPainter& p, const SoilChartFormInput& in,
                   const CharSizeMm& font3) {
  const SoilChartTables& soil = in.soil;
  const int separator = in.settings.soil_separator_width;
  for (double x : {kBandRule1X, kBandRule2X}) {
    p.PenLineMm(x, kHeadingTopY, x, kColumnsTopY, PenStyle::kSolid, separator,
                0);
  }
  const double w = font3.width, h = font3.height;
  const BoxText labels[] = {
      {3, 34, kHeadingTopY, kColumnsTopY, "孔内水位ｍ"},
      {92, 122, kHeadingTopY, kColumnsTopY, "孔内水位の測定条件"},
      {126.5, 133.5, kHeadingTopY, kColumnsTopY, "自然"},
      {137.5, 144.5, kHeadingTopY, kColumnsTopY, "泥水"},
  };
  for (const BoxText& l : labels) {
    p.SpreadText(l.x1, l.x2, l.y1, l.y2, w, h, Cp932(l.utf8));
  }
  p.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
  // Subtracting half the character height centres the top-aligned texts on the band's middle at
  // 32.5 mm.
  const double text_top = kBandMiddleY - h / 2;
  p.TextMm(kCommaX, text_top, ",");
  const std::string& level = soil.Setting(soil_line::kWaterLevel);
  std::string water = soil.Setting(soil_line::kWaterPrefix) + level;
  // " m" follows the level only when the level is numeric, so a non-numeric level such as a word
  // is drawn bare.
  if (IsNumeric(level)) water += " m";
  p.TextMm(kWaterTextX, text_top, water);

  // With no condition, both printed choices stay unmarked. "自然" strikes through "泥水" and "泥水"
  // strikes through "自然". Any other text strikes through both and is written after them at 148 mm.
  const std::string& condition = soil.Setting(soil_line::kWaterCondition);
  if (condition.empty()) return;
  const bool natural = condition == Cp932("自然");
  const bool mud = condition == Cp932("泥水");
  const auto strike = [&](double x1, double x2) {
    for (double y : {kStrikeY1, kStrikeY2}) {
      p.PenLineMm(x1, y, x2, y, PenStyle::kSolid, separator, 0);
    }
  };
  if (!mud) strike(kMudX1, kMudX2);
  if (!natural) strike(kNaturalX1, kNaturalX2);
  if (!natural && !mud) p.TextMm(kOtherConditionX, text_top, condition);
}

void DrawColumnHeadings(const MmPainter& p, const SoilChartFormInput& in,
                        const CharSizeMm& font3) {
  const double w = font3.width, h = font3.height;
  const auto down = [&](const BoxText& t) {
    p.SpreadTextVertical(t.x1, t.x2, t.y1, t.y2, w, h, Cp932(t.utf8));
  };
  // With the staff heading on, the depth column splits into "深さ", "標尺" and "ｍ". Brackets centred
  // at 4.65 mm sit in the gaps between them.
  if (ChartFlag(in.soil, soil_line::kStaffHeading)) {
    down({kDepthLeft, kDepthRight, kHeadingsTopY, 43.4, "深さ"});
    down({kDepthLeft, kDepthRight, kStaffTopY, kStaffBottomY, "標尺"});
    down({kDepthLeft, kDepthRight, 51, 53.2, "ｍ"});
    const double x = (kDepthLeft + kDepthRight) / 2;
    const int separator = in.settings.soil_separator_width;
    DrawBracketMark(p, x, kUpperBracketY, BracketSide::kUpper, separator);
    DrawBracketMark(p, x, kLowerBracketY, BracketSide::kLower, separator);
  } else {
    down(
        {kDepthLeft, kDepthRight, kHeadingsTopY, kHeadingsBottomY, "深　さｍ"});
  }
  down({8.3, 16.7, kHeadingsTopY, kHeadingsBottomY, "土質記号"});
  down({16.7, 26, kHeadingsTopY, 53.4, "現場土質名"});
  down({27, 31, kHeadingsTopY, kHeadingsBottomY, "地盤材料"});
  down({31, 35, kHeadingsTopY, kHeadingsBottomY, "の分類名"});
  down({36, 44, kHeadingsTopY, kHeadingsBottomY, "試料番号"});
}

// The names above, the legend swatches of the four parts below them, each
// in the band's quarter: a swatch drawn over a name would strike it
// through, and the names are fitted to their quarters.
void DrawCompositionHeading(const MmPainter& p, const SoilChartFormInput& in) {
  const int separator = in.settings.soil_separator_width;
  for (double y : {kCompositionTopY, kCompositionBottomY}) {
    p.PenLineMm(kFiguresLeft, y, kFigure1RightX, y, PenStyle::kSolid, separator,
                0);
  }
  Canvas& canvas = p.canvas();
  const MmMapping& m = p.mapping();
  const FontSpec names = FontOf(in, graph_font::kTestNames);
  FontSpec small = names;
  // The names start no taller than the 2.4 mm strip, converted to device units.
  small.height = std::min(names.height, m.LengthY(kCompositionNamesHeight));
  const double quarter = (kFigure1RightX - kFiguresLeft) / 4;
  const int room = m.LengthX(quarter - 2 * kCompositionNameInset);
  // One height for all four, that of the longest name.
  const char* const kNames[] = {"粘土", "シルト", "砂", "礫"};
  // Each fit starts from the height the previous name left, so the final height suits all four
  // names.
  for (const char* name : kNames) {
    small.height = FitText(canvas, small, Cp932(name), room).height;
  }
  canvas.SetFont(small);
  canvas.SetTextAlign(HAlign::kCenter, VAlign::kTop);
  // small.height is in device units; dividing by scale_y gives millimetres, centring the names
  // vertically in the 2.4 mm strip.
  const double name_top =
      kCompositionTopY +
      (kCompositionNamesHeight - small.height / m.scale_y()) / 2;
  for (size_t i = 0; i < std::size(kNames); ++i) {
    // Index i + 0.5 puts each name at the centre of its quarter, e.g. the third name at
    // kFiguresLeft + 2.5 quarters.
    p.TextMm(kFiguresLeft + (static_cast<double>(i) + 0.5) * quarter, name_top,
             Cp932(kNames[i]));
  }
  // The test-names font is restored before the bar, so the canvas is left in it as the header
  // promises.
  canvas.SetFont(names);
  canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  // The legend bar fills the band below the names' strip, with four equal 25 % parts from 0 to
  // 100. Its pen is one unit wider than the pattern line width.
  CompositionBarLayout bar;
  bar.from = 0;
  bar.to = 100;
  bar.x1 = kFiguresLeft;
  bar.x2 = kFigure1RightX;
  bar.y1 = kCompositionTopY + kCompositionNamesHeight;
  bar.y2 = kCompositionBottomY;
  bar.gravel_step = kLegendGravelStep;
  bar.gravel_row_step = kLegendGravelRowStep;
  bar.pen_width = in.settings.pattern_line_width + 1;
  DrawCompositionBar(p, {25, 25, 25, 25}, bar);
}

}  // namespace

// The frame uses the title character size already in the frame. The heading and test-names fonts
// are then made in turn through UseChartFont, which also receives messages, before the parts that
// need them.
CharSizeMm DrawSoilChartForm(Canvas& canvas, const SoilChartFormInput& in,
                             Messages& messages) {
  const MmPainter p(canvas, in.frame.mapping);
  DrawFrame(p, in, {in.frame.char_width_mm, in.frame.char_height_mm});
  DrawGrid(p, in.settings);
  const CharSizeMm font2 = UseChartFont(canvas, in.frame.device, in.fonts,
                                        graph_font::kHeading, messages);
  DrawHeadingBlock(p, in, font2);
  const CharSizeMm font3 = UseChartFont(canvas, in.frame.device, in.fonts,
                                        graph_font::kTestNames, messages);
  DrawWaterBand(p, in, font3);
  DrawColumnHeadings(p, in, font3);
  DrawCompositionHeading(p, in);
  return font3;
}

// The three note lines read consecutive settings lines from kNote1 and stand 3.35 mm apart.
void DrawSpecialNotes(Canvas& canvas, const SoilChartFormInput& in) {
  const MmPainter p(canvas, in.frame.mapping);
  canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  p.TextMm(kFormLeft, kNotesLabelY, Cp932("特記事項"));
  for (size_t i = 0; i < kNoteY.size(); ++i) {
    p.TextMm(kNotesX, kNoteY[i],
             in.soil.Setting(soil_line::kNote1 + static_cast<int>(i)));
  }
}

}  // namespace farn6
