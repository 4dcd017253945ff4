// The data of one data sheet: fixed tables of CP932 text fields, numbered
// from 1. Values are kept exactly as typed or read and parsed when used.
#ifndef FARN6_SHEET_MODEL_SHEET_DATA_H_
#define FARN6_SHEET_MODEL_SHEET_DATA_H_

#include <string>
#include <string_view>
#include <vector>

namespace farn6 {

// A rows x fields table of texts. Row 0 / field 0 exist but are unused, and
// one spare row follows the last, so callers may index 1..rows, 1..fields.
class TextTable {
 public:
  TextTable(int rows, int fields);

  int rows() const { return rows_; }
  int fields() const { return fields_; }

  // Out-of-range access reads as empty and writes nothing, so a reader that
  // meets more rows or fields than the table holds simply drops them.
  const std::string& Get(int row, int field) const;
  void Set(int row, int field, std::string_view value);
  std::string& At(int row, int field);  // row/field must be in range

  void Clear();
  void ClearRow(int row);
  void SwapRows(int a, int b);
  bool RowHasAnyField(int row) const;

  friend bool operator==(const TextTable&, const TextTable&) = default;

 private:
  int rows_;
  int fields_;
  std::vector<std::string> cells_;  // (rows_ + 2) x (fields_ + 1)
};

struct SheetData {
  static constexpr int kHeaderFields = 100;
  static constexpr int kLayers = 200, kLayerFields = 14, kLayerFileFields = 11;
  static constexpr int kNValues = 200, kNValueFields = 7;
  static constexpr int kSamples = 144, kTestFields = 48;
  static constexpr int kItems = 46, kFormatFields = 19;
  static constexpr int kColumns = 144, kColumnFields = 4;
  static constexpr int kBoreLogHeaderRows = 50, kBoreLogHeaderFields = 4;
  static constexpr int kBoreLogColumnRows = 200, kBoreLogColumnFields = 3;

  TextTable header{kHeaderFields, 1};          // $$Z, field 1 of each row
  TextTable layers{kLayers, kLayerFields};     // $$A, key field 1
  TextTable nvalues{kNValues, kNValueFields};  // $$C, key field 1
  TextTable tests{kSamples, kTestFields};      // $$D, key field 2
  TextTable formats{kItems, kFormatFields};    // $$F, all rows
  TextTable columns{kColumns, kColumnFields};  // $$O, any field non-empty
  TextTable bore_log_header{kBoreLogHeaderRows, kBoreLogHeaderFields};
  TextTable bore_log_columns{kBoreLogColumnRows, kBoreLogColumnFields};

  const std::string& Header(int index) const { return header.Get(index, 1); }
  void SetHeader(int index, std::string_view v) { header.Set(index, 1, v); }

  // Clear-all before loading a current-version file.
  void ClearForCurrentLoad();
  // Clear-all before loading a version-2 file: test formats survive.
  void ClearForVersion2Load();
  // New sheet: like the current-version clear but the formats survive.
  void ClearForNewSheet();

  // Highest ColumnTable row with any non-empty field; 0 when none.
  int UsedColumnRows() const;
  // (used column rows - 1) / 6 + 1, truncating toward zero: at least 1.
  int PageCount() const;
  // Leading present layer rows (field 1 numeric), at most 200.
  int LayerCount() const;
  // Highest present sample row whose field k is numeric; 0 when none.
  int TestDataCount(int item) const;
};

// Header field numbers that several modules use.
namespace header {
inline constexpr int kTitle1 = 1, kTitle2 = 2, kStation = 5, kEra = 6,
                     kYear = 7, kMonth = 8, kDay = 9, kEngineer = 10,
                     kMultiData = 11, kBoringLogStyle = 20, kSheetNote = 21,
                     kVerticalHeading = 27, kTitleFrame = 28, kCompany = 29,
                     kEntryDirection = 30, kSheetForm = 31, kTotalDepth = 32,
                     kFooterBefore = 71, kFooterFirstPage = 72,
                     kFooterAfter = 73, kFooterVerticalMode = 74,
                     kFooterTop = 75, kFooterBelowLine = 76,
                     kFooterHorizontalMode = 77, kFooterLeft = 78,
                     kFooterCentre = 79;
// Filled by the bore-log heading import.
inline constexpr int kDatumKind = 12, kElevation = 13, kLatitude = 14,
                     kLongitude = 15, kWaterLevel = 19, kTopsoilSplit = 64;
// The rest of what the header dialog shows.
inline constexpr int kWaterCondition = 18, kChartNote1 = 24, kChartNote2 = 25,
                     kChartNote3 = 26, kMemo = 33;
}  // namespace header

// $$F: one row a test item (row k formats field k of the test table).
namespace format_field {
// Three texts left of the columns; each is followed by its alignment
// (0 left, 1 spread, 2 bitmap width) and its left and right edge in mm.
inline constexpr int kName = 1, kVariableName = 5, kUnit = 9;
inline constexpr int kAlignAfterText = 1, kLeftAfterText = 2,
                     kRightAfterText = 3;
inline constexpr int kType = 13;  // 0 text, 1 integer, 2 real
inline constexpr int kDataAlign = 14, kDataLeft = 15, kDataRight = 16;
inline constexpr int kWidth = 17, kDecimals = 18;
// Bit 0 shown in form 1, bit 1 in form 2, bit 2 data shown.
inline constexpr int kDisplayBits = 19;
}  // namespace format_field

// $$D: one row a sample; field k is the value of item k.
namespace test_field {
inline constexpr int kSampleNumber = 1;
inline constexpr int kDepth = 2;  // top depth, m; numeric when present
inline constexpr int kDepthBottom = 3;
// Tells apart samples at one depth and places them in a multi-data cell.
inline constexpr int kDataNumber = 48;
}  // namespace test_field

// $$A: one row a layer.
namespace layer_field {
inline constexpr int kDepth = 1;  // bottom depth, m; numeric when present
inline constexpr int kName = 2, kAuxiliaryName = 3, kColour = 4;
inline constexpr int kPattern = 5, kAuxiliaryPattern = 6;
inline constexpr int kAttributes = 7;  // underline and display bits
inline constexpr std::string_view kDefaultAttributes = "247";
inline constexpr int kSymbol = 8;
inline constexpr int kPercent = 9, kAuxiliaryPercent = 10;  // alternation
inline constexpr int kSeparator = 11;
}  // namespace layer_field

// $$C: one row an N-value test.
namespace nvalue_field {
inline constexpr int kDepth = 1;  // numeric when the row is present
inline constexpr int kNValue = 2;
// Blows in the first, second and third 10 cm of the drive.
inline constexpr int kStage1 = 3, kStage2 = 4, kStage3 = 5;
inline constexpr int kGraphBreak = 6;  // "1": not joined to the depth before
inline constexpr int kRemark = 7;
}  // namespace nvalue_field

// $$O: one row a sheet column; the sample rows shown in it.
namespace column_field {
inline constexpr int kFirstSample = 1;
}  // namespace column_field

}  // namespace farn6

#endif  // FARN6_SHEET_MODEL_SHEET_DATA_H_
