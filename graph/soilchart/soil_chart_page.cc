#include "graph/soilchart/soil_chart_page.h"

#include "common/draw/primitives.h"
#include "common/text/records.h"
#include "graph/app/graph_page.h"
#include "graph/draw/chart_footer.h"
#include "graph/draw/chart_setup.h"

namespace farn6 {

namespace {

constexpr int kCompanyNameLine = 39;
// The company name's left edge; its top lies the margin settings' distance
// below the soil chart's bottom line.
constexpr double kCompanyNameX = 1.0;

void DrawCompanyName(Canvas& canvas, const ChartFrame& frame,
                     const SoilChartPageInput& in, Messages& messages) {
  const std::string& name = in.soil.Setting(kCompanyNameLine);
  if (name.empty()) return;
  const ChartFontOption font = ChartFont(in.fonts, graph_font::kHeading);
  if (!MakeFont(canvas, font.color,
                ChartFontUnits(font.points, frame.device.dpi_y), font.face)) {
    messages.push_back(Message::Literal(kCantCreateFont));
  }
  canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  const double offset = ParseDouble(in.settings.company_position);
  MmPainter(canvas, frame.mapping)
      .TextMm(kCompanyNameX, kSoilChartBottomLineY + offset, name);
}

}  // namespace

Messages DrawSoilChart(Canvas& canvas, const SoilChartPageInput& in) {
  Messages messages;
  ChartPageOptions options;
  options.margins = PageMargins(in.settings);
  options.font = ChartFont(in.fonts, graph_font::kTitle);
  const ChartFrame frame = PrepareChart(canvas, options, messages);
  DrawCompanyName(canvas, frame, in, messages);
  return messages;
}

}  // namespace farn6
