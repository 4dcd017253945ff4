#include "graph/draw/linear_map.h"

#include <gtest/gtest.h>

#include <cmath>

namespace farn6 {
namespace {

TEST(LinearMapTest, PlacesValuesAndRefusesNarrowRanges) {
  struct Case {
    const char* name;
    double v, a, b, p, q, mapped;
  };
  const Case cases[] = {
      {"inside", 25, 0, 100, 44, 69, 50.25},
      {"beyond the end", 150, 0, 100, 44, 69, 81.5},
      {"before the start", -20, 0, 100, 44, 69, 39},
      {"falling range", 5, 10, 0, 55, 255, 155},
      {"depth axis", 7.5, 5, 25, 55, 255, 80},
      {"range of exactly 1e-6", 1e-6, 0, 1e-6, 0, 10, 10},
      {"range below 1e-6", 5, 3, 3 + 5e-7, 44, 69, 0},
      {"empty range", 5, 3, 3, 44, 69, 0},
      {"not a number", 5, std::nan(""), 3, 44, 69, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(LinearMap(c.v, c.a, c.b, c.p, c.q), c.mapped) << c.name;
  }
}

}  // namespace
}  // namespace farn6
