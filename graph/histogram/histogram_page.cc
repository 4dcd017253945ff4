#include "graph/histogram/histogram_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/text/records.h"
#include "graph/draw/chart_clip.h"
#include "graph/draw/linear_map.h"
#include "graph/draw/scale_axis.h"
#include "graph/histogram/histogram_classes.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_page.h"

namespace farn6 {

namespace {

constexpr double kTickGap = 0.5;  // mm under the frame
constexpr int kMaxDecimals = 10;

double Number(const TextTable& t, int row, int field) {
  return ParseDouble(t.Get(row, field));
}

std::string Format(const char* format, double value) {
  char text[400];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The height of a bin: its count, its share of n, or its percentage.
std::optional<double> BarValue(int count, long kind, double n) {
  if (kind == frequency_kind::kRelative || kind == frequency_kind::kPercent) {
    if (!(n > 0)) return std::nullopt;  // nothing to share out
    return kind == frequency_kind::kRelative ? count / n : count * 100.0 / n;
  }
  return count;
}

void DrawStatisticLabels(const MmPainter& painter, const HistogramTables& t,
                         const GraphSettings& style) {
  namespace l = stat_label_field;
  namespace a = histogram_all_field;
  const struct {
    int row;
    int field;
    int decimals;
    bool whole;
  } labels[] = {
      {histogram_row::kNLabel, a::kN, 0, true},
      {histogram_row::kMeanLabel, a::kMean, style.histogram_mean_decimals,
       false},
      {histogram_row::kDeviationLabel, a::kDeviation,
       style.histogram_deviation_decimals, false},
  };
  const TextTable& s = t.settings;
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
  for (const auto& label : labels) {
    if (s.Get(label.row, l::kShow) != "1") continue;
    painter.TextMm(Number(s, label.row, l::kLeft),
                   Number(s, label.row, l::kTop),
                   StatisticLabel(s.Get(label.row, l::kLabel),
                                  t.files.Get(kAllDataRow, label.field),
                                  label.decimals, label.whole));
  }
}

// Boundary labels from the first bar's right edge to the last bar's left
// edge, thinned and in one or two rows.
void DrawClassLabels(const MmPainter& painter, const TextTable& s,
                     const PlotFrameMm& f, double bar_width, double h) {
  const std::string& from_text =
      s.Get(histogram_row::kXScale, scale_field::kFrom);
  if (!IsNumeric(from_text)) return;
  const double from = Number(s, histogram_row::kXScale, scale_field::kFrom);
  const double to = Number(s, histogram_row::kXScale, scale_field::kTo);
  if (!(std::fabs(to - from) >= kNarrowestRange)) return;
  const double step = Number(s, histogram_row::kXScale, scale_field::kStep);
  const ScaleTicks ticks = MakeScaleTicks(from, to, step);
  // Beyond the labels a scale has (at most 103) every label but the first
  // is left out; the bound keeps the count whole.
  constexpr long kMaxThinning = 1000;
  const long thinning = std::clamp(
      ParseLong(s.Get(histogram_row::kClasses, classes_field::kThinning)), 0L,
      kMaxThinning);
  const bool two_rows =
      s.Get(histogram_row::kClasses, classes_field::kTwoRows) == "1";
  painter.canvas().SetTextAlign(HAlign::kCenter, VAlign::kTop);
  for (size_t i = 0; i < ticks.values.size(); ++i) {
    if (i % static_cast<size_t>(thinning + 1) != 0) continue;
    const double v = ticks.values[i];
    const bool even = (i + 1) % 2 == 0;  // counting from 1
    const double top = f.bottom + kTickGap + (two_rows && even ? h : 0);
    painter.TextMm(
        LinearMap(v, from, to, f.left + bar_width, f.right - bar_width), top,
        TickLabel(v, ticks.decimals));
  }
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
}

}  // namespace

std::optional<HatchStyle> HistogramHatch(std::string_view pattern) {
  if (!IsNumeric(pattern)) return std::nullopt;
  switch (ParseLong(pattern)) {
    case 1:
      return HatchStyle::kBackwardDiagonal;  // ／ rising
    case 2:
      return HatchStyle::kForwardDiagonal;  // ＼ falling
    case 3:
      return HatchStyle::kDiagonalCross;
    case 4:
      return HatchStyle::kCross;
    case 5:
      return HatchStyle::kHorizontal;
    case 6:
      return HatchStyle::kVertical;
    default:
      return std::nullopt;
  }
}

std::string StatisticLabel(std::string_view label, std::string_view value,
                           int decimals, bool whole) {
  std::string text(label);
  if (!IsNumeric(value)) return text + " -";
  const double v = ParseDouble(value);
  if (whole || decimals == 0) {
    text += std::to_string(static_cast<long long>(v));
  } else if (decimals >= 1 && decimals <= kMaxDecimals) {
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    text += Format(format, v);
  } else {
    text += Format("%g", v);
  }
  return text;
}

int HistogramBoundaries(const HistogramTables& tables) {
  const long k = ParseLong(
      tables.settings.Get(histogram_row::kXScale, kBoundaryCountField));
  return k >= 1 && k <= kMaxHistogramBoundaries ? static_cast<int>(k) : 0;
}

PlotPageResult DrawHistogramChart(Canvas& canvas, const HistogramTables& tables,
                                  const GraphSettings& settings,
                                  const GraphFonts& fonts,
                                  const PlotPageOptions& options) {
  PlotPageResult result;
  const FontSetting& heading = fonts[kPlotHeadingFont];
  const ChartFrame chart =
      PreparePlot(canvas, settings, heading, result.messages);
  const MmPainter painter(canvas, chart.mapping);
  const PlotFonts plot_fonts{PlotFontOf(chart.device, heading),
                             PlotFontOf(chart.device, fonts[kPlotAxisFont])};
  const double h = plot_fonts.axis.height_mm;

  const TextTable& s = tables.settings;
  const PlotFrameMm f = PlotFrameOf(s);
  result.frame_bottom = f.bottom;
  canvas.Rectangle(
      ChartDeviceRect(chart.mapping, f.left, f.top, f.right, f.bottom),
      Pen{PenStyle::kSolid, settings.histogram_frame_width, 0}, Brush::None());

  GridPens pens;
  pens.grid1_width = settings.histogram_grid1_width;
  pens.grid2_width = settings.histogram_grid2_width;
  pens.grid2_solid = settings.histogram_grid2_solid;
  pens.grid2_gap = settings.histogram_grid2_gap;
  pens.grid2_colour = GraphColor(settings.histogram_grid2_colour);
  // Both grids start at the edge.
  DrawLinearGrid(painter, f, PlotAxis::kY, 0,
                 Number(s, histogram_row::kYGrid1, grid_field::kStep),
                 Number(s, histogram_row::kYGrid2, grid_field::kStep), pens);
  DrawLinearGrid(painter, f, PlotAxis::kX, 0,
                 Number(s, histogram_row::kXGrid1, grid_field::kStep),
                 Number(s, histogram_row::kXGrid2, grid_field::kStep), pens);

  const bool rotate =
      s.Get(histogram_row::kFrequency, frequency_field::kRotateYTitles) == "1";
  const PlotScale y(Number(s, histogram_row::kYScale, scale_field::kFrom),
                    Number(s, histogram_row::kYScale, scale_field::kTo), false);
  const std::string& y_from = s.Get(histogram_row::kYScale, scale_field::kFrom);
  const double y_step = Number(s, histogram_row::kYScale, scale_field::kStep);
  DrawTitlesAndHeadings(painter, s, plot_fonts, rotate, options.draw_picture,
                        result.messages,
                        {TickLabelTexts(y, y_from, y_step, false), f.left});
  DrawStatisticLabels(painter, tables, settings);

  DrawTickLabels(painter, f, PlotAxis::kY, y, y_from, y_step, false, f.left, h);

  const int k_max = HistogramBoundaries(tables);
  const double bar_width =
      k_max >= 1 ? (f.right - f.left) / (k_max + 1)
                 : Number(s, histogram_row::kXGrid2, kBarWidthField);
  DrawClassLabels(painter, s, f, bar_width, h);

  const long kind =
      ParseLong(s.Get(histogram_row::kFrequency, frequency_field::kKind));
  const double n =
      ParseDouble(tables.files.Get(kAllDataRow, histogram_all_field::kN));
  const std::optional<HatchStyle> hatch = HistogramHatch(
      tables.files.Get(kAllDataRow, histogram_all_field::kHatchPattern));
  const std::string& hatch_colour =
      tables.files.Get(kAllDataRow, histogram_all_field::kHatchColour);
  const Brush brush = hatch && IsNumeric(hatch_colour)
                          ? Brush::Hatch(*hatch, GraphColor(hatch_colour))
                          : Brush::None();
  const Pen bar_pen{PenStyle::kSolid, settings.histogram_bar_width, 0};
  // Every bin: below the first boundary, between boundaries, from the last.
  std::vector<double> tops(static_cast<size_t>(k_max) + 1, f.bottom);
  for (int k = 0; k <= k_max; ++k) {
    const int count = tables.class_counts[static_cast<size_t>(k)];
    const std::optional<double> value = BarValue(count, kind, n);
    if (!value) continue;
    const double top = y.Place(*value, f.bottom, f.top);
    tops[static_cast<size_t>(k)] = top;
    if (count < 1) continue;
    const double x1 = f.left + k * bar_width;
    canvas.Rectangle(
        ChartDeviceRect(chart.mapping, x1, f.bottom, x1 + bar_width, top),
        bar_pen, brush);
  }

  const int display = settings.histogram_count_display;
  if ((display == class_count_display::kOnBars ||
       display == class_count_display::kOnXAxis) &&
      n >= 1) {
    SelectPlotFont(
        canvas,
        PlotFontOf(chart.device, fonts[kPlotAxisFont], kClassCountFontScale), 0,
        result.messages);
    canvas.SetTextAlign(HAlign::kCenter, VAlign::kBottom);
    for (int k = 0; k <= k_max; ++k) {
      const double centre = f.left + (k + 0.5) * bar_width;
      const double bottom = display == class_count_display::kOnBars
                                ? tops[static_cast<size_t>(k)]
                                : f.bottom;
      painter.TextMm(
          centre, bottom,
          std::to_string(tables.class_counts[static_cast<size_t>(k)]));
    }
    canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
    SelectPlotFont(canvas, plot_fonts.axis, 0, result.messages);
  }

  if (rotate) DrawRotatedYTitles(painter, s, plot_fonts.axis, result.messages);
  return result;
}

}  // namespace farn6
