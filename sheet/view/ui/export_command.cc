#include "sheet/view/ui/export_command.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "common/text/ascii.h"
#include "common/text/message.h"
#include "sheet/app/sht_session.h"
#include "sheet/view/ui/sheet_export.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: sht --export OUT FILE.shw [--page N] [--dpi N] [--form 1|2]\n"
    "  OUT ending .pdf: every page (or page N) in one PDF at true size\n"
    "  OUT ending .png or .svg: one file a page, OUT-1.png, OUT-2.png ...\n";

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

int Fail(const std::string& error, bool usage = false) {
  std::cerr << "sht: " << error << "\n";
  if (usage) std::cerr << kUsage;
  return 1;
}

void Warn(const Messages& messages) {
  for (const Message& m : messages) {
    std::cerr << "sht: warning: " << MessageText(m) << "\n";
  }
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  SheetExportOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool has_value = false;
    if (const size_t eq = arg.find('=');
        arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    if (arg == "--page" || arg == "--dpi" || arg == "--form") {
      if (!has_value) {
        if (i + 1 >= args.size()) return Fail(arg + " needs a value", true);
        value = args[++i];
      }
      const std::optional<int> n = ParseInt(value);
      if (arg == "--page") {
        if (!n || *n < 1) return Fail("--page must be 1 or more", true);
        options.page = *n;
      } else if (arg == "--dpi") {
        if (!n || *n < 10 || *n > 1200) {
          return Fail("--dpi must be a whole number from 10 to 1200", true);
        }
        options.dpi = *n;
      } else {
        if (!n || (*n != 1 && *n != 2))
          return Fail("--form must be 1 or 2", true);
        options.form = *n;
      }
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option " + arg, true);
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) {
    return Fail("an output file and a sheet file are needed", true);
  }
  const fs::path out = positional[0];
  const fs::path sheet = positional[1];
  const std::string ext = LowerExtension(out);
  if (ext != ".pdf" && ext != ".png" && ext != ".svg") {
    return Fail("the output must end in .pdf, .png or .svg: " + out.string(),
                true);
  }
  std::error_code ec;
  if (!fs::is_regular_file(sheet, ec)) {
    return Fail("cannot open " + sheet.string());
  }

  // The same installation folder, settings and fonts as the window (the
  // program fills a fresh folder before it comes here).
  ShtSession session;
  Warn(session.LoadSettings(false));
  DocumentResult loaded = session.LoadSheetFromFrameworkPath(sheet);
  if (!loaded.ok) {
    std::string why;
    for (const Message& m : loaded.messages) {
      why += ' ';
      why += MessageText(m);
    }
    return Fail("cannot read " + sheet.string() + ":" + why);
  }
  Warn(loaded.messages);

  const SheetExportResult result = ExportSheet(session, out, options);
  if (!result.ok) return Fail(result.error);
  if (!result.error.empty())
    std::cerr << "sht: warning: " << result.error << "\n";
  return 0;
}

}  // namespace farn6
