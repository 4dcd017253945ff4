/*
 * Draws one soil-chart page in a fixed order. It first sets up the chart frame from the margins,
 * title font and depth options, then draws the form, the item headings, the special notes and the
 * scales, then the data clipped to the graph area, and last the boring column. Fonts are made on
 * the shared canvas between the steps, so each step writes with the font made last before it. The
 * data font's character size also sizes the boring column's text. Font failures from every step
 * collect in the returned messages.
 */
#include "graph/soilchart/soil_chart_page.h"

#include "common/draw/primitives.h"
#include "common/install/install_location.h"
#include "common/text/records.h"
#include "graph/draw/chart_clip.h"
#include "graph/draw/chart_setup.h"
#include "graph/draw/depth_label.h"
#include "graph/gather/file_list.h"
#include "graph/settings/chart_page_options.h"
#include "graph/soilchart/soil_chart_form.h"
#include "graph/soilchart/soil_chart_layout.h"
#include "graph/soilchart/soil_chart_paging.h"
#include "graph/soilchart/soil_chart_values.h"

namespace farn6 {

namespace {

// The figures' data are clipped to the graph area across the whole form.
constexpr double kClipLeft = 1.0, kClipRight = 180.0;

// The elevation of the file the boring column is drawn from (the No.
// counts the rows in use).
double BoringGroundElevation(const SoilChartTables& soil) {
  // The setting names the n-th row in use, not a row index. Because `seen` is incremented only for
  // rows in use, a No. of 2 with rows 1 and 3 in use picks row 3. A No. of 0 or less, or one past
  // the rows in use, matches nothing.
  const long number = ParseLong(soil.Setting(soil_line::kBoringFile));
  for (int row = 1, seen = 0; row <= SoilChartTables::kFiles; ++row) {
    if (!FileRowInUse(soil.files, row) || ++seen != number) continue;
    const std::string& elevation =
        soil.files.Get(row, soil_file_cell::kElevation);
    // An elevation cell that is not numeric leaves the column without a ground elevation.
    return IsNumeric(elevation) ? ParseDouble(elevation) : kNoGroundElevation;
  }
  return kNoGroundElevation;
}

}  // namespace

Messages DrawSoilChart(Canvas& canvas, const SoilChartPageInput& in) {
  Messages messages;
  ChartPageOptions options;
  options.margins = PageMargins(in.settings);
  options.font = ChartFont(in.fonts, graph_font::kTitle);
  options.depth_scale = SoilChartDepthScale(in.soil);
  options.start_depth = SoilChartStartDepth(in.soil);
  options.overlap_depth = SoilChartOverlapDepth(in.soil);
  const ChartFrame frame = PrepareChart(canvas, options, messages);
  const MmPainter painter(canvas, frame.mapping);
  const DepthAxis axis{in.page_top, SoilChartPageSpan(in.soil)};

  const SoilChartFormInput form{in.soil, in.settings, in.fonts, frame};
  const CharSizeMm names = DrawSoilChartForm(canvas, form, messages);
  // The returned flag, whether test-condition labels are wanted, comes from the headings and is
  // handed on to the data drawing.
  const bool condition_labels =
      DrawItemHeadings(painter, in.soil.items,
                       NativePath(in.settings.item_bitmap_folder), names);
  DrawSpecialNotes(canvas, form);
  // A per_inch of 90 instead of 72 makes the font 72 / 90 = 0.8 of its set size, and the scales
  // drawn next use it.
  constexpr double kScalePerInch = 90.0;  // the test-names font at 80 %
  UseChartFont(canvas, frame.device, in.fonts, graph_font::kTestNames, messages,
               kScalePerInch);
  DrawItemScales(painter, in.soil.items);

  // This font's character size is kept because both the data labels and the boring column measure
  // their text with it.
  const CharSizeMm data =
      UseChartFont(canvas, frame.device, in.fonts, graph_font::kData, messages);
  ChartClip clip(painter, kClipLeft, kGraphTopY, kClipRight, kGraphBottomY);
  DrawSoilChartData(painter, {.soil = in.soil,
                              .settings = in.settings,
                              .axis = axis,
                              .font = data,
                              .condition_labels = condition_labels});
  // The clip is removed here, so the boring column is drawn without the data's clip.
  clip.Remove();

  DrawBoringColumn(painter, {.soil = in.soil,
                             .settings = in.settings,
                             .resources = in.column,
                             .page_top = axis.page_top,
                             .page_bottom = axis.page_bottom(),
                             .ground_elevation = BoringGroundElevation(in.soil),
                             .char_width_mm = data.width,
                             .char_height_mm = data.height});
  return messages;
}

}  // namespace farn6
