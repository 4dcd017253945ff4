// grf: the graph program. Without options it opens the main window (with
// DOC, opening it); the options below run without a window.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/install/install_context.h"
#include "common/text/string_table.h"
#include "graph/app/graph_command_line.h"
#include "graph/app/graph_document.h"
#include "graph/app/new_chart.h"
#include "graph/app/ui/grf_program.h"
#include "graph/model/grf_string_ids.h"
#include "graph/settings/graph_installation.h"
#include "resources/grf_strings.h"

#ifndef FARN6_VERSION
#define FARN6_VERSION "6.3"
#endif

namespace {

using farn6::kGrfUsage;

int Refuse(const std::string& why, bool usage = false) {
  std::fprintf(stderr, "grf: %s\n%s", why.c_str(), usage ? kGrfUsage : "");
  return 1;
}

int Info(const std::vector<std::string>& args) {
  if (args.size() != 1) return Refuse("--info needs one DOC", true);
  farn6::InstallContext install;  // reading a document needs no folder
  farn6::GraphDocument document(install);
  const farn6::GraphDocumentResult loaded =
      document.LoadFromFrameworkPath(args[0]);
  if (!loaded.ok) {
    std::string why = "cannot read " + args[0] + ":";
    for (const farn6::Message& m : loaded.messages)
      why += " " + farn6::MessageText(m);
    return Refuse(why);
  }
  const std::string json = farn6::GraphInfoJson(document);
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}

// An output that starts with "-" is a mistyped option, never a file name.
int RefuseOptionLikeOutput(const std::string& out) {
  return Refuse(farn6::MessageText(
      farn6::Message::Numbered(farn6::grf_string::kOutputLikeOption, out)));
}

int Convert(const std::vector<std::string>& args) {
  if (args.size() != 2) return Refuse("--convert needs IN and OUT", true);
  if (farn6::LooksLikeOption(args[1])) return RefuseOptionLikeOutput(args[1]);
  const farn6::GraphCommandResult result =
      farn6::ConvertGraphDocument(args[0], args[1]);
  return result.ok ? 0 : Refuse(result.error);
}

int RegatherCommand(const std::vector<std::string>& args) {
  std::string out;
  std::vector<std::string> documents;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out") {
      if (i + 1 >= args.size()) return Refuse("--out needs NEW", true);
      out = args[++i];
      if (farn6::LooksLikeOption(out)) return RefuseOptionLikeOutput(out);
    } else if (args[i].rfind("--", 0) == 0) {
      return Refuse("unknown option " + args[i], true);
    } else {
      documents.push_back(args[i]);
    }
  }
  if (documents.size() != 1) return Refuse("--regather needs one DOC", true);
  // The N-value limits of the graph settings apply to the fits and classes.
  farn6::GraphInstallation installation;
  installation.LoadSettings(/*force=*/false);
  const farn6::RegatherCommandResult result = farn6::RegatherGraphDocument(
      documents[0], out.empty() ? documents[0] : out, installation.settings);
  if (!result.report.empty()) std::fprintf(stderr, "%s", result.report.c_str());
  // 3: a listed file could not be read; DOC was kept, NEW lacks its data.
  if (result.incomplete) {
    Refuse(result.error);
    return 3;
  }
  return result.ok ? 0 : Refuse(result.error);
}

int NewChart(const std::vector<std::string>& args) {
  const farn6::NewChartWords words = farn6::ParseNewChartWords(args);
  if (!words.request) return Refuse(words.error, true);
  // The default graph items and the variable names come from the
  // installation folder, filled on first use.
  farn6::GraphInstallation installation;
  installation.context.seed_content = farn6::SeedContent();
  const farn6::NewChartResult result =
      farn6::MakeNewChart(*words.request, installation);
  if (!result.report.empty()) std::fprintf(stderr, "%s", result.report.c_str());
  return result.ok ? 0 : Refuse(result.error);
}

int Export(int argc, char** argv, const std::vector<std::string>& args) {
  // Exporting shows no window: never depend on a display server.
  if (!farn6::HasEnv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  farn6::InstallQuietMessageHandler();
  QGuiApplication app(argc, argv);
  farn6::UseDecimalPoint();
  return farn6::RunGraphExportCommand(args);
}

}  // namespace

int main(int argc, char** argv) {
  farn6::RegisterStringTable(farn6::GrfStringTable());
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) {
    const std::string& option = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (option == "--version") {
      std::printf("grf %s\n", FARN6_VERSION);
      return 0;
    }
    if (option == "--help" || option == "-h") {
      std::printf("%s", kGrfUsage);
      return 0;
    }
    if (option == "--info") return Info(rest);
    if (option == "--convert") return Convert(rest);
    if (option == "--regather") return RegatherCommand(rest);
    if (option == "--new") return NewChart(rest);
    if (option == "--export") return Export(argc, argv, rest);
    if (option.rfind("--", 0) == 0) {
      return Refuse("unknown option " + option, true);
    }
  }
  return farn6::ExecWindowProgram(
      argv, "grf", farn6::kGrfWindowProgram,
      "grf: no display (DISPLAY or WAYLAND_DISPLAY is not set), so the window "
      "cannot open.\n"
      "Without a window:\n"
      "  grf --export OUT.pdf DOC   a graph document's page as PDF, PNG or "
      "SVG\n"
      "  grf --new KIND OUT ...     a chart made from data sheets (--help)\n"
      "  grf --info DOC             what a graph document holds, as JSON\n");
}
