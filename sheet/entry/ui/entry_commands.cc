#include "sheet/entry/ui/entry_commands.h"

#include "common/ui/command_table.h"
#include "sheet/entry/ui/column_assign_dlg.h"
#include "sheet/entry/ui/header_dlg.h"
#include "sheet/entry/ui/nvalue_dlg.h"

namespace farn6 {

void RegisterEntryCommands(CommandTable& table, EntryHost& host) {
  // Each entry dialog adds its registration here.
  RegisterColumnAssignCommand(table, host);
  RegisterHeaderCommand(table, host);
  RegisterNValueCommand(table, host);
}

}  // namespace farn6
