/*
 * Writes the summary sheet to PDF, PNG or SVG without a window. ExportSheet chooses the path by
 * the lower-cased extension. Both paths first get the page list from ExportPages and let
 * CheckExport refuse a missing page or folder before anything is drawn. They then take the paper
 * size from SheetPaperSizeMm and draw each page with PaintSheetPageWith into memory buffers, and
 * only after that write files with WriteFileAtomically. The PDF path puts every page in one file
 * and corrects it with FixPdfToUnicode; the image path writes one file a page, named by
 * PageFileNames.
 */
#include "sheet/view/ui/sheet_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <optional>
#include <system_error>

#include "common/draw/qt/pdf_unicode_fix.h"
#include "common/install/safe_file.h"
#include "common/text/ascii.h"
#include "sheet/app/sht_session.h"
#include "sheet/view/ui/sheet_view_commands.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// Converts paper millimetres to pixels and to PNG dots per metre.
constexpr double kMmPerInch = 25.4;

SheetExportResult Failure(std::string error) {
  SheetExportResult result;
  result.error = std::move(error);
  return result;
}

// The folder must exist before anything is drawn, so a bad path costs
// nothing and leaves nothing behind.
bool OutputFolderExists(const fs::path& out) {
  std::error_code ec;
  const fs::path folder =
      out.parent_path().empty() ? fs::path(".") : out.parent_path();
  return fs::is_directory(folder, ec);
}

// Rounds to the nearest pixel: A4 at 150 dpi is 210 × 150 / 25.4 = 1240.16 → 1240 wide and 297 ×
// 150 / 25.4 = 1753.94 → 1754 high.
int PixelsFor(double mm, double dpi) {
  return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

// Copies by size, so zero bytes inside PDF or PNG data are kept.
std::string ToBytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

// With a sheet of 3 pages, page 0 gives {1, 2, 3}, page 2 gives {2} and page 5 gives {}. A sheet
// with no pages also gives {}, which CheckExport turns into a refusal.
std::vector<int> ExportPages(const ShtSession& session, int page) {
  const int count = session.data.PageCount();
  if (page > 0) {
    if (page > count) return {};
    return {page};
  }
  std::vector<int> pages;
  for (int p = 1; p <= count; ++p) pages.push_back(p);
  return pages;
}

// With "out/sum.png" and 3 pages the names are out/sum-1.png, out/sum-2.png and out/sum-3.png. A
// single page keeps `out` unchanged.
std::vector<fs::path> PageFileNames(const fs::path& out, int pages) {
  if (pages == 1) return {out};
  std::vector<fs::path> names;
  const fs::path folder = out.parent_path();
  const std::string stem = out.stem().string();
  const std::string ext = out.extension().string();
  for (int p = 1; p <= pages; ++p) {
    names.push_back(folder / (stem + "-" + std::to_string(p) + ext));
  }
  return names;
}

namespace {

// Why an export cannot start (a missing page or folder); nothing when it can.
std::optional<SheetExportResult> CheckExport(const ShtSession& session,
                                             const fs::path& out, int page,
                                             const std::vector<int>& pages) {
  // An empty list covers both a page beyond the count and a sheet with no pages.
  if (pages.empty()) {
    return Failure("page " + std::to_string(page) +
                   " does not exist (the sheet has " +
                   std::to_string(session.data.PageCount()) + " pages)");
  }
  if (!OutputFolderExists(out)) {
    return Failure("folder does not exist: " + out.parent_path().string());
  }
  return std::nullopt;
}

}  // namespace

SheetExportResult ExportSheetPdf(const ShtSession& session, const fs::path& out,
                                 const SheetExportOptions& options) {
  const std::vector<int> pages = ExportPages(session, options.page);
  if (auto refused = CheckExport(session, out, options.page, pages)) {
    return *refused;
  }
  double width_mm = 0, height_mm = 0;
  SheetPaperSizeMm(session, &width_mm, &height_mm);

  // The PDF is built in memory so that the whole file can be corrected before anything reaches the
  // disk.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  DrawnText drawn;
  {
    QPdfWriter writer(&buffer);
    // This is the same resolution that PaintSheetPageWith is given below, so device units and
    // drawing agree.
    writer.setResolution(static_cast<int>(kPdfDpi));
    writer.setCreator(QStringLiteral("sht"));
    writer.setTitle(QString::fromStdString(out.stem().string()));
    // Zero margins put the painter's origin at the paper's top-left corner, as PaintSheetPageWith
    // expects.
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(width_mm, height_mm), QPageSize::Millimeter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return Failure("cannot start the PDF");
    const RenderOptions render =
        SheetRenderOptions(session, /*printing=*/true, options.form);
    for (size_t i = 0; i < pages.size(); ++i) {
      // A new page is started only between pages; starting one before the first page too would
      // leave a blank leading page.
      if (i > 0) writer.newPage();
      // `drawn` gathers the characters of every page for the ToUnicode correction after painting.
      PaintSheetPageWith(painter, session, pages[i], kPdfDpi, kPdfDpi, render,
                         &drawn);
    }
    painter.end();
  }
  std::string pdf = ToBytes(buffer.data());
  std::string warning;
  std::string fixed;
  // If the correction fails, the bytes stay as Qt wrote them and the export still goes ahead.
  if (FixPdfToUnicode(pdf, drawn, &fixed, &warning)) pdf = std::move(fixed);
  if (!WriteFileAtomically(out, pdf)) {
    return Failure("cannot write " + out.string());
  }
  SheetExportResult result;
  result.ok = true;
  // The result can be ok and still carry the correction's warning in `error`.
  result.error = warning;
  result.files.push_back(out);
  return result;
}

SheetExportResult ExportSheetImages(const ShtSession& session,
                                    const fs::path& out,
                                    const SheetExportOptions& options) {
  const std::string ext = LowerExtension(out);
  // Any extension other than .svg is drawn as PNG here; ExportSheet sends only .png and .svg to
  // this function.
  const bool svg = ext == ".svg";
  const std::vector<int> pages = ExportPages(session, options.page);
  if (auto refused = CheckExport(session, out, options.page, pages)) {
    return *refused;
  }
  double width_mm = 0, height_mm = 0;
  SheetPaperSizeMm(session, &width_mm, &height_mm);
  const double dpi = options.dpi;
  const int width = PixelsFor(width_mm, dpi);
  const int height = PixelsFor(height_mm, dpi);
  const RenderOptions render =
      SheetRenderOptions(session, /*printing=*/true, options.form);

  // Every page is drawn before the first file is written, so a failure
  // leaves no partial set behind.
  std::vector<std::string> contents;
  for (int page : pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
      QSvgGenerator generator;
      generator.setOutputDevice(&buffer);
      // Size and view box are in pixels at the chosen dpi, so SVG user units match the PNG's
      // pixels.
      generator.setResolution(static_cast<int>(std::lround(dpi)));
      generator.setSize(QSize(width, height));
      generator.setViewBox(QRect(0, 0, width, height));
      generator.setTitle(QString::fromStdString(out.stem().string()));
      QPainter painter;
      if (!painter.begin(&generator)) return Failure("cannot start the SVG");
      // The page is filled white, as the PNG is, so both show the paper.
      painter.fillRect(QRect(0, 0, width, height), Qt::white);
      PaintSheetPageWith(painter, session, page, dpi, dpi, render);
      painter.end();
    } else {
      QImage image(width, height, QImage::Format_RGB32);
      // A null image means the pixel buffer could not be made, most likely because the size is too
      // large at this dpi.
      if (image.isNull()) {
        return Failure("the page is too large at " +
                       std::to_string(static_cast<int>(dpi)) + " dpi");
      }
      // At 150 dpi this is 150 / 25.4 × 1000 = 5905.5 → 5906 dots per metre.
      const int dots_per_metre =
          static_cast<int>(std::lround(dpi / kMmPerInch * 1000.0));
      image.setDotsPerMeterX(dots_per_metre);
      image.setDotsPerMeterY(dots_per_metre);
      image.fill(Qt::white);
      QPainter painter(&image);
      PaintSheetPageWith(painter, session, page, dpi, dpi, render);
      painter.end();
      // Encoding goes to the buffer, so a failure here still leaves no files behind.
      if (!image.save(&buffer, "PNG")) return Failure("cannot encode the PNG");
    }
    contents.push_back(ToBytes(buffer.data()));
  }

  const std::vector<fs::path> names =
      PageFileNames(out, static_cast<int>(pages.size()));
  SheetExportResult result;
  for (size_t i = 0; i < names.size(); ++i) {
    // The names match `contents` one for one, since both come from `pages`.
    if (!WriteFileAtomically(names[i], contents[i])) {
      std::error_code ec;
      // Files already written are removed so that no partial set remains; removal errors are
      // ignored through `ec`.
      for (const fs::path& written : result.files) fs::remove(written, ec);
      return Failure("cannot write " + names[i].string());
    }
    result.files.push_back(names[i]);
  }
  result.ok = true;
  return result;
}

// The extension is compared in lower case, so "X.PDF" is accepted, while the refusal message
// quotes the extension as it was given.
SheetExportResult ExportSheet(const ShtSession& session, const fs::path& out,
                              const SheetExportOptions& options) {
  const std::string ext = LowerExtension(out);
  if (ext == ".pdf") return ExportSheetPdf(session, out, options);
  if (ext == ".png" || ext == ".svg") {
    return ExportSheetImages(session, out, options);
  }
  return Failure("unknown output type \"" + out.extension().string() +
                 "\" (use .pdf, .png or .svg)");
}

}  // namespace farn6
