#include "sheet/registry/ui/registry_commands.h"

#include "common/ui/command_table.h"
#include "sheet/registry/ui/line_style_dlg.h"

namespace farn6 {

void RegisterRegistryCommands(CommandTable& table, RegistryHost& host) {
  // Each register dialog adds its registration here.
  RegisterLineStyleCommand(table, host);
  (void)table;
  (void)host;
}

}  // namespace farn6
