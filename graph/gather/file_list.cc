/*
 * Keeps the chart file lists held in a TextTable and fills list rows from chosen files. A chosen
 * file is read, and a delivery XML is converted to sheet text first. Its first lines are then
 * checked for a sheet magic, and its header fields are copied into an ExaminedFile.
 * ExaminedFileStringId picks the follow-up message, AcceptAsExternalFile turns a refused file into
 * an external-file entry, and SetSoilFileRow or SetPlotFileRow write the cells. FileRowInUse is
 * the single in-use test behind counting and packing.
 */
#include "graph/gather/file_list.h"

#include <vector>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/line_reader.h"
#include "graph/gather/delivery_source.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace {

constexpr std::string_view kMagicSimple = "$$_SHCKAPRA3";
constexpr std::string_view kMagicJacic = "$$_SHJKAPRA3";
// The magic, "$$Z" and header fields 1 to 32.
constexpr size_t kExaminedLines = 34;
constexpr size_t kMinPathBytes = 2;
// Scatter and histogram: the second survey line only after a short first.
constexpr size_t kShortSurveyBytes = 30;

}  // namespace

bool IsExternalFileRow(const TextTable& files, int row) {
  // The mark may appear anywhere in the point-number cell; the search runs through the CP932-aware
  // FindCp932.
  return FindCp932(files.Get(row, plot_file_field::kPointNumber),
                   kExternalFileMark) != std::string::npos;
}

std::string_view FileListFolderMemory(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      return kSoilChartFolderMemory;
    case ChartKind::kScatter:
      return kScatterFolderMemory;
    case ChartKind::kHistogram:
      return kHistogramFolderMemory;
  }
  // Reached only for a value outside the enum; falls back to the soil chart's memory.
  return kSoilChartFolderMemory;
}

bool FileRowInUse(const TextTable& files, int row) {
  // Counted in bytes, so one CP932 double-byte character already makes a row in use.
  return files.Get(row, soil_file_cell::kPath).size() >= kMinPathBytes;
}

int FilesInUse(const TextTable& files) {
  int n = 0;
  for (int row = 1; row <= files.rows(); ++row) n += FileRowInUse(files, row);
  return n;
}

Messages PackFileList(TextTable& files) {
  int to = 0;
  for (int from = 1; from <= files.rows(); ++from) {
    if (!FileRowInUse(files, from)) continue;
    // Stable compaction: `to` trails `from`, so used rows keep their order; with row 1 empty and
    // rows 2 and 3 used, 2 swaps to 1, then 3 swaps to 2.
    if (++to != from) files.SwapRows(to, from);
  }
  // Rows after the last used one may still hold a one-byte path or other cells, so they are
  // cleared outright.
  for (int row = to + 1; row <= files.rows(); ++row) files.ClearRow(row);
  if (to == 0) return {Message::Numbered(common_string::kNoData)};
  return {};
}

ExaminedFile ExamineSheetText(std::optional<std::string_view> bytes,
                              ChartKind kind) {
  ExaminedFile file;
  if (!bytes) return file;
  std::vector<std::string> lines = SplitLinesKeepingEnds(*bytes);
  // Only the magic, "$$Z" and 32 header fields reach the parser; later lines are dropped.
  if (lines.size() > kExaminedLines) lines.resize(kExaminedLines);
  const std::string_view magic =
      lines.empty() ? std::string_view() : StripLineEnd(lines.front());
  // The JACIC magic is tested first; a first line with neither magic returns kNoMagic with every
  // text field empty.
  if (magic.find(kMagicJacic) != std::string_view::npos) {
    file.style = 1;
  } else if (magic.find(kMagicSimple) == std::string_view::npos) {
    file.kind = ExaminedKind::kNoMagic;
    return file;
  }
  file.kind = ExaminedKind::kSheet;
  // The header lines go through the sheet reader, which undoes what its
  // writer encodes.
  SheetData sheet;
  ParseCurrentVersion(lines, sheet);
  const std::string& first = sheet.Header(header::kTitle1);
  const std::string& second = sheet.Header(header::kTitle2);
  file.survey = first;
  if (kind == ChartKind::kSoilChart) {
    if (!second.empty()) file.survey += " " + second;
  } else if (first.size() < kShortSurveyBytes) {
    file.survey += second;
  }
  file.point = sheet.Header(header::kStation);
  file.elevation = sheet.Header(header::kElevation);
  file.water_level = sheet.Header(header::kWaterLevel);
  file.depth = sheet.Header(header::kTotalDepth);
  file.condition = sheet.Header(header::kWaterCondition);
  return file;
}

ExaminedFile ExamineSheetFile(const std::filesystem::path& path,
                              ChartKind kind) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  // A delivery XML is replaced by its converted sheet text before the magic check, and the
  // conversion messages are discarded.
  if (bytes && IsListedDeliveryFile(path)) {
    Messages refused;
    bytes = DeliverySheetText(path, *bytes, refused);
    if (!bytes) {
      ExaminedFile file;
      // A refused conversion is reported like a file without a magic, not like an unopened one.
      file.kind = ExaminedKind::kNoMagic;
      return file;
    }
  }
  // A failed read passes nullopt on, which leaves the default kind kCannotOpen.
  return ExamineSheetText(
      bytes ? std::optional<std::string_view>(*bytes) : std::nullopt, kind);
}

int ExaminedFileStringId(const ExaminedFile& file, ChartKind kind) {
  switch (file.kind) {
    case ExaminedKind::kSheet:
      return 0;
    case ExaminedKind::kCannotOpen:
      return grf_string::kNoFile;
    case ExaminedKind::kNoMagic:
      // The same missing magic leads the soil chart to refuse the file, while the plot charts
      // offer to take it as external.
      return kind == ChartKind::kSoilChart ? grf_string::kNotASummarySheet
                                           : grf_string::kAskExternalFile;
  }
  return 0;
}

void AcceptAsExternalFile(ExaminedFile& file) {
  // Everything examined before is reset, so elevation, water level, depth and style become empty
  // or 0.
  file = ExaminedFile{};
  file.kind = ExaminedKind::kNoMagic;
  file.survey = Utf8ToCp932("外部ファイル");
  file.point = std::string(kExternalFileMark);
}

void SetSoilFileRow(TextTable& files, int row, std::string_view path,
                    const ExaminedFile& file) {
  files.Set(row, soil_file_cell::kPath, path);
  files.Set(row, soil_file_cell::kSurvey, file.survey);
  files.Set(row, soil_file_cell::kPoint, file.point);
  files.Set(row, soil_file_cell::kWaterLevel, file.water_level);
  files.Set(row, soil_file_cell::kElevation, file.elevation);
  files.Set(row, soil_file_cell::kDepth, file.depth);
  // The style is stored as text: "0" or "1".
  files.Set(row, soil_file_cell::kStyle, std::to_string(file.style));
}

void SetPlotFileRow(TextTable& files, int row, std::string_view path,
                    const ExaminedFile& file) {
  files.Set(row, plot_file_field::kPath, path);
  files.Set(row, plot_file_field::kSurveyName, file.survey);
  files.Set(row, plot_file_field::kPointNumber, file.point);
  // Only the four file-derived cells are written; the plot row's symbol, size, colour and search
  // cells keep their values.
  files.Set(row, plot_file_field::kElevation, file.elevation);
}

}  // namespace farn6
