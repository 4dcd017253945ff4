// Bore-log files: the reader of every import and the new sheet made from
// what it read, over any bytes.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sheet/entry/bore_log_file.h"
#include "sheet/entry/sheet_from_bore_log.h"
#include "sheet/model/shw_file.h"

namespace farn6 {
namespace {

void CheckRead(std::string_view input) {
  const BoreLogFile file = ParseBoreLogText(input);
  fuzz::Check(file.water.size() <= kBoreLogWaterRows &&
                  file.layers.size() <= kBoreLogLayerRows &&
                  file.nvalues.size() <= kBoreLogNValueRows &&
                  file.samples.size() <= kBoreLogSampleRows,
              "a section holds more rows than its limit");
  for (const BoreLogWaterRow& row : file.water)
    fuzz::Check(!row[3].empty(), "a water level lacks its fourth field");

  // The file read from disk is the text parsed.
  const BoreLogReadResult read = ReadBoreLogFile(
      fuzz::WriteScratchFile("log.jkw", input), kAllBoreLogKinds);
  fuzz::Check(read.file.has_value() == (file.kind != BoreLogKind::kNone),
              "a file is refused for another reason than its kind");

  // The sheet made from it writes and reads back.
  SheetData sheet;
  FillSheetFromBoreLog(file, sheet);
  fuzz::Check(sheet.UsedColumnRows() <= SheetData::kColumns,
              "more columns than the sheet holds");
  SheetData again;
  fuzz::Check(ReadSheetText(WriteSheetText(sheet), again, false).ok(),
              "an imported sheet does not read back");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  farn6::CheckRead(farn6::fuzz::AsText(data, size));
  return 0;
}
