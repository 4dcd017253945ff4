#include "graph/app/graph_page.h"

#include <cmath>

#include "common/draw/primitives.h"
#include "common/install/install_location.h"
#include "common/text/records.h"
#include "graph/draw/chart_bitmap.h"
#include "graph/draw/chart_footer.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/histogram/histogram_page.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/scatter/scatter_page.h"
#include "graph/settings/graph_footer.h"
#include "graph/soilchart/soil_chart_page.h"
#include "graph/soilchart/soil_chart_paging.h"

namespace farn6 {

namespace {

constexpr double kDefaultFrameTop = 30;
constexpr double kDefaultFrameHeight = 80;

double NumberOr(const std::string& text, double fallback) {
  return IsNumeric(text) ? ParseDouble(text) : fallback;
}

}  // namespace

double FrameBottomMm(const PlotTables& plot) {
  const double top = NumberOr(
      plot.settings.Get(plot_row::kFrame, frame_field::kTop), kDefaultFrameTop);
  const double height =
      NumberOr(plot.settings.Get(plot_row::kFrame, frame_field::kHeight),
               kDefaultFrameHeight);
  return top + std::fabs(height);
}

double FooterReferenceY(const GraphTables& tables, ChartKind kind) {
  switch (kind) {
    case ChartKind::kScatter:
      return FrameBottomMm(tables.scatter);
    case ChartKind::kHistogram:
      return FrameBottomMm(tables.histogram);
    case ChartKind::kSoilChart:
      break;
  }
  return kSoilChartBottomLineY;
}

int GraphPageCount(const GraphTables& tables, ChartKind kind) {
  if (kind != ChartKind::kSoilChart) return 1;
  return ComputeSoilChartPaging(tables.soil).page_count;
}

std::optional<Message> GraphPagesRefusal(const GraphTables& tables,
                                         ChartKind kind) {
  if (kind != ChartKind::kSoilChart) return std::nullopt;
  return SoilChartPagesRefusal(ComputeSoilChartPaging(tables.soil));
}

Messages DrawGraphPage(Canvas& canvas, const GraphPageInputs& in) {
  Messages messages;
  const ChartMargins margins = PageMargins(in.settings);
  double reference_y = kSoilChartBottomLineY;
  if (in.kind == ChartKind::kSoilChart) {
    messages = DrawSoilChart(canvas, {.soil = in.tables.soil,
                                      .settings = in.settings,
                                      .fonts = in.fonts,
                                      .column = in.column,
                                      .page_top = in.page_top});
  } else {
    PlotPageOptions options;
    options.nvalue = NValueOf;
    const std::filesystem::path pictures =
        NativePath(in.settings.item_bitmap_folder);
    options.draw_picture = [pictures](const MmPainter& painter,
                                      std::string_view name, double x, double y,
                                      double w, double h) {
      DrawItemPicture(painter, pictures, name, x, y, w, h);
    };
    // Missing layout fields are drawn with their defaults but stay missing
    // in the document, so that opening and saving changes no byte.
    PlotPageResult result;
    if (in.kind == ChartKind::kScatter) {
      ScatterTables shown = in.tables.scatter;
      ApplyScatterLayoutDefaults(shown);
      result = DrawScatterChart(canvas, shown, in.settings, in.fonts, options);
    } else {
      HistogramTables shown = in.tables.histogram;
      ApplyHistogramLayoutDefaults(shown);
      result =
          DrawHistogramChart(canvas, shown, in.settings, in.fonts, options);
    }
    messages.insert(messages.end(), result.messages.begin(),
                    result.messages.end());
    reference_y = result.frame_bottom;
  }
  DrawChartFooter(canvas, margins, GraphFooterTexts(in.tables.soil, in.kind),
                  in.page, reference_y,
                  ChartFont(in.fonts, graph_font::kFooter), messages);
  return messages;
}

}  // namespace farn6
