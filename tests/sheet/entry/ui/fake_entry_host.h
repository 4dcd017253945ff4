// A window stand-in for the entry dialogs' commands: a real document and
// installation over a scratch installation folder seeded with the shipped
// content, scripted desktop answers, and a record of redraws and changes.
#ifndef FARN6_TESTS_SHEET_ENTRY_UI_FAKE_ENTRY_HOST_H_
#define FARN6_TESTS_SHEET_ENTRY_UI_FAKE_ENTRY_HOST_H_

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "common/ui/scripted_ui_services.h"
#include "sheet/app/sheet_document.h"
#include "sheet/entry/ui/entry_commands.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6::testing {

class FakeEntryHost : public EntryHost {
 public:
  FakeEntryHost() : env_("VELGRIN_ROOT", drives_.path().string()) {
    installation_.context.seed_content = SourceDir() / "resources" / "install";
    document_.LoadSettings(false);
  }

  SheetDocument& document() override { return document_; }
  SheetInstallation& installation() override { return installation_; }
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  void SetModified() override { modified_ = true; }
  void Redraw() override { ++redraws_; }

  // One of the shipped sample sheets.
  void LoadSample(const std::string& name) {
    document_.LoadFromFrameworkPath(SourceDir() / "samples" / name);
  }
  ScriptedUiServices& scripted() { return services_; }
  bool modified() const { return modified_; }
  int redraws() const { return redraws_; }

 private:
  ScratchDir drives_;
  ScopedEnv env_;
  SheetInstallation installation_;
  SheetDocument document_{installation_};
  ScriptedUiServices services_;
  bool modified_ = false;
  int redraws_ = 0;
};

// Runs `act` on the modal dialog of type D once it is open (the caller then
// opens it); the action must close it.
template <class D>
void WhenEntryDialogOpens(std::function<void(D&)> act) {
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

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_ENTRY_UI_FAKE_ENTRY_HOST_H_
