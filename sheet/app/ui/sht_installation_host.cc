#include "sheet/app/ui/sht_installation_host.h"

#include "common/text/common_string_ids.h"
#include "common/ui/main_window_base.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/app/ui/sht_main_window.h"

namespace farn6 {

ShtInstallationHost::ShtInstallationHost(SheetDocument& document,
                                         SheetInstallation& installation,
                                         UiServices& services, QWidget* window,
                                         std::function<void()> redraw)
    : document_(document),
      installation_(installation),
      services_(services),
      window_(window),
      redraw_(std::move(redraw)) {}

const InstallLocation& ShtInstallationHost::install_location() {
  return installation_.location();
}

Messages ShtInstallationHost::MoveInstallation(std::string_view drive,
                                               std::string_view folder) {
  return document_.ApplySetup(drive, folder).messages;
}

int ShtInstallationHost::enter_key_mode() {
  return installation_.sys.enter_key_mode;
}

bool ShtInstallationHost::scroll_to_last() {
  return installation_.sys.scroll_to_last == 1;
}

bool ShtInstallationHost::StoreKeyBehaviour(int enter_key_mode,
                                            bool scroll_to_last) {
  return installation_.ApplyKeyBehaviour(enter_key_mode, scroll_to_last);
}

std::filesystem::path ShtInstallationHost::help_file() {
  return installation_.InstallFile("Help.txt");
}

InstallationCommands ShtInstallationCommands() {
  InstallationCommands commands;
  commands.setup = sht_command::kSetup;
  commands.key_behaviour = sht_command::kKeyBehaviour;
  commands.help = framework_id::kHelp;
  commands.about = framework_id::kAppAbout;
  // The operating help: list 1015, "開いて印刷" 1067, a missing Help.txt
  // names its path.
  commands.help_ids = {1015, 1067, common_string::kFileNotFound};
  commands.settings_not_saved = sht_string::kSaveFailed;
  commands.about_title = QString::fromUtf8(ShtMainWindow::kStartCaption);
  commands.about_version = QString::fromUtf8("Version 6  R003");
  commands.about_detail = QString::fromUtf8("土質試験結果一覧表の作成と印刷");
  return commands;
}

}  // namespace farn6
