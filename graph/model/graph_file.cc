#include "graph/model/graph_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "common/text/cp932.h"
#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/model/file_problem.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr size_t kMinMagicLine = 3, kMaxMagicLine = 61;
// Settings line 6 is the boring file No.; this line only names it.
constexpr int kBoringFileSetting = 6;
constexpr std::string_view kBoringFileNote = "=柱状図描画ZNo.";
constexpr int kDataFileLineFields = SoilChartTables::kFileFields;

bool Contains(std::string_view line, std::string_view what) {
  return line.find(what) != std::string_view::npos;
}

// Row 0 of the plot file lists is saved too, which TextTable::Set refuses.
void SetCell(TextTable& table, int row, int field, std::string_view value) {
  if (row == 0) {
    if (field >= 1 && field <= table.fields()) table.At(0, field) = value;
  } else {
    table.Set(row, field, value);
  }
}

void SetRecord(TextTable& table, int row, std::string_view line, int fields) {
  const std::vector<std::string> values = SplitCsvRecord(line, fields);
  for (int f = 1; f <= fields; ++f) SetCell(table, row, f, values[f - 1]);
}

// A line break inside a text would end the record there.
std::string OneLineField(std::string_view field) {
  std::string out(field);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

void AppendRecord(std::string& out, const TextTable& table, int row,
                  int fields) {
  for (int f = 1; f <= fields; ++f) {
    if (f > 1) out.push_back(',');
    out += EncodeCsvField(OneLineField(table.Get(row, f)));
  }
  out += kCrLf;
}

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += kCrLf;
}

void AppendData(std::string& out, const std::vector<std::string>& data) {
  for (const std::string& line : data) AppendLine(out, line);
}

// A settings line that a dialog stored with its line end already attached
// keeps just that one end.
std::string SettingsLine(std::string_view text) {
  if (text.size() >= 2 && text.substr(text.size() - 2) == kCrLf)
    text.remove_suffix(2);
  return EncodeDollarLine(OneLineField(text));
}

int LeadingInt(std::string_view text) {
  return static_cast<int>(std::clamp<long>(ParseLong(text), INT_MIN, INT_MAX));
}

}  // namespace

std::optional<ChartKind> RecognizeGraphDocument(std::string_view first_line,
                                                bool count_line_end) {
  const std::string_view line =
      count_line_end ? first_line : StripLineEnd(first_line);
  if (line.size() < kMinMagicLine || line.size() > kMaxMagicLine) return {};
  // The magics without the "00" that follows them in files we write.
  if (Contains(line, "$$_GRKAPRA3")) return ChartKind::kSoilChart;
  if (Contains(line, "$$_GPKAPRA3")) return ChartKind::kScatter;
  if (Contains(line, "$$_GHKAPRA3")) return ChartKind::kHistogram;
  return {};
}

void ParseSoilChartDocument(const std::vector<std::string>& lines,
                            SoilChartTables& soil) {
  char section = 0;
  int row = 1;
  bool in_data = false;       // after a "$$Z" line, up to the next "$$"
  bool after_marker = false;  // the line right after "$$Z": its file row
  int file_row = 0;
  for (const std::string& line : lines) {
    if (Contains(line, "$$Z")) {
      in_data = true;
      after_marker = true;
      soil.data.push_back(line);
      continue;
    }
    if (Contains(line, "$$")) {
      section = line.size() > 2 ? line[2] : 0;
      row = 1;
      in_data = false;
      after_marker = false;
      continue;
    }
    if (in_data) {
      soil.data.push_back(line);
      if (after_marker && ++file_row <= SoilChartTables::kFiles)
        SetRecord(soil.files, file_row, line, kDataFileLineFields);
      after_marker = false;
      continue;
    }
    switch (section) {
      case 'M':
        if (row <= SoilChartTables::kSettingsLines)
          soil.SetSetting(row, DecodeDollarLine(line));
        break;
      case 'A':
        if (row <= SoilChartTables::kLayers)
          SetRecord(soil.layers, row, line, SoilChartTables::kLayerFileFields);
        break;
      case 'O':
        if (row <= SoilChartTables::kItems)
          SetRecord(soil.items, row, line, SoilChartTables::kItemFields);
        break;
      default:
        break;
    }
    ++row;
  }
}

namespace {

enum class PlotSection {
  kNone,
  kSettings,
  kFiles,
  kConditions,
  kCounts,
  kData
};

void ParsePlotDocument(const std::vector<std::string>& lines, PlotTables& plot,
                       HistogramTables* histogram) {
  PlotSection section = PlotSection::kNone;
  int row = 1;
  for (const std::string& line : lines) {
    if (Contains(line, "$$M")) {
      section = PlotSection::kSettings;
      row = 1;
      continue;
    }
    if (Contains(line, "$$F")) {
      section = PlotSection::kFiles;
      row = 0;
      continue;
    }
    if (Contains(line, "$$S")) {
      section = PlotSection::kConditions;
      row = 1;
      continue;
    }
    if (histogram && Contains(line, "$$H")) {
      section = PlotSection::kCounts;
      row = 1;
      continue;
    }
    if (Contains(line, "$$Z")) section = PlotSection::kData;
    switch (section) {
      case PlotSection::kNone:
        // The magic line and anything before the first section: the
        // gathered data begin with their first "$$Z" line.
        break;
      case PlotSection::kData:
        plot.data.push_back(line);
        break;
      case PlotSection::kSettings:
        if (row <= PlotTables::kSettingsRows)
          SetRecord(plot.settings, row++, line, PlotTables::kSettingsFields);
        break;
      case PlotSection::kFiles:
        if (row <= PlotTables::kFiles)
          SetRecord(plot.files, row++, line, PlotTables::kFileFields);
        break;
      case PlotSection::kConditions:
        if (row <= PlotTables::kConditions)
          SetRecord(plot.conditions, row++, line, PlotTables::kConditionFields);
        break;
      case PlotSection::kCounts:
        if (row++ == 1) {
          const std::vector<std::string> values =
              SplitCsvRecord(line, HistogramTables::kClassCounters);
          for (int k = 0; k < HistogramTables::kClassCounters; ++k)
            histogram->class_counts[k] = LeadingInt(values[k]);
        }
        break;
    }
  }
}

void AppendPlotSections(std::string& out, const PlotTables& plot) {
  AppendLine(out, "$$M");
  for (int r = 1; r <= PlotTables::kSettingsRows; ++r)
    AppendRecord(out, plot.settings, r, PlotTables::kSettingsFields);
  AppendLine(out, "$$F");
  AppendRecord(out, plot.files, 0, PlotTables::kFileFields);
  for (int r = 1; r <= PlotTables::kFiles && !plot.files.Get(r, 1).empty();
       ++r) {
    AppendRecord(out, plot.files, r, PlotTables::kFileFields);
  }
  AppendLine(out, "$$S");
  for (int r = 1; r <= PlotTables::kConditions; ++r)
    AppendRecord(out, plot.conditions, r, PlotTables::kConditionFields);
}

}  // namespace

void ParseScatterDocument(const std::vector<std::string>& lines,
                          ScatterTables& scatter) {
  ParsePlotDocument(lines, scatter, nullptr);
}

void ParseHistogramDocument(const std::vector<std::string>& lines,
                            HistogramTables& histogram) {
  ParsePlotDocument(lines, histogram, &histogram);
}

std::string FormatSoilChartDocument(const SoilChartTables& soil) {
  std::string out;
  AppendLine(out, kSoilChartMagic);
  AppendLine(out, SettingsLine(soil.Setting(kBoringFileSetting)) +
                      Utf8ToCp932(kBoringFileNote));
  AppendLine(out, "$$M");
  for (int i = 1; i <= SoilChartTables::kSettingsLines; ++i)
    AppendLine(out, SettingsLine(soil.Setting(i)));
  AppendLine(out, "$$A");
  for (int r = 1;
       r <= SoilChartTables::kLayers && IsNumeric(soil.layers.Get(r, 1)); ++r) {
    AppendRecord(out, soil.layers, r, SoilChartTables::kLayerFileFields);
  }
  AppendLine(out, "$$O");
  for (int r = 1; r <= SoilChartTables::kItems; ++r)
    AppendRecord(out, soil.items, r, SoilChartTables::kItemFields);
  AppendData(out, soil.data);
  return out;
}

std::string FormatScatterDocument(const ScatterTables& scatter) {
  std::string out;
  AppendLine(out, kScatterMagic);
  AppendPlotSections(out, scatter);
  AppendData(out, scatter.data);
  return out;
}

std::string FormatHistogramDocument(const HistogramTables& histogram) {
  std::string out;
  AppendLine(out, kHistogramMagic);
  AppendPlotSections(out, histogram);
  AppendLine(out, "$$H");
  // The 52nd counter only when it holds something, so files stay as they
  // were read.
  const int stored = histogram.class_counts.back() != 0
                         ? HistogramTables::kClassCounters
                         : HistogramTables::kStoredCounters;
  std::string counts;
  for (int k = 0; k < stored; ++k) {
    counts += std::to_string(histogram.class_counts[k]);
    counts += ',';
  }
  AppendLine(out, counts);
  AppendData(out, histogram.data);
  return out;
}

std::string FormatGraphDocument(const GraphTables& tables, ChartKind kind) {
  switch (kind) {
    case ChartKind::kScatter:
      return FormatScatterDocument(tables.scatter);
    case ChartKind::kHistogram:
      return FormatHistogramDocument(tables.histogram);
    case ChartKind::kSoilChart:
      break;
  }
  return FormatSoilChartDocument(tables.soil);
}

int NotAGraphDocumentId(ChartKind current) {
  switch (current) {
    case ChartKind::kScatter:
      return grf_string::kNotAScatterFile;
    case ChartKind::kHistogram:
      return grf_string::kNotAHistogramFile;
    case ChartKind::kSoilChart:
      break;
  }
  return grf_string::kNotAGraphFile;
}

GraphReadResult ReadGraphDocumentText(std::string_view bytes,
                                      GraphTables& tables, ChartKind current,
                                      bool count_line_end) {
  GraphReadResult result;
  const std::vector<std::string> with_ends = SplitLinesKeepingEnds(bytes);
  const std::optional<ChartKind> kind = RecognizeGraphDocument(
      with_ends.empty() ? std::string_view() : with_ends.front(),
      count_line_end);
  if (!kind) {
    result.messages.push_back(Message::Numbered(NotAGraphDocumentId(current)));
    return result;
  }
  const std::vector<std::string> lines = SplitLines(bytes);
  // Read into fresh tables and take them only once the whole file is read.
  switch (*kind) {
    case ChartKind::kSoilChart: {
      SoilChartTables soil;
      soil.Clear();
      ParseSoilChartDocument(lines, soil);
      tables.soil = std::move(soil);
      break;
    }
    case ChartKind::kScatter: {
      ScatterTables scatter;
      ParseScatterDocument(lines, scatter);
      tables.scatter = std::move(scatter);
      break;
    }
    case ChartKind::kHistogram: {
      HistogramTables histogram;
      ParseHistogramDocument(lines, histogram);
      tables.histogram = std::move(histogram);
      break;
    }
  }
  result.kind = kind;
  return result;
}

GraphReadResult ReadGraphDocumentFile(const std::filesystem::path& path,
                                      GraphTables& tables, ChartKind current,
                                      bool count_line_end) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    GraphReadResult result;
    result.messages.push_back(UnreadableFileMessage(path));
    return result;
  }
  return ReadGraphDocumentText(*bytes, tables, current, count_line_end);
}

}  // namespace farn6
