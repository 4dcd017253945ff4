#include "sheet/view/ui/sheet_print.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <memory>

#include "sheet/view/paging.h"
#include "sheet/view/ui/sheet_view_commands.h"

namespace farn6 {

namespace {

bool printing = false;
bool printer_chosen = false;

std::unique_ptr<QPrinter>& PrinterSlot() {
  static std::unique_ptr<QPrinter> printer;
  return printer;
}

// The printer goes with the application, not after it: a print engine may
// still talk to the platform when it is destroyed.
void DropPrinter() {
  PrinterSlot().reset();
  printer_chosen = false;
}

// Shows the wait cursor while pages are drawn.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

QPrinter& SheetPrinter() {
  std::unique_ptr<QPrinter>& printer = PrinterSlot();
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    if (QCoreApplication::instance() != nullptr) qAddPostRoutine(DropPrinter);
  }
  return *printer;
}

void MarkSheetPrinterChosen() { printer_chosen = true; }
bool SheetPrinterChosen() { return printer_chosen && PrinterSlot() != nullptr; }

PrinterPaper MeasurePrinterPaper(QPrinter& printer) {
  const double dpi_x = printer.logicalDpiX();
  const double dpi_y = printer.logicalDpiY();
  // The physical page in whole device units, as a printer driver gives it.
  const QRectF inches = printer.pageLayout().fullRect(QPageLayout::Inch);
  Paging paging;
  PrinterPaper paper;
  paper.error =
      paging.MeasurePaper(std::floor(inches.width() * dpi_x),
                          std::floor(inches.height() * dpi_y), dpi_x, dpi_y);
  paper.width_mm = paging.paper_width_mm();
  paper.height_mm = paging.paper_height_mm();
  return paper;
}

bool PrintSheetPages(QPrinter& printer, SheetViewHost& host, int from, int to) {
  if (from > to) return true;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  WaitCursor wait;
  const double dpi_x = printer.logicalDpiX();
  const double dpi_y = printer.logicalDpiY();
  for (int page = from; page <= to; ++page) {
    if (page > from && !printer.newPage()) break;
    host.SetCurrentPage(page);
    printing = true;
    painter.save();
    PaintSheetPage(painter, host.session(), page, dpi_x, dpi_y, true);
    painter.restore();
    printing = false;
  }
  return painter.end();
}

bool SheetPrinting() { return printing; }

}  // namespace farn6
