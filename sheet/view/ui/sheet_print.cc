#include "sheet/view/ui/sheet_print.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/draw/qt/pdf_unicode_fix.h"
#include "common/install/safe_file.h"
#include "sheet/view/paging.h"
#include "sheet/view/ui/sheet_export.h"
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

// Printing to a file (print dialog, preview to PDF) writes through Qt's
// PDF engine, whose text maps name shared glyphs by the wrong character
// (土 as the radical ⼟, ～ as 〜): the file gets the same correction as an
// export. A file that cannot be corrected stays as Qt wrote it.
void FixPrintedPdf(const QPrinter& printer, const DrawnText& drawn) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return;
  const std::string path = printer.outputFileName().toStdString();
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string pdf{std::istreambuf_iterator<char>(in),
                        std::istreambuf_iterator<char>()};
  in.close();
  std::string fixed, error;
  if (FixPdfToUnicode(pdf, drawn, &fixed, &error)) {
    WriteFileAtomically(path, fixed);
  }
}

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
  const RenderOptions options =
      SheetRenderOptions(host.pages(), /*printing=*/true, 0);
  DrawnText drawn;
  for (int page = from; page <= to; ++page) {
    if (page > from && !printer.newPage()) break;
    host.SetCurrentPage(page);
    printing = true;
    painter.save();
    PaintSheetPageWith(painter, host.pages(), page, dpi_x, dpi_y, options,
                       &drawn);
    painter.restore();
    printing = false;
  }
  if (!painter.end()) return false;
  FixPrintedPdf(printer, drawn);
  return true;
}

bool SheetPrinting() { return printing; }

}  // namespace farn6
