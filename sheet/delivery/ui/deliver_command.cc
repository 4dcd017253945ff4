/*
 * Runs the windowless delivery in three steps: check the words, load the sheets, write. It checks
 * help, the output folder, unknown options and the sheet files before any sheet is read. It then
 * loads each sheet into its own SheetDocument; all of them share one SheetInstallation. Finally it
 * hands every sheet to WriteDelivery, with a callback that draws each sheet's summary PDF. Every
 * refusal goes through Refuse and gives status 1; only a successful write prints its report to
 * stdout and gives 0.
 */
#include "sheet/delivery/ui/deliver_command.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "common/text/message.h"
#include "sheet/app/output_argument.h"
#include "sheet/app/sheet_document.h"
#include "sheet/delivery/delivery_writer.h"
#include "sheet/delivery/ui/summary_pdf.h"

#ifndef FARN6_VERSION
#define FARN6_VERSION "6.3"
#endif

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: sht --deliver OUTDIR SHEET.shw... [--force]\n"
    "  writes BORING.XML, DATA/BEDnnnn.XML and TEST/STBnnnn.XML with\n"
    "  TEST/STBnnnn.PDF (electronic delivery, version 4.00) into OUTDIR;\n"
    "  --force writes into an OUTDIR that already holds files\n";

// Prints the reason, with the usage text after it when asked, and gives the status 1 that every
// refusal returns.
int Refuse(const std::string& why, bool usage = false) {
  std::fprintf(stderr, "sht: %s\n%s", why.c_str(), usage ? kUsage : "");
  return 1;
}

void Print(FILE* to, const Messages& lines) {
  for (const Message& m : lines)
    std::fprintf(to, "%s\n", MessageText(m).c_str());
}

}  // namespace

int RunDeliverCommand(const std::vector<std::string>& args,
                      const fs::path& dtd_folder,
                      const std::function<void()>& prepare) {
  std::vector<std::string> positional = args;
  // OUTDIR may exist; --force lets it hold files already.
  const bool force = TakeForceOption(positional);
  // Help is checked before anything else wherever it stands, so "x -h" prints the usage and exits
  // 0 without checking x.
  for (const std::string& arg : positional) {
    if (arg == "-h" || arg == "--help") {
      std::printf("%s", kUsage);
      return 0;
    }
  }
  if (!positional.empty()) {
    // A folder named like an option is refused rather than guessed at.
    if (const std::string why = OutputRefusal(positional.front(), true);
        !why.empty())
      return Refuse(why, true);
  }
  // Every word after OUTDIR must be a sheet, so a word there starting with "-" is refused as an
  // option.
  for (size_t i = 1; i < positional.size(); ++i) {
    if (!positional[i].empty() && positional[i][0] == '-')
      return Refuse("unknown option " + positional[i], true);
  }
  if (positional.size() < 2)
    return Refuse("--deliver needs OUTDIR and at least one sheet", true);
  const fs::path out = positional.front();
  std::error_code ec;
  // A folder that does not exist yet is accepted. The error codes only keep these checks from
  // throwing.
  if (fs::exists(out, ec) && !fs::is_directory(out, ec))
    return Refuse(out.string() + " exists and is not a folder");
  if (IsNonEmptyFolder(out) && !force) {
    return Refuse(out.string() +
                  " is not empty (--force writes into it, replacing files of "
                  "the same names)");
  }
  // All sheet files are checked before any is loaded, so a missing one is refused before prepare
  // runs.
  for (size_t i = 1; i < positional.size(); ++i) {
    if (!fs::is_regular_file(positional[i], ec))
      return Refuse("cannot open " + positional[i]);
  }

  if (prepare) prepare();
  SheetInstallation installation;
  // The documents are kept alive here because each DeliverySheet holds a pointer into its
  // document's data.
  std::vector<std::unique_ptr<SheetDocument>> documents;
  std::vector<DeliverySheet> sheets;
  for (size_t i = 1; i < positional.size(); ++i) {
    auto document = std::make_unique<SheetDocument>(installation);
    // The same installation folder, settings and fonts as the window; what
    // they say is said once.
    const Messages said = document->LoadSettings(false);
    if (i == 1) Print(stderr, said);
    const DocumentResult loaded =
        document->LoadFromFrameworkPath(positional[i]);
    if (!loaded.ok) {
      std::string why;
      for (const Message& m : loaded.messages) why += " " + MessageText(m);
      return Refuse("cannot read " + positional[i] + ":" + why);
    }
    sheets.push_back(
        {fs::path(positional[i]).filename().string(), &document->data});
    documents.push_back(std::move(document));
  }
  DeliveryOptions options;
  options.dtd_folder = dtd_folder;
  options.software = std::string("sht ") + FARN6_VERSION;
  // Draws sheet i's PDF only when WriteDelivery asks for it. It captures sheets and installation
  // by reference, and both outlive the call.
  options.summary_pdf = [&](size_t i) {
    return SummaryPdfBytes(*sheets[i].data, installation);
  };
  const DeliveryResult result = WriteDelivery(sheets, out, options);
  if (!result.ok) {
    std::string why;
    for (const Message& m : result.errors) why += "\n  " + MessageText(m);
    return Refuse("nothing written to " + out.string() + ":" + why);
  }
  Print(stdout, result.report);
  return 0;
}

}  // namespace farn6
