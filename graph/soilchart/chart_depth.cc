/*
 * Turns numeric texts into chart depths and refuses any value outside kMinChartDepth to
 * kMaxChartDepth; it also clamps whole-metre settings.
 */
#include "graph/soilchart/chart_depth.h"

#include <algorithm>
#include <cmath>

#include "common/text/records.h"

namespace farn6 {

std::optional<double> ChartDepth(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  const double depth = ParseDouble(text);
  // NaN fails both comparisons.
  if (!(depth >= kMinChartDepth && depth <= kMaxChartDepth))
    return std::nullopt;
  return depth;
}

bool IsDepthOutOfRange(std::string_view text) {
  // True only for a numeric text that ChartDepth refuses, such as "5000". A non-numeric text is
  // not reported.
  return IsNumeric(text) && !ChartDepth(text);
}

long WholeMetres(std::string_view text, long min, long max) {
  return std::clamp(ParseLong(text), min, max);
}

}  // namespace farn6
