// The soil chart's fifteen graph items: their fields, the five figures they
// sit in and the fixed places of dialog 132 (position name, the item whose
// scale an item shares). Shared by the drawing and the dialogs.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_ITEMS_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_ITEMS_H_

#include <array>
#include <string_view>

namespace farn6 {

// Fields of `GraphItemTable` (rows 1 to 15).
namespace item_field {
inline constexpr int kNumber = 1;      // quantity plotted (49 the N value)
inline constexpr int kSymbol = 2;      // 1 to 5: ●○×▲△
inline constexpr int kLegendLeft = 3;  // mm from the figure's left edge
inline constexpr int kTestName = 4;
inline constexpr int kTestAlign = 5;  // 0 left, 1 spread
inline constexpr int kTestLeft = 6;
inline constexpr int kTestRight = 7;
inline constexpr int kVariable = 8;       // or a picture name of Dptn.mst
inline constexpr int kVariableAlign = 9;  // 0 left, 1 spread, 2 picture
inline constexpr int kVariableLeft = 10;
inline constexpr int kVariableRight = 11;
inline constexpr int kUnit = 12;
inline constexpr int kUnitAlign = 13;
inline constexpr int kUnitLeft = 14;
inline constexpr int kUnitRight = 15;
inline constexpr int kSymbolSize = 16;  // mm
inline constexpr int kJoin = 17;        // "1": join a file's points
inline constexpr int kFrom = 18;        // value at the figure's left edge
inline constexpr int kTo = 19;          // value at its right edge
inline constexpr int kStep = 20;        // tick step
inline constexpr int kMin = 21;         // found by the gathering
inline constexpr int kMax = 22;
inline constexpr int kWidth = 23;  // figure width as shown; drawing is fixed
}  // namespace item_field

inline constexpr int kSoilChartItems = 15;
inline constexpr int kSoilChartFigures = 5;
inline constexpr int kNValueQuantity = 49;

// The figures, left to right: first at x = 44 mm, widths 25, 30, 25, 30, 25.
inline constexpr double kFiguresLeft = 44.0;
inline constexpr std::array<double, kSoilChartFigures> kFigureWidths = {
    25, 30, 25, 30, 25};

// Figure 1 to 5 of item 1 to 15 (three items a figure).
constexpr int FigureOfItem(int item) { return (item - 1) / 3 + 1; }
constexpr double FigureLeft(int figure) {
  double x = kFiguresLeft;
  for (int f = 1; f < figure; ++f) x += kFigureWidths[f - 1];
  return x;
}
constexpr double FigureWidth(int figure) { return kFigureWidths[figure - 1]; }

// The item whose scale item `item` shares when dialog 132 confirms; 0 for
// item 2, which has none. An item defining its own scale returns itself.
constexpr int DefiningItem(int item) {
  constexpr std::array<int, kSoilChartItems + 1> kDefining = {
      0, 1, 0, 3, 4, 4, 4, 7, 7, 9, 10, 10, 12, 13, 13, 15};
  return item >= 1 && item <= kSoilChartItems ? kDefining[item] : 0;
}

// The position name shown for an item in dialog 132, CP932 ("1図  上" …).
std::string_view ItemPositionName(int item);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_ITEMS_H_
