#include "graph/draw/depth_label.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

TEST(DepthLabelTest, DepthOrElevation) {
  struct Case {
    const char* name;
    double depth;
    DepthLabelOptions options;
    const char* label;
  };
  const Case cases[] = {
      {"depth", 3.456, {}, " 3.46"},
      {"deep", 123.4, {}, "123.40"},
      {"at the top", 0, {}, " 0.00"},
      {"elevation", 2.5, {true, 10.25, 0}, " 7.75"},
      {"below sea level", 12.0, {true, 10.25, 0}, "-1.75"},
      // 10.0 − 10.004 would print "-0.00".
      {"ground level", 10.004, {true, 10.0, 0}, " 0.00"},
      {"just off zero", 10.006, {true, 10.0, 0}, "-0.01"},
      {"no ground elevation", 2.5, {true, -999.9, 0}, ""},
      {"far below any ground", 2.5, {true, -1500, 0}, ""},
      // Inclined 60°: the depth along the hole counts half.
      {"inclined", 4.0, {true, 10.0, 60}, " 8.00"},
      {"inclined the other way", 4.0, {true, 10.0, -60}, " 8.00"},
      {"a tenth of a degree is vertical", 4.0, {true, 10.0, 0.1}, " 6.00"},
      {"other format", 3.456, {false, 0, 0, 6, 1}, "   3.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DepthLabel(c.depth, c.options), c.label) << c.name;
  }
}

TEST(DepthLabelTest, FormatArgumentsStayWithinBounds) {
  DepthLabelOptions o;
  o.width = -5;
  o.decimals = 400;
  EXPECT_EQ(DepthLabel(1.5, o), "1.5000000000");
  o.width = 1000;
  o.decimals = 0;
  EXPECT_EQ(DepthLabel(1.5, o).size(), 60u);
}

}  // namespace
}  // namespace farn6
