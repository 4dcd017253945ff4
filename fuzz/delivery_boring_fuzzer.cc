// Boring exchange data: the reader of every version and the sheet made
// from what it read, over any bytes.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sheet/delivery/boring_reader.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_sheet.h"
#include "sheet/model/shw_file.h"

namespace farn6 {
namespace {

void CheckRead(std::string_view input) {
  const BoringReadResult read = ParseBoringXml(input, "BED0001.XML");
  fuzz::Check(read.data.has_value() != !read.error.empty(),
              "a boring file is neither read nor refused");
  if (!read.data) return;
  const BoringData& data = *read.data;
  for (size_t i = 0; i < data.layers.size(); ++i) {
    fuzz::Check(IsDepthNumber(data.layers[i].bottom),
                "a layer without a numeric bottom was read");
    if (i > 0)
      fuzz::Check(DeliveryDepth(data.layers[i - 1].bottom) <=
                      DeliveryDepth(data.layers[i].bottom),
                  "layers out of order were read");
  }
  for (const SptTest& test : data.spt)
    fuzz::Check(test.stages.size() <= 3, "more than three SPT stages");

  // The sheet made from it stays within its tables and reads back.
  SheetData sheet;
  const DeliveryReport report =
      FillSheetFromDelivery(data, nullptr, {}, JacicSoilNameList{}, sheet);
  fuzz::Check(report.layers <= SheetData::kLayers &&
                  report.nvalues <= SheetData::kNValues &&
                  report.samples <= SheetData::kSamples,
              "more rows placed than the sheet holds");
  fuzz::Check(!report.Line().empty(), "an empty report");
  SheetData again;
  fuzz::Check(ReadSheetText(WriteSheetText(sheet), again, false).ok(),
              "a converted sheet does not read back");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  farn6::CheckRead(farn6::fuzz::AsText(data, size));
  return 0;
}
