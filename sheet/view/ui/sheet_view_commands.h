// The summary sheet in the window: painting the current page, the paging
// keys and the view's commands (print, preview, printer set-up, previous and
// next page, fonts, page footer, PDF export).
#ifndef FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_
#define FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace farn6 {

class CommandTable;
class SheetDocument;
class SheetInstallation;
struct SheetPages;
class UiServices;

// What the main window offers the sheet view's commands.
class SheetViewHost {
 public:
  virtual ~SheetViewHost() = default;
  virtual SheetDocument& document() = 0;
  virtual SheetInstallation& installation() = 0;
  // What the pages are drawn from.
  SheetPages pages();
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  virtual int current_page() const = 0;
  virtual void SetCurrentPage(int page) = 0;
  // Repaints the whole page (after a command changed what it shows).
  virtual void Redraw() = 0;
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
}  // namespace sheet_command

// The modal dialogs of printing (Qt's by default; tests replace them).
struct SheetPrintDialogs {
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
SheetPrintDialogs QtSheetPrintDialogs();

// Registers handlers and updates for the view's commands in `table`.
void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host);
void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host,
                               SheetPrintDialogs dialogs);

// Paints `page` at true size: `dpi_x`, `dpi_y` are the device's dots per
// inch, the painter's origin is the paper's top-left corner.
void PaintSheetPage(QPainter& painter, const SheetPages& session, int page,
                    double dpi_x, double dpi_y, bool printing);

// The paper size in mm that the page view scrolls over.
void SheetPaperSizeMm(const SheetPages& session, double* width_mm,
                      double* height_mm);

// The paging keys of the page view (Page Up/Down, Up/Down arrows); true
// when the key was used. Other keys are left to the view.
bool HandleSheetKey(SheetViewHost& host, int qt_key, int qt_modifiers);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_
