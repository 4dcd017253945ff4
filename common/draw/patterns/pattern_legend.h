// The printable legend of the soil patterns: every line-drawing pattern of
// the colour table with its number, its figure in its colour, its label and
// an example, under the table's section headings, on A4 pages.
#ifndef FARN6_COMMON_DRAW_PATTERNS_PATTERN_LEGEND_H_
#define FARN6_COMMON_DRAW_PATTERNS_PATTERN_LEGEND_H_

#include <string>
#include <vector>

#include "common/color.h"
#include "common/draw/canvas.h"

namespace farn6 {

// One line of the colour table: a section heading or a pattern.
struct LegendEntry {
  bool heading = false;
  std::string title;  // CP932; a heading's text without its brackets
  long number = 0;
  ColorRef color = 0;
  std::string label;    // CP932
  std::string example;  // CP932
};

inline constexpr double kLegendPaperWidthMm = 210.0;
inline constexpr double kLegendPaperHeightMm = 297.0;

// The pen the legend and the sample figures draw with on a device of `dpi`:
// a hairline, one pixel at least.
int PatternPenWidth(double dpi);

// The pages the entries take (one at least).
int LegendPageCount(const std::vector<LegendEntry>& entries);

// Page `page` (1-based) with its origin at the paper's top-left corner.
// `face` is a stored face name (CP932).
void DrawLegendPage(Canvas& canvas, const std::vector<LegendEntry>& entries,
                    int page, const std::string& face);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_PATTERNS_PATTERN_LEGEND_H_
