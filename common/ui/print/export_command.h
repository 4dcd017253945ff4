// `PROGRAM --export OUT FILE [--page N] [--dpi N] [program options]`: a
// document's pages written to PDF (every page in one file), PNG or SVG (one
// file a page) without a window.
#ifndef FARN6_COMMON_UI_PRINT_EXPORT_COMMAND_H_
#define FARN6_COMMON_UI_PRINT_EXPORT_COMMAND_H_

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/print/page_export.h"

namespace farn6 {

class PageSource;

// The pages read from the input file, or why it was refused.
struct OpenedPages {
  std::shared_ptr<const PageSource> pages;  // null: refused
  std::vector<std::string> warnings;        // UTF-8
  std::vector<std::string> refusal;         // UTF-8, when refused
};

// An option of the program's own that takes a whole number; `take` returns
// the refusal text when the value (nothing when not a number) is refused.
struct ExportIntOption {
  std::string name;  // "--form"
  std::function<std::optional<std::string>(std::optional<int> value)> take;
};

struct ExportProgram {
  std::string name;              // prefixes every line on stderr
  std::string usage;             // after a refusal of the words, and for --help
  ExportOptions export_options;  // creator and document wording
  std::vector<ExportIntOption> options;
  // Reads the input file once the words are accepted.
  std::function<OpenedPages(const std::filesystem::path& input)> open;
};

// `args` are the words after "--export". Returns the process exit status;
// refusals go to stderr and write nothing. Needs a QGuiApplication
// (offscreen is enough).
int RunPageExport(const ExportProgram& program,
                  const std::vector<std::string>& args);

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_EXPORT_COMMAND_H_
