/*
 * RunPageExport is the command-line front end that writes one page of a document to a PDF, PNG or
 * SVG file. It reads the options --page, --dpi, the program's own integer options and -h/--help,
 * and it keeps the other arguments as positionals. It then checks the output suffix and that the
 * input is a regular file, opens the document through program.open and passes the pages to
 * ExportToFile. Every refusal goes through Reporter, which writes to standard error and gives exit
 * code 1. Help and success return 0.
 */
#include "common/ui/print/export_command.h"

#include <charconv>
#include <iostream>

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 1200;

// The whole text must be a number: "12x" and "" give nullopt. std::from_chars accepts a leading
// minus, so the callers check the range.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

class Reporter {
 public:
  explicit Reporter(const ExportProgram& program) : program_(program) {}
  // It returns 1 so that callers can end with return report.Fail(...) as their exit code.
  int Fail(const std::string& error, bool usage = false) const {
    std::cerr << program_.name << ": " << error << "\n";
    if (usage) std::cerr << program_.usage;
    return 1;
  }
  void Warn(const std::string& warning) const {
    std::cerr << program_.name << ": warning: " << warning << "\n";
  }

 private:
  const ExportProgram& program_;
};

const ExportIntOption* FindOption(const ExportProgram& program,
                                  const std::string& name) {
  for (const ExportIntOption& option : program.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

int RunPageExport(const ExportProgram& program,
                  const std::vector<std::string>& args) {
  const Reporter report(program);
  std::vector<std::string> positional;
  ExportOptions options = program.export_options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool has_value = false;
    // Only arguments starting with "--" are split, so "--dpi=300" becomes arg "--dpi" with value
    // "300". "-x=1" stays whole and is refused as an unknown option.
    if (const size_t eq = arg.find('=');
        arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    const ExportIntOption* own = FindOption(program, arg);
    if (arg == "--page" || arg == "--dpi" || own != nullptr) {
      if (!has_value) {
        if (i + 1 >= args.size()) {
          return report.Fail(arg + " needs a value", true);
        }
        // Without "=", the next argument is taken as the value and skipped by the loop.
        value = args[++i];
      }
      const std::optional<int> n = ParseInt(value);
      if (arg == "--page") {
        if (!n || *n < 1) return report.Fail("--page must be 1 or more", true);
        options.page = *n;
      } else if (arg == "--dpi") {
        if (!n || *n < kMinDpi || *n > kMaxDpi) {
          return report.Fail("--dpi must be a whole number from 10 to 1200",
                             true);
        }
        options.dpi = *n;
      } else if (auto refused = own->take(n)) {
        return report.Fail(*refused, true);
      }
    } else if (arg == "-h" || arg == "--help") {
      std::cout << program.usage;
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return report.Fail("unknown option " + arg, true);
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) {
    return report.Fail(
        "an output file and a " + options.document + " file are needed", true);
  }
  const fs::path out = positional[0];
  const fs::path input = positional[1];
  std::string ext = out.extension().string();
  // Suffixes are lowered in ASCII so that ".PDF" is accepted.
  for (char& c : ext) c = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  if (ext != ".pdf" && ext != ".png" && ext != ".svg") {
    return report.Fail(
        "the output must end in .pdf, .png or .svg: " + out.string(), true);
  }
  std::error_code ec;
  if (!fs::is_regular_file(input, ec)) {
    return report.Fail("cannot open " + input.string());
  }

  const OpenedPages opened = program.open(input);
  for (const std::string& warning : opened.warnings) report.Warn(warning);
  if (!opened.pages) {
    std::string why;
    for (const std::string& reason : opened.refusal) {
      why += ' ';
      why += reason;
    }
    return report.Fail("cannot read " + input.string() + ":" + why);
  }

  const ExportResult result = ExportToFile(*opened.pages, out, options);
  if (!result.ok) return report.Fail(result.error);
  // A successful export can still carry text in error, and it is shown as a warning while the exit
  // code stays 0.
  if (!result.error.empty()) report.Warn(result.error);
  return 0;
}

}  // namespace farn6
