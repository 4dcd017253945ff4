// The depths a soil chart takes from its documents and data sheets: the
// range the data sheet's entry dialogs accept. A depth beyond it is no
// depth, so that one stray number cannot ask for millions of pages, and
// the start and overlap depths of the paging are held within it.
#ifndef FARN6_GRAPH_SOILCHART_CHART_DEPTH_H_
#define FARN6_GRAPH_SOILCHART_CHART_DEPTH_H_

#include <optional>
#include <string_view>

namespace farn6 {

inline constexpr double kMinChartDepth = -1;
inline constexpr double kMaxChartDepth = 3000;

// The value of a numeric text (the numeric-text test) when it is finite
// and within kMinChartDepth … kMaxChartDepth; nothing otherwise.
std::optional<double> ChartDepth(std::string_view text);

// A numeric text that gives no chart depth: what a gathering reports.
bool IsDepthOutOfRange(std::string_view text);

// Whole metres of a settings line (no number reads as 0), held within
// `min` … `max`.
long WholeMetres(std::string_view text, long min, long max);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_CHART_DEPTH_H_
