// The soil chart's gathering: per listed file its file row and one record
// per sample row (N value, sample depths, grain fractions and the fifteen
// graph items), the items' data ranges, and the boring file's layers.
#ifndef FARN6_GRAPH_GATHER_GATHER_SOIL_CHART_H_
#define FARN6_GRAPH_GATHER_GATHER_SOIL_CHART_H_

#include <array>

#include "common/text/message.h"
#include "graph/gather/gather_result.h"
#include "graph/gather/search_condition.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

SearchCondition SoilChartCondition(const SoilChartTables& soil);
void SetSoilChartCondition(SoilChartTables& soil,
                           const SearchCondition& condition);

// The literal parts of records beyond a file's N values or samples.
inline constexpr std::string_view kNoNValuePart = "Ndep,Nval,";
// " ,Ｄ,Ｄ,ｍ,ｈ" in CP932.
std::string NoSamplePart();

struct SoilChartGathering : GatherResult {
  std::array<ValueRange, SoilChartTables::kItems> items;  // item k at k - 1
};

// Records into `soil.data` for the rows in use of `soil.files`, the item
// ranges ("%g", "-" when none) into fields 21 and 22 of each item. A file
// that cannot be read is reported and skipped; when the user cancels the
// retry question the gathering ends after what was written. An empty list
// leaves no data.
SoilChartGathering GatherSoilChart(SoilChartTables& soil,
                                   const SheetSource& source = {});

// OK of the soil chart's file dialog: the boring file No. (settings line
// 6) is put back to 1 when it names no row in use, then that file's layers
// replace the boring layers and its row's style becomes the boring style.
// False when the user cancelled the retry question (no gathering then); a
// file skipped without asking is reported in `messages` and leaves the
// layers as they were.
bool ReadBoringLayers(SoilChartTables& soil, const SheetSource& source,
                      Messages& messages);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_GATHER_SOIL_CHART_H_
