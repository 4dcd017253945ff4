// A soil name as written in a delivery file, composed into a JACIC name and
// pattern number the way the soil-name dialog would compose it from its
// picks: a whole name or soil alone, or a mixture ("砂混り"), a quality
// ("シルト質") and a soil, in that order. Files write "混じり" and
// "まじり" for the register's "混り".
#ifndef FARN6_SHEET_DELIVERY_SOIL_NAME_PARSE_H_
#define FARN6_SHEET_DELIVERY_SOIL_NAME_PARSE_H_

#include <optional>
#include <string_view>

#include "sheet/registry/master_files.h"
#include "sheet/registry/soil_name_compose.h"

namespace farn6 {

// The composed name, pattern and symbol; nullopt when the register's
// names cannot build `name` (CP932).
std::optional<SoilNameTarget> ComposeJacicName(std::string_view name,
                                               const JacicSoilNameList& list);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_SOIL_NAME_PARSE_H_
