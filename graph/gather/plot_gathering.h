// The gathering the scatter plot and the histogram share: every listed
// file's samples that pass the file's own condition and the common
// conditions, one line of variable texts each, in blocks "$$Z<n>" and
// closed by "$$END".
#ifndef FARN6_GRAPH_GATHER_PLOT_GATHERING_H_
#define FARN6_GRAPH_GATHER_PLOT_GATHERING_H_

#include <vector>

#include "graph/gather/gather_result.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

struct PlotGatherLayout {
  std::vector<int> variables;  // written in this order, joined by ","
  int key_cell = 0, lower_cell = 0, upper_cell = 0;  // the file's condition
};

// The variable number a settings text names; 0 when it is none.
int VariableNumberOf(std::string_view text);

// Replaces `plot.data`; `ranges` receives one range a variable over all
// files, and each GatheredFile its first two (y, x).
GatherResult GatherPlot(PlotTables& plot, const PlotGatherLayout& layout,
                        const SheetSource& source,
                        std::vector<ValueRange>& ranges);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_PLOT_GATHERING_H_
