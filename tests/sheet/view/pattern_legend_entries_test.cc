/*
 * Checks that LegendEntriesFrom turns a parsed pattern colour list into legend entries. Bracketed
 * lines become headings with the brackets stripped, and pattern rows keep their number, colour,
 * label and example. It also checks that the shipped table names only patterns that are actually
 * drawn, and that the number of pattern rows equals the number of drawn pattern types.
 */
#include "sheet/view/pattern_legend_entries.h"

#include <gtest/gtest.h>

#include "common/draw/patterns/soil_patterns.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

TEST(PatternLegendEntriesTest, HeadingsLoseTheirBracketsOnly) {
  // "図" ends in the byte of "}", "ソ" in that of "\".
  const PatternColourList list = ParsePatternColours({
      Sjis("[重ね図・岩盤],,,,,"),
      Sjis("{ソ図}"),
      Sjis("10000,0x0000ff,0x000000,盛土,盛土,"),
      Sjis("x,0x00ff00,0,名,例,"),
      Sjis("600,12345,0,粘土,海成粘土,"),
      Sjis("700,none,0,有機質土,,"),
  });
  const std::vector<LegendEntry> entries = LegendEntriesFrom(list);
  // Six lines give five entries because the row whose number is "x" yields none.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_TRUE(entries[0].heading);
  EXPECT_EQ(entries[0].title, Sjis("重ね図・岩盤"));
  EXPECT_EQ(entries[1].title, Sjis("ソ図"));
  EXPECT_FALSE(entries[2].heading);
  EXPECT_EQ(entries[2].number, 10000);
  EXPECT_EQ(entries[2].color, 0x0000ffu);
  EXPECT_EQ(entries[2].label, Sjis("盛土"));
  EXPECT_EQ(entries[3].number, 600);
  // A colour without a 0x prefix is read as decimal.
  EXPECT_EQ(entries[3].color, 12345u);
  EXPECT_EQ(entries[3].example, Sjis("海成粘土"));
  EXPECT_EQ(entries[4].color, 0u);  // an unreadable colour draws black
}

TEST(PatternLegendEntriesTest, ShippedTableNamesOnlyDrawnPatterns) {
  const auto list = ReadPatternColours(testing::SourceDir() / "resources" /
                                       "install" / "PtnvcJG.ndx");
  ASSERT_TRUE(list.found);
  int patterns = 0;
  for (const LegendEntry& e : LegendEntriesFrom(list)) {
    if (e.heading) continue;
    // The number is streamed so that a failure names the offending pattern.
    EXPECT_TRUE(IsDrawnPattern(e.number)) << e.number;
    ++patterns;
  }
  EXPECT_EQ(patterns, static_cast<int>(DrawnPatternTypes().size()));
}

}  // namespace
}  // namespace farn6
