/*
 * Registers handlers for two soil chart commands on a command table. Each handler runs a modal
 * dialog over the host's tables and installation and always redraws afterwards. The scale format
 * is stored, and paging refreshed, only when OK is pressed. The graph items dialog first switches
 * the view to the soil chart and loads the test formats from the variable catalogue.
 */
#include "graph/soilchart/ui/soil_chart_commands.h"

#include "common/ui/command_table.h"
#include "common/ui/show_messages.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/soilchart/ui/graph_items_dlg.h"
#include "graph/soilchart/ui/scale_format_dlg.h"

namespace farn6 {

namespace {

// The dialogs take the Enter key mode from the installation settings.
EnterMode Enter(SoilChartHost& host) {
  return EnterModeFromSetting(host.installation().settings.enter_key_mode);
}

void RunScaleFormat(SoilChartHost& host) {
  SoilChartTables& soil = host.soil_chart();
  GraphInstallation& installation = host.installation();
  ScaleFormatDlg dialog(soil, installation.settings.company_name,
                        host.services(), Enter(host), host.window());
  // The form is stored, and the chart repaged, only on OK; a cancel changes nothing but still
  // redraws.
  if (dialog.exec() == QDialog::Accepted) {
    dialog.form().Store(soil);
    host.ShowChart(ChartKind::kSoilChart);
    host.SoilChartPagingChanged();
  }
  host.Redraw();
}

void RunGraphItems(SoilChartHost& host) {
  host.ShowChart(ChartKind::kSoilChart);
  GraphInstallation& installation = host.installation();
  // The test names as the installation's default sheet gives them now.
  VariableCatalogue catalogue;
  // Load failures are only shown, so the dialog still opens with whatever formats the catalogue
  // holds.
  ShowMessages(host.services(),
               LoadVariableCatalogue(
                   installation.InstallFile(kVariableNamesSheet), catalogue));
  GraphItemsDlg dialog(host.soil_chart().items, catalogue.formats(),
                       installation.context, host.services(), Enter(host),
                       host.window());
  // The result is not checked because the dialog writes the items itself, on OK or when a file is
  // loaded.
  dialog.exec();
  host.Redraw();
}

}  // namespace

void RegisterSoilChartCommands(CommandTable& table, SoilChartHost& host) {
  // The handlers capture a pointer to the host, which is why the host must outlive the table.
  SoilChartHost* h = &host;
  table.SetHandler(soil_chart_command::kScaleFormat,
                   [h] { RunScaleFormat(*h); });
  table.SetHandler(soil_chart_command::kGraphItems, [h] { RunGraphItems(*h); });
}

}  // namespace farn6
