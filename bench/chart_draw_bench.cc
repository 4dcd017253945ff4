// How long the chart helpers take for a full soil-chart page at printer
// resolution: every sample of a full sheet in each of the fifteen items as
// a plot symbol, and one composition bar a sample. Then a whole scatter page
// (ten files of a full sheet each, logarithmic grid) and a whole histogram
// page (52 hatched classes with their counts).
#include <benchmark/benchmark.h>

#include <string>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"
#include "graph/draw/composition_bar.h"
#include "graph/draw/plot_symbols.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/histogram/histogram_page.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/scatter/scatter_page.h"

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

GraphFonts BenchFonts() {
  GraphFonts fonts;
  for (FontSetting& f : fonts) f.size = 8;
  return fonts;
}

GraphSettings BenchStyle() {
  GraphSettings s;
  s.scatter_grid2_width = s.histogram_grid2_width = 1;
  s.scatter_grid2_solid = s.histogram_grid2_solid = 2;
  s.scatter_grid2_gap = s.histogram_grid2_gap = 2;
  s.scatter_symbol_width = 2;
  s.histogram_count_display = 1;
  return s;
}

void BM_ScatterPage(benchmark::State& state) {
  ScatterTables t;
  TextTable& s = t.settings;
  s.Set(scatter_row::kYAxis, axis_field::kLog, "1");
  s.Set(scatter_row::kYScale, scale_field::kFrom, "0.1");
  s.Set(scatter_row::kYScale, scale_field::kTo, "1000");
  s.Set(scatter_row::kXScale, scale_field::kFrom, "0");
  s.Set(scatter_row::kXScale, scale_field::kStep, "10");
  s.Set(scatter_row::kXGrid1, grid_field::kStep, "10");
  s.Set(scatter_row::kXGrid2, grid_field::kStep, "2");
  s.Set(scatter_row::kEquation, equation_field::kShowR, "1");
  ApplyScatterLayoutDefaults(t);
  namespace c = scatter_file_field;
  for (int row = 1; row <= PlotTables::kFiles; ++row) {
    t.files.Set(row, c::kPath, "f.shw");
    t.files.Set(row, c::kSymbol,
                std::string(kPlotSymbolChars.substr(
                    static_cast<size_t>(row % 5) * 2, 2)));
    t.files.Set(row, c::kSymbolSize, "1");
    t.files.Set(row, c::kPolylineWidth, "1");
    t.files.Set(row, c::kRegressionWidth, "1");
    t.files.Set(row, c::kN, "144");
    t.files.Set(row, c::kR, "0.9");
    t.files.Set(row, c::kA0, "0.5");
    t.files.Set(row, c::kA1, "0.02");
    t.data.push_back("$$Z" + std::to_string(row));
    for (int j = 0; j < kSamples; ++j) {
      t.data.push_back(std::to_string(0.2 + j * 5.0) + "," +
                       std::to_string(j * 100.0 / kSamples));
    }
  }
  t.data.push_back("$$END");
  const GraphSettings style = BenchStyle();
  const GraphFonts fonts = BenchFonts();
  size_t marks = 0;
  for (auto _ : state) {
    RecordingCanvas canvas(600, 600, true);
    DrawScatterChart(canvas, t, style, fonts, {});
    marks = canvas.lines.size() + canvas.shapes.size() + canvas.texts.size();
    benchmark::DoNotOptimize(marks);
  }
  state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_ScatterPage)->Unit(benchmark::kMillisecond);

void BM_HistogramPage(benchmark::State& state) {
  HistogramTables t;
  TextTable& s = t.settings;
  s.Set(histogram_row::kXScale, scale_field::kTo, "100");
  s.Set(histogram_row::kXScale, scale_field::kStep, "2");
  s.Set(histogram_row::kXScale, kBoundaryCountField, "51");
  s.Set(histogram_row::kYScale, scale_field::kStep, "10");
  s.Set(histogram_row::kYGrid1, grid_field::kStep, "10");
  s.Set(histogram_row::kYGrid2, grid_field::kStep, "2");
  s.Set(histogram_row::kClasses, classes_field::kTwoRows, "1");
  ApplyHistogramLayoutDefaults(t);
  t.files.At(kAllDataRow, histogram_all_field::kHatchPattern) = "3";
  t.files.At(kAllDataRow, histogram_all_field::kHatchColour) = "0x808080";
  t.files.At(kAllDataRow, histogram_all_field::kN) = "1440";
  for (size_t k = 0; k < t.class_counts.size(); ++k) {
    t.class_counts[k] = static_cast<int>(k % 9) * 3;
  }
  const GraphSettings style = BenchStyle();
  const GraphFonts fonts = BenchFonts();
  size_t marks = 0;
  for (auto _ : state) {
    RecordingCanvas canvas(600, 600, true);
    DrawHistogramChart(canvas, t, style, fonts, {});
    marks = canvas.lines.size() + canvas.shapes.size() + canvas.texts.size();
    benchmark::DoNotOptimize(marks);
  }
  state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_HistogramPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farn6
