// The scatter plot's gathering: the Y and X texts of every sample that
// passes the conditions, and the data ranges its settings show.
#ifndef FARN6_GRAPH_GATHER_GATHER_SCATTER_H_
#define FARN6_GRAPH_GATHER_GATHER_SCATTER_H_

#include "graph/gather/gather_result.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

// Rows and fields of the scatter settings the gathering reads and writes.
namespace scatter_setting {
inline constexpr int kYAxisRow = 2, kXAxisRow = 6;
inline constexpr int kVariable = 1, kDataMin = 2, kDataMax = 3;
}  // namespace scatter_setting

struct ScatterGathering : GatherResult {
  ValueRange y, x;
};

// Lines "Y,X" per passing sample in "$$Z<n>" blocks, closed by "$$END",
// into `scatter.data`; the ranges ("%g", "_" when none) into the axis
// settings. Variables outside 1 to 53: 4017 and nothing changes. The
// regressions are the caller's to compute afterwards.
ScatterGathering GatherScatter(ScatterTables& scatter,
                               const SheetSource& source = {});

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_GATHER_SCATTER_H_
