/*
 * Backs the graph-items panel: a list of the chart's item rows, a pick list of test formats, and
 * edit-box texts kept by control id. The constructor copies the items table into the list.
 * SelectRow loads a list row into the boxes and the alignment and join state, and PickTest fills
 * the boxes from a test format. Overwrite writes the panel back into the list row with the
 * matching graph number. Store copies the list into the items table, then gives items that share a
 * scale their defining item's scale and reports which ones it changed.
 */
#include "graph/soilchart/graph_items_form.h"

#include <algorithm>
#include <string>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "graph/draw/plot_symbols.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/graph_items_file.h"
#include "graph/soilchart/soil_chart_items.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

namespace {

using namespace graph_items_id;
namespace f = item_field;

// Fields of a test format row the pick list shows.
constexpr int kFormatName = 1, kFormatVariable = 5, kFormatVariableAlign = 6,
              kFormatUnit = 9, kFormatUnitAlign = 10;
// Only the first 46 test formats are offered, whatever the formats table holds.
constexpr int kPickableTests = 46;

// Where a picked test's texts go: the test name from 4 to 19 mm, the
// variable name from 21 mm, and 2 mm a byte of text.
constexpr int kPickTestLeft = 4, kPickTestRight = 19;
constexpr int kPickVariableLeft = 21;
// The unit starts at 22 mm plus 2 mm per variable byte, but never left of 26 mm. A 3-byte variable
// puts it at 28 mm, and a 1-byte one at 26 mm.
constexpr int kPickUnitLeftMin = 26, kPickUnitLeftBase = 22;
constexpr int kMmPerByte = 2;

// One list column: its header, its width, and the panel control that edits it.
struct ItemColumnDesc {
  const char* header;  // UTF-8
  int width;
  int control_id;
};
// Column 1 the graph number, then fields 1 to 23; the alignment columns
// are shown by radio groups, named by their first radio.
constexpr ItemColumnDesc kItemColumns[] = {
    {"ｸﾞﾗﾌ番号", 32, kGraphNumber},
    {"No", 26, kNumber},
    {"記号", 36, kSymbol},
    {"左", 34, kLegendLeft},
    {"試験名", 80, kTestName},
    {"配置", 36, kTestAlign[0]},
    {"左", 26, kTestLeft},
    {"右", 26, kTestRight},
    {"変数名", 50, kVariable},
    {"配置", 46, kVariableAlign[0]},
    {"左", 24, kVariableLeft},
    {"右", 24, kVariableRight},
    {"単位", 40, kUnit},
    {"配置", 36, kUnitAlign[0]},
    {"左", 28, kUnitLeft},
    {"右", 30, kUnitRight},
    {"ｻｲｽﾞ", 32, kSymbolSize},
    {"線", 24, kJoin},
    {"から", 36, kFrom},
    {"まで", 36, kTo},
    {"きざみ", 48, kStep},
    {"min", 34, kMin},
    {"max", 34, kMax},
    {"幅", 34, kWidth},
};

// The boxes of the panel in list-column order; 0 where a radio group or
// the check box shows the column.
int BoxOfColumn(int column) {
  // Columns are 1-based, and column 1 is the graph number.
  const int id = kItemColumns[column - 1].control_id;
  // The three alignment groups and the join check box have no text box. PanelCells fills those
  // columns from the form's own state.
  if (id == kTestAlign[0] || id == kVariableAlign[0] || id == kUnitAlign[0] ||
      id == kJoin)
    return 0;
  return id;
}

// Headers are converted from UTF-8 to CP932, and every column but the graph number is editable.
RowListModel ItemList() {
  std::vector<RowListColumn> columns;
  for (const ItemColumnDesc& c : kItemColumns) {
    columns.push_back({Utf8ToCp932(c.header), c.width, c.control_id,
                       c.control_id == kGraphNumber ? Traversal::kSkip
                                                    : Traversal::kEditable});
  }
  return RowListModel(SoilChartTables::kItems, std::move(columns));
}

// A stored alignment code: out of 0 to `max` it reads as `out_of_range`.
int AlignOf(const std::string& text, int max, int out_of_range) {
  // Unlike CappedAlign, a negative code also maps to out_of_range rather than to 0.
  const long value = ParseLong(text);
  return value >= 0 && value <= max ? static_cast<int>(value) : out_of_range;
}

// A picked format's alignment: above `max` reads as `max`.
int CappedAlign(const std::string& text, int max) {
  // Negative codes read as 0 here.
  return static_cast<int>(std::clamp(ParseLong(text), 0L, long{max}));
}

// Counts bytes, not characters, as the 2 mm-per-byte layout needs.
int Bytes(const std::string& text) { return static_cast<int>(text.size()); }

bool SameNumber(const std::string& a, const std::string& b) {
  // Numbers compare by value, so "1.0" and "1" are the same and ShareScales leaves them. Other
  // texts must match exactly.
  if (IsNumeric(a) && IsNumeric(b)) return ParseDouble(a) == ParseDouble(b);
  return a == b;
}

}  // namespace

const std::vector<std::string>& SymbolChoices() {
  // Built once on first use and kept after that.
  static const std::vector<std::string> kSymbols = {
      Utf8ToCp932("●"), Utf8ToCp932("○"), Utf8ToCp932("×"), Utf8ToCp932("▲"),
      Utf8ToCp932("△")};
  return kSymbols;
}

RowListModel TestPickList(const TextTable& formats) {
  const struct {
    const char* header;
    int width;
  } kColumns[] = {{"No", 30}, {"試験名", 80}, {"変数", 40},
                  {".", 12},  {"単位", 40},   {".", 12}};
  std::vector<RowListColumn> columns;
  for (const auto& c : kColumns)
    columns.push_back({Utf8ToCp932(c.header), c.width, 0, Traversal::kSkip});
  RowListModel list(kPickableTests, std::move(columns));
  for (int t = 1; t <= kPickableTests; ++t) {
    list.SetRow(
        t,
        {std::to_string(t), formats.Get(t, kFormatName),
         formats.Get(t, kFormatVariable), formats.Get(t, kFormatVariableAlign),
         formats.Get(t, kFormatUnit), formats.Get(t, kFormatUnitAlign)});
  }
  // Filling the rows is not counted as an edit.
  list.ClearModified();
  return list;
}

GraphItemsForm::GraphItemsForm(TextTable& items, const TextTable& formats)
    : items_(items),
      formats_(formats),
      list_(ItemList()),
      tests_(TestPickList(formats)) {
  FillList();
}

void GraphItemsForm::FillList() {
  // Each list row is the row number as its graph number, followed by item fields 1 to kItemFields
  // in order.
  for (int row = 1; row <= list_.row_count(); ++row) {
    std::vector<std::string> cells = {std::to_string(row)};
    for (int field = 1; field <= SoilChartTables::kItemFields; ++field)
      cells.push_back(items_.Get(row, field));
    list_.SetRow(row, cells);
  }
  // A fresh fill from items_ carries no pending edits.
  list_.ClearModified();
}

const std::string& GraphItemsForm::text(int id) const {
  // An id never set reads as empty text without adding an entry to texts_.
  static const std::string kEmpty;
  const auto it = texts_.find(id);
  return it == texts_.end() ? kEmpty : it->second;
}

int GraphItemsForm::FirstFreeRow() const {
  for (int row = 1; row <= list_.row_count(); ++row) {
    // A row whose No field is empty counts as free. The result is 0 when every row is taken.
    if (list_.Cell(row, ItemColumn(f::kNumber)).empty()) return row;
  }
  return 0;
}

void GraphItemsForm::SelectRow(int row) {
  // A row number outside the list leaves the panel as it was.
  if (row < 1 || row > list_.row_count()) return;
  for (int column = 1; column <= list_.column_count(); ++column) {
    if (const int id = BoxOfColumn(column))
      texts_[id] = list_.Cell(row, column);
  }
  // Out of range, the test alignment falls back to kAlignSpread and the variable alignment to
  // kAlignPicture. A unit code outside 0 to kAlignPicture becomes kAlignSpread.
  test_align_ = AlignOf(list_.Cell(row, ItemColumn(f::kTestAlign)),
                        kAlignSpread, kAlignSpread);
  variable_align_ = AlignOf(list_.Cell(row, ItemColumn(f::kVariableAlign)),
                            kAlignPicture, kAlignPicture);
  unit_align_ = AlignOf(list_.Cell(row, ItemColumn(f::kUnitAlign)),
                        kAlignPicture, kAlignSpread);
  // Only the exact text "1" turns the join on.
  join_ = list_.Cell(row, ItemColumn(f::kJoin)) == "1";
  // The picture box mirrors the variable name only while PictureEnabled allows it.
  texts_[kPicture] =
      PictureEnabled() ? list_.Cell(row, ItemColumn(f::kVariable)) : "";
  // The position name and defining item follow the row's graph number, not its index.
  const int item =
      static_cast<int>(ParseLong(list_.Cell(row, kGraphNumberColumn)));
  texts_[kPositionName] = std::string(ItemPositionName(item));
  const int defining = DefiningItem(item);
  // Empty when DefiningItem gives 0.
  texts_[kDefining] = defining > 0 ? std::to_string(defining) : "";
}

void GraphItemsForm::PickTest(int test) {
  // Test numbers outside 1 to 46 are ignored.
  if (test < 1 || test > kPickableTests) return;
  const std::string& variable = formats_.Get(test, kFormatVariable);
  const std::string& unit = formats_.Get(test, kFormatUnit);
  texts_[kNumber] = std::to_string(test);
  texts_[kTestName] = formats_.Get(test, kFormatName);
  texts_[kTestLeft] = std::to_string(kPickTestLeft);
  texts_[kTestRight] = std::to_string(kPickTestRight);
  texts_[kVariable] = variable;
  variable_align_ =
      CappedAlign(formats_.Get(test, kFormatVariableAlign), kAlignPicture);
  texts_[kPicture] = PictureEnabled() ? variable : "";
  texts_[kVariableLeft] = std::to_string(kPickVariableLeft);
  // For example, a 4-byte variable spans 21 to 29 mm.
  texts_[kVariableRight] =
      std::to_string(kPickVariableLeft + kMmPerByte * Bytes(variable));
  texts_[kUnit] = unit;
  // The unit alignment is capped at kAlignSpread, while the variable alignment is capped at
  // kAlignPicture.
  unit_align_ = CappedAlign(formats_.Get(test, kFormatUnitAlign), kAlignSpread);
  // With a 3-byte variable and a 2-byte unit, the unit runs from 28 to 32 mm.
  const int unit_left = std::max(
      kPickUnitLeftMin, kPickUnitLeftBase + kMmPerByte * Bytes(variable));
  texts_[kUnitLeft] = std::to_string(unit_left);
  texts_[kUnitRight] = std::to_string(unit_left + kMmPerByte * Bytes(unit));
}

// Builds a list row in list-column order: box texts where a box exists, and alignment codes and
// the join flag for the other columns.
std::vector<std::string> GraphItemsForm::PanelCells() const {
  std::vector<std::string> cells;
  for (int column = 1; column <= list_.column_count(); ++column) {
    if (const int id = BoxOfColumn(column)) {
      cells.push_back(text(id));
    } else if (column == ItemColumn(f::kTestAlign)) {
      cells.push_back(std::to_string(test_align_));
    } else if (column == ItemColumn(f::kVariableAlign)) {
      cells.push_back(std::to_string(variable_align_));
    } else if (column == ItemColumn(f::kUnitAlign)) {
      cells.push_back(std::to_string(unit_align_));
    } else {
      // The only column left without a box or alignment group is the join, stored as "1" or "0".
      cells.push_back(join_ ? "1" : "0");
    }
  }
  return cells;
}

GraphItemsForm::OverwriteResult GraphItemsForm::Overwrite() {
  OverwriteResult result;
  const std::string& number = text(kGraphNumber);
  // Separates the two failures: an all-empty panel gets the no-data message, and a non-numeric
  // graph number gets the bad-number one.
  const bool empty =
      std::all_of(texts_.begin(), texts_.end(),
                  [](const auto& entry) { return entry.second.empty(); });
  if (!IsNumeric(number)) {
    result.messages.push_back(Message::Numbered(
        empty ? grf_string::kNoDataOrInvalid : grf_string::kBadNumber));
    return result;
  }
  const long wanted = ParseLong(number);
  // Only 0 to kItems can be a graph number. For example, with 15 items, 16 is a bad number.
  if (wanted < 0 || wanted > SoilChartTables::kItems) {
    result.messages.push_back(Message::Numbered(grf_string::kBadNumber));
    return result;
  }
  // Graph number 0 names the list's heading row, which no overwrite reaches.
  if (wanted == 0) {
    result.messages.push_back(
        Message::Numbered(grf_string::kOverwriteOutOfRange));
    return result;
  }
  // A symbol size the charts draw, so that what is entered is what shows.
  if (!IsAcceptedPlotSymbolSize(text(kSymbolSize))) {
    result.messages.push_back(Message::Numbered(grf_string::kBadNumber));
    return result;
  }
  int row = 0;
  // The target row is found by the graph number shown in column 1, not by position. The search
  // stops at the first match.
  for (int r = 1; r <= list_.row_count() && row == 0; ++r) {
    const std::string& cell = list_.Cell(r, kGraphNumberColumn);
    if (IsNumeric(cell) && ParseLong(cell) == wanted) row = r;
  }
  // No list row carries that graph number, so nothing is written.
  if (row == 0) {
    result.messages.push_back(
        Message::Numbered(grf_string::kOverwriteNoSameKey, " No."));
    return result;
  }
  // Only the list changes here; items_ takes the row on Store.
  list_.SetRow(row, PanelCells());
  // Flagged as an edit, unlike the fills done by FillList.
  list_.MarkModified();
  result.row = row;
  return result;
}

Messages GraphItemsForm::ReplaceItemsFrom(const std::filesystem::path& file) {
  GraphItemsRead read = ReadGraphItems(file);
  // A failed read leaves the items and the list untouched and returns its messages.
  if (!read.items) return read.messages;
  items_ = std::move(*read.items);
  // Rebuilding every row drops any list edits not yet stored.
  FillList();
  return read.messages;
}

Messages GraphItemsForm::Store() {
  // Never writes past the table's item rows, even if the list were longer.
  const int rows = std::min(list_.row_count(), SoilChartTables::kItems);
  for (int row = 1; row <= rows; ++row) {
    for (int field = 1; field <= SoilChartTables::kItemFields; ++field)
      items_.Set(row, field, list_.Cell(row, ItemColumn(field)));
  }
  list_.ClearModified();
  // Sharing is applied after the copy, so items_ ends with each defining item's scale. The
  // corrected item numbers are joined with trailing spaces, for example "5 7 ".
  const std::vector<int> corrected = ShareScales(items_);
  if (corrected.empty()) return {};
  std::string numbers;
  for (int item : corrected) numbers += std::to_string(item) + " ";
  return {Message::Numbered(grf_string::kScalesShared, numbers)};
}

std::vector<int> ShareScales(TextTable& items) {
  std::vector<int> corrected;
  // Items with no defining item, or that define their own scale, are skipped.
  for (int item = 1; item <= kSoilChartItems; ++item) {
    const int defining = DefiningItem(item);
    if (defining == 0 || defining == item) continue;
    // Items with an empty No are unused and left alone.
    if (items.Get(item, f::kNumber).empty()) continue;
    bool changed = false;
    // Each of from, to and step is copied from the defining item only when it differs by value,
    // and the item is reported once.
    for (int field : {f::kFrom, f::kTo, f::kStep}) {
      const std::string& shared = items.Get(defining, field);
      if (SameNumber(items.Get(item, field), shared)) continue;
      items.Set(item, field, shared);
      changed = true;
    }
    if (changed) corrected.push_back(item);
  }
  return corrected;
}

}  // namespace farn6
