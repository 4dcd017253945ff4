#include "graph/app/ui/grf_installation_host.h"

#include "common/ui/main_window_base.h"
#include "graph/app/graph_document.h"
#include "graph/app/ui/grf_commands.h"
#include "graph/app/ui/grf_main_window.h"
#include "graph/model/grf_string_ids.h"
#include "graph/settings/graph_installation.h"

namespace farn6 {

GrfInstallationHost::GrfInstallationHost(GraphDocument& document,
                                         GraphInstallation& installation,
                                         UiServices& services, QWidget* window,
                                         std::function<void()> redraw)
    : document_(document),
      installation_(installation),
      services_(services),
      window_(window),
      redraw_(std::move(redraw)) {}

const InstallLocation& GrfInstallationHost::install_location() {
  installation_.context.Locate();
  return installation_.location();
}

Messages GrfInstallationHost::MoveInstallation(std::string_view drive,
                                               std::string_view folder) {
  SetupResult result = installation_.MoveInstallation(drive, folder);
  if (result.accepted) installation_.FillChartDefaults(document_.tables.soil);
  return std::move(result.messages);
}

int GrfInstallationHost::enter_key_mode() {
  return installation_.settings.enter_key_mode;
}

bool GrfInstallationHost::scroll_to_last() {
  return installation_.scroll_lists_to_end();
}

bool GrfInstallationHost::StoreKeyBehaviour(int enter_key_mode,
                                            bool /*scroll_to_last*/) {
  return installation_.ApplyKeyBehaviour(enter_key_mode);
}

std::filesystem::path GrfInstallationHost::help_file() {
  installation_.context.Locate();
  return installation_.InstallFile(kGraphHelpFile);
}

InstallationCommands GrfInstallationCommands() {
  InstallationCommands commands;
  commands.setup = grf_command::kSetup;
  commands.key_behaviour = grf_command::kKeyBehaviour;
  commands.help = grf_command::kHelp;
  commands.about = framework_id::kAppAbout;
  // The operating help: list 1012, "開いて印刷" 1127, a missing Help2.txt
  // names its path.
  commands.help_ids = {1012, 1127, grf_string::kFileNotFound};
  // Set-up: drive 1001 of one letter, folder 1002.
  commands.setup_ids = {1001, 1002, 1};
  // Key behaviour 149: the list-scroll value lives in Sys2.ndx alone.
  commands.key_behaviour_layout = {149, /*scroll_option=*/false};
  commands.settings_not_saved = grf_string::kSaveFailed;
  commands.about_title = QString::fromUtf8(GrfMainWindow::kCaption);
  commands.about_version = QString::fromUtf8("Version 6  R004");
  commands.about_detail =
      QString::fromUtf8("土性図、散布図、ヒストグラムの作成と印刷");
  return commands;
}

}  // namespace farn6
