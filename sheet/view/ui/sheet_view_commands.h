// The summary sheet in the window: painting the current page, the paging
// keys and the view's commands (print, preview, printer set-up, previous and
// next page, fonts, page footer, PDF export).
#ifndef FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_
#define FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_

class QPainter;
class QWidget;

namespace farn6 {

class CommandTable;
class ShtSession;
class UiServices;

// What the main window offers the sheet view's commands.
class SheetViewHost {
 public:
  virtual ~SheetViewHost() = default;
  virtual ShtSession& session() = 0;
  virtual UiServices& services() = 0;
  virtual QWidget* window() = 0;
  virtual int current_page() const = 0;
  virtual void SetCurrentPage(int page) = 0;
  // Repaints the whole page (after a command changed what it shows).
  virtual void Redraw() = 0;
  virtual void SetModified() = 0;
};

// Registers handlers for the view's commands in `table`.
void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host);

// Paints `page` at true size: `dpi_x`, `dpi_y` are the device's dots per
// inch, the painter's origin is the paper's top-left corner.
void PaintSheetPage(QPainter& painter, ShtSession& session, int page,
                    double dpi_x, double dpi_y, bool printing);

// The paper size in mm that the page view scrolls over.
void SheetPaperSizeMm(const ShtSession& session, double* width_mm,
                      double* height_mm);

// The paging keys of the page view; true when the key was used.
bool HandleSheetKey(SheetViewHost& host, int qt_key, int qt_modifiers);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_VIEW_COMMANDS_H_
