// A window stand-in for the sheet view's commands and dialogs: a real
// document and installation over a scratch installation folder seeded with the
// shipped content, scripted desktop answers, and a record of redraws.
#ifndef FARN6_TESTS_SHEET_VIEW_UI_FAKE_SHEET_VIEW_HOST_H_
#define FARN6_TESTS_SHEET_VIEW_UI_FAKE_SHEET_VIEW_HOST_H_

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "common/ui/print/page_cursor.h"
#include "common/ui/print/printer_owner.h"
#include "common/ui/scripted_ui_services.h"
#include "sheet/app/sheet_document.h"
#include "sheet/view/ui/sheet_page_source.h"
#include "sheet/view/ui/sheet_view_commands.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6::testing {

class FakeSheetViewHost : public SheetViewHost {
 public:
  FakeSheetViewHost() : env_("VELGRIN_ROOT", drives_.path().string()) {
    installation_.context.seed_content = SourceDir() / "resources" / "install";
    document_.LoadSettings(false);
  }

  SheetDocument& document() override { return document_; }
  SheetInstallation& installation() override { return installation_; }
  const PageSource& page_source() override { return pages_; }
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  PageCursor& page_cursor() override { return cursor_; }
  PrinterOwner& printer_owner() override { return printer_; }
  std::filesystem::path document_file() override { return document_.path; }
  void Redraw() override { ++redraws_; }
  void SetModified() override { modified_ = true; }

  int current_page() const { return cursor_.current_page(); }
  void SetCurrentPage(int page) { cursor_.SetCurrentPage(page); }

  ScriptedUiServices& scripted() { return services_; }
  int redraws() const { return redraws_; }
  bool modified() const { return modified_; }
  std::filesystem::path InstallFolder() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6";
  }
  // `rows` used rows of the column table: (rows - 1) / 6 + 1 pages.
  void UseColumnRows(int rows) {
    document_.data.columns.Clear();
    for (int r = 1; r <= rows; ++r)
      document_.data.columns.Set(r, 1, std::to_string(r));
  }

 private:
  ScratchDir drives_;
  ScopedEnv env_;
  SheetInstallation installation_;
  SheetDocument document_{installation_};
  PrinterOwner printer_;
  SheetPageSource pages_{document_.data, installation_.sys, installation_.fonts,
                         [this] { return printer_.paper(); }};
  ScriptedUiServices services_;
  PageCursor cursor_;
  int redraws_ = 0;
  bool modified_ = false;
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

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_VIEW_UI_FAKE_SHEET_VIEW_HOST_H_
