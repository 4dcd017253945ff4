// The graph program's string table (strings/grf.txt), embedded at
// build time; pass it to RegisterStringTable.
#ifndef FARN6_RESOURCES_GRF_STRINGS_H_
#define FARN6_RESOURCES_GRF_STRINGS_H_

#include <string_view>

namespace farn6 {

std::string_view GrfStringTable();

}  // namespace farn6

#endif  // FARN6_RESOURCES_GRF_STRINGS_H_
