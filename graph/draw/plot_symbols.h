// The plot symbols of every chart: a data point of the soil chart, a point
// and a legend entry of the scatter plot, the water-level mark.
#ifndef FARN6_GRAPH_DRAW_PLOT_SYMBOLS_H_
#define FARN6_GRAPH_DRAW_PLOT_SYMBOLS_H_

#include <string_view>

#include "common/color.h"
#include "common/draw/primitives.h"

namespace farn6 {

namespace plot_symbol {
inline constexpr int kDisc = 1;              // ●
inline constexpr int kCircle = 2;            // ○
inline constexpr int kCross = 3;             // ×
inline constexpr int kSolidTriangle = 4;     // ▲
inline constexpr int kTriangle = 5;          // △
inline constexpr int kInvertedTriangle = 7;  // ▽, the water level
}  // namespace plot_symbol

// The symbols 1 to 5 as users choose them, in CP932: "●○×▲△".
inline constexpr std::string_view kPlotSymbolChars =
    "\x81\x9c\x81\x9b\x81\x7e\x81\xa3\x81\xa2";

// A point placed beyond this (mm) stands for a missing value.
inline constexpr double kPlotPositionLimit = 4000;

// 1 to 5 for a text that is one of the characters of kPlotSymbolChars,
// 0 for any other text (empty, several characters, a trail byte).
int PlotSymbolNumber(std::string_view cp932);

// Symbol `number` centred on (x, y) mm, half size r mm, in a solid pen of
// `width` pixels. Numbers other than 1 to 5 and 7 draw nothing, and so does
// a centre beyond kPlotPositionLimit.
void DrawPlotSymbol(const MmPainter& painter, int number, double x, double y,
                    double r, int width, ColorRef color);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_PLOT_SYMBOLS_H_
