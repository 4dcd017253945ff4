#include "common/text/ascii.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

// Only A-Z and a-z change; CP932 bytes above 0x7F (and "[", "@" next to the
// letters in ASCII) stay as they are.
TEST(AsciiTest, FoldsOnlyAsciiLetters) {
  const std::string mixed = "aZ@[`{\x82\xa0\x83\x5c";
  EXPECT_EQ(AsciiLower(mixed), "az@[`{\x82\xa0\x83\x5c");
  EXPECT_EQ(AsciiUpper(mixed), "AZ@[`{\x82\xa0\x83\x5c");
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {{"Sys.NDX", "sys.ndx", true},
               {"dDflt.shw", "DDFLT.SHW", true},
               {"a", "ab", false},
               {"@", "`", false},  // 0x40 and 0x60 differ by the case bit
               {"", "", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << c.b;
  }
}

TEST(AsciiTest, LowerExtensionKeepsTheDot) {
  EXPECT_EQ(LowerExtension("out/Sheet.PDF"), ".pdf");
  EXPECT_EQ(LowerExtension("a.b.Svg"), ".svg");
  EXPECT_EQ(LowerExtension("noext"), "");
}

}  // namespace
}  // namespace farn6
