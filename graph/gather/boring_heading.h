// The soil chart's heading taken from its boring file ("読み込み" of the
// file dialog): titles, point, date, engineer, ground height and the water
// level of the data sheet's header.
#ifndef FARN6_GRAPH_GATHER_BORING_HEADING_H_
#define FARN6_GRAPH_GATHER_BORING_HEADING_H_

#include <optional>
#include <string>
#include <string_view>

#include "common/text/message.h"
#include "graph/gather/gather_result.h"
#include "graph/model/graph_tables.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Settings lines of the soil chart's heading.
namespace heading_setting {
inline constexpr int kTitle1 = 1, kTitle2 = 2, kPoint = 5, kGroundHeight = 7,
                     kDate = 8, kEngineer = 9, kWaterPrefix = 11,
                     kWaterLevel = 12, kWaterCondition = 13, kTopsoilSplit = 41;
}  // namespace heading_setting

// CP932 texts as the dialog shows them.
struct BoringHeading {
  std::string title1, title2, point, date, engineer, ground_height;
  std::string water_prefix, water_level, condition;
  bool topsoil_split = false;

  friend bool operator==(const BoringHeading&, const BoringHeading&) = default;
};

// Date "<era><year>.<month>.<day>.", ground height "(<datum><elevation>)"
// (each empty when the sheet has none), water level "@N" as "無し" and "@M"
// as "認められず", prefix "GL.".
BoringHeading HeadingFromSheet(const SheetData& sheet);
void StoreHeading(SoilChartTables& soil, const BoringHeading& heading);
BoringHeading StoredHeading(const SoilChartTables& soil);

struct HeadingRead {
  std::optional<BoringHeading> heading;  // empty: nothing read
  std::string number;  // the boring file No. as the dialog should show it
  Messages messages;
};

// The heading of list row No. `number` (rows in use counted from 1): a No.
// below 1 counts as 1; beyond the rows in use 4016 and the No. becomes
// "1"; an empty list 4011; a file that cannot be read 4014 (Retry asked
// through `source`).
HeadingRead ReadBoringHeading(const TextTable& files, std::string_view number,
                              const SheetSource& source);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_BORING_HEADING_H_
