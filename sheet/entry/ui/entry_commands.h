// The data menu's entry dialogs: each registers its own command here, so
// the main window only hands over what the dialogs need.
#ifndef FARN6_SHEET_ENTRY_UI_ENTRY_COMMANDS_H_
#define FARN6_SHEET_ENTRY_UI_ENTRY_COMMANDS_H_

#include <functional>

class QDialog;
class QWidget;

namespace farn6 {

class CommandTable;
class SheetDocument;
class SheetInstallation;
class UiServices;
enum class EnterMode;

// What the main window offers the entry dialogs.
class EntryHost {
 public:
  virtual ~EntryHost() = default;
  virtual SheetDocument& document() = 0;
  virtual SheetInstallation& installation() = 0;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  // The document changed: mark it and show the change.
  virtual void SetModified() = 0;
  virtual void Redraw() = 0;
};

void RegisterEntryCommands(CommandTable& table, EntryHost& host);

// The Enter-key behaviour every entry dialog follows.
EnterMode EntryEnterMode(EntryHost& host);
// Runs an entry dialog: OK runs `on_ok` (what the command itself stores)
// and marks the document changed, and the sheet is redrawn however it ends.
void RunEntryDialog(EntryHost& host, QDialog& dialog,
                    const std::function<void()>& on_ok = nullptr);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_ENTRY_COMMANDS_H_
