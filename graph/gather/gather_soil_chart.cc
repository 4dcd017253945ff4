#include "graph/gather/gather_soil_chart.h"

#include <cstdio>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/gather/file_list.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/gather/sample_rows.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/chart_depth.h"
#include "graph/soilchart/soil_chart_items.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace {

constexpr std::string_view kNoRange = "-";
constexpr std::string_view kMissing = "_";
constexpr size_t kSampleNumberBytes = 9;
// Grain fractions in the order the chart reads them: clay, silt, sand,
// gravel.
constexpr int kGrainFields[] = {14, 13, 12, 11};
// Text items 1 to 3: classification name, its symbol, test condition.
constexpr int kClassNameField = 23, kClassSymbolField = 24,
              kTestConditionField = 34;
constexpr int kFirstValueItem = 4;

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The classification name without its bracketed symbol: cut before the
// first "(", else before the first "（", when either is not at the start.
std::string ClassName(std::string_view text) {
  size_t at = FindCp932(text, "(");
  if (at == std::string_view::npos || at == 0)
    at = FindCp932(text, Utf8ToCp932("（"));
  if (at == std::string_view::npos || at == 0) return std::string(text);
  return std::string(text.substr(0, at));
}

// A depth as a record carries it, or nothing beyond the chart's depths.
std::optional<std::string> RecordDepth(double depth) {
  std::string text = Format("%.2f", depth);
  if (IsDepthOutOfRange(text)) return std::nullopt;
  return text;
}

// An N value beyond the chart's depths is left out, and `out_of_range`
// set.
std::string NValuePart(const SampleRows& rows, int j, bool& out_of_range) {
  if (j > rows.nvalue_count()) return std::string(kNoNValuePart);
  const double depth =
      NumericValue(rows.NValueField(j, nvalue_field::kDepth)).value_or(0);
  const std::string& text = rows.NValueField(j, nvalue_field::kNValue);
  // "-" and the like record no drive: the depth alone and no text.
  const std::optional<NValueReading> reading = ReadNValue(text);
  const std::optional<std::string> at =
      RecordDepth(reading ? NValueDepth(depth, *reading) : depth);
  if (!at) {
    out_of_range = true;
    return std::string(kNoNValuePart);
  }
  if (!reading) return *at + ",,";
  std::string n = text;
  if (rows.NValueField(j, nvalue_field::kGraphBreak) == "1") n += "_";
  return *at + "," + EncodeCsvField(n) + ",";
}

// A sample beyond the chart's depths is left out, and `out_of_range` set.
void AppendSamplePart(const SoilChartTables& soil, const SampleRows& rows,
                      int j, std::string& line, SoilChartGathering& result,
                      bool& out_of_range) {
  const std::optional<double> mean = rows.MeanDepth(j);
  // Rows past the samples, and empty rows among them, are no samples.
  if (!mean) {
    line += NoSamplePart();
    return;
  }
  const std::optional<std::string> top =
      RecordDepth(*NumericValue(rows.TestField(j, test_field::kDepth)));
  const std::optional<std::string> bottom = RecordDepth(*rows.BottomDepth(j));
  const std::optional<std::string> middle = RecordDepth(*mean);
  if (!top || !bottom || !middle) {
    out_of_range = true;
    line += NoSamplePart();
    return;
  }
  // The sample number is cut on a character boundary.
  line += EncodeCsvField(Cp932Prefix(
      rows.TestField(j, test_field::kSampleNumber), kSampleNumberBytes));
  line += "," + *top + "," + *bottom + "," + *middle;
  line += rows.has_elevation() ? Format(",%.2f", rows.elevation() - *mean)
                               : "," + std::string(kMissing);
  for (int field : kGrainFields) {
    const std::optional<double> value = NumericValue(rows.TestField(j, field));
    line += value ? Format(",%g", *value) : "," + std::string(kMissing);
  }
  line += "," + EncodeCsvField(ClassName(rows.TestField(j, kClassNameField)));
  line += "," + EncodeCsvField(rows.TestField(j, kClassSymbolField));
  line += "," + EncodeCsvField(rows.TestField(j, kTestConditionField));
  for (int item = kFirstValueItem; item <= SoilChartTables::kItems; ++item) {
    const std::string& number = soil.items.Get(item, item_field::kNumber);
    const long field = IsNumeric(number) ? ParseLong(number) : 0;
    std::optional<double> value;
    if (field >= variable::kFirstTestField && field <= variable::kLastNamedTest)
      value = NumericValue(rows.TestField(j, static_cast<int>(field)));
    if (!value) {
      line += "," + std::string(kMissing);
      continue;
    }
    line += Format(",%g", *value);
    result.items[item - 1].Add(*value);
  }
}

std::string FileLine(const SoilChartTables& soil, int row) {
  std::string line;
  for (int cell = 1; cell <= SoilChartTables::kFileFields; ++cell) {
    if (cell > 1) line.push_back(',');
    line += EncodeCsvField(soil.files.Get(row, cell));
  }
  return line;
}

}  // namespace

SearchCondition SoilChartCondition(const SoilChartTables& soil) {
  return {soil.Setting(soil_line::kConditionKey),
          soil.Setting(soil_line::kConditionLower),
          soil.Setting(soil_line::kConditionUpper),
          {}};
}

void SetSoilChartCondition(SoilChartTables& soil,
                           const SearchCondition& condition) {
  soil.SetSetting(soil_line::kConditionKey, condition.key);
  soil.SetSetting(soil_line::kConditionLower, condition.lower);
  soil.SetSetting(soil_line::kConditionUpper, condition.upper);
}

std::string NoSamplePart() { return Utf8ToCp932(" ,Ｄ,Ｄ,ｍ,ｈ"); }

SoilChartGathering GatherSoilChart(SoilChartTables& soil,
                                   const SheetSource& source) {
  SoilChartGathering result;
  const SearchCondition condition = SoilChartCondition(soil);
  const std::optional<int> key = ConditionKey(condition.key);
  const bool by_elevation = soil.Setting(soil_line::kSampleElevations) == "1";

  std::vector<std::string> data;
  int block = 0;
  for (int row = 1; row <= SoilChartTables::kFiles; ++row) {
    if (!FileRowInUse(soil.files, row)) continue;
    data.push_back("$$Z" + std::to_string(++block));
    // The file row is written even for a file that gives nothing, so the
    // document keeps its whole list.
    data.push_back(FileLine(soil, row));
    GatheredFile& file = result.files.emplace_back();
    const std::string& cell = soil.files.Get(row, soil_file_cell::kPath);
    file.path = ListedFilePath(cell, source.document_folder);
    const bool has_elevation =
        NumericValue(soil.files.Get(row, soil_file_cell::kElevation))
            .has_value();
    if (!has_elevation && (by_elevation || (key && NeedsElevation(*key)))) {
      result.messages.push_back(Message::Numbered(grf_string::kNoElevation)
                                    .WithDetail(PathForMessage(file.path)));
      continue;
    }
    std::string bytes;
    const SourceOutcome outcome =
        ReadListedFile(source, cell, file.path, bytes, result.messages);
    file.unreadable = outcome != SourceOutcome::kRead;
    if (outcome == SourceOutcome::kCancelled) break;
    if (outcome == SourceOutcome::kSkipped) continue;
    file.read = true;
    SampleRows rows = SampleRows::FromSheetText(bytes);
    rows.SetElevation(soil.files.Get(row, soil_file_cell::kElevation));
    bool out_of_range = false;
    for (int j = 1; j <= rows.row_count(); ++j) {
      if (key && EvaluateCondition(condition, rows.Value(*key, j)) ==
                     ConditionResult::kFail)
        continue;
      std::string line = NValuePart(rows, j, out_of_range);
      AppendSamplePart(soil, rows, j, line, result, out_of_range);
      data.push_back(std::move(line));
      ++file.samples;
    }
    if (out_of_range) {
      result.messages.push_back(Message::Numbered(grf_string::kDepthOutOfRange,
                                                  PathForMessage(file.path)));
    }
  }
  soil.data = std::move(data);
  for (int item = 1; item <= SoilChartTables::kItems; ++item) {
    const ValueRange& range = result.items[item - 1];
    soil.items.Set(item, item_field::kMin, range.MinText(kNoRange));
    soil.items.Set(item, item_field::kMax, range.MaxText(kNoRange));
  }
  result.gathered = true;
  return result;
}

bool ReadBoringLayers(SoilChartTables& soil, const SheetSource& source,
                      Messages& messages) {
  const int in_use = FilesInUse(soil.files);
  if (in_use == 0) return true;
  long number = ParseLong(soil.Setting(soil_line::kBoringFile));
  if (number < 1 || number > in_use) {
    number = 1;
    soil.SetSetting(soil_line::kBoringFile, "1");
  }
  // The No. counts rows in use, which the dialog packed.
  int row = 0;
  for (int r = 1, seen = 0; r <= SoilChartTables::kFiles; ++r) {
    if (FileRowInUse(soil.files, r) && ++seen == number) {
      row = r;
      break;
    }
  }
  std::filesystem::path path;
  std::string bytes;
  const SourceOutcome outcome =
      ReadListedFile(source, soil.files.Get(row, soil_file_cell::kPath), path,
                     bytes, messages);
  if (outcome == SourceOutcome::kCancelled) return false;
  if (outcome == SourceOutcome::kSkipped) return true;
  SheetData sheet;
  ParseCurrentVersion(SplitLinesKeepingEnds(bytes), sheet);
  bool out_of_range = false;
  for (int r = 1; r <= SoilChartTables::kLayers; ++r) {
    soil.layers.ClearRow(r);
    for (int f = 1; f <= SoilChartTables::kLayerFileFields; ++f)
      soil.layers.Set(r, f, sheet.layers.Get(r, f));
    out_of_range |= IsDepthOutOfRange(soil.layers.Get(r, layer_field::kDepth));
  }
  // The layers are kept as the sheet has them; the column ends above the
  // first layer beyond the chart's depths.
  if (out_of_range) {
    messages.push_back(
        Message::Numbered(grf_string::kDepthOutOfRange, PathForMessage(path)));
  }
  // The style is the file's own (its magic line): a list row filled
  // without the file dialog, as on the command line, may not say it.
  const ExaminedFile examined = ExamineSheetText(bytes, ChartKind::kSoilChart);
  soil.SetSetting(soil_line::kBoringStyle,
                  examined.kind == ExaminedKind::kSheet
                      ? std::to_string(examined.style)
                      : soil.files.Get(row, soil_file_cell::kStyle));
  return true;
}

}  // namespace farn6
