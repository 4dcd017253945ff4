// One page of the scatter plot: frame, grids, titles and headings, the
// legend with its equation labels, tick labels, the regression lines
// within the frame and the points of every file with their polylines. The
// page footer is not drawn here: the page source draws it next, below
// `frame_bottom`.
#ifndef FARN6_GRAPH_SCATTER_SCATTER_PAGE_H_
#define FARN6_GRAPH_SCATTER_SCATTER_PAGE_H_

#include "common/draw/canvas.h"
#include "graph/model/graph_tables.h"
#include "graph/scatter/plot_page_parts.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

// The fonts of the plots among the graph fonts.
inline constexpr int kPlotHeadingFont = 4;  // font 5
inline constexpr int kPlotAxisFont = 5;     // font 6

// The legend's line pitch in axis-font heights.
inline constexpr double kLegendPitch = 1.2;

// Draws the page with the heading font made first (as every chart starts).
// The tables are read as they stand: apply the layout defaults on load.
PlotPageResult DrawScatterChart(Canvas& canvas, const ScatterTables& tables,
                                const GraphSettings& settings,
                                const GraphFonts& fonts,
                                const PlotPageOptions& options);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_SCATTER_PAGE_H_
