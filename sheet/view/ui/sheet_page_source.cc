/*
 * Adapts the sheet's data, settings and fonts to PageSource. The page count comes from the data,
 * the paper comes from the callback, and the needed paper comes from SheetFormExtent.
 * RenderSheetPage paints each page with options that are built fresh every time.
 */
#include "sheet/view/ui/sheet_page_source.h"

#include "common/draw/qt/qpainter_canvas.h"
#include "common/install/install_location.h"

namespace farn6 {

ExportOptions SheetExportOptions() {
  ExportOptions options;
  options.creator = "sht";
  options.document = "sheet";
  return options;
}

SheetPageSource::SheetPageSource(const SheetData& data, const SysSettings& sys,
                                 const SheetFonts& fonts,
                                 std::function<PaperMm()> paper, int form)
    : data_(data),
      sys_(sys),
      fonts_(fonts),
      paper_(std::move(paper)),
      form_(form) {}

int SheetPageSource::PageCount() const { return data_.PageCount(); }

RenderOptions SheetPageSource::Options(bool printing) const {
  RenderOptions options;
  options.printing = printing;
  options.form = form_;
  // The paper callback runs on every call, so each paint uses the current paper.
  const PaperMm paper = Paper();
  options.paper_width_mm = paper.width;
  options.paper_height_mm = paper.height;
  // An empty folder leaves the option at its default.
  if (!sys_.item_bitmap_folder.empty()) {
    options.item_bitmap_folder = NativePath(sys_.item_bitmap_folder).string();
  }
  return options;
}

PaperMm SheetPageSource::NeededPaper() const {
  const FormExtentMm form = SheetFormExtent(sys_);
  return {form.width, form.height};
}

void SheetPageSource::PaintPage(QPainter& painter, int page,
                                const PageDevice& device) const {
  // The device's dpi, printing flag and drawn-text collector are all passed to the canvas.
  QPainterCanvas canvas(painter, device.dpi_x, device.dpi_y, device.printing);
  canvas.set_drawn_text(device.drawn);
  // A face that cannot be made does not happen here: every face resolves
  // to an installed family.
  RenderSheetPage(canvas, data_, sys_, fonts_, page, Options(device.printing));
}

}  // namespace farn6
