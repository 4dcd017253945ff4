// `sht --import OUT BED.XML [ST.XML]` and `sht --import-delivery DIR
// OUTDIR`: data sheets made from electronic-delivery files without a
// window, each a new sheet with the installation's test formats.
#ifndef FARN6_SHEET_ENTRY_SHEET_FROM_DELIVERY_H_
#define FARN6_SHEET_ENTRY_SHEET_FROM_DELIVERY_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/app/sheet_installation.h"

namespace farn6 {

// True for a file the delivery readers take (named *.XML).
bool IsDeliveryFile(const std::filesystem::path& path);

struct SheetFromDeliveryResult {
  bool ok = false;
  std::string error;                  // UTF-8, for stderr, when not ok
  std::vector<std::string> warnings;  // UTF-8
  std::vector<std::string> report;    // UTF-8, the report lines
};

// Reads `boring` and `summary` (none: no test values), makes a new sheet
// and writes it to `out`. A refused input or target writes nothing.
SheetFromDeliveryResult WriteSheetFromDelivery(
    const std::filesystem::path& boring,
    const std::optional<std::filesystem::path>& summary,
    const std::filesystem::path& out, SheetInstallation& installation);

// The batch: every boring file below `dir` becomes `out_dir`/(its folder
// relative to `dir`)/(its name).shw, paired with its test summary as the
// delivery says. `line` gets one line a boring (UTF-8).
struct DeliveryBatchResult {
  int borings = 0;
  int converted = 0;
  int refused = 0;
  std::string error;  // the batch itself refused (DIR, OUTDIR)
  // 0 all converted, 3 some refused, 1 none converted.
  int ExitStatus() const;
};
DeliveryBatchResult ImportDeliveryFolder(
    const std::filesystem::path& dir, const std::filesystem::path& out_dir,
    SheetInstallation& installation,
    const std::function<void(const std::string&)>& line);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_SHEET_FROM_DELIVERY_H_
