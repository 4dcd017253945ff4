// One page of the soil chart (土性図) up to its footer: the form, the
// heading block, the five figures with the gathered test values and the
// boring column, for the depths from `page_top` down one page span.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_PAGE_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_PAGE_H_

#include <filesystem>

#include "common/draw/canvas.h"
#include "common/text/message.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/boring_column.h"

namespace farn6 {

struct SoilChartPageInput {
  const SoilChartTables& soil;
  const GraphSettings& settings;
  const GraphFonts& fonts;
  // What the boring column draws its patterns with (colours, style).
  BoringColumnResources column{};
  double page_top = 0;  // m, the depth at the graph area's top
};

// Draws the page with the chart mapping of the margins; what could not be
// drawn comes back as messages.
Messages DrawSoilChart(Canvas& canvas, const SoilChartPageInput& in);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_PAGE_H_
