// A scatter plot and a histogram the way the user gets them: ten data
// sheets of 144 samples gathered, fitted or counted, and the page drawn to
// the screen's 96-dpi image or written as a PDF.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "common/ui/print/printer_owner.h"
#include "graph/app/chart_results.h"
#include "graph/app/graph_document.h"
#include "graph/app/ui/graph_page_source.h"
#include "graph/draw/plot_symbols.h"
#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/regather.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/settings/graph_font_rows.h"
#include "tests/graph/gather/gather_fixture.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 10;
constexpr int kSamples = 144;
constexpr int kWaterContentField = 7;
constexpr const char* kWaterContent = "7";
constexpr const char* kSampleDepth = "52";

// Ten sheets of 144 samples each: depths every 0.4 m, water contents
// spread from 12 to 99 %.
testing::MemoryFiles& TenSheets() {
  static testing::MemoryFiles files = [] {
    testing::MemoryFiles made;
    for (int f = 1; f <= kFiles; ++f) {
      std::vector<std::string> tests;
      for (int s = 0; s < kSamples; ++s) {
        const double top = 0.5 + s * 0.4;
        const int wn = 12 + (s * 37 + f * 11) % 88;
        tests.push_back(testing::TestRow(
            "P-" + std::to_string(s + 1), std::to_string(top),
            std::to_string(top + 0.3),
            {{kWaterContentField, std::to_string(wn) + ".5"}}));
      }
      made.files["/bench/sheet" + std::to_string(f) + ".shw"] =
          testing::SheetText({{5, "B-" + std::to_string(f)}}, {}, tests);
    }
    return made;
  }();
  return files;
}

template <typename Tables>
void ListTenSheets(Tables& tables) {
  for (int row = 1; row <= kFiles; ++row) {
    tables.files.Set(row, plot_file_field::kPath,
                     "/bench/sheet" + std::to_string(row) + ".shw");
    tables.files.Set(row, plot_file_field::kElevation, "+1.00");
  }
}

// Each file its own symbol, joined by no line, with its regression line.
void MarkTenSheets(ScatterTables& scatter) {
  namespace c = scatter_file_field;
  for (int row = 1; row <= kFiles; ++row) {
    scatter.files.Set(row, c::kSymbol,
                      std::string(kPlotSymbolChars.substr(
                          static_cast<size_t>(row % 5) * 2, 2)));
    scatter.files.Set(row, c::kSymbolSize, "1");
    scatter.files.Set(row, c::kRegressionWidth, "1");
  }
}

struct BenchCharts {
  InstallContext install;
  GraphDocument document{install};
  GraphSettings settings;
  GraphFonts fonts = UnreadGraphFonts();
  GraphPageSource pages{document, settings, fonts, A4Paper};
};

BenchCharts& Charts() {
  static BenchCharts* charts = [] {
    EnsureApplication();
    auto* made = new BenchCharts;
    const std::vector<FontSetting> standard = StandardGraphFonts();
    std::copy(standard.begin(), standard.end(), made->fonts.begin());
    made->settings.scatter_symbol_width = 2;
    made->settings.scatter_grid2_width = made->settings.histogram_grid2_width =
        1;
    made->settings.histogram_count_display = 1;
    ScatterTables& scatter = made->document.tables.scatter;
    ListTenSheets(scatter);
    scatter.settings.Set(scatter_setting::kYAxisRow, scatter_setting::kVariable,
                         kSampleDepth);
    scatter.settings.Set(scatter_setting::kXAxisRow, scatter_setting::kVariable,
                         kWaterContent);
    MarkTenSheets(scatter);
    // Depth 0 to 60 m down the page against water content 0 to 120 %.
    TextTable& s = scatter.settings;
    s.Set(scatter_row::kYScale, scale_field::kFrom, "60");
    s.Set(scatter_row::kYScale, scale_field::kTo, "0");
    s.Set(scatter_row::kYScale, scale_field::kStep, "10");
    s.Set(scatter_row::kXScale, scale_field::kFrom, "0");
    s.Set(scatter_row::kXScale, scale_field::kTo, "120");
    s.Set(scatter_row::kXScale, scale_field::kStep, "20");
    s.Set(scatter_row::kXGrid1, grid_field::kStep, "20");
    s.Set(scatter_row::kYGrid1, grid_field::kStep, "10");
    HistogramTables& histogram = made->document.tables.histogram;
    ListTenSheets(histogram);
    histogram.settings.Set(histogram_setting::kVariableRow,
                           histogram_setting::kVariable, kWaterContent);
    // 0 to 100 by 2: 51 boundaries, 52 classes, labels on two rows.
    TextTable& h = histogram.settings;
    h.Set(histogram_row::kXScale, scale_field::kFrom, "0");
    h.Set(histogram_row::kXScale, scale_field::kTo, "100");
    h.Set(histogram_row::kXScale, scale_field::kStep, "2");
    h.Set(histogram_row::kYScale, scale_field::kFrom, "0");
    h.Set(histogram_row::kYScale, scale_field::kTo, "60");
    h.Set(histogram_row::kYScale, scale_field::kStep, "10");
    h.Set(histogram_row::kClasses, classes_field::kTwoRows, "1");
    histogram.files.At(kAllDataRow, histogram_all_field::kHatchPattern) = "3";
    histogram.files.At(kAllDataRow, histogram_all_field::kHatchColour) =
        "0x808080";
    return made;
  }();
  return *charts;
}

// Gathers `kind` from the ten sheets and computes what its page shows.
void Gather(BenchCharts& charts, ChartKind kind) {
  GraphTables& tables = charts.document.tables;
  const RegatherResult result = Regather(tables, kind, TenSheets().Source());
  if (kind == ChartKind::kScatter) {
    ComputeScatterResults(tables.scatter, charts.settings);
  } else {
    ComputeHistogramResults(tables.histogram, charts.settings);
  }
  benchmark::DoNotOptimize(result.samples());
}

void GatherAndDraw(benchmark::State& state, ChartKind kind, bool pdf) {
  BenchCharts& charts = Charts();
  charts.document.kind = kind;
  const double dpi = 96;
  QImage image(static_cast<int>(210 * dpi / 25.4),
               static_cast<int>(297 * dpi / 25.4), QImage::Format_RGB32);
  const fs::path out = ScratchFolder() / "chart.pdf";
  for (auto _ : state) {
    Gather(charts, kind);
    if (pdf) {
      const ExportResult result =
          ExportPdf(charts.pages, out, GraphExportOptions());
      if (!result.ok) state.SkipWithError("export");
    } else {
      image.fill(Qt::white);
      QPainter painter(&image);
      charts.pages.PaintPage(painter, 1, {dpi, dpi, /*printing=*/false});
    }
  }
  if (!pdf && std::getenv("FARN6_BENCH_LOOK")) {
    image.save(QString::fromStdString(
        (fs::path(std::getenv("FARN6_BENCH_LOOK")) /
         (kind == ChartKind::kScatter ? "scatter.png" : "histogram.png"))
            .string()));
  }
  const GraphTables& tables = charts.document.tables;
  state.counters["lines"] = static_cast<double>(
      kind == ChartKind::kScatter ? tables.scatter.data.size()
                                  : tables.histogram.data.size());
  if (pdf) {
    std::error_code ec;
    state.counters["kB"] = static_cast<double>(fs::file_size(out, ec)) / 1000;
  }
}

BENCHMARK_CAPTURE(GatherAndDraw, Scatter96Dpi, ChartKind::kScatter, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GatherAndDraw, ScatterPdf, ChartKind::kScatter, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GatherAndDraw, Histogram96Dpi, ChartKind::kHistogram, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GatherAndDraw, HistogramPdf, ChartKind::kHistogram, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farn6
