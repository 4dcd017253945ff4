#include "graph/histogram/histogram_classes.h"

#include <algorithm>
#include <cmath>

#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

constexpr double kLeastStep = 0.0000001;

}  // namespace

HistogramOutcome HistogramClasses(const HistogramScale& scale) {
  HistogramOutcome outcome;
  if (!IsNumeric(scale.from) || !IsNumeric(scale.to)) {
    outcome.messages.push_back(Message::Numbered(grf_string::kScaleInvalid));
    return outcome;
  }
  if (!IsNumeric(scale.step)) return outcome;
  const double from = ParseDouble(scale.from), to = ParseDouble(scale.to),
               step = ParseDouble(scale.step);
  if (to < from || step < kLeastStep) {
    outcome.messages.push_back(Message::Numbered(grf_string::kScaleInvalid));
    return outcome;
  }
  HistogramResult result;
  // Each boundary from `from` by multiplication: summing steps drifts.
  for (int k = 0;; ++k) {
    const double b = from + k * step;
    if (to - b <= kLeastStep) {
      result.boundaries.push_back(to);
      break;
    }
    result.boundaries.push_back(b);
    if (static_cast<int>(result.boundaries.size()) >= kMaxHistogramBoundaries) {
      outcome.messages.push_back(
          Message::Numbered(grf_string::kTooManyClasses));
      return outcome;
    }
  }
  result.counts.assign(result.boundaries.size() + 1, 0);
  outcome.result = std::move(result);
  return outcome;
}

int HistogramBin(const std::vector<double>& boundaries, double value) {
  // The first boundary above the value closes its class.
  const auto above =
      std::upper_bound(boundaries.begin(), boundaries.end(), value);
  return static_cast<int>(above - boundaries.begin());
}

HistogramOutcome ComputeHistogram(const std::vector<std::string>& data,
                                  const HistogramScale& scale, int variable,
                                  double nvalue_cap,
                                  const NValueReader& nvalue) {
  HistogramOutcome outcome = HistogramClasses(scale);
  if (!outcome.result) return outcome;
  HistogramResult& result = *outcome.result;
  std::vector<double> values;
  for (const std::string& line : data) {
    if (line.find("$$") != std::string::npos) continue;
    const CsvFieldResult field = CsvField(line, 1);
    if (field.status != 1 || !IsNumeric(field.field)) continue;
    double v = ParseDouble(field.field);
    if (variable == kNValueVariable && nvalue) {
      const std::optional<double> n = nvalue(field.field);
      if (!n) continue;
      v = std::min(*n, nvalue_cap);
    }
    if (!std::isfinite(v)) continue;
    values.push_back(v);
    ++result.counts[HistogramBin(result.boundaries, v)];
  }
  result.n = static_cast<int>(values.size());
  result.largest_count =
      *std::max_element(result.counts.begin(), result.counts.end());
  if (values.empty()) return outcome;
  // Two passes: the mean, then the squares about it (the one-pass formula
  // cancels to noise, or below zero, when the values sit far from zero).
  double sum = 0;
  for (double v : values) sum += v;
  const double mean = sum / result.n;
  result.mean = mean;
  result.least = *std::min_element(values.begin(), values.end());
  result.greatest = *std::max_element(values.begin(), values.end());
  if (result.n >= 2) {
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    result.deviation = std::sqrt(squares / (result.n - 1));
  }
  return outcome;
}

}  // namespace farn6
