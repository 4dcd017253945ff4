// The data-sheet program's string table (strings/sht.txt), embedded at
// build time; pass it to RegisterStringTable.
#ifndef FARN6_RESOURCES_SHT_STRINGS_H_
#define FARN6_RESOURCES_SHT_STRINGS_H_

#include <string_view>

namespace farn6 {

std::string_view ShtStringTable();

}  // namespace farn6

#endif  // FARN6_RESOURCES_SHT_STRINGS_H_
