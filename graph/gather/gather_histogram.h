// The histogram's gathering: the text of its variable for every sample
// that passes the conditions.
#ifndef FARN6_GRAPH_GATHER_GATHER_HISTOGRAM_H_
#define FARN6_GRAPH_GATHER_GATHER_HISTOGRAM_H_

#include "graph/gather/gather_result.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

namespace histogram_setting {
inline constexpr int kVariableRow = 6, kVariable = 1;
}  // namespace histogram_setting

// One value text a line in "$$Z<n>" blocks, closed by "$$END", into
// `histogram.data`. A variable outside 1 to 53: 4017 and nothing changes.
// The class count is the caller's to run afterwards.
GatherResult GatherHistogram(HistogramTables& histogram,
                             const SheetSource& source = {});

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_GATHER_HISTOGRAM_H_
