// The settings menu's registers and line styles: each dialog registers its
// own command here, so the main window only hands over what they need.
#ifndef FARN6_SHEET_REGISTRY_UI_REGISTRY_COMMANDS_H_
#define FARN6_SHEET_REGISTRY_UI_REGISTRY_COMMANDS_H_

class QWidget;

namespace farn6 {

class CommandTable;
class SheetInstallation;
class UiServices;

// What the main window offers the register dialogs: the masters and
// settings live in the installation folder, not in the document.
class RegistryHost {
 public:
  virtual ~RegistryHost() = default;
  virtual SheetInstallation& installation() = 0;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  // Settings or soil names changed: show the sheet again.
  virtual void Redraw() = 0;
};

void RegisterRegistryCommands(CommandTable& table, RegistryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_UI_REGISTRY_COMMANDS_H_
