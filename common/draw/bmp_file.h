// Windows BMP files as the programs read them: the 14-byte file header, the
// 40-byte information header, a full colour table below 16 bits per pixel
// and uncompressed bottom-up rows padded to 4 bytes. Written
// deterministically so that the same image always gives the same bytes.
#ifndef FARN6_COMMON_DRAW_BMP_FILE_H_
#define FARN6_COMMON_DRAW_BMP_FILE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/color.h"

namespace farn6 {

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpInfoHeaderSize = 40;

// Top-down pixels, row after row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<ColorRef> pixels;

  RgbImage() = default;
  RgbImage(int w, int h, ColorRef fill = Rgb(255, 255, 255))
      : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  ColorRef at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * width + x];
  }
  ColorRef& at(int x, int y) {
    return pixels[static_cast<size_t>(y) * width + x];
  }
  friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

// The file bytes: the fewest of 1, 4 or 8 bits per pixel that hold the
// image's colours (palette in ascending colour order, padded to the full
// 2^bits entries), 24 bits beyond 256 colours. `pixels_per_metre` goes into
// both resolution fields.
std::string EncodeBmp(const RgbImage& image, int pixels_per_metre);

// Reads what EncodeBmp writes and any other uncompressed 1, 4, 8 or 24-bit
// file; nullopt for anything else or a truncated file.
std::optional<RgbImage> DecodeBmp(std::string_view bytes);

bool WriteBmpFile(const std::filesystem::path& path, const RgbImage& image,
                  int pixels_per_metre);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_BMP_FILE_H_
