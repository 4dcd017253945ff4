// What the graph settings give every chart page before it draws: the
// margins of Sys2.ndx and a font of the installation as a chart font.
#ifndef FARN6_GRAPH_SETTINGS_CHART_PAGE_OPTIONS_H_
#define FARN6_GRAPH_SETTINGS_CHART_PAGE_OPTIONS_H_

#include "graph/draw/chart_mapping.h"
#include "graph/draw/chart_setup.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

ChartFontOption ChartFont(const GraphFonts& fonts, int font_number);
ChartMargins PageMargins(const GraphSettings& settings);

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_CHART_PAGE_OPTIONS_H_
