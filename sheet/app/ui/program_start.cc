#include "sheet/app/ui/program_start.h"

#include <QString>
#include <QtGlobal>
#include <clocale>
#include <cstdlib>
#include <system_error>

#include "common/install/install_location.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

QtMessageHandler qt_default_handler = nullptr;

void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  if (qt_default_handler) qt_default_handler(type, context, message);
}

}  // namespace

const char kShtUsage[] =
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

fs::path SeedContent() {
  if (HasEnv("FARN6_RESOURCES")) return DefaultInstallContent();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate :
         {exe.parent_path() / "resources" / "install",
          exe.parent_path().parent_path() / "share" / "farn6" / "install"}) {
      if (fs::is_directory(candidate, ec)) return candidate;
    }
  }
  return DefaultInstallContent();
}

void InstallQuietMessageHandler() {
  qt_default_handler = qInstallMessageHandler(QuietMessageHandler);
}

void UseDecimalPoint() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace farn6
