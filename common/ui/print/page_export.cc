/*
 * Writes a page source to PDF, PNG or SVG files without a window. ExportToFile chooses the format
 * by extension. Each exporter asks PagesToExport which pages to draw and CheckExport whether it
 * may start. It then paints each page through PageSource::PaintPage onto a Qt device and stages
 * the output beside its target, so a target is replaced only after its content is written. Results
 * carry the error text and, when a system write fails, the system's own reason.
 */
#include "common/ui/print/page_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "common/draw/mm_mapping.h"
#include "common/draw/qt/pdf_unicode_fix.h"
#include "common/draw/qt/qpainter_canvas.h"
#include "common/install/safe_file.h"
#include "common/text/ascii.h"
#include "common/ui/print/page_png.h"
#include "common/ui/print/page_source.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// A not-ok result with only the error text; reason and files stay empty.
ExportResult Failure(std::string error) {
  ExportResult result;
  result.error = std::move(error);
  return result;
}

// The file named, then why the system refused it.
ExportResult WriteFailure(const fs::path& file, const std::error_code& why) {
  // The error reads "cannot write NAME: REASON", or only "cannot write NAME" when the system
  // message is empty. reason keeps the bare message, so callers such as the PDF command can show
  // it as detail.
  ExportResult result = Failure("cannot write " + file.string());
  result.reason = why.message();
  if (!result.reason.empty()) result.error += ": " + result.reason;
  return result;
}

// The folder must exist before anything is drawn, so a bad path costs
// nothing and leaves nothing behind.
bool OutputFolderExists(const fs::path& out) {
  std::error_code ec;
  // A bare name such as "out.pdf" has an empty parent, which means the working folder. An error
  // from is_directory counts as a missing folder.
  const fs::path folder =
      out.parent_path().empty() ? fs::path(".") : out.parent_path();
  return fs::is_directory(folder, ec);
}

int PixelsFor(double mm, double dpi) {
  // Millimetres to whole pixels, rounded: 210 mm at 150 dpi, with 25.4 mm to the inch, is about
  // 1240.16, so 1240.
  return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

std::string ToBytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Why an export cannot start (a missing page or folder); nothing when it can.
std::optional<ExportResult> CheckExport(const PageSource& source,
                                        const fs::path& out,
                                        const ExportOptions& options,
                                        const std::vector<int>& pages) {
  // The source's own refusal is checked first, so its text reaches the user unchanged.
  if (std::optional<Message> refused = source.Refusal()) {
    return Failure(MessageText(*refused));
  }
  // Empty when a single page past the count was asked for, or when the source counts no pages.
  // Asking for page 9 of 4 pages gives "page 9 does not exist (the document has 4 pages)".
  if (pages.empty()) {
    return Failure("page " + std::to_string(options.page) +
                   " does not exist (the " + options.document + " has " +
                   std::to_string(source.PageCount()) + " pages)");
  }
  if (!OutputFolderExists(out)) {
    return Failure("folder does not exist: " + out.parent_path().string());
  }
  return std::nullopt;
}

}  // namespace

// A positive page is a 1-based page number. Zero or a negative value means every page from 1 to
// the count.
std::vector<int> PagesToExport(const PageSource& source, int page) {
  const int count = source.PageCount();
  if (page > 0) {
    if (page > count) return {};
    return {page};
  }
  std::vector<int> pages;
  for (int p = 1; p <= count; ++p) pages.push_back(p);
  return pages;
}

std::vector<fs::path> PageFileNames(const fs::path& out, int pages) {
  // One page keeps the given name. More pages are numbered from 1 before the extension:
  // "out/plan.png" with 3 pages gives plan-1.png, plan-2.png and plan-3.png in "out".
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

ExportResult ExportPdf(const PageSource& source, const fs::path& out,
                       const ExportOptions& options) {
  const std::vector<int> pages = PagesToExport(source, options.page);
  if (auto refused = CheckExport(source, out, options, pages)) {
    return *refused;
  }
  const PaperMm paper = source.Paper();

  // The writer puts each page on disk as it finishes, and the text
  // correction reads the file as it needs it: memory stays that of one page
  // however many there are. Both files lie beside the target until the
  // corrected one replaces it.
  std::error_code why;
  // Two staged files for the same target: the writer's raw output and the corrected copy. Which
  // one commits is decided after the correction.
  StagedFile written, fixed;
  if (!written.Open(out, why) || !fixed.Open(out, why)) {
    return WriteFailure(out, why);
  }
  // Collects the characters painted through the device; FixPdfFileToUnicode reads them afterwards.
  DrawnText drawn;
  {
    // This scope ends the painter and destroys the writer, finishing its file, before the
    // correction reads it.
    QPdfWriter writer(QString::fromStdString(written.temporary().string()));
    writer.setResolution(static_cast<int>(kPdfDpi));
    writer.setCreator(QString::fromStdString(options.creator));
    writer.setTitle(QString::fromStdString(out.stem().string()));
    // Zero margins put the painter's origin at the paper's corner, as PaintPage expects, on a page
    // of the source's paper size in millimetres.
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(paper.width, paper.height), QPageSize::Millimeter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return Failure("cannot start the PDF");
    const PageDevice device{kPdfDpi, kPdfDpi, /*printing=*/true, &drawn};
    for (size_t i = 0; i < pages.size(); ++i) {
      // The writer already stands on its first page, so only later pages need newPage.
      if (i > 0) writer.newPage();
      source.PaintPage(painter, pages[i], device);
    }
    if (!painter.end()) return Failure("cannot finish the PDF");
  }
  std::string warning;
  const bool corrected = FixPdfFileToUnicode(
      written.temporary(), fixed.temporary(), drawn, &warning);
  // A file that cannot be corrected is kept as the writer wrote it.
  if (!(corrected ? fixed : written).Commit(why)) return WriteFailure(out, why);
  ExportResult result;
  result.ok = true;
  // The correction's warning, if any, travels in error even though ok is true.
  result.error = warning;
  result.files.push_back(out);
  return result;
}

ExportResult ExportImages(const PageSource& source, const fs::path& out,
                          const ExportOptions& options) {
  // The extension is compared lower-cased, so ".SVG" also chooses SVG.
  const std::string ext = LowerExtension(out);
  const bool svg = ext == ".svg";
  const std::vector<int> pages = PagesToExport(source, options.page);
  if (auto refused = CheckExport(source, out, options, pages)) {
    return *refused;
  }
  const PaperMm paper = source.Paper();
  const double dpi = options.dpi;
  // Computed once: every page of a source shares one paper size.
  const int width = PixelsFor(paper.width, dpi);
  const int height = PixelsFor(paper.height, dpi);
  // No drawn-text collector here, since only the PDF path runs the text correction.
  const PageDevice device{dpi, dpi, /*printing=*/true};
  const std::vector<fs::path> names =
      PageFileNames(out, static_cast<int>(pages.size()));

  // Each page goes to a temporary file as it is drawn; the pages replace
  // the older set together once all are on disk, so a failure leaves no
  // partial set behind and memory holds one page at a time.
  std::vector<StagedFile> staged;
  // Reserving stops the vector from reallocating, so the reference taken from emplace_back below
  // keeps pointing at its element.
  staged.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    std::string content;
    if (svg) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QSvgGenerator generator;
      generator.setOutputDevice(&buffer);
      // Size and view box both equal the page in pixels at the asked dpi, so one SVG user unit is
      // one pixel.
      generator.setResolution(static_cast<int>(std::lround(dpi)));
      generator.setSize(QSize(width, height));
      generator.setViewBox(QRect(0, 0, width, height));
      generator.setTitle(QString::fromStdString(out.stem().string()));
      QPainter painter;
      if (!painter.begin(&generator)) return Failure("cannot start the SVG");
      // White is painted first, so the page has a white background rather than a transparent one.
      painter.fillRect(QRect(0, 0, width, height), Qt::white);
      source.PaintPage(painter, pages[i], device);
      painter.end();
      content = ToBytes(buffer.data());
    } else {
      QImage image(width, height, QImage::Format_RGB32);
      // A null image means Qt could not allocate that size, for example a large paper at a high
      // dpi.
      if (image.isNull()) {
        return Failure("the page is too large at " +
                       std::to_string(static_cast<int>(dpi)) + " dpi");
      }
      // PNG stores density per metre: 150 dpi is 150 / 25.4 × 1000 ≈ 5905.5, rounded to 5906.
      const int dots_per_metre =
          static_cast<int>(std::lround(dpi / kMmPerInch * 1000.0));
      image.setDotsPerMeterX(dots_per_metre);
      image.setDotsPerMeterY(dots_per_metre);
      image.fill(Qt::white);
      QPainter painter(&image);
      source.PaintPage(painter, pages[i], device);
      painter.end();
      const QByteArray png = EncodePagePng(image);
      if (png.isEmpty()) return Failure("cannot encode the PNG");
      content = ToBytes(png);
    }
    std::error_code why;
    // The staged file joins the set before it is opened, and the set grows by one each page.
    StagedFile& file = staged.emplace_back();
    if (!file.Open(names[i], why) || !file.Write(content, why) ||
        !file.Flush(why)) {
      return WriteFailure(names[i], why);
    }
  }
  // Renames start only after every page has been written and flushed.
  for (size_t i = 0; i < staged.size(); ++i) {
    std::error_code why;
    if (!staged[i].Rename(why)) return WriteFailure(names[i], why);
  }
  ExportResult result;
  result.files = names;
  result.ok = true;
  return result;
}

ExportResult ExportToFile(const PageSource& source, const fs::path& out,
                          const ExportOptions& options) {
  // Any other extension, or none, is refused before anything is drawn. The message shows the
  // extension as given.
  const std::string ext = LowerExtension(out);
  if (ext == ".pdf") return ExportPdf(source, out, options);
  if (ext == ".png" || ext == ".svg") {
    return ExportImages(source, out, options);
  }
  return Failure("unknown output type \"" + out.extension().string() +
                 "\" (use .pdf, .png or .svg)");
}

}  // namespace farn6
