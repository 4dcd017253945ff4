// The test names and formats dialog without its widgets: the list of the 46
// items with their 19 format fields, the entry panel with its alignment,
// type and display choices, the bitmap names of Dptn.mst, overwrite, and
// the formats read from another sheet or reset to the standard ones.
// Edits reach TestFormatTable only in Store (OK); reading formats from a
// file and the standard formats replace the table at once.
#ifndef FARN6_SHEET_VIEW_TEST_FORMAT_EDITOR_H_
#define FARN6_SHEET_VIEW_TEST_FORMAT_EDITOR_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// List column 1 is the row number; column f + 1 shows format field f.
namespace format_column {
inline constexpr int kNumber = 1;
inline constexpr int kCount = 1 + SheetData::kFormatFields;
constexpr int OfField(int field) { return field + 1; }
}  // namespace format_column

// Alignment choices of the three texts and of the data.
inline constexpr int kAlignLeft = 0, kAlignSpread = 1, kAlignBitmap = 2,
                     kAlignCentre = 2;
// Display bits (field 19): shown in form 1, in form 2, data shown. A cell
// that is no number shows them all.
inline constexpr int kShowForm1 = 1, kShowForm2 = 2, kShowData = 4;
inline constexpr int kShowAll = kShowForm1 | kShowForm2 | kShowData;

// The entry controls; texts CP932.
struct TestFormatPanel {
  std::string number;  // the row number
  std::string name, name_left, name_right;
  int name_align = kAlignLeft;  // left or spread
  std::string variable, variable_left, variable_right;
  int variable_align = kAlignLeft;  // left, spread or bitmap width
  std::string bitmap;               // the pick list's text
  std::string unit, unit_left, unit_right;
  int unit_align = kAlignLeft;
  int type = 0;                 // 0 text, 1 integer, 2 real
  int data_align = kAlignLeft;  // left, spread or centre
  std::string data_left, data_right, width, decimals;
  bool form1 = true, form2 = false, shown = true;

  // Which edge fields and lists take input with these choices.
  bool NameRightEnabled() const { return name_align == kAlignSpread; }
  bool VariableRightEnabled() const { return variable_align != kAlignLeft; }
  bool BitmapEnabled() const { return variable_align == kAlignBitmap; }
  bool UnitRightEnabled() const { return unit_align != kAlignLeft; }
  bool DataRightEnabled() const { return data_align != kAlignLeft; }
  // Field 19 as the check boxes give it.
  int DisplayBits() const;

  friend bool operator==(const TestFormatPanel&,
                         const TestFormatPanel&) = default;
};

// The panel showing a list row: out-of-range choices brought into range
// (names above 1 spread, the rest above 2 their last choice, below 0 the
// first), a total width of 0 or less shown as 8 and display bits that are
// no number as all on. The row itself is not changed.
TestFormatPanel PanelOfRow(const std::vector<std::string>& cells);
// The list row of a panel (all 20 columns): the variable-name column holds
// the bitmap name when the variable name is placed at bitmap width.
std::vector<std::string> RowOfPanel(const TestFormatPanel& panel);

// The lines of Dptn.mst for the bitmap pick list; 4019 with the path when
// the file is missing (the list stays empty).
struct BitmapChoices {
  std::vector<std::string> lines;
  Messages messages;
};
BitmapChoices ReadBitmapChoices(const std::filesystem::path& dptn);

class TestFormatEditor {
 public:
  static constexpr int kRows = SheetData::kItems;
  // Shown when the stored total width is 0 or less.
  static constexpr std::string_view kDefaultWidth = "8";

  explicit TestFormatEditor(const TextTable& formats);

  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  const TestFormatPanel& panel() const { return panel_; }
  void SetPanel(TestFormatPanel panel) { panel_ = std::move(panel); }
  // Empty fields, every choice at its first, forms 1 and data shown.
  void ClearPanel() { panel_ = {}; }

  // The selected row (0 for none); a click or an ended cell edit loads it
  // into the panel.
  int current_row() const { return current_; }
  void ChooseRow(int row);
  void Deselect() { current_ = 0; }

  // A line of the pick list was chosen: "name【bitmap】" puts the name into
  // the variable name and keeps the bitmap name as the list's text; any
  // other line is the list's text as it stands.
  void ChooseBitmapLine(std::string_view line);

  // 903 when the panel holds no text at all, 4006 when the row number is
  // not a whole number from 0 to 46.
  std::optional<Message> Check(const TestFormatPanel& panel) const;
  // A field was left or a choice clicked while a row is selected: a panel
  // that checks out and names that row (or a row without a number) is
  // written into it. The message of a refused panel; `written` tells
  // whether the row changed.
  Messages UpdateCurrentRow(bool* written = nullptr);
  // "↑上書き": the panel into the selected row (905 when none is); the
  // panel is then cleared and the row let go.
  Messages Overwrite();

  // "書式読み込み": the formats of another current-version sheet file
  // replace `formats` and the list; a refused file changes nothing.
  Messages ReadFormatsFrom(const std::filesystem::path& sheet_file,
                           TextTable& formats);
  // "標準の書式": the formats of dDflt.shw read over `formats` (rows it
  // does not hold stay) and into the list; 4019 when it is missing.
  Messages LoadStandardFormats(const std::filesystem::path& defaults,
                               TextTable& formats);

  bool modified() const { return list_.modified(); }
  bool CancelNeedsQuestion() const { return list_.CancelNeedsQuestion(); }

  // OK: columns 2 to 20 of rows 1 to 46 into fields 1 to 19, a name
  // alignment above 1 and the other alignments above 2 stored as "0".
  void Store(TextTable& formats) const;

 private:
  // The list shows `formats` anew; the panel and selection are dropped so
  // that no stale panel is written over a row that was read.
  void Fill(const TextTable& formats);

  RowListModel list_;
  TestFormatPanel panel_;
  int current_ = 0;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_TEST_FORMAT_EDITOR_H_
