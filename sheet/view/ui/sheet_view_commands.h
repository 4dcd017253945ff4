// The summary sheet in the window: the paging keys and the view's commands
// (print, preview, printer set-up, previous and next page and PDF output
// over the sheet's pages; fonts and page footer).
#ifndef FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_
#define FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_

#include "common/ui/print/print_commands.h"

namespace farn6 {

class SheetDocument;
class SheetInstallation;

// What the main window offers the sheet view's commands.
class SheetViewHost : public PrintHost {
 public:
  // The footer dialog edits the document; the font dialog the
  // installation's fonts.
  virtual SheetDocument& document() = 0;
  virtual SheetInstallation& installation() = 0;
  // The sheet's pages as the window shows them.
  virtual const PageSource& page_source() = 0;
  virtual void SetModified() = 0;
};

// The view's command ids.
namespace sheet_command {
inline constexpr int kPreviousPage = 4040;
inline constexpr int kNextPage = 4041;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kFonts = 32778;
inline constexpr int kPageFooter = 32798;
inline constexpr int kExportPdf = 32900;
inline constexpr int kForm1 = 32792;  // 様式１
inline constexpr int kForm2 = 32793;  // 様式２
}  // namespace sheet_command

// Registers handlers and updates for the view's commands in `table`; the
// print dialogs are Qt's unless given.
void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host);
void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host,
                               PrintDialogs dialogs);

// The paging keys of the page view (Page Up/Down, Up/Down arrows); true
// when the key was used. Other keys are left to the view.
bool HandleSheetKey(SheetViewHost& host, int qt_key, int qt_modifiers);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_
