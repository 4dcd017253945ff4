#include "common/text/cp932.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

TEST(Cp932Test, DecodesAndEncodesJapanese) {
  struct Case {
    std::string utf8;
  } cases[] = {
      {"土質試験結果一覧表"}, {"表ソ能"}, {"ｼﾝﾌﾟﾙ"}, {"abc 123"}, {"①"}};
  for (const auto& c : cases) {
    const std::string sjis = testing::Sjis(c.utf8);
    EXPECT_EQ(Cp932ToUtf8(sjis), c.utf8);
    EXPECT_EQ(Utf8ToCp932(c.utf8), sjis);
  }
}

TEST(Cp932Test, WaveDashIsTheFullWidthTilde) {
  EXPECT_EQ(Cp932ToUtf8("\x81\x60"), "\xEF\xBD\x9E");  // U+FF5E
}

TEST(Cp932Test, InvalidBytesSurviveARoundTrip) {
  const std::string cases[] = {
      std::string("\x80", 1),
      std::string("\xA0", 1),
      "\xFD\xFE\xFF",
      "a\x81",  // lead byte at the end
      "\x81\x7F"
      "b",         // lead byte with an invalid trail
      "\x85\x40",  // unassigned double-byte code
  };
  // Twice: the second decoding comes from the cache of the first.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& bytes : cases) {
      EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes) << pass;
    }
  }
  // A refused pair next to a valid one decodes the same both times.
  const std::string mixed = "\x85\x40" + testing::Sjis("表");
  EXPECT_EQ(Cp932ToUtf8(mixed), Cp932ToUtf8(mixed));
  EXPECT_EQ(Cp932ToUtf8(mixed).substr(Cp932ToUtf8(mixed).size() - 3), "表");
}

TEST(Cp932Test, CharacterLengthFollowsLeadBytes) {
  const std::string text = testing::Sjis("表a");
  EXPECT_EQ(Cp932CharLength(text, 0), 2u);
  EXPECT_EQ(Cp932CharLength(text, 2), 1u);
  EXPECT_EQ(Cp932CharLength("\x81", 0), 1u);
}

}  // namespace
}  // namespace farn6
