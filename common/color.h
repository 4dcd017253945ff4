// A colour as the settings and master files store it: 0x00BBGGRR (red in
// the low byte). Shared by installation code and drawing alike.
#ifndef FARN6_COMMON_COLOR_H_
#define FARN6_COMMON_COLOR_H_

#include <cstdint>

namespace farn6 {

using ColorRef = std::uint32_t;
inline constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) |
                               ((b & 0xFF) << 16));
}
inline constexpr int RedOf(ColorRef c) { return c & 0xFF; }
inline constexpr int GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
inline constexpr int BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }

}  // namespace farn6

#endif  // FARN6_COMMON_COLOR_H_
