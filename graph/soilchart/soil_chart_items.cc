#include "graph/soilchart/soil_chart_items.h"

namespace farn6 {

std::string_view ItemPositionName(int item) {
  static constexpr std::string_view kNames[kSoilChartItems] = {
      "1\x90}  \x8f\xe3",  // 1図  上
      "       ",           // (blank)
      "1\x90}  \x89\xba",  // 1図  下
      "2\x90}  \x89\xba",  // 2図  下
      "2\x90}  \x89\xba",  // 2図  下
      "2\x90}  \x89\xba",  // 2図  下
      "3\x90}  \x8f\xe3",  // 3図  上
      "3\x90}  \x8f\xe3",  // 3図  上
      "3\x90}  \x89\xba",  // 3図  下
      "4\x90}  \x8f\xe3",  // 4図  上
      "4\x90}  \x8f\xe3",  // 4図  上
      "4\x90}  \x89\xba",  // 4図  下
      "5\x90}  \x8f\xe3",  // 5図  上
      "5\x90}  \x8f\xe3",  // 5図  上
      "5\x90}  \x89\xba",  // 5図  下
  };
  return item >= 1 && item <= kSoilChartItems ? kNames[item - 1] : "";
}

}  // namespace farn6
