// What a scatter plot or a histogram computes from its gathered data, kept
// in its tables: the line fits per file and over all data, the classes and
// statistics. Run after every gathering and after a style change of the
// N-value limit takes effect at the next gathering.
#ifndef FARN6_GRAPH_APP_CHART_RESULTS_H_
#define FARN6_GRAPH_APP_CHART_RESULTS_H_

#include "common/text/message.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

// Fits every file's block and all data, and stores n, r, a0 and a1 in the
// file rows and row 0; returns 4023/4024 for fits that failed.
Messages ComputeScatterResults(ScatterTables& scatter,
                               const GraphSettings& settings);

// Counts the classes of the X scale and stores the counters, n, mean and
// deviation (row 0), the largest count, the data range and the number of
// boundaries in the layout rows; returns 4008 or the class-count message.
Messages ComputeHistogramResults(HistogramTables& histogram,
                                 const GraphSettings& settings);

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_CHART_RESULTS_H_
