// sht: the data-sheet program. Without options it opens the main window
// (with FILE, opening it); the options below run without a window.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/install/install_location.h"
#include "common/text/string_table.h"
#include "resources/sht_strings.h"
#include "sheet/app/convert.h"
#include "sheet/app/output_argument.h"
#include "sheet/app/ui/program_start.h"
#include "sheet/delivery/ui/deliver_command.h"
#include "sheet/entry/sheet_from_bore_log.h"
#include "sheet/entry/sheet_from_delivery.h"
#include "sheet/view/ui/export_command.h"
#include "sheet/view/ui/pattern_commands.h"

#ifndef FARN6_VERSION
#define FARN6_VERSION "6.3"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = farn6::kShtUsage;

using farn6::HasDisplay;
using farn6::HasEnv;
using farn6::SeedContent;
using farn6::UseDecimalPoint;

int Seed(bool quiet) {
  const fs::path root = farn6::FindInstallLocation().NativeRoot();
  const farn6::SeedResult result =
      farn6::SeedInstallFolder(root, SeedContent());
  for (const std::string& error : result.errors)
    std::fprintf(stderr, "sht: could not copy %s\n", error.c_str());
  if (!quiet && result.ok())
    std::printf("Installation folder %s: %d file(s) added\n",
                root.string().c_str(), result.copied);
  return result.ok() ? 0 : 1;
}

// Refuses OUT by the rule every writing option follows; true when refused.
bool RefuseOutput(const std::string& out, bool force) {
  const std::string refusal = farn6::OutputRefusal(out, force);
  if (refusal.empty()) return false;
  std::fprintf(stderr, "sht: %s\n", refusal.c_str());
  return true;
}

int Convert(std::vector<std::string> args) {
  const bool force = farn6::TakeForceOption(args);
  if (args.size() != 2) {
    std::fprintf(stderr, "sht: --convert needs IN and OUT\n%s", kUsage);
    return 1;
  }
  if (RefuseOutput(args[1], force)) return 1;
  // Version-2 files bring no test formats: the installation's defaults,
  // or the shipped ones when the folder was never filled.
  const fs::path installed = farn6::FindInstallLocation().File("dDflt.shw");
  std::error_code ec;
  const fs::path formats =
      fs::exists(installed, ec)
          ? installed
          : farn6::FindIgnoringCase(SeedContent(), "dDflt.shw");
  const farn6::ConvertResult result =
      farn6::ConvertSheetFile(args[0], args[1], formats);
  if (!result.warning.empty())
    std::fprintf(stderr, "sht: warning: %s\n", result.warning.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "sht: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}

// A boring file of an electronic delivery, with its test summary.
int ImportDelivery(const std::vector<std::string>& args) {
  farn6::SheetInstallation installation;
  installation.context.seed_content = SeedContent();
  std::optional<fs::path> summary;
  if (args.size() == 3) summary = args[2];
  const farn6::SheetFromDeliveryResult result =
      farn6::WriteSheetFromDelivery(args[1], summary, args[0], installation);
  for (const std::string& warning : result.warnings)
    std::fprintf(stderr, "sht: warning: %s\n", warning.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "sht: %s\n", result.error.c_str());
    return 1;
  }
  for (const std::string& line : result.report)
    std::printf("%s\n", line.c_str());
  return 0;
}

int ImportDeliveryFolder(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "sht: --import-delivery needs DIR and OUTDIR\n%s",
                 kUsage);
    return 1;
  }
  // The sheets go into folders below OUTDIR, which may exist already.
  if (RefuseOutput(args[1], true)) return 1;
  farn6::SheetInstallation installation;
  installation.context.seed_content = SeedContent();
  const farn6::DeliveryBatchResult result = farn6::ImportDeliveryFolder(
      args[0], args[1], installation,
      [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  if (!result.error.empty())
    std::fprintf(stderr, "sht: %s\n", result.error.c_str());
  return result.ExitStatus();
}

int Import(std::vector<std::string> args) {
  const bool force = farn6::TakeForceOption(args);
  const bool delivery = args.size() >= 2 && farn6::IsDeliveryFile(args[1]);
  if (args.size() != 2 && !(delivery && args.size() == 3)) {
    std::fprintf(stderr,
                 "sht: --import needs OUT and BORELOG (or OUT, BED.XML and "
                 "ST.XML)\n%s",
                 kUsage);
    return 1;
  }
  if (RefuseOutput(args[0], force)) return 1;
  if (delivery) return ImportDelivery(args);
  // The new sheet takes its test formats from the installation folder,
  // which is filled only once the input is accepted.
  farn6::SheetInstallation installation;
  installation.context.seed_content = SeedContent();
  const farn6::SheetFromBoreLogResult result =
      farn6::WriteSheetFromBoreLog(args[1], args[0], installation);
  for (const std::string& warning : result.warnings)
    std::fprintf(stderr, "sht: warning: %s\n", warning.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "sht: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}

int Export(int argc, char** argv, const std::vector<std::string>& args) {
  // Exporting shows no window: never depend on a display server.
  if (!HasEnv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  farn6::InstallQuietMessageHandler();
  QGuiApplication app(argc, argv);
  UseDecimalPoint();
  // A refused command line writes nothing, so a fresh installation folder is
  // filled only once the words and the input are accepted.
  return farn6::RunExportCommand(args, [] { Seed(/*quiet=*/true); });
}

// A delivery draws each summary's PDF, like an export.
int Deliver(int argc, char** argv, const std::vector<std::string>& args) {
  if (!HasEnv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  farn6::InstallQuietMessageHandler();
  QGuiApplication app(argc, argv);
  UseDecimalPoint();
  return farn6::RunDeliverCommand(args, SeedContent() / "Dtd",
                                  [] { Seed(/*quiet=*/true); });
}

// The soil patterns drawn without a window, like an export.
int Patterns(int argc, char** argv, const std::string& option,
             const std::vector<std::string>& args) {
  if (!HasEnv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  farn6::InstallQuietMessageHandler();
  QGuiApplication app(argc, argv);
  UseDecimalPoint();
  const auto seed = [] { Seed(/*quiet=*/true); };
  return option == "--legend" ? farn6::RunLegendCommand(args, seed)
                              : farn6::RunPatternCommand(args, seed);
}

// The window is a program of its own beside this one, so the options above
// start without loading the widget and printing libraries. It gets the same
// words; the name it is started by stays "sht".
int RunWindow(char** argv) {
  return farn6::ExecWindowProgram(
      argv, "sht", farn6::kShtWindowProgram,
      "sht: no display (DISPLAY or WAYLAND_DISPLAY is not set), so the window "
      "cannot open.\n"
      "Without a window:\n"
      "  sht --export OUT.pdf FILE.shw   the summary sheet as PDF, PNG or SVG\n"
      "  sht --convert IN OUT.shw        a version-2 file in the current "
      "format\n");
}

}  // namespace

int main(int argc, char** argv) {
  farn6::RegisterStringTable(farn6::ShtStringTable());
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) {
    const std::string& option = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (option == "--version") {
      std::printf("sht %s\n", FARN6_VERSION);
      return 0;
    }
    if (option == "--help" || option == "-h") {
      std::printf("%s", kUsage);
      return 0;
    }
    if (option == "--convert") return Convert(rest);
    if (option == "--import") return Import(rest);
    if (option == "--import-delivery") return ImportDeliveryFolder(rest);
    if (option == "--export") return Export(argc, argv, rest);
    if (option == "--deliver") return Deliver(argc, argv, rest);
    if (option == "--pattern" || option == "--legend") {
      return Patterns(argc, argv, option, rest);
    }
    if (option == "--seed") return Seed(/*quiet=*/false);
    if (option.rfind("--", 0) == 0) {
      std::fprintf(stderr, "sht: unknown option %s\n%s", option.c_str(),
                   kUsage);
      return 1;
    }
  }
  return RunWindow(argv);
}
