// `sht --export OUT FILE.shw [--page N] [--dpi N] [--form 1|2]`: the summary
// sheet written to PDF (every page in one file), PNG or SVG (one file a
// page) without a window.
#ifndef FARN6_SHEET_VIEW_UI_EXPORT_COMMAND_H_
#define FARN6_SHEET_VIEW_UI_EXPORT_COMMAND_H_

#include <functional>
#include <string>
#include <vector>

namespace farn6 {

// `args` are the words after "--export". Returns the process exit status;
// errors go to stderr and a refused command line writes nothing. `prepare`
// runs once the words and the input file are accepted, before the
// installation folder and the sheet are read. Needs a QGuiApplication
// (offscreen is enough).
int RunExportCommand(const std::vector<std::string>& args,
                     const std::function<void()>& prepare = {});

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_EXPORT_COMMAND_H_
