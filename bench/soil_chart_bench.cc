// How long the soil chart takes for a 60 m boring with ten data sheets of
// about 60 samples each: one page repainted on screen (a 96 dpi image), the
// same page into the recording canvas (layout and plotting alone), and the
// three pages of 1/100 as one PDF.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "bench/bench_support.h"
#include "common/draw/qt/qpainter_canvas.h"
#include "common/draw/recording_canvas.h"
#include "common/text/cp932.h"
#include "common/ui/print/page_export.h"
#include "common/ui/print/page_source.h"
#include "graph/app/graph_page.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"
#include "graph/soilchart/soil_chart_items.h"
#include "graph/soilchart/soil_name_analysis.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

// The 60 one-metre layers fill exactly kPages × kPageSpan = 3 × 20 m, because page n is drawn from
// (n − 1) × kPageSpan down; these constants change together.
constexpr int kLayers = 60;  // one a metre
constexpr int kFiles = 10;
constexpr int kRecordsPerFile = 60;
constexpr double kPageSpan = 20;  // m at 1/100
constexpr int kPages = 3;
constexpr double kScreenDpi = 96;

// Two decimals, rounded by printf: Fixed(3) gives "3.00" and Fixed(12.3 - 0.1 - 0.4) gives
// "11.80".
std::string Fixed(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// Every item row gets the same columns apart from number, name and scale; the symbol cycles 1 to 5
// with the row (k = 13 gives 4), and an empty from or step is stored empty.
void SetItem(SoilChartTables& soil, int k, int quantity, const char* name,
             const char* from, const char* to, const char* step) {
  namespace f = item_field;
  soil.items.Set(k, f::kNumber, std::to_string(quantity));
  soil.items.Set(k, f::kSymbol, std::to_string((k % 5) + 1));
  soil.items.Set(k, f::kLegendLeft, "0.3");
  soil.items.Set(k, f::kTestName, Utf8ToCp932(name));
  soil.items.Set(k, f::kTestLeft, "2.6");
  soil.items.Set(k, f::kVariable, "v");
  soil.items.Set(k, f::kVariableLeft, "14.2");
  soil.items.Set(k, f::kUnit, "%");
  soil.items.Set(k, f::kUnitLeft, "17.3");
  soil.items.Set(k, f::kSymbolSize, "1.0");
  soil.items.Set(k, f::kJoin, "1");
  soil.items.Set(k, f::kFrom, from);
  soil.items.Set(k, f::kTo, to);
  soil.items.Set(k, f::kStep, step);
}

// The boring, the fifteen items and the ten files' records, built here so
// the measure does not depend on the sample files.
const SoilChartTables& Boring() {
  // Built on the first call only; every later call and iteration reads the same tables.
  static const SoilChartTables tables = [] {
    SoilChartTables soil;
    soil.SetSetting(1, Utf8ToCp932("○○地区地盤調査"));
    soil.SetSetting(5, "B-1");
    soil.SetSetting(6, "1");
    soil.SetSetting(7, "12.30");
    soil.SetSetting(11, "GL");
    soil.SetSetting(12, "-1.50");
    soil.SetSetting(13, Utf8ToCp932("自然"));
    soil.SetSetting(21, "100");
    soil.SetSetting(25, "0");
    soil.SetSetting(26, "0");
    soil.SetSetting(27, "0");
    soil.SetSetting(28, "2");
    // Column 1 holds r as "1.00" to "60.00"; odd and even rows alternate name and code, 3100 and
    // 2100, so neighbouring layers always differ.
    for (int r = 1; r <= kLayers; ++r) {
      soil.layers.Set(r, 1, Fixed(r));
      soil.layers.Set(r, 2, Utf8ToCp932(r % 2 ? "粘土" : "砂"));
      soil.layers.Set(r, 5, r % 2 ? "3100" : "2100");
      soil.layers.Set(r, 7, "195");
    }
    // Items 2, 8 and 14 stay unset and item 1 has no name; items 5, 6 and 11 leave from and step
    // empty.
    SetItem(soil, 1, 23, "", "0", "100", "20");
    SetItem(soil, 3, 34, "試験条件", "0", "100", "20");
    SetItem(soil, 4, 7, "自然含水比", "0", "150", "50");
    SetItem(soil, 5, 19, "液性限界", "", "150", "");
    SetItem(soil, 6, 20, "塑性限界", "", "150", "");
    SetItem(soil, 7, 8, "間隙比", "0", "4", "1");
    SetItem(soil, 9, 26, "圧縮指数", "0", "2", "0.5");
    SetItem(soil, 10, 4, "湿潤密度", "1.0", "2.5", "0.5");
    SetItem(soil, 11, 5, "乾燥密度", "", "2.5", "");
    SetItem(soil, 12, 30, "一軸圧縮強さ", "0", "300", "100");
    SetItem(soil, 13, kNValueQuantity, "Ｎ値", "0", "50", "10");
    SetItem(soil, 15, 35, "粘着力", "0", "150", "50");
    // Each file adds a "$$Z" marker with its number, a header line and 60 records: 10 × 62 = 620
    // lines.
    for (int file = 1; file <= kFiles; ++file) {
      soil.data.push_back("$$Z" + std::to_string(file));
      soil.data.push_back("b" + std::to_string(file) +
                          ".shw,survey,B-1,-1.50,12.30,60,1");
      for (int j = 0; j < kRecordsPerFile; ++j) {
        // Files are staggered by hundredths of a metre: 0.1 × 3 / 10 puts sample 0 of file 3 at
        // 0.03 m, so no two files share a depth.
        const double top = j + 0.1 * file / kFiles;
        // v runs over 0 to 49; for j = 16 in file 1 it is (112 + 3) % 50 = 15.
        const int v = (j * 7 + file * 3) % 50;
        // Records j = 16, 33 and 50 mark their value with "_", and two records in three carry the
        // full-width test code, the rest "UU".
        std::string line =
            Fixed(j + 1.15) + "," + std::to_string(v + 10) +
            (j % 17 == 16 ? "_" : "") + ",T-" + std::to_string(j + 1) + "," +
            Fixed(top) + "," + Fixed(top + 0.8) + "," + Fixed(top + 0.4) + "," +
            Fixed(12.3 - top - 0.4) + ",10,20,30,40," + Utf8ToCp932("砂質土") +
            ",SF," + Utf8ToCp932(j % 3 ? "ＣＵ－" : "UU");
        // One value per item from 4 up to kSoilChartItems, each v + item.
        for (int item = 4; item <= kSoilChartItems; ++item) {
          line += "," + std::to_string(v + item);
        }
        soil.data.push_back(line);
      }
    }
    return soil;
  }();
  return tables;
}

// Fonts start as UnreadGraphFonts() and LoadGraphFonts overwrites them from the source tree's
// install folder, where the settings file is read too.
struct Style {
  GraphSettings settings;
  GraphFonts fonts = UnreadGraphFonts();
  Style() {
    const fs::path install = fs::path(FARN6_SOURCE_DIR) / "resources/install";
    LoadGraphSettings(install / std::string(kGraphSettingsFile), settings);
    LoadGraphFonts(install, fonts);
  }
};

// Read from disk on first use, then shared by every benchmark and page.
const Style& ShippedStyle() {
  static const Style style;
  return style;
}

// Page 3 starts at (3 − 1) × 20 = 40 m.
Messages DrawPage(Canvas& canvas, const GraphTables& tables, int page) {
  const Style& style = ShippedStyle();
  return DrawGraphPage(canvas, {.tables = tables,
                                .kind = ChartKind::kSoilChart,
                                .settings = style.settings,
                                .fonts = style.fonts,
                                .page = page,
                                .page_top = (page - 1) * kPageSpan});
}

const GraphTables& Tables() {
  static const GraphTables tables = [] {
    GraphTables t;
    t.soil = Boring();
    return t;
  }();
  return tables;
}

// A fresh canvas each iteration keeps the recorded lists from growing; marks reports the lines,
// shapes and texts of the last iteration.
void BM_SoilChartPageToRecordingCanvas(benchmark::State& state) {
  const GraphTables& tables = Tables();
  size_t marks = 0;
  for (auto _ : state) {
    RecordingCanvas canvas(kScreenDpi);
    DrawPage(canvas, tables, 1);
    marks = canvas.lines.size() + canvas.shapes.size() + canvas.texts.size();
    benchmark::DoNotOptimize(marks);
  }
  state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_SoilChartPageToRecordingCanvas)->Unit(benchmark::kMillisecond);

// A repaint of the view: page 1 into a 96 dpi image.
void BM_SoilChartPageToScreenImage(benchmark::State& state) {
  EnsureApplication();
  const GraphTables& tables = Tables();
  // A4 at 96 dpi: 210 × 96 / 25.4 and 297 × 96 / 25.4 truncate to 793 × 1122 pixels.
  QImage image(static_cast<int>(210 * kScreenDpi / 25.4),
               static_cast<int>(297 * kScreenDpi / 25.4), QImage::Format_RGB32);
  for (auto _ : state) {
    // Cleared each time so every repaint starts on a white page; the painter is made after the
    // fill and ends with the iteration.
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterCanvas canvas(painter, kScreenDpi, kScreenDpi, false);
    DrawPage(canvas, tables, 1);
  }
}
BENCHMARK(BM_SoilChartPageToScreenImage)->Unit(benchmark::kMillisecond);

// The three pages of the boring, each from its own top depth.
class SoilChartPages : public PageSource {
 public:
  int PageCount() const override { return kPages; }
  PaperMm Paper() const override { return {210, 297}; }
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override {
    // The device's own resolution and printing flag reach the chart, so the export draws at its
    // own dpi.
    QPainterCanvas canvas(painter, device.dpi_x, device.dpi_y, device.printing);
    DrawPage(canvas, Tables(), page);
  }
};

// Three fixed iterations write the same file over again; the size reported is that of the last
// export.
void BM_SoilChartAllPagesToPdf(benchmark::State& state) {
  EnsureApplication();
  const fs::path out = ScratchFolder() / "soil-chart.pdf";
  const SoilChartPages pages;
  ExportOptions options;
  options.creator = "grf";
  for (auto _ : state) {
    const ExportResult result = ExportPdf(pages, out, options);
    // An export that fails or yields other than one file flags the benchmark as an error.
    if (!result.ok || result.files.size() != 1) state.SkipWithError("export");
  }
  std::error_code ec;
  state.counters["pages"] = kPages;
  state.counters["kB"] = static_cast<double>(fs::file_size(out, ec)) / 1000;
}
BENCHMARK(BM_SoilChartAllPagesToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One page of the boring with its soil patterns as drawn figures (range 0)
// or as the shipped JACIC bitmaps tiled down each cell (range 1): the
// bitmaps, one image each in the PDF, must not cost much more than the
// figures (within 1.3 times).
class PatternPage : public PageSource {
 public:
  // Starts from the shipped settings and forces the pattern mode: 3 for bitmaps only, 0 for
  // figures only.
  explicit PatternPage(bool bitmaps) {
    settings_ = ShippedStyle().settings;
    settings_.pattern_mode = bitmaps ? kBitmapOnly : kVectorOnly;
    // The shipped bitmaps, named as the settings name them: a path relative
    // to the current folder takes the pattern's name after a backslash.
    settings_.jacic_pattern_folder =
        fs::relative(fs::path(FARN6_SOURCE_DIR) / "resources/install/Jbptn")
            .string();
    // The figures are drawn from the analysed line-drawing codes.
    tables_ = Tables();
    // The code column gets the same 3100 and 2100 codes as column 5, written "3100.0" and
    // "2100.0".
    for (int r = 1; r <= kLayers; ++r) {
      tables_.soil.layers.Set(r, layer_work_field::kNameCode,
                              r % 2 ? "3100.0" : "2100.0");
    }
  }
  int PageCount() const override { return 1; }
  PaperMm Paper() const override { return {210, 297}; }
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override {
    QPainterCanvas canvas(painter, device.dpi_x, device.dpi_y, device.printing);
    // Drawn from depth 0, with the JACIC column and no colour table.
    DrawGraphPage(canvas, {.tables = tables_,
                           .kind = ChartKind::kSoilChart,
                           .settings = settings_,
                           .fonts = ShippedStyle().fonts,
                           .page = page,
                           .page_top = 0,
                           .column = {.colours = nullptr, .jacic = true}});
  }

 private:
  static constexpr int kVectorOnly = 0, kBitmapOnly = 3;
  GraphSettings settings_;
  GraphTables tables_;
};

// Arg 0 draws figures and 1 bitmaps; each writes its own file.
void BM_SoilChartPatternPageToPdf(benchmark::State& state) {
  EnsureApplication();
  const bool bitmaps = state.range(0) != 0;
  const fs::path out =
      ScratchFolder() / (bitmaps ? "bitmap-page.pdf" : "drawn-page.pdf");
  const PatternPage page(bitmaps);
  ExportOptions options;
  options.creator = "grf";
  for (auto _ : state) {
    const ExportResult result = ExportPdf(page, out, options);
    if (!result.ok || result.files.size() != 1) state.SkipWithError("export");
  }
  std::error_code ec;
  state.counters["kB"] = static_cast<double>(fs::file_size(out, ec)) / 1000;
  // Two per bitmap: its picture and the mask of its white.
  std::ifstream in(out, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in),
                        std::istreambuf_iterator<char>()};
  size_t images = 0;
  // Each search restarts one byte past the last match, so every occurrence of this exact text is
  // counted once.
  for (size_t at = pdf.find("/Subtype /Image"); at != std::string::npos;
       at = pdf.find("/Subtype /Image", at + 1)) {
    ++images;
  }
  state.counters["images"] = static_cast<double>(images);
}
// Two runs of ten fixed iterations, named by the bitmaps argument.
BENCHMARK(BM_SoilChartPatternPageToPdf)
    ->ArgName("bitmaps")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace farn6
