// The BMP writer: header fields, palette depth, row padding and the
// bottom-up row order, read back by the reader.
#include "common/draw/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace farn6 {
namespace {

uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
         static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint32_t U16(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);

// An image of `colours` distinct colours, `width` wide, one row each
// `width` of them.
RgbImage Distinct(int width, int colours) {
  const int height = (colours + width - 1) / width;
  RgbImage image(width, height);
  for (int i = 0; i < width * height; ++i) {
    image.pixels[i] = Rgb(i % colours, (i % colours) >> 8, 7);
  }
  return image;
}

TEST(BmpFileTest, HeadersDepthAndPaddingFollowTheColours) {
  const struct {
    RgbImage image;
    uint32_t bits;
    uint32_t row;  // bytes, padded to 4
  } cases[] = {
      {RgbImage(3, 2), 1, 4},
      {Distinct(3, 5), 4, 4},
      {Distinct(9, 17), 8, 12},
      {Distinct(17, 289), 24, 52},
  };
  for (const auto& c : cases) {
    const std::string b = EncodeBmp(c.image, 24390);
    const uint32_t palette = c.bits < 16 ? (1u << c.bits) * 4 : 0;
    const uint32_t offset = 14 + 40 + palette;
    const uint32_t size = c.row * c.image.height;
    SCOPED_TRACE(c.bits);
    ASSERT_EQ(b.size(), offset + size);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 6), 0u);
    EXPECT_EQ(U32(b, 10), offset);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), static_cast<uint32_t>(c.image.width));
    EXPECT_EQ(U32(b, 22), static_cast<uint32_t>(c.image.height));
    EXPECT_EQ(U16(b, 26), 1u);
    EXPECT_EQ(U16(b, 28), c.bits);
    EXPECT_EQ(U32(b, 30), 0u);
    EXPECT_EQ(U32(b, 34), size);
    EXPECT_EQ(U32(b, 38), 24390u);
    EXPECT_EQ(U32(b, 42), 24390u);
    const auto back = DecodeBmp(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c.image);
  }
}

TEST(BmpFileTest, RowsRunBottomUpWithZeroPaddingAndBgrPalette) {
  // 3 × 2, red top-left only: two colours, white sorts after red.
  RgbImage image(3, 2);
  image.at(0, 0) = kRed;
  const std::string b = EncodeBmp(image, 1);
  // Palette entry 0 is red (blue, green, red, 0), entry 1 white.
  EXPECT_EQ(U32(b, 54), 0x00FF0000u);
  EXPECT_EQ(U32(b, 58), 0x00FFFFFFu);
  // The first stored row is the bottom one: all white (index 1), padded.
  EXPECT_EQ(b.substr(62, 4), std::string("\xE0\0\0\0", 4));
  EXPECT_EQ(b.substr(66, 4), std::string("\x60\0\0\0", 4));
}

TEST(BmpFileTest, SameImageGivesSameBytes) {
  RgbImage a(5, 3), b(5, 3);
  a.at(4, 2) = b.at(4, 2) = Rgb(1, 2, 3);
  a.at(1, 1) = b.at(1, 1) = kRed;
  EXPECT_EQ(EncodeBmp(a, 100), EncodeBmp(b, 100));
}

TEST(BmpFileTest, ReaderRefusesWhatItCannotDraw) {
  const std::string good = EncodeBmp(RgbImage(4, 4, kWhite), 1);
  std::string compressed = good;
  compressed[30] = 1;
  std::string sixteen = good;
  sixteen[28] = 16;
  std::string not_bmp = good;
  not_bmp[0] = 'X';
  for (const std::string& bad :
       {good.substr(0, good.size() - 1), good.substr(0, 20), compressed,
        sixteen, not_bmp, std::string()}) {
    EXPECT_FALSE(DecodeBmp(bad));
  }
  // Top-down rows (negative height) read too.
  std::string top_down = EncodeBmp(Distinct(4, 4), 1);
  const uint32_t minus_one = static_cast<uint32_t>(-1);
  for (int i = 0; i < 4; ++i)
    top_down[22 + i] = static_cast<char>(minus_one >> (8 * i));
  const auto image = DecodeBmp(top_down);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->height, 1);
}

}  // namespace
}  // namespace farn6
