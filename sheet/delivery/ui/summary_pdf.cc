/*
 * Draws a sheet's summary pages on A4 with form 0 and exports them as a PDF into a fresh temporary
 * folder. It then reads the file back as bytes and removes the folder, whether or not the export
 * worked.
 */
#include "sheet/delivery/ui/summary_pdf.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

#include "common/text/line_reader.h"
#include "common/ui/print/page_export.h"
#include "common/ui/print/printer_owner.h"
#include "sheet/view/ui/sheet_page_source.h"

namespace farn6 {

namespace fs = std::filesystem;

std::optional<std::string> SummaryPdfBytes(
    const SheetData& data, const SheetInstallation& installation) {
  const SheetPageSource pages(data, installation.sys, installation.fonts,
                              A4Paper, /*form=*/0);
  // The export writes files: a private folder of our own, gone afterwards.
  static std::atomic<int> serial{0};
  std::error_code ec;
  // The process id and a shared atomic counter make the folder name differ between processes and
  // between calls, even concurrent ones.
  const fs::path folder = fs::temp_directory_path(ec) /
                          ("farn6-summary-" + std::to_string(getpid()) + "-" +
                           std::to_string(serial++));
  // create_directory gives false for a folder that already exists, so a leftover folder is never
  // reused.
  if (ec || !fs::create_directory(folder, ec)) return std::nullopt;
  const fs::path pdf = folder / "summary.pdf";
  std::optional<std::string> bytes;
  if (ExportPdf(pages, pdf, SheetExportOptions()).ok)
    bytes = ReadFileBytes(pdf);
  fs::remove_all(folder, ec);
  return bytes;
}

}  // namespace farn6
