// Small marks of the soil chart: the water level in the boring column and
// the brackets around the depth heading's "標尺".
#ifndef FARN6_GRAPH_DRAW_CHART_MARKS_H_
#define FARN6_GRAPH_DRAW_CHART_MARKS_H_

#include "common/color.h"
#include "common/draw/primitives.h"

namespace farn6 {

// ▽ of half size 1 mm pointing at (x, y) in `symbol_width`, and three
// lines under it 3.6, 1.6 and 0.4 mm long, 0.4 mm apart, in
// `separator_width`.
void DrawWaterLevelMark(const MmPainter& painter, double x, double y,
                        int symbol_width, int separator_width,
                        ColorRef color = 0);

enum class BracketSide {
  kUpper,  // arches up, set above a text
  kLower,  // arches down, set below it
};

// A flat arch 4 mm wide centred on x, its ends at y, in four lines.
void DrawBracketMark(const MmPainter& painter, double x, double y,
                     BracketSide side, int separator_width, ColorRef color = 0);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_CHART_MARKS_H_
