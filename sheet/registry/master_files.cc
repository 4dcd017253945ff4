/*
 * Reads, parses, formats and writes the installation's master files as CP932 text. Readers get
 * lines through ReadLines or ReadMasterLines and return lists whose found flag is false only when
 * the file cannot be read. Formatters join rows with CR LF and encode fields with EncodeCsvField.
 * The ground-class, soil-name and pattern-colour writers first parse their own text back, refuse
 * to write when the result differs, and only then pass the whole text to WriteFileAtomically.
 * Soil-name headings keep their tails, and lines past the shown rows go to a trailer, so both are
 * written back unchanged.
 */
#include "sheet/registry/master_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "common/install/safe_file.h"
#include "common/text/ascii.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932_chars.h"
#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"

namespace farn6 {
namespace {

// CP932 bytes of the markers the layouts are built on.
constexpr std::string_view kEndMarker = "[\x8f\x49\x97\xb9";  // [終了
constexpr std::string_view kGroupMarker = "[\x91\xe6";        // [第
constexpr std::string_view kOpenBracket = "\x81\x79";         // 【
constexpr std::string_view kCloseBracket = "\x81\x7a";        // 】

constexpr std::string_view kCrLf = "\r\n";

// Searches through FindCp932 by whole characters, so a matching byte that is the second byte of a
// double-byte character does not count.
bool Contains(std::string_view text, std::string_view needle) {
  return FindCp932(text, needle) != std::string_view::npos;
}

// "[" (0x5B) and "{" (0x7B) are also trail bytes ("ー", "ボ"): only whole
// characters count.
bool IsHeadingLine(std::string_view line) {
  // Either bracket anywhere in the line makes it a heading, not only at its start.
  return Contains(line, "[") || Contains(line, "{");
}

// Field n (from 1) of a whole line. Our writers quote commas and double
// quotes; lines without quotes read as they always did.
std::string Field(std::string_view line, int n) {
  // Asks SplitCsvRecord for n fields and returns the last of them.
  return SplitCsvRecord(line, n).back();
}

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += kCrLf;
}

// What a first heading without a tail of its own is written with.
std::string FileNumberTail() {
  // With kSoilNameFileNumber at 1000 this gives ", ,1000,", the same form ParseHeading accepts as
  // a tail.
  return ", ," + std::to_string(kSoilNameFileNumber) + ",";
}

// Empty lines are skipped before the count is checked, so they never use up `max_count`, and a
// negative `max_count` sets no limit. Example: max_count 2 over "a", "", "b", "c" gives "a" and
// "b". A readable but empty file still reports found.
NameList ReadNonEmptyLines(const std::filesystem::path& path, size_t max_line,
                           int max_count) {
  NameList list;
  const auto lines = ReadMasterLines(path, max_line);
  if (!lines) return list;
  list.found = true;
  for (const std::string& line : *lines) {
    if (line.empty()) continue;
    if (max_count >= 0 && static_cast<int>(list.names.size()) >= max_count) {
      break;
    }
    list.names.push_back(line);
  }
  return list;
}

}  // namespace

// Cp932Prefix gives the longest prefix of at most `max_bytes` that ends on a character boundary;
// since it is a prefix of the line, resizing to its length keeps exactly those bytes.
std::optional<std::vector<std::string>> ReadMasterLines(
    const std::filesystem::path& path, size_t max_bytes) {
  auto lines = ReadLines(path);
  if (!lines) return std::nullopt;
  for (std::string& line : *lines) {
    line.resize(Cp932Prefix(line, max_bytes).size());
  }
  return lines;
}

// Walks the components from the end, so the last qualifying "farn6" folder is replaced; the final
// component never qualifies, so a file itself named Farn6 is left alone. Example:
// "C:/App/FARN6/M.mst" becomes "C:/App/Farn5/M.mst". The countdown `i-- > 0` stops at zero without
// wrapping.
std::optional<std::filesystem::path> PreviousVersionPath(
    const std::filesystem::path& path) {
  std::vector<std::filesystem::path> parts(path.begin(), path.end());
  for (size_t i = parts.size(); i-- > 0;) {
    if (i + 1 < parts.size() && AsciiLower(parts[i].string()) == "farn6") {
      parts[i] = "Farn5";
      std::filesystem::path previous;
      // The path is rebuilt by joining the components again in their order.
      for (const auto& part : parts) previous /= part;
      return previous;
    }
  }
  return std::nullopt;
}

Message MissingMasterMessage(const std::filesystem::path& path) {
  return Message::Numbered(common_string::kFileNotFound, path.string());
}

// ---- M.mst -----------------------------------------------------------------

NameList ReadEngineers(const std::filesystem::path& path, size_t max_line,
                       int max_count) {
  return ReadNonEmptyLines(path, max_line, max_count);
}

// Names are written as they are, without CSV encoding, and empty names leave no blank line.
std::string FormatEngineers(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    out += name;
    out += kCrLf;
  }
  return out;
}

bool WriteEngineers(const std::filesystem::path& path,
                    const std::vector<std::string>& names) {
  // Unlike the class, soil-name and pattern-colour writers, this one does not read its text back
  // before writing.
  return WriteFileAtomically(path, FormatEngineers(names));
}

// ---- B.mst -----------------------------------------------------------------

GroundClassList ParseGroundClasses(const std::vector<std::string>& lines,
                                   int max_count) {
  // Once `max_count` classes are held, every line from there on, empty ones included, moves to
  // `rest` unchanged; empty lines before that point are dropped. Example: max_count 1 over "A,a",
  // "", "B,b" gives the class A and rest "", "B,b". A max_count of 0 puts every line in `rest`.
  GroundClassList list;
  list.found = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(list.classes.size()) >= max_count) {
      list.rest.assign(lines.begin() + i, lines.end());
      break;
    }
    if (lines[i].empty()) continue;
    const std::vector<std::string> fields = SplitCsvRecord(lines[i], 2);
    list.classes.push_back({fields[0], fields[1]});
  }
  return list;
}

GroundClassList ReadGroundClasses(const std::filesystem::path& path,
                                  int max_count) {
  const auto lines = ReadLines(path);
  // An unreadable file gives a default list, so `found` stays false.
  if (!lines) return {};
  return ParseGroundClasses(*lines, max_count);
}

std::string FormatGroundClasses(const std::vector<GroundClass>& classes,
                                const std::vector<std::string>& rest) {
  std::string out;
  for (const GroundClass& cls : classes) {
    if (cls.name.empty()) continue;
    AppendLine(out,
               EncodeCsvField(cls.name) + "," + EncodeCsvField(cls.symbol));
  }
  for (const std::string& line : rest) AppendLine(out, line);
  return out;
}

bool WriteGroundClasses(const std::filesystem::path& path,
                        const std::vector<GroundClass>& classes,
                        const std::vector<std::string>& rest) {
  // Empty names are filtered out first, so the read-back count below matches the classes actually
  // written.
  std::vector<GroundClass> written;
  for (const GroundClass& cls : classes) {
    if (!cls.name.empty()) written.push_back(cls);
  }
  const std::string text = FormatGroundClasses(written, rest);
  // A line break inside a field would come back as another class.
  const GroundClassList back =
      ParseGroundClasses(SplitLines(text), static_cast<int>(written.size()));
  if (back.classes != written || back.rest != rest) return false;
  return WriteFileAtomically(path, text);
}

GroundClass ClassForEntry(const GroundClass& cls) {
  // Both parts are cut at a character boundary, never inside a double-byte character.
  return {std::string(Cp932Prefix(cls.name, kClassNameForEntry)),
          std::string(Cp932Prefix(cls.symbol, kClassSymbolForEntry))};
}

std::vector<std::string> SplitClassName(std::string_view name) {
  // Only the first space splits: "a b c" gives "a" and "b c".
  const size_t space = FindCp932(name, " ");
  if (space == std::string_view::npos) return {std::string(name)};
  return {std::string(name.substr(0, space)),
          std::string(name.substr(space + 1))};
}

// ---- Kjn.mst, Dptn.mst -----------------------------------------------------

NameList ReadNValueRemarks(const std::filesystem::path& path) {
  // A count of -1 lets every non-empty line through; each is cut to kRemarkLine bytes.
  return ReadNonEmptyLines(path, kRemarkLine, -1);
}

NameList ReadItemBitmapList(const std::filesystem::path& path) {
  return ReadNonEmptyLines(path, kItemBitmapLine, -1);
}

// The closing bracket is searched only after the opening one, and text after it is ignored.
// Example: "sand【s.bmp】x" gives the name "sand" and the bitmap "s.bmp". A line starting with "【"
// gives nullopt, so a name is never empty.
std::optional<ItemBitmapEntry> SplitItemBitmapEntry(std::string_view line) {
  const size_t open = FindCp932(line, kOpenBracket);
  if (open == std::string_view::npos || open == 0) return std::nullopt;
  const size_t start = open + kOpenBracket.size();
  const size_t close = FindCp932(line, kCloseBracket, start);
  if (close == std::string_view::npos) return std::nullopt;
  return ItemBitmapEntry{std::string(line.substr(0, open)),
                         std::string(line.substr(start, close - start))};
}

// ---- Pattern numbers -------------------------------------------------------

std::optional<PatternNumber> ParsePatternNumber(std::string_view text) {
  // Only the first digit after the point is read: "12.3" and "12.34" both give 12 with marks 3,
  // while "12" and "12." give marks 0.
  if (!IsNumeric(text)) return std::nullopt;
  PatternNumber number;
  number.number = ParseLong(text);
  const size_t point = text.find('.');
  if (point != std::string_view::npos && point + 1 < text.size()) {
    const char digit = text[point + 1];
    if (digit >= '0' && digit <= '9') number.marks = digit - '0';
  }
  return number;
}

std::string FormatPatternNumber(const std::optional<PatternNumber>& number) {
  // The marks digit is always written, so "12" read in comes back out as "12.0".
  if (!number) return {};
  return std::to_string(number->number) + "." + std::to_string(number->marks);
}

// ---- Soil-name masters -----------------------------------------------------

namespace {

// A heading line as the register shows it: the title, with a ", ,N," tail
// (the file number) kept apart, when the title alone is still a heading;
// otherwise the whole line.
SoilNameRecord ParseHeading(const std::string& line) {
  // Example: "[A], ,1000," gives the name "[A]" and the tail ", ,1000,". A line such as "x,[y]"
  // has a title without a bracket, so the whole line stays the name.
  SoilNameRecord record;
  record.heading = true;
  record.name = line;
  const size_t comma = line.find(',');  // ',' is never a trail byte
  if (comma == std::string::npos) return record;
  const std::string_view title = std::string_view(line).substr(0, comma);
  const std::vector<std::string> tail =
      SplitCsvRecord(std::string_view(line).substr(comma + 1), 2);
  // The title must itself be a heading, so that writing title and tail again reads back as the
  // same split.
  if (IsHeadingLine(title) && tail[0] == " " && IsNumeric(tail[1])) {
    record.name = std::string(title);
    record.tail = line.substr(comma);
  }
  return record;
}

bool GetsFileNumberTail(const SoilNameRecord& record, size_t row) {
  // Only the first row gets the tail. A name holding a comma is left without one, because the
  // reader would split that name at its comma.
  return row == 0 && record.heading && record.tail.empty() &&
         record.name.find(',') == std::string::npos;
}

}  // namespace

// The row limit and the end marker are both checked before short lines are skipped, so once
// `max_rows` records are held, every later line goes to the trailer, short lines included.
// Example: with max_rows 2 over "[A]", "x", "sand,S,1.0,2.1,", "clay,C,,," the line "x" is
// skipped, [A] and sand become records, and the clay line becomes the trailer.
SoilNameMaster ParseSoilNameMaster(const std::vector<std::string>& lines,
                                   int max_rows) {
  SoilNameMaster master;
  master.found = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Rows past those the register shows are kept with the end line.
    if (static_cast<int>(master.records.size()) >= max_rows ||
        Contains(line, kEndMarker)) {
      master.trailer.assign(lines.begin() + i, lines.end());
      break;
    }
    if (line.size() <= 1) continue;
    if (IsHeadingLine(line)) {
      master.records.push_back(ParseHeading(line));
      continue;
    }
    const std::vector<std::string> fields = SplitCsvRecord(line, 4);
    SoilNameRecord record;
    record.name = fields[0];
    record.symbol = fields[1];
    // An empty or non-numeric pattern field becomes nullopt, and its text is not kept.
    record.line_drawing = ParsePatternNumber(fields[2]);
    record.bitmap = ParsePatternNumber(fields[3]);
    master.records.push_back(std::move(record));
  }
  return master;
}

SoilNameMaster ReadSoilNameMaster(const std::filesystem::path& path,
                                  int max_rows) {
  const auto lines = ReadLines(path);
  // An unreadable file gives a default master with `found` false.
  if (!lines) return {};
  return ParseSoilNameMaster(*lines, max_rows);
}

std::string FormatSoilNameMaster(const SoilNameMaster& master) {
  std::string out;
  for (size_t i = 0; i < master.records.size(); ++i) {
    const SoilNameRecord& record = master.records[i];
    if (record.heading) {
      AppendLine(out,
                 record.name + (GetsFileNumberTail(record, i) ? FileNumberTail()
                                                              : record.tail));
    } else {
      // Every record line ends with a comma after the bitmap field.
      AppendLine(out, EncodeCsvField(record.name) + "," +
                          EncodeCsvField(record.symbol) + "," +
                          FormatPatternNumber(record.line_drawing) + "," +
                          FormatPatternNumber(record.bitmap) + ",");
    }
  }
  for (const std::string& line : master.trailer) AppendLine(out, line);
  return out;
}

// Formats, splits and parses the master again with `max_rows` set to the record count (clamped to
// INT_MAX), so a record that breaks into extra lines pushes the later ones into the trailer
// instead of hiding them. Example: a record named "[x" at index 2 reads back as a heading, so 2 is
// returned.
std::optional<size_t> UnwritableSoilNameRow(const SoilNameMaster& master) {
  const size_t count = master.records.size();
  const SoilNameMaster back =
      ParseSoilNameMaster(SplitLines(FormatSoilNameMaster(master)),
                          static_cast<int>(std::min<size_t>(count, INT_MAX)));
  for (size_t i = 0; i < count; ++i) {
    SoilNameRecord expected = master.records[i];
    // The writer adds this tail to the first heading, so the expected record must carry it too.
    if (GetsFileNumberTail(expected, i)) expected.tail = FileNumberTail();
    if (i >= back.records.size() || back.records[i] != expected) return i;
  }
  // Reached only when every record matched; extra records read back, or a changed trailer, are
  // reported at the index one past the records.
  if (back.records.size() != count || back.trailer != master.trailer) {
    return count;
  }
  return std::nullopt;
}

bool WriteSoilNameMaster(const std::filesystem::path& path,
                         const SoilNameMaster& master) {
  // Refuses before touching the file; the text is formatted once for the check and once more for
  // writing.
  if (UnwritableSoilNameRow(master)) return false;
  return WriteFileAtomically(path, FormatSoilNameMaster(master));
}

// Lines of two bytes or less are skipped here, and only lines holding "[" are skipped as headings.
// Field 4 is kept as text, not parsed.
SimpleSoilNameList ReadSimpleSoilNames(const std::filesystem::path& path) {
  SimpleSoilNameList list;
  const auto lines = ReadLines(path);
  if (!lines) return list;
  list.found = true;
  for (const std::string& line : *lines) {
    if (line.size() <= 2) continue;
    if (Contains(line, kEndMarker)) break;
    if (Contains(line, "[")) continue;
    const std::vector<std::string> fields = SplitCsvRecord(line, 4);
    list.names.push_back({fields[0], fields[3]});
  }
  return list;
}

// ---- JACIC soil-name table -------------------------------------------------

JacicSoilNameList ParseJacicSoilNames(const std::vector<std::string>& lines,
                                      JacicNumbering numbering) {
  // `group` counts "[第" headings. Each one inside groups 1 to 3 sets that group's begin and end to
  // the current entry count, and end moves on with every entry, so an empty group has begin equal
  // to end. Example: a heading, A, B, a heading, C gives group 1 as [0, 2) and group 2 as [2, 3).
  // Lines before the first heading or after a fourth are skipped.
  JacicSoilNameList list;
  int group = 0;
  bool first_heading = true;
  for (const std::string& line : lines) {
    if (line.size() < 3) continue;
    if (Contains(line, kEndMarker)) break;
    if (Contains(line, kGroupMarker)) {
      if (first_heading) {
        list.file_number = static_cast<int>(ParseLong(Field(line, 3)));
        first_heading = false;
      }
      ++group;
      // Headings past the third still raise `group`, but only groups 1 to 3 have slots in the
      // arrays.
      if (group <= 3) {
        list.begin[group] = list.end[group] =
            static_cast<int>(list.entries.size());
      }
      continue;
    }
    if (IsHeadingLine(line)) continue;
    if (group < 1 || group > 3) continue;
    // Reaching kMaxSoilNameRows entries ends the whole load, not just the current group.
    if (static_cast<int>(list.entries.size()) >= kMaxSoilNameRows) break;
    const std::vector<std::string> fields = SplitCsvRecord(line, 4);
    JacicEntry entry;
    entry.name = fields[0];
    entry.symbol = fields[1];
    entry.group = group;
    if (const auto number =
            ParsePatternNumber(fields[static_cast<int>(numbering) - 1])) {
      entry.code = number->number;
      entry.marks = number->marks;
    }
    list.entries.push_back(std::move(entry));
    list.end[group] = static_cast<int>(list.entries.size());
  }
  return list;
}

// Both numberings are parsed from the same lines, which are read once. On a read failure the table
// is reset before the message is returned, so no stale entries remain.
std::optional<Message> LoadJacicSoilNameTable(const std::filesystem::path& path,
                                              JacicSoilNameTable& table) {
  const auto lines = ReadLines(path);
  if (!lines) {
    table = {};
    return MissingMasterMessage(path);
  }
  table.line_drawing =
      ParseJacicSoilNames(*lines, JacicNumbering::kLineDrawing);
  table.bitmap = ParseJacicSoilNames(*lines, JacicNumbering::kBitmap);
  return std::nullopt;
}

// ---- PtnvcJG.ndx -----------------------------------------------------------

bool PatternColourRow::IsHeading() const { return IsHeadingLine(number); }

// Headings are kept as rows, with the title in `number`. There is no row cap and no trailer here.
PatternColourList ParsePatternColours(const std::vector<std::string>& lines) {
  PatternColourList list;
  list.found = true;
  for (const std::string& line : lines) {
    if (line.size() <= 1) continue;
    const std::vector<std::string> f = SplitCsvRecord(line, 5);
    list.rows.push_back({f[0], f[1], f[2], f[3], f[4]});
  }
  return list;
}

PatternColourList ReadPatternColours(const std::filesystem::path& path) {
  const auto lines = ReadLines(path);
  if (!lines) return {};
  return ParsePatternColours(*lines);
}

// Every cell, the last included, is followed by a comma, so even an all-empty row writes ",,,,,"
// and reads back as a row.
std::string FormatPatternColours(const std::vector<PatternColourRow>& rows) {
  std::string out;
  for (const PatternColourRow& row : rows) {
    std::string line;
    for (const std::string* cell :
         {&row.number, &row.colour, &row.default_colour, &row.label,
          &row.example}) {
      line += EncodeCsvField(*cell);
      line += ',';
    }
    AppendLine(out, line);
  }
  return out;
}

bool WritePatternColours(const std::filesystem::path& path,
                         const std::vector<PatternColourRow>& rows) {
  const std::string text = FormatPatternColours(rows);
  // A line break inside a cell would come back as another row.
  if (ParsePatternColours(SplitLines(text)).rows != rows) return false;
  return WriteFileAtomically(path, text);
}

std::optional<uint32_t> ParseColour(std::string_view text) {
  // The copy gives strtoul a NUL-terminated text. Leading blanks are skipped first, so the minus
  // check sees a sign that strtoul would otherwise accept and negate.
  const std::string s(text);
  const char* begin = s.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  char* end = nullptr;
  // errno is cleared so that an ERANGE left by an earlier call is not taken for this one.
  errno = 0;
  const unsigned long value = std::strtoul(begin, &end, 0);
  if (end == begin || errno == ERANGE || *begin == '-') return std::nullopt;
  // Text after the number is ignored ("0xff zz" gives 255), and a wider unsigned long is masked to
  // 32 bits.
  return static_cast<uint32_t>(value & 0xffffffffUL);
}

std::string FormatColour(uint32_t colour) {
  char buffer[16];
  // At least six hex digits, zero-padded: 255 gives "0x0000ff". The largest value, "0xffffffff",
  // still fits the buffer.
  std::snprintf(buffer, sizeof buffer, "0x%06x", colour);
  return buffer;
}

// Lines whose first field is not numeric are skipped. Reaching kMaxPatternColoursInTable stops the
// scan, and an unreadable colour becomes 0.
std::vector<PatternColour> PatternColourTable(
    const std::vector<std::string>& lines) {
  std::vector<PatternColour> table;
  for (const std::string& line : lines) {
    if (line.size() <= 1 || IsHeadingLine(line)) continue;
    const std::vector<std::string> fields = SplitCsvRecord(line, 2);
    if (!IsNumeric(fields[0])) continue;
    if (static_cast<int>(table.size()) >= kMaxPatternColoursInTable) break;
    table.push_back({ParseLong(fields[0]), ParseColour(fields[1]).value_or(0)});
  }
  return table;
}

}  // namespace farn6
