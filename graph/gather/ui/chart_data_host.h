// What the file-list dialogs of the graph program need from its
// window: the document's tables, the installation (folder memories and the
// variable names), the settings (Enter key, list scroll) and the chart to
// recompute and show after a gathering. The window implements it; tests use
// a small fake.
#ifndef FARN6_GRAPH_GATHER_UI_CHART_DATA_HOST_H_
#define FARN6_GRAPH_GATHER_UI_CHART_DATA_HOST_H_

#include <filesystem>

#include "graph/model/graph_tables.h"

class QWidget;

namespace farn6 {

class CommandTable;
class InstallContext;
class UiServices;
struct GraphSettings;

class ChartDataHost {
 public:
  virtual ~ChartDataHost() = default;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  virtual GraphTables& tables() = 0;
  virtual const InstallContext& install_context() = 0;
  virtual GraphSettings& settings() = 0;
  // The folder of the document shown, where listed files relative to it
  // start and where a listed file no longer where its cell says is looked
  // for; empty for a document never saved.
  virtual std::filesystem::path document_folder() { return {}; }
  // A gathering of `kind` was confirmed: its results are computed again,
  // it becomes the chart shown and is redrawn.
  virtual void DataGathered(ChartKind kind) = 0;
};

// Commands 130 (soil chart), 140 (scatter plot) and 171 (histogram): the
// file dialog of the chart, and on OK its gathering; `host` must outlive
// `table`.
void RegisterChartDataCommands(CommandTable& table, ChartDataHost& host);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_UI_CHART_DATA_HOST_H_
