#include "graph/draw/depth_label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace farn6 {

namespace {

constexpr double kRadiansPerDegree = 0.01745327777777778;
// An inclination this small counts as vertical.
constexpr double kVerticalAngle = 0.1;
constexpr double kZeroElevation = 0.005;
// Enough for any double in "%f" with the widths a label takes.
constexpr int kMaxLabelWidth = 60;
constexpr int kMaxLabelDecimals = 10;

std::string Fixed(double value, int width, int decimals) {
  width = std::clamp(width, 0, kMaxLabelWidth);
  decimals = std::clamp(decimals, 0, kMaxLabelDecimals);
  const int n = std::snprintf(nullptr, 0, "%*.*f", width, decimals, value);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  std::snprintf(out.data(), out.size() + 1, "%*.*f", width, decimals, value);
  return out;
}

}  // namespace

std::string DepthLabel(double depth, const DepthLabelOptions& o) {
  if (!o.elevation) return Fixed(depth, o.width, o.decimals);
  if (!(o.ground_elevation > kNoGroundElevation)) return {};
  const double drop = std::fabs(o.angle) > kVerticalAngle
                          ? depth * std::cos(o.angle * kRadiansPerDegree)
                          : depth;
  double elevation = o.ground_elevation - drop;
  // No "-0.00" for a point at ground level.
  if (std::fabs(elevation) < kZeroElevation) elevation = 0;
  return Fixed(elevation, o.width, o.decimals);
}

}  // namespace farn6
