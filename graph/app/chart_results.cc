/*
 * Turns the gathered data of a scatter plot or a histogram into results that are written back as
 * text into the chart's own tables. For a scatter plot it reads the axis variables and log flags
 * from the layout rows, fits the data, and stores n, r, a0 and a1 in each file row and in the
 * all-data row. For a histogram it first clears the counters and statistics, then reads the scale
 * and the variable, and fills the results only when the class computation gives a result. Both
 * functions return the computation's messages to the caller.
 */
#include "graph/app/chart_results.h"

#include <cstdio>
#include <string>

#include "common/text/records.h"
#include "graph/gather/file_list.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/histogram/histogram_classes.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_fit.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace {

// %.17g gives enough significant digits for a double to read back as the same value, so a stored
// mean or deviation loses nothing.
std::string Exact(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// A value as read from the data: the shortest text that reads back the same
// for the values people type.
std::string AsRead(double value) {
  // %.15g drops the binary noise that %.17g shows: 0.1 prints as 0.1, where %.17g would print
  // 0.10000000000000001.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// Writes the four fit texts into one file row; a default FitTexts blanks the row's results.
void StoreFit(TextTable& files, int row, const FitTexts& texts) {
  files.At(row, scatter_file_field::kN) = texts.n;
  files.At(row, scatter_file_field::kR) = texts.r;
  files.At(row, scatter_file_field::kA0) = texts.a0;
  files.At(row, scatter_file_field::kA1) = texts.a1;
}

}  // namespace

Messages ComputeScatterResults(ScatterTables& scatter,
                               const GraphSettings& settings) {
  const TextTable& layout = scatter.settings;
  ScatterAxes axes;
  // A number beyond an int names no variable (0), not a wrapped one.
  axes.y_variable =
      ParseInt(layout.Get(scatter_row::kYAxis, axis_field::kVariable))
          .value_or(0);
  axes.x_variable =
      ParseInt(layout.Get(scatter_row::kXAxis, axis_field::kVariable))
          .value_or(0);
  // Only a log field that parses to exactly 1 makes the axis logarithmic; any other value leaves
  // it linear.
  axes.y_log =
      ParseLong(layout.Get(scatter_row::kYAxis, axis_field::kLog)) == 1;
  axes.x_log =
      ParseLong(layout.Get(scatter_row::kXAxis, axis_field::kLog)) == 1;
  axes.nvalue_cap = NValueLimit(settings.scatter_nvalue_limit);
  const ScatterFits fits = FitScatterData(scatter.data, axes, NValueOf);

  // The k-th block of the data belongs to the k-th file in use.
  size_t block = 0;
  // Rows not in use take no block. For example, with rows 1 and 3 in use, row 3 receives block
  // index 1, which is the second block.
  for (int row = 1; row <= PlotTables::kFiles; ++row) {
    if (!FileRowInUse(scatter.files, row)) {
      StoreFit(scatter.files, row, {});
      continue;
    }
    // A file in use that has no block of its own gets n "0" and blank coefficients, never another
    // file's fit.
    StoreFit(scatter.files, row,
             block < fits.per_file.size() ? FitAsTexts(fits.per_file[block])
                                          : FitTexts{"0", "", "", ""});
    ++block;
  }
  // The fit over all gathered data goes into the all-data row, which the header calls row 0.
  StoreFit(scatter.files, kAllDataRow, FitAsTexts(fits.all));
  return fits.messages;
}

Messages ComputeHistogramResults(HistogramTables& histogram,
                                 const GraphSettings& settings) {
  TextTable& layout = histogram.settings;
  TextTable& files = histogram.files;
  // Cleared first: a refused scale leaves no classes and no statistics.
  histogram.class_counts.fill(0);
  files.At(kAllDataRow, histogram_all_field::kN).clear();
  files.At(kAllDataRow, histogram_all_field::kMean).clear();
  files.At(kAllDataRow, histogram_all_field::kDeviation).clear();
  layout.Set(histogram_row::kXScale, kBoundaryCountField, "0");

  const HistogramScale scale{
      layout.Get(histogram_row::kXScale, scale_field::kFrom),
      layout.Get(histogram_row::kXScale, scale_field::kTo),
      layout.Get(histogram_row::kXScale, scale_field::kStep)};
  const int variable =
      ParseInt(layout.Get(histogram_row::kClasses, classes_field::kVariable))
          .value_or(0);
  const HistogramOutcome outcome =
      ComputeHistogram(histogram.data, scale, variable,
                       NValueLimit(settings.histogram_nvalue_limit), NValueOf);
  // With no result, the fields cleared above stay cleared and only the messages go back.
  if (!outcome.result) return outcome.messages;
  const HistogramResult& result = *outcome.result;

  // Only as many counters are copied as both arrays hold; any classes beyond the table's counters
  // are dropped.
  for (size_t k = 0;
       k < result.counts.size() && k < histogram.class_counts.size(); ++k)
    histogram.class_counts[k] = result.counts[k];
  files.At(kAllDataRow, histogram_all_field::kN) = std::to_string(result.n);
  // Mean and deviation stay blank whenever the result carries none.
  if (result.mean)
    files.At(kAllDataRow, histogram_all_field::kMean) = Exact(*result.mean);
  if (result.deviation)
    files.At(kAllDataRow, histogram_all_field::kDeviation) =
        Exact(*result.deviation);
  layout.At(histogram_row::kXScale, kBoundaryCountField) =
      std::to_string(result.boundaries.size());
  layout.At(histogram_row::kFrequency, frequency_field::kLargestCount) =
      std::to_string(result.largest_count);
  // A missing data minimum or maximum is stored as "_" rather than left blank.
  layout.At(histogram_row::kClasses, classes_field::kDataMin) =
      result.least ? AsRead(*result.least) : "_";
  layout.At(histogram_row::kClasses, classes_field::kDataMax) =
      result.greatest ? AsRead(*result.greatest) : "_";
  return outcome.messages;
}

}  // namespace farn6
