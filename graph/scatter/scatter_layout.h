// The 21 layout rows of the scatter plot (frame, axes, grids, titles,
// headings, legend) by name, and the values an empty or unreadable field
// takes. The rows the histogram lays out the same way are named here too.
#ifndef FARN6_GRAPH_SCATTER_SCATTER_LAYOUT_H_
#define FARN6_GRAPH_SCATTER_SCATTER_LAYOUT_H_

#include <string_view>

#include "graph/model/graph_tables.h"

namespace farn6 {

// Rows both plots lay out alike.
namespace plot_row {
inline constexpr int kFrame = 1;
inline constexpr int kYTitle1 = 10;   // 10, 11, 12
inline constexpr int kXTitle1 = 13;   // 13, 14, 15
inline constexpr int kHeading1 = 16;  // 16, 17, 18
inline constexpr int kTitleLines = 3;
inline constexpr int kHeadings = 3;
}  // namespace plot_row

namespace frame_field {
inline constexpr int kTop = 1;  // mm, the margins on the page
inline constexpr int kLeft = 2;
inline constexpr int kHeight = 3;
inline constexpr int kWidth = 4;
}  // namespace frame_field

// A text item: titles and headings.
namespace text_item_field {
inline constexpr int kText = 1;
inline constexpr int kPlacement = 2;  // text_placement
inline constexpr int kLeft = 3;
inline constexpr int kRight = 4;
inline constexpr int kTop = 5;
}  // namespace text_item_field

namespace text_placement {
inline constexpr int kLeft = 0;     // 左詰
inline constexpr int kSpread = 1;   // 均等
inline constexpr int kPicture = 2;  // bmp
}  // namespace text_placement

namespace scatter_row {
inline constexpr int kYAxis = 2;
inline constexpr int kYScale = 3;
inline constexpr int kYGrid1 = 4;
inline constexpr int kYGrid2 = 5;
inline constexpr int kXAxis = 6;
inline constexpr int kXScale = 7;
inline constexpr int kXGrid1 = 8;
inline constexpr int kXGrid2 = 9;
inline constexpr int kLegend = 19;
inline constexpr int kEquation = 20;
inline constexpr int kLegendText = 21;
}  // namespace scatter_row

// Rows 2 and 6.
namespace axis_field {
inline constexpr int kVariable = 1;
inline constexpr int kDataMin = 2;
inline constexpr int kDataMax = 3;
inline constexpr int kLog = 4;            // "1"/"0"
inline constexpr int kRotateYTitles = 5;  // row 2 only
}  // namespace axis_field

// Rows 3 and 7.
namespace scale_field {
inline constexpr int kFrom = 1;
inline constexpr int kTo = 2;
inline constexpr int kStep = 3;
inline constexpr int kEveryMantissa = 4;  // "すべて", logarithmic axis
}  // namespace scale_field

// Rows 4, 5, 8 and 9 (mm from the bottom or left edge).
namespace grid_field {
inline constexpr int kFrom = 1;
inline constexpr int kTo = 2;  // grid 2 of a logarithmic axis: mantissa 1-9
inline constexpr int kStep = 3;
}  // namespace grid_field

// Row 19.
namespace legend_field {
inline constexpr int kAlwaysZero = 2;
inline constexpr int kLeft = 3;
inline constexpr int kRight = 4;
inline constexpr int kTop = 5;
}  // namespace legend_field

// Row 20.
namespace equation_field {
inline constexpr int kShowR = 1;
inline constexpr int kRLabel = 2;
inline constexpr int kLeft = 3;
inline constexpr int kShowN = 4;
inline constexpr int kNLabel = 5;
}  // namespace equation_field

// Row 21 (its top copies the legend's).
namespace legend_text_field {
inline constexpr int kPlacement = 2;
inline constexpr int kLeft = 3;
inline constexpr int kRight = 4;
inline constexpr int kTop = 5;
}  // namespace legend_text_field

// The width of a heading's third: W / 3 when above 20 mm, else 21.
int HeadingThird(int frame_width);

// The field as a whole number; an empty or non-numeric field first takes
// `fallback` ("%d").
int DefaultLayoutInt(TextTable& settings, int row, int field, int fallback);
// A layout number as the defaults compute with it: whole, and held within
// a million millimetres so that their sums cannot overflow.
int LayoutInt(std::string_view text);

// The frame of the plot after its defaults (whole mm).
struct LayoutFrame {
  int top = 0, left = 0, height = 0, width = 0;
};

// The defaults both plots share: the X title lines under the frame and the
// three headings above it; heading 2 gets `heading2_text` when `unnamed`.
void ApplyTitleAndHeadingDefaults(TextTable& settings, const LayoutFrame& f,
                                  bool unnamed, std::string_view heading2_text);

// Every field that is empty or not a number takes its default (the frame
// first, the rest from it, whole millimetres); heading 2 reads
// "散布図と1次回帰" while nothing names the plot. At start-up and after
// every load.
void ApplyScatterLayoutDefaults(ScatterTables& tables);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_SCATTER_LAYOUT_H_
