// The data-sheet file (.shw): reading the current version and the old
// version 2 (d*.jsf), writing the current version, and reading only the test
// formats of a sheet file.
#ifndef FARN6_SHEET_MODEL_SHW_FILE_H_
#define FARN6_SHEET_MODEL_SHW_FILE_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// The message of a file that is no data sheet; every program that reads
// sheets holds it in its string table.
inline constexpr int kNotASheetFileString = 4012;

inline constexpr int kSheetVersionCurrent = 300;
inline constexpr int kSheetVersion2 = 200;

// 300 when the line is 4 to 31 characters long and holds "$$_SHCKAPRA3" or
// "$$_SHJKAPRA3", else 200 when it is 4 to 31 long and holds "$Z36", else 0.
// `first_line` is the line as read, its end (CR LF or LF) included when
// present. The Open command counts that end in the length
// (count_line_end true); the load path of the command line, recent files
// and dropped files does not.
int ClassifyFirstLine(std::string_view first_line, bool count_line_end);

// The first line of a file with its end; empty when it cannot be opened.
std::string ReadFirstLineWithEnd(const std::filesystem::path& path);

struct SheetReadResult {
  int version = 0;    // 300 or 200 when loaded, 0 otherwise
  Messages messages;  // 32790 (cannot open) or 4012 (not a data sheet)
  bool ok() const { return version != 0; }
};

// Classifies, clears the tables as the version demands, parses every line
// and, after version 2, puts the samples in depth order. A refused or
// unreadable file leaves `data` unchanged.
SheetReadResult ReadSheetFile(const std::filesystem::path& path,
                              SheetData& data, bool count_line_end);
SheetReadResult ReadSheetText(std::string_view bytes, SheetData& data,
                              bool count_line_end);

// Line parsers over already-cleared tables (exposed for tests and for
// readers of other programs).
void ParseCurrentVersion(const std::vector<std::string>& lines,
                         SheetData& data);
void ParseVersion2(const std::vector<std::string>& lines, SheetData& data);
// Depth order after a version-2 load: key depth + 0.001 x data number
// (9999.9 when the depth is not numeric); exchange whenever an earlier key
// is greater, equal keys keep their order.
void SortSamplesByDepth(SheetData& data);

// The current version as bytes, CR LF line ends. Header field 32 is set to
// the depth of the last present layer first (the one change to `data`).
// Fields that hold a comma, a double quote or "$$" are encoded so that they
// read back unchanged (common/text/csv_codec.h); present layer and N-value
// rows are written packed, so a gap in the list loses no later rows, and
// samples keep their row numbers (the column table refers to them).
std::string WriteSheetText(SheetData& data);
// Written atomically; false (string 4005 for the user) when it fails.
bool WriteSheetFile(const std::filesystem::path& path, SheetData& data);
// The same, with the reason of a failure in `why`.
bool WriteSheetFile(const std::filesystem::path& path, SheetData& data,
                    std::error_code& why);

// The $$F section of a sheet file into `formats` rows 1 to 46; every other
// section skipped. False when the file cannot be opened.
bool ReadFormatSection(const std::filesystem::path& path, TextTable& formats);
void ReadFormatSectionText(std::string_view bytes, TextTable& formats);

// The test formats of another sheet file, which must be of the current
// version (its first line, cut at 100 bytes, holds the magic): every row of
// `formats` emptied and the $$F section read. `formats` is replaced only
// when the file was read, so a refused file changes nothing: 32790 when it
// cannot be opened, 4012 for any other first line (a version-2 file has no
// formats).
Messages ReadFormatsOfSheetFile(const std::filesystem::path& path,
                                TextTable& formats);

}  // namespace farn6

#endif  // FARN6_SHEET_MODEL_SHW_FILE_H_
