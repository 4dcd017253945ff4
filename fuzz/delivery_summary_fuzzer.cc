// Soil test result summaries (STB, STS, STLIST): the reader, the choice of
// a boring's samples and the sheet they fill, over any bytes.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_sheet.h"
#include "sheet/delivery/soil_test_reader.h"
#include "sheet/model/shw_file.h"

namespace farn6 {
namespace {

void CheckRead(std::string_view input) {
  const SoilTestReadResult read = ParseSoilTestXml(input, "STB0001.XML");
  fuzz::Check(read.data.has_value() != !read.error.empty(),
              "a summary is neither read nor refused");
  if (!read.data) return;
  size_t values = 0;
  for (const SoilTestSite& site : read.data->sites)
    for (const SoilTestSample& sample : site.samples) {
      fuzz::Check(IsDepthNumber(sample.top),
                  "a sample without a numeric depth was read");
      for (const SoilTestValue& v : sample.values)
        fuzz::Check(v.specimen >= 1, "a specimen numbered below 1");
      values += sample.values.size();
    }

  BoringData boring;
  boring.heading.boring_name = "B-1";
  boring.heading.boring_number = "1";
  const ChosenSamples chosen =
      ChooseSoilTestSamples(*read.data, boring, "BED0001.XML");
  SheetData sheet;
  const DeliveryReport report = FillSheetFromDelivery(
      boring, &*read.data, chosen, JacicSoilNameList{}, sheet);
  fuzz::Check(report.samples <= SheetData::kSamples,
              "more samples placed than the sheet holds");
  fuzz::Check(static_cast<size_t>(report.values_placed) <= values,
              "more values placed than were read");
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
