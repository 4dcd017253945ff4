#include "common/text/records.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

TEST(IsNumericTextTest, FirstNonBlankByteDecides) {
  struct Case {
    std::string text;
    int expected;
  } cases[] = {
      {"   12", 1},     {"", -1},           {"   ", -1},   {"abc", 0},
      {Sjis("　5"), 1}, {"1abc", 1},        {"-", 1},      {".", 1},
      {"+x", 1},        {Sjis("　　"), -1}, {"\t-3.5", 1}, {Sjis("表"), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumericText(c.text), c.expected) << "[" << c.text << "]";
  }
}

TEST(CsvFieldTest, SplitsQuotesAndMissingFields) {
  struct Case {
    std::string line;
    int n;
    int status;
    std::string field;
  } cases[] = {
      {"a,,c", 1, 1, "a"},
      {"a,,c", 2, 1, ""},
      {"a,,c", 3, 1, "c"},
      {"a,", 1, 1, "a"},
      {"a,", 2, 0, ""},
      {"a\"b,c\"", 1, 1, "ab,c"},
      {"1,2,3", 4, 0, ""},
      {"", 1, -1, ""},
      {"x\ny,z", 1, 1, "x"},
      {"x\ny,z", 2, 0, ""},
      // A trail byte 0x5C (backslash) must not disturb splitting.
      {Sjis("表,ソ"), 2, 1, Sjis("ソ")},
  };
  for (const auto& c : cases) {
    const CsvFieldResult r = CsvField(c.line, c.n);
    EXPECT_EQ(r.status, c.status) << c.line << " #" << c.n;
    EXPECT_EQ(r.field, c.field) << c.line << " #" << c.n;
  }
}

TEST(CsvFieldTest, OverlongLineIsCutAndReadingGoesOn) {
  std::string line(kCsvMaxLine - 1, 'x');
  line += ",y,z";
  EXPECT_EQ(CsvField(line, 2).field, "");  // cut after the comma
  EXPECT_EQ(CsvField(line, 2).status, 0);
  EXPECT_EQ(CsvField(line, 1).field.size(), kCsvMaxLine - 1);
}

TEST(SplitTest, BeforeAfterAndIfFound) {
  EXPECT_EQ(TextBefore("@x", "@").part, "@x");
  EXPECT_EQ(TextBefore("@x", "@").position, 1);
  EXPECT_EQ(TextBeforeIfFound("@x", "@").part, "");
  EXPECT_EQ(TextBeforeIfFound("@x", "@").position, 0);
  EXPECT_EQ(TextBefore("ab@x", "@").part, "ab");
  EXPECT_EQ(TextBefore("ab@x", "@").position, 3);
  EXPECT_EQ(TextBefore("abc", "@").position, 0);
  EXPECT_EQ(TextAfter("ab@x@y", "@").part, "x@y");
  EXPECT_EQ(TextAfter("abc", "@").part, "");
  EXPECT_EQ(TextAfter("abc", "@").position, 0);
  EXPECT_EQ(TextBeforeIfFound("abc", "@").position, -1);
}

TEST(ReplaceAllTest, NonOverlappingLeftToRight) {
  EXPECT_EQ(ReplaceAll("", "a", "b"), "");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("a.b.c", ".", "::"), "a::b::c");
}

// A stored number beyond an int is no int: a plain conversion wrapped
// 4294967297 into 1, a symbol that was never chosen.
TEST(RecordsTest, ParseIntRefusesWhatAnIntCannotHold) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"12", 12},
      {" -7x", -7},
      {"", 0},
      {"abc", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"4294967297", std::nullopt},
      {"-99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace farn6
