/*
 * Backs the command-line uses of a graph document: loading it and saving it under another path,
 * gathering its listed files again and saving the result, and describing it as one line of JSON.
 * The description takes, for each chart kind, the file rows in use, the sample counts of each
 * file's block of gathered data, the variables or items, and the stored results. Blocks are
 * matched to files by order, so the k-th block goes with the k-th row in use. Stored CP932 text is
 * turned into UTF-8 before JSON escaping. Regathering refuses to write when nothing was gathered,
 * or when an incomplete gathering would overwrite its own input.
 */
#include "graph/app/graph_command_line.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

#include "common/install/install_context.h"
#include "common/text/cp932.h"
#include "common/text/csv_codec.h"
#include "common/text/records.h"
#include "graph/app/chart_results.h"
#include "graph/app/graph_page.h"
#include "graph/gather/file_list.h"
#include "graph/gather/listed_file.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/gather/plot_gathering.h"
#include "graph/gather/regather.h"
#include "graph/gather/sample_rows.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/histogram/histogram_classes.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/soilchart/soil_chart_records.h"

namespace farn6 {

namespace {

// "cannot read IN: <the messages>" and the like, one line for stderr.
std::string FileRefusal(std::string_view what,
                        const std::filesystem::path& path,
                        const Messages& messages) {
  // For example, "cannot read " with the path a.grf and two messages gives "cannot read a.grf:
  // <first> <second>".
  std::string text = std::string(what) + path.string() + ":";
  for (const Message& m : messages) text += " " + MessageText(m);
  return text;
}

// Two names of one file, whether or not it exists yet.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  // equivalent reports a match only when both paths exist, so an output that is not yet written is
  // compared by its weakly canonical form. The error_code overloads report failure instead of
  // throwing.
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return std::filesystem::weakly_canonical(a, ec) ==
         std::filesystem::weakly_canonical(b, ec);
}

// Soil chart graph items: the number plotted and the test name.
constexpr int kItemNumberField = 1;
constexpr int kItemNameField = 4;
constexpr int kPathCell = plot_file_field::kPath;
constexpr int kSurveyCell = plot_file_field::kSurveyName;
constexpr int kPointCell = plot_file_field::kPointNumber;
constexpr int kScatterConditionCell = scatter_file_field::kConditionKey;
constexpr int kHistogramConditionCell = histogram_file_field::kConditionKey;

// Stored texts are CP932, and JsonString passes bytes of 0x80 and above through unchanged, so the
// text is converted to UTF-8 first.
std::string Text(const std::string& cp932) {
  return JsonString(Cp932ToUtf8(cp932));
}

// Soil chart breaks out of the switch, so any value outside the three named kinds also reports
// "soil_chart".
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
  // Text that is not numeric, or that parses to an infinity or a NaN, gives JSON null, since JSON
  // has no literal for these. %.17g makes the printed value read back exactly.
  if (!IsNumeric(text)) return "null";
  const double value = ParseDouble(text);
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// The same rules for a computed value: an absent or non-finite value becomes null.
std::string Number(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return "null";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", *value);
  return buffer;
}

// What --info counts of one file's block of the gathered data.
struct BlockCounts {
  // The lines of the block whose every text is a value, or, for the soil chart, its records that
  // are samples.
  int samples = 0;
  std::optional<int> nvalues;  // the soil chart's N-value readings
};

// Each block of a plot's data: the lines whose every text is a value, as
// the fits and classes take them (an N-value text only when it records a
// reading).
std::vector<BlockCounts> PlotBlockCounts(const std::vector<std::string>& data,
                                         const std::vector<int>& variables) {
  std::vector<BlockCounts> counts;
  for (const std::string& line : data) {
    // A line that begins with "$$Z" opens a new block. Other "$$" lines, and any line before the
    // first block, are not counted.
    if (line.rfind("$$Z", 0) == 0) {
      counts.emplace_back();
      continue;
    }
    if (line.find("$$") != std::string::npos || counts.empty()) continue;
    // The line is split into as many texts as there are variables, and the v-th text is judged by
    // the v-th variable. For example, with two variables, "3.5,x" is not counted when x is not a
    // number.
    const std::vector<std::string> texts =
        SplitCsvRecord(line, static_cast<int>(variables.size()));
    bool values = true;
    for (size_t v = 0; v < variables.size(); ++v) {
      values &= variables[v] == variable::kNValue
                    ? NValueOf(texts[v]).has_value()
                    : NumericValue(texts[v]).has_value();
    }
    if (values) ++counts.back().samples;
  }
  return counts;
}

// Each block of the soil chart's data: its sample rows (rows with a depth)
// and its N-value readings, which a record may carry without a sample.
std::vector<BlockCounts> SoilBlockCounts(const std::vector<std::string>& data) {
  std::vector<BlockCounts> counts;
  for (const SoilChartFileBlock& block : ReadSoilChartData(data)) {
    // nvalues starts at 0, so every soil chart block reports a count, even when it has no
    // readings.
    BlockCounts& c = counts.emplace_back();
    c.nvalues = 0;
    for (const SoilChartRecord& record : block.records) {
      if (record.IsSample()) ++c.samples;
      // Counted apart from IsSample, so a record without a depth can still add a reading.
      if (NValueOf(record.Field(record_field::kNValue))) ++*c.nvalues;
    }
  }
  return counts;
}

int VariableOf(const TextTable& settings, int row, int field) {
  return VariableNumberOf(settings.Get(row, field));
}

// Each field goes through Number, so a blank result from an unused row or a failed fit shows as
// null.
std::string FitObject(const TextTable& files, int row) {
  return "{\"n\": " + Number(files.Get(row, scatter_file_field::kN)) +
         ", \"a0\": " + Number(files.Get(row, scatter_file_field::kA0)) +
         ", \"a1\": " + Number(files.Get(row, scatter_file_field::kA1)) +
         ", \"r\": " + Number(files.Get(row, scatter_file_field::kR)) + "}";
}

std::string ScatterResults(const ScatterTables& scatter) {
  std::string out = "{\"files\": [";
  bool first = true;
  // Rows not in use are skipped, so the position in the array is not the row number.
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
  // The boundaries are computed again from the scale texts, because only their count is stored.
  // The counters are the ones that ComputeHistogramResults filled.
  const HistogramOutcome classes = HistogramClasses(
      {layout.Get(histogram_row::kXScale, scale_field::kFrom),
       layout.Get(histogram_row::kXScale, scale_field::kTo),
       layout.Get(histogram_row::kXScale, scale_field::kStep)});
  std::string boundaries = "[", counts = "[";
  // A scale that gives no classes leaves both arrays empty.
  if (classes.result) {
    const std::vector<double>& b = classes.result->boundaries;
    for (size_t k = 0; k < b.size(); ++k)
      boundaries += (k ? ", " : "") + Number(b[k]);
    // Lists one counter more than there are boundaries, capped at the size of the counter array; 3
    // boundaries list 4 counters.
    for (size_t k = 0; k <= b.size() && k < histogram.class_counts.size(); ++k)
      counts += (k ? ", " : "") + std::to_string(histogram.class_counts[k]);
  }
  const TextTable& files = histogram.files;
  // The data range fields go through Number like the rest, so text that is not numeric becomes
  // null.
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

// A condition_cell of 0 marks the soil chart. It adds the "nvalues" count and writes the condition
// as null; otherwise the condition's key, from and to come from that cell and the two after it.
std::string FileObject(const TextTable& files, int row, int condition_cell,
                       const std::optional<BlockCounts>& counts,
                       const std::filesystem::path& folder) {
  const std::optional<std::filesystem::path> found =
      LocateListedFile(files.Get(row, kPathCell), folder);
  std::string out =
      "{\"path\": " + Text(files.Get(row, kPathCell)) +
      ", \"found\": " + (found ? JsonString(PathForMessage(*found)) : "null") +
      ", \"survey\": " + Text(files.Get(row, kSurveyCell)) +
      ", \"point\": " + Text(files.Get(row, kPointCell)) +
      ", \"samples\": " + (counts ? std::to_string(counts->samples) : "null");
  if (condition_cell == 0) {
    out += ", \"nvalues\": ";
    out +=
        counts && counts->nvalues ? std::to_string(*counts->nvalues) : "null";
  }
  out += ", \"condition\": ";
  if (condition_cell == 0) return out + "null}";
  return out + "{\"key\": " + Text(files.Get(row, condition_cell)) +
         ", \"from\": " + Text(files.Get(row, condition_cell + 1)) +
         ", \"to\": " + Text(files.Get(row, condition_cell + 2)) + "}}";
}

// The files in use, each with the samples of its block of the data (the
// k-th block is the k-th file in use).
std::string FilesArray(const TextTable& files, int rows, int condition_cell,
                       const std::vector<BlockCounts>& counts,
                       const std::filesystem::path& folder) {
  // block also counts the objects already written, so it decides where a comma goes. A file in use
  // beyond the counted blocks gets null for "samples".
  std::string out = "[";
  size_t block = 0;
  for (int row = 1; row <= rows; ++row) {
    if (!RowInUse(files, row)) continue;
    if (block > 0) out += ", ";
    out += FileObject(files, row, condition_cell,
                      block < counts.size()
                          ? std::optional<BlockCounts>(counts[block])
                          : std::nullopt,
                      folder);
    ++block;
  }
  return out + "]";
}

// Lists only the item rows whose number field is numeric. "item" is the row number, and "number"
// is the stored text as a JSON string.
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

// Builds one newline-ended JSON line from the document's kind, its files, its variables or items,
// and its results.
std::string GraphInfoJson(const GraphDocument& document) {
  const GraphTables& t = document.tables;
  const std::filesystem::path folder = document.path.parent_path();
  std::string files, variables, results = "{}";
  switch (document.kind) {
    // Condition cell 0 tells FileObject that this is the soil chart: no condition, but N-value
    // counts.
    case ChartKind::kSoilChart:
      files = FilesArray(t.soil.files, SoilChartTables::kFiles, 0,
                         SoilBlockCounts(t.soil.data), folder);
      variables = SoilItems(t.soil);
      results = "{\"pages\": " +
                std::to_string(GraphPageCount(t, ChartKind::kSoilChart)) + "}";
      break;
    case ChartKind::kScatter:
      // The variables are passed Y then X, so in each data line the first text is judged by the Y
      // variable and the second by the X variable.
      files = FilesArray(
          t.scatter.files, PlotTables::kFiles, kScatterConditionCell,
          PlotBlockCounts(t.scatter.data,
                          {VariableOf(t.scatter.settings, scatter_row::kYAxis,
                                      axis_field::kVariable),
                           VariableOf(t.scatter.settings, scatter_row::kXAxis,
                                      axis_field::kVariable)}),
          folder);
      // A log flag is true only when the stored text is exactly "1".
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
      files = FilesArray(
          t.histogram.files, PlotTables::kFiles, kHistogramConditionCell,
          PlotBlockCounts(
              t.histogram.data,
              {VariableOf(t.histogram.settings, histogram_row::kClasses,
                          classes_field::kVariable)}),
          folder);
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

// Loads the document and writes it to out with no other change. A failure at either step sets
// error and leaves ok false.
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
  SheetSource source;
  source.document_folder = document.path.parent_path();
  const RegatherResult gathered =
      Regather(document.tables, document.kind, source);
  // Any unreadable listed file marks the whole result incomplete.
  for (const GatheredFile& file : gathered.files)
    result.incomplete |= file.unreadable;
  Messages messages = gathered.messages;
  // Results are computed again only after a successful gathering; the soil chart computes nothing
  // here.
  if (gathered.gathered) {
    const Messages computed =
        document.kind == ChartKind::kScatter
            ? ComputeScatterResults(document.tables.scatter, settings)
        : document.kind == ChartKind::kHistogram
            ? ComputeHistogramResults(document.tables.histogram, settings)
            : Messages{};
    messages.insert(messages.end(), computed.begin(), computed.end());
  }
  // The report holds every message, those from gathering first and then those from computing, one
  // per line, even when nothing is then written.
  for (const Message& m : messages) result.report += MessageText(m) + "\n";
  // out is left untouched when nothing was gathered or no sample came in.
  if (!gathered.gathered || gathered.samples() == 0) {
    result.error = "nothing could be gathered from the files " + in.string() +
                   " lists; nothing written";
    return result;
  }
  // A document is never overwritten with less than it lists.
  if (result.incomplete && SameFile(in, out)) {
    result.error = MessageText(Message::Numbered(
        grf_string::kRegatherKeptDocument, PathForMessage(in)));
    return result;
  }
  const GraphDocumentResult saved = document.SaveAs(out);
  if (!saved.ok) {
    result.error = FileRefusal("cannot write ", out, saved.messages);
    return result;
  }
  result.ok = true;
  // An incomplete gathering written to another file returns ok true with error text as well, so
  // callers must look at both.
  if (result.incomplete)
    result.error = MessageText(Message::Numbered(
        grf_string::kRegatherWroteWithout, PathForMessage(saved.path)));
  return result;
}

// Any word that starts with '-' counts as an option, including "-" alone; the empty word does not.
bool LooksLikeOption(std::string_view word) {
  return !word.empty() && word.front() == '-';
}

}  // namespace farn6
