// The contents of the soil chart's five figures: each graph item's heading
// row and scale, and the gathered test values of every data-sheet file as
// symbols joined by lines, with the sample marks, depths, numbers and
// ground-material names of the sample column beside them.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_VALUES_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_VALUES_H_

#include <filesystem>

#include "common/draw/primitives.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/soil_chart_layout.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// The scale an item is plotted on, from its defining item (item 14 keeps
// its own while item 13 has no test name).
struct ItemScale {
  double from = 0;
  double to = 0;
};
ItemScale ScaleOfItem(const TextTable& items, int item);

// The heading rows of items 3 to 15 in the font made, whose character
// size is `font`; item-name pictures come from `pictures`. True when an
// item asks for the test-condition labels (quantity 34, or "試験" in its
// test name).
bool DrawItemHeadings(const MmPainter& painter, const TextTable& items,
                      const std::filesystem::path& pictures,
                      const CharSizeMm& font);

// The tick labels of the items that define a scale, centred on their
// values and standing on the upper (y 47) or lower (y 55) scale line, in
// the font made. A label at a figure's edge is moved just inside it, clear
// of the next figure's label on the same line.
void DrawItemScales(const MmPainter& painter, const TextTable& items);

struct SoilChartDataInput {
  const SoilChartTables& soil;
  const GraphSettings& settings;
  DepthAxis axis;
  CharSizeMm font;  // the data font, made
  bool condition_labels = false;
};

// Every record of `soil.data`; the caller clips to the graph area.
void DrawSoilChartData(const MmPainter& painter, const SoilChartDataInput& in);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_VALUES_H_
