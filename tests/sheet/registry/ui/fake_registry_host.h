// A window stand-in for the register dialogs' commands.
#ifndef FARN6_TESTS_SHEET_REGISTRY_UI_FAKE_REGISTRY_HOST_H_
#define FARN6_TESTS_SHEET_REGISTRY_UI_FAKE_REGISTRY_HOST_H_

#include "sheet/registry/ui/registry_commands.h"
#include "tests/support/scratch_sheet_host.h"

namespace farn6::testing {

class FakeRegistryHost : public ScratchSheetHost, public RegistryHost {
 public:
  SheetInstallation& installation() override { return installation_; }
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  void Redraw() override { ++redraws_; }
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_REGISTRY_UI_FAKE_REGISTRY_HOST_H_
