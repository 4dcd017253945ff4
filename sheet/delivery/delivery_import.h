// One boring file of a delivery made into a data sheet, with the test
// summary the delivery pairs it with: what `sht --import`, the batch, the
// window's import command and the graph program's file list share.
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_IMPORT_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_IMPORT_H_

#include <filesystem>
#include <optional>
#include <string>

#include "sheet/delivery/delivery_data.h"
#include "sheet/delivery/delivery_sheet.h"
#include "sheet/model/sheet_data.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

// The test summary of a boring file, as its delivery's folders and index
// files say: TEST/GRNDTST.XML's entry for the file, else TEST/STBnnnn.XML
// or TEST/STSnnnn.XML of the boring's number, else TEST/STLIST.XML. The
// TEST folder is beside the boring's DATA folder (or beside the file).
struct SummaryLookup {
  std::optional<std::filesystem::path> path;
  std::string listed_missing;  // a summary the index names that is not there
};
SummaryLookup FindSoilTestSummary(const std::filesystem::path& boring_file);

struct DeliveryImport {
  bool ok = false;
  std::string error;  // UTF-8, naming the file and the problem
  DeliveryReport report;
};

// Fills the new `sheet` (test formats in place) from a boring read
// already and its test summary (null for none); `boring_file` names the
// boring in the matching rules and messages. Refused, `sheet` is as it was
// and `error` says why (two sites of the boring's name).
DeliveryImport ConvertDelivery(const BoringData& boring,
                               const std::filesystem::path& boring_file,
                               const SoilTestData* summary,
                               const JacicSoilNameList& names,
                               SheetData& sheet);

// Reads `boring_file` and `summary` (none: no test values) and fills
// `sheet` as above; a refused file leaves `sheet` as it was.
DeliveryImport ImportDelivery(
    const std::filesystem::path& boring_file,
    const std::optional<std::filesystem::path>& summary,
    const JacicSoilNameList& names, SheetData& sheet);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_IMPORT_H_
