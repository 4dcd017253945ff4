/*
 * Turns an RgbImage into the bytes of an uncompressed BMP file and back again. EncodeBmp picks the
 * smallest palette that holds the image's distinct colours, then writes both headers, the colour
 * table and the padded rows from the bottom up. DecodeBmp checks the headers and sizes against the
 * buffer before it reads any pixel, and flips bottom-up rows into the image's top-down order.
 * WriteBmpFile only encodes and hands the bytes to WriteFileAtomically.
 */
#include "common/draw/bmp_file.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "common/install/safe_file.h"

namespace farn6 {

namespace {

constexpr int kMaxPaletteBits = 8;

// Little-endian, low byte first, as every BMP field is stored.
void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
uint32_t Get16(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}
uint32_t Get32(std::string_view b, size_t at) {
  return Get16(b, at) | Get16(b, at + 2) << 16;
}

// Bits of one row rounded up to whole 32-bit words: width 10 at 4 bits is 40 bits, (40 + 31) / 32
// = 2 words, 8 bytes; at 24 bits it is 32 bytes.
size_t RowBytes(int width, int bits) {
  return (static_cast<size_t>(width) * bits + 31) / 32 * 4;
}

}  // namespace

std::string EncodeBmp(const RgbImage& image, int pixels_per_metre) {
  // The set sorts and drops duplicates, which gives the palette its ascending order and each
  // colour its index.
  const std::set<ColorRef> colours(image.pixels.begin(), image.pixels.end());
  int bits = 24;
  // 2 colours give 1 bit, 3 to 16 give 4, 17 to 256 give 8 and more give 24; an empty image has no
  // colours and gets 1 bit.
  for (int b : {1, 4, 8}) {
    if (colours.size() <= (size_t{1} << b)) {
      bits = b;
      break;
    }
  }
  const size_t palette = bits <= kMaxPaletteBits ? size_t{1} << bits : 0;
  const size_t row = RowBytes(image.width, bits);
  const uint32_t offset = kBmpFileHeaderSize + kBmpInfoHeaderSize +
                          static_cast<uint32_t>(palette * 4);
  const size_t image_size = row * image.height;

  std::string out;
  out.reserve(offset + image_size);
  out += "BM";
  Put32(out, static_cast<uint32_t>(offset + image_size));
  Put32(out, 0);  // reserved
  Put32(out, offset);
  Put32(out, kBmpInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(image.width));
  Put32(out, static_cast<uint32_t>(image.height));  // positive: bottom-up
  Put16(out, 1);                                    // planes
  Put16(out, static_cast<uint32_t>(bits));
  Put32(out, 0);  // no compression
  Put32(out, static_cast<uint32_t>(image_size));
  Put32(out, static_cast<uint32_t>(pixels_per_metre));
  Put32(out, static_cast<uint32_t>(pixels_per_metre));
  Put32(out, 0);  // colours used: the whole table
  Put32(out, 0);  // all important

  std::map<ColorRef, uint32_t> index;
  if (palette > 0) {
    for (ColorRef c : colours) {
      // index.size() is read before the insertion, so the first colour gets 0, the next 1, and so
      // on in table order.
      index.emplace(c, static_cast<uint32_t>(index.size()));
      // Table entries are blue, green, red, reserved.
      Put32(out, static_cast<uint32_t>(BlueOf(c) | GreenOf(c) << 8 |
                                       RedOf(c) << 16));
    }
    out.append((palette - colours.size()) * 4, '\0');
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::string line(row, '\0');
    for (int x = 0; x < image.width; ++x) {
      const ColorRef c = image.at(x, y);
      if (bits == 24) {
        line[3 * x] = static_cast<char>(BlueOf(c));
        line[3 * x + 1] = static_cast<char>(GreenOf(c));
        line[3 * x + 2] = static_cast<char>(RedOf(c));
        continue;
      }
      const uint32_t i = index[c];
      const size_t bit = static_cast<size_t>(x) * bits;
      // Pixels fill each byte from the high bits down: at 4 bits, x = 0 shifts by 4 and x = 1 by 0
      // into the same byte.
      const int shift = 8 - bits - static_cast<int>(bit % 8);
      line[bit / 8] =
          static_cast<char>(static_cast<uint8_t>(line[bit / 8]) | i << shift);
    }
    out += line;
  }
  return out;
}

std::optional<RgbImage> DecodeBmp(std::string_view b) {
  if (b.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize || b[0] != 'B' ||
      b[1] != 'M') {
    return std::nullopt;
  }
  const uint32_t offset = Get32(b, 10);
  const uint32_t header = Get32(b, 14);
  const int32_t width = static_cast<int32_t>(Get32(b, 18));
  const int32_t height = static_cast<int32_t>(Get32(b, 22));
  const uint32_t bits = Get16(b, 28);
  // Compression must be 0, the width 1 to 65536 and the height nonzero within ±65536; a negative
  // height means the rows are stored top-down.
  if (header < kBmpInfoHeaderSize || Get32(b, 30) != 0 || width <= 0 ||
      height == 0 || width > 1 << 16 || height > 1 << 16 ||
      height < -(1 << 16)) {
    return std::nullopt;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;
  const int rows = height < 0 ? -height : height;
  const size_t row = RowBytes(width, bits);
  const size_t table_at = kBmpFileHeaderSize + header;
  const size_t palette = bits < 16 ? size_t{1} << bits : 0;
  // The colour table and every row must lie inside the buffer before anything is read; at 24 bits
  // the palette is 0, so only the rows are checked.
  if (table_at + palette * 4 > b.size() || offset + row * rows > b.size()) {
    return std::nullopt;
  }
  RgbImage image(width, rows);
  for (int r = 0; r < rows; ++r) {
    const size_t at = offset + row * r;
    const int y = height > 0 ? rows - 1 - r : r;
    for (int x = 0; x < width; ++x) {
      if (bits == 24) {
        const size_t p = at + 3 * x;
        image.at(x, y) =
            Rgb(static_cast<uint8_t>(b[p + 2]), static_cast<uint8_t>(b[p + 1]),
                static_cast<uint8_t>(b[p]));
        continue;
      }
      const size_t bit = static_cast<size_t>(x) * bits;
      const uint32_t i =
          (static_cast<uint8_t>(b[at + bit / 8]) >> (8 - bits - bit % 8)) &
          ((1u << bits) - 1);
      // Table entries are blue, green, red, reserved, so blue is the low byte of the little-endian
      // word.
      const uint32_t e = Get32(b, table_at + 4 * i);
      image.at(x, y) = Rgb((e >> 16) & 0xFF, (e >> 8) & 0xFF, e & 0xFF);
    }
  }
  return image;
}

bool WriteBmpFile(const std::filesystem::path& path, const RgbImage& image,
                  int pixels_per_metre) {
  return WriteFileAtomically(path, EncodeBmp(image, pixels_per_metre));
}

}  // namespace farn6
