/*
 * Tests reading and writing the graph font files, one numbered file per font, each holding size,
 * face, colour and underline on separate lines in CP932. LoadGraphFonts fills a GraphFonts array
 * in place, optionally only the fonts flagged in a mask, and returns its messages. Only a missing
 * first file is reported. A size that is unreadable or outside 1 to 100 falls back to a per-font
 * default, and an empty face falls back to the Mincho face. SaveGraphFont writes the four lines
 * and reports failure for a bad font number or folder.
 */
#include "graph/settings/graph_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "graph/model/grf_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

TEST(GraphFontsTest, FileLinesAsTheFontsRead) {
  struct Case {
    const char* name;
    int font;
    std::string file;  // CP932, CR LF
    double size;
    std::string face;
    ColorRef color;
    int underline;
  };
  const std::string mincho = Sjis("ＭＳ 明朝");
  const std::string gothic = Sjis("ＭＳ ゴシック");
  // Only the leading number of a line counts, so "14pt" reads as 14 and "1x" as 1. Colours follow
  // their base: "010" is octal 8 and "0xff" is 255. Lines past the fourth are ignored.
  const Case cases[] = {
      {"all four lines", 2, "12.5\r\n" + gothic + "\r\n255\r\n1\r\n", 12.5,
       gothic, 255, 1},
      {"hexadecimal colour", 3, "9.0\r\n" + gothic + "\r\n0xff\r\n0\r\n", 9.0,
       gothic, 255, 0},
      {"octal colour", 3, "9.0\r\n" + gothic + "\r\n010\r\n0\r\n", 9.0, gothic,
       8, 0},
      {"size below 1", 3, "0.5\r\n" + gothic + "\r\n0\r\n0\r\n", 8.0, gothic, 0,
       0},
      {"size above 100", 3, "120\r\n" + gothic + "\r\n0\r\n0\r\n", 8.0, gothic,
       0, 0},
      {"title default", 1, "abc\r\n" + gothic + "\r\n0\r\n0\r\n", 11.0, gothic,
       0, 0},
      {"leading number", 2, "14pt\r\n" + gothic + "\r\n16711680\r\n1x\r\n",
       14.0, gothic, 0xFF0000, 1},
      {"empty face", 7, "8.0\r\n\r\n0\r\n0\r\n", 8.0, mincho, 0, 0},
      {"LF ends", 6, "7.5\n" + gothic + "\n12\n0\n", 7.5, gothic, 12, 0},
      {"more than four lines", 5, "9\r\n" + gothic + "\r\n1\r\n1\r\n77\r\n",
       9.0, gothic, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    WriteWholeFile(dir / GraphFontFileName(c.font), c.file);
    GraphFonts fonts{};
    fonts[c.font - 1].color = 77;  // never kept from memory
    const Messages messages = LoadGraphFonts(dir.path(), fonts);
    // The other files are missing; only Fntz1.ndx is reported.
    EXPECT_EQ(messages.size(), c.font == 1 ? 0u : 1u);
    const FontSetting& font = fonts[c.font - 1];
    EXPECT_DOUBLE_EQ(font.size, c.size);
    EXPECT_EQ(font.face, c.face);
    EXPECT_EQ(font.color, c.color);
    EXPECT_EQ(font.underline, c.underline);
  }
}

TEST(GraphFontsTest, MissingFilesKeepSizeAndFaceAndOnlyTheTitleSaysSo) {
  ScratchDir dir;
  // Colour and underline are set to non-zero values to show that a missing file resets them to 0
  // while size and face take the per-font defaults.
  GraphFonts fonts = UnreadGraphFonts();  // as at the start of a run
  for (FontSetting& font : fonts) {
    font.color = 5;
    font.underline = 1;
  }
  const Messages messages = LoadGraphFonts(dir.path(), fonts);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, grf_string::kFileNotFound);
  // The message carries the full path of the first font's file.
  EXPECT_EQ(messages[0].argument, (dir / "Fntz1.ndx").string());
  const double defaults[] = {11, 10, 8, 8, 8, 8, 8};
  for (int n = 1; n <= kGraphFontCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(fonts[n - 1].size, defaults[n - 1]);
    EXPECT_EQ(fonts[n - 1].face, Sjis("ＭＳ 明朝"));
    EXPECT_EQ(fonts[n - 1].color, 0u);
    EXPECT_EQ(fonts[n - 1].underline, 0);
  }

  // Later loads keep what is in memory when a file goes missing.
  fonts[1].size = 13;
  fonts[1].face = Sjis("ＭＳ ゴシック");
  EXPECT_EQ(LoadGraphFonts(dir.path(), fonts).size(), 1u);
  EXPECT_DOUBLE_EQ(fonts[1].size, 13);
  EXPECT_EQ(fonts[1].face, Sjis("ＭＳ ゴシック"));
}

TEST(GraphFontsTest, ShortFileKeepsTheLinesItLacks) {
  ScratchDir dir;
  WriteWholeFile(dir / "Fntz4.ndx", "9.5\r\n");
  GraphFonts fonts{};
  fonts[3].face = Sjis("ＭＳ ゴシック");
  fonts[3].underline = 1;
  LoadGraphFonts(dir.path(), fonts);
  EXPECT_DOUBLE_EQ(fonts[3].size, 9.5);
  EXPECT_EQ(fonts[3].face, Sjis("ＭＳ ゴシック"));
  // Size is read from the one line present and the face is kept, but the absent underline line
  // resets underline to 0.
  EXPECT_EQ(fonts[3].underline, 0);
}

TEST(GraphFontsTest, OnlyTheFontsAskedForAreRead) {
  ScratchDir dir;
  WriteWholeFile(dir / "Fntz2.ndx", "20\r\nA\r\n0\r\n0\r\n");
  WriteWholeFile(dir / "Fntz3.ndx", "30\r\nB\r\n0\r\n0\r\n");
  GraphFonts fonts{};
  // Only the third font is flagged. The second font's file exists but is not read, and no message
  // appears because the first font was never asked for.
  std::array<bool, kGraphFontCount> load{};
  load[2] = true;
  EXPECT_TRUE(LoadGraphFonts(dir.path(), fonts, load).empty());
  EXPECT_EQ(fonts[1].face, "");
  EXPECT_EQ(fonts[2].face, "B");
}

TEST(GraphFontsTest, SaveWritesFourLinesThatReadBack) {
  ScratchDir dir;
  FontSetting font;
  font.size = 10.25;
  font.face = Sjis("ＭＳ Ｐ明朝");
  font.color = 0x123456;
  font.underline = 1;
  ASSERT_TRUE(SaveGraphFont(dir.path(), 7, font));
  // The size is written with one decimal, so 10.25 reads back as 10.2. The colour is written in
  // decimal, and 0x123456 becomes 1193046.
  EXPECT_EQ(ReadWholeFile(dir / "Fntz7.ndx"),
            "10.2\r\n" + font.face + "\r\n1193046\r\n1\r\n");
  GraphFonts fonts{};
  LoadGraphFonts(dir.path(), fonts);
  EXPECT_DOUBLE_EQ(fonts[6].size, 10.2);
  EXPECT_EQ(fonts[6].face, font.face);
  EXPECT_EQ(fonts[6].color, font.color);

  // Font 8 lies past kGraphFontCount, so nothing is written. A folder that does not exist also
  // fails.
  EXPECT_FALSE(SaveGraphFont(dir.path(), 8, font));
  EXPECT_FALSE(SaveGraphFont(dir / "missing", 1, font));
}

}  // namespace
}  // namespace farn6
