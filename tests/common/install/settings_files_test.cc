#include "common/install/settings_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// Every line but the first is empty, so a case tests only the line it sets.
std::vector<std::string> SysLines() {
  std::vector<std::string> lines(71);
  lines[0] = "300";
  return lines;
}

// DefaultSysSettings holds what a missing file leaves; raw keeps lines as their text, such as
// raw[56] "100.0".
TEST(SysSettingsTest, DefaultsOfAMissingFile) {
  const SysSettings s = DefaultSysSettings();
  EXPECT_EQ(s.title_position, 5);
  EXPECT_EQ(s.silt_row, 0);
  EXPECT_EQ(s.black_row_lines, 0);
  EXPECT_EQ(s.row_line_colour, "0x808080");
  EXPECT_EQ(s.frame_line_width, 2);
  EXPECT_EQ(s.column_line_width, 1);
  EXPECT_EQ(s.title_rule_width, 2);
  EXPECT_EQ(s.title_rule_dash, 2);
  EXPECT_EQ(s.title_rule_gap, 2);
  EXPECT_EQ(s.row_line_width, 1);
  EXPECT_EQ(s.row_line_dash, 1);
  EXPECT_EQ(s.row_line_gap, 1);
  EXPECT_EQ(s.top_margin, 5);
  EXPECT_EQ(s.left_margin, 5);
  EXPECT_EQ(s.company_name, Sjis("株式会社"));
  EXPECT_EQ(s.raw[60], "Tel.");
  EXPECT_EQ(s.raw[56], "100.0");
  EXPECT_EQ(s.enter_key_mode, 1);
  EXPECT_EQ(s.scroll_to_last, 0);

  // A failed read returns false but still resets its target: top_margin is set to 99 and comes
  // back as 5, so a caller never keeps stale values.
  ScratchDir dir;
  SysSettings read;
  read.top_margin = 99;
  EXPECT_FALSE(ReadSysSettings(dir / "Sys.ndx", read));
  EXPECT_EQ(read.top_margin, 5);
  EXPECT_EQ(read.company_name, Sjis("株式会社"));
}

TEST(SysSettingsTest, LinesParsedByKind) {
  struct Case {
    int line;
    std::string text;
    int SysSettings::*field;
    int expected;
  } ints[] = {
      {9, "12", &SysSettings::title_position, 12},
      {57, "abc", &SysSettings::top_margin, 0},  // not numeric: 0
      {57, "", &SysSettings::top_margin, 0},
      {58, " 7", &SysSettings::left_margin, 7},
      {31, "3.9", &SysSettings::frame_line_width, 3},
      {38, "-1", &SysSettings::row_line_gap, -1},
      {21, "13", &SysSettings::silt_row, 13},
      {53, "1", &SysSettings::depth_negative, 1},
      {67, "", &SysSettings::enter_key_mode, 1},  // empty Enter mode: 1
      {67, "0", &SysSettings::enter_key_mode, 0},
      {67, "2", &SysSettings::enter_key_mode, 2},
      {69, "1", &SysSettings::scroll_to_last, 1},
      {9, "99999999999", &SysSettings::title_position, 2147483647},
  };
  for (const auto& c : ints) {
    std::vector<std::string> lines = SysLines();
    lines[c.line] = c.text;
    EXPECT_EQ(ParseSysSettings(lines).*c.field, c.expected)
        << "line " << c.line << " [" << c.text << "]";
  }
  std::vector<std::string> lines = SysLines();
  // Text lines are taken whole, spaces and commas included, since each line holds one value.
  lines[59] = Sjis("株式会社 地盤,調査");  // text lines are taken whole
  lines[23] = "0x0000ff";
  lines[61] = Sjis("D:\\表\\Cbptn");
  const SysSettings s = ParseSysSettings(lines);
  EXPECT_EQ(s.company_name, Sjis("株式会社 地盤,調査"));
  EXPECT_EQ(s.row_line_colour, "0x0000ff");
  EXPECT_EQ(s.simple_pattern_folder, Sjis("D:\\表\\Cbptn"));
  // A short file keeps the defaults of the lines it lacks.
  const SysSettings short_file = ParseSysSettings({"300", "0", "0"});
  EXPECT_EQ(short_file.frame_line_width, 2);
  EXPECT_EQ(short_file.enter_key_mode, 1);
  EXPECT_EQ(short_file.company_name, Sjis("株式会社"));
}

TEST(SysSettingsTest, FixUpsAfterLoad) {
  struct Case {
    std::string line56, expected56;
  } cases[] = {{"", "100.0"}, {"9.9", "100.0"},   {"abc", "100.0"},
               {"10", "10"},  {"250.5", "250.5"}, {"-50", "100.0"}};
  for (const auto& c : cases) {
    std::vector<std::string> lines = SysLines();
    lines[56] = c.line56;
    SysSettings s = ParseSysSettings(lines);
    ApplySysFixUps(s, "D:\\Farn6");
    EXPECT_EQ(s.raw[56], c.expected56) << c.line56;
  }

  std::vector<std::string> lines = SysLines();
  lines[62] = "E:\\MyPatterns";
  lines[64] = "X:\\old\\WdtvxJG.mst";
  lines[65] = "X:\\old\\WdtvxCC.mst";
  lines[66] = "X:\\old\\Kjn.mst";
  SysSettings s = ParseSysSettings(lines);
  EXPECT_EQ(s.row_line_colour, "");
  // The root "D:\\Farn6" is joined with fixed names. The empty simple pattern and item bitmap
  // folders are filled, the jacic folder keeps its value, and the three .mst masters are rewritten
  // even though they were set.
  ApplySysFixUps(s, "D:\\Farn6");
  EXPECT_EQ(s.simple_pattern_folder, "D:\\Farn6\\Cbptn");
  EXPECT_EQ(s.jacic_pattern_folder, "E:\\MyPatterns");  // only when empty
  EXPECT_EQ(s.item_bitmap_folder, "D:\\Farn6\\Dbptn");
  EXPECT_EQ(s.jacic_soil_master, "D:\\Farn6\\WdtvxJG.mst");  // always
  EXPECT_EQ(s.simple_soil_master, "D:\\Farn6\\WdtvxCC.mst");
  EXPECT_EQ(s.remark_master, "D:\\Farn6\\Kjn.mst");
  EXPECT_EQ(s.row_line_colour, "0x808080");
}

// Line i holds the text i, so the output shows which lines carry text, which are rewritten as
// numbers ("abc" becomes "0") and which are dropped to empty lines (25, 68, 70).
TEST(SysSettingsTest, WrittenAs71LinesAndReadBackUnchanged) {
  std::vector<std::string> lines = SysLines();
  for (int i = 1; i < 71; ++i) lines[i] = std::to_string(i);
  lines[3] = Sjis("運んだ文字");  // carried text
  lines[11] = "carried,text";
  lines[24] = "x";
  lines[4] = "abc";             // carried integer: written as a number
  lines[25] = "not a setting";  // lines without a setting: written empty
  lines[68] = "no";
  lines[23] = "0x123456";
  lines[56] = "55.5";
  lines[59] = Sjis("株式会社 表");
  lines[60] = "Fax.";
  for (int i = 61; i <= 66; ++i) lines[i] = "D:\\F\\" + std::to_string(i);
  const SysSettings parsed = ParseSysSettings(lines);
  const std::string text = FormatSysSettings(parsed);

  const std::vector<std::string> written = SplitLines(text);
  ASSERT_EQ(written.size(), 71u);
  // The last of the 71 lines still ends in CRLF.
  EXPECT_EQ(SplitLinesKeepingEnds(text)[70], "\r\n");
  EXPECT_EQ(written[0], "300");
  EXPECT_EQ(written[3], Sjis("運んだ文字"));
  EXPECT_EQ(written[4], "0");
  EXPECT_EQ(written[11], "carried,text");
  EXPECT_EQ(written[25], "");
  EXPECT_EQ(written[68], "");
  EXPECT_EQ(written[70], "");
  for (int i : {1, 2, 9, 10, 21, 31, 38, 39, 45, 50, 52, 57, 58, 67, 69}) {
    EXPECT_EQ(written[i], std::to_string(i)) << "line " << i;
  }
  EXPECT_EQ(written[56], "55.5");
  EXPECT_EQ(written[59], Sjis("株式会社 表"));
  EXPECT_EQ(written[60], "Fax.");
  EXPECT_EQ(written[64], "D:\\F\\64");

  // WriteSysSettings writes exactly the FormatSysSettings text, and read-then-format gives the
  // same bytes, so a read-write cycle is stable.
  ScratchDir dir;
  ASSERT_TRUE(WriteSysSettings(dir / "Sys.ndx", parsed));
  EXPECT_EQ(ReadWholeFile(dir / "Sys.ndx"), text);
  SysSettings again;
  ASSERT_TRUE(ReadSysSettings(dir / "Sys.ndx", again));
  EXPECT_EQ(FormatSysSettings(again), text);
}

// What a file holds is clamped when it is read, so a stray number cannot
// reach the drawing: the silt item within 0-50, widths within 0-50 device
// pixels, dashes and gaps within 0-999, positions and margins within
// ±420 mm. The parse itself keeps the number (see LinesParsedByKind).
TEST(SysSettingsTest, ReadingClampsToSaneRanges) {
  struct Case {
    int line;
    std::string text;
    int SysSettings::*field;
    int expected;
  } cases[] = {
      {21, "13", &SysSettings::silt_row, 13},
      {21, "50", &SysSettings::silt_row, 50},
      {21, "51", &SysSettings::silt_row, 50},
      {21, "-1", &SysSettings::silt_row, 0},
      {31, "2147483647", &SysSettings::frame_line_width, 50},
      {31, "-5", &SysSettings::frame_line_width, 0},  // off, as before
      {32, "51", &SysSettings::column_line_width, 50},
      {33, "99999999999", &SysSettings::title_rule_width, 50},
      {36, "50", &SysSettings::row_line_width, 50},
      {36, "0", &SysSettings::row_line_width, 0},
      {34, "1000", &SysSettings::title_rule_dash, 999},
      {35, "2147483647", &SysSettings::title_rule_gap, 999},
      {37, "-3", &SysSettings::row_line_dash, 0},
      {38, "2147483647", &SysSettings::row_line_gap, 999},
      {38, "999", &SysSettings::row_line_gap, 999},
      {38, "-1", &SysSettings::row_line_gap, 0},  // solid, as before
      {9, "99999999999", &SysSettings::title_position, 420},
      {9, "-2147483648", &SysSettings::title_position, -420},
      {57, "421", &SysSettings::top_margin, 420},
      {57, "8", &SysSettings::top_margin, 8},
      {58, "-421", &SysSettings::left_margin, -420},
      {58, "-420", &SysSettings::left_margin, -420},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    std::vector<std::string> lines = SysLines();
    lines[c.line] = c.text;
    std::string text;
    // Lines end in CRLF, as FormatSysSettings writes them.
    for (const auto& line : lines) text += line + "\r\n";
    WriteWholeFile(dir / "Sys.ndx", text);
    SysSettings s;
    ASSERT_TRUE(ReadSysSettings(dir / "Sys.ndx", s));
    EXPECT_EQ(s.*c.field, c.expected)
        << "line " << c.line << " [" << c.text << "]";
  }
}

// RowLineColor takes decimal or 0x hex text, including text with a leading space. Empty or
// non-numeric text gives 0x808080, and "0x1ffffff" comes out as 0xffffff. The " 0x0000ff" case
// expects 0xff0000 >> 16, which is 0xff.
TEST(SysSettingsTest, RowLineColourText) {
  struct Case {
    std::string text;
    ColorRef colour;
  } cases[] = {{"0x808080", 0x808080},
               {"255", 255},
               {"", 0x808080},
               {"abc", 0x808080},
               {" 0x0000ff", 0xff0000 >> 16},
               {"0x1ffffff", 0xffffff}};
  for (const auto& c : cases) {
    SysSettings s;
    s.row_line_colour = c.text;
    EXPECT_EQ(s.RowLineColor(), c.colour) << c.text;
  }
}

// Fonts 1 to 6 default to sizes 11, 10, 8, 8, 8 and 7. A size of 0.5 or 120 falls back to the
// font's default (10 for font 2), while 1 and 100 are kept. "abc" or no lines at all also give the
// default. An empty face gives the default face, and a missing colour or fourth line gives 0.
TEST(FontSettingTest, SizesFacesAndDefaults) {
  const double defaults[] = {11, 10, 8, 8, 8, 7};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(DefaultFontSetting(n).size, defaults[n - 1]) << n;
    EXPECT_EQ(FontFileName(n), "Font" + std::to_string(n) + ".ndx");
  }
  struct Case {
    std::vector<std::string> lines;
    int font;
    double size;
    std::string face;
    ColorRef colour;
    int further;
  } cases[] = {
      {{"12.5", Sjis("ＭＳ ゴシック"), "255", "1"},
       3,
       12.5,
       Sjis("ＭＳ ゴシック"),
       255,
       1},
      {{"0.5", "", "", ""}, 2, 10, Sjis("ＭＳ 明朝"), 0, 0},
      {{"120", "Face"}, 2, 10, "Face", 0, 0},
      {{"1"}, 6, 1, Sjis("ＭＳ 明朝"), 0, 0},
      {{"100"}, 6, 100, Sjis("ＭＳ 明朝"), 0, 0},
      {{"abc"}, 1, 11, Sjis("ＭＳ 明朝"), 0, 0},
      {{}, 4, 8, Sjis("ＭＳ 明朝"), 0, 0},
  };
  for (const auto& c : cases) {
    const FontSetting f = ParseFontSetting(c.lines, c.font);
    EXPECT_EQ(f.size, c.size) << c.font;
    EXPECT_EQ(f.face, c.face) << c.font;
    EXPECT_EQ(f.color, c.colour) << c.font;
    EXPECT_EQ(f.underline, c.further) << c.font;
  }
}

// A colour outside 0 to 16777215 (0xFFFFFF), including -1 and overflow, becomes black 0. The
// fourth integer instead saturates at the int limits.
TEST(FontSettingTest, ColourAndFurtherIntegerWithinTheirRanges) {
  struct Case {
    std::string colour, further;
    ColorRef expected_colour;
    int expected_further;
  } cases[] = {
      {"16777215", "1", 0xFFFFFF, 1},
      {"16777216", "2147483647", 0, 2147483647},  // not a colour: black
      {"-1", "-2147483648", 0, -2147483647 - 1},
      {"99999999999", "99999999999", 0, 2147483647},
      {"-99999999999", "-99999999999", 0, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    const FontSetting f = ParseFontSetting({"9", "F", c.colour, c.further}, 3);
    EXPECT_EQ(f.color, c.expected_colour) << c.colour;
    EXPECT_EQ(f.underline, c.expected_further) << c.further;
  }
}

// The size is written with one decimal ("9.0") and the colour in decimal, so 0x0000ff becomes
// "255"; each line ends in CRLF.
TEST(FontSettingTest, WriteReadAndMissingFile) {
  ScratchDir dir;
  FontSetting font;
  font.size = 9;
  font.face = Sjis("ＭＳ ゴシック");
  font.color = 0x0000ff;
  font.underline = 3;
  ASSERT_TRUE(WriteFontSetting(dir / "Font3.ndx", font));
  EXPECT_EQ(ReadWholeFile(dir / "Font3.ndx"),
            "9.0\r\n" + Sjis("ＭＳ ゴシック") + "\r\n255\r\n3\r\n");
  FontSetting back;
  ASSERT_TRUE(ReadFontSetting(dir / "Font3.ndx", 3, back));
  EXPECT_EQ(back.size, 9);
  EXPECT_EQ(back.face, font.face);
  EXPECT_EQ(back.color, font.color);
  EXPECT_EQ(back.underline, 3);

  // A missing font file returns false and leaves font 5's defaults: size 8 and the default face.
  FontSetting missing;
  EXPECT_FALSE(ReadFontSetting(dir / "Font5.ndx", 5, missing));
  EXPECT_EQ(missing.size, 8);
  EXPECT_EQ(missing.face, DefaultFontFace());
}

}  // namespace
}  // namespace farn6
