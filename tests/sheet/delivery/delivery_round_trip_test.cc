// What sht --deliver writes, read back by the delivery readers, gives the
// same tables for every field both sides hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/delivery/delivery_import.h"
#include "sheet/delivery/delivery_writer.h"
#include "sheet/delivery/heading_values.h"
#include "sheet/delivery/soil_test_items.h"
#include "sheet/delivery/soil_test_xml_writer.h"
#include "sheet/delivery/xml_tree.h"
#include "sheet/model/shw_file.h"
#include "tests/sheet/delivery/delivery_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// A failed read is recorded as a non-fatal failure naming the path, and the sheet is returned
// anyway, so the test runs on and its comparisons show what is missing.
SheetData ReadSheet(const fs::path& path) {
  SheetData sheet;
  EXPECT_TRUE(ReadSheetFile(path, sheet, false).ok()) << path;
  return sheet;
}

// A text as both sides keep it: trimmed, on one line, a number as the
// files write it.
std::string Same(std::string_view cp932) {
  // Trims blanks, folds to one line, then passes a numeric text through NumberText. Two texts that
  // differ only in surrounding blanks, line breaks or number layout therefore compare equal, and a
  // non-numeric text is kept as folded.
  const std::string text = OneLine(TrimBlanks(cp932));
  return IsNumeric(text) ? NumberText(text) : text;
}

// Differences between the sheet written and the sheet read, one a line.
class Comparison {
 public:
  // Records a difference only when the normalised forms differ. The message shows both raw values
  // converted from CP932 to UTF-8, so a failing test prints readable text.
  void Text(const std::string& where, std::string_view wrote,
            std::string_view read) {
    if (Same(wrote) != Same(read)) {
      diffs_.push_back(where + ": wrote \"" + Cp932ToUtf8(wrote) +
                       "\", read \"" + Cp932ToUtf8(read) + "\"");
    }
  }
  // Two values count as different when they parse to different doubles or only one of them is
  // numeric. If ParseDouble reads "+4.05" and "4.05" alike, nothing is recorded. Otherwise the
  // pair goes to Text, which records it only if the Same forms also differ.
  void Number(const std::string& where, std::string_view wrote,
              std::string_view read) {
    if (ParseDouble(wrote) != ParseDouble(read) ||
        IsNumeric(wrote) != IsNumeric(read)) {
      Text(where, wrote, read);
    }
  }
  // Used where a mismatch would shift every later row, so it is reported once as a count.
  void Count(const std::string& where, int wrote, int read) {
    if (wrote != read) {
      diffs_.push_back(where + ": wrote " + std::to_string(wrote) + ", read " +
                       std::to_string(read));
    }
  }
  // Joins each recorded difference with a newline in the order found; an empty result is what the
  // test expects when nothing differs.
  std::string All() const {
    std::string all;
    for (const std::string& d : diffs_) all += d + "\n";
    return all;
  }

 private:
  std::vector<std::string> diffs_;
};

// Below ground is negative, or unsigned as the sheet reads it.
double WaterDepth(const std::string& level) {
  // Water levels are compared by the depth WaterDepthFromLevel derives, so a level stored signed
  // on one side and unsigned on the other still matches when the depths parse equal.
  return ParseDouble(WaterDepthFromLevel(level));
}

// `unwritten`: values the writer reported it had no place for (a later
// specimen's value of an item the files hold once a sample).
void CompareSheets(const SheetData& a, const SheetData& b,
                   const std::vector<UnwrittenValue>& unwritten,
                   Comparison& c) {
  // These header fields compare as normalised text. Elevation and water level follow on their own,
  // because their stored form may change while the value stays the same.
  for (int field :
       {header::kTitle1, header::kTitle2, header::kStation, header::kLatitude,
        header::kLongitude, header::kCompany, header::kEngineer, header::kEra,
        header::kYear, header::kMonth, header::kDay, header::kWaterCondition}) {
    c.Text("header " + std::to_string(field), a.Header(field), b.Header(field));
  }
  c.Number("elevation", a.Header(header::kElevation),
           b.Header(header::kElevation));
  if (WaterDepth(a.Header(header::kWaterLevel)) !=
      WaterDepth(b.Header(header::kWaterLevel))) {
    c.Text("water level", a.Header(header::kWaterLevel),
           b.Header(header::kWaterLevel));
  }

  // The count mismatch is recorded once. Only the rows both sides hold are then compared, so one
  // extra layer gives one difference rather than a cascade.
  c.Count("layers", a.LayerCount(), b.LayerCount());
  for (int r = 1; r <= std::min(a.LayerCount(), b.LayerCount()); ++r) {
    const std::string at = "layer " + std::to_string(r) + " field ";
    c.Number(at + "depth", a.layers.Get(r, layer_field::kDepth),
             b.layers.Get(r, layer_field::kDepth));
    for (int f : {layer_field::kName, layer_field::kAuxiliaryName,
                  layer_field::kColour}) {
      c.Text(at + std::to_string(f), a.layers.Get(r, f), b.layers.Get(r, f));
    }
    // A symbol left empty is one the reader may compose from the name.
    if (!a.layers.Get(r, layer_field::kSymbol).empty()) {
      c.Text(at + "symbol", a.layers.Get(r, layer_field::kSymbol),
             b.layers.Get(r, layer_field::kSymbol));
    }
  }

  // A depth with neither blows nor an N value was no test.
  std::vector<int> tested;
  // Rows are numbered from 1. Each written row with a numeric depth and any non-blank field from
  // kNValue through kStage3 joins `tested`.
  for (int r = 1; r <= a.nvalues.rows(); ++r) {
    bool any = false;
    for (int f = nvalue_field::kNValue; f <= nvalue_field::kStage3; ++f)
      any = any || !TrimBlanks(a.nvalues.Get(r, f)).empty();
    if (IsNumeric(a.nvalues.Get(r, nvalue_field::kDepth)) && any)
      tested.push_back(r);
  }
  // The read sheet holds only the rows the writer kept, packed from row 1, so its count ends at
  // the first row without a numeric depth.
  int read_rows = 0;
  while (IsNumeric(b.nvalues.Get(read_rows + 1, nvalue_field::kDepth)))
    ++read_rows;
  c.Count("N-values", static_cast<int>(tested.size()), read_rows);
  // The i-th tested written row pairs with the i-th read row. For example, written rows 1, 2 and 4
  // compare with read rows 1, 2 and 3, because the skipped row closes up.
  for (int i = 0; i < std::min<int>(tested.size(), read_rows); ++i) {
    const std::string at = "N-value " + std::to_string(i + 1) + " field ";
    for (int f = nvalue_field::kDepth; f <= nvalue_field::kStage3; ++f)
      c.Text(at + std::to_string(f), a.nvalues.Get(tested[i], f),
             b.nvalues.Get(i + 1, f));
    c.Text(at + "remark", a.nvalues.Get(tested[i], nvalue_field::kRemark),
           b.nvalues.Get(i + 1, nvalue_field::kRemark));
  }

  const int samples = a.TestDataCount(test_field::kDepth);
  c.Count("samples", samples, b.TestDataCount(test_field::kDepth));
  for (int r = 1; r <= samples; ++r) {
    for (int k = test_field::kSampleNumber; k <= SheetData::kItems; ++k) {
      // Only values the written sheet holds are checked; a value that appears only on the read
      // side is not counted as a difference.
      if (TrimBlanks(a.tests.Get(r, k)).empty()) continue;
      const std::string number = a.tests.Get(r, test_field::kSampleNumber);
      const std::string item = SheetItemName(a.formats, k);
      bool reported = false;
      // The match is by sample number and item name, not by row. Every row carrying that sample
      // number is skipped for that item, including the one whose value was written.
      for (const UnwrittenValue& u : unwritten)
        reported = reported || (u.sample == number && u.item == item);
      if (reported) continue;
      c.Text("sample " + std::to_string(r) + " " +
                 Cp932ToUtf8(SheetItemName(a.formats, k)),
             a.tests.Get(r, k), b.tests.Get(r, k));
    }
  }
}

// Writes three sample sheets as one delivery, then reads each numbered boring file and summary
// file back into a copy of the default sheet and compares it with its source.
TEST(DeliveryRoundTripTest, WrittenSheetsReadBackTheSame) {
  std::vector<SheetData> sheets;
  for (const char* name :
       {"alluvial_jacic.shw", "terrace_simple.shw", "reclaimed_multi.shw"})
    sheets.push_back(ReadSheet(testing::SourceDir() / "samples" / name));
  std::vector<DeliverySheet> input;
  for (const SheetData& sheet : sheets) input.push_back({"sheet", &sheet});
  ScratchDir dir;
  const DeliveryOptions options{
      testing::SourceDir() / "resources/install/Dtd", "sht", {}};
  ASSERT_TRUE(WriteDelivery(input, dir / "out", options).ok);

  const SheetData defaults =
      ReadSheet(testing::SourceDir() / "resources/install/dDflt.shw");
  for (size_t i = 0; i < sheets.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // Names come from the sheet's 1-based position with four digits, so the first sheet's files
    // are DATA/BED0001.XML and TEST/STB0001.XML.
    char bed[32], stb[32];
    std::snprintf(bed, sizeof bed, "DATA/BED%04d.XML", n);
    std::snprintf(stb, sizeof stb, "TEST/STB%04d.XML", n);
    // Starts from the default sheet, so the import has the default formats to place test items in.
    SheetData read = defaults;
    const DeliveryImport made =
        ImportDelivery(dir / "out" / bed, dir / "out" / stb,
                       testing::DefaultJacicNames(), read);
    ASSERT_TRUE(made.ok) << made.error;
    Comparison c;
    // SoilTestXml is run again with the same sheet and number to obtain the list of values the
    // writer had no place for.
    CompareSheets(sheets[i], read, SoilTestXml(sheets[i], n).unwritten, c);
    EXPECT_EQ(c.All(), "") << bed;
  }
}

}  // namespace
}  // namespace farn6
