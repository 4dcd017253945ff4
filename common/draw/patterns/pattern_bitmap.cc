#include "common/draw/patterns/pattern_bitmap.h"

#include <cstdint>
#include <limits>

#include "common/draw/mm_mapping.h"
#include "common/draw/patterns/pattern_legend.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/primitives.h"
#include "common/draw/raster_canvas.h"

namespace farn6 {

namespace {

constexpr double kScale = kPatternBitmapWidthPx / kPatternBitmapWidthMm;
constexpr double kMillimetresPerMetre = 1000.0;
// Rows cut at the strip's top and bottom edges differ from the rest: the
// period is looked for between these margins.
constexpr int kTopMarginPx = 300;
constexpr int kBottomMarginPx = 100;
// Device positions are truncated; a figure's steps often land a rounding
// error short of a whole pixel, and truncation would then jitter a row by one
// pixel from period to period. Shifting by this fraction (one no step of the
// figures ends on) makes every such position land on the same pixel.
constexpr double kPixelShift = 0.37;
constexpr int kStripPx = kTopMarginPx + 2 * kMaxPatternPeriodPx + 400;

}  // namespace

int PatternBitmapPixelsPerMetre() {
  return static_cast<int>(kScale * kMillimetresPerMetre + 0.5);
}

int VerticalPeriod(const RgbImage& strip, int from, int to, int max_period,
                   int64_t* diff_out) {
  int best = 1;
  int64_t best_diff = std::numeric_limits<int64_t>::max();
  for (int p = 1; p <= max_period; ++p) {
    int64_t diff = 0;
    for (int y = from; y + p < to && diff < best_diff; ++y) {
      for (int x = 0; x < strip.width; ++x) {
        diff += strip.at(x, y) != strip.at(x, y + p);
      }
    }
    if (diff < best_diff) {
      best_diff = diff;
      best = p;
      if (diff == 0) break;
    }
  }
  if (diff_out) *diff_out = best_diff;
  return best;
}

RgbImage DrawPatternBitmap(const std::vector<PatternLayer>& layers,
                           int64_t* seam_pixels) {
  RasterCanvas canvas(kPatternBitmapWidthPx, kStripPx, kScale * kMmPerInch);
  // The legend's hairline, so bitmaps and drawn figures look alike.
  const int pen = PatternPenWidth(canvas.DpiY());
  const MmMapping mapping =
      MmMapping::Linear(kScale, kScale, 0, 0, kPixelShift, kPixelShift);
  const MmPainter painter(canvas, mapping);
  const double height_mm = kStripPx / kScale;
  for (const PatternLayer& l : layers) {
    const double x1 = l.start * kPatternBitmapWidthMm;
    DrawPattern(painter, l.type, x1, 0, x1 + kPatternBitmapWidthMm, height_mm,
                l.fill, pen, l.color, l.variant);
  }
  const RgbImage& strip = canvas.image();
  const int period =
      VerticalPeriod(strip, kTopMarginPx, kStripPx - kBottomMarginPx,
                     kMaxPatternPeriodPx, seam_pixels);
  const int top = (kTopMarginPx + period - 1) / period * period;
  RgbImage out(kPatternBitmapWidthPx, period);
  for (int y = 0; y < period; ++y) {
    for (int x = 0; x < out.width; ++x) out.at(x, y) = strip.at(x, top + y);
  }
  return out;
}

}  // namespace farn6
