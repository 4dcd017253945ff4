#include "common/text/cp932_chars.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

constexpr size_t kNone = std::string_view::npos;

// "機" is 0x8B 0x40 ("@"), "ソ" 0x83 0x5C ("\"), "ー" 0x81 0x5B ("["):
// their trail bytes never match.
TEST(FindCp932Test, MatchesOnlyAtCharacterBoundaries) {
  struct Case {
    const char* text;  // UTF-8, converted to CP932
    const char* needle;
    size_t from;
    size_t expected;
  } cases[] = {
      {"機", "@", 0, kNone},   {"機@", "@", 0, 2},  {"ソ\\", "\\", 0, 2},
      {"ー[", "[", 0, 2},      {"a@b@", "@", 2, 3},  // from skips the first
      {"機@", "@", 1, 2},                            // from inside a character
      {"土－砂", "－", 0, 2},                        // a double-byte needle
      {"ab", "abc", 0, kNone}, {"", "@", 0, kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindCp932(Sjis(c.text), Sjis(c.needle), c.from), c.expected)
        << c.text << " / " << c.needle << " from " << c.from;
  }
  // A lead byte at the very end stands alone and still matches itself.
  EXPECT_EQ(FindCp932("a\x81", "\x81"), 1u);
}

// "ｎｿ" ends in the bytes of "質" (8E BF) but not in the character.
TEST(Cp932EndsWithTest, ComparesWholeCharacters) {
  const struct {
    std::string text;
    std::string suffix;
    bool expected;
  } cases[] = {
      {Sjis("シルト質"), Sjis("質"), true},
      {Sjis("ｎ") + "\xbf", Sjis("質"), false},
      {Sjis("砂混り"), Sjis("り"), true},
      {"\x88\x82\xe8", Sjis("り"), false},
      {Sjis("り"), Sjis("り"), true},
      {"", Sjis("り"), false},
      {"ab", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cp932EndsWith(c.text, c.suffix), c.expected) << c.text;
}

TEST(Cp932PrefixTest, NeverKeepsHalfACharacter) {
  const std::string text = Sjis("a土砂");  // 1 + 2 + 2 bytes
  struct Case {
    size_t max;
    size_t kept;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932Prefix(text, c.max).size(), c.kept) << c.max;
  }
}

}  // namespace
}  // namespace farn6
