#include "common/draw/qt/pdf_unicode_fix.h"

#include <gtest/gtest.h>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::WriteWholeFile;

// `pdf` corrected from file to file; the corrected file, or "" with
// `error` when it failed.
std::string Fixed(const std::string& pdf, const DrawnText& drawn,
                  std::string* error) {
  ScratchDir dir;
  WriteWholeFile(dir / "in.pdf", pdf);
  if (!FixPdfFileToUnicode(dir / "in.pdf", dir / "out.pdf", drawn, error))
    return "";
  return ReadWholeFile(dir / "out.pdf");
}

// A one-font PDF whose ToUnicode map is `cmap`; the cross-reference table is
// left for the reader to rebuild.
std::string PdfWithCMap(const std::string& base_font, const std::string& cmap) {
  return "%PDF-1.4\n"
         "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] "
         "/Resources << /Font << /F1 4 0 R >> >> >> endobj\n"
         "4 0 obj << /Type /Font /Subtype /Type0 /BaseFont /" +
         base_font +
         " /Encoding /Identity-H /ToUnicode 5 0 R >> endobj\n"
         "5 0 obj << /Length " +
         std::to_string(cmap.size()) + " >>\nstream\n" + cmap +
         "\nendstream\nendobj\n"
         "trailer << /Root 1 0 R /Size 6 >>\n%%EOF\n";
}

std::string ToUnicodeOf(const std::string& pdf) {
  QPDF doc;
  doc.setSuppressWarnings(true);
  doc.processMemoryFile("fixed.pdf", pdf.data(), pdf.size());
  QPDFObjectHandle font = doc.getObjectByID(4, 0);
  const auto data =
      font.getKey("/ToUnicode").getStreamData(qpdf_dl_generalized);
  return std::string(reinterpret_cast<const char*>(data->getBuffer()),
                     data->getSize());
}

TEST(PdfUnicodeFixTest, GlyphsAreNamedByTheCharactersDrawn) {
  // CIDs 1 to 4 as the writer named them: the radical ⼟, the wave 〜, a
  // plain あ and the radical ⼀ that was never drawn as such.
  const std::string cmap =
      "begincmap\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
      "1 beginbfrange\n<0001> <0003> [<2F1F> <301C> <3042>]\nendbfrange\n"
      "1 beginbfchar\n<0004> <2F00>\nendbfchar\nendcmap\n";
  DrawnText drawn;
  drawn.by_family["IPAMincho"] = {U'土', U'～', U'あ'};
  std::string error;
  const std::string fixed =
      Fixed(PdfWithCMap("IPAMincho", cmap), drawn, &error);
  ASSERT_FALSE(fixed.empty()) << error;
  const std::string result = ToUnicodeOf(fixed);
  EXPECT_NE(result.find("<0001> <571F>"), std::string::npos) << result;
  EXPECT_NE(result.find("<0002> <FF5E>"), std::string::npos) << result;
  EXPECT_NE(result.find("<0003> <3042>"), std::string::npos) << result;
  // Not drawn, but a radical has its unified ideograph: 一.
  EXPECT_NE(result.find("<0004> <4E00>"), std::string::npos) << result;
}

TEST(PdfUnicodeFixTest, AmbiguousOrDrawnCharactersStay) {
  const std::string cmap =
      "1 beginbfchar\n<0001> <301C>\nendbfchar\n"
      "1 beginbfrange\n<0002> <0003> <0041>\nendbfrange\n";
  DrawnText drawn;
  // Both waves drawn: the glyph's name cannot be told apart, keep it.
  drawn.by_family["IPAMincho"] = {U'〜', U'～', U'A', U'B'};
  std::string error;
  const std::string fixed =
      Fixed(PdfWithCMap("ABCDEF+IPAMincho", cmap), drawn, &error);
  ASSERT_FALSE(fixed.empty()) << error;
  // Nothing to rename: the map stays exactly as written.
  EXPECT_EQ(ToUnicodeOf(fixed), cmap);
}

TEST(PdfUnicodeFixTest, NotAPdfIsReportedAndLeftAlone) {
  ScratchDir dir;
  WriteWholeFile(dir / "in.pdf", "hello");
  std::string error;
  EXPECT_FALSE(
      FixPdfFileToUnicode(dir / "in.pdf", dir / "out.pdf", {}, &error));
  EXPECT_EQ(ReadWholeFile(dir / "in.pdf"), "hello");
  EXPECT_FALSE(error.empty());
  // A file that is not there is reported the same way.
  error.clear();
  EXPECT_FALSE(
      FixPdfFileToUnicode(dir / "none.pdf", dir / "out.pdf", {}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace farn6
