/*
 * Turns one stored sample value into the text of its summary-sheet cell. ItemValueFormat reads an
 * item's width, decimals and type from its row of the format table, and FormatSampleValue uses
 * that to pick a path: item 2 becomes a depth range built from the sample's top and bottom depths,
 * item 23 is split and only its first part is returned, and every other item goes through
 * FormatItemValue. All alignment ends in PadLeft, which pads but never cuts, so a value wider than
 * its format simply widens the cell text.
 */
#include "sheet/view/value_format.h"

#include <algorithm>
#include <cstdio>

#include "common/text/cp932_chars.h"
#include "common/text/records.h"

namespace farn6 {

namespace {

// "～" in CP932.
constexpr std::string_view kWaveDash = "\x81\x60";

// The first call only measures; the second writes into a string of exactly that length, and the +1
// covers the terminator snprintf always writes. A negative count, meaning an encoding error, gives
// an empty string.
std::string Printf(const char* format, auto... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  std::string out(static_cast<size_t>(std::max(n, 0)), '\0');
  std::snprintf(out.data(), out.size() + 1, format, args...);
  return out;
}

// Formatting widths come from user files: keep them printable.
int SaneWidth(long w) { return static_cast<int>(std::clamp(w, 1L, 200L)); }

// True only when the value trimmed of blanks is exactly "-", as in "  - "; an all-blank or empty
// value gives npos and so false.
bool IsLoneDash(std::string_view value) {
  size_t b = value.find_first_not_of(' ');
  size_t e = value.find_last_not_of(' ');
  return b != std::string_view::npos && value.substr(b, e - b + 1) == "-";
}

}  // namespace

ValueFormat ItemValueFormat(const SheetData& data, int item) {
  ValueFormat f;
  // If field kDataRight is not numeric, the width is 8. Otherwise the width field is used: values
  // below 1 become 1 and values above 200 become 200. Decimals are clamped to 0..20. The type is
  // not checked, so any value other than 1 or 2 prints as padded text.
  if (!IsNumeric(data.formats.Get(item, format_field::kDataRight))) {
    f.width = 8;
  } else {
    const long w = ParseLong(data.formats.Get(item, format_field::kWidth));
    f.width = w >= 1 ? SaneWidth(w) : 1;
  }
  f.decimals = static_cast<int>(std::clamp(
      ParseLong(data.formats.Get(item, format_field::kDecimals)), 0L, 20L));
  f.type =
      static_cast<int>(ParseLong(data.formats.Get(item, format_field::kType)));
  return f;
}

DepthStyle DepthStyleOf(const SysSettings& sys) {
  return {sys.depth_negative != 0, sys.depth_prefix_gl != 0,
          sys.depth_parentheses != 0};
}

// For example, "ab" at width 5 gives "   ab".
std::string PadLeft(std::string_view text, int width) {
  std::string out;
  if (static_cast<int>(text.size()) < width) {
    out.assign(static_cast<size_t>(width) - text.size(), ' ');
  }
  out += text;
  return out;
}

std::string FormatItemValue(std::string_view value, const ValueFormat& format) {
  if (value.empty()) return {};
  // Text is aligned in width minus decimals, so with width 8 and decimals 2 it is padded to 6.
  // Numbers at type 2 use the full width: "3.14159" gives "    3.14".
  if (!IsNumeric(value) || IsLoneDash(value)) {
    return PadLeft(value, std::max(format.width - format.decimals, 1));
  }
  switch (format.type) {
    case 1:
      return Printf("%*ld", format.width, ParseLong(value));
    case 2:
      return Printf("%*.*f", format.width, format.decimals, ParseDouble(value));
    default:
      return PadLeft(value, format.width);
  }
}

std::string FormatDepthRange(std::string_view top, std::string_view bottom,
                             const ValueFormat& format, const DepthStyle& style,
                             bool first_column) {
  // A missing top shows as two blanks and a missing bottom as nothing. Top "1.5" and bottom "3"
  // with all three styles in column 1 give "(GL-1.50～-3.00)", because the prefix is added before
  // the parentheses wrap it.
  const std::string top_text =
      IsNumeric(top) ? Printf("%.2f", ParseDouble(top)) : std::string("  ");
  const std::string bottom_text =
      IsNumeric(bottom) ? Printf("%.2f", ParseDouble(bottom)) : std::string();
  std::string range;
  if (style.negative) range = "-";
  range += top_text;
  range += kWaveDash;
  if (style.negative) range += "-";
  range += bottom_text;
  if (first_column && style.prefix_gl) range = "GL" + range;
  if (style.parentheses) range = "(" + range + ")";
  return PadLeft(range, format.width);
}

std::vector<std::string> SplitItem23(std::string_view value,
                                     const ValueFormat& format) {
  std::vector<std::string> parts;
  if (value.empty()) return parts;
  // The separator is chosen once for the whole value. The loop cuts at most twice, so "a@b@c@d"
  // gives "a", "b" and "c@d", and a value with no separator stays as one part.
  const char sep = FindCp932(value, "@") != std::string_view::npos ? '@' : ' ';
  std::string_view rest = value;
  while (parts.size() < 2) {
    const size_t p = FindCp932(rest, std::string_view(&sep, 1));
    if (p == std::string_view::npos) break;
    parts.emplace_back(rest.substr(0, p));
    rest = rest.substr(p + 1);
  }
  parts.emplace_back(rest);
  parts[0] = PadLeft(parts[0], format.width);
  return parts;
}

std::string FormatSampleValue(const SheetData& data, const DepthStyle& style,
                              int item, int sample, int column) {
  const std::string& value = data.tests.Get(sample, item);
  const ValueFormat format = ItemValueFormat(data, item);
  // Only column 1 passes first_column, so the GL prefix appears in that column alone.
  if (item == 2) {
    if (value.empty()) return {};
    return FormatDepthRange(value,
                            data.tests.Get(sample, test_field::kDepthBottom),
                            format, style, column == 1);
  }
  if (value.empty()) return {};
  if (item == 23) return SplitItem23(value, format).front();
  return FormatItemValue(value, format);
}

}  // namespace farn6
