#include "sheet/view/ui/export_command.h"

#include <iostream>

namespace farn6 {

// Placeholder until the export lands.
int RunExportCommand(const std::vector<std::string>&) {
  std::cerr << "sht: --export is not available in this build\n";
  return 1;
}

}  // namespace farn6
