// The histogram's items dialog without widgets: its 21 layout rows by
// control id, the pick of the variable, the frequency kinds with the Y
// scale and titles each sets, the boundaries and bar width worked out when
// the X scale is left, and OK with whether the data must be gathered again.
#ifndef FARN6_GRAPH_HISTOGRAM_HISTOGRAM_ITEMS_FORM_H_
#define FARN6_GRAPH_HISTOGRAM_HISTOGRAM_ITEMS_FORM_H_

#include <map>

#include "graph/gather/variable_catalogue.h"
#include "graph/model/graph_tables.h"
#include "graph/scatter/plot_items_form.h"

namespace farn6 {

namespace histogram_items_id {
inline constexpr int kTopMargin = 1001, kLeftMargin = 1002, kHeight = 1003,
                     kWidth = 1004;
inline constexpr int kCount = 1115, kRelative = 1116, kPercent = 1117;
inline constexpr int kLargestCount = 1071, kYRotated = 1119;
inline constexpr int kYFrom = 1075, kYTo = 1076, kYStep = 1077;
inline constexpr int kYGrid1Step = 1080, kYGrid2Step = 1083;
inline constexpr int kVariable = 1084, kDataMin = 1072, kDataMax = 1073,
                     kTwoRows = 1118;
inline constexpr int kThinNone = 1022, kThinOne = 1102, kThinTwo = 1024;
inline constexpr int kXFrom = 1085, kXTo = 1086, kXStep = 1087,
                     kBoundaries = 1088;
inline constexpr int kXGrid1Step = 1090, kXGrid2Step = 1093, kBarWidth = 1091;
inline constexpr int kYTitle1 = 1017, kYTitle2 = 1045, kYTitle3 = 1049;
inline constexpr int kXTitle1 = 1053, kXTitle2 = 1124, kXTitle3 = 1061;
inline constexpr int kHeading1 = 1005, kHeading2 = 1009, kHeading3 = 1013;
inline constexpr int kNLabel = 1112, kNLeft = 1065, kShowN = 1109, kNTop = 1066;
inline constexpr int kMLabel = 1113, kMLeft = 1067, kShowM = 1110, kMTop = 1068;
inline constexpr int kSLabel = 1114, kSLeft = 1069, kShowS = 1111, kSTop = 1070;
inline constexpr int kPickList = 1021;
inline constexpr int kReadLayout = 1121;
}  // namespace histogram_items_id

class HistogramItemsForm : public PlotItemsForm {
 public:
  explicit HistogramItemsForm(const TextTable& settings);

  // The layout rows of another histogram document into the controls.
  void LoadRows(const TextTable& rows) { Load(rows); }

  // A click on row `number` of the pick list: always the X axis.
  void Pick(const VariableCatalogue& catalogue, int number);

  // A frequency-kind radio chosen: its Y scale and titles.
  void ChooseFrequencyKind(int kind);

  // A box left: the X scale's "まで" and "きざみ" count the boundaries
  // and size the bars; a title-2 combo keeps only the name of a master line.
  void Leave(int id);

  // Right edges enabled by the placements.
  std::map<int, bool> Enabling() const { return PlacementEnabling(); }

  // OK: numbers checked, then stored into `settings`; a changed variable or
  // X scale asks for the data again.
  ItemsOkResult Ok(TextTable& settings);
};

}  // namespace farn6

#endif  // FARN6_GRAPH_HISTOGRAM_HISTOGRAM_ITEMS_FORM_H_
