// Gathering from listed files. Any bytes, read as a data sheet and as an
// external file, give data lines a document carries and reads back
// unchanged, soil-chart records of 26 fields with depths of the chart's
// range, and ranges that hold what was written. A document of any kind
// then gathers again from the listed files the input carries, with its own
// search conditions, variables, boring file and external rows, and its fits
// and classes are computed.
//
// Input: a data sheet, or a graph document followed by the files it lists
// (the n-th file read gets part n, in turn), separated by
// fuzz::kPartSeparator.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "fuzz/fuzz_support.h"
#include "graph/app/chart_results.h"
#include "graph/gather/file_list.h"
#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/gather/regather.h"
#include "graph/model/graph_file.h"
#include "graph/model/plot_file_fields.h"
#include "graph/soilchart/chart_depth.h"
#include "graph/soilchart/soil_chart_items.h"
#include "graph/soilchart/soil_chart_records.h"

namespace farn6 {
namespace {

// Variables 1 to 53 of the pick lists.
constexpr size_t kPickedVariables = 53;

SheetSource FromBytes(std::string_view bytes) {
  SheetSource source;
  source.read = [bytes](const std::filesystem::path&) {
    return std::optional<std::string>(std::string(bytes));
  };
  return source;
}

// The listed files of a document: the n-th read gets part n, in turn.
SheetSource FromParts(const std::vector<std::string_view>& files) {
  SheetSource source;
  auto next = std::make_shared<size_t>(0);
  source.read = [files, next](const std::filesystem::path&) {
    if (files.empty()) return std::optional<std::string>();
    return std::optional<std::string>(
        std::string(files[(*next)++ % files.size()]));
  };
  return source;
}

// Depth fields of the records (N depth, top, bottom, mean) are chart
// depths or no numbers at all.
void CheckRecordDepths(const std::vector<std::string>& data) {
  for (const SoilChartFileBlock& block : ReadSoilChartData(data)) {
    for (const SoilChartRecord& record : block.records) {
      for (int field : {record_field::kNValueDepth, record_field::kTopDepth,
                        record_field::kBottomDepth, record_field::kMeanDepth}) {
        fuzz::Check(!IsDepthOutOfRange(record.Field(field)),
                    "a record carries a depth beyond the chart's range");
      }
    }
  }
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
  CheckRecordDepths(soil.data);
  SoilChartTables again;
  ParseSoilChartDocument(SplitLines(FormatSoilChartDocument(soil)), again);
  fuzz::Check(again.data == soil.data,
              "gathered data do not read back from the document");
}

bool FiniteOrEmpty(const std::string& text) {
  return !IsNumeric(text) || std::isfinite(ParseDouble(text));
}

void CheckFits(const ScatterTables& scatter) {
  for (int row = 0; row <= PlotTables::kFiles; ++row) {
    for (int cell : {scatter_file_field::kR, scatter_file_field::kA0,
                     scatter_file_field::kA1}) {
      fuzz::Check(FiniteOrEmpty(scatter.files.Get(row, cell)),
                  "a fit that is no number");
    }
    const std::string& r = scatter.files.Get(row, scatter_file_field::kR);
    if (IsNumeric(r)) {
      fuzz::Check(std::fabs(ParseDouble(r)) <= 1 + 1e-9,
                  "a correlation beyond -1 to 1");
    }
  }
}

void CheckClasses(const HistogramTables& histogram) {
  long counted = 0;
  for (const int count : histogram.class_counts) {
    fuzz::Check(count >= 0, "a negative class count");
    counted += count;
  }
  const std::string& n =
      histogram.files.Get(kAllDataRow, histogram_all_field::kN);
  if (IsNumeric(n)) {
    fuzz::Check(counted <= ParseLong(n), "more counted than gathered");
  }
}

// A document gathered again from the files of the input, then its fits or
// classes computed; what it writes reads back.
void CheckDocument(const std::vector<std::string_view>& parts) {
  GraphTables tables;
  const GraphReadResult read =
      ReadGraphDocumentText(parts[0], tables, ChartKind::kSoilChart, false);
  if (!read.ok()) return;
  const ChartKind kind = *read.kind;
  const std::vector<std::string_view> files(parts.begin() + 1, parts.end());
  const RegatherResult gathered = Regather(tables, kind, FromParts(files));
  if (!gathered.gathered) return;
  const GraphSettings settings;
  switch (kind) {
    case ChartKind::kSoilChart:
      CheckRecordDepths(tables.soil.data);
      break;
    case ChartKind::kScatter:
      ComputeScatterResults(tables.scatter, settings);
      CheckFits(tables.scatter);
      break;
    case ChartKind::kHistogram:
      ComputeHistogramResults(tables.histogram, settings);
      CheckClasses(tables.histogram);
      break;
  }
  const std::string written = FormatGraphDocument(tables, kind);
  GraphTables again;
  fuzz::Check(ReadGraphDocumentText(written, again, kind, false).kind == kind,
              "a gathered document reads back as another kind");
  fuzz::Check(FormatGraphDocument(again, kind) == written,
              "a gathered document does not read back as written");
}

// Every variable in turn over the inputs: X of the scatter plot and the
// histogram's variable follow the input's length.
void CheckPlots(std::string_view bytes) {
  const std::string variable =
      std::to_string(1 + bytes.size() % kPickedVariables);
  ScatterTables scatter;
  scatter.files.Set(1, plot_file_field::kPath, "a.shw");
  scatter.files.Set(1, plot_file_field::kElevation, "1");
  scatter.files.Set(2, plot_file_field::kPath, "ext.csv");
  scatter.files.Set(2, plot_file_field::kPointNumber, "Ext_file");
  scatter.settings.Set(2, 1, "49");
  scatter.settings.Set(6, 1, variable);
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
  histogram.settings.Set(6, 1, variable);
  GatherHistogram(histogram, FromBytes(bytes));
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts =
      farn6::fuzz::SplitParts(farn6::fuzz::AsText(data, size), 1);
  // One part is a data sheet; a document's files are sheets too.
  const std::string_view sheet = parts.size() > 1 ? parts[1] : parts[0];
  farn6::CheckSoilChart(sheet);
  farn6::CheckPlots(sheet);
  if (parts.size() > 1) farn6::CheckDocument(parts);
  return 0;
}
