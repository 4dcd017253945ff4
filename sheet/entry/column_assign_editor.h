// The page and column dialog without its widgets: the sample list, the
// list of the 144 sheet columns with their four slots, the chosen row being
// filled, and the clicks and buttons that fill it. ColumnTable changes only
// through AssignColumnsIfEmpty (on opening) and Store (on OK).
#ifndef FARN6_SHEET_ENTRY_COLUMN_ASSIGN_EDITOR_H_
#define FARN6_SHEET_ENTRY_COLUMN_ASSIGN_EDITOR_H_

#include <string>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/model/column_assignment.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Opening on an empty ColumnTable assigns the first page's columns (one
// page single, four pages multiple) and stores them at once, so that the
// assignment survives Cancel. True when it stored something: the sheet is
// then changed and must be saved.
bool AssignColumnsIfEmpty(SheetData& data);

// One row of the sample list; texts CP932.
struct SampleListRow {
  int sequence = 0;  // the TestDataTable row
  std::string sample_number;
  std::string data_number;
  std::string depth;  // "top～bottom"
};

// The samples from row 1 while their depth is not empty.
std::vector<SampleListRow> SampleListRows(const TextTable& tests);

class ColumnAssignEditor {
 public:
  // List column 1 is the page.column label, 2 to 5 the slots.
  static constexpr int kLabelColumn = 1;
  static constexpr int kFirstSlotColumn = 2;

  explicit ColumnAssignEditor(const SheetData& data);

  bool multiple() const { return multiple_; }
  const std::vector<SampleListRow>& samples() const { return samples_; }
  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  // The row being filled (0 when none), its label as shown (empty when
  // none), the texts of the four slot fields and the slot the next sample
  // click fills (1 to 4).
  int chosen_row() const { return chosen_row_; }
  const std::string& label() const { return label_; }
  const ColumnSlots& slot_texts() const { return slots_; }
  int current_slot() const { return current_slot_; }

  // A list row was picked (clicked, or its cell edited): its label and
  // slots are loaded; the first empty slot is the next to fill.
  void ChooseRow(int row);
  // The user typed into a slot field, or focused it or clicked its radio.
  void SetSlotText(int slot, std::string text);
  void SetCurrentSlot(int slot);

  // The sample at `index` (from 0) of the sample list was clicked: string
  // 4016 when no row is chosen, else its sequence number goes into the
  // current slot and the row; in multiple mode the slot advances, after
  // the fourth to the next row.
  Messages ClickSample(int index);
  // "自動": the samples that belong to the chosen label's column in depth
  // order (k = 6(page-1)+column; single k, multiple 4k-3 ... 4k, numbers
  // beyond the last sample row left empty).
  void AutoForChosenRow();
  // "空白": empties the slots of `row`.
  void BlankRow(int row);
  // "全自動": every one of the 144 rows assigned anew in the list.
  void AssignAll();
  // "上書き": the slot fields into the chosen row; the row is then let go.
  // False when no row is chosen.
  bool Overwrite();
  // No row chosen and the fields empty.
  void ClearPanel();

  // OK: the slots of rows 1 to 144 into ColumnTable.
  void Store(TextTable& columns) const;

 private:
  void WriteSlotsToChosenRow();
  void LoadSlots(int row);

  bool multiple_;
  const TextTable& tests_;
  std::vector<SampleListRow> samples_;
  RowListModel list_;
  int chosen_row_ = 0;
  std::string label_;
  ColumnSlots slots_;
  int current_slot_ = 1;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_COLUMN_ASSIGN_EDITOR_H_
