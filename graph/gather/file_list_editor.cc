/*
 * Backs a file-list dialog with an editable row list whose column 1 holds the row number and whose
 * column c + 1 holds file cell c. The constructor copies a TextTable into the list, and the
 * editing methods change the list in place. Files and Store copy the list back, and Store also
 * packs the rows in use. For a scatter row, ProposedEntry clears the results of the previous file
 * and suggests a symbol and colour no row above uses. The free functions format stored fit results
 * and colours as the list shows them.
 */
#include "graph/gather/file_list_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/text/cp932.h"
#include "graph/gather/file_list.h"
#include "graph/model/plot_file_fields.h"

namespace farn6 {

namespace {

// One column after "No": header, width in list units and control id; a control id of 0 gives the
// column Traversal::kSkip.
struct ColumnDesc {
  const char* header;  // UTF-8
  int width;
  int control_id;
};

// Cell 1 onwards; the "No" column comes first in every list.
constexpr ColumnDesc kSoilColumns[] = {
    {"ファイル名", 220, 1134}, {"調査件名", 220, 1135}, {"地点No", 72, 1133},
    {"水位", 48, 1013},        {"標高", 48, 1010},      {"深度", 48, 1009},
    {"タイプ", 48, 1012}};
constexpr ColumnDesc kScatterColumns[] = {{"ファイル名", 200, 1134},
                                          {"調査件名", 160, 1135},
                                          {"地点No", 60, 1133},
                                          {"標高", 40, 1102},
                                          {"ｼﾝﾎﾞﾙ", 32, 1012},
                                          {"ｻｲｽﾞ", 32, 1001},
                                          {"折れ線", 32, 1002},
                                          {"回帰線", 32, 1003},
                                          {"色RGB", 40, 1004},
                                          {"記事", 70, 1044},
                                          {"検索", 36, 1013},
                                          {"以上", 36, 1014},
                                          {"以下", 36, 1015},
                                          {"n", 24, 0},
                                          {"r", 38, 0},
                                          {"a0", 38, 0},
                                          {"a1", 38, 0}};
constexpr ColumnDesc kHistogramColumns[] = {
    {"ファイル名", 220, 1134}, {"調査件名", 220, 1135}, {"地点No", 66, 1133},
    {"標高", 48, 1102},        {"検索", 48, 1013},      {"以上", 48, 1014},
    {"以下", 48, 1015}};

constexpr int kNumberWidth = 32;

// New scatter rows take the first symbol and colour no row above uses, so
// that three files added one after another plot apart at once.
constexpr const char* kProposedSymbols[] = {"○", "●", "△", "▲", "×"};
// 0x00BBGGRR: black, red, blue, green, purple, orange, teal, brown, navy,
// olive; ten rows, ten colours.
constexpr unsigned kProposedColours[] = {0x000000, 0x0000ff, 0xff0000, 0x008000,
                                         0x800080, 0x0080ff, 0x808000, 0x004080,
                                         0x800000, 0x008080};
// Default symbol size and regression width filled into a new scatter entry when its cell is empty.
constexpr std::string_view kEntrySize = "1";
// The most decimals the style dialogs allow.
constexpr int kMostDecimals = 10;
constexpr std::string_view kEntryRegression = "1";

template <size_t N>
std::vector<RowListColumn> Columns(const ColumnDesc (&cells)[N]) {
  std::vector<RowListColumn> columns;
  // The number column always comes first, is tied to kFileNumberField and is skipped in traversal.
  columns.push_back(
      {Utf8ToCp932("No"), kNumberWidth, kFileNumberField, Traversal::kSkip});
  for (const ColumnDesc& c : cells) {
    columns.push_back({Utf8ToCp932(c.header), c.width, c.control_id,
                       c.control_id ? Traversal::kFreeText : Traversal::kSkip});
  }
  return columns;
}

int NumberOf(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const long n = std::strtol(s.c_str(), &end, 10);
  // Text with no leading digits gives 0, which the callers reject as out of range.
  if (end == s.c_str()) return 0;
  return static_cast<int>(n);
}

}  // namespace

int FileListCells(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      // The column tables alone decide how many file cells each chart kind has.
      return static_cast<int>(std::size(kSoilColumns));
    case ChartKind::kScatter:
      return static_cast<int>(std::size(kScatterColumns));
    case ChartKind::kHistogram:
      return static_cast<int>(std::size(kHistogramColumns));
  }
  return 0;
}

std::vector<RowListColumn> FileListColumns(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      return Columns(kSoilColumns);
    case ChartKind::kScatter:
      return Columns(kScatterColumns);
    case ChartKind::kHistogram:
      return Columns(kHistogramColumns);
  }
  return {};
}

int FileConditionCell(ChartKind kind) {
  switch (kind) {
    case ChartKind::kSoilChart:
      // The soil chart has no search condition; 0 makes SetRowCondition do nothing.
      return 0;
    case ChartKind::kScatter:
      return scatter_file_field::kConditionKey;
    case ChartKind::kHistogram:
      return histogram_file_field::kConditionKey;
  }
  return 0;
}

FileListEditor::FileListEditor(ChartKind kind, const TextTable& files)
    : kind_(kind), list_(files.rows(), FileListColumns(kind)) {
  const int cells = FileListCells(kind);
  for (int row = 1; row <= files.rows(); ++row) {
    // Every row shows its number, even a row not in use.
    list_.SetCell(row, kFileNumberColumn, std::to_string(row));
    // Rows not in use show their number only.
    if (!FileRowInUse(files, row)) continue;
    for (int cell = 1; cell <= cells; ++cell)
      list_.SetCell(row, cell + 1, files.Get(row, cell));
  }
  // Loading is not an edit, so CancelNeedsQuestion sees only later user changes.
  list_.ClearModified();
}

bool FileListEditor::RowInUse(int row) const {
  // Same 2-byte rule as FileRowInUse, read from the path column shifted by one.
  return list_.Cell(row, soil_file_cell::kPath + 1).size() >= 2;
}

int FileListEditor::RowsInUse() const {
  int n = 0;
  for (int row = 1; row <= list_.row_count(); ++row) n += RowInUse(row);
  return n;
}

int FileListEditor::FirstFreeRow() const {
  for (int row = 1; row <= list_.row_count(); ++row) {
    if (!RowInUse(row)) return row;
  }
  return 0;
}

int FileListEditor::NextFreeRow(int row) const {
  for (int r = row + 1; r <= list_.row_count(); ++r)
    if (!RowInUse(r)) return r;
  // Wraps round to the first free row from the top; 0 when every row is in use.
  return FirstFreeRow();
}

std::vector<std::string> FileListEditor::ProposedEntry(
    int row, std::vector<std::string> entry, bool keep_file) const {
  const size_t cells = static_cast<size_t>(FileListCells(kind_));
  // The entry is padded or cut to the kind's cell count before any cell is touched.
  entry.resize(cells);
  auto cell = [&entry](int c) -> std::string& {
    return entry[static_cast<size_t>(c - 1)];
  };
  // The soil chart's cells all come from the file.
  const int file_cells = kind_ == ChartKind::kSoilChart
                             ? static_cast<int>(cells)
                             : plot_file_field::kElevation;
  // Without keep_file, the file-derived cells are blanked so that a new file starts empty.
  if (!keep_file)
    for (int c = 1; c <= file_cells; ++c) cell(c).clear();
  if (kind_ != ChartKind::kScatter) return entry;

  namespace f = scatter_file_field;
  // Legend text and the fit results n to a1 belong to the previous file, so a scatter entry always
  // loses them.
  cell(f::kLegendText).clear();
  for (int c = f::kN; c <= f::kA1; ++c) cell(c).clear();
  if (cell(f::kSymbolSize).empty()) cell(f::kSymbolSize) = kEntrySize;
  if (cell(f::kRegressionWidth).empty())
    cell(f::kRegressionWidth) = kEntryRegression;
  std::vector<std::string> symbols_above;
  std::vector<unsigned> colours_above;
  // Looks are gathered only from rows in use above `row` and inside the list.
  for (int r = 1; r < row && r <= list_.row_count(); ++r) {
    if (!RowInUse(r)) continue;
    symbols_above.push_back(list_.Cell(r, f::kSymbol + 1));
    colours_above.push_back(ColourValue(list_.Cell(r, f::kColour + 1)));
  }
  // A look the user chose stays while no row above has it.
  const size_t n = symbols_above.size();
  std::string& symbol = cell(f::kSymbol);
  if (symbol.empty() || std::find(symbols_above.begin(), symbols_above.end(),
                                  symbol) != symbols_above.end()) {
    // Fallback for when all five symbols are used above: cycle by the count, so 6 rows above give
    // the second symbol.
    symbol = Utf8ToCp932(kProposedSymbols[n % std::size(kProposedSymbols)]);
    // Otherwise the first symbol in table order that no row above uses replaces the fallback.
    for (const char* proposed : kProposedSymbols) {
      const std::string cp932 = Utf8ToCp932(proposed);
      if (std::find(symbols_above.begin(), symbols_above.end(), cp932) ==
          symbols_above.end()) {
        symbol = cp932;
        break;
      }
    }
  }
  std::string& colour = cell(f::kColour);
  // Colours are compared as numbers, so "0xff" and "0x0000ff" count as the same colour.
  if (colour.empty() || std::find(colours_above.begin(), colours_above.end(),
                                  ColourValue(colour)) != colours_above.end()) {
    // Fallback when all ten colours are used above: 12 rows above give the third colour.
    colour = ColourText(kProposedColours[n % std::size(kProposedColours)]);
    for (unsigned proposed : kProposedColours) {
      if (std::find(colours_above.begin(), colours_above.end(), proposed) ==
          colours_above.end()) {
        colour = ColourText(proposed);
        break;
      }
    }
  }
  return entry;
}

std::vector<std::string> FileListEditor::RowCells(int row) const {
  std::vector<std::string> cells;
  // Unused rows are returned too, with whatever their columns hold.
  for (int cell = 1; cell <= FileListCells(kind_); ++cell)
    cells.push_back(list_.Cell(row, cell + 1));
  return cells;
}

TextTable FileListEditor::Files() const {
  // Soil and plot tables have different field counts; the row count follows the list.
  TextTable files(list_.row_count(), kind_ == ChartKind::kSoilChart
                                         ? SoilChartTables::kFileFields
                                         : PlotTables::kFileFields);
  for (int row = 1; row <= list_.row_count(); ++row) {
    for (int cell = 1; cell <= FileListCells(kind_); ++cell)
      files.Set(row, cell, list_.Cell(row, cell + 1));
  }
  return files;
}

bool FileListEditor::Overwrite(std::string_view number,
                               const std::vector<std::string>& cells) {
  // The row is the leading number of the typed No.: "3a" is row 3, while "" or "x" is 0 and
  // refused.
  const int row = NumberOf(number);
  if (row < 1 || row > list_.row_count()) return false;
  for (int cell = 1; cell <= FileListCells(kind_); ++cell) {
    const size_t i = static_cast<size_t>(cell - 1);
    // Missing trailing cells become empty, so no old value survives an overwrite.
    list_.SetCell(row, cell + 1, i < cells.size() ? cells[i] : std::string());
  }
  // The number column may have been typed over in the list.
  list_.SetCell(row, kFileNumberColumn, std::to_string(row));
  return true;
}

bool FileListEditor::Delete(int row) {
  if (row < 1 || row > list_.row_count()) return false;
  // Column 1 is left, so the emptied row still shows its No.
  for (int column = 2; column <= list_.column_count(); ++column)
    list_.SetCell(row, column, "");
  return true;
}

int FileListEditor::MoveUp(int row) {
  if (row < 2 || row > list_.row_count()) return 0;
  // Whole rows swap, number column included; the entry's new row is returned, or 0 when it cannot
  // move up.
  const std::vector<std::string> above = list_.Row(row - 1);
  list_.SetRow(row - 1, list_.Row(row));
  list_.SetRow(row, above);
  return row - 1;
}

int FileListEditor::MoveDown(int row) {
  if (row < 1 || row >= list_.row_count()) return 0;
  // Moving row r down is moving row r + 1 up, which returns r + 1 on success.
  return MoveUp(row + 1) ? row + 1 : 0;
}

void FileListEditor::SetRowCondition(int row,
                                     const SearchCondition& condition) {
  const int cell = FileConditionCell(kind_);
  // Key, lower and upper limits are three consecutive file cells starting at the kind's condition
  // cell.
  if (cell == 0 || row < 1 || row > list_.row_count()) return;
  list_.SetCell(row, cell + 1, condition.key);
  list_.SetCell(row, cell + 2, condition.lower);
  list_.SetCell(row, cell + 3, condition.upper);
}

bool FileListEditor::CancelNeedsQuestion() const {
  // A changed list with no row in use closes without a question.
  return list_.modified() && RowsInUse() > 0;
}

Messages FileListEditor::Store(TextTable& files) const {
  const int cells = FileListCells(kind_);
  // Only rows both tables hold are copied. Rows not in use are written empty in every cell, so
  // PackFileList then moves the used rows up and reports an empty list.
  for (int row = 1; row <= files.rows() && row <= list_.row_count(); ++row) {
    for (int cell = 1; cell <= cells; ++cell)
      files.Set(row, cell, RowInUse(row) ? list_.Cell(row, cell + 1) : "");
  }
  return PackFileList(files);
}

std::string ShownResult(std::string_view stored, int decimals,
                        ZeroDecimals zero_decimals) {
  // Only a number is rounded: "-" or "" (no fit) stays as it is.
  const std::string whole(stored);
  char* end = nullptr;
  const double value = std::strtod(whole.c_str(), &end);
  // Non-numeric text, infinity and NaN come back exactly as stored.
  if (end == whole.c_str() || !std::isfinite(value)) return whole;
  char text[400];
  // 1 to 10 decimals round in fixed point: 0.12345 with 3 gives "0.123".
  if (decimals >= 1 && decimals <= kMostDecimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  } else if (decimals == 0 && zero_decimals == ZeroDecimals::kWhole &&
             std::fabs(value) < 1e18) {
    // Truncates toward zero: 2.7 gives "2" and −2.7 gives "-2"; the 1e18 bound keeps the value
    // within long long.
    return std::to_string(static_cast<long long>(value));
  } else {
    // Any other decimals, or 0 without kWhole, fall back to "%g" with six significant digits.
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

std::string ColourText(unsigned value) {
  char text[16];
  // Only the low 24 bits are printed, as six hex digits: 255 gives "0x0000ff".
  std::snprintf(text, sizeof text, "0x%06x", value & 0xffffffu);
  return text;
}

unsigned ColourValue(std::string_view text) {
  const std::string s(text);
  // Base 0 reads "0x" as hex, a leading 0 as octal and anything else as decimal; text with no
  // number gives 0.
  return static_cast<unsigned>(std::strtoul(s.c_str(), nullptr, 0));
}

}  // namespace farn6
