#include "sheet/view/value_format.h"

#include <gtest/gtest.h>

#include "common/text/cp932_chars.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

struct ItemCase {
  const char* name;
  const char* value;
  ValueFormat format;
  const char* expected;
};

TEST(FormatItemValueTest, FormatsByTypeWidthAndDecimals) {
  const ItemCase cases[] = {
      {"real", "2.654", {8, 2, 2}, "    2.65"},
      {"real rounds", "10.06", {6, 1, 2}, "  10.1"},
      {"integer drops fraction", "12.7", {5, 0, 1}, "   12"},
      {"text type keeps the typed text", "+3.0", {6, 2, 0}, "  +3.0"},
      {"text in a real item uses W - e", "abc", {8, 2, 2}, "   abc"},
      {"lone dash is text", "-", {8, 2, 2}, "     -"},
      {"lone dash with blanks is text", " - ", {8, 3, 1}, "   - "},
      {"negative number is a number", "-1.5", {7, 1, 2}, "   -1.5"},
      {"W - e never below 1", "NP", {2, 5, 2}, "NP"},
      {"too long is never cut", "123456", {3, 0, 1}, "123456"},
      {"empty stays empty", "", {8, 2, 2}, ""},
      {"unknown type prints as text", "7", {4, 0, 9}, "   7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatItemValue(c.value, c.format), c.expected) << c.name;
  }
}

TEST(ItemValueFormatTest, WidthFollowsRightEdgeAndTotalWidth) {
  struct Case {
    const char* right_edge;
    const char* total;
    int width;
  };
  const Case cases[] = {
      {"", "11", 8},  // no data right edge: always 8
      {"abc", "11", 8}, {"20", "11", 11}, {"20", "0", 1},  // given but below 1
      {"20", "", 1},    {"20", "-3", 1},
  };
  for (const auto& c : cases) {
    SheetData data;
    data.formats.Set(5, 16, c.right_edge);
    data.formats.Set(5, 17, c.total);
    data.formats.Set(5, 18, "2");
    data.formats.Set(5, 13, "2");
    const ValueFormat f = ItemValueFormat(data, 5);
    EXPECT_EQ(f.width, c.width) << c.right_edge << "/" << c.total;
    EXPECT_EQ(f.decimals, 2);
    EXPECT_EQ(f.type, 2);
  }
}

TEST(FormatDepthRangeTest, RangesWithPrefixesAndParentheses) {
  struct Case {
    const char* top;
    const char* bottom;
    int width;
    DepthStyle style;
    bool first_column;
    const char* expected_utf8;
  };
  const Case cases[] = {
      {"1.5", "2", 11, {}, true, " 1.50～2.00"},
      {"1.5", "2", 11, {false, true, false}, true, "GL1.50～2.00"},
      {"1.5", "2", 11, {false, true, false}, false, " 1.50～2.00"},
      {"1.5", "", 11, {}, true, "     1.50～"},
      {"abc", "3", 8, {}, false, "  ～3.00"},
      {"1", "2.25", 14, {true, false, false}, false, "  -1.00～-2.25"},
      {"1", "2", 14, {false, false, true}, false, "  (1.00～2.00)"},
      {"1", "2", 14, {true, true, true}, true, "(GL-1.00～-2.00)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDepthRange(c.top, c.bottom, {c.width, 2, 2}, c.style,
                               c.first_column),
              Sjis(c.expected_utf8))
        << c.expected_utf8;
  }
}

TEST(SplitItem23Test, SplitsAtAtSignOrBlankIntoThreeParts) {
  struct Case {
    const char* value;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"SM", {"      SM"}},
      {"SM@S-F", {"      SM", "S-F"}},
      {"a@b@c", {"       a", "b", "c"}},
      {"a@b@c@d", {"       a", "b", "c@d"}},
      {"a b@c", {"     a b", "c"}},  // "@" wins over the blank
      {"a b c d", {"       a", "b", "c d"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitItem23(c.value, {8, 0, 0}), c.parts) << c.value;
  }
}

// "機" ends in the byte of "@": only whole characters split.
TEST(SplitItem23Test, TrailBytesOfDoubleByteCharactersNeverSplit) {
  EXPECT_EQ(
      SplitItem23(Sjis("有機質粘土@(高液性限界)"), {8, 0, 0}),
      (std::vector<std::string>{Sjis("有機質粘土"), Sjis("(高液性限界)")}));
  EXPECT_EQ(SplitItem23(Sjis("有機質 粘土"), {12, 0, 0}),
            (std::vector<std::string>{Sjis("      有機質"), Sjis("粘土")}));
  EXPECT_EQ(FindCp932(Sjis("機"), "@"), std::string::npos);
  EXPECT_EQ(FindCp932(Sjis("機@"), "@"), 2u);
}

TEST(FormatSampleValueTest, UsesTheItemsFormatAndTheColumn) {
  SheetData data;
  data.formats.Set(2, 16, "20");
  data.formats.Set(2, 17, "11");
  data.formats.Set(10, 13, "2");
  data.formats.Set(10, 18, "1");  // right edge empty: width 8
  data.tests.Set(4, 2, "1.5");
  data.tests.Set(4, 3, "2");
  data.tests.Set(4, 10, "3.14159");
  const DepthStyle gl{false, true, false};
  EXPECT_EQ(FormatSampleValue(data, gl, 2, 4, 1), Sjis("GL1.50～2.00"));
  EXPECT_EQ(FormatSampleValue(data, gl, 2, 4, 2), Sjis(" 1.50～2.00"));
  EXPECT_EQ(FormatSampleValue(data, gl, 10, 4, 3), "     3.1");
  EXPECT_EQ(FormatSampleValue(data, gl, 11, 4, 3), "");
  EXPECT_EQ(FormatSampleValue(data, gl, 2, 5, 1), "");  // no such sample
}

}  // namespace
}  // namespace farn6
