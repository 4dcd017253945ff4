#include "graph/model/graph_tables.h"

namespace farn6 {

void SoilChartTables::Clear() {
  settings.Clear();
  layers.Clear();
  items.Clear();
  files.Clear();
  layers.At(0, 1).assign(1, '0');  // row 0 is outside Set's range
}

void PlotTables::Clear() {
  settings.Clear();
  files.Clear();
  conditions.Clear();
}

void HistogramTables::Clear() {
  PlotTables::Clear();
  class_counts.fill(0);
}

void GraphTables::Clear(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      soil.Clear();
      break;
    case ChartKind::kScatter:
      scatter.Clear();
      break;
    case ChartKind::kHistogram:
      histogram.Clear();
      break;
  }
}

}  // namespace farn6
