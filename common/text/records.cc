/*
 * Byte-level helpers for CP932 record texts. CsvField walks a line field by field with
 * CsvNextField. The number parsers and IsNumericText share SkipBlanks, so they agree on what
 * counts as leading blank.
 */
#include "common/text/records.h"

#include <climits>
#include <cstdlib>

namespace farn6 {

bool IsLeadByte(unsigned char c) {
  // These ranges are the same as IsLeadByte's ranges in the header comment.
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

namespace {

// Skips blanks, tabs and the double-byte space (0x81 0x40).
size_t SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' ||
        c == '\f') {
      ++i;
    } else if (c == 0x81 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0x40) {
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

int IsNumericText(std::string_view text) {
  const size_t i = SkipBlanks(text);
  // An empty text or an all-blank one gives -1.
  if (i >= text.size()) return -1;
  static constexpr std::string_view kNumericStarts = "1234567890.+-";
  return kNumericStarts.find(text[i]) != std::string_view::npos ? 1 : 0;
}

CsvNext CsvNextField(std::string_view text) {
  CsvNext result;
  // A comma ends the field only after an even count of quotes, and quotes are never copied. For
  // example, `"a,b",c` gives field "a,b" and next 6.
  int quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A line feed ends the text: `next` stays npos, so this is the last field.
    if (c == '\n') return result;
    if (c == '"') {
      ++quotes;
      continue;
    }
    if (c == ',' && quotes % 2 == 0) {
      result.next = i + 1;
      return result;
    }
    result.field.push_back(c);
  }
  return result;
}

CsvFieldResult CsvField(std::string_view line, int n) {
  CsvFieldResult result;
  if (line.empty()) return result;
  // The one message of the original splitter ("too many csv") is not worth
  // a dialog in a reader; the line is cut and reading goes on.
  if (line.size() > kCsvMaxLine) line = line.substr(0, kCsvMaxLine);
  int count = 0;
  std::string_view rest = line;
  while (true) {
    CsvNext next = CsvNextField(rest);
    ++count;
    // `count` starts at 1, so an n below 1 is never matched and gives status 0.
    if (count == n) {
      result.status = 1;
      result.field = std::move(next.field);
      return result;
    }
    if (next.next == std::string_view::npos) break;
    rest = rest.substr(next.next);
    // A trailing comma gives no further field: for "a,", field 2 is not found (status 0) rather
    // than empty.
    if (rest.empty()) break;
  }
  result.status = 0;
  return result;
}

SplitResult TextBefore(std::string_view text, std::string_view sep) {
  const size_t p = sep.empty() ? std::string_view::npos : text.find(sep);
  if (p == std::string_view::npos) return {std::string(text), 0};
  if (p > 0) return {std::string(text.substr(0, p)), static_cast<int>(p) + 1};
  // When the separator starts the text, the whole text comes back with position 1. For example,
  // "=x" with "=" gives "=x" and 1.
  return {std::string(text), static_cast<int>(p) + 1};
}

SplitResult TextAfter(std::string_view text, std::string_view sep) {
  const size_t p = sep.empty() ? std::string_view::npos : text.find(sep);
  if (p == std::string_view::npos) return {std::string(), 0};
  // For "key=val" with "=", the result is "val" with position 4.
  return {std::string(text.substr(p + sep.size())), static_cast<int>(p) + 1};
}

SplitResult TextBeforeIfFound(std::string_view text, std::string_view sep) {
  const size_t p = sep.empty() ? std::string_view::npos : text.find(sep);
  if (p == std::string_view::npos) return {std::string(), -1};
  // For "key=val" with "=", the result is "key" with position 3, the separator's zero-based index.
  if (p > 0) return {std::string(text.substr(0, p)), static_cast<int>(p)};
  return {std::string(), 0};
}

std::string ReplaceAll(std::string_view text, std::string_view find,
                       std::string_view replacement) {
  if (text.empty()) return {};
  // An empty `find` would match at every position and never advance the search, so the text is
  // returned unchanged.
  if (find.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  while (true) {
    const size_t hit = text.find(find, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(replacement);
    // The search resumes after the match, so matches never overlap and the inserted text is not
    // searched. For example, "aaa" with find "aa" is replaced once.
    pos = hit + find.size();
  }
  out.append(text.substr(pos));
  return out;
}

long ParseLong(std::string_view text) {
  // The copy gives strtol a terminated string; text with no number gives 0.
  const std::string s(text.substr(SkipBlanks(text)));
  return std::strtol(s.c_str(), nullptr, 10);
}

std::optional<int> ParseInt(std::string_view text) {
  const long value = ParseLong(text);
  // For "3000000000", long may hold the value but int cannot, so nothing is returned.
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

double ParseDouble(std::string_view text) {
  const std::string s(text.substr(SkipBlanks(text)));
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace farn6
