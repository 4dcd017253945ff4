// What the parts of a soil-chart page share: the settings lines they read,
// the graph area and its depth axis, and the fonts they write with.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_LAYOUT_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_LAYOUT_H_

#include "common/draw/canvas.h"
#include "common/text/message.h"
#include "graph/draw/chart_mapping.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_fonts.h"

namespace farn6 {

// A flag line is on when it reads "1".
bool ChartFlag(const SoilChartTables& soil, int line);

// The graph area, where the depths of one page run down.
inline constexpr double kGraphTopY = 55.0;
inline constexpr double kGraphBottomY = 255.0;

// n of the depth scale 1/n: 100 when the line is not above 0.
double SoilChartDepthScale(const SoilChartTables& soil);
// Metres one page spans: 20 at 1/100.
double SoilChartPageSpan(const SoilChartTables& soil);

// Depths of a page on the graph area's height.
struct DepthAxis {
  double page_top = 0;  // D0, m
  double span = 20;     // S, m

  double page_bottom() const { return page_top + span; }
  // y = 55 + (d − D0) / S × 200.
  double Y(double depth) const;
};

// One character of a font made for the page, in mm.
struct CharSizeMm {
  double width = 0;
  double height = 0;
};

// Makes font `number` of the graph fonts at points × dpi / `per_inch`
// device units (72 its own size, 90 for 80 %) and returns its character
// size. A font that cannot be made leaves the previous one and adds
// "Can't create font"; the size is still that of the font asked for.
CharSizeMm UseChartFont(Canvas& canvas, const ChartDevice& device,
                        const GraphFonts& fonts, int number, Messages& messages,
                        double per_inch = 72.0);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_LAYOUT_H_
