// The charts drawn from any document with any settings and fonts: every
// page of a soil chart (its paging, the boring column over the soil-name
// analysis, the plotted values), the scatter plot with its fits and the
// histogram with its classes, as stored and as computed again, and the
// JSON of `grf --info`. Nothing may harm, a page must stay within a bounded
// number of drawing calls, the paging within its bounds and the JSON valid.
//
// Input: a graph document (any kind), then Sys2.ndx, then Fntz1.ndx to
// Fntz7.ndx, separated by fuzz::kPartSeparator; a missing part reads as an
// empty file.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/draw/canvas.h"
#include "common/text/line_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/json_check.h"
#include "graph/app/chart_results.h"
#include "graph/app/graph_command_line.h"
#include "graph/app/graph_document.h"
#include "graph/app/graph_page.h"
#include "graph/model/graph_file.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_installation.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/soil_chart_paging.h"

namespace farn6 {
namespace {

constexpr size_t kParts = 2 + kGraphFontCount;
// A soil-chart page draws a few thousand lines; its grid with every dash
// and gap one pixel is some 640,000 strokes at 600 dpi (a run of lines
// counts each). Far more means a stored number flooded the page.
constexpr long kMaxCallsPerPage = 1500000;
// Depths of -1 to 3000 m at 1/1 (0.2 m a page) give at most this many.
constexpr int kMaxPages = 15100;
// Every page as an image export draws it, the first also at a printer's
// resolution, and the screen's.
// Screen pages turned at most, to keep an input quick.
constexpr int kMaxScreenMoves = 64;
constexpr double kExportDpi = 150, kPrinterDpi = 600, kScreenDpi = 96;

// Counts what a page draws (a run of lines counts each line) and keeps the
// clips balanced; measures text as the recording canvas does.
class CountingCanvas : public Canvas {
 public:
  CountingCanvas(double dpi, bool printing) : dpi_(dpi), printing_(printing) {}

  double DpiX() const override { return dpi_; }
  double DpiY() const override { return dpi_; }
  bool IsPrinting() const override { return printing_; }
  void Line(DevPoint, DevPoint, const Pen&) override { ++calls_; }
  void Lines(const std::vector<DevLine>& lines, const Pen&) override {
    calls_ += static_cast<long>(lines.size());
  }
  void Ellipse(const DevRect&, const Pen&, const Brush&) override { ++calls_; }
  void Arc(const DevRect&, DevPoint, DevPoint, const Pen&) override {
    ++calls_;
  }
  void Rectangle(const DevRect&, const Pen&, const Brush&) override {
    ++calls_;
  }
  void Polygon(const std::vector<DevPoint>& points, const Pen&,
               const Brush&) override {
    fuzz::Check(!points.empty(), "a polygon without points");
    calls_ += static_cast<long>(points.size());
  }
  bool SetFont(const FontSpec& font) override {
    font_height_ = font.height;
    return true;
  }
  void SetTextColor(ColorRef) override {}
  void SetTextAlign(HAlign, VAlign) override {}
  void Text(DevPoint, std::string_view) override { ++calls_; }
  TextSize MeasureText(std::string_view text) override {
    return {static_cast<int>(text.size()) * (font_height_ / 2), font_height_};
  }
  int WrappedText(const DevRect& rect, std::string_view text,
                  bool draw) override {
    if (draw) ++calls_;
    const int per_line = font_height_ / 2;
    const int width = rect.right - rect.left;
    if (text.empty() || width <= 0 || per_line <= 0) return 0;
    const long chars_per_line = std::max(1, width / per_line);
    const long lines =
        (static_cast<long>(text.size()) + chars_per_line - 1) / chars_per_line;
    return static_cast<int>(lines * font_height_);
  }
  void PushClip(const DevRect&) override { ++clips_; }
  void PopClip() override {
    fuzz::Check(clips_ > 0, "a clip removed that was never set");
    --clips_;
  }
  bool Bitmap(const DevRect&, const std::string&, RasterOp) override {
    ++calls_;
    return true;
  }
  // Pattern and picture files of every shape, so the tiling meets very
  // flat and very tall bitmaps.
  TextSize BitmapSize(const std::string& path) override {
    const size_t h = std::hash<std::string>{}(path);
    return {static_cast<int>(1 + h % 400), static_cast<int>(1 + h / 400 % 400)};
  }

  long calls() const { return calls_; }
  int clips() const { return clips_; }

 private:
  double dpi_;
  bool printing_;
  int font_height_ = 0;
  long calls_ = 0;
  int clips_ = 0;
};

GraphInstallation& Installation() {
  // The default installation content (masters, pattern colours) seeded
  // into the scratch folder once.
  static GraphInstallation* installation = [] {
    auto* made = new GraphInstallation;
    made->LoadSettings(/*force=*/false);
    return made;
  }();
  return *installation;
}

void DrawPage(const GraphTables& tables, ChartKind kind,
              const GraphSettings& settings, const GraphFonts& fonts, int page,
              double page_top, double dpi, bool printing) {
  CountingCanvas canvas(dpi, printing);
  DrawGraphPage(canvas,
                {.tables = tables,
                 .kind = kind,
                 .settings = settings,
                 .fonts = fonts,
                 .page = page,
                 .page_top = page_top,
                 .column = Installation().ColumnResources(tables.soil)});
  if (canvas.calls() > kMaxCallsPerPage) {
    fuzz::Check(false, "page " + std::to_string(page) + " made " +
                           std::to_string(canvas.calls()) + " drawing calls");
  }
  fuzz::Check(canvas.clips() == 0, "a clip left set after the page");
}

void DrawSoilChart(const GraphTables& tables, const GraphSettings& settings,
                   const GraphFonts& fonts) {
  const SoilChartPaging paging = ComputeSoilChartPaging(tables.soil);
  fuzz::Check(paging.page_count >= 1 && paging.page_count <= kMaxPages,
              "a page count beyond the chart's depths");
  fuzz::Check(std::isfinite(paging.span) && paging.span > 0 &&
                  std::isfinite(paging.bottom) && std::isfinite(paging.start),
              "a page span, start or bottom that is no depth");
  const bool refused = SoilChartPagesRefusal(paging).has_value();
  fuzz::Check(refused == (paging.page_count > kMaxPrintedPages),
              "the page limit refuses otherwise than it says");
  // Printed pages as print and export draw them; a refused chart is only
  // ever shown, one page at a time.
  const int last = refused ? 1 : paging.page_count;
  for (int page = 1; page <= last; ++page) {
    const double top = paging.PageTop(paging.can_page() ? page : 1);
    fuzz::Check(std::isfinite(top), "a page top that is no depth");
    DrawPage(tables, ChartKind::kSoilChart, settings, fonts, page, top,
             page == 1 ? kPrinterDpi : kExportDpi, true);
  }
  // The screen from depth 0 (a document opens there whatever its start
  // depth), then moved down by the page button: one step a page span less
  // the overlap, until the chart's bottom.
  SoilChartPageState screen;
  DrawPage(tables, ChartKind::kSoilChart, settings, fonts, 1, screen.page_top(),
           kScreenDpi, false);
  const double steps =
      paging.can_page() ? std::max(0.0, paging.bottom / paging.step()) + 1 : 0;
  int moves = 0;
  while (moves < kMaxScreenMoves && screen.Next(paging, PageMove::kButton)) {
    fuzz::Check(++moves <= steps, "the next-page button pages past the chart");
  }
  DrawPage(tables, ChartKind::kSoilChart, settings, fonts, screen.page(),
           screen.page_top(), kScreenDpi, false);
}

void CheckInfo(const GraphTables& tables, ChartKind kind) {
  InstallContext install;
  GraphDocument document(install);
  document.tables = tables;
  document.kind = kind;
  const std::string json = GraphInfoJson(document);
  fuzz::Check(fuzz::IsJson(json), "--info wrote no valid JSON");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace farn6;
  const std::vector<std::string_view> parts =
      fuzz::SplitParts(fuzz::AsText(data, size), kParts);
  GraphTables tables;
  const GraphReadResult read =
      ReadGraphDocumentText(parts[0], tables, ChartKind::kSoilChart, false);
  if (!read.ok()) return 0;
  const ChartKind kind = *read.kind;

  GraphSettings settings;
  ParseGraphSettings(SplitLines(parts[1]), settings);
  ClampGraphSettings(settings);
  ApplyGraphSettingsFixUps(settings, Installation().location().Root());
  GraphFonts fonts = UnreadGraphFonts();
  for (int n = 1; n <= kGraphFontCount; ++n) {
    ParseGraphFont(SplitLines(parts[1 + n]), n, fonts[n - 1]);
  }

  CheckInfo(tables, kind);
  switch (kind) {
    case ChartKind::kSoilChart:
      Installation().AnalyseSoilNames(tables.soil);
      DrawSoilChart(tables, settings, fonts);
      break;
    case ChartKind::kScatter:
      DrawPage(tables, kind, settings, fonts, 1, 0, kPrinterDpi, true);
      ComputeScatterResults(tables.scatter, settings);
      DrawPage(tables, kind, settings, fonts, 1, 0, kPrinterDpi, true);
      break;
    case ChartKind::kHistogram:
      DrawPage(tables, kind, settings, fonts, 1, 0, kPrinterDpi, true);
      ComputeHistogramResults(tables.histogram, settings);
      DrawPage(tables, kind, settings, fonts, 1, 0, kPrinterDpi, true);
      break;
  }
  CheckInfo(tables, kind);
  return 0;
}
