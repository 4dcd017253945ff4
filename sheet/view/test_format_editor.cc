/*
 * Moves the format table between three forms: the TextTable rows, the list model that shows them
 * (a number column, then one column per format field), and the entry panel of one selected row.
 * Fill copies the table into the list and drops the panel and the selection. ChooseRow loads a
 * list row into the panel through PanelOfRow. UpdateCurrentRow and Overwrite check the panel and
 * write it back through RowOfPanel. Store copies the list into the table and brings unknown
 * alignment choices back to 0. current_ ties the panel to its list row, and 0 means no row is
 * held.
 */
#include "sheet/view/test_format_editor.h"

#include <cmath>
#include <utility>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/model/shw_file.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace {

namespace ff = format_field;

// Each text's alignment is stored at a fixed offset after that text's own field, so these name
// format field numbers rather than list columns, and CellOf maps them to columns.
constexpr int kNameAlign = ff::kName + ff::kAlignAfterText;
constexpr int kVariableAlign = ff::kVariableName + ff::kAlignAfterText;
constexpr int kUnitAlign = ff::kUnit + ff::kAlignAfterText;

// The last choice of the name alignment and of the others.
constexpr int kLastNameAlign = kAlignSpread;
// The variable-name, unit, type and data choices run from 0 to 2, and Choice clamps stored values
// into that range.
constexpr int kLastChoice = 2;

// Builds the columns in the order format_column expects: the number column first, then one column
// per format field. Each header is converted from UTF-8 to CP932 because the list shows CP932
// text.
std::vector<RowListColumn> ListColumns() {
  struct Column {
    const char* header;
    int width;
    int control;
  };
  // Radio groups are named by their first button.
  static constexpr Column kColumns[format_column::kCount] = {
      {"No.", 30, 1000},  {"試験名", 90, 1001}, {"配置", 40, 1022},
      {"左", 28, 1004},   {"右", 30, 1005},     {"変数名", 82, 1002},
      {"配置", 46, 1102}, {"左", 28, 1006},     {"右", 30, 1007},
      {"単位", 52, 1003}, {"配置", 40, 1031},   {"左", 28, 1008},
      {"右", 30, 1009},   {"デ-タ", 52, 1105},  {"配置", 36, 1103},
      {"左", 28, 1010},   {"右", 30, 1011},     {"全桁", 36, 1109},
      {"小数", 36, 1013}, {"表示", 36, 1108}};
  std::vector<RowListColumn> columns;
  for (const Column& c : kColumns)
    columns.push_back(
        {Utf8ToCp932(c.header), c.width, c.control, Traversal::kEditable});
  // The row number is a label: Enter passes it by.
  columns.front().traversal = Traversal::kSkip;
  return columns;
}

// A stored choice as the radio buttons show it.
int Choice(std::string_view cell, int last) {
  const long value = ParseLong(cell);
  // A negative value becomes 0 and a value above `last` becomes `last`. With last 2, "-1" shows as
  // 0, "5" as 2, and "1" stays 1.
  if (value < 0) return 0;
  return value > last ? last : static_cast<int>(value);
}

// Returns a field's cell, or an empty string when the row has fewer cells. The static empty string
// lets the returned reference outlive the call.
const std::string& CellOf(const std::vector<std::string>& cells, int field) {
  static const std::string kEmpty;
  const size_t index = static_cast<size_t>(format_column::OfField(field) - 1);
  return index < cells.size() ? cells[index] : kEmpty;
}

// Only the text fields count. A panel whose choices or check boxes are set but whose texts are all
// empty counts as holding nothing.
bool AnyText(const TestFormatPanel& p) {
  for (const std::string* text :
       {&p.number, &p.name, &p.name_left, &p.name_right, &p.variable,
        &p.variable_left, &p.variable_right, &p.bitmap, &p.unit, &p.unit_left,
        &p.unit_right, &p.data_left, &p.data_right, &p.width, &p.decimals})
    if (!text->empty()) return true;
  return false;
}

// A whole row number from 0 to the list's rows, blanks around it allowed.
std::optional<int> RowNumber(std::string_view text) {
  // IsNumeric rules out non-numbers, and the value must then be whole and from 0 to kRows. "3.0"
  // gives 3, while "2.5" and "47" are refused.
  if (!IsNumeric(text)) return std::nullopt;
  const double value = ParseDouble(text);
  if (value != std::floor(value) || value < 0 ||
      value > TestFormatEditor::kRows)
    return std::nullopt;
  // Trailing text ("3a") is no number either.
  size_t end = text.find_last_not_of(" \t");
  const char last = text[end];
  if (!(last >= '0' && last <= '9') && last != '.') return std::nullopt;
  // The cast cannot lose anything, because the value was checked to be whole and within 0 to
  // kRows.
  return static_cast<int>(value);
}

// The list shows row numbers as "%d", however they were typed.
std::vector<std::string> NumberedRow(const TestFormatPanel& panel, int number) {
  // The row is built from the panel as it stands, and only its number cell is replaced. A panel
  // number typed as "03" is therefore listed as "3".
  std::vector<std::string> row = RowOfPanel(panel);
  row.front() = std::to_string(number);
  return row;
}

}  // namespace

// Each ticked box adds its bit: form 1 with data shown gives 1 | 4 = 5, and all three give 7.
int TestFormatPanel::DisplayBits() const {
  return (form1 ? kShowForm1 : 0) | (form2 ? kShowForm2 : 0) |
         (shown ? kShowData : 0);
}

TestFormatPanel PanelOfRow(const std::vector<std::string>& cells) {
  TestFormatPanel p;
  // A row without cells gives an empty number instead of reading past the vector.
  p.number = cells.empty() ? std::string() : cells.front();
  p.name = CellOf(cells, ff::kName);
  p.name_align = Choice(CellOf(cells, kNameAlign), kLastNameAlign);
  p.name_left = CellOf(cells, ff::kName + ff::kLeftAfterText);
  p.name_right = CellOf(cells, ff::kName + ff::kRightAfterText);
  p.variable = CellOf(cells, ff::kVariableName);
  p.variable_align = Choice(CellOf(cells, kVariableAlign), kLastChoice);
  // At bitmap width the variable-name field names the bitmap.
  if (p.variable_align == kAlignBitmap) p.bitmap = p.variable;
  p.variable_left = CellOf(cells, ff::kVariableName + ff::kLeftAfterText);
  p.variable_right = CellOf(cells, ff::kVariableName + ff::kRightAfterText);
  p.unit = CellOf(cells, ff::kUnit);
  // Its bitmap choice is not offered, so a stored 2 shows as spread.
  p.unit_align = Choice(CellOf(cells, kUnitAlign), kAlignSpread);
  p.unit_left = CellOf(cells, ff::kUnit + ff::kLeftAfterText);
  p.unit_right = CellOf(cells, ff::kUnit + ff::kRightAfterText);
  p.type = Choice(CellOf(cells, ff::kType), kLastChoice);
  p.data_align = Choice(CellOf(cells, ff::kDataAlign), kLastChoice);
  p.data_left = CellOf(cells, ff::kDataLeft);
  p.data_right = CellOf(cells, ff::kDataRight);
  const std::string& width = CellOf(cells, ff::kWidth);
  // A width that ParseLong reads as 0 or below, such as "0" or "-3", shows as kDefaultWidth. A
  // positive width such as "12" keeps its own text.
  p.width = ParseLong(width) <= 0 ? std::string(TestFormatEditor::kDefaultWidth)
                                  : width;
  p.decimals = CellOf(cells, ff::kDecimals);
  const std::string& bits_cell = CellOf(cells, ff::kDisplayBits);
  // A blank or non-numeric display cell ticks all three boxes (7). A numeric cell sets each box
  // from its bit, so 6 gives form 2 and data shown but not form 1.
  const long bits = IsNumeric(bits_cell) ? ParseLong(bits_cell) : kShowAll;
  p.form1 = (bits & kShowForm1) != 0;
  p.form2 = (bits & kShowForm2) != 0;
  p.shown = (bits & kShowData) != 0;
  return p;
}

// Reverses PanelOfRow: every field goes back to its own column, and choices and display bits are
// written as decimal text. At bitmap width a non-empty bitmap name takes the variable-name column,
// while an empty one leaves the variable name there.
std::vector<std::string> RowOfPanel(const TestFormatPanel& p) {
  std::vector<std::string> cells(format_column::kCount);
  auto set = [&cells](int field, std::string text) {
    cells[static_cast<size_t>(format_column::OfField(field) - 1)] =
        std::move(text);
  };
  cells.front() = p.number;
  set(ff::kName, p.name);
  set(kNameAlign, std::to_string(p.name_align));
  set(ff::kName + ff::kLeftAfterText, p.name_left);
  set(ff::kName + ff::kRightAfterText, p.name_right);
  set(ff::kVariableName, p.variable_align == kAlignBitmap && !p.bitmap.empty()
                             ? p.bitmap
                             : p.variable);
  set(kVariableAlign, std::to_string(p.variable_align));
  set(ff::kVariableName + ff::kLeftAfterText, p.variable_left);
  set(ff::kVariableName + ff::kRightAfterText, p.variable_right);
  set(ff::kUnit, p.unit);
  set(kUnitAlign, std::to_string(p.unit_align));
  set(ff::kUnit + ff::kLeftAfterText, p.unit_left);
  set(ff::kUnit + ff::kRightAfterText, p.unit_right);
  set(ff::kType, std::to_string(p.type));
  set(ff::kDataAlign, std::to_string(p.data_align));
  set(ff::kDataLeft, p.data_left);
  set(ff::kDataRight, p.data_right);
  set(ff::kWidth, p.width);
  set(ff::kDecimals, p.decimals);
  set(ff::kDisplayBits, std::to_string(p.DisplayBits()));
  return cells;
}

// A missing Dptn list gives an empty pick list and one message carrying the path. A found list
// gives its names and no message.
BitmapChoices ReadBitmapChoices(const std::filesystem::path& dptn) {
  NameList list = ReadItemBitmapList(dptn);
  if (!list.found)
    return {{},
            {Message::Numbered(sht_string::kDefaultsNotFound, dptn.string())}};
  return {std::move(list.names), {}};
}

// The list is built with kRows rows and the fixed columns before Fill puts the table into it.
TestFormatEditor::TestFormatEditor(const TextTable& formats)
    : list_(kRows, ListColumns()) {
  Fill(formats);
}

void TestFormatEditor::Fill(const TextTable& formats) {
  for (int row = 1; row <= kRows; ++row) {
    // The number column always shows the row's position, whatever the table holds.
    list_.SetCell(row, format_column::kNumber, std::to_string(row));
    for (int field = 1; field <= SheetData::kFormatFields; ++field)
      list_.SetCell(row, format_column::OfField(field),
                    formats.Get(row, field));
  }
  // The list now shows the table: Cancel has nothing to throw away.
  list_.ClearModified();
  ClearPanel();
  current_ = 0;
}

void TestFormatEditor::ChooseRow(int row) {
  // Rows outside 1 to kRows are ignored, and the current row and panel stay as they were.
  if (row < 1 || row > kRows) return;
  current_ = row;
  panel_ = PanelOfRow(list_.Row(row));
}

void TestFormatEditor::ChooseBitmapLine(std::string_view line) {
  // A line that splits into a name and a bitmap fills both. Any other line changes only the bitmap
  // text and keeps the variable name.
  if (const std::optional<ItemBitmapEntry> entry = SplitItemBitmapEntry(line)) {
    panel_.variable = entry->name;
    panel_.bitmap = entry->bitmap;
  } else {
    panel_.bitmap = std::string(line);
  }
}

std::optional<Message> TestFormatEditor::Check(
    const TestFormatPanel& panel) const {
  // The empty-panel check comes first, so an empty panel reports no valid data rather than a bad
  // number.
  if (!AnyText(panel)) return Message::Numbered(sht_string::kNoValidData);
  if (!RowNumber(panel.number))
    return Message::Numbered(sht_string::kBadNumber);
  return std::nullopt;
}

Messages TestFormatEditor::UpdateCurrentRow(bool* written) {
  if (written) *written = false;
  if (current_ < 1) return {};
  // A refused panel leaves the row untouched and returns its one message, with `written` still
  // false.
  if (std::optional<Message> refused = Check(panel_)) return {*refused};
  // A panel that names another row never overwrites this one.
  const int typed = *RowNumber(panel_.number);
  const std::string& number = list_.Cell(current_, format_column::kNumber);
  // A row that already has a different number is left alone, with no message. Typing 5 in the
  // panel of row 3 writes nothing, while an empty number cell takes the panel.
  if (!number.empty() && ParseLong(number) != typed) return {};
  list_.SetRow(current_, NumberedRow(panel_, typed));
  if (written) *written = true;
  return {};
}

Messages TestFormatEditor::Overwrite() {
  if (current_ < 1)
    return {Message::Numbered(sht_string::kOverwriteOutOfRange)};
  if (std::optional<Message> refused = Check(panel_)) return {*refused};
  // Unlike UpdateCurrentRow, the panel goes into the selected row whatever number it names, and
  // that number is then listed as the row's number.
  list_.SetRow(current_, NumberedRow(panel_, *RowNumber(panel_.number)));
  ClearPanel();
  current_ = 0;
  return {};
}

Messages TestFormatEditor::ReadFormatsFrom(
    const std::filesystem::path& sheet_file, TextTable& formats) {
  // Only a read that returns no message at all refills the list. Any message leaves the list, the
  // panel and the selection as they were.
  Messages messages = ReadFormatsOfSheetFile(sheet_file, formats);
  if (messages.empty()) Fill(formats);
  return messages;
}

Messages TestFormatEditor::LoadStandardFormats(
    const std::filesystem::path& defaults, TextTable& formats) {
  // The section is read into a copy, so a missing file leaves `formats` untouched. On success the
  // copy replaces it, keeping the rows the file does not hold.
  TextTable read = formats;
  if (!ReadFormatSection(defaults, read))
    return {
        Message::Numbered(sht_string::kDefaultsNotFound, defaults.string())};
  formats = std::move(read);
  Fill(formats);
  return {};
}

void TestFormatEditor::Store(TextTable& formats) const {
  // The loop is also bounded by the list's row count, so a shorter list stores only its own rows
  // and leaves the rest of the table as it was.
  for (int row = 1; row <= kRows && row <= list_.row_count(); ++row) {
    for (int field = 1; field <= SheetData::kFormatFields; ++field)
      formats.Set(row, field, list_.Cell(row, format_column::OfField(field)));
    // Choices the renderer does not know are stored as the first.
    if (ParseLong(formats.Get(row, kNameAlign)) > kLastNameAlign)
      formats.Set(row, kNameAlign, "0");
    // These three may keep 2, so a variable alignment of 2 (bitmap width) is stored as it is,
    // while a name alignment of 2 becomes "0".
    for (int field : {kVariableAlign, kUnitAlign, ff::kDataAlign})
      if (ParseLong(formats.Get(row, field)) > kLastChoice)
        formats.Set(row, field, "0");
  }
}

}  // namespace farn6
