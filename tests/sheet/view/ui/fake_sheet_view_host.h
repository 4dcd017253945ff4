// A window stand-in for the sheet view's commands and dialogs.
#ifndef FARN6_TESTS_SHEET_VIEW_UI_FAKE_SHEET_VIEW_HOST_H_
#define FARN6_TESTS_SHEET_VIEW_UI_FAKE_SHEET_VIEW_HOST_H_

#include <filesystem>
#include <string>

#include "common/ui/print/page_cursor.h"
#include "common/ui/print/printer_owner.h"
#include "sheet/view/ui/sheet_page_source.h"
#include "sheet/view/ui/sheet_view_commands.h"
#include "tests/support/scratch_sheet_host.h"

namespace farn6::testing {

// Each override hands out a field of this object or one of its bases. Commands registered against
// it therefore act on the same document, cursor and printer the test inspects. window() gives
// nullptr, so dialogs open with no parent.
class FakeSheetViewHost : public ScratchSheetHost, public SheetViewHost {
 public:
  SheetDocument& document() override { return document_; }
  SheetInstallation& installation() override { return installation_; }
  const PageSource& page_source() override { return pages_; }
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  PageCursor& page_cursor() override { return cursor_; }
  PrinterOwner& printer_owner() override { return printer_; }
  std::filesystem::path document_file() override { return document_.path; }
  // Redraw only counts, so tests compare redraws() before and after a command; SetModified only
  // raises a flag.
  void Redraw() override { ++redraws_; }
  void SetModified() override { modified_ = true; }

  int current_page() const { return cursor_.current_page(); }
  void SetCurrentPage(int page) { cursor_.SetCurrentPage(page); }

  // `rows` used rows of the column table: (rows - 1) / 6 + 1 pages.
  void UseColumnRows(int rows) {
    // Column 1 of rows 1 to rows gets the row number, so every row counts as used. For example, 7
    // rows give 2 pages, 13 give 3, and 0 leave the table empty, which is still one page.
    document_.data.columns.Clear();
    for (int r = 1; r <= rows; ++r)
      document_.data.columns.Set(r, 1, std::to_string(r));
  }

 private:
  PrinterOwner printer_;
  // The paper callback asks printer_ on every call, so a size chosen in print setup reaches the
  // page source without rebuilding it.
  SheetPageSource pages_{document_.data, installation_.sys, installation_.fonts,
                         [this] { return printer_.paper(); }};
  PageCursor cursor_;
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_VIEW_UI_FAKE_SHEET_VIEW_HOST_H_
