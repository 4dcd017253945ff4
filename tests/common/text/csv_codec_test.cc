#include "common/text/csv_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/records.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// Fields that a plain comma join would corrupt, and ones that must stay
// verbatim so that other readers of the files see them unchanged.
std::vector<std::string> HardFields() {
  return {"",           "plain",
          "a,b",        ",",
          ",,",         "\"",
          "a\"b",       "\"\"",
          "a\"",        "\"a",
          "$$",         "$$$",
          "a$$b",       "$",
          "$\"",        "\"$$\"",
          "$,$",        "x$$,\"",
          Sjis("表"),   Sjis("ソ,表"),
          Sjis("$$ソ"), Sjis("地盤材料の@分類名"),
          "\x81",       "\xFF\x5C,",
          "1.25"};
}

TEST(CsvCodecTest, EveryFieldReadsBackUnchanged) {
  const std::vector<std::string> fields = HardFields();
  for (const std::string& a : fields) {
    for (const std::string& b : fields) {
      const std::string line = EncodeCsvField(a) + "," + EncodeCsvField(b);
      EXPECT_EQ(line.find("$$"), std::string::npos) << line;
      const std::vector<std::string> back = SplitCsvRecord(line, 2);
      EXPECT_EQ(back[0], a) << "[" << line << "]";
      EXPECT_EQ(back[1], b) << "[" << line << "]";
      // A reader that only toggles on quotes (the other program's) finds
      // the same second field as long as it holds no literal quote.
      if (b.find('"') == std::string::npos) {
        EXPECT_EQ(CsvField(line, 2).field, b) << "[" << line << "]";
      }
    }
  }
}

TEST(CsvCodecTest, PlainFieldsAreWrittenVerbatim) {
  for (const std::string& field :
       {std::string("12.50"), Sjis("砂混りシルト"), Sjis("表"),
        std::string("$x"), std::string("a$b$c")}) {
    EXPECT_EQ(EncodeCsvField(field), field);
  }
}

TEST(CsvCodecTest, SplitRecordCountsAndStops) {
  struct Case {
    std::string line;
    int count;
    std::vector<std::string> fields;
  } cases[] = {
      {"a,b", 4, {"a", "b", "", ""}},
      {"a,b,c,d,e", 3, {"a", "b", "c"}},
      {"", 2, {"", ""}},
      {"a,b\nc,d", 3, {"a", "b", ""}},
      {"\"a,b\",c", 2, {"a,b", "c"}},
      {"a\"b,c\"", 2, {"ab,c", ""}},
      {Sjis("表,ソ"), 2, {Sjis("表"), Sjis("ソ")}},
      {"a", 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCsvRecord(c.line, c.count), c.fields) << c.line;
  }
}

TEST(DollarLineTest, NeverHoldsTwoDollarsAndDecodesExactly) {
  for (const std::string& text :
       {std::string(""), std::string("$$"), std::string("$$$$"),
        std::string("a$\"\"b"), std::string("$\""), std::string("$"),
        std::string("x$$y,z"), Sjis("注記$$表"), std::string("$\"\"$")}) {
    const std::string line = EncodeDollarLine(text);
    EXPECT_EQ(line.find("$$"), std::string::npos) << line;
    EXPECT_EQ(DecodeDollarLine(line), text) << line;
  }
  EXPECT_EQ(EncodeDollarLine(Sjis("調査件名 No.12")), Sjis("調査件名 No.12"));
}

}  // namespace
}  // namespace farn6
