#include "sheet/entry/nvalue_entry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/entry/nvalue_count.h"
#include "sheet/entry/test_rows_order.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

namespace {

constexpr double kMinDepth = -1, kMaxDepth = 3000;
// An imported depth this close to a listed one asks first.
constexpr double kImportSameDepth = 0.0001;
constexpr int kMaxDuplicateLines = 6;
constexpr size_t kDuplicateReportLimit = 299;
constexpr std::string_view kDepthName = "深度";
// The sheet file is comma-separated: a remark keeps its commas full-width.
constexpr std::string_view kFullWidthComma = "\x81\x43";

// The whole text as a number (blanks may follow); nothing for "1.5m".
std::optional<double> DepthValue(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  const std::string copy(text);
  const char* begin = copy.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(value)) return std::nullopt;
  for (const char* p = end; *p != '\0'; ++p) {
    if (*p != ' ' && *p != '\t') return std::nullopt;
  }
  return value;
}

bool DepthInRange(double depth) {
  return depth >= kMinDepth && depth <= kMaxDepth;
}

std::string Depth2f(double depth) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", depth);
  return text;
}

bool SameDepth(double a, double b, double tolerance) {
  return std::fabs(a - b) < tolerance;
}

}  // namespace

std::vector<std::string> NValueRemarkChoices(
    const std::filesystem::path& remarks_file) {
  constexpr size_t kShortList = 5;
  std::optional<std::vector<std::string>> lines =
      ReadMasterLines(remarks_file, kRemarkLine);
  if (!lines) return {};
  if (lines->size() < kShortList) lines->emplace_back();
  return std::move(*lines);
}

int NValueFieldOfColumn(int column) {
  static constexpr int kFields[] = {
      nvalue_field::kDepth,     nvalue_field::kNValue, nvalue_field::kStage1,
      nvalue_field::kStage2,    nvalue_field::kStage3, nvalue_field::kRemark,
      nvalue_field::kGraphBreak};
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
                    {Utf8ToCp932("ｸﾞﾗﾌ"), 40}}) {
  for (int row = 1; row <= kRows; ++row) {
    // Rows without a numeric depth are not present: they show empty.
    if (!IsNumeric(nvalues.Get(row, nvalue_field::kDepth))) continue;
    for (int column = 1; column <= nvalue_column::kCount; ++column) {
      list_.SetCell(row, column, nvalues.Get(row, NValueFieldOfColumn(column)));
    }
  }
  list_.ClearModified();
  const bool stages_typed = !list_.Cell(1, nvalue_column::kStage1).empty() ||
                            !list_.Cell(1, nvalue_column::kStage2).empty() ||
                            !list_.Cell(1, nvalue_column::kStage3).empty();
  kind_ = stages_typed ? NValueKind::k10cm : NValueKind::k30cm;
  const int next = list_.LastUsedRow() + 1;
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
  if (from_column < 1 || from_column > nvalue_column::kCount) from_column = 1;
  std::string* texts[] = {&panel_.depth,  &panel_.nvalue, &panel_.stage1,
                          &panel_.stage2, &panel_.stage3, &panel_.remark};
  for (int column = from_column; column <= nvalue_column::kCount; ++column) {
    const std::string& cell = list_.Cell(row, column);
    if (column == nvalue_column::kGraphBreak) {
      panel_.graph_break = ParseLong(cell) != 0;
    } else {
      *texts[column - 1] = cell;
    }
  }
}

NValuePanel NValueEntry::ReadPanel() const {
  NValuePanel panel = panel_;
  if (kind_ == NValueKind::k10cm) {
    panel.nvalue = NValueFromStages(panel.stage1, panel.stage2, panel.stage3);
  } else {
    panel.stage1.clear();
    panel.stage2.clear();
    panel.stage3.clear();
  }
  return panel;
}

std::optional<Message> NValueEntry::Validate(const NValuePanel& panel) const {
  const bool all_empty = panel.depth.empty() && panel.nvalue.empty() &&
                         panel.stage1.empty() && panel.stage2.empty() &&
                         panel.stage3.empty() && panel.remark.empty();
  if (all_empty || panel.depth.empty()) {
    return Message::Numbered(sht_string::kNoValidData);
  }
  const std::optional<double> depth = DepthValue(panel.depth);
  if (!depth || !DepthInRange(*depth)) {
    return Message::Numbered(sht_string::kBadNumber);
  }
  return std::nullopt;
}

void NValueEntry::WritePanel(int row, const NValuePanel& panel,
                             std::string depth) {
  list_.SetRow(row,
               {std::move(depth), panel.nvalue, panel.stage1, panel.stage2,
                panel.stage3, panel.remark, panel.graph_break ? "1" : "0"});
}

int NValueEntry::FindDepth(double depth, double tolerance,
                           bool stop_at_text) const {
  const int last = list_.LastUsedRow();
  for (int row = 1; row <= last; ++row) {
    const std::optional<double> listed =
        DepthValue(list_.Cell(row, nvalue_column::kDepth));
    if (!listed) {
      if (stop_at_text) return 0;
      continue;
    }
    if (SameDepth(*listed, depth, tolerance)) return row;
  }
  return 0;
}

NValueFocus NValueEntry::FocusAfterAdd() const {
  if (increment_ == 0) return NValueFocus::kDepth;
  return kind_ == NValueKind::k10cm ? NValueFocus::kStage1
                                    : NValueFocus::kNValue;
}

NValueStep NValueEntry::Add() {
  NValueStep step;
  const NValuePanel panel = ReadPanel();
  if (std::optional<Message> refused = Validate(panel)) {
    step.messages.push_back(*refused);
    return step;
  }
  const std::string depth = Depth2f(*DepthValue(panel.depth));
  const double value = *DepthValue(depth);
  // The empty row chosen on opening may already hold this panel (it is
  // written as the fields are left): add completes it.
  const int target =
      fresh_row_ && current_ != 0 ? current_ : list_.LastUsedRow() + 1;
  const int same = FindDepth(value, kSameKey, true);
  if (target > kRows) {
    step.messages.push_back(Message::Numbered(sht_string::kListFull));
    return step;
  }
  if (same != 0 && same != target) {
    step.messages.push_back(Message::Numbered(
        sht_string::kSameKeyListed, std::string(kDepthName)));
    return step;
  }
  WritePanel(target, panel, depth);
  step.done = true;
  step.shown_row = target;
  ClearPanel();
  if (increment_ != 0) panel_.depth = Depth2f(value + increment_);
  step.focus = FocusAfterAdd();
  current_ = 0;
  fresh_row_ = false;
  return step;
}

NValueStep NValueEntry::Overwrite() {
  NValueStep step;
  step.focus = NValueFocus::kList;
  const int current = current_;
  // Whatever happens, the list is let go of its current row.
  current_ = 0;
  fresh_row_ = false;
  const NValuePanel panel = ReadPanel();
  if (std::optional<Message> refused = Validate(panel)) {
    step.messages.push_back(*refused);
    return step;
  }
  if (current < 0 || current > kRows) {
    step.messages.push_back(
        Message::Numbered(sht_string::kOverwriteOutOfRange));
    return step;
  }
  if (list_.LastUsedRow() == 0) {
    step.messages.push_back(
        Message::Numbered(sht_string::kOverwriteRefused));
    return step;
  }
  const std::string depth = Depth2f(*DepthValue(panel.depth));
  // The row with the panel's depth is overwritten, whichever is current.
  const int row = FindDepth(*DepthValue(depth), kSameKey, false);
  if (row == 0) {
    step.messages.push_back(Message::Numbered(sht_string::kOverwriteNoSameKey,
                                              std::string(kDepthName)));
    return step;
  }
  WritePanel(row, panel, depth);
  ClearPanel();
  step.done = true;
  step.shown_row = row;
  return step;
}

NValueStep NValueEntry::Delete(int selected) {
  NValueStep step;
  step.focus = NValueFocus::kDepth;
  if (selected >= 1 && selected <= kRows) step.done = list_.DeleteRow(selected);
  ClearPanel();
  current_ = 0;
  fresh_row_ = false;
  return step;
}

bool NValueEntry::UpdateCurrentRow() {
  if (current_ < 1 || current_ > kRows) return false;
  const NValuePanel panel = ReadPanel();
  if (Validate(panel)) return false;
  const std::string depth = Depth2f(*DepthValue(panel.depth));
  const std::string& listed = list_.Cell(current_, nvalue_column::kDepth);
  if (!listed.empty()) {
    const std::optional<double> value = DepthValue(listed);
    if (!value || !SameDepth(*value, *DepthValue(depth), kSameKey)) {
      return false;
    }
  }
  WritePanel(current_, panel, depth);
  return true;
}

NValueStep NValueEntry::Import(const std::vector<BoreLogNValueRow>& rows,
                               const NValueImportQuestion& ask) {
  NValueStep step;
  step.done = true;
  for (const BoreLogNValueRow& row : rows) {
    const std::string& depth = row[nvalue_field::kDepth - 1];
    if (!IsNumeric(depth)) break;
    const int last = list_.LastUsedRow();
    if (last >= kRows) {
      step.messages.push_back(Message::Numbered(sht_string::kTooManySamples));
      break;
    }
    if (const int same = FindDepth(ParseDouble(depth), kImportSameDepth, false);
        same != 0) {
      const std::string listed =
          Cp932ToUtf8(list_.Cell(same, nvalue_column::kDepth));
      const NValueImportChoice choice = ask(
          Message::Numbered(sht_string::kImportSameDepth, listed + "m "));
      if (choice == NValueImportChoice::kSkip) continue;
      if (choice == NValueImportChoice::kStop) break;
    }
    std::vector<std::string> cells(nvalue_column::kCount);
    for (int column = 1; column <= nvalue_column::kCount; ++column) {
      cells[static_cast<size_t>(column - 1)] =
          row[static_cast<size_t>(NValueFieldOfColumn(column) - 1)];
    }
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
  struct Taken {
    int row;
    double depth;
  };
  std::vector<Taken> taken;
  for (int row = 1; row <= kRows; ++row) {
    const std::string& depth = list_.Cell(row, nvalue_column::kDepth);
    if (!list_.RowUsed(row) || depth.empty()) continue;
    // A depth typed into a cell never met the panel's check; stored as it
    // is, it would sort as 0 and the row would not count as present.
    const std::optional<double> value = DepthValue(depth);
    if (!value || !DepthInRange(*value)) {
      finish.messages.push_back(
          Message::Numbered(sht_string::kBadNumber)
              .WithDetail(std::to_string(row) +
                          " 行目 深度: " + Cp932ToUtf8(depth)));
      finish.refused_row = row;
      return finish;
    }
    taken.push_back({row, *value});
  }

  std::string lines;
  int line_count = 0;
  int written = 0;
  std::optional<double> previous;
  while (!taken.empty()) {
    // The smallest depth; of equal depths the first in list order.
    size_t best = 0;
    for (size_t i = 1; i < taken.size(); ++i) {
      if (taken[i].depth < taken[best].depth - kSameKey) best = i;
    }
    const Taken row = taken[best];
    taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(best));
    ++written;
    for (int column = 1; column <= nvalue_column::kCount; ++column) {
      std::string text = list_.Cell(row.row, column);
      if (column == nvalue_column::kRemark) {
        text = ReplaceAll(text, ",", kFullWidthComma);
      }
      nvalues.Set(written, NValueFieldOfColumn(column), text);
    }
    const bool repeats = previous && SameDepth(*previous, row.depth, kSameKey);
    previous = row.depth;
    if (!repeats || row.depth <= 0 || line_count >= kMaxDuplicateLines ||
        lines.size() > kDuplicateReportLimit) {
      continue;
    }
    lines +=
        " " + Cp932ToUtf8(list_.Cell(row.row, nvalue_column::kDepth)) + " m \n";
    ++line_count;
  }
  for (int row = written + 1; row <= nvalues.rows(); ++row) {
    nvalues.ClearRow(row);
  }
  if (line_count > 0) finish.duplicates = "同じ深度があります\n" + lines;
  finish.ok = true;
  return finish;
}

}  // namespace farn6
