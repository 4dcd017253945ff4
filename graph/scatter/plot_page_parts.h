// What the scatter plot and the histogram draw alike: the frame from the
// layout, value axes (linear or logarithmic), grids, tick labels of a
// logarithmic axis, the titles and headings with their placements, the
// fonts, and what the page source hands in.
#ifndef FARN6_GRAPH_SCATTER_PLOT_PAGE_PARTS_H_
#define FARN6_GRAPH_SCATTER_PLOT_PAGE_PARTS_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/color.h"
#include "common/draw/canvas.h"
#include "common/draw/primitives.h"
#include "common/install/font_settings.h"
#include "common/text/message.h"
#include "graph/draw/chart_mapping.h"
#include "graph/draw/chart_setup.h"
#include "graph/scatter/scatter_fit.h"
#include "graph/settings/graph_settings.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Draws the picture named `name` (CP932) into the box (x, y) w × h mm. The
// page source passes DrawItemPicture over the item-name picture folder.
using PlotPictureDrawer =
    std::function<void(const MmPainter& painter, std::string_view name,
                       double x, double y, double w, double h)>;

// What the page source supplies besides the tables, settings and fonts.
// (The page margins come from the graph settings.)
struct PlotPageOptions {
  // Placement 2 ("bmp") of a title or heading; none draws nothing there.
  PlotPictureDrawer draw_picture;
  // The scatter plot's N-value texts ("50/10"), as the fit reads them; none
  // takes the number the text begins with.
  NValueReader nvalue;
};

struct PlotPageResult {
  Messages messages;  // "Can't create font"
  // The frame's bottom edge, mm: the reference line of the page footer,
  // which the caller draws next.
  double frame_bottom = 0;
};

// The frame of the plot, mm: R = L + |width|, B = T + |height|.
struct PlotFrameMm {
  double left = 0, top = 0, right = 0, bottom = 0;
};
PlotFrameMm PlotFrameOf(const TextTable& settings);

// A font of the plots: its setting scaled, in device units and in mm.
struct PlotFont {
  std::string face;
  ColorRef color = 0;
  int height = 0;        // device units
  double height_mm = 0;  // h
  double width_mm = 0;   // one full-width character
};
PlotFont PlotFontOf(const ChartDevice& device, const FontSetting& setting,
                    double scale = 1.0);
// Makes and selects the font turned by `angle` degrees; adds
// "Can't create font" when it cannot be made.
void SelectPlotFont(Canvas& canvas, const PlotFont& font, int angle,
                    Messages& messages);

// Below this a logarithmic bound has no logarithm to map.
inline constexpr double kSmallestLogBound = 1e-9;

// A value axis from "から" to "まで", linear or logarithmic. Values are
// placed in the axis' own space: log10 of the data on a logarithmic axis,
// where the fit was made too.
class PlotScale {
 public:
  PlotScale(double from, double to, bool log);
  bool log() const { return log_; }
  // A logarithmic axis needs both bounds above kSmallestLogBound.
  bool usable() const { return usable_; }
  double from() const { return from_; }
  double to() const { return to_; }
  // The bounds in the axis' space.
  double space_from() const { return space_from_; }
  double space_to() const { return space_to_; }
  // A data value in the axis' space (only for values a usable axis takes).
  double Space(double value) const;
  // A value of the axis' space between the positions p (from) and q (to).
  double Place(double space_value, double p, double q) const;

 private:
  double from_, to_;
  bool log_;
  bool usable_;
  double space_from_ = 0, space_to_ = 0;
};

enum class PlotAxis { kY, kX };

struct GridPens {
  int grid1_width = 1;  // solid
  int grid2_width = 0;  // broken
  int grid2_solid = 0;
  int grid2_gap = 0;
  ColorRef grid2_colour = 0;
};

inline constexpr int kMaxGridLines = 400;
inline constexpr int kMaxLogDecades = 1000;

// A linear grid in mm from the bottom edge (Y) or the left edge (X): grid 2
// broken every |grid2_step| from the edge, grid 1 solid from `grid1_from`
// every grid1_step (backwards towards the edge for a step of -0.1 or
// less); a step below 0.1 in size draws no lines.
void DrawLinearGrid(const MmPainter& painter, const PlotFrameMm& frame,
                    PlotAxis axis, double grid1_from, double grid1_step,
                    double grid2_step, const GridPens& pens);

// The lines of a logarithmic axis strictly inside its range, decade by
// decade from the one holding the smaller bound (floor, so 0.5 starts at
// 0.1): tenths of the mantissa below `fine_to` (5 when outside 0..9), then
// fifths; whole mantissas solid, the others broken.
void DrawLogGrid(const MmPainter& painter, const PlotFrameMm& frame,
                 PlotAxis axis, const PlotScale& scale, double fine_to,
                 const GridPens& pens);

// The labelled values of a logarithmic axis within its range: mantissas
// 1, 2 and 5 of every decade, or 1 to 9 with `every_mantissa`.
std::vector<double> LogTickValues(const PlotScale& scale, bool every_mantissa);
// "%.0f" from 1 up, "%.g" below.
std::string LogTickLabel(double value);

// The texts of an axis' tick labels, as DrawTickLabels writes them.
std::vector<std::string> TickLabelTexts(const PlotScale& scale,
                                        std::string_view from_text, double step,
                                        bool every_mantissa);

// Tick labels of an axis: linear from "から" (when numeric) by the step,
// or logarithmic. Y labels end at `at` (x) centred on their value's height;
// X labels are centred on their value with their top at `at` (y). A label
// that would touch another is moved along the axis while it still stands
// at its value, or left out; the first X label keeps clear of the Y
// labels' corner.
void DrawTickLabels(const MmPainter& painter, const PlotFrameMm& frame,
                    PlotAxis axis, const PlotScale& scale,
                    std::string_view from_text, double step,
                    bool every_mantissa, double at, double text_height);

// The chart set-up every plot starts with: the mapping from the margins of
// the graph settings and the heading font made.
ChartFrame PreparePlot(Canvas& canvas, const GraphSettings& settings,
                       const FontSetting& heading, Messages& messages);

// The fonts a plot lays its texts out with.
struct PlotFonts {
  PlotFont heading;  // font 5
  PlotFont axis;     // font 6: titles, results, tick labels
};

// The Y tick labels a Y title keeps clear of: their texts, ending at
// `right` mm.
struct YTickLabels {
  std::vector<std::string> texts;
  double right = 0;
};

// Headings 1-3 in the heading font, then the Y titles (unless turned) and
// the X titles in the axis font, which stays selected. A Y title that
// would reach the Y tick labels is moved left to end clear of them.
void DrawTitlesAndHeadings(const MmPainter& painter, const TextTable& settings,
                           const PlotFonts& fonts, bool rotate_y_titles,
                           const PlotPictureDrawer& draw_picture,
                           Messages& messages, const YTickLabels& y_ticks = {});

// The Y titles turned by 90°, left-aligned at (left, top); pictures are
// not turned and stay out.
void DrawRotatedYTitles(const MmPainter& painter, const TextTable& settings,
                        const PlotFont& axis_font, Messages& messages);

// A text left-aligned with its top at (x, y), or spread between x and
// `right` in `font` (at least as wide as the text, so characters never
// overlap).
void DrawPlotText(const MmPainter& painter, double x, double right, double y,
                  bool spread, const PlotFont& font, std::string_view text);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_PLOT_PAGE_PARTS_H_
