// The mechanics of a program's font-list dialog: one row per font, the size
// box text, the font chooser's answers taken through the screen's pixel
// grid, and OK storing every edited font.
#ifndef FARN6_COMMON_INSTALL_FONT_LIST_H_
#define FARN6_COMMON_INSTALL_FONT_LIST_H_

#include <functional>
#include <span>
#include <string>

#include "common/install/font_settings.h"

namespace farn6 {

// One row of the dialog; a program lists its fonts in order.
struct FontRow {
  int button_id;
  const char* label;  // UTF-8, begins with a full-width blank
  int face_id;
  int size_id;
  const char* description;  // UTF-8
};

// The chooser's starting height: size × dpi / 72, truncated.
int ChooserHeight(double size_points, double screen_dpi_y);
// The size a chosen height stands for: |height| × 72 / dpi.
double SizeFromHeight(int height, double screen_dpi_y);

// " %2d     (%.1f)": the size to the nearest point, then exactly.
std::string FontSizeLabel(double size_points);

// What the font chooser returned.
struct ChosenFont {
  std::string face;  // CP932
  int height = 0;    // pixels of the screen
  ColorRef color = 0;
  bool underline = false;
};
void ApplyChosenFont(FontSetting& font, const ChosenFont& chosen,
                     double screen_dpi_y);

// The pixel height a size chosen in points takes on the screen: the
// nearest whole pixel, so the size stored is the nearest the grid holds.
int ChosenHeight(double size_points, double screen_dpi_y);

// A font chosen as face, size in points, colour and underline, stored the
// way the font files keep it (a changed size through the screen's pixel
// grid; the stored size when the chooser returned it unchanged).
void TakeChosenFont(FontSetting& font, const std::string& face,
                    double size_points, ColorRef color, bool underline,
                    double screen_dpi_y);

// Makes font `font_number` (from 1) last; false when it could not.
using FontSaver = std::function<bool(int font_number, const FontSetting& font)>;

// OK: the edited fonts become the live ones and each is saved (one that
// cannot be is skipped). Returns how many were saved.
int ApplyEditedFonts(std::span<const FontSetting> edited,
                     std::span<FontSetting> live, const FontSaver& save);

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_FONT_LIST_H_
