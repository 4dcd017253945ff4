#include "common/ui/print/printer_owner.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "common/draw/mm_mapping.h"
#include "common/text/common_string_ids.h"

namespace farn6 {

PrinterPaper PaperFromDeviceUnits(double physical_width, double physical_height,
                                  double dpi_x, double dpi_y) {
  PrinterPaper paper;
  if (dpi_x <= 0 || dpi_y <= 0) {
    paper.error = Message::Numbered(common_string::kDeviceError);
    return paper;
  }
  paper.width_mm = static_cast<int>(physical_width * kMmPerInch / dpi_x);
  paper.height_mm = static_cast<int>(physical_height * kMmPerInch / dpi_y);
  return paper;
}

PrinterPaper MeasurePrinterPaper(QPrinter& printer) {
  const double dpi_x = printer.logicalDpiX();
  const double dpi_y = printer.logicalDpiY();
  // The physical page in whole device units, as a printer driver gives it.
  const QRectF inches = printer.pageLayout().fullRect(QPageLayout::Inch);
  return PaperFromDeviceUnits(std::floor(inches.width() * dpi_x),
                              std::floor(inches.height() * dpi_y), dpi_x,
                              dpi_y);
}

PaperMm DefaultPrinterPaper() {
  // Without a printer the page is A4, which is what the sheets are laid
  // out for.
  PaperMm paper = kA4Paper;
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) {
    const QSizeF size = printer.defaultPageSize().size(QPageSize::Millimeter);
    if (size.width() >= 1 && size.height() >= 1) {
      paper.width = std::trunc(size.width());
      paper.height = std::trunc(size.height());
    }
  }
  return paper;
}

PrinterOwner::PrinterOwner() = default;
PrinterOwner::~PrinterOwner() = default;

QPrinter& PrinterOwner::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setFullPage(true);
    measured_ = MeasurePrinterPaper(*printer_);
  }
  return *printer_;
}

const PrinterPaper& PrinterOwner::printer_paper() {
  printer();
  return measured_;
}

void PrinterOwner::Remeasure() { measured_ = MeasurePrinterPaper(printer()); }

void PrinterOwner::MarkChosen() {
  Remeasure();
  chosen_ = true;
}

PaperMm PrinterOwner::paper() {
  if (chosen_ && !measured_.error) {
    return {static_cast<double>(measured_.width_mm),
            static_cast<double>(measured_.height_mm)};
  }
  if (!default_paper_) default_paper_ = DefaultPrinterPaper();
  return *default_paper_;
}

}  // namespace farn6
