// sht: the data-sheet program. Without options it opens the main window
// (with FILE, opening it); the options below run without a window.
#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/install/install_location.h"
#include "common/text/string_table.h"
#include "common/ui/qt_translations.h"
#include "resources/sht_strings.h"
#include "sheet/app/convert.h"
#include "sheet/app/ui/sht_main_window.h"
#include "sheet/entry/sheet_from_bore_log.h"
#include "sheet/view/ui/export_command.h"
#include "sheet/view/ui/pattern_commands.h"

#ifndef FARN6_VERSION
#define FARN6_VERSION "6.3"
#endif

namespace fs = std::filesystem;

namespace {

constexpr char kUsage[] =
    "usage:\n"
    "  sht [FILE]                         start the program, opening FILE "
    "(.shw or an old d*.jsf)\n"
    "  sht --convert IN OUT               read IN (current or version-2 data "
    "sheet), write OUT as .shw\n"
    "  sht --import OUT.shw BORELOG       a new data sheet from a bore-log "
    "file\n"
    "                                     (.qbw, .jkw or .skw): heading, "
    "layers,\n"
    "                                     N-values and samples\n"
    "  sht --export OUT FILE.shw [--page N] [--dpi N] [--form 1|2]\n"
    "                                     OUT.pdf: every page in one PDF at "
    "true size;\n"
    "                                     OUT.png / OUT.svg: one file per page "
    "(OUT-1.png, ...)\n"
    "  sht --pattern TYPE OUT [--size WxH] [--fill F] [--variant V] [--dpi "
    "N]\n"
    "                                     the figure of soil pattern TYPE at "
    "true size\n"
    "                                     in a W x H mm rectangle (default "
    "8.2x20)\n"
    "  sht --legend OUT [--dpi N]         the legend of every soil pattern in "
    "PtnvcJG.ndx\n"
    "                                     on A4 pages (OUT.pdf, .png or "
    ".svg)\n"
    "  sht --seed                         fill the installation folder with "
    "the default content\n"
    "  sht --version | --help\n";

bool HasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool HasDisplay() {
  return HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY") ||
         HasEnv("QT_QPA_PLATFORM");
}

// The default content of the installation folder: $FARN6_RESOURCES, else
// next to an installed binary, else the source tree it was built from.
fs::path SeedContent() {
  if (HasEnv("FARN6_RESOURCES")) return farn6::DefaultInstallContent();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate :
         {exe.parent_path() / "resources" / "install",
          exe.parent_path().parent_path() / "share" / "farn6" / "install"}) {
      if (fs::is_directory(candidate, ec)) return candidate;
    }
  }
  return farn6::DefaultInstallContent();
}

QtMessageHandler qt_default_handler = nullptr;

// Machines without a login session have no runtime folder; Qt's note about
// that says nothing a user can act on.
void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  if (qt_default_handler) qt_default_handler(type, context, message);
}

// Qt adopts the user's locale; numbers in our files and on the sheet are
// always written and read with a decimal point.
void UseDecimalPoint() { std::setlocale(LC_NUMERIC, "C"); }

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

int Convert(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "sht: --convert needs IN and OUT\n%s", kUsage);
    return 1;
  }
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

int Import(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "sht: --import needs OUT and BORELOG\n%s", kUsage);
    return 1;
  }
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
  qt_default_handler = qInstallMessageHandler(QuietMessageHandler);
  QGuiApplication app(argc, argv);
  UseDecimalPoint();
  // A refused command line writes nothing, so a fresh installation folder is
  // filled only once the words and the input are accepted.
  return farn6::RunExportCommand(args, [] { Seed(/*quiet=*/true); });
}

// The soil patterns drawn without a window, like an export.
int Patterns(int argc, char** argv, const std::string& option,
             const std::vector<std::string>& args) {
  if (!HasEnv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qt_default_handler = qInstallMessageHandler(QuietMessageHandler);
  QGuiApplication app(argc, argv);
  UseDecimalPoint();
  const auto seed = [] { Seed(/*quiet=*/true); };
  return option == "--legend" ? farn6::RunLegendCommand(args, seed)
                              : farn6::RunPatternCommand(args, seed);
}

int RunWindow(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "sht: no display (DISPLAY or WAYLAND_DISPLAY is not set), so "
                 "the window cannot open.\n"
                 "Without a window:\n"
                 "  sht --export OUT.pdf FILE.shw   the summary sheet as PDF, "
                 "PNG or SVG\n"
                 "  sht --convert IN OUT.shw        a version-2 file in the "
                 "current format\n");
    return 1;
  }
  qt_default_handler = qInstallMessageHandler(QuietMessageHandler);
  QApplication app(argc, argv);
  UseDecimalPoint();
  farn6::InstallQtTranslations(app, farn6::DialogLocale(QLocale::system()));
  QApplication::setWindowIcon(farn6::ProgramIcon());
  // Qt has taken its own options out; what is left is ours.
  const QStringList args = QApplication::arguments().mid(1);
  for (const QString& arg : args) {
    if (arg.size() > 1 && arg.startsWith('-')) {
      std::fprintf(stderr, "sht: unknown option %s\n%s",
                   arg.toLocal8Bit().constData(), kUsage);
      return 1;
    }
  }
  if (args.size() > 1) {
    std::fprintf(stderr, "sht: one file at most\n%s", kUsage);
    return 1;
  }
  farn6::ShtWindowOptions options;
  options.seed_content = SeedContent();
  farn6::ShtMainWindow window(std::move(options));
  if (!window.Start(args.isEmpty() ? QString() : args.front())) return 1;
  window.show();
  return app.exec();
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
    if (option == "--export") return Export(argc, argv, rest);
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
  return RunWindow(argc, argv);
}
