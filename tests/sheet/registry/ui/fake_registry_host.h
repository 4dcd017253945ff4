// A window stand-in for the register dialogs' commands.
#ifndef FARN6_TESTS_SHEET_REGISTRY_UI_FAKE_REGISTRY_HOST_H_
#define FARN6_TESTS_SHEET_REGISTRY_UI_FAKE_REGISTRY_HOST_H_

#include <gtest/gtest.h>

#include <functional>

#include "common/ui/command_table.h"
#include "sheet/registry/ui/registry_commands.h"
#include "tests/support/scratch_sheet_host.h"

namespace farn6::testing {

class FakeRegistryHost : public ScratchSheetHost, public RegistryHost {
 public:
  SheetInstallation& installation() override { return installation_; }
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  void Redraw() override { ++redraws_; }

  // Runs register command `command` with `act` on its open dialog of type
  // D; `act` must close it.
  template <class D>
  void RunCommand(int command, std::function<void(D&)> act) {
    CommandTable table;
    RegisterRegistryCommands(table, *this);
    bool opened = false;
    WhenModalOpens<D>([&](D& d) {
      opened = true;
      act(d);
    });
    ASSERT_TRUE(table.Execute(command));
    EXPECT_TRUE(opened);
  }
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_REGISTRY_UI_FAKE_REGISTRY_HOST_H_
