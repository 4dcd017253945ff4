#include "sheet/entry/ui/entry_commands.h"

#include "common/ui/command_table.h"

namespace farn6 {

void RegisterEntryCommands(CommandTable& table, EntryHost& host) {
  // Each entry dialog adds its registration here.
  (void)table;
  (void)host;
}

}  // namespace farn6
