// Writing record fields so that they read back unchanged, and the reader
// that undoes it. Records are comma-separated; a double quote switches
// quoting on and off and is dropped (CsvField), so the writer:
//  - encloses a comma in quotes ("a,b" for a,b);
//  - writes a literal double quote as a doubled quote inside quotes; the
//    reader below turns "" inside quotes back into one quote, and a plain
//    toggling reader merely drops it without shifting later fields;
//  - never lets two dollar signs touch (a line holding "$$" is a section
//    marker): a quote toggle goes between them, which every reader drops.
// A field without comma, quote or "$$" is written verbatim.
#ifndef FARN6_COMMON_TEXT_CSV_CODEC_H_
#define FARN6_COMMON_TEXT_CSV_CODEC_H_

#include <string>
#include <string_view>
#include <vector>

namespace farn6 {

std::string EncodeCsvField(std::string_view field);

// Fields 1..count of a record line (index 0 is field 1); missing fields are
// empty, extra fields ignored. Like CsvField, but reads whole lines and
// takes "" inside quotes as one literal quote. Stops at a line feed.
std::vector<std::string> SplitCsvRecord(std::string_view line, int count);

// A header-style line (taken whole by the reader, no comma splitting) that
// never holds "$$": after every "$" that is followed by "$" or by a double
// quote, a pair of double quotes is inserted. DecodeDollarLine removes a
// pair of double quotes that follows a "$", so the pair is exactly undone.
std::string EncodeDollarLine(std::string_view text);
std::string DecodeDollarLine(std::string_view line);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_CSV_CODEC_H_
