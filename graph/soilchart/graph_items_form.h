// Dialog 132 "土性図 > グラフ項目と目盛り" without widgets: the fifteen graph
// items as a row list (column 1 the graph number, columns 2 to 24 the item
// fields), the entry panel keyed by control id, the test pick list, the
// overwrite of a row from the panel, the items read from another document,
// and OK with the scale each item shares with its figure.
#ifndef FARN6_GRAPH_SOILCHART_GRAPH_ITEMS_FORM_H_
#define FARN6_GRAPH_SOILCHART_GRAPH_ITEMS_FORM_H_

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

namespace graph_items_id {
inline constexpr int kList = 1087, kTests = 1021;
inline constexpr int kGraphNumber = 1027, kPositionName = 1041,
                     kDefining = 1042;
inline constexpr int kNumber = 1001, kSymbol = 1012, kLegendAlign = 1115,
                     kLegendLeft = 1002;
inline constexpr int kTestName = 1003, kTestLeft = 1004, kTestRight = 1005;
inline constexpr int kVariable = 1006, kVariableLeft = 1007,
                     kVariableRight = 1008, kPicture = 1124;
inline constexpr int kUnit = 1009, kUnitLeft = 1010, kUnitRight = 1011;
inline constexpr int kSymbolSize = 1013, kJoin = 1018;
inline constexpr int kFrom = 1014, kTo = 1015, kStep = 1016;
inline constexpr int kMin = 1017, kMax = 1019, kWidth = 1020;
inline constexpr int kOverwrite = 1120, kStandard = 1121, kLoad = 1118;
// Alignment radios, in the order of their values.
inline constexpr std::array<int, 2> kTestAlign = {1022, 1023};
inline constexpr std::array<int, 3> kVariableAlign = {1102, 1024, 1025};
inline constexpr std::array<int, 3> kUnitAlign = {1031, 1104, 1119};
}  // namespace graph_items_id

// Alignment codes of the item texts.
inline constexpr int kAlignLeft = 0, kAlignSpread = 1, kAlignPicture = 2;

// The item list's columns (1-based): 1 the graph number, c + 1 field c.
inline constexpr int kGraphNumberColumn = 1;
constexpr int ItemColumn(int field) { return field + 1; }

// "●", "○", "×", "▲", "△": symbols 1 to 5 (CP932).
const std::vector<std::string>& SymbolChoices();

// The test pick list: rows 1 to 46 "No", "試験名", "変数", ".", "単位", ".".
RowListModel TestPickList(const TextTable& formats);

class GraphItemsForm {
 public:
  // `items` is the chart's `GraphItemTable`: read now, replaced at once by
  // "標準の書式" and "書式読み込み", written by Store. `formats` are the
  // test formats of the default data sheet.
  GraphItemsForm(TextTable& items, const TextTable& formats);

  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }
  RowListModel& tests() { return tests_; }

  // Entry panel: boxes and the picture combo by id (CP932); the symbol box
  // holds the symbol number as text.
  std::string& text(int id) { return texts_[id]; }
  const std::string& text(int id) const;
  int test_align() const { return test_align_; }
  int variable_align() const { return variable_align_; }
  int unit_align() const { return unit_align_; }
  void SetTestAlign(int value) { test_align_ = value; }
  void SetVariableAlign(int value) { variable_align_ = value; }
  void SetUnitAlign(int value) { unit_align_ = value; }
  bool join() const { return join_; }
  void SetJoin(bool on) { join_ = on; }
  // The picture combo serves the variable name only while "bmp幅" is
  // chosen.
  bool PictureEnabled() const { return variable_align_ == kAlignPicture; }

  // The first row without a quantity, 0 when all fifteen are used.
  int FirstFreeRow() const;

  // A row into the panel, with its position name and defining item.
  void SelectRow(int row);
  // A test of the pick list (1-based) into the panel, its texts placed at
  // an estimated 2 mm a byte.
  void PickTest(int test);

  // "↑上書き": the row whose graph number the panel shows gets the panel.
  // The row overwritten, or the refusal.
  struct OverwriteResult {
    int row = 0;
    Messages messages;
  };
  OverwriteResult Overwrite();

  // "標準の書式" and "書式読み込み": the items of `file` replace the chart's
  // at once and the list shows them. Messages when the file was refused;
  // nothing changes then.
  Messages ReplaceItemsFrom(const std::filesystem::path& file);

  // OK: the list into the items, then every item takes the scale of the
  // item whose scale it shares; 4025 naming the items corrected.
  Messages Store();

 private:
  void FillList();
  std::vector<std::string> PanelCells() const;

  TextTable& items_;
  const TextTable& formats_;
  RowListModel list_;
  RowListModel tests_;
  std::map<int, std::string> texts_;
  int test_align_ = kAlignLeft;
  int variable_align_ = kAlignLeft;
  int unit_align_ = kAlignLeft;
  bool join_ = false;
};

// Every item whose scale comes from an earlier item of its figure takes
// that item's "から", "まで", "きざみ" when they differ as numbers. Items
// without a quantity stay as they are. The items corrected, in order.
std::vector<int> ShareScales(TextTable& items);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_GRAPH_ITEMS_FORM_H_
