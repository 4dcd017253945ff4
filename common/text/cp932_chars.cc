/*
 * Finds and cuts CP932 byte texts only at character boundaries, by stepping from the first byte
 * with Cp932CharLength. The other two functions rest on that stepping. Cp932EndsWith asks
 * FindCp932 for a match exactly where the suffix would start. Cp932Prefix stops before the step
 * that would pass the byte limit.
 */
#include "common/text/cp932_chars.h"

#include "common/text/cp932.h"

namespace farn6 {

size_t FindCp932(std::string_view text, std::string_view needle, size_t from) {
  // Walk from the start: `from` need not be on a boundary.
  for (size_t pos = 0; pos + needle.size() <= text.size();
       pos += Cp932CharLength(text, pos)) {
    // `pos` only ever lands on boundaries, so a needle that matches inside a double-byte character
    // is skipped; `from` only filters, it never moves the walk.
    if (pos >= from && text.compare(pos, needle.size(), needle) == 0)
      return pos;
  }
  return std::string_view::npos;
}

bool Cp932EndsWith(std::string_view text, std::string_view suffix) {
  if (suffix.size() > text.size()) return false;
  const size_t start = text.size() - suffix.size();
  // For text 0x83 0x5C and suffix "\", start is 1, but when 0x83 takes two bytes the walk steps
  // from 0 to 2, so the result is false.
  return FindCp932(text, suffix, start) == start;
}

std::string_view Cp932Prefix(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = 0;
  while (end < text.size()) {
    const size_t next = end + Cp932CharLength(text, end);
    // With max_bytes 3 and text "ab" followed by a two-byte character, the walk stops at 2 because
    // the next boundary would be 4.
    if (next > max_bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace farn6
