// The scatter plot's items dialog without widgets: its 21 layout rows by
// control id, the pick of a variable into the axis last focused, the
// logarithmic switches and what they enable, the legend top copied to the
// rows beside it, and OK: the grid-2 check of a logarithmic axis with at
// most three attempts, the store, and whether the data must be gathered
// again.
#ifndef FARN6_GRAPH_SCATTER_SCATTER_ITEMS_FORM_H_
#define FARN6_GRAPH_SCATTER_SCATTER_ITEMS_FORM_H_

#include <map>
#include <optional>

#include "common/text/message.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/graph_tables.h"
#include "graph/scatter/plot_items_form.h"

namespace farn6 {

namespace scatter_items_id {
inline constexpr int kTopMargin = 1001, kLeftMargin = 1002, kHeight = 1003,
                     kWidth = 1004;
inline constexpr int kYVariable = 1074, kYDataMin = 1070, kYDataMax = 1071,
                     kYLog = 1097, kYRotated = 1118;
inline constexpr int kYFrom = 1075, kYTo = 1076, kYStep = 1077, kYEvery = 1106;
inline constexpr int kYGrid1From = 1078, kYGrid1To = 1079, kYGrid1Step = 1080;
inline constexpr int kYGrid2From = 1081, kYGrid2To = 1082, kYGrid2Step = 1083;
inline constexpr int kXVariable = 1084, kXDataMin = 1072, kXDataMax = 1073,
                     kXLog = 1098;
inline constexpr int kXFrom = 1085, kXTo = 1086, kXStep = 1087, kXEvery = 1107;
inline constexpr int kXGrid1From = 1088, kXGrid1To = 1089, kXGrid1Step = 1090;
inline constexpr int kXGrid2From = 1091, kXGrid2To = 1092, kXGrid2Step = 1093;
// Title lines 2 are combos of the variable-name master.
inline constexpr int kYTitle1 = 1017, kYTitle2 = 1126, kYTitle3 = 1049;
inline constexpr int kXTitle1 = 1053, kXTitle2 = 1124, kXTitle3 = 1061;
inline constexpr int kHeading1 = 1005, kHeading2 = 1009, kHeading3 = 1013;
inline constexpr int kLegendLeft = 1065, kLegendRight = 1066, kLegendTop = 1067;
inline constexpr int kShowR = 1108, kRLabel = 1123, kEquationLeft = 1022,
                     kShowN = 1109, kNLabel = 1112, kEquationTop = 1024;
inline constexpr int kLegendTextLeft = 1068, kLegendTextRight = 1069,
                     kLegendTextTop = 1135;
inline constexpr int kPickList = 1021;
inline constexpr int kReadLayout = 1121;
}  // namespace scatter_items_id

enum class ScatterAxis { kY, kX };

class ScatterItemsForm : public PlotItemsForm {
 public:
  // OK may be refused this many times in a row; the last refusal closes.
  static constexpr int kAttempts = 3;

  explicit ScatterItemsForm(const TextTable& settings);

  // The layout rows of another scatter document into the controls.
  void LoadRows(const TextTable& rows);

  // The axis whose variable box had the focus last (X until one had).
  void FocusVariable(ScatterAxis axis) { pick_axis_ = axis; }
  ScatterAxis pick_axis() const { return pick_axis_; }
  // A click on row `number` of the pick list.
  void Pick(const VariableCatalogue& catalogue, int number);

  // A box edited: the legend top is copied to the tops beside it.
  void SetText(int id, std::string_view text);
  // A box left: a title-2 combo keeps only the name of a master line.
  void Leave(int id);

  // Controls enabled by the log switches and placements; the rest are
  // always enabled.
  std::map<int, bool> Enabling() const;

  // OK: checks, then stores into `settings` (see ItemsOkResult).
  ItemsOkResult Ok(TextTable& settings);

 private:
  ScatterAxis pick_axis_ = ScatterAxis::kX;
  int refused_attempts_ = 0;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_SCATTER_ITEMS_FORM_H_
