// How long the soil patterns take: every figure into one boring-column
// cell (8.2 × 20 mm) on the recording canvas at printer resolution, and the
// legend's first page, recorded and painted into a 150 dpi image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "common/draw/patterns/pattern_legend.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/recording_canvas.h"
#include "sheet/view/pattern_legend_entries.h"
#include "sheet/view/ui/pattern_commands.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

// Read once from PtnvcJG.ndx in the source tree's install folder and shared by both legend
// benchmarks.
const std::vector<LegendEntry>& ShippedEntries() {
  static const std::vector<LegendEntry> entries = LegendEntriesFrom(
      ReadPatternColours(fs::path(FARN6_SOURCE_DIR) / "resources" / "install" /
                         "PtnvcJG.ndx"));
  return entries;
}

void BM_EveryPatternInACell(benchmark::State& state) {
  // 600 dpi in both directions, the printer resolution.
  const MmMapping mapping = MmMapping::FromDpi(600, 600, 0, 0);
  size_t strokes = 0;
  for (auto _ : state) {
    RecordingCanvas canvas(600);
    const MmPainter painter(canvas, mapping);
    // Every drawn pattern type goes into the same cell; strokes totals all of them, as recorded in
    // the last iteration.
    for (long type : DrawnPatternTypes()) {
      DrawPattern(painter, type, 8.3, 55, 16.5, 75, 1.0, 1, 0, 0);
    }
    strokes = canvas.lines.size() + canvas.shapes.size();
    benchmark::DoNotOptimize(strokes);
  }
  state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(BM_EveryPatternInACell)->Unit(benchmark::kMillisecond);

void BM_LegendPageToRecordingCanvas(benchmark::State& state) {
  const std::vector<LegendEntry>& entries = ShippedEntries();
  for (auto _ : state) {
    RecordingCanvas canvas(600);
    DrawLegendPage(canvas, entries, 1, "face");
    benchmark::DoNotOptimize(canvas.lines.size());
  }
  // The counter gives how many pages the legend has, though only page 1 is drawn.
  state.counters["pages"] = LegendPageCount(entries);
}
BENCHMARK(BM_LegendPageToRecordingCanvas)->Unit(benchmark::kMillisecond);

void BM_LegendPageToImage(benchmark::State& state) {
  // QApplication keeps argc and argv for its lifetime, hence the statics; the application is never
  // deleted and lasts until the process ends.
  if (QGuiApplication::instance() == nullptr) {
    // The first benchmark to paint makes the one application of the run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "farn6_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  const PatternLegendPageSource pages(ShippedEntries());
  const double dpi = 150;
  // A4 at 150 dpi: 1240 × 1753 pixels.
  QImage image(static_cast<int>(210 * dpi / 25.4),
               static_cast<int>(297 * dpi / 25.4), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    // Painted as for paper, at the image's 150 dpi.
    pages.PaintPage(painter, 1, {dpi, dpi, /*printing=*/true});
  }
}
BENCHMARK(BM_LegendPageToImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farn6
