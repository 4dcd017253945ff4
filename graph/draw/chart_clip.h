// Clipping a chart to a millimetre rectangle: the soil chart's figures, the
// boring column, the scatter's regression lines.
#ifndef FARN6_GRAPH_DRAW_CHART_CLIP_H_
#define FARN6_GRAPH_DRAW_CHART_CLIP_H_

#include "common/draw/canvas.h"
#include "common/draw/mm_mapping.h"
#include "common/draw/primitives.h"

namespace farn6 {

// The rectangle with corners (x1, y1) and (x2, y2) in device units, left
// above right and top above bottom whatever order the corners came in.
DevRect ChartDeviceRect(const MmMapping& mapping, double x1, double y1,
                        double x2, double y2);

// Restricts drawing to the rectangle, within the clip already in force,
// until Remove() or the end of its scope.
class ChartClip {
 public:
  ChartClip(const MmPainter& painter, double x1, double y1, double x2,
            double y2);
  ~ChartClip() { Remove(); }
  ChartClip(const ChartClip&) = delete;
  ChartClip& operator=(const ChartClip&) = delete;

  void Remove();

 private:
  Canvas* canvas_;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_CHART_CLIP_H_
