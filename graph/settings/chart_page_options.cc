#include "graph/settings/chart_page_options.h"

namespace farn6 {

ChartFontOption ChartFont(const GraphFonts& fonts, int font_number) {
  const FontSetting& font = fonts[font_number - 1];
  return {font.face, font.size, font.color};
}

ChartMargins PageMargins(const GraphSettings& settings) {
  return {static_cast<double>(settings.left_margin),
          static_cast<double>(settings.top_margin)};
}

}  // namespace farn6
