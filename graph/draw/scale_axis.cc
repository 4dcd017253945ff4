/*
 * Computes the tick values of a linear scale and one decimal count shared by all of them, formats
 * each label, and writes the labels along a line in mm. DrawScaleAxis calls MakeScaleTicks, places
 * every value with LinearMap and prints it through TickLabel with the shared decimals. Every label
 * on one axis therefore has the same number of decimals.
 */
#include "graph/draw/scale_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graph/draw/linear_map.h"

namespace farn6 {

namespace {

constexpr double kEmptyRange = 1e-9;
constexpr double kSmallestStep = 1e-7;
constexpr double kReachTolerance = 1e-7;
constexpr double kZeroLabel = 1e-7;
constexpr int kMaxDecimals = 6;

// The decimals "%g" shows: "0.25" has 2, "1.5e-05" has 6, "2e+06" none.
int GDecimals(double v) {
  if (!std::isfinite(v)) return 0;
  char text[64];
  std::snprintf(text, sizeof text, "%g", v);
  const char* e = std::strchr(text, 'e');
  const char* dot = std::strchr(text, '.');
  // Digits after the dot minus the exponent: "1.5e-05" has 1 digit plus 5, giving 6; "2e+06" gives
  // 0 − 6, raised to 0.
  const int exponent = e ? std::atoi(e + 1) : 0;
  int digits = 0;
  if (dot) {
    digits = static_cast<int>((e ? e : text + std::strlen(text)) - dot - 1);
  }
  return std::max(0, digits - exponent);
}

}  // namespace

ScaleTicks MakeScaleTicks(double from, double to, double step) {
  ScaleTicks ticks;
  const double range = std::fabs(to - from);
  // The negated comparison also returns no ticks for a NaN range.
  if (!(range >= kEmptyRange)) return ticks;
  double s = std::fabs(step);
  // A zero, tiny or NaN step becomes the whole range, so only the two ends are produced.
  if (!(s >= kSmallestStep)) s = range;
  if (to < from) s = -s;
  for (int i = 0; i < kMaxTickLabels; ++i) {
    const double v = from + i * s;
    // The tolerance lets a last value that rounding puts just past `to` still count, in both
    // directions.
    if (s > 0 ? v > to + kReachTolerance : v < to - kReachTolerance) break;
    ticks.values.push_back(v);
  }
  ticks.decimals = std::min(
      kMaxDecimals,
      std::max({GDecimals(from), GDecimals(to), GDecimals(std::fabs(s))}));
  return ticks;
}

std::string TickLabel(double value, int decimals) {
  // Values that are zero up to rounding would otherwise print as "-0.00".
  if (std::fabs(value) < kZeroLabel) value = 0;
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // The first call only measures; the second writes into a string of exactly that length.
  const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  std::snprintf(out.data(), out.size() + 1, "%.*f", decimals, value);
  return out;
}

void DrawScaleAxis(const MmPainter& painter, const ScaleAxisLine& line,
                   double from, double to, double step) {
  // The map places nothing on a narrower range; labels would pile up at 0.
  if (!(std::fabs(to - from) >= kNarrowestRange)) return;
  const ScaleTicks ticks = MakeScaleTicks(from, to, step);
  for (double v : ticks.values) {
    painter.TextMm(LinearMap(v, from, to, line.x1, line.x2),
                   LinearMap(v, from, to, line.y1, line.y2),
                   TickLabel(v, ticks.decimals));
  }
}

}  // namespace farn6
