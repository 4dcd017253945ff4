/*
 * Fills the empty or non-numeric fields of the scatter settings with layout defaults in whole
 * millimetres. ApplyScatterLayoutDefaults settles the frame first, then the Y titles. It then
 * calls ApplyTitleAndHeadingDefaults for the X titles and headings, and finally sets the legend,
 * equation and legend-text positions. DefaultLayoutInt writes a fallback back into the table and
 * returns the clamped value, so each default can build on numbers settled just before it.
 */
#include "graph/scatter/scatter_layout.h"

#include <algorithm>
#include <string>

#include "common/text/records.h"

namespace farn6 {

namespace {

constexpr int kScatterTop = 30, kScatterLeft = 40;
constexpr int kScatterHeight = 80, kScatterWidth = 100;
constexpr int kHeading1Top = 5;
constexpr int kLegendWidth = 18;
constexpr int kLegendBelowFrame = 16;  // mm; the X titles stand at 8
// Millimetres between the legend's right edge and the equation's left edge.
constexpr int kEquationGap = 4;
// 散布図と1次回帰
constexpr std::string_view kScatterHeading =
    "\x8e\x55\x95\x7a\x90\x7d\x82\xc6\x31\x8e\x9f\x89\xf1\x8b\x41";

// Unlike DefaultLayoutInt, only an empty field is replaced; any text, numeric or not, stays.
void DefaultText(TextTable& settings, int row, int field,
                 std::string_view text) {
  if (settings.Get(row, field).empty()) settings.Set(row, field, text);
}

}  // namespace

// For example, width 100 gives 33; width 60 gives 20, which is not above 20, so 21 is returned.
int HeadingThird(int frame_width) {
  const int third = frame_width / 3;
  return third > 20 ? third : 21;
}

// The fallback is stored in the table itself. Even an already numeric field passes through
// LayoutInt, so "2500000" is returned as 1000000.
int DefaultLayoutInt(TextTable& settings, int row, int field, int fallback) {
  if (!IsNumeric(settings.Get(row, field))) {
    settings.Set(row, field, std::to_string(fallback));
  }
  return LayoutInt(settings.Get(row, field));
}

int LayoutInt(std::string_view text) {
  // Far beyond any paper, and small enough that the defaults' sums of a
  // few of them stay whole numbers.
  constexpr long kLimit = 1000000;
  return static_cast<int>(std::clamp(ParseLong(text), -kLimit, kLimit));
}

// With frame left 40, width 100, top 30 and height 80: X title 1 spans 70 to 88 at top 118. Title
// 2 spans 90 to 102, and title 3 spans 104 to 114, both at top 118.
void ApplyTitleAndHeadingDefaults(TextTable& s, const LayoutFrame& f,
                                  bool unnamed,
                                  std::string_view heading2_text) {
  namespace t = text_item_field;
  const int x1 = plot_row::kXTitle1, x2 = x1 + 1, x3 = x1 + 2;
  DefaultLayoutInt(s, x1, t::kLeft, f.width / 2 + f.left - 20);
  DefaultLayoutInt(s, x1, t::kRight, f.width / 2 + f.left - 2);
  const int x1_top = DefaultLayoutInt(s, x1, t::kTop, f.top + f.height + 8);
  const int x2_left = DefaultLayoutInt(s, x2, t::kLeft, f.width / 2 + f.left);
  const int x2_right = DefaultLayoutInt(s, x2, t::kRight, x2_left + 12);
  const int x2_top = DefaultLayoutInt(s, x2, t::kTop, x1_top);
  const int x3_left = DefaultLayoutInt(s, x3, t::kLeft, x2_right + 2);
  DefaultLayoutInt(s, x3, t::kRight, x3_left + 10);
  DefaultLayoutInt(s, x3, t::kTop, x2_top);

  const int h1 = plot_row::kHeading1, h2 = h1 + 1, h3 = h1 + 2;
  const int h1_left = DefaultLayoutInt(s, h1, t::kLeft, f.left);
  const int h1_top = DefaultLayoutInt(s, h1, t::kTop, kHeading1Top);
  // Overwrites heading 2's text whenever unnamed, without checking the field.
  if (unnamed) s.Set(h2, t::kText, heading2_text);
  // Heading 2 becomes a spread line over the frame's middle third only when its left edge is
  // empty: left 40 and e 33 give 73 to 106. An existing left leaves placement and right as they
  // are.
  if (s.Get(h2, t::kLeft).empty()) {
    const int e = HeadingThird(f.width);
    s.Set(h2, t::kPlacement, std::to_string(text_placement::kSpread));
    s.Set(h2, t::kLeft, std::to_string(f.left + e));
    s.Set(h2, t::kRight, std::to_string(f.left + 2 * e));
  }
  // Default heading tops are 5, 10 and 15.
  DefaultLayoutInt(s, h2, t::kTop, h1_top + 5);
  DefaultLayoutInt(s, h3, t::kLeft, h1_left);
  DefaultLayoutInt(s, h3, t::kTop, h1_top + 10);
}

void ApplyScatterLayoutDefaults(ScatterTables& tables) {
  TextTable& s = tables.settings;
  namespace t = text_item_field;
  LayoutFrame f;
  // The frame goes first because every later default is derived from it.
  f.top = DefaultLayoutInt(s, plot_row::kFrame, frame_field::kTop, kScatterTop);
  f.left =
      DefaultLayoutInt(s, plot_row::kFrame, frame_field::kLeft, kScatterLeft);
  f.height = DefaultLayoutInt(s, plot_row::kFrame, frame_field::kHeight,
                              kScatterHeight);
  f.width =
      DefaultLayoutInt(s, plot_row::kFrame, frame_field::kWidth, kScatterWidth);
  const int e = HeadingThird(f.width);

  DefaultLayoutInt(s, scatter_row::kYScale, scale_field::kTo, 100);
  DefaultLayoutInt(s, scatter_row::kXScale, scale_field::kTo, 100);

  const int y1 = plot_row::kYTitle1, y2 = y1 + 1, y3 = y1 + 2;
  // A left margin under 16 would put the title at or before 0, so it falls back to 1. The default
  // left 40 gives 25 to 35.
  const int y1_left =
      DefaultLayoutInt(s, y1, t::kLeft, f.left >= 16 ? f.left - 15 : 1);
  DefaultLayoutInt(s, y1, t::kRight, f.left >= 15 ? f.left - 5 : 10);
  // Defaults with top 30 and height 80: title tops 70, 75 and 80.
  const int y1_top = DefaultLayoutInt(s, y1, t::kTop, f.height / 2 + f.top);
  const int y2_left = DefaultLayoutInt(s, y2, t::kLeft, y1_left + 2);
  DefaultLayoutInt(s, y2, t::kRight, y2_left + 10);
  const int y2_top = DefaultLayoutInt(s, y2, t::kTop, y1_top + 5);
  const int y3_left = DefaultLayoutInt(s, y3, t::kLeft, y2_left);
  DefaultLayoutInt(s, y3, t::kRight, y3_left + 10);
  DefaultLayoutInt(s, y3, t::kTop, y2_top + 5);

  // Unnamed only while both axis variables and every heading text are empty.
  bool unnamed = s.Get(scatter_row::kYAxis, axis_field::kVariable).empty() &&
                 s.Get(scatter_row::kXAxis, axis_field::kVariable).empty();
  for (int k = 0; k < plot_row::kHeadings; ++k) {
    unnamed = unnamed && s.Get(plot_row::kHeading1 + k, t::kText).empty();
  }
  ApplyTitleAndHeadingDefaults(s, f, unnamed, kScatterHeading);

  const int r = scatter_row::kLegend;
  DefaultLayoutInt(s, r, legend_field::kAlwaysZero, 0);
  // Defaults for the frame above: the legend spans 40 to 58 at top 126, and the equation starts at
  // 62.
  const int legend_left = DefaultLayoutInt(s, r, legend_field::kLeft, f.left);
  const int legend_right =
      DefaultLayoutInt(s, r, legend_field::kRight, legend_left + kLegendWidth);
  // Below the X titles, clear of the frame and its tick labels however
  // many files are listed.
  const int legend_top = DefaultLayoutInt(s, r, legend_field::kTop,
                                          f.top + f.height + kLegendBelowFrame);

  DefaultText(s, scatter_row::kEquation, equation_field::kRLabel, "r=");
  DefaultText(s, scatter_row::kEquation, equation_field::kNLabel, "n=");
  DefaultLayoutInt(s, scatter_row::kEquation, equation_field::kLeft,
                   legend_right + kEquationGap);

  // 2.5 × e, truncated, in whole numbers.
  DefaultLayoutInt(s, scatter_row::kLegendText, legend_text_field::kLeft,
                   f.left + e * 5 / 2);
  DefaultLayoutInt(s, scatter_row::kLegendText, legend_text_field::kTop,
                   legend_top);
}

}  // namespace farn6
