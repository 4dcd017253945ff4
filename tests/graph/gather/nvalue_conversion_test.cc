#include "graph/gather/nvalue_conversion.h"

#include <gtest/gtest.h>

#include <optional>

namespace farn6 {
namespace {

TEST(NValueConversionTest, BlowsOverPenetration) {
  struct Case {
    const char* text;
    int blows, penetration;
    double n, depth_offset;
  } cases[] = {
      {"50/10", 50, 10, 150, 0.05},       // 50 blows over 10 cm
      {"50", 50, 30, 50, 0.15},           // a full drive
      {" 8", 8, 30, 8, 0.15},             // as sht writes it
      {"50/0", 50, 0, 2999.99, 0},        // no penetration at all
      {"300/1", 300, 1, 2999.99, 0.005},  // beyond the largest value
      {"50/abc", 50, 30, 50, 0.15},       // penetration not a number
      {"1200", 999, 30, 999, 0.15},       // blows held to 999
      {"0", 0, 30, 0, 0.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const NValueReading r = ConvertNValue(c.text);
    EXPECT_EQ(r.blows, c.blows);
    EXPECT_EQ(r.penetration_cm, c.penetration);
    EXPECT_NEAR(r.n, c.n, 1e-9);
    EXPECT_NEAR(NValueDepth(3.15, r), 3.15 + c.depth_offset, 1e-9);
  }
}

// Sheets write "-" or "." for a test not made; none of these texts, nor a
// negative count or penetration, is a drive that could be plotted as 0.
TEST(NValueConversionTest, OnlyReadingsGiveAValue) {
  struct Case {
    const char* text;
    std::optional<double> n;
  } cases[] = {
      {"10", 10},
      {" 8", 8},
      {"50/10", 150},
      {"0/45", 0},  // the rod sank under its own weight
      {"0", 0},
      {"+12", 12},
      {"12_", 12},  // a chart's break
      {"50/", 50},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"+", std::nullopt},
      {" - ", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"\x81\x40-5", std::nullopt},
      {"10/-5", std::nullopt},
      {"abc", std::nullopt},
      {"/10", std::nullopt},
      {"-/10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadNValue(c.text).has_value(), c.n.has_value());
    EXPECT_EQ(NValueOf(c.text), c.n);
  }
}

}  // namespace
}  // namespace farn6
