// Pattern bitmaps: the period search and a figure whose period is known.
#include "common/draw/patterns/pattern_bitmap.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kInk = Rgb(0, 0, 0);

// A strip with an inked pixel in every row where row % period is in `rows`.
RgbImage Strip(int height, int period, std::initializer_list<int> rows) {
  RgbImage image(4, height);
  for (int y = 0; y < height; ++y) {
    for (int r : rows) {
      if (y % period == r) image.at(y % 4, y) = kInk;
    }
  }
  return image;
}

TEST(PatternBitmapTest, VerticalPeriodFindsTheSmallestRepeat) {
  const struct {
    RgbImage strip;
    int max;
    int period;
    int64_t diff;
  } cases[] = {
      {Strip(60, 12, {0, 5}), 20, 12, 0},
      {Strip(60, 12, {0, 5}), 30, 12, 0},  // not 24
      {RgbImage(4, 20), 5, 1, 0},          // blank
      {Strip(60, 12, {0}), 6, 1, -1},      // no exact repeat within reach
  };
  for (const auto& c : cases) {
    int64_t diff = 0;
    EXPECT_EQ(VerticalPeriod(c.strip, 0, c.strip.height, c.max, &diff),
              c.period);
    if (c.diff >= 0) {
      EXPECT_EQ(diff, c.diff);
    } else {
      EXPECT_GT(diff, 0);
    }
  }
}

TEST(PatternBitmapTest, LatticeLinesGiveOneRowPeriodWithoutSeam) {
  // Type 600: full-width lines every W/40, five pixels at this resolution.
  int64_t seam = -1;
  const RgbImage image = DrawPatternBitmap({{600, kInk, 0, 0, 1}}, &seam);
  EXPECT_EQ(seam, 0);
  ASSERT_EQ(image.width, kPatternBitmapWidthPx);
  ASSERT_EQ(image.height, kPatternBitmapWidthPx / 40);
  int inked_rows = 0;
  for (int y = 0; y < image.height; ++y) {
    inked_rows += image.at(kPatternBitmapWidthPx / 2, y) != kWhite;
  }
  EXPECT_EQ(inked_rows, 1);
}

TEST(PatternBitmapTest, LayersShareTheStripAndUnknownTypesStayWhite) {
  const RgbImage nothing = DrawPatternBitmap({{12345, kInk, 0, 0, 1}});
  EXPECT_EQ(nothing.height, 1);
  for (ColorRef c : nothing.pixels) EXPECT_EQ(c, kWhite);
  // Half-width members of an alternation stay on their side.
  const ColorRef red = Rgb(255, 0, 0), blue = Rgb(0, 0, 255);
  const RgbImage pair =
      DrawPatternBitmap({{600, red, 0, 0, 0.5}, {600, blue, 0, 0.5, 0.5}});
  for (int y = 0; y < pair.height; ++y) {
    for (int x = 0; x < pair.width; ++x) {
      const ColorRef c = pair.at(x, y);
      if (c == red) {
        EXPECT_LT(x, pair.width / 2 + 1);
      }
      if (c == blue) {
        EXPECT_GE(x, pair.width / 2 - 1);
      }
    }
  }
}

TEST(PatternBitmapTest, ResolutionMatchesTheWidth) {
  EXPECT_EQ(PatternBitmapPixelsPerMetre(),
            static_cast<int>(
                kPatternBitmapWidthPx * 1000 / kPatternBitmapWidthMm + 0.5));
}

}  // namespace
}  // namespace farn6
