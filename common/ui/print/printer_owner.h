// The one printer that print, preview and printer set-up share, and the
// paper the view and the exports lay pages on.
#ifndef FARN6_COMMON_UI_PRINT_PRINTER_OWNER_H_
#define FARN6_COMMON_UI_PRINT_PRINTER_OWNER_H_

#include <memory>
#include <optional>

#include "common/text/message.h"
#include "common/ui/print/page_source.h"

class QPrinter;

namespace farn6 {

// Paper size used until a printer has been measured.
inline constexpr int kDefaultPaperWidthMm = 220;
inline constexpr int kDefaultPaperHeightMm = 280;

// A printer's paper in whole millimetres (truncated). A device that reports
// no resolution gives the device error and the default paper.
struct PrinterPaper {
  int width_mm = kDefaultPaperWidthMm;
  int height_mm = kDefaultPaperHeightMm;
  std::optional<Message> error;
};

// From a device's physical page in device units and its resolution.
PrinterPaper PaperFromDeviceUnits(double physical_width, double physical_height,
                                  double dpi_x, double dpi_y);
PrinterPaper MeasurePrinterPaper(QPrinter& printer);

// What the sheets are laid out for, and the paper of a page written to a
// file: an export asks no printer system.
inline constexpr PaperMm kA4Paper{210, 297};
inline PaperMm A4Paper() { return kA4Paper; }

// The system's default printer's paper in whole millimetres; A4 when there
// is no printer.
PaperMm DefaultPrinterPaper();

class PrinterOwner {
 public:
  PrinterOwner();
  ~PrinterOwner();
  PrinterOwner(const PrinterOwner&) = delete;
  PrinterOwner& operator=(const PrinterOwner&) = delete;

  // The system's default printer at its own resolution until a dialog
  // chooses another one or another paper; pages are drawn from the paper's
  // corner (full page). Made and measured on first use.
  QPrinter& printer();
  // The printer's paper as last measured.
  const PrinterPaper& printer_paper();

  // After a dialog that may have changed the printer or its paper.
  void Remeasure();
  // The user chose a printer or paper (print or printer set-up): from then
  // on the view's paper is that printer's.
  void MarkChosen();
  bool chosen() const { return chosen_; }

  // The paper pages are laid on: the chosen printer's, else the default
  // printer's (looked up once), else A4.
  PaperMm paper();

 private:
  std::unique_ptr<QPrinter> printer_;
  PrinterPaper measured_;
  bool chosen_ = false;
  std::optional<PaperMm> default_paper_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_PRINTER_OWNER_H_
