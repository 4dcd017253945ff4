/*
 * Reads and writes data-sheet text made of sections, each opened by a marker line: the current
 * version marks them with "$$" and a letter and holds comma-separated records, while version 2
 * marks them with "$" and a letter and holds one value per line. ReadSheetText classifies the
 * first line, clears `data` for that version and passes the lines to ParseCurrentVersion or
 * ParseVersion2. After version 2 it also puts the samples in depth order. WriteSheetText emits
 * only the current version, in the section order Z, A, C, D, F, O. ReadFormatSectionText applies
 * the same marker rule as the current parser but keeps only the F section.
 */
#include "sheet/model/shw_file.h"

#include <cmath>

#include "common/install/safe_file.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932_chars.h"
#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"

namespace farn6 {

namespace {

constexpr std::string_view kMagicSimple = "$$_SHCKAPRA3";
constexpr std::string_view kMagicJacic = "$$_SHJKAPRA3";
constexpr std::string_view kMagicVersion2 = "$Z36";
constexpr std::string_view kCrLf = "\r\n";

// Version-2 header line (1..36) -> current header field, 0 dropped.
constexpr int kV2HeaderMap[37] = {
    0,  1, 2, 5, 7,  8, 9, 0, 0, 0, 12, 13, 19, 10, 11, 33, 21, 24, 14,
    15, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0,  0,  29, 0,  0,  0,  0,  0};

// Version-2 sample line (1..46) -> current TestDataTable field, 0 dropped.
constexpr int kV2TestMap[47] = {
    0,                                   // unused
    1,  2,  3,  4,  5,  6,  7,  8,  9,   // lines 1-9
    0,  0,  11, 12, 13, 14,              // lines 10-15
    16, 17, 15, 18, 19, 20, 21, 22, 23,  // lines 16-24
    24, 30, 32, 33, 34, 35, 36, 37, 38,  // lines 25-33
    39, 26, 27, 28, 29, 40, 41, 42, 43,  // lines 34-42
    44, 0,  45, 46};                     // lines 43-46

// A table of the current version and its row and field counts.
struct Section {
  // Rows and fields are both 1-based bounds: rows beyond `rows` are dropped, and each record is
  // split into exactly `fields` values.
  TextTable* table;
  int rows;
  int fields;
};

// Maps a current-version section letter to its table and bounds; any other letter, including the
// '_' of the magic line, has no table.
bool FindSection(SheetData& data, char letter, Section& out) {
  switch (letter) {
    case 'A':
      out = {&data.layers, SheetData::kLayers, SheetData::kLayerFileFields};
      return true;
    case 'C':
      out = {&data.nvalues, SheetData::kNValues, SheetData::kNValueFields};
      return true;
    case 'D':
      out = {&data.tests, SheetData::kSamples, SheetData::kTestFields};
      return true;
    case 'F':
      out = {&data.formats, SheetData::kItems, SheetData::kFormatFields};
      return true;
    case 'O':
      out = {&data.columns, SheetData::kColumns, SheetData::kColumnFields};
      return true;
    default:
      return false;
  }
}

// Splits one CSV line into `fields` values and stores value f-1 in field f of `row`.
void SetRecord(TextTable& table, int row, std::string_view line, int fields) {
  const std::vector<std::string> values = SplitCsvRecord(line, fields);
  for (int f = 1; f <= fields; ++f) table.Set(row, f, values[f - 1]);
}

// A line break inside a field would end the line there and shift every
// later header line or start a false record, so it is written as a blank.
// CR and LF are below 0x40: never CP932 trail bytes.
std::string OneLineField(std::string_view field) {
  std::string out(field);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

// Joins fields 1..`fields` with commas, blanking line breaks before encoding each one, and ends
// the record with CR LF.
std::string FormatRecord(const TextTable& table, int row, int fields) {
  std::string line;
  for (int f = 1; f <= fields; ++f) {
    if (f > 1) line.push_back(',');
    line += EncodeCsvField(OneLineField(table.Get(row, f)));
  }
  line += kCrLf;
  return line;
}

// The numbered cannot-open message, carrying the path as its argument.
Message CannotOpen(const std::filesystem::path& path) {
  return Message::Numbered(common_string::kFileNotFound, path.string());
}

}  // namespace

int ClassifyFirstLine(std::string_view first_line, bool count_line_end) {
  const std::string_view line =
      count_line_end ? first_line : StripLineEnd(first_line);
  // The length limit applies to what `line` holds. For example, 30 characters plus CR LF gives 32
  // when the end is counted, which is refused, and 30 when it is not, which passes.
  if (line.size() < 4 || line.size() > 31) return 0;
  if (line.find(kMagicSimple) != std::string_view::npos ||
      line.find(kMagicJacic) != std::string_view::npos) {
    return kSheetVersionCurrent;
  }
  // The current magics are tested first, so a line holding both kinds of marker counts as the
  // current version.
  if (line.find(kMagicVersion2) != std::string_view::npos) {
    return kSheetVersion2;
  }
  return 0;
}

// Reads the whole file and returns the first line with its end; an empty file also gives an empty
// string.
std::string ReadFirstLineWithEnd(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return {};
  const std::vector<std::string> lines = SplitLinesKeepingEnds(*bytes);
  return lines.empty() ? std::string() : lines.front();
}

void ParseCurrentVersion(const std::vector<std::string>& lines,
                         SheetData& data) {
  char letter = 0;
  int row = 0;
  for (const std::string& raw : lines) {
    const std::string_view line = StripLineEnd(raw);
    // A "$$" anywhere in a line makes it a marker; the letter is the character right after the
    // first two. A bare "$$" keeps the previous section but is still skipped as data. The magic
    // line itself yields letter '_', which no section matches.
    if (line.find("$$") != std::string_view::npos) {
      if (line.size() > 2) {
        letter = line[2];
        row = 1;
      }
      continue;
    }
    if (letter == 'Z') {
      // Header lines past kHeaderFields are dropped and not counted.
      if (row <= SheetData::kHeaderFields) {
        data.SetHeader(row++, DecodeDollarLine(line));
      }
      continue;
    }
    Section section;
    // Lines before any marker, lines in unknown sections and lines beyond the table's row count
    // are skipped. Each accepted line fills the next row, starting from 1 after every marker.
    if (!FindSection(data, letter, section) || row > section.rows) continue;
    SetRecord(*section.table, row++, line, section.fields);
  }
}

void ParseVersion2(const std::vector<std::string>& lines, SheetData& data) {
  char letter = 0;
  int row = 1, field = 1, data_number = 0;
  int multi_data = 0;
  for (const std::string& raw : lines) {
    const std::string line(StripLineEnd(raw));
    // A line starting with '$' opens a section, and its second character is the letter; a lone "$"
    // gives '_', which matches no case. Row, field and the data-number count restart at each
    // marker, but multi_data carries over from the Z section.
    if (!line.empty() && line[0] == '$') {
      letter = line.size() >= 2 ? line[1] : '_';
      row = 1;
      field = 1;
      data_number = 0;
      continue;
    }
    switch (letter) {
      case 'Z':
        if (row <= 36) {
          const int target = kV2HeaderMap[row];
          if (target != 0) {
            data.SetHeader(target, line);
            // The multi-data value read here governs data numbering in the later B section, so it
            // only takes effect when Z comes before B.
            if (target == header::kMultiData) {
              multi_data = static_cast<int>(ParseLong(line));
            }
          }
          ++row;
        }
        break;
      case 'A':
        if (row <= SheetData::kLayers) {
          data.layers.Set(row, field, line);
          // Each layer takes six consecutive lines. After the sixth, the auxiliary name is split
          // at the first "@", searched CP932-aware: "ABC@xy" gives name "ABC" and symbol "xy".
          // Text after the first '.' in the pattern becomes the percent: "12.50" gives "50".
          if (++field > 6) {
            const std::string name =
                data.layers.Get(row, layer_field::kAuxiliaryName);
            const size_t at = FindCp932(name, "@");
            if (at != std::string::npos) {
              data.layers.Set(row, layer_field::kAuxiliaryName,
                              name.substr(0, at));
              data.layers.Set(row, layer_field::kSymbol, name.substr(at + 1));
            } else {
              data.layers.Set(row, layer_field::kSymbol, "");
            }
            data.layers.Set(row, layer_field::kAttributes,
                            layer_field::kDefaultAttributes);
            const std::string pattern =
                data.layers.Get(row, layer_field::kPattern);
            const size_t dot = pattern.find('.');
            if (dot != std::string::npos) {
              data.layers.Set(row, layer_field::kPercent,
                              pattern.substr(dot + 1));
            }
            ++row;
            field = 1;
          }
        }
        break;
      case 'C':
        if (row <= SheetData::kNValues) {
          data.nvalues.Set(row, field, line);
          if (++field > 6) {
            ++row;
            field = 1;
          }
        }
        break;
      case 'B':
        if (row <= SheetData::kSamples) {
          // Each sample takes 46 lines, with line `field` stored through kV2TestMap; a 0 entry
          // drops it.
          const int target = kV2TestMap[field];
          if (target != 0) data.tests.Set(row, target, line);
          if (++field > 46) {
            if (multi_data != 0) {
              // Every row whose number is 1 modulo 4 (rows 1, 5, 9, …) restarts the count at 1. A
              // later row whose depth is within 0.0001 of the previous row's depth adds one.
              // Counts 1 to 4 are written to kDataNumber; any other count resets to 0 and writes
              // nothing.
              if (row % 4 == 1) {
                data_number = 1;
              } else if (std::fabs(ParseDouble(data.tests.Get(
                                       row, test_field::kDepth)) -
                                   ParseDouble(data.tests.Get(
                                       row - 1, test_field::kDepth))) <
                         0.0001) {
                ++data_number;
              }
              if (data_number >= 1 && data_number <= 4) {
                data.tests.Set(row, test_field::kDataNumber,
                               std::to_string(data_number));
              } else {
                data_number = 0;
              }
            }
            ++row;
            field = 1;
          }
        }
        break;
      default:
        break;
    }
  }
}

void SortSamplesByDepth(SheetData& data) {
  TextTable& tests = data.tests;
  int n = 0;
  // n is the last row with a numeric depth; rows after it are never moved.
  for (int r = SheetData::kSamples; r >= 1; --r) {
    if (IsNumeric(tests.Get(r, test_field::kDepth))) {
      n = r;
      break;
    }
  }
  auto key = [&](int r) {
    // Non-numeric depths get key 9999.9, so blank rows inside 1..n move behind the real samples.
    // Two samples at depth 2.0 with data numbers 3 and 1 get keys 2.003 and 2.001, and the second
    // sorts first.
    if (!IsNumeric(tests.Get(r, test_field::kDepth))) return 9999.9;
    return ParseDouble(tests.Get(r, test_field::kDepth)) +
           0.001 * ParseDouble(tests.Get(r, test_field::kDataNumber));
  };
  // Compares each position with every later one and swaps whenever the earlier key is greater.
  for (int p = 1; p < n; ++p) {
    for (int q = p + 1; q <= n; ++q) {
      if (key(p) > key(q)) tests.SwapRows(p, q);
    }
  }
}

SheetReadResult ReadSheetText(std::string_view bytes, SheetData& data,
                              bool count_line_end) {
  SheetReadResult result;
  const std::vector<std::string> lines = SplitLinesKeepingEnds(bytes);
  // Empty input has an empty first line, which classifies as 0 and is refused.
  const int version = ClassifyFirstLine(
      lines.empty() ? std::string_view() : lines.front(), count_line_end);
  if (version == kSheetVersionCurrent) {
    // Clearing happens only after the version is known, so a refused text never reaches the
    // tables.
    data.ClearForCurrentLoad();
    ParseCurrentVersion(lines, data);
  } else if (version == kSheetVersion2) {
    data.ClearForVersion2Load();
    ParseVersion2(lines, data);
    SortSamplesByDepth(data);
  } else {
    result.messages.push_back(Message::Numbered(kNotASheetFileString));
    return result;
  }
  result.version = version;
  return result;
}

SheetReadResult ReadSheetFile(const std::filesystem::path& path,
                              SheetData& data, bool count_line_end) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    SheetReadResult result;
    // A data sheet is kilobytes: a larger file is no data sheet.
    result.messages.push_back(CheckFileToRead(path) == FileToRead::kTooLarge
                                  ? Message::Numbered(kNotASheetFileString)
                                  : CannotOpen(path));
    return result;
  }
  return ReadSheetText(*bytes, data, count_line_end);
}

std::string WriteSheetText(SheetData& data) {
  // The last layer with a numeric depth supplies the total depth; with no such layer the header
  // field is emptied.
  int last_layer = 0;
  for (int r = 1; r <= SheetData::kLayers; ++r) {
    if (IsNumeric(data.layers.Get(r, layer_field::kDepth))) last_layer = r;
  }
  data.SetHeader(
      header::kTotalDepth,
      last_layer > 0 ? data.layers.Get(last_layer, layer_field::kDepth) : "");

  std::string out;
  // A nonzero boring-log-style header selects the second magic, and "00" follows either magic on
  // the same line.
  out += ParseLong(data.Header(header::kBoringLogStyle)) != 0 ? kMagicJacic
                                                              : kMagicSimple;
  out += "00\r\n$$Z\r\n";
  for (int i = 1; i <= SheetData::kHeaderFields; ++i) {
    std::string_view field = data.Header(i);
    // A trailing CR LF already in a header field is removed before encoding, so it is not turned
    // into blanks on the line.
    if (field.size() >= 2 && field.substr(field.size() - 2) == kCrLf) {
      field.remove_suffix(2);
    }
    out += EncodeDollarLine(OneLineField(field));
    out += kCrLf;
  }
  // Layers and N-values are written packed: a row that is not present must
  // not end the list and lose every row after it.
  out += "$$A\r\n";
  for (int r = 1; r <= SheetData::kLayers; ++r) {
    if (IsNumeric(data.layers.Get(r, layer_field::kDepth))) {
      out += FormatRecord(data.layers, r, SheetData::kLayerFileFields);
    }
  }
  out += "$$C\r\n";
  for (int r = 1; r <= SheetData::kNValues; ++r) {
    if (IsNumeric(data.nvalues.Get(r, nvalue_field::kDepth))) {
      out += FormatRecord(data.nvalues, r, SheetData::kNValueFields);
    }
  }
  // Samples keep their row numbers, which the column table refers to: every
  // row up to the last present one is written, a gap as it is.
  out += "$$D\r\n";
  int last_sample = 0;
  for (int r = 1; r <= SheetData::kSamples; ++r) {
    if (IsNumeric(data.tests.Get(r, test_field::kDepth))) last_sample = r;
  }
  // Rows between present samples are written even when blank, so every sample is read back into
  // the same row number.
  for (int r = 1; r <= last_sample; ++r) {
    out += FormatRecord(data.tests, r, SheetData::kTestFields);
  }
  out += "$$F\r\n";
  // Every format row up to kItems is written, blank or not.
  for (int r = 1; r <= SheetData::kItems; ++r) {
    out += FormatRecord(data.formats, r, SheetData::kFormatFields);
  }
  out += "$$O\r\n";
  // Column rows are written up to the count UsedColumnRows reports.
  const int used_columns = data.UsedColumnRows();
  for (int r = 1; r <= used_columns; ++r) {
    out += FormatRecord(data.columns, r, SheetData::kColumnFields);
  }
  return out;
}

bool WriteSheetFile(const std::filesystem::path& path, SheetData& data) {
  return WriteFileAtomically(path, WriteSheetText(data));
}

bool WriteSheetFile(const std::filesystem::path& path, SheetData& data,
                    std::error_code& why) {
  return WriteFileAtomically(path, WriteSheetText(data), why);
}

// Uses the same "$$" marker rule as ParseCurrentVersion; rows of F past kItems are dropped.
void ReadFormatSectionText(std::string_view bytes, TextTable& formats) {
  char letter = 0;
  int row = 0;
  for (const std::string& raw : SplitLinesKeepingEnds(bytes)) {
    const std::string_view line = StripLineEnd(raw);
    if (line.find("$$") != std::string_view::npos) {
      if (line.size() > 2) {
        letter = line[2];
        row = 1;
      }
      continue;
    }
    if (letter != 'F' || row > SheetData::kItems) continue;
    SetRecord(formats, row++, line, SheetData::kFormatFields);
  }
}

bool ReadFormatSection(const std::filesystem::path& path, TextTable& formats) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ReadFormatSectionText(*bytes, formats);
  return true;
}

Messages ReadFormatsOfSheetFile(const std::filesystem::path& path,
                                TextTable& formats) {
  // Only so much of the first line is looked at for the magic.
  constexpr size_t kMagicLineBytes = 100;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return {CannotOpen(path)};
  const std::vector<std::string> lines = SplitLinesKeepingEnds(*bytes);
  // Only the first 100 bytes of the stripped first line are searched, and there is no length limit
  // as in ClassifyFirstLine. The version-2 marker is not accepted.
  const std::string_view first =
      lines.empty() ? std::string_view()
                    : StripLineEnd(lines.front()).substr(0, kMagicLineBytes);
  if (first.find(kMagicSimple) == std::string_view::npos &&
      first.find(kMagicJacic) == std::string_view::npos)
    return {Message::Numbered(kNotASheetFileString)};
  // A fresh table of the same shape is filled and then swapped in, so rows that the file lacks end
  // up empty.
  TextTable read(formats.rows(), formats.fields());
  ReadFormatSectionText(*bytes, read);
  formats = std::move(read);
  return {};
}

}  // namespace farn6
