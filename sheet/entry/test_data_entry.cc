/*
 * Works the test-data entry dialog without its widgets. It keeps one list model that holds one
 * sample per row (by depth) or per column (by column); CellOf and its two inverses map between
 * samples and cells. A panel of item texts is the edit buffer. Add, Overwrite, Delete and
 * ImportSamples move it into the list and step the data number on sheets that allow several data
 * per depth. `origins_` holds, for each sample, the sheet row it was loaded from, or 0 for one
 * entered or imported here. Finish rejects bad depths, orders the samples by depth and data
 * number, and only then stores them into the sheet together with those origins.
 */
#include "sheet/entry/test_data_entry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/entry/depth_keyed_rows.h"
#include "sheet/entry/test_rows_order.h"
#include "sheet/model/column_assignment.h"

namespace farn6 {

namespace {

using namespace entry_item;

// Entry fields of items 1 ... 46 in list order; the spacer and the data
// number have hidden fields.
constexpr std::array<int, kLastWithField> kFieldIds = {
    1000, 1001, 1002,                                      // depth, sample
    1003, 1004, 1005, 1006, 1007, 1008,                    // general
    1009, 1010, 1011, 1021, 1013, 1014, 1029, 1030, 1012,  // grain size
    1015, 1016, 1017, 1018,                                // consistency
    1125, 1020,                                            // classification
    1124, 1023, 1024, 1025, 1026,                          // consolidation
    1027, 1028, 1031, 1032,                                // unconfined
    1122, 1034, 1035, 1036, 1037, 1038,                    // shear
    1039, 1040, 1041, 1042, 1043,                          // other
    1044, 1045};                                           // remark, key
// The spacer and the data number have controls even though they have no visible field, so
// PanelControlId can name every item.
constexpr int kSpareFieldId = 1046;
constexpr int kDataNumberFieldId = 1047;
// Labels for items 1 ... 37 have consecutive ids. Item 38 has an id of its own, and items 39 ...
// 46 follow on from kFirstLabelFrom39.
constexpr int kFirstLabelId = 1050;  // items 1 ... 37
constexpr int kLabel38 = 1097;
constexpr int kFirstLabelFrom39 = 1088;  // items 39 ... 46

// Pixels of the list columns.
// Wide enough for values such as "0.0050" and "1.23E-05" to read whole.
constexpr int kDepthColumnWidth = 52, kItemColumnWidth = 52;
constexpr int kSpacerWidth = 10, kDataNumberWidth = 34;
constexpr int kWideColumns = 6;
constexpr int kNameColumnWidth = 80, kSampleColumnWidth = 48;
constexpr int kColumnsPerPageMulti = 4;

// These bounds keep the five summed items, silt − 3 ... silt + 1, within items 4 ... 44 of the
// test data.
constexpr int kFirstSilt = 7, kLastSilt = 43;

// Sort-key tolerances of the two imports.
constexpr double kImportSameDepthByDepth = 1e-4;

constexpr std::string_view kKeyName = "深度・データNo.";

// Returned by reference for an out-of-range sample or item, so the reference stays valid after the
// call.
const std::string kEmpty;

bool DepthInRange(double depth) {
  return depth >= kMinDepth && depth <= kMaxDepth;
}

// Makes one column per item 1 ... kCount. Items with fields take their header from `names`, the
// spacer gets a narrow column with no header, and the data number gets "No.".
std::vector<RowListColumn> ByDepthColumns(
    const std::vector<std::string>& names) {
  std::vector<RowListColumn> columns;
  for (int item = 1; item <= kCount; ++item) {
    RowListColumn column;
    column.control_id = PanelControlId(item);
    if (item <= kLastWithField) {
      column.header = names[static_cast<size_t>(item - 1)];
      column.width =
          item <= kWideColumns ? kDepthColumnWidth : kItemColumnWidth;
    } else if (item == kSpare) {
      column.width = kSpacerWidth;
    } else {
      column.header = "No.";
      column.width = kDataNumberWidth;
    }
    // Enter passes over the search key and the data number.
    column.traversal = item == kSearchKey || item == kDataNumber
                           ? Traversal::kSkip
                       : item == kRemark ? Traversal::kFreeText
                                         : Traversal::kEditable;
    columns.push_back(std::move(column));
  }
  return columns;
}

}  // namespace

// The three items with their own test_field numbers are mapped here. Every other item has the same
// number as its field, and ItemOfField undoes the mapping.
int FieldOfItem(int item) {
  switch (item) {
    case kDepth:
      return test_field::kDepth;
    case kDepthBottom:
      return test_field::kDepthBottom;
    case kSampleNumber:
      return test_field::kSampleNumber;
    default:
      return item;
  }
}

int ItemOfField(int field) {
  switch (field) {
    case test_field::kDepth:
      return kDepth;
    case test_field::kDepthBottom:
      return kDepthBottom;
    case test_field::kSampleNumber:
      return kSampleNumber;
    default:
      return field;
  }
}

// Returns 0 for an item that has no control.
int PanelControlId(int item) {
  if (item >= 1 && item <= kLastWithField)
    return kFieldIds[static_cast<size_t>(item - 1)];
  if (item == kSpare) return kSpareFieldId;
  if (item == kDataNumber) return kDataNumberFieldId;
  return 0;
}

int PanelLabelId(int item) {
  if (item >= 1 && item <= 37) return kFirstLabelId + item - 1;
  if (item == 38) return kLabel38;
  if (item >= 39 && item <= kLastWithField)
    return kFirstLabelFrom39 + item - 39;
  return 0;
}

// Takes the names of format rows 1 ... 46. The search restarts where a mark was erased, so "A@@B"
// becomes "AB". The depth, depth-bottom and sample-number names are then replaced, whatever the
// formats say.
std::vector<std::string> EntryItemNames(const TextTable& formats) {
  std::vector<std::string> names;
  for (int item = 1; item <= kLastWithField; ++item) {
    // "@" only breaks the printed name; on one line it goes.
    std::string name = formats.Get(item, format_field::kName);
    for (size_t at = FindCp932(name, "@"); at != std::string::npos;
         at = FindCp932(name, "@", at)) {
      name.erase(at, 1);
    }
    names.push_back(std::move(name));
  }
  names[kDepth - 1] = Utf8ToCp932("深さ");
  names[kDepthBottom - 1] = Utf8ToCp932("深さ下");
  names[kSampleNumber - 1] = Utf8ToCp932("試料番号");
  return names;
}

std::string PanelLabelText(const std::vector<std::string>& names, int item) {
  if (item < 1 || item > static_cast<int>(names.size())) return {};
  const std::string& name = names[static_cast<size_t>(item - 1)];
  // An empty search-key name falls back to a fixed label. Every other item shows its name even
  // when that name is empty.
  if (item == kSearchKey && name.empty()) return Utf8ToCp932("検索キー用数値");
  return name;
}

// With silt 13, items 10 ... 14 are summed and empty ones skipped. For example, "10", "20.5", "",
// "30" and "39.5" give "100.0". Texts are read with ParseDouble.
CompositionResult CompositionTotal(const PanelTexts& panel, int silt_item) {
  CompositionResult result;
  // The five fractions must be test items: a silt item below 7 would sum
  // the depth or the sample number, one above 43 the remark.
  if (silt_item < kFirstSilt || silt_item > kLastSilt) {
    result.message = Message::Numbered(common_string::kNoData);
    return result;
  }
  double total = 0;
  bool any = false;
  for (int item = silt_item - 3; item <= silt_item + 1; ++item) {
    const std::string& text = panel[static_cast<size_t>(item - 1)];
    if (text.empty()) continue;
    any = true;
    total += ParseDouble(text);
  }
  if (!any) {
    result.message = Message::Numbered(common_string::kNoData);
    return result;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", total);
  result.total = text;
  return result;
}

// Only the standard silt item 13 recomputes, and only when item 13 or 14 was edited.
bool RecomputesComposition(int item, int silt_item) {
  constexpr int kStandardSilt = 13;
  return silt_item == kStandardSilt && (item == 13 || item == 14);
}

std::vector<ImportedSample> ImportedSamplesOf(
    const std::vector<BoreLogSampleRow>& rows) {
  std::vector<ImportedSample> samples;
  for (const BoreLogSampleRow& row : rows) {
    // The row is 0-based, while the bore_log_sample numbers count from 1.
    samples.push_back({row[bore_log_sample::kDepth - 1],
                       row[bore_log_sample::kDepthBottom - 1],
                       row[bore_log_sample::kNumber - 1]});
  }
  return samples;
}

// ---- TestDataEntry -------------------------------------------------------

TestDataEntry::TestDataEntry(EntryLayout layout, const SheetData& sheet)
    : layout_(layout),
      multi_data_(ParseLong(sheet.Header(header::kMultiData)) == 1),
      names_(EntryItemNames(sheet.formats)),
      list_(layout == EntryLayout::kByDepth ? kSamples : kCount,
            layout == EntryLayout::kByDepth
                ? ByDepthColumns(names_)
                : std::vector<RowListColumn>(kSamples + 1)),
      origins_(static_cast<size_t>(kSamples), 0),
      panel_(static_cast<size_t>(kCount)) {
  // In the by-column layout the list built in the initializer is replaced: kCount rows, one name
  // column and kSamples sample columns.
  const bool by_column = layout == EntryLayout::kByColumn;
  if (by_column) {
    // Column 1 names the items; each further column is one sample.
    std::vector<RowListColumn> columns;
    columns.push_back(
        {Utf8ToCp932("項目"), kNameColumnWidth, 0, Traversal::kSkip});
    for (int sample = 1; sample <= kSamples; ++sample) {
      columns.push_back(
          {ColumnHeading(sample), kSampleColumnWidth, 0, Traversal::kEditable});
    }
    list_ = RowListModel(kCount, std::move(columns));
    for (int item = 1; item <= kLastWithField; ++item) {
      list_.SetCell(item, 1, names_[static_cast<size_t>(item - 1)]);
    }
    list_.SetCell(kDataNumber, 1, "No.");
    const std::string& direction = sheet.Header(header::kEntryDirection);
    // An empty stored direction means 1.
    direction_ = direction.empty() ? 1 : static_cast<int>(ParseLong(direction));
  }
  for (int sample = 1; sample <= kSamples; ++sample) {
    // Only sheet rows with a numeric depth are loaded and linked to their row. The rest stay
    // empty, with origin 0.
    const bool present = IsNumeric(sheet.tests.Get(sample, test_field::kDepth));
    if (present) {
      origins_[static_cast<size_t>(sample - 1)] = sample;
      for (int item = 1; item <= kCount; ++item) {
        SetItem(sample, item, sheet.tests.Get(sample, FieldOfItem(item)));
      }
    }
    // Every by-column sample gets data number "1". SampleUsed never looks at the data number, so
    // this does not make the sample count as used.
    if (by_column && Item(sample, kDataNumber).empty())
      SetItem(sample, kDataNumber, "1");
  }
  // Loaded values are not edits, so cancelling straight away asks no question.
  list_.ClearModified();
  SetDataNumber(1);
  if (by_column) {
    const int used = LastUsedSample();
    // The first empty column after the last used one becomes current, or column 1 when every
    // column is used.
    current_ = used < kSamples ? used + 1 : 1;
  }
}

// For example, sample 3, item 5 is cell (3, 5) by depth and cell (5, 4) by column, because column
// 1 holds the item names.
CellPos TestDataEntry::CellOf(int sample, int item) const {
  if (layout_ == EntryLayout::kByDepth) return {sample, item};
  return {item, sample + 1};
}

int TestDataEntry::SampleOfCell(CellPos cell) const {
  const int sample =
      layout_ == EntryLayout::kByDepth ? cell.row : cell.column - 1;
  // The name column maps to sample 0, and so does any cell outside the list.
  return sample >= 1 && sample <= kSamples && list_.Contains(cell) ? sample : 0;
}

int TestDataEntry::ItemOfCell(CellPos cell) const {
  const int item = layout_ == EntryLayout::kByDepth ? cell.column : cell.row;
  return SampleOfCell(cell) > 0 && item >= 1 && item <= kCount ? item : 0;
}

const std::string& TestDataEntry::Item(int sample, int item) const {
  if (sample < 1 || sample > kSamples || item < 1 || item > kCount)
    return kEmpty;
  const CellPos cell = CellOf(sample, item);
  return list_.Cell(cell.row, cell.column);
}

void TestDataEntry::SetItem(int sample, int item, std::string_view text) {
  if (sample < 1 || sample > kSamples || item < 1 || item > kCount) return;
  const CellPos cell = CellOf(sample, item);
  list_.SetCell(cell.row, cell.column, text);
}

bool TestDataEntry::SampleUsed(int sample) const {
  if (layout_ == EntryLayout::kByDepth) return list_.RowUsed(sample);
  // Only items before the data number count, so the "1" filled in on opening leaves a column
  // unused.
  for (int item = 1; item < kDataNumber; ++item) {
    if (!Item(sample, item).empty()) return true;
  }
  return false;
}

int TestDataEntry::LastUsedSample() const {
  if (layout_ == EntryLayout::kByDepth) return list_.LastUsedRow();
  for (int sample = kSamples; sample >= 1; --sample) {
    if (SampleUsed(sample)) return sample;
  }
  return 0;
}

// For example, on a multi-data sheet with 4 columns a page, sample 6 is "2-2".
std::string TestDataEntry::ColumnHeading(int sample) const {
  const int per_page = multi_data_ ? kColumnsPerPageMulti : kColumnsPerPage;
  return std::to_string((sample - 1) / per_page + 1) + "-" +
         std::to_string((sample - 1) % per_page + 1);
}

void TestDataEntry::SetPanel(PanelTexts panel) {
  // Resized so that indexing the panel by item − 1 never goes out of range.
  panel.resize(static_cast<size_t>(kCount));
  panel_ = std::move(panel);
}

void TestDataEntry::SetPanelItem(int item, std::string_view text) {
  if (item >= 1 && item <= kCount)
    panel_[static_cast<size_t>(item - 1)].assign(text);
}

int TestDataEntry::data_number() const {
  return static_cast<int>(ParseLong(panel_[kDataNumber - 1]));
}

void TestDataEntry::SetDataNumber(int n) {
  // A single-data sheet always uses number 1, and so does a number outside 1 ... kMaxDataNumber.
  if (!multi_data_ || n < 1 || n > kMaxDataNumber) n = 1;
  panel_[kDataNumber - 1] = std::to_string(n);
}

void TestDataEntry::ClearPanel() {
  for (std::string& text : panel_) text.clear();
  SetDataNumber(1);
}

void TestDataEntry::ClearDepthAndNumber() {
  for (int item : {kDepth, kDepthBottom, kSampleNumber})
    panel_[static_cast<size_t>(item - 1)].clear();
}

void TestDataEntry::ClearTestItems() {
  for (int item = kFirstTest; item <= kLastTest; ++item)
    panel_[static_cast<size_t>(item - 1)].clear();
}

void TestDataEntry::LoadPanel(int sample, int from_item) {
  // An invalid starting item loads the whole sample.
  if (from_item < 1 || from_item > kCount) from_item = 1;
  for (int item = from_item; item <= kCount; ++item)
    panel_[static_cast<size_t>(item - 1)] = Item(sample, item);
}

void TestDataEntry::SetCurrentSample(int sample) {
  current_ = sample >= 1 && sample <= kSamples ? sample : 0;
}

void TestDataEntry::ChooseSample(int sample) {
  SetCurrentSample(sample);
  // An invalid sample clears the current sample but leaves the panel as it was.
  if (current_ == 0) return;
  ClearPanel();
  LoadPanel(current_);
  if (panel_[kDataNumber - 1].empty()) SetDataNumber(1);
}

void TestDataEntry::ResetPanel() {
  ClearPanel();
  current_ = 0;
}

void TestDataEntry::MoveToSample(int sample) {
  // The number is stepped before the target is read, so the target's texts go on top of the
  // stepped panel.
  StepDataNumber();
  SetCurrentSample(sample);
  if (current_ == 0) return;
  for (int item = 1; item <= kCount; ++item) {
    const std::string& text = Item(current_, item);
    // An empty column keeps the stepped data number.
    if (text.empty() || (item == kDataNumber && !SampleUsed(current_)))
      continue;
    panel_[static_cast<size_t>(item - 1)] = text;
  }
}

std::optional<Message> TestDataEntry::Validate() const {
  // Only items with fields count as content; the data number always holds text. The depth is
  // required even when other items are filled.
  const bool all_empty =
      std::all_of(panel_.begin(), panel_.begin() + kLastWithField,
                  [](const std::string& text) { return text.empty(); });
  const std::string& depth = panel_[kDepth - 1];
  if (all_empty || depth.empty())
    return Message::Numbered(sht_string::kNoValidData);
  const std::optional<double> value = DepthValue(depth);
  if (!value || !DepthInRange(*value))
    return Message::Numbered(sht_string::kBadNumber);
  return std::nullopt;
}

bool TestDataEntry::DepthNumeric(int sample) const {
  return IsNumeric(Item(sample, kDepth));
}

TestRowKey TestDataEntry::SampleKey(int sample) const {
  // A sample stored without a data number is the first at its depth.
  const std::string& number = Item(sample, kDataNumber);
  return KeyOf(Item(sample, kDepth), number.empty() ? "1" : number);
}

int TestDataEntry::FindPanelKey() const {
  const TestRowKey key = KeyOf(panel_[kDepth - 1], panel_[kDataNumber - 1]);
  const int used = LastUsedSample();
  // The search stops at the first sample with a non-numeric depth, and the first matching sample
  // wins.
  for (int sample = 1; sample <= used && DepthNumeric(sample); ++sample) {
    if (SameKey(SampleKey(sample), key)) return sample;
  }
  return 0;
}

bool TestDataEntry::ListedKey(std::string_view depth, int data_number,
                              double tolerance) const {
  const double value = ParseDouble(depth);
  const int used = LastUsedSample();
  // Unlike FindPanelKey, this checks every used sample. Depths match within `tolerance`, and data
  // numbers must be equal.
  for (int sample = 1; sample <= used; ++sample) {
    if (!SampleUsed(sample)) continue;
    const TestRowKey key = SampleKey(sample);
    if (std::fabs(key.depth - value) < tolerance &&
        key.data_number == data_number)
      return true;
  }
  return false;
}

void TestDataEntry::WritePanel(int sample, bool format_depth) {
  for (int item = 1; item <= kCount; ++item) {
    std::string text = panel_[static_cast<size_t>(item - 1)];
    if (item == kDepth && format_depth) text = FormatDepth(text);
    SetItem(sample, item, text);
  }
}

void TestDataEntry::StepDataNumber() {
  const int n = data_number();
  // With several data a depth, the depth and sample number stay for the next number; for example,
  // number 2 becomes 3. At the last number, or on a single-data sheet, the whole panel clears and
  // the number goes back to 1.
  if (multi_data_ && n >= 1 && n < kMaxDataNumber) {
    ClearTestItems();
    SetDataNumber(n + 1);
  } else {
    ClearPanel();
  }
}

PanelFocus TestDataEntry::FocusAfterStep() const {
  return data_number() <= 1 ? PanelFocus::kDepth : PanelFocus::kFirstTest;
}

EntryStep TestDataEntry::Add() {
  EntryStep step;
  const bool by_depth = layout_ == EntryLayout::kByDepth;
  // Cleared even when the add is refused, so a by-depth add never leaves a row current.
  if (by_depth) current_ = 0;
  if (std::optional<Message> invalid = Validate()) {
    // Column order refuses an invalid panel without a word.
    if (by_depth) step.messages.push_back(*invalid);
    return step;
  }
  const int used = LastUsedSample();
  if (used >= kSamples) {
    step.messages.push_back(Message::Numbered(sht_string::kListFull));
    return step;
  }
  // The depth is formatted before the key search, so what is compared and stored is the formatted
  // text.
  panel_[kDepth - 1] = FormatDepth(panel_[kDepth - 1]);
  if (FindPanelKey() > 0) {
    step.messages.push_back(
        Message::Numbered(sht_string::kSameKeyListed, std::string(kKeyName)));
    return step;
  }
  // A new sample always goes after the last used one, never into an earlier gap.
  const int target = used + 1;
  WritePanel(target, false);
  origins_[static_cast<size_t>(target - 1)] = 0;
  if (!by_depth) current_ = target;
  StepDataNumber();
  step.done = true;
  step.shown_sample = target;
  step.focus = FocusAfterStep();
  return step;
}

EntryStep TestDataEntry::Overwrite() {
  EntryStep step;
  const bool by_depth = layout_ == EntryLayout::kByDepth;
  step.focus = PanelFocus::kDepth;
  auto refuse = [&](Message message) {
    step.messages.push_back(std::move(message));
    if (by_depth) current_ = 0;
    return step;
  };
  // Checked in this order: panel, current column, empty list, then key. The first failure is the
  // one reported.
  if (std::optional<Message> invalid = Validate()) {
    if (!by_depth) return step;
    return refuse(*invalid);
  }
  if (!by_depth && current_ == 0)
    return refuse(Message::Numbered(sht_string::kOverwriteOutOfRange));
  const int used = LastUsedSample();
  if (by_depth && used == 0)
    return refuse(Message::Numbered(sht_string::kOverwriteRefused));
  // The target is the sample whose key matches the panel, not necessarily the current one. Only a
  // by-column list with no used sample writes into the current column.
  int target = current_;
  if (used > 0) {
    const int found = FindPanelKey();
    if (found == 0)
      return refuse(Message::Numbered(sht_string::kOverwriteNoSameKey,
                                      std::string(kKeyName)));
    target = found;
  }
  const bool was_used = SampleUsed(target);
  // The depth alone is formatted: the data number stays in its own item.
  WritePanel(target, by_depth);
  // A sample that already held data keeps its origin, so its link to the sheet row survives the
  // overwrite.
  if (!was_used) origins_[static_cast<size_t>(target - 1)] = 0;
  step.done = true;
  step.shown_sample = target;
  if (by_depth) {
    ClearPanel();
    current_ = 0;
    return step;
  }
  // Overwriting the last used column moves on to the next one, capped at the last column, and
  // steps the data number, just as Add does.
  if (target == LastUsedSample()) {
    current_ = std::min(target + 1, kSamples);
    StepDataNumber();
    step.focus = FocusAfterStep();
  } else {
    current_ = target;
    ClearPanel();
  }
  return step;
}

EntryStep TestDataEntry::Delete() {
  EntryStep step;
  step.focus = PanelFocus::kDepth;
  if (current_ == 0) return step;
  if (layout_ == EntryLayout::kByDepth) {
    // The origins shift the same way as the rows, and a 0 is appended so they keep kSamples
    // entries.
    if (!list_.DeleteRow(current_)) return step;
    origins_.erase(origins_.begin() + (current_ - 1));
    origins_.push_back(0);
    current_ = 0;
  } else {
    // By column, the column is emptied in place and later columns do not move.
    for (int item = 1; item <= kCount; ++item) SetItem(current_, item, "");
    origins_[static_cast<size_t>(current_ - 1)] = 0;
  }
  ClearPanel();
  step.done = true;
  return step;
}

bool TestDataEntry::UpdateCurrentSample() {
  if (current_ == 0 || Validate()) return false;
  const std::string& depth = Item(current_, kDepth);
  const std::string& number = Item(current_, kDataNumber);
  const bool same = SameKey(SampleKey(current_),
                            KeyOf(panel_[kDepth - 1], panel_[kDataNumber - 1]));
  // The panel replaces the current sample only when the keys match or the sample lacks a depth or
  // data number. For example, a row at 2.00 No. 1 refuses a panel at 3.
  if (!same && !depth.empty() && !number.empty()) return false;
  WritePanel(current_, true);
  return true;
}

EntryStep TestDataEntry::ImportSamples(
    const std::vector<ImportedSample>& samples, const ImportQuestion& ask) {
  EntryStep step;
  const double tolerance =
      layout_ == EntryLayout::kByDepth ? kImportSameDepthByDepth : kSameKey;
  // On a multi-data sheet each imported depth is added once for every data number 1 ...
  // kMaxDataNumber.
  const int numbers = multi_data_ ? kMaxDataNumber : 1;
  for (const ImportedSample& sample : samples) {
    // The first sample with a non-numeric depth ends the import.
    if (!IsNumeric(sample.depth)) break;
    for (int n = 1; n <= numbers; ++n) {
      const int used = LastUsedSample();
      if (used >= kSamples) {
        // Samples added before the list filled up are kept.
        step.messages.push_back(Message::Numbered(sht_string::kTooManySamples));
        return step;
      }
      if (ListedKey(sample.depth, n, tolerance)) {
        const std::string argument =
            Cp932ToUtf8(sample.depth) + "m No." + std::to_string(n) + " ";
        const ImportChoice choice =
            ask(Message::Numbered(sht_string::kImportSameDepth, argument));
        if (choice == ImportChoice::kStop) return step;
        // Skip passes over only this data number, and Stop keeps what was added before it.
        if (choice == ImportChoice::kSkip) continue;
      }
      const int target = used + 1;
      // The target is emptied first, so none of its earlier texts stay next to the imported ones.
      for (int item = 1; item <= kCount; ++item) SetItem(target, item, "");
      SetItem(target, kDepth, sample.depth);
      SetItem(target, kDepthBottom, sample.depth_bottom);
      SetItem(target, kSampleNumber, sample.sample_number);
      SetItem(target, kDataNumber, std::to_string(n));
      origins_[static_cast<size_t>(target - 1)] = 0;
      step.done = true;
      step.shown_sample = target;
    }
  }
  return step;
}

bool TestDataEntry::CancelNeedsQuestion() const {
  // An emptied list needs no question even after edits.
  return list_.modified() && LastUsedSample() > 0;
}

EntryFinish TestDataEntry::Finish(SheetData& sheet) const {
  EntryFinish finish;
  std::vector<TestRow> rows;
  for (int sample = 1; sample <= kSamples; ++sample) {
    const std::string& depth = Item(sample, kDepth);
    // A depth typed into a cell never met the panel's check.
    if (SampleUsed(sample) && !depth.empty()) {
      const std::optional<double> value = DepthValue(depth);
      if (!value || !DepthInRange(*value)) {
        const std::string where = layout_ == EntryLayout::kByDepth
                                      ? std::to_string(sample) + " 行目"
                                      : ColumnHeading(sample) + " 列";
        finish.messages.push_back(
            Message::Numbered(sht_string::kBadNumber)
                .WithDetail(where + " 深さ: " + Cp932ToUtf8(depth)));
        finish.refused_sample = sample;
        return finish;
      }
    }
    // Unused samples still add an empty row, so the row positions line up with `origins_` and with
    // `ordered.source`.
    TestRow row(static_cast<size_t>(SheetData::kTestFields));
    if (SampleUsed(sample)) {
      for (int item = 1; item <= kCount; ++item)
        row[static_cast<size_t>(FieldOfItem(item) - 1)] = Item(sample, item);
    }
    rows.push_back(std::move(row));
  }
  // Ordered as number 1 when stored without a data number, so it sorts and
  // is reported with the samples it shares its depth with; the texts are
  // stored as they were.
  std::vector<TestRow> keyed = rows;
  for (TestRow& row : keyed) {
    std::string& number = row[test_field::kDataNumber - 1];
    if (number.empty() && !row[test_field::kDepth - 1].empty()) number = "1";
  }
  OrderedTestRows ordered = OrderTestRows(
      keyed, layout_ == EntryLayout::kByDepth ? TestRowsSource::kByDepth
                                              : TestRowsSource::kByColumn);
  for (size_t i = 0; i < ordered.rows.size(); ++i)
    ordered.rows[i] = rows[static_cast<size_t>(ordered.source[i])];
  StoreOrderedTestRows(ordered, origins_, sheet);
  // A sample entered is a sample printed: the new ones take free columns.
  PlaceUnassignedSamples(sheet);
  if (layout_ == EntryLayout::kByColumn)
    sheet.SetHeader(header::kEntryDirection, std::to_string(direction_));
  finish.ok = true;
  finish.duplicates = ordered.duplicates;
  return finish;
}

}  // namespace farn6
