/*
 * Turns the pattern colour table's rows into legend entries, keeping row order.
 */
#include "sheet/view/pattern_legend_entries.h"

#include <algorithm>

#include "common/text/cp932.h"
#include "common/text/records.h"

namespace farn6 {

std::vector<LegendEntry> LegendEntriesFrom(const PatternColourList& list) {
  std::vector<LegendEntry> entries;
  for (const PatternColourRow& row : list.rows) {
    LegendEntry e;
    if (row.IsHeading()) {
      e.heading = true;
      // Whole characters: a bracket byte may trail a double-byte one.
      const std::string& t = row.number;
      // Steps one CP932 character at a time, so a trailing byte equal to a bracket is kept; the
      // length is at least 1, so the loop always advances.
      for (size_t i = 0; i < t.size();) {
        const size_t n = std::max<size_t>(1, Cp932CharLength(t, i));
        const bool bracket = n == 1 && (t[i] == '[' || t[i] == ']' ||
                                        t[i] == '{' || t[i] == '}');
        if (!bracket) e.title.append(t, i, n);
        i += n;
      }
      entries.push_back(std::move(e));
      continue;
    }
    // Rows that are not headings and have no numeric number are dropped.
    if (!IsNumeric(row.number)) continue;
    e.number = ParseLong(row.number);
    // A colour that cannot be parsed becomes 0.
    e.color = ParseColour(row.colour).value_or(0);
    e.label = row.label;
    e.example = row.example;
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace farn6
