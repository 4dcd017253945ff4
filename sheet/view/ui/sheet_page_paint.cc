#include "sheet/app/sht_session.h"
#include "sheet/view/ui/sheet_view_commands.h"

namespace farn6 {

// Placeholder until the page painting lands: an empty A4 page.
void PaintSheetPage(QPainter&, ShtSession&, int, double, double, bool) {}

void SheetPaperSizeMm(const ShtSession&, double* width_mm,
                      double* height_mm) {
  *width_mm = 210;
  *height_mm = 297;
}

}  // namespace farn6
