#include "sheet/view/font_dialog_model.h"

#include <cmath>

#include "sheet/app/sht_session.h"
#include "sheet/view/sheet_font_form.h"

namespace farn6 {

int ChosenHeight(double size_points, double screen_dpi_y) {
  return static_cast<int>(std::lround(size_points * screen_dpi_y / 72.0));
}

void TakeChosenFont(FontSetting& font, const std::string& face,
                    double size_points, ColorRef color, bool underline,
                    double screen_dpi_y) {
  if (screen_dpi_y <= 0) {
    // No screen resolution to round to: keep the size as chosen.
    font = {size_points, face, color, underline ? 1 : 0};
    return;
  }
  ApplyChosenFont(
      font, {face, ChosenHeight(size_points, screen_dpi_y), color, underline},
      screen_dpi_y);
}

int ApplySheetFonts(ShtSession& session, const SheetFonts& edited) {
  session.fonts = edited;
  int written = 0;
  for (int n = 1; n <= 6; ++n) {
    if (session.SaveFont(n)) ++written;
  }
  return written;
}

}  // namespace farn6
