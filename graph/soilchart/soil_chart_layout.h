// What the parts of a soil-chart page share: the settings lines they read,
// the graph area and its depth axis, and the fonts they write with.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_LAYOUT_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_LAYOUT_H_

#include "common/draw/canvas.h"
#include "common/text/message.h"
#include "graph/app/graph_tables.h"
#include "graph/draw/chart_mapping.h"
#include "graph/settings/graph_fonts.h"

namespace farn6 {

// Lines of `GraphSettingsLines` the page reads.
namespace chart_line {
inline constexpr int kSurvey1 = 1, kSurvey2 = 2;
inline constexpr int kPointNumber = 5;
inline constexpr int kBoringFile = 6;
inline constexpr int kGroundHeight = 7;
inline constexpr int kArrangedOn = 8;
inline constexpr int kInCharge = 9;
inline constexpr int kWaterPrefix = 11, kWaterLevel = 12;
inline constexpr int kWaterCondition = 13;
inline constexpr int kDepthScale = 21;
inline constexpr int kStartDepth = 22, kOverlapDepth = 23;
inline constexpr int kTitleFrame = 24;
// 0 automatic, 1 above the line, 2 below, 3 not printed.
inline constexpr int kTopDepthLabel = 25, kBottomDepthLabel = 26;
// 0 automatic, 1 left, 2 right, 3 not printed.
inline constexpr int kConditionSide = 27;
// 0 above the point, 1 centred on it, 2 below.
inline constexpr int kConditionPlace = 28;
inline constexpr int kNote1 = 29;  // to 31
inline constexpr int kStaffHeading = 36;
inline constexpr int kSampleElevations = 37;
inline constexpr int kCompanyName = 39;
}  // namespace chart_line

// A flag line is on when it reads "1".
bool ChartFlag(const SoilChartTables& soil, int line);

// The graph area, where the depths of one page run down.
inline constexpr double kGraphTopY = 55.0;
inline constexpr double kGraphBottomY = 255.0;

// n of the depth scale 1/n: 100 when the line is not above 0.
double SoilChartDepthScale(const SoilChartTables& soil);
// Metres one page spans: 20 at 1/100.
double SoilChartPageSpan(const SoilChartTables& soil);

// Depths of a page on the graph area's height.
struct DepthAxis {
  double page_top = 0;  // D0, m
  double span = 20;     // S, m

  double page_bottom() const { return page_top + span; }
  // y = 55 + (d − D0) / S × 200.
  double Y(double depth) const;
};

// One character of a font made for the page, in mm.
struct CharSizeMm {
  double width = 0;
  double height = 0;
};

// Makes font `number` of the graph fonts at points × dpi / `per_inch`
// device units (72 its own size, 90 for 80 %) and returns its character
// size. A font that cannot be made leaves the previous one and adds
// "Can't create font"; the size is still that of the font asked for.
CharSizeMm UseChartFont(Canvas& canvas, const ChartDevice& device,
                        const GraphFonts& fonts, int number, Messages& messages,
                        double per_inch = 72.0);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_LAYOUT_H_
