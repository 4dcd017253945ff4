// One page of the histogram: frame, grids, titles and headings, the n, m
// and s labels, tick labels, one hatched bar a class and the class counts.
// The page footer is not drawn here: the page source draws it next, below
// `frame_bottom`.
#ifndef FARN6_GRAPH_HISTOGRAM_HISTOGRAM_PAGE_H_
#define FARN6_GRAPH_HISTOGRAM_HISTOGRAM_PAGE_H_

#include <optional>
#include <string>

#include "common/draw/canvas.h"
#include "graph/model/graph_tables.h"
#include "graph/scatter/plot_page_parts.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

// The class counts in a font this much smaller than the axis font.
inline constexpr double kClassCountFontScale = 0.8;

namespace class_count_display {
inline constexpr int kNone = 0;
inline constexpr int kOnBars = 1;   // 棒グラフの上
inline constexpr int kOnXAxis = 2;  // Ｘ軸の上
}  // namespace class_count_display

// The hatch of a pattern as the file list keeps it ("1 ／" .. "6 │"); none
// for 0 (■), a missing pattern and any other.
std::optional<HatchStyle> HistogramHatch(std::string_view pattern);

// "n=" and the like followed by the value: a whole number for n; m and s
// with `decimals` (1-10 "%.Nf", 0 the whole number, else "%g"); " -" when
// the value is not a number.
std::string StatisticLabel(std::string_view label, std::string_view value,
                           int decimals, bool whole);

// The classes drawn: the stored boundaries from 1 to 51, else 0 (one bar of
// the stored width).
int HistogramBoundaries(const HistogramTables& tables);

PlotPageResult DrawHistogramChart(Canvas& canvas, const HistogramTables& tables,
                                  const GraphSettings& settings,
                                  const GraphFonts& fonts,
                                  const PlotPageOptions& options);

}  // namespace farn6

#endif  // FARN6_GRAPH_HISTOGRAM_HISTOGRAM_PAGE_H_
