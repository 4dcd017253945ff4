// Printing the summary sheet: the printer that print, preview and printer
// set-up share, its paper, and the drawing of pages on it.
#ifndef FARN6_SHEET_VIEW_UI_SHEET_PRINT_H_
#define FARN6_SHEET_VIEW_UI_SHEET_PRINT_H_

#include <optional>

#include "common/text/message.h"

class QPrinter;

namespace farn6 {

class SheetViewHost;

// The printer of the print commands: the system's default printer at its
// own resolution until printer set-up chooses another one or another paper.
// Pages are drawn from the paper's corner (full page).
QPrinter& SheetPrinter();

// Set once the user has chosen a printer or paper (print or printer set-up):
// from then on the view's paper is that printer's.
void MarkSheetPrinterChosen();
bool SheetPrinterChosen();

// The paper of `printer` in whole millimetres (truncated). A printer that
// reports no resolution gives the device error and 220 x 280 mm.
struct PrinterPaper {
  int width_mm = 0;
  int height_mm = 0;
  std::optional<Message> error;
};
PrinterPaper MeasurePrinterPaper(QPrinter& printer);

// Draws pages `from` to `to` of the host's sheet on `printer`, one sheet of
// paper each, at the printer's resolution. The view follows the page being
// printed, so the last printed page stays current. False when the printer
// could not be opened.
bool PrintSheetPages(QPrinter& printer, SheetViewHost& host, int from, int to);

// True while a page is being printed: paging is ignored meanwhile.
bool SheetPrinting();

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_PRINT_H_
