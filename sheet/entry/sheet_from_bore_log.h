// `sht --import OUT BORELOG`: a new data sheet made from a bore-log file
// without a window, as the entry dialogs would fill it one after another.
#ifndef FARN6_SHEET_ENTRY_SHEET_FROM_BORE_LOG_H_
#define FARN6_SHEET_ENTRY_SHEET_FROM_BORE_LOG_H_

#include <filesystem>
#include <string>
#include <vector>

#include "sheet/app/sheet_installation.h"
#include "sheet/entry/bore_log_file.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

struct SheetFromBoreLogResult {
  bool ok = false;
  std::string error;                  // UTF-8, for stderr, when not ok
  std::vector<std::string> warnings;  // UTF-8; the sheet is still written
};

// What keeps `out` from being written from `input` (the same file, a
// folder, a missing folder), checked before anything is made; empty when
// nothing does.
std::string TargetProblem(const std::filesystem::path& input,
                          const std::filesystem::path& out);

// Fills a new sheet (test formats already in it) from `file`: the heading
// with the first water level and the style of the file's kind, single data
// per cell, the layers, the N-values and the samples in depth order, each
// in its own sheet column. Warnings name what did not fit.
std::vector<std::string> FillSheetFromBoreLog(const BoreLogFile& file,
                                              SheetData& sheet);

// Reads `bore_log` (every kind accepted), makes a new sheet the way New
// does (the installation's default test formats and company) and writes
// it to `out`. A refused input or target writes nothing.
SheetFromBoreLogResult WriteSheetFromBoreLog(
    const std::filesystem::path& bore_log, const std::filesystem::path& out,
    SheetInstallation& installation);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_SHEET_FROM_BORE_LOG_H_
