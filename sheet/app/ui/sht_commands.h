// The data-sheet program's commands: ids, menu texts, accelerators and
// prompts, the menu bar and the tool bar.
#ifndef FARN6_SHEET_APP_UI_SHT_COMMANDS_H_
#define FARN6_SHEET_APP_UI_SHT_COMMANDS_H_

#include <vector>

#include "common/ui/command_table.h"
#include "common/ui/main_window_base.h"

namespace farn6 {

namespace sht_command {
inline constexpr int kHeader = 32771;
inline constexpr int kJacicSoilNames = 32786;
inline constexpr int kSimpleSoilNames = 32788;
inline constexpr int kNValues = 32773;
inline constexpr int kTestDataByColumn = 32774;
inline constexpr int kTestDataByDepth = 32797;
inline constexpr int kTestFormats = 32775;
inline constexpr int kEntryPageColumn = 32770;
inline constexpr int kLineStyles = 32776;
inline constexpr int kEngineers = 32782;
inline constexpr int kMaterialClasses = 32789;
inline constexpr int kJacicRegister = 32795;
inline constexpr int kSimpleRegister = 32784;
inline constexpr int kKeyBehaviour = 32796;
inline constexpr int kSetup = 32783;
// Accelerator-only commands: edit keys and pane switching, never handled.
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
}  // namespace sht_command

// Every command, its prompt taken from the string of the same id.
std::vector<CommandSpec> ShtCommandSpecs();
std::vector<MenuSpec> ShtMenus();
std::vector<ToolBarEntry> ShtToolBar();

}  // namespace farn6

#endif  // FARN6_SHEET_APP_UI_SHT_COMMANDS_H_
