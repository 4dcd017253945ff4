/*
 * Draws the parts a plot page shares, all in millimetres through an MmPainter: the frame read from
 * the settings table, fonts sized for the device, linear and logarithmic grids, tick labels, and
 * the headings and titles stored as text rows. PlotScale carries an axis. Its Space turns a data
 * value into the axis' space (log10 on a logarithmic axis), and its Place maps that onto two mm
 * positions, so grids and tick labels land on the same marks. Text rows pass through DrawTextItem,
 * which checks their fields, may shift them left of a limit, and hands pictures to the page's
 * drawer. The selected font and the text alignment are canvas state that these functions change
 * and leave for whatever draws next.
 */
#include "graph/scatter/plot_page_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/text/common_string_ids.h"
#include "common/text/records.h"
#include "graph/draw/label_room.h"
#include "graph/draw/linear_map.h"
#include "graph/draw/scale_axis.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace {

// A step whose size is below this draws no lines, so a zero or near-zero step cannot repeat lines
// on one spot up to kMaxGridLines times.
constexpr double kSmallestGridStep = 0.1;  // mm
// Log-space slack: a grid line this close to a bound is taken as the bound and left out, while a
// tick value this close still counts as inside.
constexpr double kSpaceTolerance = 1e-9;   // a bound counts as inside
// The log grid counts mantissas in tenths, 10 to 99 standing for 1.0 to 9.9, so its steps stay
// exact integers.
constexpr int kMantissaTenths = 10;        // 1.0 in tenths
constexpr int kDecadeTenths = 100;         // 10.0 in tenths
// A fine_to outside 0..9 falls back to this: tenths below mantissa 5, then steps of 0.2.
constexpr double kDefaultFineTo = 5;
constexpr double kLargestFineTo = 9;
// A box whose right edge is not beyond its left edge gets this width: left 20 and right 0 give
// right 24.
constexpr double kNarrowestRightEdge = 4;  // mm, right = left + 4
constexpr int kTurned = 90;                // degrees
// Stands for no bound: the default right limit of a text item and the open ends of a LabelRoom.
constexpr double kNoLimit = 1e9;           // mm
// Between a Y title and the tick labels, and between two tick labels.
constexpr double kTitleGap = 1.0;      // mm
constexpr double kTickLabelGap = 0.3;  // mm

// One grid line at `at` mm across the frame.
void GridLine(const MmPainter& painter, const PlotFrameMm& f, PlotAxis axis,
              double at, bool solid, const GridPens& pens) {
  // A Y grid line runs across the frame at height `at`; an X grid line runs down it at x = `at`.
  const double x1 = axis == PlotAxis::kY ? f.left : at;
  const double x2 = axis == PlotAxis::kY ? f.right : at;
  const double y1 = axis == PlotAxis::kY ? at : f.top;
  const double y2 = axis == PlotAxis::kY ? at : f.bottom;
  if (solid) {
    // Grid 1 is solid in its own width; grid 2 is dashed with its own solid and gap lengths, width
    // and colour.
    painter.PenLineMm(x1, y1, x2, y2, PenStyle::kSolid, pens.grid1_width, 0);
  } else {
    painter.DashLineMm(x1, y1, x2, y2, pens.grid2_solid, pens.grid2_gap,
                       pens.grid2_width, pens.grid2_colour);
  }
}

// A row is drawn only with a text, a numeric placement, a left and a top; the right edge may be
// empty because DrawTextItem widens a short box.
bool FieldsDrawable(const TextTable& s, int row) {
  namespace t = text_item_field;
  return !s.Get(row, t::kText).empty() && !s.Get(row, t::kLeft).empty() &&
         IsNumeric(s.Get(row, t::kPlacement)) &&
         IsNumeric(s.Get(row, t::kLeft)) && IsNumeric(s.Get(row, t::kTop));
}

void DrawTextItem(const MmPainter& painter, const TextTable& s, int row,
                  const PlotFont& font, const PlotPictureDrawer& draw_picture,
                  double right_limit = kNoLimit) {
  namespace t = text_item_field;
  if (!FieldsDrawable(s, row)) return;
  const std::string& text = s.Get(row, t::kText);
  const long placement = ParseLong(s.Get(row, t::kPlacement));
  double left = ParseDouble(s.Get(row, t::kLeft));
  const double top = ParseDouble(s.Get(row, t::kTop));
  double right = ParseDouble(s.Get(row, t::kRight));
  if (right <= left) right = left + kNarrowestRightEdge;
  // What the text covers: its box, or its own length when written from the
  // left and longer.
  double end = right;
  // scale_x converts mm to device units, so a measured width divided by it is mm: 300 units at 10
  // units per mm reach 30 mm past left.
  const double units = painter.mapping().scale_x();
  if (placement == text_placement::kLeft && units > 0) {
    end = left + painter.canvas().MeasureText(text).width / units;
  } else if (placement == text_placement::kSpread) {
    // Spread text covers at least its byte count times half the full-width character: 10 bytes at
    // 4 mm reach 20 mm past left.
    end = std::max(right,
                   left + static_cast<double>(text.size()) * font.width_mm / 2);
  }
  // Past the limit the whole box moves left by the overrun, keeping its width and top: an end of
  // 120 against a limit of 100 moves left and right 20 mm left.
  if (end > right_limit) {
    const double shift = end - right_limit;
    left -= shift;
    right -= shift;
  }
  // A picture fills the box's width and the font's height; without a drawer the item draws
  // nothing.
  if (placement == text_placement::kPicture) {
    if (draw_picture) {
      draw_picture(painter, text, left, top, right - left, font.height_mm);
    }
    return;
  }
  // Any placement other than spread and picture, left included, is written left-aligned at (left,
  // top).
  DrawPlotText(painter, left, right, top, placement == text_placement::kSpread,
               font, text);
}

}  // namespace

// The absolute sizes keep right ≥ left and bottom ≥ top: top 30 with height -100 gives bottom 130.
PlotFrameMm PlotFrameOf(const TextTable& s) {
  PlotFrameMm f;
  f.top = ParseDouble(s.Get(plot_row::kFrame, frame_field::kTop));
  f.left = ParseDouble(s.Get(plot_row::kFrame, frame_field::kLeft));
  f.bottom =
      f.top +
      std::fabs(ParseDouble(s.Get(plot_row::kFrame, frame_field::kHeight)));
  f.right =
      f.left +
      std::fabs(ParseDouble(s.Get(plot_row::kFrame, frame_field::kWidth)));
  return f;
}

PlotFont PlotFontOf(const ChartDevice& device, const FontSetting& setting,
                    double scale) {
  PlotFont f;
  f.face = setting.face;
  f.color = setting.color;
  // The setting's size is scaled first, then turned into device units with the vertical dpi for
  // the height and the horizontal dpi for the width; a device scale of 0 or less leaves the
  // matching mm size at 0.
  const double points = setting.size * scale;
  f.height = ChartFontUnits(points, device.dpi_y);
  const int width = ChartFontUnits(points, device.dpi_x);
  if (device.scale_y > 0) f.height_mm = f.height / device.scale_y;
  if (device.scale_x > 0) f.width_mm = width / device.scale_x;
  return f;
}

ChartFrame PreparePlot(Canvas& canvas, const GraphSettings& settings,
                       const FontSetting& heading, Messages& messages) {
  ChartPageOptions page;
  page.margins = {static_cast<double>(settings.left_margin),
                  static_cast<double>(settings.top_margin)};
  page.font = {heading.face, heading.size, heading.color};
  return PrepareChart(canvas, page, messages);
}

void SelectPlotFont(Canvas& canvas, const PlotFont& font, int angle,
                    Messages& messages) {
  // A font that cannot be made only adds a message; the drawing does not stop.
  if (!MakeFont(canvas, font.color, font.height, font.face, angle)) {
    messages.push_back(Message::Numbered(common_string::kCantCreateFont));
  }
}

PlotScale::PlotScale(double from, double to, bool log)
    : from_(from), to_(to), log_(log) {
  // A linear axis is always usable. A logarithmic one needs both bounds above kSmallestLogBound,
  // and when it is unusable its space bounds stay 0.
  usable_ = !log_ || (from_ > kSmallestLogBound && to_ > kSmallestLogBound);
  if (!usable_) return;
  space_from_ = Space(from_);
  space_to_ = Space(to_);
}

double PlotScale::Space(double value) const {
  return log_ ? std::log10(value) : value;
}

double PlotScale::Place(double space_value, double p, double q) const {
  return LinearMap(space_value, space_from_, space_to_, p, q);
}

void DrawLinearGrid(const MmPainter& painter, const PlotFrameMm& f,
                    PlotAxis axis, double grid1_from, double grid1_step,
                    double grid2_step, const GridPens& pens) {
  // Y runs up from the bottom edge, X right from the left edge.
  const bool y = axis == PlotAxis::kY;
  // For Y the edge is the bottom and lines step upwards (dir -1, as mm grow downwards); for X they
  // step right from the left edge.
  const double edge = y ? f.bottom : f.left;
  const double far = y ? f.top : f.right;
  const double dir = y ? -1.0 : 1.0;
  const double length = std::fabs(far - edge);
  const double step2 = std::fabs(grid2_step);
  // Grid 2 starts at k = 1, leaving the edge itself bare, and stops before the far edge; it is
  // drawn before grid 1, so the solid lines lie on top.
  if (step2 >= kSmallestGridStep) {
    for (int k = 1; k <= kMaxGridLines && k * step2 < length; ++k) {
      GridLine(painter, f, axis, edge + dir * k * step2, false, pens);
    }
  }
  if (std::fabs(grid1_step) < kSmallestGridStep) return;
  for (int k = 0; k < kMaxGridLines; ++k) {
    const double d = grid1_from + k * grid1_step;  // from the edge
    // A negative step walks back towards the edge: from 35 by -10 over a length of 50, it draws at
    // 35, 25, 15 and 5 and stops at -5. From 60 by -10, the lines at 60 and 50 are skipped without
    // ending the loop.
    if (grid1_step > 0 ? d >= length : d < 0) break;
    if (d >= 0 && d < length) {
      GridLine(painter, f, axis, edge + dir * d, true, pens);
    }
  }
}

void DrawLogGrid(const MmPainter& painter, const PlotFrameMm& f, PlotAxis axis,
                 const PlotScale& scale, double fine_to, const GridPens& pens) {
  if (!scale.usable()) return;
  if (fine_to < 0 || fine_to > kLargestFineTo) fine_to = kDefaultFineTo;
  const double lo = std::min(scale.space_from(), scale.space_to());
  const double hi = std::max(scale.space_from(), scale.space_to());
  const bool y = axis == PlotAxis::kY;
  const double p = y ? f.bottom : f.left;
  const double q = y ? f.top : f.right;
  // Decade k holds 10^k up to 10^(k+1). The floor starts at the decade holding the smaller bound,
  // so 0.5 (log -0.301) starts at k = -1.
  const int first = static_cast<int>(std::floor(lo));
  for (int k = first; k <= hi && k - first < kMaxLogDecades; ++k) {
    // Mantissas in tenths: 1.0, 1.1, ... below fine_to, then every 0.2.
    for (int m = kMantissaTenths; m < kDecadeTenths;
         m += m < fine_to * kMantissaTenths ? 1 : 2) {
      const double v = std::log10(m / 10.0) + k;
      // Lines on or beyond a bound are skipped, which leaves the frame edges bare of grid lines.
      if (v <= lo + kSpaceTolerance || v >= hi - kSpaceTolerance) continue;
      // Only whole mantissas (1.0, 2.0, …) are solid grid 1 lines; the rest are broken.
      GridLine(painter, f, axis, scale.Place(v, p, q), m % kMantissaTenths == 0,
               pens);
    }
  }
}

std::vector<double> LogTickValues(const PlotScale& scale, bool every_mantissa) {
  std::vector<double> values;
  if (!scale.usable()) return values;
  const double lo = std::min(scale.space_from(), scale.space_to());
  const double hi = std::max(scale.space_from(), scale.space_to());
  static constexpr int kShown[] = {1, 2, 5};
  const int first = static_cast<int>(std::floor(lo));
  for (int k = first; k <= hi && k - first < kMaxLogDecades; ++k) {
    for (int m = 1; m <= 9; ++m) {
      if (!every_mantissa && std::find(std::begin(kShown), std::end(kShown),
                                       m) == std::end(kShown)) {
        continue;
      }
      const double v = std::log10(m) + k;
      if (v < lo - kSpaceTolerance || v > hi + kSpaceTolerance) continue;
      values.push_back(m * std::pow(10.0, k));
    }
  }
  return values;
}

std::string LogTickLabel(double value) {
  char text[64];
  // From 1 up there are no decimals; below 1 there is one significant digit, so 0.5 prints 0.5 and
  // 0.02 prints 0.02.
  std::snprintf(text, sizeof text, value >= 1 ? "%.0f" : "%.g", value);
  return text;
}

// Makes the same choices as DrawTickLabels, but before any label is left out for overlap; a linear
// axis with a non-numeric from text or a range below kNarrowestRange has no texts.
std::vector<std::string> TickLabelTexts(const PlotScale& scale,
                                        std::string_view from_text, double step,
                                        bool every_mantissa) {
  std::vector<std::string> texts;
  if (scale.log()) {
    for (double v : LogTickValues(scale, every_mantissa))
      texts.push_back(LogTickLabel(v));
  } else if (IsNumeric(from_text) &&
             std::fabs(scale.to() - scale.from()) >= kNarrowestRange) {
    const ScaleTicks ticks = MakeScaleTicks(scale.from(), scale.to(), step);
    for (double v : ticks.values) texts.push_back(TickLabel(v, ticks.decimals));
  }
  return texts;
}

void DrawTickLabels(const MmPainter& painter, const PlotFrameMm& f,
                    PlotAxis axis, const PlotScale& scale,
                    std::string_view from_text, double step,
                    bool every_mantissa, double at, double h) {
  const bool y = axis == PlotAxis::kY;
  // Y labels are right-aligned so they end at `at`; X labels are centred on their x.
  painter.canvas().SetTextAlign(y ? HAlign::kRight : HAlign::kCenter,
                                VAlign::kTop);
  const double p = y ? f.bottom : f.left;
  const double q = y ? f.top : f.right;
  if (scale.log()) {
    // Every mantissa on a short axis would run the labels into each other:
    // the powers of ten are placed first, then 2 and 5, then each other
    // label where it overlaps none placed (digits are about half as wide as
    // high).
    struct Tick {
      double pos;
      std::string label;
      int rank;  // 0 a power of ten, 1 the mantissas 2 and 5, 2 the rest
      bool shown = false;
    };
    std::vector<Tick> ticks;
    for (double v : LogTickValues(scale, every_mantissa)) {
      // The mantissa is the value over its decade's power of ten: 50 gives 5 and so rank 1.
      const double mantissa = v / std::pow(10.0, std::floor(std::log10(v)));
      const auto is = [&](double m) { return std::fabs(mantissa - m) < 1e-9; };
      ticks.push_back({scale.Place(scale.Space(v), p, q), LogTickLabel(v),
                       is(1)            ? 0
                       : is(2) || is(5) ? 1
                                        : 2});
    }
    // A label's extent along the axis is its height on Y, or half its height per character on X,
    // widened by a quarter height shared between both sides: with h 4, the X label 100 covers pos
    // ± 3.5.
    const double gap = h / 4;
    std::vector<std::pair<double, double>> taken;
    const auto extent = [&](const Tick& t) {
      const double half =
          (y ? h : static_cast<double>(t.label.size()) * h / 2) / 2 + gap / 2;
      return std::pair<double, double>(t.pos - half, t.pos + half);
    };
    // Placing rank by rank lets a power of ten claim its room before any 2 or 5, and those before
    // the other mantissas; within a rank, earlier values win, and extents that only touch do not
    // clash.
    for (int rank = 0; rank <= 2; ++rank) {
      for (Tick& t : ticks) {
        if (t.rank != rank) continue;
        const auto [a, b] = extent(t);
        bool free = true;
        for (const auto& [c, d] : taken) free &= b <= c || a >= d;
        if (!free) continue;
        taken.push_back({a, b});
        t.shown = true;
      }
    }
    for (const Tick& t : ticks) {
      if (!t.shown) continue;
      if (y) {
        // Putting the top at pos - h/2 centres the Y label on its value.
        painter.TextMm(at, t.pos - h / 2, t.label);
      } else {
        painter.TextMm(t.pos, at, t.label);
      }
    }
  } else if (IsNumeric(from_text) &&
             std::fabs(scale.to() - scale.from()) >= kNarrowestRange) {
    const ScaleTicks ticks = MakeScaleTicks(scale.from(), scale.to(), step);
    const double units = painter.mapping().scale_x();
    // Along the axis; the X labels keep right of the frame's left edge,
    // where the Y labels end.
    LabelRoom room(y ? -kNoLimit : f.left, kNoLimit, kTickLabelGap);
    for (double v : ticks.values) {
      const std::string label = TickLabel(v, ticks.decimals);
      const double pos = scale.Place(v, p, q);
      // Along Y a label takes its height; along X it takes its measured width in mm, or 0 when the
      // mapping has no positive scale.
      const double length =
          y ? h
            : (units > 0 ? painter.canvas().MeasureText(label).width / units
                         : 0);
      const std::optional<LabelSpan> span =
          room.PlaceNear(pos, length, {-kNoLimit, kNoLimit});
      // A label that PlaceNear finds no room for is left out.
      if (!span) continue;
      if (y) {
        painter.TextMm(at, span->lo, label);
      } else {
        painter.TextMm((span->lo + span->hi) / 2, at, label);
      }
    }
  }
  // The alignment goes back to left and top, so text drawn afterwards is neither right-aligned nor
  // centred.
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
}

void DrawPlotText(const MmPainter& painter, double x, double right, double y,
                  bool spread, const PlotFont& font, std::string_view text) {
  if (spread) {
    // Edges closer than the text is long would pile its characters up: the
    // text then keeps its natural pitch from the left edge.
    const double natural = static_cast<double>(text.size()) * font.width_mm / 2;
    // With x 10, right 15 and 8 bytes at 4 mm per full-width character, natural is 16, so the text
    // spreads from 10 to 26.
    painter.SpreadText(x, std::max(right, x + natural), y, y + font.height_mm,
                       font.width_mm, font.height_mm, text);
    return;
  }
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
  painter.TextMm(x, y, text);
}

void DrawTitlesAndHeadings(const MmPainter& painter, const TextTable& s,
                           const PlotFonts& fonts, bool rotate_y_titles,
                           const PlotPictureDrawer& draw_picture,
                           Messages& messages, const YTickLabels& y_ticks) {
  // Headings take the font selected on the canvas when this is called; fonts.heading only gives
  // the sizes for spread text and pictures.
  for (int k = 0; k < plot_row::kHeadings; ++k) {
    DrawTextItem(painter, s, plot_row::kHeading1 + k, fonts.heading,
                 draw_picture);
  }
  SelectPlotFont(painter.canvas(), fonts.axis, 0, messages);
  if (!rotate_y_titles) {
    double limit = kNoLimit;
    const double units = painter.mapping().scale_x();
    // The Y titles must end kTitleGap left of the widest Y tick label: labels ending at 30 mm
    // whose widest is 8 mm give a limit of 21. Without texts or a positive scale, the titles keep
    // their places.
    if (!y_ticks.texts.empty() && units > 0) {
      double widest = 0;
      for (const std::string& label : y_ticks.texts) {
        widest =
            std::max(widest, painter.canvas().MeasureText(label).width / units);
      }
      limit = y_ticks.right - widest - kTitleGap;
    }
    for (int k = 0; k < plot_row::kTitleLines; ++k) {
      DrawTextItem(painter, s, plot_row::kYTitle1 + k, fonts.axis, draw_picture,
                   limit);
    }
  }
  // X titles are never shifted, and the axis font stays selected for what the page draws next.
  for (int k = 0; k < plot_row::kTitleLines; ++k) {
    DrawTextItem(painter, s, plot_row::kXTitle1 + k, fonts.axis, draw_picture);
  }
}

void DrawRotatedYTitles(const MmPainter& painter, const TextTable& s,
                        const PlotFont& axis_font, Messages& messages) {
  namespace t = text_item_field;
  bool selected = false;
  for (int k = 0; k < plot_row::kTitleLines; ++k) {
    const int row = plot_row::kYTitle1 + k;
    // Rows without the needed fields, and picture rows, are skipped; a spread placement is written
    // unspread at its left and top.
    if (!FieldsDrawable(s, row)) continue;
    if (ParseLong(s.Get(row, t::kPlacement)) == text_placement::kPicture) {
      continue;
    }
    // The turned font is made only once, and only when a title is actually written.
    if (!selected) {
      SelectPlotFont(painter.canvas(), axis_font, kTurned, messages);
      selected = true;
    }
    painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
    painter.TextMm(ParseDouble(s.Get(row, t::kLeft)),
                   ParseDouble(s.Get(row, t::kTop)), s.Get(row, t::kText));
  }
  // Whatever follows writes level again.
  if (selected) SelectPlotFont(painter.canvas(), axis_font, 0, messages);
}

}  // namespace farn6
