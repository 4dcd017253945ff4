/*
 * Reads, writes and repairs the Sys.ndx and font settings files. Each Sys.ndx line number is
 * sorted into an integer, text or blank line. Named lines map to SysSettings fields through
 * IntField and TextField, and every other line travels in the raw array. A read parses the lines
 * over the defaults and then clamps them; ApplySysFixUps fills in empty folders and the master
 * paths after a load. Formatting prefers the named fields and falls back to raw. Font files are
 * four lines, each with its own fallback, and both kinds of file are saved through
 * WriteFileAtomically.
 */
#include "common/install/settings_files.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "common/install/safe_file.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"

namespace farn6 {

namespace {

// Font colours are 0x00BBGGRR.
constexpr long kMaxFontColor = 0xFFFFFF;

// Decides how FormatSysSettings writes each line: a kEmpty line always comes out blank, whatever
// was read into raw for it.
enum class LineKind { kEmpty, kInteger, kText };

LineKind KindOf(int line) {
  if (line == 3 || (line >= 11 && line <= 20) || line == 23 || line == 24 ||
      line == 56 || (line >= 59 && line <= 66)) {
    return LineKind::kText;
  }
  if ((line >= 25 && line <= 30) || (line >= 46 && line <= 49) || line == 68 ||
      line == 70 || line == 0) {
    return LineKind::kEmpty;
  }
  return LineKind::kInteger;
}

// Non-numeric text gives 0, and a value past either end of the int range saturates, so
// "99999999999" gives INT_MAX instead of wrapping.
int ParseSettingInt(std::string_view text) {
  if (!IsNumeric(text)) return 0;
  const long value = ParseLong(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The named integer settings by line number.
int* IntField(SysSettings& s, int line) {
  // Null for every line without a named integer field; callers then fall back to raw for that
  // line.
  switch (line) {
    case 9:
      return &s.title_position;
    case 21:
      return &s.silt_row;
    case 22:
      return &s.black_row_lines;
    case 31:
      return &s.frame_line_width;
    case 32:
      return &s.column_line_width;
    case 33:
      return &s.title_rule_width;
    case 34:
      return &s.title_rule_dash;
    case 35:
      return &s.title_rule_gap;
    case 36:
      return &s.row_line_width;
    case 37:
      return &s.row_line_dash;
    case 38:
      return &s.row_line_gap;
    case 53:
      return &s.depth_negative;
    case 54:
      return &s.depth_prefix_gl;
    case 55:
      return &s.depth_parentheses;
    case 57:
      return &s.top_margin;
    case 58:
      return &s.left_margin;
    case 67:
      return &s.enter_key_mode;
    case 69:
      return &s.scroll_to_last;
    default:
      return nullptr;
  }
}

std::string* TextField(SysSettings& s, int line) {
  switch (line) {
    case 23:
      return &s.row_line_colour;
    case 59:
      return &s.company_name;
    case 61:
      return &s.simple_pattern_folder;
    case 62:
      return &s.jacic_pattern_folder;
    case 63:
      return &s.item_bitmap_folder;
    case 64:
      return &s.jacic_soil_master;
    case 65:
      return &s.simple_soil_master;
    case 66:
      return &s.remark_master;
    default:
      return nullptr;
  }
}

// Reuses the non-const overload, which only returns an address and writes nothing through it.
const std::string* TextField(const SysSettings& s, int line) {
  return TextField(const_cast<SysSettings&>(s), line);
}

}  // namespace

SysSettings DefaultSysSettings() {
  SysSettings s;
  // raw[0] is only a default here, because FormatSysSettings writes the first line as "300"
  // itself.
  s.raw[0] = "300";
  s.raw[56] = "100.0";
  s.raw[60] = "Tel.";
  s.company_name = Utf8ToCp932("株式会社");
  s.row_line_colour = "0x808080";
  return s;
}

SysSettings ParseSysSettings(const std::vector<std::string>& lines) {
  SysSettings s = DefaultSysSettings();
  const int count =
      std::min<int>(static_cast<int>(lines.size()), SysSettings::kLines);
  // Starting at 1 means the file's first line never replaces raw[0]. Lines past kLines are
  // ignored, and lines a short file lacks keep the defaults set above.
  for (int i = 1; i < count; ++i) {
    const std::string& line = lines[i];
    // raw is filled for named lines too, but formatting takes the field instead.
    s.raw[i] = line;
    if (int* field = IntField(s, i)) {
      // The key-behaviour dialog counts an empty Enter mode as 1.
      *field = (i == 67 && line.empty()) ? 1 : ParseSettingInt(line);
    } else if (std::string* text = TextField(s, i)) {
      *text = line;
    }
  }
  return s;
}

void ClampSysSettings(SysSettings& s) {
  // For example, a frame width of -3 becomes 0 and 80 becomes 50, while margins keep their sign
  // within plus or minus 420.
  s.silt_row = std::clamp(s.silt_row, 0, kMaxSiltRow);
  for (int* width : {&s.frame_line_width, &s.column_line_width,
                     &s.title_rule_width, &s.row_line_width}) {
    *width = std::clamp(*width, 0, kMaxLineWidth);
  }
  for (int* length : {&s.title_rule_dash, &s.title_rule_gap, &s.row_line_dash,
                      &s.row_line_gap}) {
    *length = std::clamp(*length, 0, kMaxDashLength);
  }
  for (int* mm : {&s.title_position, &s.top_margin, &s.left_margin}) {
    *mm = std::clamp(*mm, -kMaxOffsetMm, kMaxOffsetMm);
  }
}

bool ReadSysSettings(const std::filesystem::path& path, SysSettings& out) {
  const auto lines = ReadLines(path);
  // The defaults are clamped as well, so `out` always leaves within the ranges.
  out = lines ? ParseSysSettings(*lines) : DefaultSysSettings();
  ClampSysSettings(out);
  return lines.has_value();
}

void ApplySysFixUps(SysSettings& s, std::string_view install_root) {
  const std::string root(install_root);
  // The master paths are overwritten on every call, even when the file named others; the folders
  // are filled in only when empty.
  s.jacic_soil_master = root + "\\WdtvxJG.mst";
  s.simple_soil_master = root + "\\WdtvxCC.mst";
  s.remark_master = root + "\\Kjn.mst";
  if (s.simple_pattern_folder.empty())
    s.simple_pattern_folder = root + "\\Cbptn";
  if (s.jacic_pattern_folder.empty()) s.jacic_pattern_folder = root + "\\Jbptn";
  if (s.item_bitmap_folder.empty()) s.item_bitmap_folder = root + "\\Dbptn";
  if (s.row_line_colour.empty()) s.row_line_colour = "0x808080";
  // For example, "5.0" becomes "100.0" and "10" stays.
  if (ParseDouble(s.raw[56]) < 10) s.raw[56] = "100.0";
}

std::string FormatSysSettings(const SysSettings& settings) {
  // The first line is always "300", whatever raw[0] holds.
  std::string out = "300\r\n";
  for (int i = 1; i < SysSettings::kLines; ++i) {
    const LineKind kind = KindOf(i);
    if (kind == LineKind::kInteger) {
      const int* field = IntField(const_cast<SysSettings&>(settings), i);
      // An unnamed integer line is re-parsed, so non-numeric text read into it is written back as
      // 0.
      const int value = field ? *field : ParseSettingInt(settings.raw[i]);
      out += std::to_string(value);
    } else if (kind == LineKind::kText) {
      const std::string* text = TextField(settings, i);
      out += text ? *text : settings.raw[i];
    }
    out += "\r\n";
  }
  return out;
}

bool WriteSysSettings(const std::filesystem::path& path,
                      const SysSettings& settings) {
  return WriteFileAtomically(path, FormatSysSettings(settings));
}

const std::string& DefaultFontFace() {
  // Converted once on first use and shared by every later call.
  static const std::string face = Utf8ToCp932("ＭＳ 明朝");
  return face;
}

FontSetting DefaultFontSetting(int font_number) {
  FontSetting font;
  font.size = DefaultFontSize(font_number);
  font.face = DefaultFontFace();
  return font;
}

FontSetting ParseFontSetting(const std::vector<std::string>& lines,
                             int font_number) {
  FontSetting font = DefaultFontSetting(font_number);
  // Lines past the end read as empty, so a short or missing file keeps the defaults for them.
  auto line = [&](size_t i) -> std::string_view {
    return i < lines.size() ? std::string_view(lines[i]) : std::string_view();
  };
  const double size = ParseDouble(line(0));
  // A size outside 1 to 100 keeps the default of that font number.
  if (size >= 1 && size <= 100) font.size = size;
  if (!line(1).empty()) font.face = std::string(line(1));
  const long color = ParseLong(line(2));
  // Any value outside 0 to 0xFFFFFF, negatives included, becomes 0 (black).
  font.color = color >= 0 && color <= kMaxFontColor
                   ? static_cast<ColorRef>(color)
                   : ColorRef{0};
  font.underline =
      static_cast<int>(std::clamp<long>(ParseLong(line(3)), INT_MIN, INT_MAX));
  return font;
}

bool ReadFontSetting(const std::filesystem::path& path, int font_number,
                     FontSetting& out) {
  const auto lines = ReadLines(path);
  out = ParseFontSetting(lines ? *lines : std::vector<std::string>{},
                         font_number);
  return lines.has_value();
}

std::string FormatFontSetting(const FontSetting& font) {
  // "%.1f" without the locale's decimal comma.
  char size[64];
  // Fixed notation with one decimal, so a size of 12 gives "12.0".
  const auto end = std::to_chars(size, size + sizeof size, font.size,
                                 std::chars_format::fixed, 1)
                       .ptr;
  return std::string(size, end) + "\r\n" + font.face + "\r\n" +
         std::to_string(static_cast<long>(font.color)) + "\r\n" +
         std::to_string(font.underline) + "\r\n";
}

bool WriteFontSetting(const std::filesystem::path& path,
                      const FontSetting& font) {
  return WriteFileAtomically(path, FormatFontSetting(font));
}

std::string FontFileName(int font_number) {
  // For example, 3 gives "Font3.ndx"; the number is not range-checked.
  return "Font" + std::to_string(font_number) + ".ndx";
}

}  // namespace farn6
