// The summary sheet as pages: what the view, print, preview and the
// exports draw.
#ifndef FARN6_SHEET_VIEW_UI_SHEET_PAGE_SOURCE_H_
#define FARN6_SHEET_VIEW_UI_SHEET_PAGE_SOURCE_H_

#include <functional>

#include "common/ui/print/page_export.h"
#include "common/ui/print/page_source.h"
#include "sheet/view/sheet_renderer.h"

namespace farn6 {

// How the sheet's exports name themselves.
ExportOptions SheetExportOptions();

class SheetPageSource : public PageSource {
 public:
  // `paper` gives the paper pages are laid on; `form` 0 takes the form from
  // the sheet, 1 or 2 force it. The tables, settings and fonts are read at
  // every paint, so edits show at the next one.
  SheetPageSource(const SheetData& data, const SysSettings& sys,
                  const SheetFonts& fonts, std::function<PaperMm()> paper,
                  int form = 0);

  int PageCount() const override;
  PaperMm Paper() const override { return paper_(); }
  // The form with the margins of the settings.
  PaperMm NeededPaper() const override;
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override;

  // The options the settings give for painting (item bitmaps, the paper).
  RenderOptions Options(bool printing) const;

 private:
  const SheetData& data_;
  const SysSettings& sys_;
  const SheetFonts& fonts_;
  std::function<PaperMm()> paper_;
  int form_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_PAGE_SOURCE_H_
