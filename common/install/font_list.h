// The logic of the sheet fonts dialog: its six rows, the size box text and
// the conversion between point sizes and the font chooser's pixel heights.
#ifndef FARN6_SHEET_VIEW_SHEET_FONT_FORM_H_
#define FARN6_SHEET_VIEW_SHEET_FONT_FORM_H_

#include <array>
#include <filesystem>
#include <string>

#include "common/install/font_settings.h"

namespace farn6 {

struct SheetFontRow {
  int button_id;
  const char* label;  // UTF-8, begins with a full-width blank
  int face_id;
  int size_id;
  const char* description;  // UTF-8
};

// Fonts 1 to 6 in order.
const std::array<SheetFontRow, 6>& SheetFontRows();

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

// Writes Font1.ndx to Font6.ndx into `folder`; a file that cannot be
// written is skipped. Returns how many were written.
int WriteSheetFonts(const std::filesystem::path& folder,
                    const SheetFonts& fonts);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_SHEET_FONT_FORM_H_
