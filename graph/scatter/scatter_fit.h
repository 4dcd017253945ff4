// The straight line of a scatter plot: the points taken from the gathered
// records, least squares per data-sheet file and over all data, in linear
// or logarithmic space, and the equation label under the chart.
#ifndef FARN6_GRAPH_SCATTER_SCATTER_FIT_H_
#define FARN6_GRAPH_SCATTER_SCATTER_FIT_H_

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"

namespace farn6 {

// The variable whose texts are N values ("50/10" and the like).
inline constexpr int kNValueVariable = 49;

// The N value a text stands for (blows per 30 cm); none when it records no
// reading ("-" and the like), which then never enters a fit or a count.
using NValueReader = std::function<std::optional<double>(std::string_view)>;

struct ScatterAxes {
  int y_variable = 0;
  int x_variable = 0;
  bool y_log = false;
  bool x_log = false;
  double nvalue_cap = 9999;  // NValueLimit of the scatter style
};

struct ScatterPoint {
  double x = 0;
  double y = 0;
};

// One record "Y,X" as a point in the space of the fit (log10 of a
// logarithmic axis). None for a text that is not numeric, and for a value
// of 0 or less on a logarithmic axis: such a point is not drawn either, so
// it does not pull the line.
std::optional<ScatterPoint> TakeScatterPoint(std::string_view record,
                                             const ScatterAxes& axes,
                                             const NValueReader& nvalue);

enum class FitStatus { kFitted, kNotRegular, kNotComputable };

struct LineFit {
  int n = 0;  // points fitted
  FitStatus status = FitStatus::kNotRegular;
  double a0 = 0;  // intercept
  double a1 = 0;  // slope
  // None when the correlation is undefined (no spread in x or in y).
  std::optional<double> r;
};

// Least squares over centred sums: far from zero the uncentred ones cancel
// to noise. No points, or no spread in x, cannot be fitted (not regular);
// a spread lost in rounding cannot be computed.
LineFit FitLine(std::span<const ScatterPoint> points);

// The r stored and printed when it is undefined.
inline constexpr double kUndefinedCorrelation = 99999.9;

struct ScatterFits {
  // One a data-sheet block of the gathered data, in order.
  std::vector<LineFit> per_file;
  LineFit all;
  // 4023 or 4024, one a fit that failed.
  Messages messages;
};

// The gathered data: a line with "$$Z" starts a file's block (and "$$END"
// ends the last); other lines with "$$" are skipped.
ScatterFits FitScatterData(const std::vector<std::string>& data,
                           const ScatterAxes& axes, const NValueReader& nvalue);

// The texts a fit is stored as: n, r, a0, a1. Full precision, so that a
// label printed with ten decimals prints the right digits; r, a0 and a1
// are empty when the fit failed.
struct FitTexts {
  std::string n, r, a0, a1;
};
FitTexts FitAsTexts(const LineFit& fit);

struct EquationLabelOptions {
  bool show_equation = true;
  bool show_r = false;
  bool show_n = false;
  std::string r_label = "r=";    // CP932: "r=" or "相関係数="
  std::string n_label = "n=";    // "n=", "N=" or "データ数="
  int coefficient_decimals = 0;  // 1..10, else "%g"
  int correlation_decimals = 0;
  bool y_log = false;
  bool x_log = false;
};

// The label of a fit from its stored texts, e.g. "logY=[0.00]+[2.00]logX
// r=1.00".
std::string EquationLabel(const FitTexts& fit,
                          const EquationLabelOptions& options);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_SCATTER_FIT_H_
