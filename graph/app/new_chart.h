// `grf --new`: a chart made from data sheets without the window, filled as
// the file and items dialogs would fill it and gathered at once, so that
// `grf --export` draws it with its values on the first try.
//   soil:      the soil chart of one boring: the default graph items of
//              dDflt.gfd, the heading from the sheet as "読み込み" takes it;
//   scatter:   one file row a sheet, each with its own symbol, size and
//              colour, regression lines per file and over all data, round
//              scales from the data;
//   histogram: one variable over all sheets, round classes from the data
//              (8 to 20) unless a range is given.
#ifndef FARN6_GRAPH_APP_NEW_CHART_H_
#define FARN6_GRAPH_APP_NEW_CHART_H_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graph/model/graph_tables.h"
#include "graph/settings/graph_installation.h"

namespace farn6 {

struct NewChartRequest {
  ChartKind kind = ChartKind::kSoilChart;
  std::filesystem::path out;
  std::vector<std::filesystem::path> sheets;
  // Variables as typed (UTF-8): a number, a name or a symbol.
  std::string y, x, variable;
  bool y_log = false, x_log = false;
  // The histogram's classes; all three or none.
  std::string from, to, step;
};

// The words after "--new"; `error` (UTF-8) when they are refused.
struct NewChartWords {
  std::optional<NewChartRequest> request;
  std::string error;
};
NewChartWords ParseNewChartWords(const std::vector<std::string>& words);

struct NewChartResult {
  bool ok = false;
  std::string report;  // UTF-8 lines for stderr: what the gathering said
  std::string error;   // UTF-8, when refused: nothing was written
};

// Makes, gathers and saves the chart `request` asks for, with the
// installation's default items, variable names and N-value limits.
NewChartResult MakeNewChart(const NewChartRequest& request,
                            GraphInstallation& installation);

// A round scale over [least, greatest]: a step of 1, 2 or 5 times a power
// of ten and bounds on its multiples, with `fewest` to `most` steps and the
// greatest value strictly inside; one value gets ten steps around it.
struct RoundScale {
  double from = 0, to = 0, step = 0;
};
RoundScale RoundScaleOver(double least, double greatest, int fewest, int most);

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_NEW_CHART_H_
