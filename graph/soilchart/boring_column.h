// The boring column of the soil chart: layer depths, soil-symbol patterns
// (drawn figures or bitmaps), field soil names with their leaders and the
// water-level mark, on the depth axis of the page.
#ifndef FARN6_GRAPH_SOILCHART_BORING_COLUMN_H_
#define FARN6_GRAPH_SOILCHART_BORING_COLUMN_H_

#include <map>

#include "common/color.h"
#include "common/draw/primitives.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

// Pattern colours of PtnvcJG.ndx by pattern number (at most 110 entries).
// Not "PatternColourTable": the master files name their reader so.
using PatternColourMap = std::map<long, ColorRef>;

// What the column needs beyond the tables and the settings.
struct BoringColumnResources {
  const PatternColourMap* colours = nullptr;  // none: every pattern black
  bool jacic = true;  // the boring file's style: JACIC, or simple
};

struct BoringColumnInput {
  const SoilChartTables& soil;  // layers (fields 12-14 analysed), settings
  const GraphSettings& settings;
  BoringColumnResources resources;
  double page_top = 0;      // D0, m
  double page_bottom = 20;  // D1, m
  double ground_elevation = -999.9;
  // The data font, already made on the canvas: its character size in mm.
  double char_width_mm = 0;
  double char_height_mm = 0;
};

// Draws the column after the figures, without a clip of the caller's.
void DrawBoringColumn(const MmPainter& painter, const BoringColumnInput& in);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_BORING_COLUMN_H_
