/*
 * Parses bore-log files. The first line's magic picks the kind. Every line holding "$$" opens a
 * section; each other line is the next data row of the current section, counted from 1. Heading
 * rows copy whole lines into the fields a table maps them to, and other rows are split into
 * fixed-size CSV rows, with the vectors grown on demand.
 */
#include "sheet/entry/bore_log_file.h"

#include <algorithm>

#include "common/text/common_string_ids.h"
#include "common/text/cp932_chars.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {

namespace {

struct Magic {
  std::string_view text;
  BoreLogKind kind;
};
// Tested in this order: a line naming two kinds is the first of them.
constexpr Magic kMagics[] = {
    {"$$_JAKAP1", BoreLogKind::kQbore},
    {"$$_JKAPRA5", BoreLogKind::kJacic},
    {"$$_CKAPRA5", BoreLogKind::kSimple},
};

// The fields of a data line; a missing field is empty.
template <size_t N>
std::array<std::string, N> Fields(std::string_view line) {
  std::array<std::string, N> row;
  for (size_t i = 0; i < N; ++i)
    row[i] = CsvField(line, static_cast<int>(i) + 1).field;
  return row;
}

// Row `row` (from 1) of a section, made when the file has not reached it.
template <typename Row>
Row& RowAt(std::vector<Row>& rows, int row) {
  // A vector is grown as needed; for example, reaching row 3 with one row held resizes it to 3 and
  // returns element 2.
  if (rows.size() < static_cast<size_t>(row)) rows.resize(row);
  return rows[row - 1];
}

// The heading lines the sheet uses; the others are skipped.
constexpr struct {
  int line;
  std::string BoreLogHeading::*field;
} kHeadingLines[] = {
    {1, &BoreLogHeading::title},          {5, &BoreLogHeading::station},
    {12, &BoreLogHeading::datum_kind},    {13, &BoreLogHeading::elevation},
    {14, &BoreLogHeading::latitude},      {15, &BoreLogHeading::longitude},
    {49, &BoreLogHeading::topsoil_split},
};

void TakeHeadingLine(int line_number, std::string_view line,
                     BoreLogHeading& heading) {
  for (const auto& taken : kHeadingLines) {
    // Lines missing from the table leave the heading's defaults, such as the title "-".
    if (taken.line == line_number) (heading.*taken.field).assign(line);
  }
}

}  // namespace

BoreLogKind ClassifyBoreLogLine(std::string_view first_line) {
  const std::string_view span = Cp932Prefix(first_line, kBoreLogMagicSpan);
  for (const Magic& magic : kMagics) {
    if (FindCp932(span, magic.text) != std::string_view::npos)
      return magic.kind;
  }
  return BoreLogKind::kNone;
}

BoreLogFile ParseBoreLogText(std::string_view bytes) {
  BoreLogFile file;
  const std::vector<std::string> lines = SplitLines(bytes);
  // An empty file keeps the kind kNone and has no rows.
  if (!lines.empty()) file.kind = ClassifyBoreLogLine(lines.front());

  char section = 0;
  int row = 1;
  for (const std::string& line : lines) {
    // Any line holding "$$" is a section line, never data; only one longer
    // than "$$" names a section (its third byte).
    if (line.find("$$") != std::string::npos) {
      // A magic line such as "$$_JKAPRA5" holds "$$" too, so it opens section '_', which no case
      // takes. A bare "$$" keeps the current section and its row count.
      if (line.size() > 2) {
        section = line[2];
        // A section opened again restarts at row 1 and overwrites its earlier rows.
        row = 1;
      }
      continue;
    }
    switch (section) {
      case 'Z':
        // Lines past a limit skip the ++row below, so row stays at the limit plus one until the
        // next section.
        if (row > kBoreLogHeadingLines) continue;
        TakeHeadingLine(row, line, file.heading);
        break;
      case 'W': {
        if (row > kBoreLogWaterRows) continue;
        BoreLogWaterRow& water = RowAt(file.water, row);
        water = Fields<kBoreLogWaterFields>(line);
        if (water[3].empty()) water[3] = "3";
        break;
      }
      case 'A':
        if (row > kBoreLogLayerRows) continue;
        RowAt(file.layers, row) = Fields<kBoreLogLayerFields>(line);
        break;
      case 'C':
        if (row > kBoreLogNValueRows) continue;
        RowAt(file.nvalues, row) = Fields<kBoreLogNValueFields>(line);
        break;
      case 'E':
        if (row > kBoreLogSampleRows) continue;
        RowAt(file.samples, row) = Fields<kBoreLogSampleFields>(line);
        break;
      // Lines before any section, or in an unknown section, are skipped without advancing row.
      default:
        continue;
    }
    ++row;
  }
  return file;
}

BoreLogReadResult ReadBoreLogFile(const std::filesystem::path& path,
                                  std::span<const BoreLogKind> accepted) {
  BoreLogReadResult result;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    result.messages.push_back(
        Message::Numbered(common_string::kFileNotFound, path.string()));
    return result;
  }
  BoreLogFile file = ParseBoreLogText(*bytes);
  // A kNone file is refused even when accepted lists kNone. Both refusals give the same message.
  if (file.kind == BoreLogKind::kNone ||
      std::find(accepted.begin(), accepted.end(), file.kind) ==
          accepted.end()) {
    result.messages.push_back(Message::Numbered(sht_string::kNotABoreLogFile));
    return result;
  }
  result.file = std::move(file);
  return result;
}

}  // namespace farn6
