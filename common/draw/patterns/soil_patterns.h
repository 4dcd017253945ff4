// The soil-pattern library both programs draw their layers with: the figure
// of a pattern type (dots, circles, diamonds, dashes, ticks, waves,
// hatching) filling a rectangle of the paper plane, drawn with the
// millimetre primitives.
#ifndef FARN6_COMMON_DRAW_PATTERNS_SOIL_PATTERNS_H_
#define FARN6_COMMON_DRAW_PATTERNS_SOIL_PATTERNS_H_

#include <vector>

#include "common/color.h"
#include "common/draw/primitives.h"

namespace farn6 {

// Draws the figure of `type` into the rectangle x1, y1, x2, y2 (mm, x1 < x2,
// y1 < y2). `fill` is the share of the width the figure takes from the left
// (held within 0 … 1; the marks keep their size, the right part stays
// empty); `pen_width` in device pixels; `variant` moves the first row of the
// slanted-row types 1 to 8 down. Returns 1 when the type is known, 0
// otherwise (nothing drawn). A rectangle narrower or lower than 0.001 mm
// draws nothing; a row or mark step below one device unit stops its loop,
// so any rectangle draws a bounded number of strokes.
int DrawPattern(const MmPainter& painter, long type, double x1, double y1,
                double x2, double y2, double fill, int pen_width,
                ColorRef color, int variant);

// True for every type DrawPattern knows.
bool IsDrawnPattern(long type);

// The 78 types DrawPattern knows, in ascending order.
const std::vector<long>& DrawnPatternTypes();

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_PATTERNS_SOIL_PATTERNS_H_
