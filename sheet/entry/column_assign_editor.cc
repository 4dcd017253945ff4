/*
 * The editor holds the dialog's state for assigning test samples to sheet columns. The list model
 * holds a label and the slot cells for every column row. `slots_` mirrors the chosen row: clicks,
 * Auto and typing edit it, and WriteSlotsToChosenRow pushes it back into the list. The stored
 * column table is written directly in only two places: AssignColumnsIfEmpty when the dialog opens,
 * and Store on OK. Multiple mode comes from a header line and decides whether the current slot
 * advances after each click.
 */
#include "sheet/entry/column_assign_editor.h"

#include <algorithm>
#include <utility>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {

namespace {

// Columns filled when the dialog first opens on an empty table: one page
// of single samples, or four pages' worth of slots in multiple mode.
constexpr int kOpeningColumnsSingle = 6;
constexpr int kOpeningColumnsMultiple = 24;
// Label arithmetic: "2.3" reads as 2.2999..., so a little is added first.
constexpr double kLabelRounding = 0.0001;

bool MultipleMode(const SheetData& data) {
  // Only a header value that parses to 1 selects multiple mode.
  return ParseLong(data.Header(header::kMultiData)) == 1;
}

std::vector<RowListColumn> ListColumns() {
  // The label column is skipped by traversal, while each slot column is editable and titled with
  // its slot number.
  std::vector<RowListColumn> columns = {
      {Utf8ToCp932("頁.列"), 56, 1114, Traversal::kSkip}};
  const int slot_ids[kColumnSlots] = {1000, 1001, 1002, 1003};
  for (int slot = 1; slot <= kColumnSlots; ++slot)
    columns.push_back(
        {std::to_string(slot), 38, slot_ids[slot - 1], Traversal::kEditable});
  return columns;
}

bool AnyField(const TextTable& table) {
  for (int row = 1; row <= table.rows(); ++row)
    if (table.RowHasAnyField(row)) return true;
  return false;
}

}  // namespace

bool AssignColumnsIfEmpty(SheetData& data) {
  // A table with any field filled is left untouched.
  if (AnyField(data.columns)) return false;
  const bool multiple = MultipleMode(data);
  const std::vector<ColumnSlots> slots = AutoAssignColumns(
      data.tests, multiple,
      multiple ? kOpeningColumnsMultiple : kOpeningColumnsSingle);
  StoreColumnSlots(slots, data.columns);
  // An assignment that stores nothing reports false, so the sheet is not marked changed.
  return AnyField(data.columns);
}

std::vector<SampleListRow> SampleListRows(const TextTable& tests) {
  std::vector<SampleListRow> rows;
  for (int row = 1; row <= tests.rows(); ++row) {
    const std::string& top = tests.Get(row, test_field::kDepth);
    // Reading stops at the first empty depth. Each entry's sequence is its TestDataTable row, so
    // list index i is row i+1 only because the rows run from 1 without gaps.
    if (top.empty()) break;
    rows.push_back(
        {row, tests.Get(row, test_field::kSampleNumber),
         tests.Get(row, test_field::kDataNumber),
         top + Utf8ToCp932("～") + tests.Get(row, test_field::kDepthBottom)});
  }
  return rows;
}

ColumnAssignEditor::ColumnAssignEditor(const SheetData& data)
    : multiple_(MultipleMode(data)),
      tests_(data.tests),
      samples_(SampleListRows(data.tests)),
      list_(SheetData::kColumns, ListColumns()) {
  // `used` is the last filled row, not a count. With rows 1 to 3 and 7 filled, used is 7 and row 8
  // is chosen. ClearModified below keeps this initial load from counting as an edit.
  int used = 0;
  for (int row = 1; row <= SheetData::kColumns; ++row) {
    list_.SetCell(row, kLabelColumn, ColumnLabel(row));
    for (int slot = 1; slot <= kColumnSlots; ++slot)
      list_.SetCell(row, kFirstSlotColumn + slot - 1,
                    data.columns.Get(row, slot));
    if (data.columns.RowHasAnyField(row)) used = row;
  }
  list_.ClearModified();
  // Filling goes on after the used rows.
  if (used < SheetData::kColumns) ChooseRow(used + 1);
}

void ColumnAssignEditor::LoadSlots(int row) {
  for (int slot = 1; slot <= kColumnSlots; ++slot)
    slots_[static_cast<size_t>(slot - 1)] =
        list_.Cell(row, kFirstSlotColumn + slot - 1);
}

void ColumnAssignEditor::ChooseRow(int row) {
  if (row < 1 || row > list_.row_count()) return;
  chosen_row_ = row;
  label_ = list_.Cell(row, kLabelColumn);
  LoadSlots(row);
  current_slot_ = 1;
  if (multiple_) {
    // In multiple mode the first empty slot becomes current. When all slots are filled, or in
    // single mode, slot 1 stays current.
    const auto empty = std::find(slots_.begin(), slots_.end(), std::string());
    if (empty != slots_.end())
      current_slot_ = static_cast<int>(empty - slots_.begin()) + 1;
  }
}

void ColumnAssignEditor::SetSlotText(int slot, std::string text) {
  if (slot < 1 || slot > kColumnSlots) return;
  slots_[static_cast<size_t>(slot - 1)] = std::move(text);
}

void ColumnAssignEditor::SetCurrentSlot(int slot) {
  if (slot < 1 || slot > kColumnSlots) return;
  // Single mode always keeps slot 1 current, whatever slot was asked for.
  current_slot_ = multiple_ ? slot : 1;
}

void ColumnAssignEditor::WriteSlotsToChosenRow() {
  if (chosen_row_ < 1) return;
  for (int slot = 1; slot <= kColumnSlots; ++slot)
    list_.SetCell(chosen_row_, kFirstSlotColumn + slot - 1,
                  slots_[static_cast<size_t>(slot - 1)]);
}

Messages ColumnAssignEditor::ClickSample(int index) {
  if (index < 0 || index >= static_cast<int>(samples_.size())) return {};
  // Before any row is chosen, or when the chosen row has an empty label, the click only returns
  // the choose-row message.
  if (label_.empty()) return {Message::Numbered(sht_string::kChooseColumnRow)};
  slots_[static_cast<size_t>(current_slot_ - 1)] =
      std::to_string(samples_[static_cast<size_t>(index)].sequence);
  WriteSlotsToChosenRow();
  if (!multiple_) return {};
  if (current_slot_ < kColumnSlots) {
    ++current_slot_;
    return {};
  }
  // After the last slot, the next row becomes chosen with empty fields rather than its stored
  // slots. The next click then writes its sample to slot 1 and empty text to that row's other
  // slots. On the last row the chosen row stays put and slot 1 is filled again.
  current_slot_ = 1;
  if (chosen_row_ >= 1 && chosen_row_ < list_.row_count()) {
    chosen_row_ += 1;
    label_ = list_.Cell(chosen_row_, kLabelColumn);
    slots_ = {};
  }
  return {};
}

void ColumnAssignEditor::AutoForChosenRow() {
  // For example, label "1.2" gives value 1.2 and page 1, then column int((0.2 + 0.0001) * 10) = 2,
  // so k = 2. In single mode slot 1 then gets "2".
  const double value = ParseDouble(label_);
  const int page = static_cast<int>(value);
  // A label whose page part is 0 or less, empty text included, changes nothing.
  if (page <= 0) return;
  const int column = static_cast<int>((value - page + kLabelRounding) * 10);
  const int k = kColumnsPerPage * (page - 1) + column;
  // The fields are emptied first so that, in multiple mode, slots whose sample number passes the
  // last sample row stay empty.
  slots_ = {};
  if (!multiple_) {
    slots_[0] = std::to_string(k);
  } else {
    for (int slot = 1; slot <= kColumnSlots; ++slot) {
      const int sample = kColumnSlots * (k - 1) + slot;
      // Past the last sample row there is nothing to show.
      if (sample <= SheetData::kSamples)
        slots_[static_cast<size_t>(slot - 1)] = std::to_string(sample);
    }
  }
  WriteSlotsToChosenRow();
}

void ColumnAssignEditor::BlankRow(int row) {
  if (row < 1 || row > list_.row_count()) return;
  for (int slot = 1; slot <= kColumnSlots; ++slot)
    list_.SetCell(row, kFirstSlotColumn + slot - 1, "");
  // The fields show the chosen row: a stale copy would be written back by
  // the next click.
  if (row == chosen_row_) {
    slots_ = {};
    current_slot_ = 1;
  }
}

void ColumnAssignEditor::AssignAll() {
  // Every row of the list is replaced, including rows filled by hand.
  const std::vector<ColumnSlots> all =
      AutoAssignColumns(tests_, multiple_, SheetData::kColumns);
  for (int row = 1; row <= list_.row_count(); ++row)
    for (int slot = 1; slot <= kColumnSlots; ++slot)
      list_.SetCell(
          row, kFirstSlotColumn + slot - 1,
          all[static_cast<size_t>(row - 1)][static_cast<size_t>(slot - 1)]);
  // The chosen row's fields are reloaded so the panel shows the new assignment and the next click
  // does not write the old slots back.
  if (chosen_row_ > 0) LoadSlots(chosen_row_);
}

bool ColumnAssignEditor::Overwrite() {
  if (chosen_row_ < 1) return false;
  WriteSlotsToChosenRow();
  // After the write the panel is let go, so a following sample click gets the choose-row message
  // until a row is chosen.
  ClearPanel();
  return true;
}

void ColumnAssignEditor::ClearPanel() {
  chosen_row_ = 0;
  label_.clear();
  slots_ = {};
  current_slot_ = 1;
}

void ColumnAssignEditor::Store(TextTable& columns) const {
  // Every row is written, blank ones included, so rows emptied in the list are emptied in the
  // table too.
  for (int row = 1; row <= SheetData::kColumns; ++row)
    for (int slot = 1; slot <= kColumnSlots; ++slot)
      columns.Set(row, slot, list_.Cell(row, kFirstSlotColumn + slot - 1));
}

}  // namespace farn6
