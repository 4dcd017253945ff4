// Runs the benchmarks with the data-sheet program's string table.
#include <benchmark/benchmark.h>

#include "common/text/string_table.h"
#include "resources/sht_strings.h"

int main(int argc, char** argv) {
  farn6::RegisterStringTable(farn6::ShtStringTable());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
