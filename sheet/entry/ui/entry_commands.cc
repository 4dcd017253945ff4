/*
 * Gathers the entry dialogs' command registrations and gives them two shared helpers. One takes
 * the Enter-key mode from the installation's settings. The other runs a dialog modally, runs on_ok
 * and marks the document only on OK, and redraws after every outcome.
 */
#include "sheet/entry/ui/entry_commands.h"

#include <QDialog>

#include "common/ui/command_table.h"
#include "common/ui/id_dialog.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/entry/ui/column_assign_dlg.h"
#include "sheet/entry/ui/header_dlg.h"
#include "sheet/entry/ui/nvalue_dlg.h"
#include "sheet/entry/ui/soil_name_jacic_dlg.h"
#include "sheet/entry/ui/soil_name_simple_dlg.h"
#include "sheet/entry/ui/test_data_by_column_dlg.h"
#include "sheet/entry/ui/test_data_by_depth_dlg.h"

namespace farn6 {

void RegisterEntryCommands(CommandTable& table, EntryHost& host) {
  // Each entry dialog adds its registration here.
  RegisterColumnAssignCommand(table, host);
  RegisterTestDataByDepthCommand(table, host);
  RegisterTestDataByColumnCommand(table, host);
  RegisterHeaderCommand(table, host);
  RegisterNValueCommand(table, host);
  RegisterJacicSoilNameCommand(table, host);
  RegisterSimpleSoilNameCommand(table, host);
}

EnterMode EntryEnterMode(EntryHost& host) {
  return EnterModeFromSetting(host.installation().sys.enter_key_mode);
}

void RunEntryDialog(EntryHost& host, QDialog& dialog,
                    const std::function<void()>& on_ok) {
  // on_ok runs before SetModified, so the command's own store is already in the document when it
  // is marked.
  if (dialog.exec() == QDialog::Accepted) {
    if (on_ok) on_ok();
    host.SetModified();
  }
  host.Redraw();
}

}  // namespace farn6
