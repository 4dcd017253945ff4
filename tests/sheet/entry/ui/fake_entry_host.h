// A window stand-in for the entry dialogs' commands.
#ifndef FARN6_TESTS_SHEET_ENTRY_UI_FAKE_ENTRY_HOST_H_
#define FARN6_TESTS_SHEET_ENTRY_UI_FAKE_ENTRY_HOST_H_

#include <string>

#include "sheet/entry/ui/entry_commands.h"
#include "tests/support/scratch_sheet_host.h"

namespace farn6::testing {

class FakeEntryHost : public ScratchSheetHost, public EntryHost {
 public:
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
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_ENTRY_UI_FAKE_ENTRY_HOST_H_
