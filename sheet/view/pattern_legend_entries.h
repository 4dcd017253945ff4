// The colour table of the line-drawing patterns as the entries of the
// printable legend.
#ifndef FARN6_SHEET_VIEW_PATTERN_LEGEND_ENTRIES_H_
#define FARN6_SHEET_VIEW_PATTERN_LEGEND_ENTRIES_H_

#include <vector>

#include "common/draw/patterns/pattern_legend.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

// Headings without their brackets, patterns with a number (colour, label,
// example); other rows are left out.
std::vector<LegendEntry> LegendEntriesFrom(const PatternColourList& list);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_PATTERN_LEGEND_ENTRIES_H_
