#include "sheet/registry/master_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "common/install/safe_file.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932_chars.h"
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

bool Contains(std::string_view text, std::string_view needle) {
  return FindCp932(text, needle) != std::string_view::npos;
}

// "[" (0x5B) and "{" (0x7B) are also trail bytes ("ー", "ボ"): only whole
// characters count.
bool IsHeadingLine(std::string_view line) {
  return Contains(line, "[") || Contains(line, "{");
}

std::string Field(std::string_view line, int n) {
  return CsvField(line, n).field;
}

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

std::optional<std::vector<std::string>> ReadMasterLines(
    const std::filesystem::path& path, size_t max_bytes) {
  auto lines = ReadLines(path);
  if (!lines) return std::nullopt;
  for (std::string& line : *lines) {
    line.resize(Cp932Prefix(line, max_bytes).size());
  }
  return lines;
}

Message MissingMasterMessage(const std::filesystem::path& path) {
  return Message::Numbered(common_string::kFileNotFound, path.string());
}

// ---- M.mst -----------------------------------------------------------------

NameList ReadEngineers(const std::filesystem::path& path, size_t max_line,
                       int max_count) {
  return ReadNonEmptyLines(path, max_line, max_count);
}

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
  return WriteFileAtomically(path, FormatEngineers(names));
}

// ---- B.mst -----------------------------------------------------------------

GroundClassList ReadGroundClasses(const std::filesystem::path& path,
                                  size_t max_line, int max_count) {
  GroundClassList list;
  const auto lines = ReadMasterLines(path, max_line);
  if (!lines) return list;
  list.found = true;
  for (const std::string& line : *lines) {
    if (line.empty()) continue;
    if (static_cast<int>(list.classes.size()) >= max_count) break;
    list.classes.push_back({Field(line, 1), Field(line, 2)});
  }
  return list;
}

std::string FormatGroundClasses(const std::vector<GroundClass>& classes) {
  std::string out;
  for (const GroundClass& cls : classes) {
    if (cls.name.empty()) continue;
    out += cls.name;
    out += ',';
    out += cls.symbol;
    out += kCrLf;
  }
  return out;
}

bool WriteGroundClasses(const std::filesystem::path& path,
                        const std::vector<GroundClass>& classes) {
  return WriteFileAtomically(path, FormatGroundClasses(classes));
}

GroundClass ClassForEntry(const GroundClass& cls) {
  return {std::string(Cp932Prefix(cls.name, kClassNameForEntry)),
          std::string(Cp932Prefix(cls.symbol, kClassSymbolForEntry))};
}

std::vector<std::string> SplitClassName(std::string_view name) {
  const size_t space = FindCp932(name, " ");
  if (space == std::string_view::npos) return {std::string(name)};
  return {std::string(name.substr(0, space)),
          std::string(name.substr(space + 1))};
}

// ---- Kjn.mst, Dptn.mst -----------------------------------------------------

NameList ReadNValueRemarks(const std::filesystem::path& path) {
  return ReadNonEmptyLines(path, kRemarkLine, -1);
}

NameList ReadItemBitmapList(const std::filesystem::path& path) {
  return ReadNonEmptyLines(path, kItemBitmapLine, -1);
}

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
  if (!number) return {};
  return std::to_string(number->number) + "." + std::to_string(number->marks);
}

// ---- Soil-name masters -----------------------------------------------------

SoilNameMaster ParseSoilNameMaster(const std::vector<std::string>& lines,
                                   int max_rows) {
  SoilNameMaster master;
  master.found = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (Contains(line, kEndMarker)) {
      master.trailer.assign(lines.begin() + i, lines.end());
      break;
    }
    if (line.size() <= 1) continue;
    if (static_cast<int>(master.records.size()) >= max_rows) break;
    SoilNameRecord record;
    if (IsHeadingLine(line)) {
      record.heading = true;
      // The file number written after a first heading is not part of it.
      const CsvFieldResult third = CsvField(line, 3);
      if (third.status == 1 && Field(line, 2) == " " &&
          IsNumeric(third.field)) {
        record.name = Field(line, 1);
      } else {
        record.name = line;
      }
    } else {
      record.name = Field(line, 1);
      record.symbol = Field(line, 2);
      record.line_drawing = ParsePatternNumber(Field(line, 3));
      record.bitmap = ParsePatternNumber(Field(line, 4));
    }
    master.records.push_back(std::move(record));
  }
  return master;
}

SoilNameMaster ReadSoilNameMaster(const std::filesystem::path& path,
                                  size_t max_line, int max_rows) {
  const auto lines = ReadMasterLines(path, max_line);
  if (!lines) return {};
  return ParseSoilNameMaster(*lines, max_rows);
}

std::string FormatSoilNameMaster(const SoilNameMaster& master) {
  std::string out;
  for (size_t i = 0; i < master.records.size(); ++i) {
    const SoilNameRecord& record = master.records[i];
    if (record.heading) {
      out += record.name;
      if (i == 0) out += ", ," + std::to_string(kSoilNameFileNumber) + ",";
    } else {
      out += record.name + "," + record.symbol + "," +
             FormatPatternNumber(record.line_drawing) + "," +
             FormatPatternNumber(record.bitmap) + ",";
    }
    out += kCrLf;
  }
  for (const std::string& line : master.trailer) {
    out += line;
    out += kCrLf;
  }
  return out;
}

bool WriteSoilNameMaster(const std::filesystem::path& path,
                         const SoilNameMaster& master) {
  return WriteFileAtomically(path, FormatSoilNameMaster(master));
}

SimpleSoilNameList ReadSimpleSoilNames(const std::filesystem::path& path) {
  SimpleSoilNameList list;
  const auto lines = ReadMasterLines(path, kSoilNameLineForRegister);
  if (!lines) return list;
  list.found = true;
  for (const std::string& line : *lines) {
    if (line.size() <= 2) continue;
    if (Contains(line, kEndMarker)) break;
    if (Contains(line, "[")) continue;
    list.names.push_back({Field(line, 1), Field(line, 4)});
  }
  return list;
}

// ---- JACIC soil-name table -------------------------------------------------

JacicSoilNameList ParseJacicSoilNames(const std::vector<std::string>& lines,
                                      JacicNumbering numbering) {
  JacicSoilNameList list;
  int group = 0;
  bool first_heading = true;
  for (const std::string& raw : lines) {
    const std::string_view line = Cp932Prefix(raw, kSoilNameLineForLoader);
    if (line.size() < 3) continue;
    if (Contains(line, kEndMarker)) break;
    if (Contains(line, kGroupMarker)) {
      if (first_heading) {
        list.file_number = static_cast<int>(ParseLong(Field(line, 3)));
        first_heading = false;
      }
      ++group;
      if (group <= 3) {
        list.begin[group] = list.end[group] =
            static_cast<int>(list.entries.size());
      }
      continue;
    }
    if (IsHeadingLine(line)) continue;
    if (group < 1 || group > 3) continue;
    if (static_cast<int>(list.entries.size()) >= kMaxSoilNameRows) break;
    JacicEntry entry;
    entry.name = Field(line, 1);
    entry.symbol = Field(line, 2);
    entry.group = group;
    if (const auto number =
            ParsePatternNumber(Field(line, static_cast<int>(numbering)))) {
      entry.code = number->number;
      entry.marks = number->marks;
    }
    list.entries.push_back(std::move(entry));
    list.end[group] = static_cast<int>(list.entries.size());
  }
  return list;
}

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

PatternColourList ParsePatternColours(const std::vector<std::string>& lines) {
  PatternColourList list;
  list.found = true;
  for (const std::string& raw : lines) {
    const std::string_view line = Cp932Prefix(raw, kPatternColourLine);
    if (line.size() <= 1) continue;
    list.rows.push_back({Field(line, 1), Field(line, 2), Field(line, 3),
                         Field(line, 4), Field(line, 5)});
  }
  return list;
}

PatternColourList ReadPatternColours(const std::filesystem::path& path) {
  const auto lines = ReadLines(path);
  if (!lines) return {};
  return ParsePatternColours(*lines);
}

std::string FormatPatternColours(const std::vector<PatternColourRow>& rows) {
  std::string out;
  for (const PatternColourRow& row : rows) {
    for (const std::string* cell :
         {&row.number, &row.colour, &row.default_colour, &row.label,
          &row.example}) {
      out += *cell;
      out += ',';
    }
    out += kCrLf;
  }
  return out;
}

bool WritePatternColours(const std::filesystem::path& path,
                         const std::vector<PatternColourRow>& rows) {
  return WriteFileAtomically(path, FormatPatternColours(rows));
}

std::optional<uint32_t> ParseColour(std::string_view text) {
  const std::string s(text);
  const char* begin = s.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  char* end = nullptr;
  errno = 0;
  const unsigned long value = std::strtoul(begin, &end, 0);
  if (end == begin || errno == ERANGE || *begin == '-') return std::nullopt;
  return static_cast<uint32_t>(value & 0xffffffffUL);
}

std::string FormatColour(uint32_t colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%06x", colour);
  return buffer;
}

std::vector<PatternColour> PatternColourTable(
    const std::vector<std::string>& lines) {
  std::vector<PatternColour> table;
  for (const std::string& raw : lines) {
    const std::string_view line = Cp932Prefix(raw, kPatternColourLine);
    if (line.size() <= 1 || IsHeadingLine(line)) continue;
    const std::string number = Field(line, 1);
    if (!IsNumeric(number)) continue;
    if (static_cast<int>(table.size()) >= kMaxPatternColoursInTable) break;
    table.push_back(
        {ParseLong(number), ParseColour(Field(line, 2)).value_or(0)});
  }
  return table;
}

}  // namespace farn6
