/*
 * Turns gathered "Y,X" records into points in the space of the fit, fits least-squares lines per
 * data-sheet block and over all points, and renders a fit as texts and as an equation label.
 * FitScatterData walks the lines once. Every point joins the overall set, and also the block a
 * "$$Z" line opened, which the next marker or the end fits and records. FitAsTexts stores a fit as
 * strings, and EquationLabel reads those strings back rather than the LineFit. Each failed fit
 * adds one numbered message.
 */
#include "graph/scatter/scatter_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

// A spread below this share of the values' magnitude is rounding noise.
constexpr double kRelativeSpread = 1e-12;

std::optional<double> AxisValue(std::string_view text, int variable,
                                bool log_axis, double cap,
                                const NValueReader& nvalue) {
  // The text must pass IsNumeric before the N-value reader sees it. For the N-value variable, the
  // reader's number, capped at `cap`, replaces the parsed one.
  if (!IsNumeric(text)) return std::nullopt;
  double v = ParseDouble(text);
  if (variable == kNValueVariable && nvalue) {
    const std::optional<double> n = nvalue(text);
    if (!n) return std::nullopt;
    v = std::min(*n, cap);
  }
  if (!log_axis) return v;
  // Written as !(v > 0), so NaN is dropped along with 0 and negatives.
  if (!(v > 0)) return std::nullopt;
  return std::log10(v);
}

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string FormatDecimals(double value, int decimals) {
  // Only 1 to 10 decimals print fixed; the large buffer holds a value near the double maximum,
  // which %f writes in over 300 digits.
  if (decimals >= 1 && decimals <= 10) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
  }
  return Format("%g", value);
}

// Sums the fit accumulates for one block.
class Block {
 public:
  void Add(const ScatterPoint& p) { points_.push_back(p); }
  LineFit Fit() const { return FitLine(points_); }
  void Clear() { points_.clear(); }

 private:
  std::vector<ScatterPoint> points_;
};

void NoteFailure(const LineFit& fit, Messages& messages) {
  if (fit.status == FitStatus::kNotRegular)
    messages.push_back(Message::Numbered(grf_string::kDataNotRegular));
  else if (fit.status == FitStatus::kNotComputable)
    messages.push_back(Message::Numbered(grf_string::kCannotCompute));
}

}  // namespace

std::optional<ScatterPoint> TakeScatterPoint(std::string_view record,
                                             const ScatterAxes& axes,
                                             const NValueReader& nvalue) {
  const CsvFieldResult y_text = CsvField(record, 1);
  const CsvFieldResult x_text = CsvField(record, 2);
  // Field 1 is Y and field 2 is X; if either field's status is not 1, the record gives no point.
  if (y_text.status != 1 || x_text.status != 1) return std::nullopt;
  const std::optional<double> x = AxisValue(
      x_text.field, axes.x_variable, axes.x_log, axes.nvalue_cap, nvalue);
  const std::optional<double> y = AxisValue(
      y_text.field, axes.y_variable, axes.y_log, axes.nvalue_cap, nvalue);
  // A value that is infinite or NaN after conversion is dropped, so it cannot spoil the sums.
  if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
  return ScatterPoint{*x, *y};
}

LineFit FitLine(std::span<const ScatterPoint> points) {
  LineFit fit;
  fit.n = static_cast<int>(points.size());
  if (points.empty()) return fit;  // not regular
  const double n = static_cast<double>(points.size());
  // Two passes: the means, then the sums about them.
  double sum_x = 0, sum_y = 0, scale_x = 0, scale_y = 0;
  for (const ScatterPoint& p : points) {
    sum_x += p.x;
    sum_y += p.y;
    scale_x = std::max(scale_x, std::abs(p.x));
    scale_y = std::max(scale_y, std::abs(p.y));
  }
  const double mean_x = sum_x / n, mean_y = sum_y / n;
  double sxx = 0, sxy = 0, syy = 0;
  for (const ScatterPoint& p : points) {
    const double dx = p.x - mean_x, dy = p.y - mean_y;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
  }
  if (sxx == 0) return fit;  // one point, or all x equal: not regular
  // With x values up to 1e6, tiny_x is n · 1e-12; a centred sum no larger than that is rounding
  // noise, so the fit is not computable.
  const double tiny_x = n * std::pow(kRelativeSpread * scale_x, 2);
  const double tiny_y = n * std::pow(kRelativeSpread * scale_y, 2);
  if (sxx <= tiny_x) {
    fit.status = FitStatus::kNotComputable;
    return fit;
  }
  fit.status = FitStatus::kFitted;
  fit.a1 = sxy / sxx;
  fit.a0 = mean_y - fit.a1 * mean_x;
  // Without spread in y, r stays empty; otherwise it is clamped, since rounding can push the
  // quotient just past ±1.
  if (syy > tiny_y) fit.r = std::clamp(sxy / std::sqrt(sxx * syy), -1.0, 1.0);
  return fit;
}

ScatterFits FitScatterData(const std::vector<std::string>& data,
                           const ScatterAxes& axes,
                           const NValueReader& nvalue) {
  ScatterFits fits;
  std::vector<ScatterPoint> all;
  Block block;
  bool in_block = false;
  const auto close_block = [&] {
    if (!in_block) return;
    const LineFit fit = block.Fit();
    NoteFailure(fit, fits.messages);
    fits.per_file.push_back(fit);
    block.Clear();
  };
  for (const std::string& line : data) {
    // A "$$Z" line closes any open block and opens the next; "$$END" closes it and opens none.
    // Points outside a block still count in the overall fit.
    if (line.find("$$") != std::string::npos) {
      const bool starts = line.find("$$Z") != std::string::npos;
      if (starts || line.find("$$END") != std::string::npos) {
        close_block();
        in_block = starts;
      }
      continue;
    }
    const std::optional<ScatterPoint> p = TakeScatterPoint(line, axes, nvalue);
    if (!p) continue;
    all.push_back(*p);
    if (in_block) block.Add(*p);
  }
  // Closes a block still open at the end. Failed blocks stay in per_file too, keeping their order.
  close_block();
  fits.all = FitLine(all);
  NoteFailure(fits.all, fits.messages);
  return fits;
}

FitTexts FitAsTexts(const LineFit& fit) {
  FitTexts texts;
  texts.n = std::to_string(fit.n);
  if (fit.status != FitStatus::kFitted) return texts;
  // %.17g keeps every digit of a double; an undefined r is stored as the sentinel.
  texts.r = Format("%.17g", fit.r.value_or(kUndefinedCorrelation));
  texts.a0 = Format("%.17g", fit.a0);
  texts.a1 = Format("%.17g", fit.a1);
  return texts;
}

std::string EquationLabel(const FitTexts& fit,
                          const EquationLabelOptions& options) {
  std::string label;
  const long n = ParseLong(fit.n);
  if (options.show_equation) {
    // Fewer than two points, or coefficients that are not stored, print the placeholder equation.
    if (n < 2 || !IsNumeric(fit.a0) || !IsNumeric(fit.a1)) {
      label = "Y=[ - ]+[ - ]X";
    } else {
      label = options.y_log ? "logY=[" : "Y=[";
      label +=
          FormatDecimals(ParseDouble(fit.a0), options.coefficient_decimals);
      label += "]+[";
      label +=
          FormatDecimals(ParseDouble(fit.a1), options.coefficient_decimals);
      label += options.x_log ? "]logX" : "]X";
    }
  }
  if (options.show_r) {
    label += " " + options.r_label;
    // The stored sentinel of an undefined r is no correlation to print.
    const double r = ParseDouble(fit.r);
    // The sentinel 99999.9 is above 1, so it prints " - " instead of a number.
    if (IsNumeric(fit.r) && std::abs(r) <= 1.0)
      label += FormatDecimals(r, options.correlation_decimals);
    else
      label += " - ";
  }
  if (options.show_n) label += " " + options.n_label + std::to_string(n);
  return label;
}

}  // namespace farn6
