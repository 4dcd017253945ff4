#include "graph/app/ui/graph_page_source.h"

#include "common/draw/qt/qpainter_canvas.h"
#include "graph/app/graph_page.h"
#include "graph/settings/graph_installation.h"

namespace farn6 {

ExportOptions GraphExportOptions() {
  ExportOptions options;
  options.creator = "grf";
  options.document = "graph document";
  return options;
}

GraphPageSource::GraphPageSource(const GraphDocument& document,
                                 const GraphSettings& settings,
                                 const GraphFonts& fonts,
                                 std::function<PaperMm()> paper)
    : document_(document),
      settings_(settings),
      fonts_(fonts),
      paper_(std::move(paper)) {}

int GraphPageSource::PageCount() const {
  return GraphPageCount(document_.tables, document_.kind);
}

std::optional<Message> GraphPageSource::Refusal() const {
  return GraphPagesRefusal(document_.tables, document_.kind);
}

void GraphPageSource::PaintPage(QPainter& painter, int page,
                                const PageDevice& device) const {
  QPainterCanvas canvas(painter, device.dpi_x, device.dpi_y, device.printing);
  canvas.set_drawn_text(device.drawn);
  // The screen shows the window's page top; printed page i starts at
  // A + (i - 1) T, and printing brings the screen back to the start.
  double page_top = 0;
  if (document_.kind == ChartKind::kSoilChart) {
    const SoilChartPaging paging =
        ComputeSoilChartPaging(document_.tables.soil);
    const bool printed = device.printing || !screen_;
    page_top = printed ? paging.PageTop(paging.can_page() ? page : 1)
                       : screen_->page_top();
    if (device.printing && screen_) screen_->ShowFirstPage(paging.start);
  }
  // Every face resolves to an installed family, so no font fails here.
  DrawGraphPage(
      canvas,
      {.tables = document_.tables,
       .kind = document_.kind,
       .settings = settings_,
       .fonts = fonts_,
       .page = page,
       .page_top = page_top,
       .column = installation_ != nullptr
                     ? installation_->ColumnResources(document_.tables.soil)
                     : BoringColumnResources{}});
}

}  // namespace farn6
