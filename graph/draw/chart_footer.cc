#include "graph/draw/chart_footer.h"

#include "common/draw/primitives.h"
#include "common/text/common_string_ids.h"

namespace farn6 {

void DrawChartFooter(Canvas& canvas, const ChartMargins& margins,
                     const FooterTexts& texts, int page, double reference_y,
                     const ChartFontOption& font, Messages& messages) {
  const std::string text = ComposeFooterText(texts, page);
  if (text.empty()) return;
  const ChartDevice device = ChartDevice::Of(canvas);
  if (!MakeFont(canvas, font.color, ChartFontUnits(font.points, device.dpi_y),
                font.face)) {
    messages.push_back(Message::Numbered(common_string::kCantCreateFont));
  }
  const FooterPlacement place = PlaceFooter(texts, reference_y);
  // Below the line the chart's own top margin still applies; from the
  // paper's edges neither margin does.
  ChartMargins footer_margins{0, place.from_paper_top ? 0 : margins.top};
  const MmPainter painter(canvas, ChartMapping(device, footer_margins));
  canvas.SetTextAlign(place.centred ? HAlign::kCenter : HAlign::kLeft,
                      VAlign::kTop);
  painter.TextMm(place.x, place.y, text);
  canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
}

}  // namespace farn6
