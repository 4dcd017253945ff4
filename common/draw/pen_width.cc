/*
 * Turns stored pen widths into device pixels. Up to 300 dpi, or for a NaN resolution, a width is
 * returned unchanged; beyond that it is scaled, so 2 at 600 dpi gives lround(2 × 600 / 300) = 4,
 * and never less than 1.
 */
#include "common/draw/pen_width.h"

#include <algorithm>
#include <cmath>

namespace farn6 {

double PenResolution(double device_dpi) {
  return device_dpi > kPenWidthDpi ? kPenWidthDpi : device_dpi;
}

int DevicePenWidth(int stored, double device_dpi) {
  // Zero or negative widths also pass through unchanged, so a width of 0 still switches a line
  // off.
  if (stored <= 0 || !(device_dpi > kPenWidthDpi)) return stored;
  const double width = stored * device_dpi / kPenWidthDpi;
  if (!(width < 1e6)) return 1000000;  // a nonsense resolution stays bounded
  return std::max(1, static_cast<int>(std::lround(width)));
}

}  // namespace farn6
