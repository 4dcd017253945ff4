#include "graph/app/graph_command_line.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "common/install/install_context.h"
#include "common/text/cp932.h"
#include "common/text/records.h"
#include "graph/app/chart_results.h"
#include "graph/app/graph_page.h"
#include "graph/gather/file_list.h"
#include "graph/gather/regather.h"
#include "graph/histogram/histogram_classes.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace {

// "cannot read IN: <the messages>" and the like, one line for stderr.
std::string FileRefusal(std::string_view what,
                        const std::filesystem::path& path,
                        const Messages& messages) {
  std::string text = std::string(what) + path.string() + ":";
  for (const Message& m : messages) text += " " + MessageText(m);
  return text;
}

// Soil chart graph items: the number plotted and the test name.
constexpr int kItemNumberField = 1;
constexpr int kItemNameField = 4;
constexpr int kPathCell = plot_file_field::kPath;
constexpr int kSurveyCell = plot_file_field::kSurveyName;
constexpr int kPointCell = plot_file_field::kPointNumber;
constexpr int kScatterConditionCell = scatter_file_field::kConditionKey;
constexpr int kHistogramConditionCell = histogram_file_field::kConditionKey;

std::string Text(const std::string& cp932) {
  return JsonString(Cp932ToUtf8(cp932));
}

const char* KindName(ChartKind kind) {
  switch (kind) {
    case ChartKind::kScatter:
      return "scatter";
    case ChartKind::kHistogram:
      return "histogram";
    case ChartKind::kSoilChart:
      break;
  }
  return "soil_chart";
}

bool RowInUse(const TextTable& files, int row) {
  return FileRowInUse(files, row);
}

// A stored number at full precision, or null.
std::string Number(const std::string& text) {
  if (!IsNumeric(text)) return "null";
  const double value = ParseDouble(text);
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string Number(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return "null";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", *value);
  return buffer;
}

// The records of each file's block of the gathered data; the soil chart's
// blocks start with the file's row, which is no sample.
std::vector<int> BlockSamples(const std::vector<std::string>& data,
                              bool row_first) {
  std::vector<int> counts;
  bool row_pending = false;
  for (const std::string& line : data) {
    if (line.rfind("$$Z", 0) == 0) {
      counts.push_back(0);
      row_pending = row_first;
      continue;
    }
    if (line.find("$$") != std::string::npos || counts.empty()) continue;
    if (row_pending) {
      row_pending = false;
      continue;
    }
    ++counts.back();
  }
  return counts;
}

std::string FitObject(const TextTable& files, int row) {
  return "{\"n\": " + Number(files.Get(row, scatter_file_field::kN)) +
         ", \"a0\": " + Number(files.Get(row, scatter_file_field::kA0)) +
         ", \"a1\": " + Number(files.Get(row, scatter_file_field::kA1)) +
         ", \"r\": " + Number(files.Get(row, scatter_file_field::kR)) + "}";
}

std::string ScatterResults(const ScatterTables& scatter) {
  std::string out = "{\"files\": [";
  bool first = true;
  for (int row = 1; row <= PlotTables::kFiles; ++row) {
    if (!RowInUse(scatter.files, row)) continue;
    if (!first) out += ", ";
    first = false;
    out += FitObject(scatter.files, row);
  }
  return out + "], \"all\": " + FitObject(scatter.files, kAllDataRow) + "}";
}

std::string HistogramResults(const HistogramTables& histogram) {
  const TextTable& layout = histogram.settings;
  const HistogramOutcome classes = HistogramClasses(
      {layout.Get(histogram_row::kXScale, scale_field::kFrom),
       layout.Get(histogram_row::kXScale, scale_field::kTo),
       layout.Get(histogram_row::kXScale, scale_field::kStep)});
  std::string boundaries = "[", counts = "[";
  if (classes.result) {
    const std::vector<double>& b = classes.result->boundaries;
    for (size_t k = 0; k < b.size(); ++k)
      boundaries += (k ? ", " : "") + Number(b[k]);
    for (size_t k = 0; k <= b.size() && k < histogram.class_counts.size(); ++k)
      counts += (k ? ", " : "") + std::to_string(histogram.class_counts[k]);
  }
  const TextTable& files = histogram.files;
  return "{\"boundaries\": " + boundaries + "], \"counts\": " + counts +
         "], \"n\": " +
         Number(files.Get(kAllDataRow, histogram_all_field::kN)) +
         ", \"mean\": " +
         Number(files.Get(kAllDataRow, histogram_all_field::kMean)) +
         ", \"sd\": " +
         Number(files.Get(kAllDataRow, histogram_all_field::kDeviation)) +
         ", \"min\": " +
         Number(layout.Get(histogram_row::kClasses, classes_field::kDataMin)) +
         ", \"max\": " +
         Number(layout.Get(histogram_row::kClasses, classes_field::kDataMax)) +
         "}";
}

std::string FileObject(const TextTable& files, int row, int condition_cell,
                       std::optional<int> samples) {
  std::string out =
      "{\"path\": " + Text(files.Get(row, kPathCell)) +
      ", \"survey\": " + Text(files.Get(row, kSurveyCell)) +
      ", \"point\": " + Text(files.Get(row, kPointCell)) +
      ", \"samples\": " + (samples ? std::to_string(*samples) : "null") +
      ", \"condition\": ";
  if (condition_cell == 0) return out + "null}";
  return out + "{\"key\": " + Text(files.Get(row, condition_cell)) +
         ", \"from\": " + Text(files.Get(row, condition_cell + 1)) +
         ", \"to\": " + Text(files.Get(row, condition_cell + 2)) + "}}";
}

// The files in use, each with the samples of its block of the data (the
// k-th block is the k-th file in use).
std::string FilesArray(const TextTable& files, int rows, int condition_cell,
                       const std::vector<int>& samples) {
  std::string out = "[";
  size_t block = 0;
  for (int row = 1; row <= rows; ++row) {
    if (!RowInUse(files, row)) continue;
    if (block > 0) out += ", ";
    out +=
        FileObject(files, row, condition_cell,
                   block < samples.size() ? std::optional<int>(samples[block])
                                          : std::nullopt);
    ++block;
  }
  return out + "]";
}

std::string SoilItems(const SoilChartTables& soil) {
  std::string out = "{\"items\": [";
  bool first = true;
  for (int row = 1; row <= SoilChartTables::kItems; ++row) {
    const std::string& number = soil.items.Get(row, kItemNumberField);
    if (!IsNumeric(number)) continue;
    if (!first) out += ", ";
    first = false;
    out += "{\"item\": " + std::to_string(row) +
           ", \"number\": " + Text(number) +
           ", \"name\": " + Text(soil.items.Get(row, kItemNameField)) + "}";
  }
  return out + "]}";
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string GraphInfoJson(const GraphDocument& document) {
  const GraphTables& t = document.tables;
  std::string files, variables, results = "{}";
  switch (document.kind) {
    case ChartKind::kSoilChart:
      files = FilesArray(t.soil.files, SoilChartTables::kFiles, 0,
                         BlockSamples(t.soil.data, true));
      variables = SoilItems(t.soil);
      results = "{\"pages\": " +
                std::to_string(GraphPageCount(t, ChartKind::kSoilChart)) + "}";
      break;
    case ChartKind::kScatter:
      files =
          FilesArray(t.scatter.files, PlotTables::kFiles, kScatterConditionCell,
                     BlockSamples(t.scatter.data, false));
      variables =
          "{\"y\": " +
          Text(t.scatter.settings.Get(scatter_row::kYAxis,
                                      axis_field::kVariable)) +
          ", \"x\": " +
          Text(t.scatter.settings.Get(scatter_row::kXAxis,
                                      axis_field::kVariable)) +
          ", \"y_log\": " +
          (t.scatter.settings.Get(scatter_row::kYAxis, axis_field::kLog) == "1"
               ? "true"
               : "false") +
          ", \"x_log\": " +
          (t.scatter.settings.Get(scatter_row::kXAxis, axis_field::kLog) == "1"
               ? "true"
               : "false") +
          "}";
      results = ScatterResults(t.scatter);
      break;
    case ChartKind::kHistogram:
      files = FilesArray(t.histogram.files, PlotTables::kFiles,
                         kHistogramConditionCell,
                         BlockSamples(t.histogram.data, false));
      variables = "{\"x\": " +
                  Text(t.histogram.settings.Get(histogram_row::kClasses,
                                                classes_field::kVariable)) +
                  "}";
      results = HistogramResults(t.histogram);
      break;
  }
  return std::string("{\"kind\": \"") + KindName(document.kind) +
         "\", \"files\": " + files + ", \"variables\": " + variables +
         ", \"results\": " + results + "}\n";
}

GraphCommandResult ConvertGraphDocument(const std::filesystem::path& in,
                                        const std::filesystem::path& out) {
  GraphCommandResult result;
  InstallContext install;  // Save As and loading need no installation
  GraphDocument document(install);
  const GraphDocumentResult loaded = document.LoadFromFrameworkPath(in);
  if (!loaded.ok) {
    result.error = FileRefusal("cannot read ", in, loaded.messages);
    return result;
  }
  const GraphDocumentResult saved = document.SaveAs(out);
  if (!saved.ok) {
    result.error = FileRefusal("cannot write ", out, saved.messages);
    return result;
  }
  result.ok = true;
  return result;
}

RegatherCommandResult RegatherGraphDocument(const std::filesystem::path& in,
                                            const std::filesystem::path& out,
                                            const GraphSettings& settings) {
  RegatherCommandResult result;
  InstallContext install;
  GraphDocument document(install);
  const GraphDocumentResult loaded = document.LoadFromFrameworkPath(in);
  if (!loaded.ok) {
    result.error = FileRefusal("cannot read ", in, loaded.messages);
    return result;
  }
  const RegatherResult gathered = Regather(document.tables, document.kind);
  Messages messages = gathered.messages;
  if (gathered.gathered) {
    const Messages computed =
        document.kind == ChartKind::kScatter
            ? ComputeScatterResults(document.tables.scatter, settings)
        : document.kind == ChartKind::kHistogram
            ? ComputeHistogramResults(document.tables.histogram, settings)
            : Messages{};
    messages.insert(messages.end(), computed.begin(), computed.end());
  }
  for (const Message& m : messages) result.report += MessageText(m) + "\n";
  if (!gathered.gathered || gathered.samples() == 0) {
    result.error = "nothing could be gathered from the files " + in.string() +
                   " lists; nothing written";
    return result;
  }
  const GraphDocumentResult saved = document.SaveAs(out);
  if (!saved.ok) {
    result.error = FileRefusal("cannot write ", out, saved.messages);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace farn6
