// Commands 130, 140 and 171: the file dialog of a chart, then its gathering.
#include <QDialog>
#include <algorithm>

#include "common/install/install_context.h"
#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/gather/ui/chart_data_host.h"
#include "graph/gather/ui/chart_files_dlg.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/file_problem.h"
#include "graph/model/grf_command_ids.h"
#include "graph/model/grf_string_ids.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

namespace {

// The list dialogs open scrolled to their end from this setting on.
constexpr int kScrollListsToEnd = 100;

// Listed files are read from the disk, relative ones and moved ones from
// the document's folder; one that cannot be read says why (4014 when it is
// missing) and asks Retry (OK) or Cancel.
SheetSource AskingSource(ChartDataHost& host) {
  SheetSource source;
  UiServices& services = host.services();
  source.ask_retry = [&services](const std::filesystem::path& path) {
    const Message m = UnreadableFileMessage(path);
    return services.Message(Utf8ToCp932(MessageText(m)), Buttons::kOkCancel,
                            MessageIcon::kWarning) == Answer::kOk;
  };
  source.document_folder = host.document_folder();
  return source;
}

// The test names of the installation's default sheet; a sheet that cannot
// be read leaves the names empty and is reported.
VariableCatalogue Variables(ChartDataHost& host) {
  VariableCatalogue catalogue;
  ShowMessages(
      host.services(),
      LoadVariableCatalogue(host.install_context().File(kVariableNamesSheet),
                            catalogue));
  return catalogue;
}

bool Gather(ChartDataHost& host, ChartKind kind, const SheetSource& source) {
  GraphTables& tables = host.tables();
  switch (kind) {
    case ChartKind::kSoilChart: {
      Messages messages;
      // A cancelled retry of the boring file gathers nothing.
      const bool read = ReadBoringLayers(tables.soil, source, messages);
      ShowMessages(host.services(), messages);
      if (!read) return false;
      SoilChartGathering result = GatherSoilChart(tables.soil, source);
      // The boring file is read twice: where it was found is said once.
      std::erase_if(result.messages, [&messages](const Message& m) {
        return std::find(messages.begin(), messages.end(), m) != messages.end();
      });
      ShowMessages(host.services(), result.messages);
      return result.gathered;
    }
    case ChartKind::kScatter: {
      const ScatterGathering result = GatherScatter(tables.scatter, source);
      ShowMessages(host.services(), result.messages);
      return result.gathered;
    }
    case ChartKind::kHistogram: {
      const GatherResult result = GatherHistogram(tables.histogram, source);
      ShowMessages(host.services(), result.messages);
      return result.gathered;
    }
  }
  return false;
}

void RunFiles(ChartDataHost& host, ChartKind kind) {
  const VariableCatalogue catalogue = Variables(host);
  const SheetSource source = AskingSource(host);
  ChartFilesDlg dialog(kind, host.tables(), host.install_context(), catalogue,
                       host.settings().list_scroll >= kScrollListsToEnd,
                       host.services(),
                       EnterModeFromSetting(host.settings().enter_key_mode),
                       source, host.window());
  if (dialog.exec() != QDialog::Accepted) return;
  if (Gather(host, kind, source)) host.DataGathered(kind);
}

}  // namespace

void RegisterChartDataCommands(CommandTable& table, ChartDataHost& host) {
  ChartDataHost* h = &host;
  const std::pair<int, ChartKind> commands[] = {
      {grf_command::kSoilChartFiles, ChartKind::kSoilChart},
      {grf_command::kScatterFiles, ChartKind::kScatter},
      {grf_command::kHistogramFiles, ChartKind::kHistogram}};
  for (const auto& [id, kind] : commands) {
    const ChartKind k = kind;
    table.SetHandler(id, [h, k] { RunFiles(*h, k); });
  }
}

}  // namespace farn6
