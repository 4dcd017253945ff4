/*
 * Enforces the editing rules for entry lists keyed by depth. A depth cell must parse as one finite
 * number within kMinDepth to kMaxDepth, and depths closer than kSameDepth count as equal. Add,
 * Overwrite and AutoUpdate each check a panel row first, then rewrite its depth as two decimals,
 * then pick the target row by depth before calling SetRow on the referenced RowListModel.
 * CheckListDepths and InDepthOrder serve the write-back: the first finds typed cells that break
 * the rules, the second gives the row order and the report of repeated depths.
 */
#include "sheet/entry/depth_keyed_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {

namespace {

constexpr const char* kDepthName = "深度";
constexpr int kMaxDuplicateLines = 6;
constexpr size_t kDuplicateReportLimit = 299;

bool SameDepth(double a, double b) {
  return std::fabs(a - b) < DepthKeyedRows::kSameDepth;
}

bool InRange(double depth) {
  return depth >= DepthKeyedRows::kMinDepth &&
         depth <= DepthKeyedRows::kMaxDepth;
}

bool IsBlank(std::string_view text) {
  // True for empty text and for text made only of spaces and tabs.
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::optional<double> DepthValue(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  // IsNumeric must accept the text first, and strtod must then consume the whole trimmed number. "
  // 1.5 " gives 1.5, but "1.5m" stops at the "m" and is refused, as is any infinite or NaN result.
  if (begin == std::string_view::npos || !IsNumeric(text)) return std::nullopt;
  const size_t end = text.find_last_not_of(" \t") + 1;
  const std::string number(text.substr(begin, end - begin));
  char* stop = nullptr;
  const double value = std::strtod(number.c_str(), &stop);
  if (stop != number.c_str() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string FormatDepth(std::string_view depth) {
  return FormatDepth(ParseDouble(depth));
}

std::string FormatDepth(double depth) {
  char text[64];
  // Two decimals, so "1.5" is stored as "1.50". This lets "1.5" and "1.50" meet as the same text.
  std::snprintf(text, sizeof text, "%.2f", depth);
  return text;
}

DepthKeyedRows::DepthKeyedRows(RowListModel& list, int depth_column)
    : list_(list), depth_column_(depth_column) {}

std::optional<Message> DepthKeyedRows::Check(
    const std::vector<std::string>& cells) const {
  const size_t at = static_cast<size_t>(depth_column_ - 1);
  // A cell vector too short to reach the depth column counts as an empty depth.
  const std::string depth = at < cells.size() ? cells[at] : std::string();
  if (IsBlank(depth)) return Message::Numbered(sht_string::kNoValidData);
  const std::optional<double> value = DepthValue(depth);
  if (!value || !InRange(*value))
    return Message::Numbered(sht_string::kBadNumber);
  return std::nullopt;
}

std::optional<Message> DepthKeyedRows::CheckTypedDepth(std::string_view depth) {
  // Unlike Check, a blank depth is accepted here.
  if (IsBlank(depth)) return std::nullopt;
  const std::optional<double> value = DepthValue(depth);
  if (!value || !InRange(*value))
    return Message::Numbered(sht_string::kBadNumber);
  return std::nullopt;
}

int DepthKeyedRows::NextEmptyRow() const {
  const int next = list_.LastUsedRow() + 1;
  return next <= list_.row_count() ? next : 0;
}

int DepthKeyedRows::RowOfDepth(double depth, double tolerance) const {
  return FindDepth(depth, tolerance, false);
}

int DepthKeyedRows::FindDepth(double depth, double tolerance,
                              bool stop_at_text) const {
  const int last = list_.LastUsedRow();
  for (int row = 1; row <= last; ++row) {
    const std::optional<double> listed =
        DepthValue(list_.Cell(row, depth_column_));
    // A used row whose depth cell is empty or not a number ends the search when `stop_at_text` is
    // set.
    if (!listed && stop_at_text) break;
    if (listed && std::fabs(*listed - depth) < tolerance) return row;
  }
  return 0;
}

DepthKeyedRows::Result DepthKeyedRows::Add(std::vector<std::string> cells,
                                           int into_row) {
  if (auto refused = Check(cells)) return {{*refused}, 0};
  // Without `into_row`, the row after the last used one is the target. On an empty list that is
  // row 1.
  const int target = into_row > 0 ? into_row : list_.LastUsedRow() + 1;
  if (target > list_.row_count())
    return {{Message::Numbered(sht_string::kListFull)}, 0};
  // Check has passed, so the depth column exists in `cells` and holds a valid depth.
  std::string& depth = cells[static_cast<size_t>(depth_column_ - 1)];
  depth = FormatDepth(depth);
  // A match at the target row itself is allowed, so an `into_row` that AutoUpdate already filled
  // can be completed.
  if (const int same = FindDepth(ParseDouble(depth), kSameDepth, true);
      same > 0 && same != target)
    return {{Message::Numbered(sht_string::kSameKeyListed, kDepthName)}, 0};
  list_.SetRow(target, cells);
  return {{}, target};
}

DepthKeyedRows::Result DepthKeyedRows::Overwrite(
    int current_row, std::vector<std::string> cells) {
  if (auto refused = Check(cells)) return {{*refused}, 0};
  // `current_row` is only range-checked. The row written is the one found by depth.
  if (current_row < 0 || current_row > list_.row_count())
    return {{Message::Numbered(sht_string::kOverwriteOutOfRange)}, 0};
  if (list_.LastUsedRow() == 0)
    return {{Message::Numbered(sht_string::kOverwriteRefused)}, 0};
  std::string& depth = cells[static_cast<size_t>(depth_column_ - 1)];
  depth = FormatDepth(depth);
  // The row of that depth is the one meant, even when another is current.
  const int row = RowOfDepth(ParseDouble(depth));
  if (row == 0)
    return {{Message::Numbered(sht_string::kOverwriteNoSameKey, kDepthName)},
            0};
  list_.SetRow(row, cells);
  return {{}, row};
}

bool DepthKeyedRows::AutoUpdate(int current_row,
                                std::vector<std::string> cells) {
  if (current_row < 1 || current_row > list_.row_count()) return false;
  if (Check(cells)) return false;
  std::string& depth = cells[static_cast<size_t>(depth_column_ - 1)];
  // An empty stored depth accepts any valid panel depth. A stored depth that is not a number, or
  // that differs, refuses the update, so the panel cannot move the current row to another depth.
  // Stored "2.00" with panel "2" passes and writes "2.00".
  const std::string& stored = list_.Cell(current_row, depth_column_);
  if (!stored.empty()) {
    const std::optional<double> value = DepthValue(stored);
    if (!value || !SameDepth(*value, ParseDouble(depth))) return false;
  }
  depth = FormatDepth(depth);
  // An identical row is not rewritten and reports false, so nothing is marked modified.
  if (list_.Row(current_row) == cells) return false;
  list_.SetRow(current_row, cells);
  return true;
}

std::optional<DepthKeyedRows::BadDepth> DepthKeyedRows::CheckListDepths()
    const {
  const int last = list_.LastUsedRow();
  for (int row = 1; row <= last; ++row) {
    const std::string& depth = list_.Cell(row, depth_column_);
    // Empty depth cells are skipped here, unlike in the panel's Check.
    if (depth.empty()) continue;
    if (const std::optional<double> value = DepthValue(depth);
        value && InRange(*value))
      continue;
    return BadDepth{row, Message::Numbered(sht_string::kBadNumber)
                             .WithDetail(std::to_string(row) +
                                         "行目の深度: " + Cp932ToUtf8(depth))};
  }
  return std::nullopt;
}

DepthKeyedRows::Ordered DepthKeyedRows::InDepthOrder() const {
  Ordered out;
  // Depths are indexed by row number, with index 0 unused.
  std::vector<double> depths(static_cast<size_t>(list_.row_count() + 1));
  for (int row = 1; row <= list_.row_count(); ++row) {
    const std::string& depth = list_.Cell(row, depth_column_);
    if (depth.empty()) continue;  // rows without a depth are dropped
    depths[static_cast<size_t>(row)] = ParseDouble(depth);
    out.rows.push_back(row);
  }
  // Depths within kSameDepth are never ordered against each other, so stable_sort keeps them in
  // list order.
  std::stable_sort(out.rows.begin(), out.rows.end(), [&](int a, int b) {
    const double da = depths[static_cast<size_t>(a)];
    const double db = depths[static_cast<size_t>(b)];
    return !SameDepth(da, db) && da < db;
  });
  std::string lines;
  int line_count = 0;
  // In sorted order, each depth equal to the one before it adds a line. If rows 3 and 7 both hold
  // "2.00", row 7's text is reported.
  for (size_t i = 1; i < out.rows.size(); ++i) {
    const double depth = depths[static_cast<size_t>(out.rows[i])];
    if (!SameDepth(depth, depths[static_cast<size_t>(out.rows[i - 1])]))
      continue;
    // The limits are checked before appending, so the last line written may carry the report past
    // 299 bytes.
    if (depth <= 0 || line_count >= kMaxDuplicateLines ||
        lines.size() > kDuplicateReportLimit)
      continue;
    lines +=
        " " + Cp932ToUtf8(list_.Cell(out.rows[i], depth_column_)) + " m \n";
    ++line_count;
  }
  if (line_count > 0) out.duplicates = "同じ深度があります\n" + lines;
  return out;
}

}  // namespace farn6
