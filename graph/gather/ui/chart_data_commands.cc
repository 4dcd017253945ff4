// Commands 130, 140 and 171: the file dialog of a chart, then its gathering.
#include <QDialog>
#include <algorithm>
#include <filesystem>
#include <vector>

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
// missing) and asks Retry or Cancel. A cancelled file is kept in
// `left_out`, so that the user learns which file the chart lacks once the
// gathering is over.
SheetSource AskingSource(ChartDataHost& host,
                         std::vector<std::filesystem::path>& left_out) {
  SheetSource source;
  UiServices& services = host.services();
  source.ask_retry = [&services, &left_out](const std::filesystem::path& path) {
    const Message m = UnreadableFileMessage(path);
    if (services.Message(Utf8ToCp932(MessageText(m)), Buttons::kRetryCancel,
                         MessageIcon::kWarning) == Answer::kRetry)
      return true;
    left_out.push_back(path);
    return false;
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

// The gathering of `kind`: whether it replaced the data, and what it says.
struct Gathered {
  bool gathered = false;
  Messages messages;
};

Gathered Gather(GraphTables& tables, ChartKind kind,
                const SheetSource& source) {
  switch (kind) {
    case ChartKind::kSoilChart: {
      Messages messages;
      // A cancelled retry of the boring file gathers nothing.
      if (!ReadBoringLayers(tables.soil, source, messages))
        return {false, messages};
      SoilChartGathering result = GatherSoilChart(tables.soil, source);
      // The boring file is read twice: where it was found is said once.
      for (Message& m : result.messages) {
        if (std::find(messages.begin(), messages.end(), m) == messages.end())
          messages.push_back(std::move(m));
      }
      return {result.gathered, messages};
    }
    case ChartKind::kScatter: {
      ScatterGathering result = GatherScatter(tables.scatter, source);
      return {result.gathered, std::move(result.messages)};
    }
    case ChartKind::kHistogram: {
      GatherResult result = GatherHistogram(tables.histogram, source);
      return {result.gathered, std::move(result.messages)};
    }
  }
  return {};
}

// Variables are chosen in the items dialog, not here: instead of only
// saying they are missing, the message says where they are set and offers
// to open that dialog. True when the user chose to.
bool AskToChooseVariables(UiServices& services, ChartKind kind,
                          Messages& messages) {
  const auto bad = std::find_if(
      messages.begin(), messages.end(),
      [](const Message& m) { return m.id == grf_string::kBadVariables; });
  if (bad == messages.end()) return false;
  messages.erase(bad);
  ShowMessages(services, messages);
  messages.clear();
  const int question = kind == ChartKind::kHistogram
                           ? grf_string::kAskHistogramVar
                           : grf_string::kAskScatterVars;
  return services.Message(Utf8ToCp932(MessageText(Message::Numbered(question))),
                          Buttons::kYesNo,
                          MessageIcon::kQuestion) == Answer::kYes;
}

void RunFiles(CommandTable& table, ChartDataHost& host, ChartKind kind) {
  const VariableCatalogue catalogue = Variables(host);
  std::vector<std::filesystem::path> left_out;
  const SheetSource source = AskingSource(host, left_out);
  const GraphSettings& settings = host.settings();
  ResultDecimals decimals;
  decimals.correlation = settings.scatter_correlation_decimals;
  decimals.coefficients = settings.scatter_coefficient_decimals;
  decimals.mean = settings.histogram_mean_decimals;
  decimals.deviation = settings.histogram_deviation_decimals;
  ChartFilesDlg dialog(kind, host.tables(), host.install_context(), catalogue,
                       settings.list_scroll >= kScrollListsToEnd,
                       host.services(),
                       EnterModeFromSetting(settings.enter_key_mode), source,
                       decimals, host.window());
  if (dialog.exec() != QDialog::Accepted) return;
  left_out.clear();  // "読み込み" in the dialog asks through it too
  Gathered result = Gather(host.tables(), kind, source);
  const bool choose_variables =
      kind != ChartKind::kSoilChart &&
      AskToChooseVariables(host.services(), kind, result.messages);
  ShowMessages(host.services(), result.messages);
  // The soil chart ends its gathering at a cancelled file; the plots go on
  // without it.
  const int left_out_text = kind == ChartKind::kSoilChart
                                ? grf_string::kGatheringEnded
                                : grf_string::kFileLeftOut;
  for (const std::filesystem::path& path : left_out)
    ShowMessage(host.services(),
                Message::Numbered(left_out_text, PathForMessage(path)),
                MessageIcon::kInformation);
  if (result.gathered) host.DataGathered(kind);
  if (choose_variables)
    table.Execute(kind == ChartKind::kHistogram ? grf_command::kHistogramItems
                                                : grf_command::kScatterItems);
}

}  // namespace

void RegisterChartDataCommands(CommandTable& table, ChartDataHost& host) {
  ChartDataHost* h = &host;
  CommandTable* t = &table;
  const std::pair<int, ChartKind> commands[] = {
      {grf_command::kSoilChartFiles, ChartKind::kSoilChart},
      {grf_command::kScatterFiles, ChartKind::kScatter},
      {grf_command::kHistogramFiles, ChartKind::kHistogram}};
  for (const auto& [id, kind] : commands) {
    const ChartKind k = kind;
    table.SetHandler(id, [t, h, k] { RunFiles(*t, *h, k); });
  }
}

}  // namespace farn6
