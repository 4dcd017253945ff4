// The tick labels of a linear scale: the soil chart's figure scales and the
// scatter plot's and histogram's axes.
#ifndef FARN6_GRAPH_DRAW_SCALE_AXIS_H_
#define FARN6_GRAPH_DRAW_SCALE_AXIS_H_

#include <string>
#include <vector>

#include "common/draw/primitives.h"

namespace farn6 {

inline constexpr int kMaxTickLabels = 103;

struct ScaleTicks {
  std::vector<double> values;
  int decimals = 0;  // every label is printed with this many
};

// The values from `from` to `to` (reached within 1e-7) every |step|, the
// step turned round when `to` is smaller and taken as the whole range when
// below 1e-7; at most kMaxTickLabels. None when the ends differ by less
// than 1e-9. The decimals are the most that "%g" shows of the ends and the
// step, 6 at most.
ScaleTicks MakeScaleTicks(double from, double to, double step);

// "%.<decimals>f", with a value within 1e-7 of zero printed as 0.
std::string TickLabel(double value, int decimals);

// The line the labels are set along, mm: `from` lies at (x1, y1), `to` at
// (x2, y2).
struct ScaleAxisLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Writes each tick label at its value's place on the line with the text
// alignment in force. Nothing when the range is too narrow to place values.
void DrawScaleAxis(const MmPainter& painter, const ScaleAxisLine& line,
                   double from, double to, double step);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_SCALE_AXIS_H_
