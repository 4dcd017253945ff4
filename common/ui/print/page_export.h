// Pages written to files without a window: PDF (every page in one file, at
// true size, vector lines and embedded fonts), PNG and SVG (one file a
// page). Files appear complete or not at all.
#ifndef FARN6_COMMON_UI_PRINT_PAGE_EXPORT_H_
#define FARN6_COMMON_UI_PRINT_PAGE_EXPORT_H_

#include <filesystem>
#include <string>
#include <vector>

namespace farn6 {

class PageSource;

// PDF pages are drawn at this resolution, a common laser printer's, so
// line widths in device pixels come out as they do on paper.
inline constexpr double kPdfDpi = 600.0;
inline constexpr double kDefaultImageDpi = 150.0;

struct ExportOptions {
  int page = 0;                       // 0: every page
  double dpi = kDefaultImageDpi;      // PNG and SVG
  std::string creator;                // the PDF's creator: the program's name
  std::string document = "document";  // names the input in refusals
};

struct ExportResult {
  bool ok = false;
  std::string error;   // UTF-8, when not ok
  std::string reason;  // why a file could not be written, when known
  std::vector<std::filesystem::path> files;  // written, in page order
};

// The pages an export covers: every page, or the one asked for (none when
// it does not exist).
std::vector<int> PagesToExport(const PageSource& source, int page);

// The file names of an image export of `pages` pages: name-1.png,
// name-2.png ..., or exactly `out` when there is one page.
std::vector<std::filesystem::path> PageFileNames(
    const std::filesystem::path& out, int pages);

ExportResult ExportPdf(const PageSource& source,
                       const std::filesystem::path& out,
                       const ExportOptions& options);
// name.png or name.svg: one file a page (see PageFileNames).
ExportResult ExportImages(const PageSource& source,
                          const std::filesystem::path& out,
                          const ExportOptions& options);
// By the extension of `out` (.pdf, .png, .svg, any case).
ExportResult ExportToFile(const PageSource& source,
                          const std::filesystem::path& out,
                          const ExportOptions& options);

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_PAGE_EXPORT_H_
