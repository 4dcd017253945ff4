// Small operations on CP932 byte texts that every reader and the data model
// rest on. A "character" here is a byte unless a double-byte one is named.
#ifndef FARN6_COMMON_TEXT_RECORDS_H_
#define FARN6_COMMON_TEXT_RECORDS_H_

#include <optional>
#include <string>
#include <string_view>

namespace farn6 {

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
bool IsLeadByte(unsigned char c);

// -1 when the text is empty or blank (double-byte space included), 1 when
// the first non-blank byte is one of "1234567890.+-", otherwise 0.
int IsNumericText(std::string_view text);

// Callers' shorthand: IsNumericText(text) > 0.
inline bool IsNumeric(std::string_view text) { return IsNumericText(text) > 0; }

struct CsvFieldResult {
  int status = -1;  // 1 found, 0 not found, -1 empty line
  std::string field;
};

// The n-th (from 1) comma field of a line; double quotes switch quoting on
// and off and are dropped. Lines longer than kCsvMaxLine are cut.
inline constexpr size_t kCsvMaxLine = 2600;
CsvFieldResult CsvField(std::string_view line, int n);

struct CsvNext {
  std::string field;
  // Position of the next field, or npos when the field ended the text.
  size_t next = std::string_view::npos;
};
CsvNext CsvNextField(std::string_view text);

struct SplitResult {
  std::string part;
  int position = 0;
};
// The text before the first `sep` when found at p > 0, else the whole text;
// position p + 1 (0 when not found).
SplitResult TextBefore(std::string_view text, std::string_view sep);
// The text after the first `sep`, or empty; position p + 1 (0 when not found).
SplitResult TextAfter(std::string_view text, std::string_view sep);
// The text before the first `sep` when found at p > 0, else empty;
// position p (-1 when not found).
SplitResult TextBeforeIfFound(std::string_view text, std::string_view sep);

std::string ReplaceAll(std::string_view text, std::string_view find,
                       std::string_view replacement);

// Integer and real value of a text the way the settings and tables parse
// them: leading blanks skipped, then the longest number prefix; 0 otherwise.
long ParseLong(std::string_view text);
double ParseDouble(std::string_view text);
// ParseLong's value when an int holds it; nothing for a number beyond
// (which a plain conversion would wrap into another number).
std::optional<int> ParseInt(std::string_view text);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_RECORDS_H_
