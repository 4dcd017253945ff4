/*
 * Tests ExportToFile, which paints a PageSource into a PDF, PNG or SVG file, using FakePageSource
 * to record the pages painted and the device each got. Image formats write one file per page with
 * a -N suffix, unless a single page is chosen, at the options' dpi. PDF writes one file at kPdfDpi
 * with the source's paper as page size, checked through the external pdfinfo tool. Refusals are
 * expected to paint and write nothing, and a failed page write to keep the older files as they
 * were.
 */
#include "common/ui/print/page_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "tests/common/ui/print/fake_page_source.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakePageSource;
using testing::ScratchDir;

// Runs pdfinfo with its errors discarded. If the tool fails, the text is empty and the searches
// below fail, showing that text.
std::string PdfInfo(const fs::path& pdf) {
  return testing::ShellOutput("pdfinfo " + testing::Quoted(pdf) +
                              " 2>/dev/null");
}

// Page 0 exports every page and a positive page only that one, as the cases below show.
ExportOptions ChartOptions(int page = 0, double dpi = kDefaultImageDpi) {
  ExportOptions options;
  options.page = page;
  options.dpi = dpi;
  options.creator = "grf";
  options.document = "chart";
  return options;
}

TEST(PageExportTest, ImagesOneFileAPageAtTheirResolution) {
  struct Case {
    const char* out;
    int page;
    int dpi;
    std::vector<std::string> files;
    std::vector<int> painted;
    int width, height;
  };
  // The paper is 100 x 50 mm: 393.7 x 196.9 pixels at 100 dpi.
  const Case cases[] = {
      {"p.png", 0, 100, {"p-1.png", "p-2.png", "p-3.png"}, {1, 2, 3}, 394, 197},
      {"one.PNG", 2, 254, {"one.PNG"}, {2}, 1000, 500},
      {"q.svg", 0, 100, {"q-1.svg", "q-2.svg", "q-3.svg"}, {1, 2, 3}, 0, 0},
  };
  // one.PNG shows the extension matched regardless of case, and that a single chosen page keeps
  // the given name with no suffix. At 254 dpi, 10 pixels a millimetre, the paper is exactly 1000 x
  // 500.
  for (const Case& c : cases) {
    ScratchDir dir;
    FakePageSource source(3, {100, 50});
    const ExportResult result =
        ExportToFile(source, dir / c.out, ChartOptions(c.page, c.dpi));
    ASSERT_TRUE(result.ok) << c.out << ": " << result.error;
    EXPECT_EQ(testing::FileNames(dir.path()), c.files) << c.out;
    ASSERT_EQ(result.files.size(), c.files.size()) << c.out;
    EXPECT_EQ(result.files[0].filename().string(), c.files[0]) << c.out;
    EXPECT_EQ(source.painted_pages(), c.painted) << c.out;
    // Every page must be painted as for printing, at the requested resolution on both axes.
    for (const auto& p : source.painted()) {
      EXPECT_TRUE(p.device.printing) << c.out;
      EXPECT_EQ(p.device.dpi_x, c.dpi) << c.out;
      EXPECT_EQ(p.device.dpi_y, c.dpi) << c.out;
    }
    if (c.width == 0) continue;  // SVG
    QImage image(QString::fromStdString((dir / c.files[0]).string()));
    ASSERT_FALSE(image.isNull()) << c.out;
    EXPECT_EQ(image.width(), c.width) << c.out;
    EXPECT_EQ(image.height(), c.height) << c.out;
    // The square sits 10 to 20 mm from the paper's corner.
    const double px_per_mm = c.dpi / 25.4;
    // Pixel (2,2) lies in the white margin, 15 mm falls inside the square and 25 mm across is past
    // its right edge at 20 mm. At 100 dpi, 15 mm is pixel 59.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)) << c.out;
    EXPECT_EQ(image.pixel(static_cast<int>(15 * px_per_mm),
                          static_cast<int>(15 * px_per_mm)),
              qRgb(0, 0, 0))
        << c.out;
    EXPECT_EQ(image.pixel(static_cast<int>(25 * px_per_mm),
                          static_cast<int>(15 * px_per_mm)),
              qRgb(255, 255, 255))
        << c.out;
  }
}

// Default options ask for kDefaultImageDpi, yet the painted device is expected at kPdfDpi.
TEST(PageExportTest, PdfHoldsEveryPageOnThePaperAtPrinterResolution) {
  ScratchDir dir;
  FakePageSource source(3, {100, 50});
  const fs::path pdf = dir / "chart.pdf";
  const ExportResult result = ExportToFile(source, pdf, ChartOptions());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.files, std::vector<fs::path>{pdf});
  const std::string info = PdfInfo(pdf);
  // pdfinfo pads its labels with spaces, so the searched strings carry that exact spacing.
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  // 100 x 50 mm are 283.5 x 141.7 points (the writer may round them).
  const size_t size_at = info.find("Page size:");
  ASSERT_NE(size_at, std::string::npos) << info;
  double width_pt = 0, height_pt = 0;
  // Reads the two numbers after the label; on any other form the whole info is printed with the
  // failure.
  ASSERT_EQ(std::sscanf(info.c_str() + size_at, "Page size: %lf x %lf",
                        &width_pt, &height_pt),
            2)
      << info;
  // 100 mm / 25.4 x 72 = 283.465 points, and 50 mm gives 141.732.
  EXPECT_NEAR(width_pt, 283.465, 1);
  EXPECT_NEAR(height_pt, 141.732, 1);
  EXPECT_NE(info.find("Creator:         grf"), std::string::npos) << info;
  EXPECT_EQ(source.painted_pages(), (std::vector<int>{1, 2, 3}));
  for (const auto& p : source.painted()) {
    EXPECT_EQ(p.device.dpi_x, kPdfDpi);
    EXPECT_TRUE(p.device.printing);
    // The text maps of the file are rebuilt from what was drawn.
    EXPECT_NE(p.device.drawn, nullptr);
  }
}

TEST(PageExportTest, RefusalsDrawNothingAndWriteNothing) {
  struct Case {
    const char* name;
    std::string out;  // under the scratch folder
    int page;
    std::string error;
    bool refused = false;  // the source refuses its pages
  };
  ScratchDir dir;
  // Each error must come before any painting: a page past the 3-page source, an output folder that
  // does not exist, an extension other than .pdf, .png or .svg, and a source whose Refusal returns
  // a message, which becomes the error text as it stands.
  const Case cases[] = {
      {"page beyond the last", "a.pdf", 4,
       "page 4 does not exist (the chart has 3 pages)"},
      {"page beyond the last, images", "a.png", 9,
       "page 9 does not exist (the chart has 3 pages)"},
      {"missing folder", "no/a.svg", 0,
       "folder does not exist: " + (dir / "no").string()},
      {"unknown type", "a.txt", 0,
       "unknown output type \".txt\" (use .pdf, .png or .svg)"},
      {"pages refused, PDF", "a.pdf", 0, "too many pages", true},
      {"pages refused, images", "a.png", 2, "too many pages", true},
  };
  for (const Case& c : cases) {
    FakePageSource source(3, {100, 50});
    // Only the refusing cases set a message; the rest keep the fake's empty refusal.
    if (c.refused) source.set_refusal(Message::Literal("too many pages"));
    const ExportResult result =
        ExportToFile(source, dir / c.out, ChartOptions(c.page));
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.error, c.error) << c.name;
    EXPECT_TRUE(result.files.empty()) << c.name;
    EXPECT_TRUE(source.painted().empty()) << c.name;
    // All cases share one scratch folder, so each must leave it empty for the next case's check to
    // mean anything.
    EXPECT_TRUE(testing::FileNames(dir.path()).empty()) << c.name;
  }
}

// An image export that cannot write one of its pages keeps every older page
// file as it was and leaves nothing of its own behind; the error names the
// page and says why.
TEST(PageExportTest, FailedPageKeepsTheOlderSet) {
  struct Case {
    const char* out;
    const char* blocked;
    bool folder;  // a folder squats on the page; otherwise it is read-only
    std::errc why;
  };
  // The first case puts a directory on page 2, so pages 1 and 3 exist as older files and page 2
  // fails with is_a_directory. The others make one older file read-only, including p-1.png, the
  // very first page written.
  const Case cases[] = {
      {"p.png", "p-2.png", true, std::errc::is_a_directory},
      {"p.svg", "p-3.svg", false, std::errc::permission_denied},
      {"p.png", "p-1.png", false, std::errc::permission_denied},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    FakePageSource source(3, {100, 50});
    const fs::path out = dir / c.out;
    // PageFileNames gives the per-page names the export uses, so the older set sits exactly where
    // the new pages would go.
    const std::vector<fs::path> pages = PageFileNames(out, 3);
    for (const fs::path& page : pages) {
      if (c.folder && page.filename() == c.blocked) {
        fs::create_directories(page);
      } else {
        testing::WriteWholeFile(page, "older " + page.filename().string());
      }
    }
    if (!c.folder) {
      // Mode 0444 makes the older page read-only, so opening it for writing is denied.
      fs::permissions(dir / c.blocked, static_cast<fs::perms>(0444));
    }
    // The listing before the export; afterwards it must be identical, with no name added or
    // removed.
    const std::vector<std::string> before = testing::FileNames(dir.path());

    const ExportResult result = ExportToFile(source, out, ChartOptions());
    EXPECT_FALSE(result.ok) << c.blocked;
    const std::string reason = std::make_error_code(c.why).message();
    // reason holds only the system's text; error prefixes it with the blocked path.
    EXPECT_EQ(result.reason, reason) << c.blocked;
    EXPECT_EQ(result.error,
              "cannot write " + (dir / c.blocked).string() + ": " + reason);
    EXPECT_TRUE(result.files.empty()) << c.blocked;
    EXPECT_EQ(testing::FileNames(dir.path()), before) << c.blocked;
    for (const fs::path& page : pages) {
      // A blocking directory has no content to compare.
      if (fs::is_directory(page)) continue;
      EXPECT_EQ(testing::ReadWholeFile(page),
                "older " + page.filename().string())
          << c.blocked;
    }
  }
}

}  // namespace
}  // namespace farn6
