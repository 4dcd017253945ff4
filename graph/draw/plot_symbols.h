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

// Symbol sizes (half widths, mm) the items dialogs accept.
inline constexpr double kMinPlotSymbolSize = 0;
inline constexpr double kMaxPlotSymbolSize = 10;

// A stored symbol size as the charts draw it: beyond the accepted sizes it
// is held at the nearer end, as the settings files are; no number is 0.
double PlotSymbolSize(std::string_view text);
// What the items dialogs take as a size: empty, or a number within the
// accepted sizes.
bool IsAcceptedPlotSymbolSize(std::string_view text);

// 1 to 5 for a text that is one of the characters of kPlotSymbolChars,
// 0 for any other text (empty, several characters, a trail byte).
int PlotSymbolNumber(std::string_view cp932);

// Symbol `number` centred on (x, y) mm, half size r mm, in a solid pen of
// `width` pixels; the filled ones (● ▲) are one filled figure, whatever
// their size. Numbers other than 1 to 5 and 7 draw nothing, and so does a
// centre beyond kPlotPositionLimit.
void DrawPlotSymbol(const MmPainter& painter, int number, double x, double y,
                    double r, int width, ColorRef color);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_PLOT_SYMBOLS_H_
