// A sheet's boring as boring exchange data (ボーリング交換用データ, version
// 4.00, DATA/BEDnnnn.XML) and the delivery's index of borings (BORING.XML,
// version 2.00). What the sheet does not hold is left out where the DTD
// allows it and written empty where it requires the element.
#ifndef FARN6_SHEET_DELIVERY_BORING_XML_WRITER_H_
#define FARN6_SHEET_DELIVERY_BORING_XML_WRITER_H_

#include <string>
#include <vector>

#include "sheet/model/sheet_data.h"

namespace farn6 {

inline constexpr char kBoringDtd[] = "BED0400.DTD";
inline constexpr char kBoringIndexDtd[] = "BRG0200.DTD";

// What a boring file received.
struct BoringCounts {
  int layers = 0;
  int nvalues = 0;  // standard penetration tests
  int samples = 0;  // 試料採取 rows
};

// The boring of `sheet`, number `number` of `total` in the delivery, as
// Shift_JIS bytes.
std::string BoringXml(const SheetData& sheet, int number, int total,
                      BoringCounts* counts = nullptr);

// BORING.XML for `sheets`, numbered from 1 in that order; `software` (UTF-8)
// names the program that wrote the boring files.
std::string BoringIndexXml(const std::vector<const SheetData*>& sheets,
                           const std::string& software);

// "BED0001.XML", "STB0001.XML" …: the file names of boring `number`.
std::string DeliveryFileName(const char* prefix, int number,
                             const char* extension);

// The layers and sample rows the files take: leading layers with a numeric
// depth, and sample rows with a numeric depth in depth order.
std::vector<int> SampleRowsInDepthOrder(const SheetData& sheet);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_BORING_XML_WRITER_H_
