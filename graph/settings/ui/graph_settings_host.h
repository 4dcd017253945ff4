// What the settings dialogs of the graph program need from its window: the
// settings in memory, a way to store them, and the chart to show after OK.
// The window implements it; tests use a small fake.
#ifndef FARN6_GRAPH_SETTINGS_UI_GRAPH_SETTINGS_HOST_H_
#define FARN6_GRAPH_SETTINGS_UI_GRAPH_SETTINGS_HOST_H_

#include <string>
#include <vector>

#include "common/install/install_location.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"

class QWidget;

namespace farn6 {

class CommandTable;
class UiServices;

class GraphSettingsHost {
 public:
  virtual ~GraphSettingsHost() = default;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  // Sys2.ndx as loaded for this run.
  virtual GraphSettings& settings() = 0;
  // Writes Sys2.ndx; false when it could not be written (the settings then
  // stay in memory for the run).
  virtual bool SaveSettings() = 0;
  // The seven fonts in use; SaveFont writes Fntz<n>.ndx (n = 1..7), false
  // when it could not be written.
  virtual GraphFonts& fonts() = 0;
  virtual bool SaveFont(int font_number) = 0;
  // The document's `GraphSettingsLines` (field 1 of rows 1 to 90), which
  // hold the page-footer blocks of the three charts.
  virtual SoilChartTables& soil_chart() = 0;
  // The printer's paper in whole mm, asked again each time.
  virtual int paper_width_mm() = 0;
  virtual int paper_height_mm() = 0;
  // The bottom edge of the frame of a scatter plot or histogram in mm on
  // the chart plane (top margin + the frame's height).
  virtual double frame_bottom_mm(ChartKind kind) = 0;
  // Makes `kind` the chart shown.
  virtual void ShowChart(ChartKind kind) = 0;
  virtual void Redraw() = 0;
  // The installation folder in drive-letter form ("E:\...").
  virtual std::string install_root() { return DefaultInstallLocation().Root(); }
};

// Registers the style commands (soil chart, scatter plot, histogram),
// margins and company name, boring patterns, fonts and the three page
// footers; `host` must
// outlive `table`.
void RegisterGraphSettingsCommands(CommandTable& table,
                                   GraphSettingsHost& host);

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_UI_GRAPH_SETTINGS_HOST_H_
