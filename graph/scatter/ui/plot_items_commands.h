// The items commands of the scatter plot and the histogram (32772 "グラフ項目
// 見出し 書式" of each menu) over what they need from the window: the plot
// tables, the installation, and a way to gather the chart's data again.
// The window implements the host; tests use a small fake.
#ifndef FARN6_GRAPH_SCATTER_UI_PLOT_ITEMS_COMMANDS_H_
#define FARN6_GRAPH_SCATTER_UI_PLOT_ITEMS_COMMANDS_H_

#include "graph/model/graph_tables.h"
#include "graph/settings/graph_installation.h"

class QWidget;

namespace farn6 {

class CommandTable;
class UiServices;

namespace plot_items_command {
inline constexpr int kScatterItems = 32772;
inline constexpr int kHistogramItems = 32773;
}  // namespace plot_items_command

class PlotItemsHost {
 public:
  virtual ~PlotItemsHost() = default;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  virtual ScatterTables& scatter_tables() = 0;
  virtual HistogramTables& histogram_tables() = 0;
  // The folder (Dptn.mst, dSiken.shw, folder memories) and the settings
  // (the Enter mode).
  virtual GraphInstallation& installation() = 0;
  // The chart's data gathered again from its file list after a variable,
  // a log switch or the histogram's classes changed.
  virtual void Regather(ChartKind kind) = 0;
  virtual void ShowChart(ChartKind kind) = 0;
  virtual void Redraw() = 0;
};

// Opening either dialog makes its chart the one shown, even when it is
// cancelled. `host` must outlive `table`.
void RegisterPlotItemsCommands(CommandTable& table, PlotItemsHost& host);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_UI_PLOT_ITEMS_COMMANDS_H_
