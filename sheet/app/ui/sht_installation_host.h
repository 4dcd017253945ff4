// The sheet program's side of the installation commands (set-up, key
// behaviour, help, about): set-up reloads the settings for the open
// sheet, key behaviour is stored in Sys.ndx.
#ifndef FARN6_SHEET_APP_UI_SHT_INSTALLATION_HOST_H_
#define FARN6_SHEET_APP_UI_SHT_INSTALLATION_HOST_H_

#include <functional>

#include "common/ui/dialogs/installation_commands.h"

namespace farn6 {

class SheetDocument;
class SheetInstallation;

class ShtInstallationHost : public InstallationHost {
 public:
  ShtInstallationHost(SheetDocument& document, SheetInstallation& installation,
                      UiServices& services, QWidget* window,
                      std::function<void()> redraw);

  UiServices& services() override { return services_; }
  QWidget* window() override { return window_; }
  void Redraw() override { redraw_(); }
  const InstallLocation& install_location() override;
  Messages MoveInstallation(std::string_view drive,
                            std::string_view folder) override;
  int enter_key_mode() override;
  bool scroll_to_last() override;
  bool StoreKeyBehaviour(int enter_key_mode, bool scroll_to_last) override;
  std::filesystem::path help_file() override;

 private:
  SheetDocument& document_;
  SheetInstallation& installation_;
  UiServices& services_;
  QWidget* window_;
  std::function<void()> redraw_;
};

// sht's ids and about texts of the installation commands.
InstallationCommands ShtInstallationCommands();

}  // namespace farn6

#endif  // FARN6_SHEET_APP_UI_SHT_INSTALLATION_HOST_H_
