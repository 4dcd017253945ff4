// What every chart does before it draws (each repaint, each printed page):
// the device state from the canvas, the mapping from the margins, the
// chart's heading font and the character size it lays its texts out with.
#ifndef FARN6_GRAPH_DRAW_CHART_SETUP_H_
#define FARN6_GRAPH_DRAW_CHART_SETUP_H_

#include <string>

#include "common/color.h"
#include "common/draw/canvas.h"
#include "common/draw/mm_mapping.h"
#include "common/text/message.h"
#include "graph/draw/chart_mapping.h"

namespace farn6 {

// One font of the graph settings: face as stored (CP932), size in points.
struct ChartFontOption {
  std::string face;
  double points = 0;
  ColorRef color = 0;
};

// trunc(points × dpi / per_inch) device units; the charts' scale labels
// use 90 per inch for a font at 80 %.
int ChartFontUnits(double points, double dpi, double per_inch = 72.0);

struct ChartPageOptions {
  ChartMargins margins;
  // The soil chart's title font, or the scatter's and histogram's heading
  // font.
  ChartFontOption font;
  // Soil chart only: the depth-scale denominator (100 when not above 0),
  // the display start depth and the overlap depth (negative counts as 0).
  double depth_scale = 100;
  double start_depth = 0;
  double overlap_depth = 0;
};

struct ChartFrame {
  ChartDevice device;
  MmMapping mapping;
  // One character of the font: device units, and mm on the plane.
  int char_width = 0;
  int char_height = 0;
  double char_width_mm = 0;
  double char_height_mm = 0;
  bool font_made = false;
  double depth_scale_factor = 1.0;  // n / 100
  double start_depth = 0;
  double overlap_depth = 0;
};

// Reads the device, makes the font (the previous one stays, and "Can't
// create font" is added to `messages`, when it cannot be made) and returns
// what the chart draws with.
ChartFrame PrepareChart(Canvas& canvas, const ChartPageOptions& options,
                        Messages& messages);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_CHART_SETUP_H_
