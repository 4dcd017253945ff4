// The graph program's commands: ids, menu texts, accelerators and prompts,
// the menu bar and the tool bar.
#ifndef FARN6_GRAPH_APP_UI_GRF_COMMANDS_H_
#define FARN6_GRAPH_APP_UI_GRF_COMMANDS_H_

#include <vector>

#include "common/ui/command_table.h"
#include "common/ui/main_window_base.h"
#include "graph/model/grf_command_ids.h"

namespace farn6 {

// Every command, its prompt taken from the string of the same id (grf's
// table must be registered).
std::vector<CommandSpec> GrfCommandSpecs();
std::vector<MenuSpec> GrfMenus();
std::vector<ToolBarEntry> GrfToolBar();

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_UI_GRF_COMMANDS_H_
