// The chart shown as pages: what the view, print, preview and the exports
// draw. The chart kind, the tables, the settings and the fonts are read at
// every paint, so a switch or an edit shows at the next one.
#ifndef FARN6_GRAPH_APP_UI_GRAPH_PAGE_SOURCE_H_
#define FARN6_GRAPH_APP_UI_GRAPH_PAGE_SOURCE_H_

#include <functional>

#include "common/ui/print/page_export.h"
#include "common/ui/print/page_source.h"
#include "graph/app/graph_document.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/soil_chart_paging.h"

namespace farn6 {

class GraphInstallation;

// How the graph program's exports name themselves.
ExportOptions GraphExportOptions();

class GraphPageSource : public PageSource {
 public:
  // `paper` gives the paper pages are laid on.
  GraphPageSource(const GraphDocument& document, const GraphSettings& settings,
                  const GraphFonts& fonts, std::function<PaperMm()> paper);

  // Where the boring column takes its pattern colours from; without it
  // every pattern is drawn black.
  void set_installation(const GraphInstallation* installation) {
    installation_ = installation;
  }
  // The window's soil-chart page: the screen draws from its top depth and
  // printing puts it back to the start. Without one (exports of the
  // command line) every page is drawn as printed.
  void SetSoilChartScreen(SoilChartPageState* screen) { screen_ = screen; }

  int PageCount() const override;
  std::optional<Message> Refusal() const override;
  PaperMm Paper() const override { return paper_(); }
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override;

 private:
  const GraphDocument& document_;
  const GraphSettings& settings_;
  const GraphFonts& fonts_;
  std::function<PaperMm()> paper_;
  const GraphInstallation* installation_ = nullptr;
  SoilChartPageState* screen_ = nullptr;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_UI_GRAPH_PAGE_SOURCE_H_
