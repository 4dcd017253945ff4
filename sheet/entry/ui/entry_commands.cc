#include "sheet/entry/ui/entry_commands.h"

#include "common/ui/command_table.h"
#include "sheet/entry/ui/column_assign_dlg.h"
#include "sheet/entry/ui/soil_name_jacic_dlg.h"
#include "sheet/entry/ui/soil_name_simple_dlg.h"

namespace farn6 {

void RegisterEntryCommands(CommandTable& table, EntryHost& host) {
  // Each entry dialog adds its registration here.
  RegisterColumnAssignCommand(table, host);
  RegisterJacicSoilNameCommand(table, host);
  RegisterSimpleSoilNameCommand(table, host);
}

}  // namespace farn6
