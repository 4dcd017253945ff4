// The soil test result summary (土質試験結果一覧表データ, root SOILTESTLIST):
// one site a file in 3.00 and 4.00 (STBnnnn.XML, STSnnnn.XML), the sites of
// a whole contract in 2.x (STLIST.XML). Every written value of a sample is
// kept with its group and item name; groups that repeat (圧密, 一軸圧縮,
// せん断 ...) number their specimens.
#ifndef FARN6_SHEET_DELIVERY_SOIL_TEST_READER_H_
#define FARN6_SHEET_DELIVERY_SOIL_TEST_READER_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/delivery/delivery_data.h"
#include "sheet/delivery/delivery_xml.h"

namespace farn6 {

struct SoilTestReadResult {
  std::optional<SoilTestData> data;
  std::string error;  // UTF-8, naming the file and the problem
};

SoilTestReadResult ParseSoilTestXml(std::string_view bytes,
                                    std::string_view name);
SoilTestReadResult ReadSoilTestFile(const std::filesystem::path& path);

// The lab results a version-1.10 boring file holds (土質試験結果 rows of
// コア情報), as samples: "…1" to "…4" endings number the specimens.
std::vector<SoilTestSample> ReadBoringLabResults(const XmlElement& core);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_SOIL_TEST_READER_H_
