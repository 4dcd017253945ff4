// How long the chart helpers take for a full soil-chart page at printer
// resolution: every sample of a full sheet in each of the fifteen items as
// a plot symbol, and one composition bar a sample.
#include <benchmark/benchmark.h>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"
#include "graph/draw/composition_bar.h"
#include "graph/draw/plot_symbols.h"

namespace farn6 {
namespace {

constexpr int kSamples = 144;
constexpr int kItems = 15;

void BM_SymbolsAndCompositionBarsOfAPage(benchmark::State& state) {
  const ChartDevice device = ChartDevice::FromDpi(600, 600);
  const MmMapping mapping = ChartMapping(device, {});
  size_t marks = 0;
  for (auto _ : state) {
    RecordingCanvas canvas(600, 600, true);
    const MmPainter painter(canvas, mapping);
    for (int s = 0; s < kSamples; ++s) {
      const double top = 55 + s * 200.0 / kSamples;
      for (int k = 0; k < kItems; ++k) {
        DrawPlotSymbol(painter, k % 5 + 1, 44 + k * 9.0, top + 0.5, 0.8, 1, 0);
      }
      CompositionBarLayout bar;
      bar.x1 = 44;
      bar.x2 = 69;
      bar.y1 = top;
      bar.y2 = top + 4;
      DrawCompositionBar(painter, {10, 20, 30, 40}, bar);
    }
    marks = canvas.lines.size() + canvas.shapes.size();
    benchmark::DoNotOptimize(marks);
  }
  state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_SymbolsAndCompositionBarsOfAPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farn6
