/*
 * Helpers every part of a soil-chart page shares: a flag test on a settings line, the depth scale
 * and the page span derived from it, the mapping of a depth to a y on the graph area, and the
 * making of a graph font with its character size in mm.
 */
#include "graph/soilchart/soil_chart_layout.h"

#include "common/draw/primitives.h"
#include "common/text/common_string_ids.h"
#include "common/text/records.h"
#include "graph/draw/chart_setup.h"
#include "graph/draw/linear_map.h"
#include "graph/soilchart/soil_chart_paging.h"

namespace farn6 {

bool ChartFlag(const SoilChartTables& soil, int line) {
  return soil.Setting(line) == "1";
}

double SoilChartDepthScale(const SoilChartTables& soil) {
  return DepthScale(soil);
}

double SoilChartPageSpan(const SoilChartTables& soil) {
  // The span grows with n: 1/200 gives 20 × 200 / 100 = 40 m, and 1/50 gives 10 m.
  return kSpanAt100 * DepthScale(soil) / kDefaultDepthScale;
}

double DepthAxis::Y(double depth) const {
  // Maps page_top to page_bottom onto 55 to 255 mm. With page_top 20 and span 20, depth 25 gives
  // 55 + 5 / 20 × 200 = 105.
  return LinearMap(depth, page_top, page_bottom(), kGraphTopY, kGraphBottomY);
}

CharSizeMm UseChartFont(Canvas& canvas, const ChartDevice& device,
                        const GraphFonts& fonts, int number, Messages& messages,
                        double per_inch) {
  const FontSetting& font = fonts[number - 1];
  // Height uses the vertical dpi and width the horizontal one, so a device with unequal
  // resolutions still gets the font's own proportions.
  const int height = ChartFontUnits(font.size, device.dpi_y, per_inch);
  const int width = ChartFontUnits(font.size, device.dpi_x, per_inch);
  if (!MakeFont(canvas, font.color, height, font.face)) {
    messages.push_back(Message::Numbered(common_string::kCantCreateFont));
  }
  CharSizeMm size;
  // Each dimension is divided only when the device reports a positive density; otherwise it stays
  // 0.
  if (device.units_per_mm_x > 0) size.width = width / device.units_per_mm_x;
  if (device.units_per_mm_y > 0) size.height = height / device.units_per_mm_y;
  return size;
}

}  // namespace farn6
