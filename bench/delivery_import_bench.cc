// How fast electronic-delivery files become sheets: the shared deliveries
// converted in one process as `sht --import-delivery` does (the target is
// 200 borings a second on one core, test summaries included), and the
// boring reader over files of growing size, which must grow linearly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "common/install/install_location.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/delivery/boring_reader.h"
#include "sheet/entry/sheet_from_delivery.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

void BM_DeliveryFolderConvert(benchmark::State& state) {
  setenv("VELGRIN_ROOT", (ScratchFolder() / "drives").c_str(), 1);
  SheetInstallation installation;
  installation.context.seed_content = DefaultInstallContent();
  const fs::path in = fs::path(FARN6_SOURCE_DIR) / "tests/data/delivery";
  const fs::path out = ScratchFolder() / "delivery";
  int borings = 0;
  for (auto _ : state) {
    const DeliveryBatchResult result =
        ImportDeliveryFolder(in, out, installation, [](const std::string&) {});
    if (result.converted != result.borings) state.SkipWithError("refused");
    borings += result.converted;
  }
  state.SetItemsProcessed(borings);
  state.counters["borings/s"] =
      benchmark::Counter(borings, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DeliveryFolderConvert)->Unit(benchmark::kMillisecond);

// A 4.00 boring of `rows` layers, SPT rows and samples.
std::string BoringOfRows(int rows) {
  std::string body =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<ボーリング情報 DTD_version=\"4.00\"><コア情報>";
  for (int i = 1; i <= rows; ++i) {
    const std::string depth = std::to_string(i) + ".00";
    body +=
        "<工学的地質区分名現場土質名><工学的地質区分名現場土質名_下端深度>" +
        depth +
        "</工学的地質区分名現場土質名_下端深度>"
        "<工学的地質区分名現場土質名_工学的地質区分名現場土質名>礫混じり砂"
        "</工学的地質区分名現場土質名_工学的地質区分名現場土質名>"
        "</工学的地質区分名現場土質名>"
        "<標準貫入試験><標準貫入試験_開始深度>" +
        depth +
        "</標準貫入試験_開始深度><標準貫入試験_0_100打撃回数>5"
        "</標準貫入試験_0_100打撃回数><標準貫入試験_0_100貫入量>100"
        "</標準貫入試験_0_100貫入量><標準貫入試験_合計打撃回数>5"
        "</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>100"
        "</標準貫入試験_合計貫入量></標準貫入試験>";
  }
  return body + "</コア情報></ボーリング情報>\n";
}

void BM_BoringReadBySize(benchmark::State& state) {
  const std::string bytes = BoringOfRows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const BoringReadResult read = ParseBoringXml(bytes, "BED0001.XML");
    benchmark::DoNotOptimize(read.data->layers.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BoringReadBySize)
    ->RangeMultiplier(8)
    ->Range(64, 32768)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace farn6
