/*
 * Keeps the seven-column N-value list in step with the sheet's N-value table and an entry panel.
 * The constructor copies the rows that have a numeric depth. It picks 10 cm or 30 cm entry by
 * whether row 1 has any stage count, and makes the row after the last used one current. Add,
 * Overwrite and UpdateCurrentRow pass the panel through ReadPanel and DepthKeyedRows. Import
 * appends bore-log rows after the last used row and asks the caller about near-equal depths.
 * Finish checks the list depths, then writes the rows in depth order and clears the rest of the
 * table.
 */
#include "sheet/entry/nvalue_entry.h"

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/model/nvalue_count.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace {

// An imported depth this close to a listed one asks first.
constexpr double kImportSameDepth = 0.0001;
// The sheet file is comma-separated: a remark keeps its commas full-width.
constexpr std::string_view kFullWidthComma = "\x81\x43";

}  // namespace

std::vector<std::string> NValueRemarkChoices(
    const std::filesystem::path& remarks_file) {
  constexpr size_t kShortList = 5;
  // When ReadMasterLines returns nothing there are no choices.
  std::optional<std::vector<std::string>> lines =
      ReadMasterLines(remarks_file, kRemarkLine);
  if (!lines) return {};
  // A list shorter than five gets one empty choice appended. For example, 3 lines give 4 choices,
  // the last one empty.
  if (lines->size() < kShortList) lines->emplace_back();
  return std::move(*lines);
}

int NValueFieldOfColumn(int column) {
  static constexpr int kFields[] = {
      nvalue_field::kDepth,     nvalue_field::kNValue, nvalue_field::kStage1,
      nvalue_field::kStage2,    nvalue_field::kStage3, nvalue_field::kRemark,
      nvalue_field::kGraphBreak};
  // Columns outside 1 to 7 map to field 0.
  if (column < 1 || column > nvalue_column::kCount) return 0;
  return kFields[column - 1];
}

NValueEntry::NValueEntry(const TextTable& nvalues)
    : list_(kRows, {{Utf8ToCp932("m"), 48},
                    {Utf8ToCp932("N値"), 48},
                    {Utf8ToCp932("10cm"), 48},
                    {Utf8ToCp932("20cm"), 48},
                    {Utf8ToCp932("30cm"), 48},
                    {Utf8ToCp932("備考"), 88},
                    {Utf8ToCp932("ｸﾞﾗﾌ"), 40}}),
      rows_(list_, nvalue_column::kDepth) {
  for (int row = 1; row <= kRows; ++row) {
    // Rows without a numeric depth are not present: they show empty.
    if (!IsNumeric(nvalues.Get(row, nvalue_field::kDepth))) continue;
    for (int column = 1; column <= nvalue_column::kCount; ++column) {
      list_.SetCell(row, column, nvalues.Get(row, NValueFieldOfColumn(column)));
    }
  }
  list_.ClearModified();
  // Only row 1 decides the kind: a stage count typed there selects 10 cm entry.
  const bool stages_typed = !list_.Cell(1, nvalue_column::kStage1).empty() ||
                            !list_.Cell(1, nvalue_column::kStage2).empty() ||
                            !list_.Cell(1, nvalue_column::kStage3).empty();
  kind_ = stages_typed ? NValueKind::k10cm : NValueKind::k30cm;
  const int next = list_.LastUsedRow() + 1;
  // A full list leaves no current row and fresh_row_ false.
  if (next <= kRows) {
    current_ = next;
    fresh_row_ = true;
  }
}

void NValueEntry::ChooseRow(int row) {
  if (row < 1 || row > kRows) return;
  current_ = row;
  fresh_row_ = false;
  LoadPanel(row);
}

void NValueEntry::CellEdited(int row, int column) {
  if (row < 1 || row > kRows) return;
  current_ = row;
  fresh_row_ = false;
  LoadPanel(row, column);
}

void NValueEntry::LoadPanel(int row, int from_column) {
  // A cell edit reloads the panel from the edited column onward, leaving earlier fields as they
  // are. An invalid from_column reloads the whole row.
  if (from_column < 1 || from_column > nvalue_column::kCount) from_column = 1;
  std::string* texts[] = {&panel_.depth,  &panel_.nvalue, &panel_.stage1,
                          &panel_.stage2, &panel_.stage3, &panel_.remark};
  for (int column = from_column; column <= nvalue_column::kCount; ++column) {
    const std::string& cell = list_.Cell(row, column);
    if (column == nvalue_column::kGraphBreak) {
      // Any nonzero number turns the graph break on; text that ParseLong reads as 0 turns it off.
      panel_.graph_break = ParseLong(cell) != 0;
    } else {
      *texts[column - 1] = cell;
    }
  }
}

NValuePanel NValueEntry::ReadPanel() const {
  NValuePanel panel = panel_;
  // In 10 cm entry the N value is derived from the three stages. In 30 cm entry the stage texts
  // are cleared so they are never stored.
  if (kind_ == NValueKind::k10cm) {
    panel.nvalue = NValueFromStages(panel.stage1, panel.stage2, panel.stage3);
  } else {
    panel.stage1.clear();
    panel.stage2.clear();
    panel.stage3.clear();
  }
  return panel;
}

std::vector<std::string> NValueEntry::Cells(const NValuePanel& panel) {
  // The order matches the list columns 1 to 7; the graph break becomes "1" or "0".
  return {panel.depth,
          panel.nvalue,
          panel.stage1,
          panel.stage2,
          panel.stage3,
          panel.remark,
          panel.graph_break ? "1" : "0"};
}

std::optional<Message> NValueEntry::Validate(const NValuePanel& panel) const {
  return rows_.Check(Cells(panel));
}

NValueFocus NValueEntry::FocusAfterAdd() const {
  // With no increment the next depth must be typed. With one, the depth is proposed and focus goes
  // to the first count field.
  if (increment_ == 0) return NValueFocus::kDepth;
  return kind_ == NValueKind::k10cm ? NValueFocus::kStage1
                                    : NValueFocus::kNValue;
}

NValueStep NValueEntry::Add() {
  NValueStep step;
  const DepthKeyedRows::Result added =
      rows_.Add(Cells(ReadPanel()), fresh_row_ ? current_ : 0);
  if (added.row == 0) {
    step.messages = added.messages;
    return step;
  }
  step.done = true;
  step.shown_row = added.row;
  ClearPanel();
  if (increment_ != 0) {
    // The depth is read back from the stored list cell. For example, increment 0.5 after a row at
    // 2.5 proposes FormatDepth(3.0).
    const double depth =
        ParseDouble(list_.Cell(added.row, nvalue_column::kDepth));
    panel_.depth = FormatDepth(depth + increment_);
  }
  step.focus = FocusAfterAdd();
  // The next row takes the next entry, as the first did on opening.
  current_ = rows_.NextEmptyRow();
  fresh_row_ = current_ > 0;
  return step;
}

std::optional<Message> NValueEntry::DepthLeft() const {
  if (current_ == 0) return std::nullopt;
  return DepthKeyedRows::CheckTypedDepth(panel_.depth);
}

NValueStep NValueEntry::Overwrite() {
  NValueStep step;
  step.focus = NValueFocus::kList;
  // The current row is saved before it is cleared, so the overwrite still targets it.
  const int current = current_;
  // Whatever happens, the list is let go of its current row.
  current_ = 0;
  fresh_row_ = false;
  const DepthKeyedRows::Result written =
      rows_.Overwrite(current, Cells(ReadPanel()));
  if (written.row == 0) {
    step.messages = written.messages;
    return step;
  }
  ClearPanel();
  step.done = true;
  step.shown_row = written.row;
  return step;
}

NValueStep NValueEntry::Delete(int selected) {
  NValueStep step;
  step.focus = NValueFocus::kDepth;
  // An out-of-range selection leaves done false, but the panel and the current row are cleared
  // anyway.
  if (selected >= 1 && selected <= kRows) step.done = list_.DeleteRow(selected);
  ClearPanel();
  current_ = 0;
  fresh_row_ = false;
  return step;
}

bool NValueEntry::UpdateCurrentRow() {
  const NValuePanel panel = ReadPanel();
  // The depth an add proposes is no row until something is entered at it.
  if (fresh_row_ && !list_.RowUsed(current_) &&
      panel == NValuePanel{panel.depth, "", "", "", "", "", false})
    return false;
  return rows_.AutoUpdate(current_, Cells(panel));
}

NValueStep NValueEntry::Import(const std::vector<BoreLogNValueRow>& rows,
                               const NValueImportQuestion& ask) {
  NValueStep step;
  step.done = true;
  for (const BoreLogNValueRow& row : rows) {
    const std::string& depth = row[nvalue_field::kDepth - 1];
    // The first row without a numeric depth ends the import, and the rows after it are ignored.
    if (!IsNumeric(depth)) break;
    const int last = list_.LastUsedRow();
    if (last >= kRows) {
      step.messages.push_back(Message::Numbered(sht_string::kTooManySamples));
      break;
    }
    // A depth within 0.0001 of a listed one asks the caller. kSkip drops this row, kStop ends the
    // import, and any other choice appends it.
    if (const int same = rows_.RowOfDepth(ParseDouble(depth), kImportSameDepth);
        same != 0) {
      const std::string listed =
          Cp932ToUtf8(list_.Cell(same, nvalue_column::kDepth));
      const NValueImportChoice choice =
          ask(Message::Numbered(sht_string::kImportSameDepth, listed + "m "));
      if (choice == NValueImportChoice::kSkip) continue;
      if (choice == NValueImportChoice::kStop) break;
    }
    std::vector<std::string> cells(nvalue_column::kCount);
    for (int column = 1; column <= nvalue_column::kCount; ++column) {
      cells[static_cast<size_t>(column - 1)] =
          row[static_cast<size_t>(NValueFieldOfColumn(column) - 1)];
    }
    // Rows are appended unsorted after the last used row; Finish puts them in depth order.
    list_.SetRow(last + 1, cells);
    step.shown_row = last + 1;
  }
  // The row chosen on opening may now be filled by the import.
  if (fresh_row_ && list_.RowUsed(current_)) {
    current_ = 0;
    fresh_row_ = false;
  }
  return step;
}

NValueFinish NValueEntry::Finish(TextTable& nvalues) const {
  NValueFinish finish;
  // A depth typed into a cell never met the panel's check; stored as it is,
  // it would sort as 0 and the row would not count as present.
  if (const auto refused = rows_.CheckListDepths()) {
    finish.messages.push_back(refused->message);
    finish.refused_row = refused->row;
    return finish;
  }
  const DepthKeyedRows::Ordered ordered = rows_.InDepthOrder();
  int written = 0;
  for (const int row : ordered.rows) {
    ++written;
    for (int column = 1; column <= nvalue_column::kCount; ++column) {
      std::string text = list_.Cell(row, column);
      if (column == nvalue_column::kRemark) {
        // Commas in a remark become full-width commas when written.
        text = ReplaceAll(text, ",", kFullWidthComma);
      }
      nvalues.Set(written, NValueFieldOfColumn(column), text);
    }
  }
  // Table rows past those written are cleared, so rows deleted from the list do not stay in the
  // sheet.
  for (int row = written + 1; row <= nvalues.rows(); ++row) {
    nvalues.ClearRow(row);
  }
  finish.duplicates = ordered.duplicates;
  finish.ok = true;
  return finish;
}

}  // namespace farn6
