#include "graph/draw/chart_setup.h"

#include <algorithm>

#include "common/draw/primitives.h"
#include "common/text/common_string_ids.h"

namespace farn6 {

namespace {

constexpr double kDefaultDepthScale = 100.0;

}  // namespace

int ChartFontUnits(double points, double dpi, double per_inch) {
  return ClampDevice(points * dpi / per_inch);
}

ChartFrame PrepareChart(Canvas& canvas, const ChartPageOptions& options,
                        Messages& messages) {
  ChartFrame f;
  f.device = ChartDevice::Of(canvas);
  f.mapping = ChartMapping(f.device, options.margins);
  f.start_depth = options.start_depth;
  f.overlap_depth = std::max(0.0, options.overlap_depth);
  const double n =
      options.depth_scale > 0 ? options.depth_scale : kDefaultDepthScale;
  f.depth_scale_factor = n / 100.0;

  f.char_height = ChartFontUnits(options.font.points, f.device.dpi_y);
  f.char_width = ChartFontUnits(options.font.points, f.device.dpi_x);
  // A device without resolution has no millimetres to measure in.
  if (f.device.scale_x > 0) f.char_width_mm = f.char_width / f.device.scale_x;
  if (f.device.scale_y > 0) {
    f.char_height_mm = f.char_height / f.device.scale_y;
  }
  f.font_made =
      MakeFont(canvas, options.font.color, f.char_height, options.font.face);
  if (!f.font_made)
    messages.push_back(Message::Numbered(common_string::kCantCreateFont));
  return f;
}

}  // namespace farn6
