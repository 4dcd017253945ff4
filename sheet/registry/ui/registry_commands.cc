#include "sheet/registry/ui/registry_commands.h"

#include "common/ui/command_table.h"

namespace farn6 {

void RegisterRegistryCommands(CommandTable& table, RegistryHost& host) {
  // Each register dialog adds its registration here.
  (void)table;
  (void)host;
}

}  // namespace farn6
