// What the window stand-ins of the ui tests share: a real document and
// installation over a scratch installation folder seeded with the shipped
// content, scripted desktop answers, and a record of redraws and changes;
// and the step that acts on a modal dialog once it is open.
#ifndef FARN6_TESTS_SUPPORT_SCRATCH_SHEET_HOST_H_
#define FARN6_TESTS_SUPPORT_SCRATCH_SHEET_HOST_H_

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/command_table.h"
#include "common/ui/scripted_ui_services.h"
#include "sheet/app/sheet_document.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6::testing {

class ScratchSheetHost {
 public:
  ScratchSheetHost() : env_("VELGRIN_ROOT", drives_.path().string()) {
    installation_.context.seed_content = SourceDir() / "resources" / "install";
    document_.LoadSettings(false);
  }

  ScriptedUiServices& scripted() { return services_; }
  bool modified() const { return modified_; }
  int redraws() const { return redraws_; }
  std::filesystem::path InstallFolder() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6";
  }

 protected:
  ScratchDir drives_;
  ScopedEnv env_;
  SheetInstallation installation_;
  SheetDocument document_{installation_};
  ScriptedUiServices services_;
  bool modified_ = false;
  int redraws_ = 0;
};

// Runs `act` on the modal dialog of type D once it is open (the caller then
// opens it with exec()); the action must close it.
template <class D>
void WhenModalOpens(std::function<void(D&)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<D*>(widget);
      if (dialog != nullptr && dialog->isVisible()) {
        act(*dialog);
        return;
      }
    }
  });
}

// Executes `command` of `table` with `act` on the dialog D it opens; `act`
// must close it.
template <class D>
void RunDialogCommand(CommandTable& table, int command,
                      std::function<void(D&)> act) {
  bool opened = false;
  WhenModalOpens<D>([&](D& d) {
    opened = true;
    act(d);
  });
  ASSERT_TRUE(table.Execute(command));
  EXPECT_TRUE(opened);
}

// The texts of the messages shown, in order (UTF-8).
inline std::vector<std::string> ShownTexts(const ScriptedUiServices& services) {
  std::vector<std::string> texts;
  for (const auto& m : services.messages()) texts.push_back(m.text);
  return texts;
}

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SUPPORT_SCRATCH_SHEET_HOST_H_
