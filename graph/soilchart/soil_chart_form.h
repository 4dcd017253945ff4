// The fixed form of a soil-chart page: the title, frame lines, the grid of
// the five figures, the heading block, the water-level band, the column
// headings, figure 1's composition heading and the special notes.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_FORM_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_FORM_H_

#include "common/draw/canvas.h"
#include "common/text/message.h"
#include "graph/draw/chart_setup.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/soil_chart_layout.h"

namespace farn6 {

struct SoilChartFormInput {
  const SoilChartTables& soil;
  const GraphSettings& settings;
  const GraphFonts& fonts;
  // The title font made, its character size, the mapping.
  const ChartFrame& frame;
};

// Everything of the form above the figures' item headings, in drawing
// order. Font 3 (test names) is left made; its character size is returned.
CharSizeMm DrawSoilChartForm(Canvas& canvas, const SoilChartFormInput& in,
                             Messages& messages);

// "特記事項" and the three note lines below the graph area, in the font
// made (font 3), whose character size is not needed.
void DrawSpecialNotes(Canvas& canvas, const SoilChartFormInput& in);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_FORM_H_
