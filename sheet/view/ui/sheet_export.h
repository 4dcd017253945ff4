// The summary sheet written to files without a window: PDF (every page in
// one file, at true size, vector lines and embedded fonts), PNG and SVG
// (one file a page). Files appear complete or not at all.
#ifndef FARN6_SHEET_VIEW_UI_SHEET_EXPORT_H_
#define FARN6_SHEET_VIEW_UI_SHEET_EXPORT_H_

#include <QPainter>
#include <filesystem>
#include <string>
#include <vector>

#include "common/draw/qt/qpainter_canvas.h"
#include "common/install/font_settings.h"
#include "common/install/sys_settings.h"
#include "sheet/app/sheet_data.h"
#include "sheet/view/sheet_renderer.h"

namespace farn6 {

// What the pages of the summary sheet are drawn from.
struct SheetPages {
  const SheetData& data;
  const SysSettings& sys;
  const SheetFonts& fonts;
};

// PDF pages are drawn at this resolution, a common laser printer's, so
// line widths in device pixels come out as they do on paper.
inline constexpr double kPdfDpi = 600.0;
inline constexpr double kDefaultImageDpi = 150.0;

struct SheetExportOptions {
  int page = 0;                   // 0: every page
  double dpi = kDefaultImageDpi;  // PNG and SVG
  int form = 0;                   // 0 the sheet's own, 1 様式１, 2 様式２
};

struct SheetExportResult {
  bool ok = false;
  std::string error;                         // UTF-8, when not ok
  std::vector<std::filesystem::path> files;  // written, in page order
};

// Draws `page` with the session's tables, settings and fonts; the painter's
// origin is the paper's top-left corner. `drawn` collects the characters.
void PaintSheetPageWith(QPainter& painter, const SheetPages& session, int page,
                        double dpi_x, double dpi_y,
                        const RenderOptions& options,
                        DrawnText* drawn = nullptr);

// The options the session's settings give for painting (item bitmaps).
RenderOptions SheetRenderOptions(const SheetPages& session, bool printing,
                                 int form);

// The pages an export covers: every page, or the one asked for.
std::vector<int> ExportPages(const SheetPages& session, int page);

SheetExportResult ExportSheetPdf(const SheetPages& session,
                                 const std::filesystem::path& out,
                                 const SheetExportOptions& options);
// name.png or name.svg: one file a page, name-1.png, name-2.png ..., or
// exactly `out` when there is one page.
SheetExportResult ExportSheetImages(const SheetPages& session,
                                    const std::filesystem::path& out,
                                    const SheetExportOptions& options);
// By the extension of `out` (.pdf, .png, .svg, any case).
SheetExportResult ExportSheet(const SheetPages& session,
                              const std::filesystem::path& out,
                              const SheetExportOptions& options);

// The file names of an image export of `pages` pages.
std::vector<std::filesystem::path> PageFileNames(
    const std::filesystem::path& out, int pages);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_EXPORT_H_
