#include "common/ui/dialogs/installation_commands.h"

#include "common/ui/command_table.h"
#include "common/ui/dialogs/about_dlg.h"
#include "common/ui/dialogs/key_behaviour_dlg.h"
#include "common/ui/dialogs/setup_dlg.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {

void RunSetup(InstallationHost& host) {
  SetupDlg dialog(host.services(), host.install_location(),
                  EnterMode::kStandard, host.window());
  if (dialog.exec() != QDialog::Accepted) return;
  ShowMessages(host.services(),
               host.MoveInstallation(dialog.drive(), dialog.folder()));
  host.Redraw();
}

void RunKeyBehaviour(InstallationHost& host,
                     const InstallationCommandSpec& spec) {
  KeyBehaviourDlg dialog(host.services(), host.enter_key_mode(),
                         host.scroll_to_last(), EnterMode::kStandard,
                         host.window());
  if (dialog.exec() != QDialog::Accepted) return;
  if (!host.StoreKeyBehaviour(dialog.enter_key_mode(), dialog.scroll_to_last()))
    ShowMessages(host.services(), {Message::Numbered(spec.settings_not_saved)});
  host.Redraw();
}

void RunHelp(InstallationHost& host, const InstallationCommandSpec& spec) {
  HelpDlg dialog(host.services(), spec.help_ids, host.help_file(),
                 host.window());
  dialog.Fill();
  dialog.exec();
}

void RunAbout(InstallationHost& host, const InstallationCommandSpec& spec) {
  AboutDlg dialog(host.services(), spec.about_title, spec.about_version,
                  spec.about_detail, host.window());
  dialog.exec();
}

}  // namespace

void RegisterInstallationCommands(CommandTable& table, InstallationHost& host,
                                  const InstallationCommandSpec& spec) {
  auto* h = &host;
  table.SetHandler(spec.setup, [h] { RunSetup(*h); });
  table.SetHandler(spec.key_behaviour,
                   [h, spec] { RunKeyBehaviour(*h, spec); });
  table.SetHandler(spec.help, [h, spec] { RunHelp(*h, spec); });
  table.SetHandler(spec.about, [h, spec] { RunAbout(*h, spec); });
}

}  // namespace farn6
