// Print, print preview, printer set-up, PDF output and the paging commands
// and keys of a window that shows a page source.
#ifndef FARN6_COMMON_UI_PRINT_PRINT_COMMANDS_H_
#define FARN6_COMMON_UI_PRINT_PRINT_COMMANDS_H_

#include <filesystem>
#include <functional>
#include <string>

#include "common/ui/print/page_export.h"

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace farn6 {

class CommandTable;
class PageCursor;
class PageSource;
class PrinterOwner;
class UiServices;

// What a window offers the print commands.
class PrintHost {
 public:
  virtual ~PrintHost() = default;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  // The page the window shows.
  virtual PageCursor& page_cursor() = 0;
  virtual PrinterOwner& printer_owner() = 0;
  // The open document's file; empty when it has none yet.
  virtual std::filesystem::path document_file() = 0;
  // Repaints the whole page (after a command changed what it shows).
  virtual void Redraw() = 0;
};

// The modal dialogs of printing (Qt's by default; tests replace them).
struct PrintDialogs {
  // The print dialog offering pages 1 to `page_count`; false on cancel.
  std::function<bool(QPrinter& printer, int page_count, QWidget* parent)> print;
  // The print preview; it calls `paint` whenever it needs the pages.
  std::function<void(QPrinter& printer,
                     const std::function<void(QPrinter&)>& paint,
                     QWidget* parent)>
      preview;
  // Printer set-up; false on cancel.
  std::function<bool(QPrinter& printer, QWidget* parent)> setup;
};
PrintDialogs QtPrintDialogs();

// The largest dialog that fits a 1366 x 768 screen with its title bar and
// task bar, and the screen the dialog opens on.
inline constexpr int kDialogMaxWidth = 1340, kDialogMaxHeight = 700;
// The preview opens as large as that allows, its page fitted to the width.
void SizePreviewDialog(QPrintPreviewDialog& dialog);

// The program's ids of the commands and what its PDF output is called.
struct PrintCommandSpec {
  int previous_page = 0;
  int next_page = 0;
  int print_setup = 0;
  int print = 0;
  int print_preview = 0;
  int export_pdf = 0;
  std::string untitled_pdf;    // offered when the document has no file yet
  int save_failed_string = 0;  // "%1 could not be saved"
  ExportOptions pdf;           // creator and document wording
  // Once printing or the preview ends the view shows page 1 (the charts);
  // otherwise the last printed page, or the page shown before the preview.
  bool first_page_after_print = false;
};

// Registers handlers and updates of the commands in `commands` over `source`,
// which must outlive `table`.
void RegisterPrintCommands(CommandTable& table, PrintHost& host,
                           const PageSource& source, PrintDialogs dialogs,
                           const PrintCommandSpec& commands);

// The paging keys of the page view (Page Up/Down, Up/Down arrows); true
// when the key was used. Other keys are left to the view.
bool HandlePageKey(PrintHost& host, const PageSource& source, int qt_key);

// Draws pages `from` to `to` on `printer`, one sheet of paper each, at the
// printer's resolution; `cursor` follows the page being printed, so the
// last printed page stays current. False when the printer could not be
// opened.
bool PrintPages(QPrinter& printer, const PageSource& source, PageCursor& cursor,
                int from, int to);

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_PRINT_COMMANDS_H_
