// How long one page of the summary sheet takes to draw: on screen (a 96 dpi
// image), into the recording canvas (the layout and formatting alone), as a
// 200 dpi PNG file (drawing and encoding) and as a 24-page PDF.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "bench/bench_support.h"
#include "common/draw/recording_canvas.h"
#include "common/install/install_location.h"
#include "common/ui/print/page_export.h"
#include "common/ui/print/printer_owner.h"
#include "sheet/app/sheet_document.h"
#include "sheet/view/sheet_renderer.h"
#include "sheet/view/ui/sheet_page_source.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

// A sample sheet with the shipped settings and fonts.
struct LoadedSheet {
  SheetInstallation installation;
  SheetDocument document{installation};
  SheetPageSource pages{document.data, installation.sys, installation.fonts,
                        A4Paper};
};

const LoadedSheet& SheetFor(const char* sample) {
  static std::map<std::string, LoadedSheet*> sheets;
  LoadedSheet*& sheet = sheets[sample];
  if (sheet == nullptr) {
    EnsureApplication();
    setenv("VELGRIN_ROOT", (ScratchFolder() / "drives").c_str(), 1);
    SeedInstallFolder(FindInstallLocation().NativeRoot(),
                      DefaultInstallContent());
    sheet = new LoadedSheet;
    sheet->document.LoadSettings(false);
    sheet->document.LoadFromFrameworkPath(fs::path(FARN6_SOURCE_DIR) /
                                          "samples" / sample);
  }
  return *sheet;
}

// One value per cell.
const LoadedSheet& SampleSheet() { return SheetFor("alluvial_jacic.shw"); }

void PageToScreenImage(benchmark::State& state, const LoadedSheet& sheet) {
  const double dpi = 96;
  QImage image(static_cast<int>(210 * dpi / 25.4),
               static_cast<int>(297 * dpi / 25.4), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    sheet.pages.PaintPage(painter, 1, {dpi, dpi, /*printing=*/false});
  }
}

void BM_PageToScreenImage(benchmark::State& state) {
  PageToScreenImage(state, SampleSheet());
}
BENCHMARK(BM_PageToScreenImage)->Unit(benchmark::kMillisecond);

// Up to four values per cell: the most texts a page holds.
void BM_MultiplePageToScreenImage(benchmark::State& state) {
  PageToScreenImage(state, SheetFor("reclaimed_multi.shw"));
}
BENCHMARK(BM_MultiplePageToScreenImage)->Unit(benchmark::kMillisecond);

void BM_PageToRecordingCanvas(benchmark::State& state) {
  const LoadedSheet& sheet = SampleSheet();
  for (auto _ : state) {
    RecordingCanvas canvas(96);
    RenderSheetPage(canvas, sheet.document.data, sheet.installation.sys,
                    sheet.installation.fonts, 1, {});
    benchmark::DoNotOptimize(canvas.lines.size());
  }
}
BENCHMARK(BM_PageToRecordingCanvas)->Unit(benchmark::kMillisecond);

// The page as a PNG file at 200 dpi: drawing is a small part, encoding the
// rest.
void BM_PngPage200Dpi(benchmark::State& state) {
  const LoadedSheet& sheet = SampleSheet();
  const fs::path out = ScratchFolder() / "bench.png";
  ExportOptions options = SheetExportOptions();
  options.page = 1;
  options.dpi = 200;
  for (auto _ : state) {
    const ExportResult result = ExportImages(sheet.pages, out, options);
    if (!result.ok || result.files.size() != 1) state.SkipWithError("export");
  }
  std::error_code ec;
  state.counters["kB"] = static_cast<double>(fs::file_size(out, ec)) / 1000;
}
BENCHMARK(BM_PngPage200Dpi)->Unit(benchmark::kMillisecond);

void BM_Pdf24Pages(benchmark::State& state) {
  const LoadedSheet& sample = SampleSheet();
  SheetData data = sample.document.data;
  // 144 columns: the sample's 24 samples four times over, 24 pages.
  for (int row = 1; row <= SheetData::kColumns; ++row) {
    data.columns.Set(row, column_field::kFirstSample,
                     std::to_string((row - 1) % 24 + 1));
  }
  const SheetPageSource pages(data, sample.installation.sys,
                              sample.installation.fonts, A4Paper);
  const fs::path out = ScratchFolder() / "bench.pdf";
  for (auto _ : state) {
    const ExportResult result = ExportPdf(pages, out, SheetExportOptions());
    if (!result.ok || result.files.size() != 1) state.SkipWithError("export");
  }
  state.counters["pages"] = data.PageCount();
  std::error_code ec;
  state.counters["kB"] = static_cast<double>(fs::file_size(out, ec)) / 1000;
}
BENCHMARK(BM_Pdf24Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace farn6
