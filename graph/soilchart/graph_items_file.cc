/*
 * Reads the "$$O" graph items of a soil-chart document and loads default items into a chart.
 * ReadGraphItems parses a file only after it opens and its first line holds the version-3 magic,
 * then keeps just the items of the parsed tables. LoadDefaultGraphItems builds on it and replaces
 * the chart's items only when the read yields some.
 */
#include "graph/soilchart/graph_items_file.h"

#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

GraphItemsRead ReadGraphItems(const std::filesystem::path& file) {
  GraphItemsRead result;
  const std::optional<std::vector<std::string>> lines = ReadLines(file);
  if (!lines) {
    result.messages.push_back(
        Message::Numbered(grf_string::kFileNotFound, file.string()));
    return result;
  }
  if (lines->empty() ||
      lines->front().find(kSoilChartMagicStart) == std::string::npos) {
    result.messages.push_back(Message::Numbered(grf_string::kNotAGraphFile));
    return result;
  }
  SoilChartTables read;
  // Cleared first, so rows the file lacks come out empty.
  read.Clear();
  ParseSoilChartDocument(*lines, read);
  result.items = read.items;
  return result;
}

Messages LoadDefaultGraphItems(const std::filesystem::path& defaults,
                               SoilChartTables& soil, bool always) {
  if (!always) {
    for (int item = 1; item <= SoilChartTables::kItems; ++item) {
      // One filled field in any item row marks an opened chart, and then its items are kept.
      if (soil.items.RowHasAnyField(item)) return {};
    }
  }
  GraphItemsRead read = ReadGraphItems(defaults);
  if (read.items) soil.items = std::move(*read.items);
  return read.messages;
}

}  // namespace farn6
