// A sheet's samples as soil test result summary data (土質試験結果一覧表
// データ, version 4.00, TEST/STBnnnn.XML). Each item goes to its element by
// name; an item the files have no element for goes to その他 under its
// name. In a sheet of several data per cell, the rows of one sample (same
// depths) become one sample whose consolidation, unconfined compression,
// shear and other results repeat per specimen.
#ifndef FARN6_SHEET_DELIVERY_SOIL_TEST_XML_WRITER_H_
#define FARN6_SHEET_DELIVERY_SOIL_TEST_XML_WRITER_H_

#include <string>
#include <vector>

#include "sheet/model/sheet_data.h"

namespace farn6 {

inline constexpr char kSoilTestDtd[] = "ST0400.DTD";

// A value the file has no place for: a later specimen's value of an item
// the file holds once per sample, when it differs from the first one's.
struct UnwrittenValue {
  std::string sample;  // CP932, the sample's number
  std::string depth;   // CP932
  std::string item;    // CP932, the item's name
  std::string value;   // CP932
};

struct SoilTestXmlResult {
  std::string bytes;  // Shift_JIS; empty when the sheet has no samples
  int samples = 0;
  int values = 0;  // test values written
  std::vector<UnwrittenValue> unwritten;
};

// The summary of `sheet`, boring `number` of the delivery (its folder name
// is BRGnnnn, as the index files name a boring's folder).
SoilTestXmlResult SoilTestXml(const SheetData& sheet, int number);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_SOIL_TEST_XML_WRITER_H_
