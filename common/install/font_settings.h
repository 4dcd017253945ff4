// Font1.ndx to Font6.ndx: the six fonts of the summary sheet.
#ifndef FARN6_COMMON_INSTALL_FONT_SETTINGS_H_
#define FARN6_COMMON_INSTALL_FONT_SETTINGS_H_

#include <array>
#include <string>

#include "common/color.h"

namespace farn6 {

// A font as the settings files keep it and the font chooser takes and
// gives it back.
struct FontSetting {
  double size = 10.0;  // points
  std::string face;    // CP932 face name as stored ("ＭＳ 明朝" by default)
  ColorRef color = 0;
  int underline = 0;  // 0 or 1; other stored values are kept as read
  friend bool operator==(const FontSetting&, const FontSetting&) = default;
};

// Index 0 is font 1 (title) ... index 5 is font 6 (page footer).
using SheetFonts = std::array<FontSetting, 6>;

// Default sizes: 11, 10, 8, 8, 8, 7 points.
double DefaultFontSize(int font_number);

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_FONT_SETTINGS_H_
