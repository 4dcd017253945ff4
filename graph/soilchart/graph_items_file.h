// The graph items of a soil-chart document (its "$$O" section): the
// factory items of dDflt.gfd in the installation folder, read at start-up,
// after New and on "標準の書式", and those of any document on "書式読み込み".
#ifndef FARN6_GRAPH_SOILCHART_GRAPH_ITEMS_FILE_H_
#define FARN6_GRAPH_SOILCHART_GRAPH_ITEMS_FILE_H_

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/text/message.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

// The default soil-chart document of the installation folder.
inline constexpr std::string_view kDefaultSoilChartFile = "dDflt.gfd";
// The folder memory of "書式読み込み".
inline constexpr std::string_view kItemsFolderMemory = "FileVd.ndx";
// Every soil-chart document version 3 starts its first line with it.
inline constexpr std::string_view kSoilChartMagicStart = "$$_GRKAPRA3";

struct GraphItemsRead {
  std::optional<TextTable> items;  // 15 x 23, rows the file lacks empty
  Messages messages;
};

// The "$$O" rows of `file`: 4014 with the path when it cannot be opened,
// 4012 when its first line holds no soil-chart magic.
GraphItemsRead ReadGraphItems(const std::filesystem::path& file);

// The default items into `soil` when it has no items at all (a new chart)
// or when `always`; an opened chart keeps its own, however few. Messages
// of a missing or foreign file, the items then untouched.
Messages LoadDefaultGraphItems(const std::filesystem::path& defaults,
                               SoilChartTables& soil, bool always);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_GRAPH_ITEMS_FILE_H_
