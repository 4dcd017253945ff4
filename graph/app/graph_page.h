// One page of the chart shown, drawn through the common canvas: what every
// chart kind shares around its figure (margins, the heading font, the soil
// chart's company name and every chart's page footer). The figures
// themselves are drawn by each chart's own code.
#ifndef FARN6_GRAPH_APP_GRAPH_PAGE_H_
#define FARN6_GRAPH_APP_GRAPH_PAGE_H_

#include <optional>

#include "common/draw/canvas.h"
#include "common/page/page_footer.h"
#include "common/text/message.h"
#include "graph/draw/chart_setup.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/chart_page_options.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/boring_column.h"

namespace farn6 {

// The bottom edge of the scatter plot's or histogram's frame in mm on the
// chart plane: the frame's top plus its height (layout row 1, fields 1 and
// 3, by magnitude), their defaults 30 and 80 when a field is not a number.
double FrameBottomMm(const PlotTables& plot);
// The soil chart's bottom line, the others' frame bottom.
double FooterReferenceY(const GraphTables& tables, ChartKind kind);

// Pages of the chart shown: the soil chart pages by depth, the scatter plot
// and the histogram are one page.
int GraphPageCount(const GraphTables& tables, ChartKind kind);
// Why the chart shown can be neither printed nor exported (a soil chart of
// more pages than paper should take); nothing when it can.
std::optional<Message> GraphPagesRefusal(const GraphTables& tables,
                                         ChartKind kind);

struct GraphPageInputs {
  const GraphTables& tables;
  ChartKind kind;
  const GraphSettings& settings;
  const GraphFonts& fonts;
  int page = 1;  // the soil chart's page; the others print it in the footer
  double page_top = 0;  // the soil chart's depth at the top of the page, m
  BoringColumnResources column{};  // the soil chart's pattern colours, style
};

// Draws the page; what could not be drawn comes back as messages.
Messages DrawGraphPage(Canvas& canvas, const GraphPageInputs& in);

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_GRAPH_PAGE_H_
