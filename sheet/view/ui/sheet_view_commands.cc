#include "sheet/view/ui/sheet_view_commands.h"

#include "common/ui/command_table.h"
#include "sheet/app/sht_session.h"

namespace farn6 {

// Placeholder until the sheet view commands land: none registered.
void RegisterSheetViewCommands(CommandTable&, SheetViewHost&) {}

bool HandleSheetKey(SheetViewHost&, int, int) { return false; }

}  // namespace farn6
