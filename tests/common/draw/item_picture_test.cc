// Item-name pictures: which parts are set small and where they sit.
#include "common/draw/item_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

constexpr ColorRef kWhite = Rgb(255, 255, 255);

// The lowest and highest inked row in the columns from x0 to x1.
std::pair<int, int> InkRows(const RgbImage& image, int x0, int x1) {
  int top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = x0; x < x1 && x < image.width; ++x) {
      if (image.at(x, y) != kWhite) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return {top, bottom};
}

// The picture of `text`, with the ink rows of its last glyph.
std::pair<int, int> LastGlyphRows(const std::string& utf8, int last_width) {
  const RgbImage image = DrawItemPicture(Sjis(utf8));
  return InkRows(image, image.width - last_width, image.width);
}

TEST(ItemPictureTest, SubscriptsSitLowAndPowersHigh) {
  // The full-size "S" of "S" alone gives the cap top and baseline.
  const RgbImage s = DrawItemPicture("S");
  const auto [cap, base] = InkRows(s, 0, s.width);
  ASSERT_LT(cap, base);
  // Sr: the r is small and its foot below the baseline.
  const auto sub = LastGlyphRows("Sr", 40);
  EXPECT_GT(sub.second, base);
  EXPECT_GT(sub.first, cap + (base - cap) / 2);
  // g/cm3: the 3 is a power, its top above the cap top.
  const auto power = LastGlyphRows("g/cm3", 25);
  EXPECT_LT(power.first, cap);
  EXPECT_LT(power.second, base);
  // cu/p is a variable: the p after the slash is full size (its bowl reaches
  // the x-height, well above a subscript's top).
  const auto after_slash = LastGlyphRows("cu/p", 40);
  EXPECT_LT(after_slash.first, sub.first);
  // kN/㎡ shows m with a power 2.
  const auto m2 = LastGlyphRows("kN/㎡", 25);
  EXPECT_LT(m2.first, cap);
}

TEST(ItemPictureTest, SameHeightAndBlackOnWhite) {
  const RgbImage a = DrawItemPicture(Sjis("ρt"));
  const RgbImage b = DrawItemPicture(Sjis("MN/㎡"));
  EXPECT_EQ(a.height, b.height);
  EXPECT_LT(a.width, b.width);
  for (const RgbImage* image : {&a, &b}) {
    for (ColorRef c : image->pixels) EXPECT_TRUE(c == 0 || c == kWhite);
  }
}

TEST(ItemPictureTest, KnowsWhichTextsItCanDraw) {
  const struct {
    std::string utf8;
    bool drawable;
  } cases[] = {{"ρt", true},  {"Uc′", true},   {"φ′", true},
               {"εf", true},  {"kN/㎡", true}, {"D50", true},
               {"Xz", false}, {"土", false},   {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ItemPictureCanDraw(Sjis(c.utf8)), c.drawable) << c.utf8;
  }
}

}  // namespace
}  // namespace farn6
