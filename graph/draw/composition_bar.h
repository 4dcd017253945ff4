// The grain-size composition of a sample as a bar of four hatched parts:
// clay, silt, sand and gravel, each as wide as its percentage on the
// figure's scale. The soil chart's first figure draws one per sample and a
// legend bar of four equal parts in its heading.
#ifndef FARN6_GRAPH_DRAW_COMPOSITION_BAR_H_
#define FARN6_GRAPH_DRAW_COMPOSITION_BAR_H_

#include <limits>

#include "common/color.h"
#include "common/draw/primitives.h"

namespace farn6 {

// Percentages.
struct Composition {
  double clay = 0;
  double silt = 0;
  double sand = 0;
  double gravel = 0;
};

struct CompositionBarLayout {
  // The value range from..to lies on x1..x2 (mm); the bar spans y1..y2.
  double from = 0, to = 100;
  double x1 = 0, x2 = 0;
  double y1 = 0, y2 = 0;
  // Gravel circles every `gravel_step` mm along a row, rows every
  // `gravel_row_step` mm.
  double gravel_step = 3.2;
  double gravel_row_step = 1.4;
  // Only rows within visible_top … visible_bottom (mm) are hatched, in the
  // places they have in the whole bar: the rest lie outside the clip.
  double visible_top = -std::numeric_limits<double>::infinity();
  double visible_bottom = std::numeric_limits<double>::infinity();
  // Outlines and hatching; sand strokes one pixel wider.
  int pen_width = 1;
  ColorRef color = 0;
};

// The legend bar's and a sample's gravel spacing.
inline constexpr double kLegendGravelStep = 3.0;
inline constexpr double kLegendGravelRowStep = 1.1;
inline constexpr double kSampleGravelStep = 3.2;
inline constexpr double kSampleGravelRowStep = 1.4;

// Nothing when the four add up to 0 or less, or when the range is too
// narrow to place them. Parts end where their running total falls on the
// scale, within the bar's span; an empty part draws nothing.
void DrawCompositionBar(const MmPainter& painter, const Composition& parts,
                        const CompositionBarLayout& layout);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_COMPOSITION_BAR_H_
