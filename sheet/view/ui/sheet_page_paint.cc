#include <QPageSize>
#include <QPrinterInfo>
#include <cmath>

#include "common/install/install_location.h"
#include "sheet/view/ui/sheet_export.h"
#include "sheet/view/ui/sheet_print.h"
#include "sheet/view/ui/sheet_view_commands.h"

namespace farn6 {

RenderOptions SheetRenderOptions(const SheetPages& session, bool printing,
                                 int form) {
  RenderOptions options;
  options.printing = printing;
  options.form = form;
  if (!session.sys.item_bitmap_folder.empty()) {
    options.item_bitmap_folder =
        NativePath(session.sys.item_bitmap_folder).string();
  }
  return options;
}

void PaintSheetPageWith(QPainter& painter, const SheetPages& session, int page,
                        double dpi_x, double dpi_y,
                        const RenderOptions& options, DrawnText* drawn) {
  QPainterCanvas canvas(painter, dpi_x, dpi_y, options.printing);
  canvas.set_drawn_text(drawn);
  // A face that cannot be made does not happen here: every face resolves
  // to an installed family.
  RenderSheetPage(canvas, session.data, session.sys, session.fonts, page,
                  options);
}

void PaintSheetPage(QPainter& painter, const SheetPages& session, int page,
                    double dpi_x, double dpi_y, bool printing) {
  PaintSheetPageWith(painter, session, page, dpi_x, dpi_y,
                     SheetRenderOptions(session, printing, 0));
}

void SheetPaperSizeMm(const SheetPages&, double* width_mm, double* height_mm) {
  // The chosen printer's paper, else the default printer's, in whole
  // millimetres; without a printer the page is A4, which is what the sheet
  // is laid out for.
  if (SheetPrinterChosen()) {
    const PrinterPaper paper = MeasurePrinterPaper(SheetPrinter());
    if (!paper.error) {
      *width_mm = paper.width_mm;
      *height_mm = paper.height_mm;
      return;
    }
  }
  double width = 210, height = 297;
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) {
    const QSizeF size = printer.defaultPageSize().size(QPageSize::Millimeter);
    if (size.width() >= 1 && size.height() >= 1) {
      width = std::trunc(size.width());
      height = std::trunc(size.height());
    }
  }
  *width_mm = width;
  *height_mm = height;
}

}  // namespace farn6
