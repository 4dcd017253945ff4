#include "common/qt/qt_text.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

// CP932 bytes reach widgets as the characters they encode and come back as
// the same bytes, also bytes that are not valid CP932.
TEST(QtTextTest, Cp932RoundTripsThroughQString) {
  struct Case {
    std::string cp932;
    QString shown;
  } cases[] = {
      {"\x93\x79\x90\xab\x90\x7d", QString::fromUtf8("土性図")},
      {"\x83\x5c\x81\x5b", QString::fromUtf8("ソー")},  // trail bytes \ and [
      {"\xb6\xc5", QString::fromUtf8("ｶﾅ")},            // half-width kana
      {"abc", QStringLiteral("abc")},
      {"", QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromCp932(c.cp932), c.shown) << c.cp932;
    EXPECT_EQ(ToCp932(c.shown), c.cp932) << c.cp932;
  }
  const std::string invalid = "a\x80\xff";
  EXPECT_EQ(ToCp932(FromCp932(invalid)), invalid);
}

TEST(QtTextTest, Utf8KeepsEveryCharacterAndEmbeddedBreaks) {
  EXPECT_EQ(FromUtf8("無題\n%1"), QString::fromUtf8("無題\n%1"));
  EXPECT_EQ(FromUtf8(std::string_view("a\0b", 3)).size(), 3);
}

}  // namespace
}  // namespace farn6
