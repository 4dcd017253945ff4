/*
 * Gathers the register and line-style commands into one table: each dialog's own registration
 * function is called in turn with the same host.
 */
#include "sheet/registry/ui/registry_commands.h"

#include "common/ui/command_table.h"
#include "sheet/registry/ui/line_style_dlg.h"
#include "sheet/registry/ui/name_register_dlg.h"
#include "sheet/registry/ui/soil_register_dlg.h"

namespace farn6 {

void RegisterRegistryCommands(CommandTable& table, RegistryHost& host) {
  // Each register dialog adds its registration here.
  RegisterLineStyleCommand(table, host);
  RegisterNameRegisterCommands(table, host);
  RegisterSoilRegisterCommands(table, host);
}

}  // namespace farn6
