// Entering samples, one list of 144 samples x 48 items shown either one
// sample a row (depth order) or one sample a column (sheet order). The
// editing rules live here once; the layout only decides which list cell
// holds item k of sample s, what the list columns look like and the few
// rules that differ (messages on a refused panel, how overwrite finds its
// sample, whether delete closes the gap). Dialogs keep only widgets.
#ifndef FARN6_SHEET_ENTRY_TEST_DATA_ENTRY_H_
#define FARN6_SHEET_ENTRY_TEST_DATA_ENTRY_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Items are numbered 1 ... 48 in list order: 1 depth, 2 lower depth,
// 3 sample number, 4 ... 46 the test items, 47 the spare, 48 data number.
namespace entry_item {
inline constexpr int kDepth = 1, kDepthBottom = 2, kSampleNumber = 3;
inline constexpr int kFirstTest = 4, kLastTest = 46;
inline constexpr int kLastWithField = 46;  // items with a visible field
inline constexpr int kSearchKey = 46, kRemark = 45;
inline constexpr int kSpare = 47, kDataNumber = 48;
inline constexpr int kCount = 48;
}  // namespace entry_item

inline constexpr int kMaxDataNumber = 4;
inline constexpr double kMinDepth = -1, kMaxDepth = 3000;

// The test-table field that holds item k, and back.
int FieldOfItem(int item);
int ItemOfField(int field);

// The entry field (resource id) of item k, and the read-only field beside
// it that shows the item's name (0 for items 47 and 48).
int PanelControlId(int item);
int PanelLabelId(int item);

// Names of items 1 ... 46 as the dialogs show them: the test-format names
// with the first three read as depth, lower depth and sample number. The
// format table itself is never touched.
std::vector<std::string> EntryItemNames(const TextTable& formats);
// The name beside an entry field: an empty search-key name reads as the
// field's purpose.
std::string PanelLabelText(const std::vector<std::string>& names, int item);

// One sample a row (144 x 48) or one sample a column (48 x 145, the first
// column holding the item names).
enum class EntryLayout { kByDepth, kByColumn };

// The entry fields, items 1 ... 48 at 0 ... 47 (CP932).
using PanelTexts = std::vector<std::string>;

enum class PanelFocus { kNone, kDepth, kFirstTest };

// What an editing step did and what the dialog shows next.
struct EntryStep {
  bool done = false;
  Messages messages;
  PanelFocus focus = PanelFocus::kNone;
  int shown_sample = 0;  // scroll this sample into view; 0 for none
};

// The grain-size total of items S-3 ... S+1 for the silt item S, "%.1f".
struct CompositionResult {
  std::string total;               // empty when nothing was summed
  std::optional<Message> message;  // why there is no total
};
CompositionResult CompositionTotal(const PanelTexts& panel, int silt_item);
// Whether leaving item `item` recomputes the total (the standard S = 13).
bool RecomputesComposition(int item, int silt_item);

// One sample row of a bore-log file's sample section.
struct ImportedSample {
  std::string depth, depth_bottom, sample_number;  // CP932
};
std::vector<ImportedSample> ImportedSamplesOf(const TextTable& buffer);

enum class ImportChoice { kAdd, kSkip, kStop };
// Asked for a sample whose depth and data number are already listed;
// the message is question 3995 with its argument.
using ImportQuestion = std::function<ImportChoice(const Message&)>;

struct EntryFinish {
  bool ok = false;
  Messages messages;       // why OK was refused; nothing was written
  int refused_sample = 0;  // the sample to show, from 1
  std::string duplicates;  // UTF-8 report of shared keys, shown once
};

class TestDataEntry {
 public:
  static constexpr int kSamples = SheetData::kSamples;

  TestDataEntry(EntryLayout layout, const SheetData& sheet);

  EntryLayout layout() const { return layout_; }
  bool multi_data() const { return multi_data_; }
  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }
  const std::vector<std::string>& item_names() const { return names_; }

  // ---- samples over the list -------------------------------------------
  CellPos CellOf(int sample, int item) const;
  int SampleOfCell(CellPos cell) const;  // 0 outside the samples
  int ItemOfCell(CellPos cell) const;    // 0 outside the items
  const std::string& Item(int sample, int item) const;
  void SetItem(int sample, int item, std::string_view text);
  // A row is used when any cell holds text; a column when any item but
  // the data number does (its data number shows "1" even when empty).
  bool SampleUsed(int sample) const;
  int LastUsedSample() const;  // 0 when none
  // "%d-%d": page and column of sample c on the sheet.
  std::string ColumnHeading(int sample) const;

  // ---- the entry panel --------------------------------------------------
  const PanelTexts& panel() const { return panel_; }
  void SetPanel(PanelTexts panel);
  void SetPanelItem(int item, std::string_view text);
  int data_number() const;
  // Single-data sheets keep number 1.
  void SetDataNumber(int n);
  void ClearPanel();  // every field, data number 1
  void ClearDepthAndNumber();
  void ClearTestItems();
  // Loads items `from_item` ... 48 of a sample (all when out of range).
  void LoadPanel(int sample, int from_item = 1);

  int current_sample() const { return current_; }
  void SetCurrentSample(int sample);
  // A click on a sample: it becomes current and is loaded whole.
  void ChooseSample(int sample);
  // A key move while editing into another sample: the panel steps as
  // after an add, then takes the sample's items (a blank data number keeps
  // the stepped one).
  void EnterSample(int sample);
  // Down in the list outside editing: a fresh panel, no current sample.
  void ResetPanel();

  // 903 for an empty panel or depth, 4006 for a depth that is no number or
  // outside -1 ... 3000; nothing when valid.
  std::optional<Message> Validate() const;

  EntryStep Add();
  EntryStep Overwrite();
  // Depth order: deletes the current row, closing the gap. Column order:
  // empties the current column in place (the dialog asks first).
  EntryStep Delete();
  // After a field loses the focus: writes the valid panel into the current
  // sample when it is that sample or the sample has no key yet.
  bool UpdateCurrentSample();

  // Appends the samples of a bore-log file, each with data numbers 1 ... 4
  // on multi-data sheets.
  EntryStep ImportSamples(const std::vector<ImportedSample>& samples,
                          const ImportQuestion& ask);

  // Column order only: "→" 0, "↓" 1 (header line 30).
  int entry_direction() const { return direction_; }
  void set_entry_direction(int direction) { direction_ = direction; }

  bool modified() const { return list_.modified(); }
  bool CancelNeedsQuestion() const;

  // OK: refuses a sample whose depth was typed as no number or out of
  // range; otherwise writes the samples in key order, renumbers the page
  // columns and (column order) the entry direction.
  EntryFinish Finish(SheetData& sheet) const;

 private:
  bool DepthNumeric(int sample) const;
  // The first of samples 1 ... U (stopping at a depth that is no number)
  // with the panel's key; 0 when none.
  int FindPanelKey() const;
  bool ListedKey(std::string_view depth, int data_number,
                 double tolerance) const;
  void WritePanel(int sample, bool format_depth);
  void StepDataNumber();
  PanelFocus FocusAfterStep() const;

  EntryLayout layout_;
  bool multi_data_;
  std::vector<std::string> names_;
  RowListModel list_;
  // The test-table row each sample was read from; 0 for new ones.
  std::vector<int> origins_;
  PanelTexts panel_;
  int current_ = 0;
  int direction_ = 1;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_TEST_DATA_ENTRY_H_
