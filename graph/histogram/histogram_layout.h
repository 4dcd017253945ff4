// The 21 layout rows of the histogram by name (frame, frequency axis,
// classes, titles, headings, the n, m and s labels) and the values an empty
// or unreadable field takes. The frame, title and heading rows are those of
// the scatter plot.
#ifndef FARN6_GRAPH_HISTOGRAM_HISTOGRAM_LAYOUT_H_
#define FARN6_GRAPH_HISTOGRAM_HISTOGRAM_LAYOUT_H_

#include "graph/model/graph_tables.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace histogram_row {
inline constexpr int kFrequency = 2;
inline constexpr int kYScale = 3;  // scale_field from, to, step
inline constexpr int kYGrid1 = 4;  // grid_field::kStep only
inline constexpr int kYGrid2 = 5;
inline constexpr int kClasses = 6;
inline constexpr int kXScale = 7;  // scale_field, and the boundaries
inline constexpr int kXGrid1 = 8;
inline constexpr int kXGrid2 = 9;  // and the bar width
inline constexpr int kNLabel = 19;
inline constexpr int kMeanLabel = 20;
inline constexpr int kDeviationLabel = 21;
}  // namespace histogram_row

// Row 2.
namespace frequency_field {
inline constexpr int kKind = 1;  // frequency_kind
inline constexpr int kLargestCount = 3;
inline constexpr int kRotateYTitles = 5;
}  // namespace frequency_field

namespace frequency_kind {
inline constexpr int kCount = 0;     // 度数
inline constexpr int kRelative = 1;  // 相対度数: count / n
inline constexpr int kPercent = 2;   // 百分率: 100 × count / n
}  // namespace frequency_kind

// Row 6.
namespace classes_field {
inline constexpr int kVariable = 1;
inline constexpr int kDataMin = 2;
inline constexpr int kDataMax = 3;
inline constexpr int kTwoRows = 4;   // "2段表示" "1"/"0"
inline constexpr int kThinning = 5;  // "間引き": labels left out after each
}  // namespace classes_field

// Row 7 field 4: the boundaries counted ("分割数"); row 9 field 5: the bar
// width the dialog computed, mm.
inline constexpr int kBoundaryCountField = 4;
inline constexpr int kBarWidthField = 5;

// Rows 19 to 21.
namespace stat_label_field {
inline constexpr int kLabel = 1;
inline constexpr int kLeft = 3;
inline constexpr int kShow = 4;  // "1"/"0"
inline constexpr int kTop = 5;
}  // namespace stat_label_field

// Every field that is empty or not a number takes its default; the Y scale
// and titles follow the frequency kind; heading 2 reads
// "ヒストグラム（度数分布図）" while nothing names the histogram.
void ApplyHistogramLayoutDefaults(HistogramTables& tables);

}  // namespace farn6

#endif  // FARN6_GRAPH_HISTOGRAM_HISTOGRAM_LAYOUT_H_
