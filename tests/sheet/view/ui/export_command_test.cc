/*
 * Checks the command-line export of a data sheet to PDF, PNG and SVG. RunExportCommand takes the
 * output path first, then the sheet path, then options such as --page, --dpi and --form. It
 * returns 0 on success and 1 on failure. Each test points VELGRIN_ROOT at a scratch root holding a
 * freshly seeded installation folder. Results are inspected with pdfinfo, pdffonts, pdftotext and
 * QImage, and the built binary is also run in a child process with no display variables set.
 */
#include "sheet/view/ui/export_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/install/install_location.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Every test exports from its own installation folder filled with the
// shipped defaults, as the program does before exporting.
class SheetExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FindInstallLocation reads this variable, so it must be set before seeding. Otherwise the
    // defaults would be written to the real installation.
    setenv("VELGRIN_ROOT", (root_ / "drives").c_str(), 1);
    ASSERT_TRUE(SeedInstallFolder(FindInstallLocation().NativeRoot(),
                                  DefaultInstallContent())
                    .ok());
  }
  // Unset again so later tests do not pick up a removed scratch root.
  void TearDown() override { unsetenv("VELGRIN_ROOT"); }

  // The alluvial sample: 24 columns, four pages.
  static std::string Sample() {
    return (testing::SourceDir() / "samples" / "alluvial_jacic.shw").string();
  }
  std::string Out(const std::string& name) const {
    return (out_ / name).string();
  }

  ScratchDir root_;
  ScratchDir out_;
};

TEST_F(SheetExportTest, PdfHoldsEveryPageAtTrueSizeWithTheDrawnText) {
  const std::string pdf = Out("sheet.pdf");
  ASSERT_EQ(RunExportCommand({pdf, Sample()}), 0);
  EXPECT_EQ(testing::FileNames(out_.path()),
            std::vector<std::string>{"sheet.pdf"});

  const std::string info =
      testing::ShellOutput("pdfinfo " + testing::Quoted(pdf));
  EXPECT_TRUE(Contains(info, "Pages:           4")) << info;
  // A4 measures 595.276 by 841.89 points. The rounded form is accepted as well, since pdfinfo
  // output may print either.
  EXPECT_TRUE(Contains(info, "Page size:       595.276 x 841.89 pts (A4)") ||
              Contains(info, "Page size:       595 x 842 pts (A4)"))
      << info;

  const std::string fonts =
      testing::ShellOutput("pdffonts " + testing::Quoted(pdf));
  EXPECT_TRUE(Contains(fonts, "IPAMincho")) << fonts;
  EXPECT_TRUE(Contains(fonts, "IPAGothic")) << fonts;
  // Columns: name, type..., encoding, emb, sub, uni, object, generation.
  std::istringstream lines(fonts);
  int font_lines = 0;
  // Only Identity-H lines are checked, which are the composite fonts carrying Japanese text.
  // Counting from the end avoids font names that contain spaces.
  for (std::string line; std::getline(lines, line);) {
    if (!Contains(line, "Identity-H")) continue;
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    // At least six words are needed so that w[size-5], the emb column, exists.
    ASSERT_GE(w.size(), 6u) << line;
    EXPECT_EQ(w[w.size() - 5], "yes") << "not embedded: " << line;
    ++font_lines;
  }
  // At least two such fonts are expected, one Mincho and one Gothic, all of them embedded.
  EXPECT_GE(font_lines, 2) << fonts;

  const std::string text =
      testing::ShellOutput("pdftotext " + testing::Quoted(pdf) + " -");
  // Texts of every page, and the characters the PDF writer tends to name
  // by their radical or a look-alike: 土 一 and the wave dash of CP932.
  for (const char* expected :
       {"土", "一", "～", "霧ヶ原川河川改修に伴う地質調査業務", "有機質粘土",
        "T-1", "P-4", "T-7", "- 4 -", "2.00～2.80"}) {
    EXPECT_TRUE(Contains(text, expected)) << expected;
  }
  // These look-alike characters must not appear in place of the expected ones listed above.
  for (const char* wrong : {"⼟", "⼀", "〜"}) {
    EXPECT_FALSE(Contains(text, wrong)) << wrong;
  }
}

TEST_F(SheetExportTest, PdfOfOnePageAndOfThePrePrintedForm) {
  const std::string page2 = Out("p2.pdf");
  ASSERT_EQ(RunExportCommand({page2, Sample(), "--page", "2"}), 0);
  EXPECT_TRUE(
      Contains(testing::ShellOutput("pdfinfo " + testing::Quoted(page2)),
               "Pages:           1"));
  const std::string text =
      testing::ShellOutput("pdftotext " + testing::Quoted(page2) + " -");
  EXPECT_TRUE(Contains(text, "P-4"));
  // With --page 2, text from another page (T-1) must be absent. The page number is still printed
  // as on the full sheet.
  EXPECT_FALSE(Contains(text, "T-1"));
  EXPECT_TRUE(Contains(text, "- 2 -"));

  // The pre-printed form prints the contents alone: no title, no labels.
  const std::string form2 = Out("form2.pdf");
  // The options are also accepted in --name=value form.
  ASSERT_EQ(RunExportCommand({form2, Sample(), "--form=2", "--page=1"}), 0);
  const std::string contents =
      testing::ShellOutput("pdftotext " + testing::Quoted(form2) + " -");
  EXPECT_TRUE(Contains(contents, "2.00～2.80"));
  EXPECT_FALSE(Contains(contents, "整理年月日"));
  EXPECT_FALSE(Contains(contents, "特記事項"));
}

TEST_F(SheetExportTest, ImagesOneFileAPage) {
  struct Case {
    std::string out;
    std::vector<std::string> args;
    std::vector<std::string> files;
    int width, height;  // of the first file
  };
  // A4 is 210 by 297 mm. At 96 dpi that is 210/25.4×96 ≈ 794 by 1123 pixels, and at 50 dpi it is
  // 413 by 585. The 1240 by 1754 with no --dpi matches 150 dpi. An export of all pages adds -1 to
  // -4 before the extension, and a single page keeps the name as given.
  const std::vector<Case> cases = {
      {"all.png",
       {},
       {"all-1.png", "all-2.png", "all-3.png", "all-4.png"},
       1240,
       1754},
      {"one.png", {"--page", "3", "--dpi", "96"}, {"one.png"}, 794, 1123},
      {"UPPER.PNG", {"--page", "1", "--dpi", "50"}, {"UPPER.PNG"}, 413, 585},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    std::vector<std::string> args = {(dir / c.out).string(), Sample()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(RunExportCommand(args), 0) << c.out;
    EXPECT_EQ(testing::FileNames(dir.path()), c.files) << c.out;
    QImage image(QString::fromStdString((dir / c.files[0]).string()));
    ASSERT_FALSE(image.isNull()) << c.out;
    EXPECT_EQ(image.width(), c.width) << c.out;
    EXPECT_EQ(image.height(), c.height) << c.out;
    // White paper, black ink.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << c.out;
    bool ink = false;
    // Every third pixel is sampled to keep the scan short. A gray level below 64 counts as ink.
    for (int y = 0; y < image.height() && !ink; y += 3) {
      for (int x = 0; x < image.width() && !ink; x += 3) {
        ink = qGray(image.pixel(x, y)) < 64;
      }
    }
    EXPECT_TRUE(ink) << c.out;
  }
}

TEST_F(SheetExportTest, SvgPagesCarryTheirTexts) {
  ASSERT_EQ(RunExportCommand({Out("sheet.svg"), Sample(), "--page", "4"}), 0);
  EXPECT_EQ(testing::FileNames(out_.path()),
            std::vector<std::string>{"sheet.svg"});
  const std::string svg = testing::ReadWholeFile(out_ / "sheet.svg");
  EXPECT_TRUE(Contains(svg, "<svg"));
  EXPECT_TRUE(Contains(svg, "- 4 -"));
}

TEST_F(SheetExportTest, FailuresExitOneAndWriteNothing) {
  const fs::path refused = root_ / "refused.shw";
  // Written under root_ rather than out_, so the empty out_ checked below is not disturbed.
  testing::WriteWholeFile(refused, "not a data sheet\r\n1,2,3\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"missing sheet", {Out("a.pdf"), (root_ / "none.shw").string()}},
      {"refused sheet", {Out("a.pdf"), refused.string()}},
      {"refused sheet to png", {Out("a.png"), refused.string()}},
      {"a folder as the sheet", {Out("a.pdf"), root_.path().string()}},
      {"page beyond the last", {Out("a.pdf"), Sample(), "--page", "5"}},
      {"page 0", {Out("a.png"), Sample(), "--page", "0"}},
      {"dpi not a number", {Out("a.png"), Sample(), "--dpi", "high"}},
      {"dpi too large", {Out("a.png"), Sample(), "--dpi", "5000"}},
      {"dpi with a fraction", {Out("a.png"), Sample(), "--dpi", "72.5"}},
      {"form 3", {Out("a.pdf"), Sample(), "--form", "3"}},
      {"option without value", {Out("a.pdf"), Sample(), "--page"}},
      {"unknown option", {Out("a.pdf"), Sample(), "--colour"}},
      {"unknown type", {Out("a.txt"), Sample()}},
      {"no sheet", {Out("a.pdf")}},
      {"missing output folder", {Out("no/such/a.pdf"), Sample()}},
  };
  // Every failure must exit with 1, print an error starting "sht: ", and leave the output folder
  // empty.
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    const int status = RunExportCommand(c.args);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << c.name;
    EXPECT_TRUE(Contains(err, "sht: ")) << c.name << ": " << err;
    EXPECT_TRUE(testing::FileNames(out_.path()).empty()) << c.name;
  }
}

TEST_F(SheetExportTest, AnExistingFileIsReplacedWhole) {
  const fs::path pdf = out_ / "old.pdf";
  testing::WriteWholeFile(pdf, "old contents");
  ASSERT_EQ(RunExportCommand({pdf.string(), Sample(), "--page", "1"}), 0);
  // rfind with position 0 tests whether the file starts with the PDF header, so none of the old
  // text survives.
  EXPECT_EQ(testing::ReadWholeFile(pdf).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(testing::FileNames(out_.path()),
            std::vector<std::string>{"old.pdf"});
}

TEST_F(SheetExportTest, TheProgramExportsWithoutADisplay) {
  const std::string sht = FARN6_SHT_BINARY;
  // Removing every display variable proves export needs no window system.
  const std::string env =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  const fs::path png = out_ / "page.png";
  EXPECT_EQ(
      std::system((env + testing::Quoted(sht) + " --export " +
                   testing::Quoted(png) + " " + testing::Quoted(Sample()) +
                   " --page 2 --dpi 30 2>/dev/null")
                      .c_str()),
      0);
  EXPECT_EQ(testing::FileNames(out_.path()),
            std::vector<std::string>{"page.png"});

  const fs::path missing = out_ / "missing.pdf";
  const int status = std::system(
      (env + testing::Quoted(sht) + " --export " + testing::Quoted(missing) +
       " " + testing::Quoted(root_ / "none.shw") + " 2>/dev/null")
          .c_str());
  // system returns a wait status, so the exit code is decoded with WIFEXITED and WEXITSTATUS
  // before comparing with 1.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_EQ(testing::FileNames(out_.path()),
            std::vector<std::string>{"page.png"});
}

}  // namespace
}  // namespace farn6
