// `sht --deliver OUTDIR SHEET.shw… [--force]`: the sheets as one electronic
// delivery (version 4.00) in OUTDIR, without a window.
#ifndef FARN6_SHEET_DELIVERY_UI_DELIVER_COMMAND_H_
#define FARN6_SHEET_DELIVERY_UI_DELIVER_COMMAND_H_

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace farn6 {

// `args` are the words after "--deliver"; `dtd_folder` holds the shipped
// DTDs. Returns the exit status: refusals go to stderr with status 1 and
// nothing written; the report lines go to stdout. `prepare` runs once the
// words are accepted, before the installation folder is read. Needs a
// QGuiApplication (offscreen is enough).
int RunDeliverCommand(const std::vector<std::string>& args,
                      const std::filesystem::path& dtd_folder,
                      const std::function<void()>& prepare = {});

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_UI_DELIVER_COMMAND_H_
