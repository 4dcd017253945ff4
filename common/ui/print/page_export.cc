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

ExportResult Failure(std::string error) {
  ExportResult result;
  result.error = std::move(error);
  return result;
}

// The file named, then why the system refused it.
ExportResult WriteFailure(const fs::path& file, const std::error_code& why) {
  ExportResult result = Failure("cannot write " + file.string());
  result.reason = why.message();
  if (!result.reason.empty()) result.error += ": " + result.reason;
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

int PixelsFor(double mm, double dpi) {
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

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  DrawnText drawn;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(static_cast<int>(kPdfDpi));
    writer.setCreator(QString::fromStdString(options.creator));
    writer.setTitle(QString::fromStdString(out.stem().string()));
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(paper.width, paper.height), QPageSize::Millimeter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return Failure("cannot start the PDF");
    const PageDevice device{kPdfDpi, kPdfDpi, /*printing=*/true, &drawn};
    for (size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) writer.newPage();
      source.PaintPage(painter, pages[i], device);
    }
    painter.end();
  }
  // The writer's bytes are read in place and the corrected file is built
  // once; the uncorrected one is freed before the file is written.
  const QByteArray& written = buffer.data();
  std::string warning;
  std::string pdf;
  if (!FixPdfToUnicode(std::string_view(written.constData(),
                                        static_cast<size_t>(written.size())),
                       drawn, &pdf, &warning)) {
    pdf = ToBytes(written);
  }
  buffer.close();
  buffer.setData(QByteArray());
  std::error_code why;
  if (!WriteFileAtomically(out, pdf, why)) return WriteFailure(out, why);
  ExportResult result;
  result.ok = true;
  result.error = warning;
  result.files.push_back(out);
  return result;
}

ExportResult ExportImages(const PageSource& source, const fs::path& out,
                          const ExportOptions& options) {
  const std::string ext = LowerExtension(out);
  const bool svg = ext == ".svg";
  const std::vector<int> pages = PagesToExport(source, options.page);
  if (auto refused = CheckExport(source, out, options, pages)) {
    return *refused;
  }
  const PaperMm paper = source.Paper();
  const double dpi = options.dpi;
  const int width = PixelsFor(paper.width, dpi);
  const int height = PixelsFor(paper.height, dpi);
  const PageDevice device{dpi, dpi, /*printing=*/true};

  // Every page is drawn before the first file is written, so a failure
  // leaves no partial set behind.
  std::vector<std::string> contents;
  for (int page : pages) {
    if (svg) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QSvgGenerator generator;
      generator.setOutputDevice(&buffer);
      generator.setResolution(static_cast<int>(std::lround(dpi)));
      generator.setSize(QSize(width, height));
      generator.setViewBox(QRect(0, 0, width, height));
      generator.setTitle(QString::fromStdString(out.stem().string()));
      QPainter painter;
      if (!painter.begin(&generator)) return Failure("cannot start the SVG");
      painter.fillRect(QRect(0, 0, width, height), Qt::white);
      source.PaintPage(painter, page, device);
      painter.end();
      contents.push_back(ToBytes(buffer.data()));
    } else {
      QImage image(width, height, QImage::Format_RGB32);
      if (image.isNull()) {
        return Failure("the page is too large at " +
                       std::to_string(static_cast<int>(dpi)) + " dpi");
      }
      const int dots_per_metre =
          static_cast<int>(std::lround(dpi / kMmPerInch * 1000.0));
      image.setDotsPerMeterX(dots_per_metre);
      image.setDotsPerMeterY(dots_per_metre);
      image.fill(Qt::white);
      QPainter painter(&image);
      source.PaintPage(painter, page, device);
      painter.end();
      const QByteArray png = EncodePagePng(image);
      if (png.isEmpty()) return Failure("cannot encode the PNG");
      contents.push_back(ToBytes(png));
    }
  }

  // The pages replace the older set together or not at all.
  const std::vector<fs::path> names =
      PageFileNames(out, static_cast<int>(pages.size()));
  std::vector<FileToWrite> files;
  for (size_t i = 0; i < names.size(); ++i) {
    files.push_back({names[i], std::move(contents[i])});
  }
  std::error_code why;
  size_t failed = 0;
  if (!WriteFilesAtomically(files, why, &failed)) {
    return WriteFailure(names[failed], why);
  }
  ExportResult result;
  result.files = names;
  result.ok = true;
  return result;
}

ExportResult ExportToFile(const PageSource& source, const fs::path& out,
                          const ExportOptions& options) {
  const std::string ext = LowerExtension(out);
  if (ext == ".pdf") return ExportPdf(source, out, options);
  if (ext == ".png" || ext == ".svg") {
    return ExportImages(source, out, options);
  }
  return Failure("unknown output type \"" + out.extension().string() +
                 "\" (use .pdf, .png or .svg)");
}

}  // namespace farn6
