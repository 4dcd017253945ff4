// The file lists of the three chart kinds: which rows are in use, the
// packing on OK, the cells a chosen data sheet fills, and the folder
// memories of their file dialogs.
#ifndef FARN6_GRAPH_GATHER_FILE_LIST_H_
#define FARN6_GRAPH_GATHER_FILE_LIST_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/message.h"
#include "graph/model/graph_tables.h"
#include "graph/model/plot_file_fields.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Cells of a soil-chart file row.
namespace soil_file_cell {
inline constexpr int kPath = 1, kSurvey = 2, kPoint = 3, kWaterLevel = 4,
                     kElevation = 5, kDepth = 6, kStyle = 7;
}  // namespace soil_file_cell

// The cells of the scatter and histogram rows are in plot_file_fields.h.

// The point number that marks an external file of test-data rows.
inline constexpr std::string_view kExternalFileMark = "Ext_file";
bool IsExternalFileRow(const TextTable& files, int row);

// Folder memories of the "開く" file dialogs.
inline constexpr std::string_view kSoilChartFolderMemory = "FileZv.ndx";
inline constexpr std::string_view kScatterFolderMemory = "FileZp.ndx";
inline constexpr std::string_view kHistogramFolderMemory = "FileZg.ndx";
std::string_view FileListFolderMemory(ChartKind kind);

// A row is in use when its path holds at least 2 characters. One rule for
// showing, packing and gathering, so no row in use vanishes on OK.
bool FileRowInUse(const TextTable& files, int row);
int FilesInUse(const TextTable& files);

// OK of a file dialog: the rows in use move up in list order from row 1,
// the rest are emptied; row 0 stays. 4007 when no row is in use (the
// dialog still closes).
Messages PackFileList(TextTable& files);

enum class ExaminedKind {
  kSheet,       // a data sheet: the cells are filled
  kNoMagic,     // no data sheet: an external file or refused
  kCannotOpen,  // 4011 in the survey cell
};

// What "開く" fills from the first lines of a chosen file.
struct ExaminedFile {
  ExaminedKind kind = ExaminedKind::kCannotOpen;
  int style = 0;                              // 0 simple, 1 JACIC
  std::string survey, point, elevation;       // CP932
  std::string water_level, depth, condition;  // soil chart
};

// Looks at the magic and the header fields of a data sheet (line 0 the
// magic, line 1 "$$Z", line k + 1 header field k), whole lines however
// long. The soil chart joins the two survey lines with a blank; the other
// charts append the second directly while the first is shorter than 30
// bytes. Empty `bytes`: the file could not be opened.
ExaminedFile ExamineSheetText(std::optional<std::string_view> bytes,
                              ChartKind kind);
ExaminedFile ExamineSheetFile(const std::filesystem::path& path,
                              ChartKind kind);

// After "開く": the string a file without a magic leads to. Scatter and
// histogram ask 1204 (external file?); the soil chart, and a No to that
// question, put 4018 into the survey cell; an unopened file 4011.
// 0 for a data sheet.
int ExaminedFileStringId(const ExaminedFile& file, ChartKind kind);
// Yes to 1204: survey "外部ファイル", point "Ext_file".
void AcceptAsExternalFile(ExaminedFile& file);

// The examined cells into row `row` of a list (the dialog's "追加 上書き").
void SetSoilFileRow(TextTable& files, int row, std::string_view path,
                    const ExaminedFile& file);
void SetPlotFileRow(TextTable& files, int row, std::string_view path,
                    const ExaminedFile& file);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_FILE_LIST_H_
