#include "graph/app/new_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "graph/app/chart_results.h"
#include "graph/app/graph_command_line.h"
#include "graph/app/graph_document.h"
#include "graph/gather/boring_heading.h"
#include "graph/gather/file_list.h"
#include "graph/gather/file_list_editor.h"
#include "graph/gather/gather_result.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/gather/regather.h"
#include "graph/gather/sample_rows.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/histogram/histogram_classes.h"
#include "graph/histogram/histogram_items_form.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/file_problem.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_items_form.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/soilchart/graph_items_file.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// Each file of a new scatter plot looks different: filled symbols first,
// and each symbol a little smaller than the one before, so that points of
// two files at one place both show.
constexpr const char* kRowSymbols[] = {"●", "▲", "○", "△", "×"};
// 0x00BBGGRR: blue, red, green, orange, purple, teal, brown, magenta,
// olive, grey. The line of all data is black.
constexpr unsigned kRowColours[] = {0xc00000, 0x0000c0, 0x008000, 0x0080ff,
                                    0x800080, 0x808000, 0x204080, 0xff00ff,
                                    0x008080, 0x808080};
constexpr double kFirstSymbolSize = 1.2, kSymbolSizeStep = 0.05;
constexpr const char* kRegressionWidth = "1";
constexpr const char* kAllDataWidth = "2";
constexpr const char* kHatch = "1 ／";
// Classes of a histogram whose range comes from its data; ticks of a
// scatter axis and of the histogram's frequency axis.
constexpr int kFewestClasses = 8, kMostClasses = 20;
constexpr int kFewestTicks = 4, kMostTicks = 10;
// The legend above the frame takes a line a file and one for all data:
// the frame starts below it.
constexpr int kLegendTop = 20, kLegendLine = 4, kLowestFrameTop = 30;
constexpr int kYTitleLeft = 12;
// Any scale will do to find the data's extent: the classes are not used.
const HistogramScale kExtentScale{"0", "1", "1"};

std::string Cp932(const char* utf8) { return Utf8ToCp932(utf8); }

std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

std::string Refusal(int id, const std::string& argument = {}) {
  return MessageText(Message::Numbered(id, argument));
}

void Report(const Messages& messages, std::string& report) {
  for (const Message& m : messages) report += MessageText(m) + "\n";
}

// 1, 2 or 5 times 10^exponent, exact for the decimals people read.
double RoundStep(int mantissa, int exponent) {
  return exponent >= 0 ? mantissa * std::pow(10.0, exponent)
                       : mantissa / std::pow(10.0, -exponent);
}

// A typed variable, or the refusal naming the closest entries.
std::optional<int> Variable(const VariableCatalogue& catalogue,
                            const std::string& typed, std::string& error) {
  if (const std::optional<int> number = FindVariable(catalogue, typed))
    return number;
  std::string closest;
  for (const std::string& entry : ClosestVariables(catalogue, typed, 3))
    closest += "  " + entry + "\n";
  if (!closest.empty()) closest.pop_back();
  error = MessageText(Message::Numbered(grf_string::kUnknownVariable, typed)
                          .WithDetail(closest));
  return std::nullopt;
}

struct Sheet {
  fs::path path;  // absolute
  ExaminedFile examined;
};

// The sheets read as "開く" reads them; a file that is no data sheet or
// cannot be read refuses the chart.
std::optional<std::vector<Sheet>> ExamineSheets(const NewChartRequest& request,
                                                std::string& error) {
  std::vector<Sheet> sheets;
  for (const fs::path& given : request.sheets) {
    std::error_code ec;
    Sheet sheet{fs::absolute(given, ec), {}};
    if (ec) sheet.path = given;
    sheet.examined = ExamineSheetFile(sheet.path, request.kind);
    if (sheet.examined.kind == ExaminedKind::kCannotOpen) {
      error = MessageText(UnreadableFileMessage(sheet.path));
      return std::nullopt;
    }
    if (sheet.examined.kind != ExaminedKind::kSheet) {
      error = MessageText(Message::Numbered(grf_string::kNotASummarySheet)
                              .WithDetail(PathForMessage(sheet.path)));
      return std::nullopt;
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

bool NewSoilChart(GraphTables& t, const Sheet& sheet,
                  const GraphInstallation& installation,
                  const SheetSource& source, NewChartResult& result) {
  SoilChartTables& soil = t.soil;
  soil.Clear();
  const Messages items = LoadDefaultGraphItems(
      installation.InstallFile(kDefaultSoilChartFile), soil, /*always=*/true);
  if (!items.empty()) {
    result.error = MessageText(items.front());
    return false;
  }
  SetSoilFileRow(soil.files, 1, ListedFileText(sheet.path), sheet.examined);
  soil.SetSetting(soil_line::kBoringFile, "1");
  const HeadingRead heading = ReadBoringHeading(soil.files, "1", source);
  if (heading.heading) StoreHeading(soil, *heading.heading);
  installation.FillChartDefaults(soil);
  return true;
}

void FillPlotRows(PlotTables& plot, const std::vector<Sheet>& sheets) {
  int row = 0;
  for (const Sheet& sheet : sheets)
    SetPlotFileRow(plot.files, ++row, ListedFileText(sheet.path),
                   sheet.examined);
}

void NewScatterRows(ScatterTables& scatter, const std::vector<Sheet>& sheets) {
  namespace c = scatter_file_field;
  FillPlotRows(scatter, sheets);
  for (int row = 1; row <= static_cast<int>(sheets.size()); ++row) {
    const size_t k = static_cast<size_t>(row - 1);
    TextTable& files = scatter.files;
    files.Set(row, c::kSymbol, Cp932(kRowSymbols[k % std::size(kRowSymbols)]));
    files.Set(
        row, c::kSymbolSize,
        Number(kFirstSymbolSize - kSymbolSizeStep * static_cast<double>(k)));
    files.Set(row, c::kPolylineWidth, "0");
    files.Set(row, c::kRegressionWidth, kRegressionWidth);
    files.Set(row, c::kColour,
              ColourText(kRowColours[k % std::size(kRowColours)]));
    const std::string& point = files.Get(row, c::kPointNumber);
    files.Set(
        row, c::kLegendText,
        point.empty() ? Utf8ToCp932(sheets[k].path.stem().string()) : point);
  }
  namespace a = scatter_all_field;
  TextTable& files = scatter.files;
  files.At(kAllDataRow, a::kRegressionWidth) = kAllDataWidth;
  files.At(kAllDataRow, a::kColour) = ColourText(0);
  files.At(kAllDataRow, a::kLegendText) =
      Utf8ToCp932(LoadString(grf_string::kAllDataLegend));
  files.At(kAllDataRow, a::kShowR) = "1";
  files.At(kAllDataRow, a::kShowN) = "1";
}

// The scale of an axis from the range the gathering wrote: round steps on
// a linear axis, whole decades on a logarithmic one.
void SetAxisScale(TextTable& s, int axis_row, int scale_row, bool log) {
  const std::string& least = s.Get(axis_row, axis_field::kDataMin);
  const std::string& greatest = s.Get(axis_row, axis_field::kDataMax);
  if (!IsNumeric(least) || !IsNumeric(greatest)) return;
  const double lo = ParseDouble(least), hi = ParseDouble(greatest);
  if (log) {
    if (!(hi > 0)) return;
    const double floor_value = lo > 0 ? lo : hi;
    s.Set(scale_row, scale_field::kFrom,
          Number(std::pow(10.0, std::floor(std::log10(floor_value)))));
    s.Set(scale_row, scale_field::kTo,
          Number(std::pow(10.0, std::ceil(std::log10(hi) + 1e-12))));
    return;
  }
  const RoundScale scale = RoundScaleOver(lo, hi, kFewestTicks, kMostTicks);
  s.Set(scale_row, scale_field::kFrom, Number(scale.from));
  s.Set(scale_row, scale_field::kTo, Number(scale.to));
  s.Set(scale_row, scale_field::kStep, Number(scale.step));
}

bool NewScatter(ScatterTables& scatter, const std::vector<Sheet>& sheets,
                const VariableCatalogue& catalogue, int y, int x,
                const NewChartRequest& request) {
  NewScatterRows(scatter, sheets);
  ScatterItemsForm form(scatter.settings);
  form.FocusVariable(ScatterAxis::kY);
  form.Pick(catalogue, y);
  form.FocusVariable(ScatterAxis::kX);
  form.Pick(catalogue, x);
  form.Store(scatter.settings);
  scatter.settings.Set(scatter_row::kYAxis, axis_field::kLog,
                       request.y_log ? "1" : "0");
  scatter.settings.Set(scatter_row::kXAxis, axis_field::kLog,
                       request.x_log ? "1" : "0");
  // Each line's equation with its r and n.
  scatter.settings.Set(scatter_row::kEquation, equation_field::kShowR, "1");
  scatter.settings.Set(scatter_row::kEquation, equation_field::kShowN, "1");
  return true;
}

void NewHistogramRows(HistogramTables& histogram,
                      const std::vector<Sheet>& sheets) {
  FillPlotRows(histogram, sheets);
  histogram.files.At(kAllDataRow, histogram_all_field::kHatchPattern) =
      Cp932(kHatch);
  histogram.files.At(kAllDataRow, histogram_all_field::kHatchColour) =
      ColourText(0);
}

std::string Gathered(const RegatherResult& gathered, const fs::path& out,
                     NewChartResult& result) {
  Report(gathered.messages, result.report);
  if (!gathered.gathered || gathered.samples() == 0)
    return Refusal(grf_string::kNothingGathered, PathForMessage(out));
  return {};
}

}  // namespace

RoundScale RoundScaleOver(double least, double greatest, int fewest, int most) {
  if (!(greatest > least)) {
    // One value: ten steps of a tenth of its size around it.
    const double size = std::fabs(least);
    const int exponent =
        size > 0 ? static_cast<int>(std::floor(std::log10(size))) - 1 : 0;
    const double step = RoundStep(1, exponent);
    const double from = std::floor(least / step) * step - 5 * step;
    return {from, from + 10 * step, step};
  }
  const int top =
      static_cast<int>(std::floor(std::log10(greatest - least))) + 1;
  for (int exponent = top; exponent > top - 4; --exponent) {
    for (const int mantissa : {5, 2, 1}) {
      const double step = RoundStep(mantissa, exponent);
      const double first = std::floor(least / step);
      const double last = std::floor(greatest / step) + 1;
      const double steps = last - first;
      if (steps >= fewest && steps <= most)
        return {first * step, last * step, step};
    }
  }
  // Not reached for fewest <= most / 2.5; a plain division otherwise.
  const double step = (greatest - least) / fewest;
  return {least, greatest + step, step};
}

NewChartWords ParseNewChartWords(const std::vector<std::string>& words) {
  NewChartWords parsed;
  if (words.size() < 2) {
    parsed.error = Refusal(grf_string::kNewNeedsWords);
    return parsed;
  }
  NewChartRequest request;
  if (words[0] == "soil") {
    request.kind = ChartKind::kSoilChart;
  } else if (words[0] == "scatter") {
    request.kind = ChartKind::kScatter;
  } else if (words[0] == "histogram") {
    request.kind = ChartKind::kHistogram;
  } else {
    parsed.error = Refusal(grf_string::kNewNeedsWords);
    return parsed;
  }
  if (LooksLikeOption(words[1])) {
    parsed.error = Refusal(grf_string::kOutputLikeOption, words[1]);
    return parsed;
  }
  request.out = words[1];
  std::string log;
  bool scale_given = false;
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    std::string* value = nullptr;
    if (word == "--y" && request.kind == ChartKind::kScatter) {
      value = &request.y;
    } else if (word == "--x" && request.kind == ChartKind::kScatter) {
      value = &request.x;
    } else if (word == "--log" && request.kind == ChartKind::kScatter) {
      value = &log;
    } else if (word == "--var" && request.kind == ChartKind::kHistogram) {
      value = &request.variable;
    } else if (word == "--from" && request.kind == ChartKind::kHistogram) {
      value = &request.from;
    } else if (word == "--to" && request.kind == ChartKind::kHistogram) {
      value = &request.to;
    } else if (word == "--step" && request.kind == ChartKind::kHistogram) {
      value = &request.step;
    } else if (word.size() > 1 && word[0] == '-') {
      parsed.error = Refusal(grf_string::kUnknownOption, word);
      return parsed;
    } else {
      request.sheets.emplace_back(word);
      continue;
    }
    if (i + 1 >= words.size()) {
      parsed.error = Refusal(grf_string::kOptionNeedsValue, word);
      return parsed;
    }
    *value = words[++i];
  }
  if (!log.empty()) {
    if (log != "x" && log != "y" && log != "xy" && log != "yx") {
      parsed.error = Refusal(grf_string::kBadLogAxes, log);
      return parsed;
    }
    request.x_log = log.find('x') != std::string::npos;
    request.y_log = log.find('y') != std::string::npos;
  }
  const int sheets = static_cast<int>(request.sheets.size());
  const int most =
      request.kind == ChartKind::kSoilChart ? 1 : PlotTables::kFiles;
  if (sheets < 1 || sheets > most) {
    parsed.error = Refusal(request.kind == ChartKind::kSoilChart
                               ? grf_string::kSoilChartOneSheet
                               : grf_string::kUpToTenSheets);
    return parsed;
  }
  if (request.kind == ChartKind::kScatter &&
      (request.y.empty() || request.x.empty())) {
    parsed.error = Refusal(grf_string::kScatterNeedsVariables);
    return parsed;
  }
  if (request.kind == ChartKind::kHistogram) {
    if (request.variable.empty()) {
      parsed.error = Refusal(grf_string::kHistogramNeedsVariable);
      return parsed;
    }
    const int given =
        !request.from.empty() + !request.to.empty() + !request.step.empty();
    scale_given = given == 3;
    if (given != 0 && given != 3) {
      parsed.error = Refusal(grf_string::kScaleTogether);
      return parsed;
    }
    for (const std::string* text :
         {&request.from, &request.to, &request.step}) {
      if (scale_given && !NumericValue(*text)) {
        parsed.error = Refusal(grf_string::kNotANumber, *text);
        return parsed;
      }
    }
  }
  parsed.request = std::move(request);
  return parsed;
}

NewChartResult MakeNewChart(const NewChartRequest& request,
                            GraphInstallation& installation) {
  NewChartResult result;
  Report(installation.LoadSettings(/*force=*/false), result.report);
  VariableCatalogue catalogue;
  Report(LoadVariableCatalogue(installation.InstallFile(kVariableNamesSheet),
                               catalogue),
         result.report);
  std::optional<int> y, x, variable;
  if (request.kind == ChartKind::kScatter) {
    if (!(y = Variable(catalogue, request.y, result.error))) return result;
    if (!(x = Variable(catalogue, request.x, result.error))) return result;
  } else if (request.kind == ChartKind::kHistogram) {
    if (!(variable = Variable(catalogue, request.variable, result.error)))
      return result;
  }
  std::optional<std::vector<Sheet>> sheets =
      ExamineSheets(request, result.error);
  if (!sheets) return result;

  std::error_code ec;
  fs::path out = fs::absolute(request.out, ec);
  if (ec) out = request.out;
  GraphDocument document(installation.context);
  document.kind = request.kind;
  GraphTables& t = document.tables;
  SheetSource source;
  source.document_folder = out.parent_path();

  switch (request.kind) {
    case ChartKind::kSoilChart: {
      if (!NewSoilChart(t, sheets->front(), installation, source, result))
        return result;
      result.error = Gathered(Regather(t, request.kind, source), out, result);
      if (!result.error.empty()) return result;
      break;
    }
    case ChartKind::kScatter: {
      NewScatter(t.scatter, *sheets, catalogue, *y, *x, request);
      result.error = Gathered(Regather(t, request.kind, source), out, result);
      if (!result.error.empty()) return result;
      SetAxisScale(t.scatter.settings, scatter_row::kYAxis,
                   scatter_row::kYScale, request.y_log);
      SetAxisScale(t.scatter.settings, scatter_row::kXAxis,
                   scatter_row::kXScale, request.x_log);
      const int lines = static_cast<int>(sheets->size()) + 1;
      t.scatter.settings.Set(
          plot_row::kFrame, frame_field::kTop,
          std::to_string(std::max(kLowestFrameTop,
                                  kLegendTop + (lines + 1) * kLegendLine)));
      // The Y title starts far enough left that a test name of five
      // characters ends before the scale's labels.
      t.scatter.settings.Set(plot_row::kYTitle1, text_item_field::kLeft,
                             std::to_string(kYTitleLeft));
      ApplyScatterLayoutDefaults(t.scatter);
      Report(ComputeScatterResults(t.scatter, installation.settings),
             result.report);
      break;
    }
    case ChartKind::kHistogram: {
      HistogramTables& histogram = t.histogram;
      NewHistogramRows(histogram, *sheets);
      HistogramItemsForm form(histogram.settings);
      form.Pick(catalogue, *variable);
      form.Store(histogram.settings);
      result.error = Gathered(Regather(t, request.kind, source), out, result);
      if (!result.error.empty()) return result;
      namespace id = histogram_items_id;
      if (request.from.empty()) {
        const HistogramOutcome extent = ComputeHistogram(
            histogram.data, kExtentScale, *variable,
            NValueLimit(installation.settings.histogram_nvalue_limit),
            NValueOf);
        if (!extent.result || !extent.result->least) {
          result.error =
              Refusal(grf_string::kNothingGathered, PathForMessage(out));
          return result;
        }
        const RoundScale classes =
            RoundScaleOver(*extent.result->least, *extent.result->greatest,
                           kFewestClasses, kMostClasses);
        form.text(id::kXFrom) = Number(classes.from);
        form.text(id::kXTo) = Number(classes.to);
        form.text(id::kXStep) = Number(classes.step);
      } else {
        form.text(id::kXFrom) = request.from;
        form.text(id::kXTo) = request.to;
        form.text(id::kXStep) = request.step;
      }
      form.Leave(id::kXStep);
      form.Store(histogram.settings);
      for (int row : {histogram_row::kNLabel, histogram_row::kMeanLabel,
                      histogram_row::kDeviationLabel})
        histogram.settings.Set(row, stat_label_field::kShow, "1");
      Report(ComputeHistogramResults(histogram, installation.settings),
             result.report);
      const RoundScale counts = RoundScaleOver(
          0,
          ParseDouble(histogram.settings.Get(histogram_row::kFrequency,
                                             frequency_field::kLargestCount)),
          kFewestTicks, kMostTicks);
      histogram.settings.Set(histogram_row::kYScale, scale_field::kFrom, "0");
      histogram.settings.Set(histogram_row::kYScale, scale_field::kTo,
                             Number(counts.to));
      histogram.settings.Set(histogram_row::kYScale, scale_field::kStep,
                             Number(counts.step));
      ApplyHistogramLayoutDefaults(histogram);
      break;
    }
  }
  const GraphDocumentResult saved = document.SaveAs(out);
  if (!saved.ok) {
    std::string why;
    for (const Message& m : saved.messages) why += " " + MessageText(m);
    result.error = Refusal(grf_string::kCannotWrite, PathForMessage(out)) + why;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace farn6
