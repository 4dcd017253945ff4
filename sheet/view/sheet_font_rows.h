// What the sheet fonts dialog does besides showing: the font chooser's
// answers taken through the screen's pixel grid, and OK.
#ifndef FARN6_SHEET_VIEW_FONT_DIALOG_MODEL_H_
#define FARN6_SHEET_VIEW_FONT_DIALOG_MODEL_H_

#include "common/install/font_settings.h"

namespace farn6 {

class ShtSession;

// The pixel height a size chosen in points takes on the screen: the
// nearest whole pixel, so the size stored is the nearest the grid holds.
int ChosenHeight(double size_points, double screen_dpi_y);

// A font chosen as face, size in points, colour and underline, stored the
// way the font files keep it (the size through the screen's pixel grid).
void TakeChosenFont(FontSetting& font, const std::string& face,
                    double size_points, ColorRef color, bool underline,
                    double screen_dpi_y);

// OK: the edited fonts become the live ones and Font1.ndx to Font6.ndx are
// rewritten (a file that cannot be written is skipped). Returns how many
// files were written.
int ApplySheetFonts(ShtSession& session, const SheetFonts& edited);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_FONT_DIALOG_MODEL_H_
