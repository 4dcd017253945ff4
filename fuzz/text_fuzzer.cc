// The text layer every reader rests on: the CP932 codec both ways, CP932
// character search, record fields and their encoding, the line reader and
// the number parsers, over any bytes.
#include <string>
#include <string_view>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "fuzz/fuzz_support.h"

namespace farn6 {
namespace {

// Runs the codec both ways, walks the text one character at a time, cuts a prefix at half the
// size, and searches for a slice taken from the middle.
void CheckCodec(std::string_view input) {
  // Every byte sequence survives a trip through Unicode: paths and texts
  // shown in widgets go that way and must come back unchanged.
  fuzz::Check(Utf8ToCp932(Cp932ToUtf8(input)) == input,
              "CP932 does not survive a trip through Unicode");
  // Run only to check that it does no harm; the result is not compared, since the exact round trip
  // checked is the one that starts from CP932.
  Cp932ToUtf8(Utf8ToCp932(input));

  // Each step must move on by at least one byte and stay inside the input, or the walk would not
  // end.
  for (size_t pos = 0; pos < input.size();) {
    const size_t length = Cp932CharLength(input, pos);
    fuzz::Check(length >= 1 && pos + length <= input.size(),
                "a character runs past the text");
    pos += length;
  }
  // The limit is half the size, so 3 for 7 bytes. The result may be shorter but must be a leading
  // slice of the input.
  const std::string_view prefix = Cp932Prefix(input, input.size() / 2);
  fuzz::Check(prefix.size() <= input.size() / 2 &&
                  input.substr(0, prefix.size()) == prefix,
              "a CP932 prefix is no prefix");
  // Up to two bytes from the middle: bytes 2 and 3 of a 5-byte input, and 1 byte for a 1-byte
  // input. Only an empty input gives an empty needle.
  const std::string_view needle = input.substr(input.size() / 2, 2);
  if (!needle.empty()) {
    const size_t at = FindCp932(input, needle);
    // npos is accepted, so only a position that is reported must hold the needle.
    fuzz::Check(at == std::string_view::npos ||
                    input.substr(at, needle.size()) == needle,
                "FindCp932 found what is not there");
  }
}

// The plain reader is expected to return each field with every double quote removed.
std::string WithoutQuotes(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != '"') out.push_back(c);
  }
  return out;
}

// The input's lines as the fields of one record: the writer's encoding
// reads back field for field, and a plain quote-toggling reader sees the
// same fields less their quotes.
void CheckRecordFields(std::string_view input) {
  // Each line becomes one field; an input with no lines gives no record to check.
  std::vector<std::string> fields = SplitLines(input);
  if (fields.empty()) return;
  std::string line;
  for (std::string& field : fields) {
    for (char& c : field) {
      // Carriage returns become blanks before encoding, so the fields compared later are exactly
      // the ones that were encoded.
      if (c == '\r') c = ' ';
    }
    if (&field != &fields.front()) line.push_back(',');
    line += EncodeCsvField(field);
  }
  fuzz::Check(line.find("$$") == std::string::npos,
              "an encoded record holds a section marker");
  const int count = static_cast<int>(fields.size());
  fuzz::Check(SplitCsvRecord(line, count) == fields,
              "record fields do not read back as written");
  // Records longer than kCsvMaxLine are checked by the round trip alone.
  if (line.size() > kCsvMaxLine) return;
  for (int i = 1; i <= count; ++i) {
    const CsvFieldResult plain = CsvField(line, i);
    // Any status other than 1 is compared as an empty field.
    fuzz::Check((plain.status == 1 ? plain.field : std::string()) ==
                    WithoutQuotes(fields[i - 1]),
                "a plain reader sees other fields");
  }
}

// An encoded header line must hold no "$$" and must decode back to the exact input bytes.
void CheckDollarLine(std::string_view input) {
  const std::string encoded = EncodeDollarLine(input);
  fuzz::Check(encoded.find("$$") == std::string::npos,
              "an encoded header line holds a section marker");
  fuzz::Check(DecodeDollarLine(encoded) == input,
              "a header line does not read back as written");
}

void CheckLines(std::string_view input) {
  // The two splitters must agree on the count, each kept line must equal the plain line once its
  // end is stripped, and the kept lines joined must rebuild the input.
  const std::vector<std::string> kept = SplitLinesKeepingEnds(input);
  const std::vector<std::string> lines = SplitLines(input);
  fuzz::Check(kept.size() == lines.size(), "line counts differ");
  std::string joined;
  for (size_t i = 0; i < kept.size(); ++i) {
    joined += kept[i];
    fuzz::Check(StripLineEnd(kept[i]) == lines[i], "a line end is kept");
  }
  fuzz::Check(joined == input, "lines do not make up the text");

  // The marker read from a file must be no longer than kMarkerLineMax and must start the first
  // line; an empty input must give an empty marker.
  const std::string marker =
      ReadMarkerLine(fuzz::WriteScratchFile("marker.whr", input));
  fuzz::Check(
      marker.size() <= kMarkerLineMax &&
          (lines.empty() ? marker.empty()
                         : lines[0].compare(0, marker.size(), marker) == 0),
      "the marker line is not the start of the first line");
}

void CheckRecords(std::string_view input) {
  // These calls are run only to check that they do no harm; their results are discarded.
  IsNumericText(input);
  ParseLong(input);
  ParseDouble(input);
  TextBefore(input, ",");
  TextAfter(input, "@");
  TextBeforeIfFound(input, "\x81\x40");
  ReplaceAll(input, "\\", "/");
  std::string_view rest = input;
  // Steps on until CsvNextField reports npos. Each step must move forward but not past the rest,
  // so the loop ends.
  for (;;) {
    const CsvNext next = CsvNextField(rest);
    if (next.next == std::string_view::npos) break;
    fuzz::Check(next.next > 0 && next.next <= rest.size(),
                "the next field does not move on");
    rest.remove_prefix(next.next);
  }
}

}  // namespace
}  // namespace farn6

// Every check receives the same whole input, and none depends on another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = farn6::fuzz::AsText(data, size);
  farn6::CheckCodec(input);
  farn6::CheckRecordFields(input);
  farn6::CheckDollarLine(input);
  farn6::CheckLines(input);
  farn6::CheckRecords(input);
  return 0;
}
