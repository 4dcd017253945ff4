// The data-sheet reader (current version and version 2) and the writer: any
// bytes read without harm, and what was read survives a write and a read
// unchanged (parse, write, parse gives the same tables; a second write gives
// the same bytes).
#include <string>
#include <string_view>

#include "common/text/records.h"
#include "fuzz/fuzz_support.h"
#include "sheet/model/shw_file.h"

namespace farn6 {
namespace {

// The writer keeps every field on its line: line breaks become blanks.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

void CheckCell(const std::string& expected, const std::string& got,
               std::string_view table) {
  if (OneLine(expected) != got) {
    fuzz::Check(false, std::string(table) + " changed in the round trip");
  }
}

// Layers and N-values are written packed: the present rows, in order.
void CheckPacked(const TextTable& before, const TextTable& after, int fields,
                 std::string_view table) {
  int out = 1;
  for (int r = 1; r <= before.rows(); ++r) {
    if (!IsNumeric(before.Get(r, 1))) continue;
    for (int f = 1; f <= fields; ++f) {
      CheckCell(before.Get(r, f), after.Get(out, f), table);
    }
    ++out;
  }
  for (; out <= after.rows(); ++out) {
    fuzz::Check(!after.RowHasAnyField(out),
                std::string(table) + " gained a row in the round trip");
  }
}

// Rows 1..last written as they are, later rows empty.
void CheckPrefix(const TextTable& before, const TextTable& after, int last,
                 int fields, std::string_view table) {
  for (int r = 1; r <= before.rows(); ++r) {
    for (int f = 1; f <= fields; ++f) {
      CheckCell(r <= last ? before.Get(r, f) : std::string(), after.Get(r, f),
                table);
    }
  }
}

int LastPresentSample(const SheetData& data) {
  int last = 0;
  for (int r = 1; r <= SheetData::kSamples; ++r) {
    if (IsNumeric(data.tests.Get(r, test_field::kDepth))) last = r;
  }
  return last;
}

void CheckRoundTrip(SheetData& first) {
  // The write sets header field 32 in `first` too.
  const std::string written = WriteSheetText(first);
  SheetData second;
  const SheetReadResult reread = ReadSheetText(written, second, true);
  fuzz::Check(reread.version == kSheetVersionCurrent,
              "a written sheet does not read back as the current version");

  for (int i = 1; i <= SheetData::kHeaderFields; ++i) {
    CheckCell(first.Header(i), second.Header(i), "header");
  }
  CheckPacked(first.layers, second.layers, SheetData::kLayerFileFields,
              "layers");
  CheckPacked(first.nvalues, second.nvalues, SheetData::kNValueFields,
              "N-values");
  CheckPrefix(first.tests, second.tests, LastPresentSample(first),
              SheetData::kTestFields, "test data");
  CheckPrefix(first.formats, second.formats, SheetData::kItems,
              SheetData::kFormatFields, "formats");
  CheckPrefix(first.columns, second.columns, first.UsedColumnRows(),
              SheetData::kColumnFields, "columns");

  fuzz::Check(WriteSheetText(second) == written,
              "a second write gives other bytes");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace farn6;
  const std::string_view input = fuzz::AsText(data, size);
  ClassifyFirstLine(input.substr(0, input.find('\n') + 1), true);

  SheetData sheet;
  const SheetReadResult read = ReadSheetText(input, sheet, false);
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  ReadFormatSectionText(input, formats);
  if (!read.ok()) return 0;
  if (read.version == kSheetVersionCurrent) {
    // Reading the formats alone sees what the whole reader sees.
    for (int r = 1; r <= SheetData::kItems; ++r) {
      for (int f = 1; f <= SheetData::kFormatFields; ++f) {
        fuzz::Check(sheet.formats.Get(r, f) == formats.Get(r, f),
                    "the format section reads otherwise alone");
      }
    }
  }
  sheet.PageCount();
  sheet.LayerCount();
  CheckRoundTrip(sheet);
  return 0;
}
