#include "sheet/view/ui/sheet_view_commands.h"

#include "common/ui/command_table.h"
#include "sheet/app/sht_session.h"

namespace farn6 {

// Placeholder until the sheet view lands: no commands, an empty page, A4.
void RegisterSheetViewCommands(CommandTable&, SheetViewHost&) {}

void PaintSheetPage(QPainter&, ShtSession&, int, double, double, bool) {}

void SheetPaperSizeMm(const ShtSession&, double* width_mm,
                      double* height_mm) {
  *width_mm = 210;
  *height_mm = 297;
}

bool HandleSheetKey(SheetViewHost&, int, int) { return false; }

}  // namespace farn6
