// The soil chart's own commands of the 土性図 menu: 32776 "縮尺 書式"
// (dialog 134) and 32771 "グラフ項目と目盛り" (dialog 132), over what they
// need from the window. The window implements the host; tests use a small
// fake.
#ifndef FARN6_GRAPH_SOILCHART_UI_SOIL_CHART_COMMANDS_H_
#define FARN6_GRAPH_SOILCHART_UI_SOIL_CHART_COMMANDS_H_

#include "graph/model/graph_tables.h"
#include "graph/settings/graph_installation.h"

class QWidget;

namespace farn6 {

class CommandTable;
class UiServices;

namespace soil_chart_command {
inline constexpr int kScaleFormat = 32776;
inline constexpr int kGraphItems = 32771;
}  // namespace soil_chart_command

class SoilChartHost {
 public:
  virtual ~SoilChartHost() = default;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  // The chart's settings lines and graph items.
  virtual SoilChartTables& soil_chart() = 0;
  // The folder (dSiken.shw, Dptn.mst, dDflt.gfd, folder memories) and the
  // settings (the margins' company name, the Enter mode).
  virtual GraphInstallation& installation() = 0;
  // The scale and format confirmed: the screen shows page 1 from the new
  // start depth.
  virtual void SoilChartPagingChanged() = 0;
  virtual void ShowChart(ChartKind kind) = 0;
  virtual void Redraw() = 0;
};

// `host` must outlive `table`.
void RegisterSoilChartCommands(CommandTable& table, SoilChartHost& host);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_UI_SOIL_CHART_COMMANDS_H_
