// Gathering from listed files: any bytes, read as a data sheet and as an
// external file, give data lines a document carries and reads back
// unchanged, soil-chart records of 26 fields, and ranges that hold what
// was written.
#include <string>

#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "fuzz/fuzz_support.h"
#include "graph/gather/file_list.h"
#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/model/graph_file.h"
#include "graph/model/plot_file_fields.h"
#include "graph/soilchart/soil_chart_items.h"

namespace farn6 {
namespace {

SheetSource FromBytes(std::string_view bytes) {
  SheetSource source;
  source.read = [bytes](const std::filesystem::path&) {
    return std::optional<std::string>(std::string(bytes));
  };
  return source;
}

void CheckSoilChart(std::string_view bytes) {
  SoilChartTables soil;
  soil.Clear();
  soil.files.Set(1, soil_file_cell::kPath, "a.shw");
  soil.files.Set(1, soil_file_cell::kElevation, "+5.0");
  soil.files.Set(2, soil_file_cell::kPath, "b.shw");
  soil.items.Set(4, item_field::kNumber, "7");
  soil.items.Set(5, item_field::kNumber, "30");
  GatherSoilChart(soil, FromBytes(bytes));
  bool after_marker = false;
  for (const std::string& line : soil.data) {
    if (line.rfind("$$Z", 0) == 0) {
      after_marker = true;
      continue;
    }
    fuzz::Check(line.find("$$") == std::string::npos,
                "a record holds a section marker");
    fuzz::Check(line.find('\n') == std::string::npos,
                "a record holds a line end");
    if (!after_marker) {
      const std::vector<std::string> fields = SplitCsvRecord(line, 27);
      fuzz::Check(fields[26].empty(), "a record has more than 26 fields");
    }
    after_marker = false;
  }
  SoilChartTables again;
  ParseSoilChartDocument(SplitLines(FormatSoilChartDocument(soil)), again);
  fuzz::Check(again.data == soil.data,
              "gathered data do not read back from the document");
}

void CheckPlots(std::string_view bytes) {
  ScatterTables scatter;
  scatter.files.Set(1, plot_file_field::kPath, "a.shw");
  scatter.files.Set(1, plot_file_field::kElevation, "1");
  scatter.files.Set(2, plot_file_field::kPath, "ext.csv");
  scatter.files.Set(2, plot_file_field::kPointNumber, "Ext_file");
  scatter.settings.Set(2, 1, "49");
  scatter.settings.Set(6, 1, "53");
  const ScatterGathering result = GatherScatter(scatter, FromBytes(bytes));
  for (const GatheredFile& file : result.files) {
    if (file.y.empty()) continue;
    fuzz::Check(
        result.y.min() <= file.y.min() && file.y.max() <= result.y.max(),
        "a file's range lies outside the overall range");
  }
  ScatterTables again;
  ParseScatterDocument(SplitLines(FormatScatterDocument(scatter)), again);
  fuzz::Check(again.data == scatter.data,
              "scatter data do not read back from the document");

  HistogramTables histogram;
  histogram.files = scatter.files;
  histogram.settings.Set(6, 1, "1");
  GatherHistogram(histogram, FromBytes(bytes));
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = farn6::fuzz::AsText(data, size);
  farn6::CheckSoilChart(input);
  farn6::CheckPlots(input);
  return 0;
}
