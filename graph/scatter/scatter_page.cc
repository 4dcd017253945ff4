/*
 * Draws one scatter chart onto a canvas in millimetres from the settings, file list and gathered
 * data tables. DrawScatterChart reads both axes and may move a logarithmic axis's start to the
 * data's smallest decade, keeping a note for it. It then draws the frame, grids, titles and
 * headings, those notes, the legend, tick labels, regression lines, the points with their
 * polylines, and rotated Y titles last when asked. The legend entries are built once from the file
 * list and feed both the legend and the regression lines. Data lines fall into file blocks at each
 * "$$Z" marker; the block count picks the file row whose symbol, size, width and colour apply.
 */
#include "graph/scatter/scatter_page.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "graph/draw/chart_clip.h"
#include "graph/draw/plot_symbols.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_fit.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace {

constexpr double kTickGap = 0.5;            // mm between frame and labels
constexpr double kLineSampleStart = 2.5;    // symbol sizes right of the left
constexpr double kSmallestSymbol = 0.0001;  // mm; smaller draws the text
constexpr double kNarrowestRightEdge = 4;   // mm, right = left + 4

// Only text parsing to exactly 1 is true; empty or other text is false.
bool Flag(std::string_view text) { return ParseLong(text) == 1; }

double Number(const TextTable& t, int row, int field) {
  return ParseDouble(t.Get(row, field));
}

// A line width of the file list, held within what the styles accept.
int LineWidth(const TextTable& t, int row, int field) {
  // An unreadable width reads as 0, which the callers treat as no line.
  return std::clamp(ParseInt(t.Get(row, field)).value_or(0), 0,
                    kMaxGraphLineWidth);
}

// One axis as read from its axis, scale and two grid rows. from_text keeps the raw "from" field
// for the tick labels.
struct Axis {
  PlotScale scale;
  std::string from_text = {};
  double step = 0;
  bool every_mantissa = false;
  double grid1_from = 0, grid1_step = 0, grid2_step = 0;
  double fine_to = 0;  // grid 2 "to" of a logarithmic axis
  int variable = 0;
};

Axis ReadAxis(const TextTable& s, int axis_row, int scale_row, int grid1_row,
              int grid2_row) {
  // Aggregate order matters: scale first, then from_text.
  Axis a{PlotScale(Number(s, scale_row, scale_field::kFrom),
                   Number(s, scale_row, scale_field::kTo),
                   Flag(s.Get(axis_row, axis_field::kLog))),
         s.Get(scale_row, scale_field::kFrom)};
  a.step = Number(s, scale_row, scale_field::kStep);
  a.every_mantissa = Flag(s.Get(scale_row, scale_field::kEveryMantissa));
  a.grid1_from = Number(s, grid1_row, grid_field::kFrom);
  a.grid1_step = Number(s, grid1_row, grid_field::kStep);
  a.grid2_step = Number(s, grid2_row, grid_field::kStep);
  a.fine_to = Number(s, grid2_row, grid_field::kTo);
  a.variable = ParseInt(s.Get(axis_row, axis_field::kVariable)).value_or(0);
  return a;
}

ScatterAxes AxesOf(const Axis& y, const Axis& x, const GraphSettings& style) {
  // The variable numbers, log flags and n-value limit that TakeScatterPoint uses to pick a point's
  // coordinates.
  return {y.variable, x.variable, y.scale.log(), x.scale.log(),
          static_cast<double>(NValueLimit(style.scatter_nvalue_limit))};
}

// A logarithmic axis asked to start at 0 or below (and to end above it)
// starts at the decade of the smallest value the data put on it, 1 without
// data; that start, or none when the axis keeps its own.
std::optional<double> StartLogAxisAtData(Axis& a, const ScatterTables& tables,
                                         const ScatterAxes& axes, bool y_axis,
                                         const PlotPageOptions& options) {
  const PlotScale& scale = a.scale;
  // Only a log axis whose "from" is at or below kSmallestLogBound while its "to" is above it is
  // moved.
  if (!scale.log() || scale.from() > kSmallestLogBound ||
      scale.to() <= kSmallestLogBound) {
    return std::nullopt;
  }
  std::optional<double> smallest;  // in the axis' space, log10
  for (const std::string& line : tables.data) {
    // Lines holding "$$" are block markers, not points.
    if (line.find("$$") != std::string::npos) continue;
    const std::optional<ScatterPoint> p =
        TakeScatterPoint(line, axes, options.nvalue);
    if (!p) continue;
    const double v = y_axis ? p->y : p->x;
    if (!smallest || v < *smallest) smallest = v;
  }
  // Values are log10, so a smallest value of -1.3 gives floor -2 and a start of 0.01.
  double start = smallest ? std::pow(10.0, std::floor(*smallest)) : 1.0;
  // If that decade reaches the axis end, the axis starts one decade below the end's decade: "to"
  // 50 gives floor 1, start 1.
  if (start >= scale.to())
    start = std::pow(10.0, std::floor(std::log10(scale.to())) - 1);
  // Replaces the axis scale, so every later grid, tick and point uses the new start.
  a.scale = PlotScale(start, scale.to(), true);
  return start;
}

// The notes of the axes that start elsewhere than asked, above the frame
// from its left edge.
void DrawLogStartNotes(const MmPainter& painter, const PlotFrameMm& f,
                       const std::vector<std::string>& notes, double h) {
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kBottom);
  double bottom = f.top - kTickGap;
  // Walked in reverse, so the last note sits nearest the frame. Empty notes take no line.
  for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
    if (it->empty()) continue;
    painter.TextMm(f.left, bottom, *it);
    bottom -= h;
  }
  // Restores the left/top alignment that the text drawing elsewhere here relies on.
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
}

void DrawAxisGrid(const MmPainter& painter, const PlotFrameMm& f, PlotAxis side,
                  const Axis& a, const GridPens& pens) {
  // A log axis uses fine_to for its finer grid; a linear one uses its two grid steps.
  if (a.scale.log()) {
    DrawLogGrid(painter, f, side, a.scale, a.fine_to, pens);
  } else {
    DrawLinearGrid(painter, f, side, a.grid1_from, a.grid1_step, a.grid2_step,
                   pens);
  }
}

// One line of the legend: a file of the list, or all data.
struct LegendEntry {
  bool all_data = false;
  int file_row = 0;
  std::string symbol;
  bool has_size = false;
  double size = 0;
  int polyline_width = 0;
  int regression_width = 0;
  ColorRef colour = 0;
  std::string text;
  FitTexts fit;
  bool show_r = false, show_n = false;
};

// One entry per file row with a non-empty path, in row order, then always the all-data entry last.
// File entries take their r/n flags from the settings' equation row; the all-data entry takes them
// from its own row of the file list.
std::vector<LegendEntry> LegendEntries(const ScatterTables& tables) {
  namespace c = scatter_file_field;
  const TextTable& files = tables.files;
  const TextTable& s = tables.settings;
  std::vector<LegendEntry> entries;
  for (int row = 1; row <= PlotTables::kFiles; ++row) {
    if (files.Get(row, c::kPath).empty()) continue;
    LegendEntry e;
    e.file_row = row;
    e.symbol = files.Get(row, c::kSymbol);
    // Kept apart from size so DrawLegend can give sizeless entries the largest size given.
    e.has_size = IsNumeric(files.Get(row, c::kSymbolSize));
    e.size = PlotSymbolSize(files.Get(row, c::kSymbolSize));
    e.polyline_width = LineWidth(files, row, c::kPolylineWidth);
    e.regression_width = LineWidth(files, row, c::kRegressionWidth);
    e.colour = GraphColor(files.Get(row, c::kColour));
    e.text = files.Get(row, c::kLegendText);
    e.fit = {files.Get(row, c::kN), files.Get(row, c::kR),
             files.Get(row, c::kA0), files.Get(row, c::kA1)};
    e.show_r = Flag(s.Get(scatter_row::kEquation, equation_field::kShowR));
    e.show_n = Flag(s.Get(scatter_row::kEquation, equation_field::kShowN));
    entries.push_back(std::move(e));
  }
  namespace a = scatter_all_field;
  LegendEntry all;
  all.all_data = true;
  all.regression_width = LineWidth(files, kAllDataRow, a::kRegressionWidth);
  all.colour = GraphColor(files.Get(kAllDataRow, a::kColour));
  all.text = files.Get(kAllDataRow, a::kLegendText);
  all.fit = {files.Get(kAllDataRow, a::kN), files.Get(kAllDataRow, a::kR),
             files.Get(kAllDataRow, a::kA0), files.Get(kAllDataRow, a::kA1)};
  all.show_r = Flag(files.Get(kAllDataRow, a::kShowR));
  all.show_n = Flag(files.Get(kAllDataRow, a::kShowN));
  entries.push_back(std::move(all));
  return entries;
}

struct LegendContext {
  const TextTable& settings;
  const GraphSettings& style;
  const PlotFont& font;
  bool y_log = false, x_log = false;
};

// Entry k sits at top + k × pitch. Its symbol, line sample, equation and text share that line and
// are centred on its middle.
void DrawLegend(const MmPainter& painter,
                const std::vector<LegendEntry>& entries,
                const LegendContext& c) {
  const TextTable& s = c.settings;
  const double pitch = kLegendPitch * c.font.height_mm;
  const double left = Number(s, scatter_row::kLegend, legend_field::kLeft);
  const double right = Number(s, scatter_row::kLegend, legend_field::kRight);
  const double top = Number(s, scatter_row::kLegend, legend_field::kTop);
  const double equation_left =
      Number(s, scatter_row::kEquation, equation_field::kLeft);
  const double text_left =
      Number(s, scatter_row::kLegendText, legend_text_field::kLeft);
  double text_right =
      Number(s, scatter_row::kLegendText, legend_text_field::kRight);
  // A right edge at or before the left one gets a 4 mm box.
  if (text_right <= text_left) text_right = text_left + kNarrowestRightEdge;
  const bool spread = ParseLong(s.Get(scatter_row::kLegendText,
                                      legend_text_field::kPlacement)) ==
                      text_placement::kSpread;
  // The largest numeric size among all entries; entries without a size use it.
  double largest = 0;
  for (const LegendEntry& e : entries) {
    if (e.has_size) largest = std::max(largest, e.size);
  }

  EquationLabelOptions label;
  label.r_label = s.Get(scatter_row::kEquation, equation_field::kRLabel);
  label.n_label = s.Get(scatter_row::kEquation, equation_field::kNLabel);
  label.coefficient_decimals = c.style.scatter_coefficient_decimals;
  label.correlation_decimals = c.style.scatter_correlation_decimals;
  label.y_log = c.y_log;
  label.x_log = c.x_log;

  for (size_t k = 0; k < entries.size(); ++k) {
    const LegendEntry& e = entries[k];
    const double y = top + static_cast<double>(k) * pitch;
    const double mid = y + pitch / 2;
    const double size = e.has_size ? e.size : largest;
    if (!e.all_data) {
      const int number = PlotSymbolNumber(e.symbol);
      // A positive symbol number draws a shape; otherwise any non-empty symbol text is drawn at
      // the left edge.
      if (number > 0) {
        DrawPlotSymbol(painter, number, left + size, mid, size,
                       c.style.scatter_symbol_width, e.colour);
      } else if (!e.symbol.empty()) {
        DrawPlotText(painter, left, left, y, false, c.font, e.symbol);
      }
    }
    // A sample line shows when either the polyline or the regression width is at least 1. It
    // starts 2.5 symbol sizes in, to clear the symbol.
    const int width = std::max(e.polyline_width, e.regression_width);
    if (width >= 1) {
      painter.PenLineMm(left + kLineSampleStart * size, mid, right, mid,
                        PenStyle::kSolid, width, e.colour);
    }
    // The equation appears only for entries drawing a regression line; r and n follow their own
    // flags.
    label.show_equation = e.regression_width >= 1;
    label.show_r = e.show_r;
    label.show_n = e.show_n;
    const std::string equation = EquationLabel(e.fit, label);
    if (!equation.empty()) {
      DrawPlotText(painter, equation_left, equation_left, y, false, c.font,
                   equation);
    }
    if (!e.text.empty()) {
      DrawPlotText(painter, text_left, text_right, y, spread, c.font, e.text);
    }
  }
}

// Draws each fit from the frame's left to its right at the fitted y of the x axis's two ends. A
// fit lying wholly above or below the frame is skipped; the rest is clipped to the frame.
void DrawRegressionLines(const MmPainter& painter, const PlotFrameMm& f,
                         const std::vector<LegendEntry>& entries,
                         const PlotScale& y, const PlotScale& x) {
  if (!y.usable() || !x.usable()) return;
  ChartClip clip(painter, f.left, f.top, f.right, f.bottom);
  for (const LegendEntry& e : entries) {
    // Skipped when there is no regression width or either coefficient is not numeric.
    if (e.regression_width < 1 || !IsNumeric(e.fit.a0) ||
        !IsNumeric(e.fit.a1)) {
      continue;
    }
    const double a0 = ParseDouble(e.fit.a0);
    const double a1 = ParseDouble(e.fit.a1);
    // The fit lives in the axes' space (log10 of a logarithmic axis).
    const double y1 = y.Place(a0 + a1 * x.space_from(), f.bottom, f.top);
    const double y2 = y.Place(a0 + a1 * x.space_to(), f.bottom, f.top);
    // Screen y grows downward, so above the frame means below f.top.
    if ((y1 < f.top && y2 < f.top) || (y1 > f.bottom && y2 > f.bottom)) {
      continue;
    }
    painter.PenLineMm(f.left, y1, f.right, y2, PenStyle::kSolid,
                      e.regression_width, e.colour);
  }
}

// Draw state carries across lines: the current block's symbol, size, polyline width and colour,
// and the last point drawn for joining.
void DrawPoints(const MmPainter& painter, const PlotFrameMm& f,
                const ScatterTables& tables, const Axis& y, const Axis& x,
                const GraphSettings& style, const PlotFont& font,
                const NValueReader& nvalue) {
  if (!y.scale.usable() || !x.scale.usable()) return;
  namespace c = scatter_file_field;
  const ScatterAxes axes = AxesOf(y, x, style);
  int block = 0;
  bool joined = false;  // a previous point of the same polyline
  double last_x = 0, last_y = 0;
  int symbol = 0, polyline = 0;
  double size = 0;
  std::string symbol_text;
  ColorRef colour = 0;
  for (const std::string& line : tables.data) {
    // Each "$$Z" starts the next block; block k uses file row k and breaks any polyline.
    if (line.find("$$Z") != std::string::npos) {
      ++block;
      joined = false;
      const TextTable& files = tables.files;
      symbol_text = files.Get(block, c::kSymbol);
      symbol = PlotSymbolNumber(symbol_text);
      size = PlotSymbolSize(files.Get(block, c::kSymbolSize));
      polyline = LineWidth(files, block, c::kPolylineWidth);
      colour = GraphColor(files.Get(block, c::kColour));
      continue;
    }
    // Lines before the first marker (block 0), or past the file rows, are ignored.
    if (block < 1 || block > PlotTables::kFiles) continue;
    if (!IsNumeric(CsvField(line, 1).field) ||
        !IsNumeric(CsvField(line, 2).field)) {
      joined = false;  // a missing value breaks the line
      continue;
    }
    // None: a value a logarithmic axis cannot show; the line runs on.
    const std::optional<ScatterPoint> p = TakeScatterPoint(line, axes, nvalue);
    if (!p) continue;
    const double px = x.scale.Place(p->x, f.left, f.right);
    const double py = y.scale.Place(p->y, f.bottom, f.top);
    // Joins to the previous point only when one was drawn since the last break.
    if (polyline >= 1 && joined) {
      painter.PenLineMm(last_x, last_y, px, py, PenStyle::kSolid, polyline,
                        colour);
    }
    // A size at or below 0.0001 mm falls back to the symbol text instead.
    if (symbol > 0 && size > kSmallestSymbol) {
      DrawPlotSymbol(painter, symbol, px, py, size, style.scatter_symbol_width,
                     colour);
    } else if (!symbol_text.empty()) {
      painter.canvas().SetTextAlign(HAlign::kCenter, VAlign::kTop);
      // Top-aligned half a font height above the point, so the text's middle falls on it.
      painter.TextMm(px, py - font.height_mm / 2, symbol_text);
    }
    joined = true;
    last_x = px;
    last_y = py;
  }
  // Restores the default alignment changed for symbol text.
  painter.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
}

}  // namespace

// Later steps draw over earlier ones, so the grids lie under the titles, legend, lines and points.
PlotPageResult DrawScatterChart(Canvas& canvas, const ScatterTables& tables,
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
      Pen{PenStyle::kSolid, settings.scatter_frame_width, 0}, Brush::None());

  Axis y = ReadAxis(s, scatter_row::kYAxis, scatter_row::kYScale,
                    scatter_row::kYGrid1, scatter_row::kYGrid2);
  Axis x = ReadAxis(s, scatter_row::kXAxis, scatter_row::kXScale,
                    scatter_row::kXGrid1, scatter_row::kXGrid2);
  // A logarithmic axis has no 0: one asked to start there starts at the
  // data's smallest decade, and the page says so.
  std::vector<std::string> notes;
  // Computed before the log starts move; the moved scales stay logarithmic, so the flags still
  // hold.
  const ScatterAxes axes = AxesOf(y, x, settings);
  if (const auto start = StartLogAxisAtData(y, tables, axes, true, options)) {
    notes.push_back(Utf8ToCp932(
        FormatString(grf_string::kLogYAxisFromDecade, LogTickLabel(*start))));
  }
  if (const auto start = StartLogAxisAtData(x, tables, axes, false, options)) {
    notes.push_back(Utf8ToCp932(
        FormatString(grf_string::kLogXAxisFromDecade, LogTickLabel(*start))));
  }
  GridPens pens;
  pens.grid1_width = settings.scatter_grid1_width;
  pens.grid2_width = settings.scatter_grid2_width;
  pens.grid2_solid = settings.scatter_grid2_solid;
  pens.grid2_gap = settings.scatter_grid2_gap;
  pens.grid2_colour = GraphColor(settings.scatter_grid2_colour);
  DrawAxisGrid(painter, f, PlotAxis::kY, y, pens);
  DrawAxisGrid(painter, f, PlotAxis::kX, x, pens);

  const bool rotate =
      Flag(s.Get(scatter_row::kYAxis, axis_field::kRotateYTitles));
  // DrawTitlesAndHeadings receives the Y tick label texts and the same right edge DrawTickLabels
  // uses below.
  DrawTitlesAndHeadings(
      painter, s, plot_fonts, rotate, options.draw_picture, result.messages,
      {TickLabelTexts(y.scale, y.from_text, y.step, y.every_mantissa),
       f.left - kTickGap});
  DrawLogStartNotes(painter, f, notes, h);

  const std::vector<LegendEntry> entries = LegendEntries(tables);
  DrawLegend(painter, entries,
             {s, settings, plot_fonts.axis, y.scale.log(), x.scale.log()});

  DrawTickLabels(painter, f, PlotAxis::kY, y.scale, y.from_text, y.step,
                 y.every_mantissa, f.left - kTickGap, h);
  DrawTickLabels(painter, f, PlotAxis::kX, x.scale, x.from_text, x.step,
                 x.every_mantissa, f.bottom + kTickGap, h);

  // Uses the scales after any logarithmic start was moved.
  DrawRegressionLines(painter, f, entries, y.scale, x.scale);
  DrawPoints(painter, f, tables, y, x, settings, plot_fonts.axis,
             options.nvalue);
  // Rotated Y titles are drawn last, on top of everything else.
  if (rotate) DrawRotatedYTitles(painter, s, plot_fonts.axis, result.messages);
  return result;
}

}  // namespace farn6
