// Soil patterns as bitmaps: the figures of the pattern library painted onto
// a white bitmap 8.2 mm wide (the nominal width of a pattern cell) and as
// high as the figure's vertical period, so that copies stacked downwards
// continue the figure without a seam. Layers are painted one over another
// as the boring column combines bitmaps (white stays transparent).
#ifndef FARN6_COMMON_DRAW_PATTERNS_PATTERN_BITMAP_H_
#define FARN6_COMMON_DRAW_PATTERNS_PATTERN_BITMAP_H_

#include <cstdint>
#include <vector>

#include "common/color.h"
#include "common/draw/bmp_file.h"

namespace farn6 {

inline constexpr double kPatternBitmapWidthMm = 8.2;
// 200 pixels over 8.2 mm, about a printer's 600 dpi: the lattice rows (W/40)
// stay 5 pixels apart, and the figures' steps, set in shares of the width,
// fall on whole pixels as often as possible.
inline constexpr int kPatternBitmapWidthPx = 200;
// The tallest period looked for; a figure without an exact period up to
// here takes the one that repeats best.
inline constexpr int kMaxPatternPeriodPx = 600;

// One figure of the pattern library. `start` and `fill` are shares of the
// width: the figure is drawn from x = start × W with that fill (an
// alternation draws its two members side by side).
struct PatternLayer {
  long type = 0;
  ColorRef color = 0;
  int variant = 0;
  double start = 0;
  double fill = 1;
};

int PatternBitmapPixelsPerMetre();

// The layers painted over a tall strip; the bitmap is one vertical period
// of it, taken at a whole number of periods from the strip's top so that it
// starts as the figure starts. `seam_pixels`, when given, gets the pixels of
// the strip that one period down does not repeat (0: copies join without a
// seam).
RgbImage DrawPatternBitmap(const std::vector<PatternLayer>& layers,
                           int64_t* seam_pixels = nullptr);

// The vertical period of `strip` in rows, looked for between rows `from`
// and `to`: the smallest shift that repeats every row there, else the one
// with the fewest differing pixels (given in `diff`).
int VerticalPeriod(const RgbImage& strip, int from, int to, int max_period,
                   int64_t* diff = nullptr);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_PATTERNS_PATTERN_BITMAP_H_
