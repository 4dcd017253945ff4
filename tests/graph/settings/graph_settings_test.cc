#include "graph/settings/graph_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "graph/model/grf_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ScratchDir;
using testing::Sjis;

// 81 lines of a file, each "" unless set.
std::vector<std::string> Lines(
    std::initializer_list<std::pair<int, std::string>> set, int count = 81) {
  std::vector<std::string> lines(count);
  for (const auto& [line, text] : set) lines[line] = text;
  return lines;
}

TEST(GraphSettingsTest, MissingFileGivesTheDefaultsAndSaysSo) {
  ScratchDir dir;
  GraphSettings s;
  s.soil_frame_width = 9;  // whatever was in memory is replaced
  const Messages messages = LoadGraphSettings(dir / "Sys2.ndx", s);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, grf_string::kFileNotFound);
  EXPECT_EQ(messages[0].argument, (dir / "Sys2.ndx").string());
  EXPECT_EQ(s, GraphSettings());

  EXPECT_EQ(s.title_position, 5);
  EXPECT_EQ(s.soil_frame_width, 2);
  EXPECT_EQ(s.soil_separator_width, 1);
  EXPECT_EQ(s.title_underline_width, 2);
  EXPECT_EQ(s.title_underline_solid, 2);
  EXPECT_EQ(s.title_underline_gap, 2);
  EXPECT_EQ(s.grid5_width, 0);
  EXPECT_EQ(s.scatter_frame_width, 2);
  EXPECT_EQ(s.scatter_grid1_width, 1);
  EXPECT_EQ(s.histogram_frame_width, 2);
  EXPECT_EQ(s.histogram_grid1_width, 1);
  EXPECT_EQ(s.histogram_bar_width, 1);
  EXPECT_EQ(s.enter_key_mode, 1);
  EXPECT_EQ(s.top_margin, 5);
  EXPECT_EQ(s.left_margin, 5);
  EXPECT_EQ(s.company_name, Sjis("株式会社"));
  EXPECT_EQ(s.company_position, "1.0");
  EXPECT_EQ(s.grid5_colour, "");

  // The carried lines as the file would hold them.
  const std::vector<std::string> lines = SplitLines(FormatGraphSettings(s));
  ASSERT_EQ(lines.size(), 81u);
  EXPECT_EQ(lines[0], "300");
  EXPECT_EQ(lines[11], "0");
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[3], "");
  for (int i : {26, 27, 28}) EXPECT_EQ(lines[i], "1") << i;
  EXPECT_EQ(lines[70], "Tel.");
  for (int i : {12, 13, 16, 48, 49, 50, 57, 58, 59, 80})
    EXPECT_EQ(lines[i], "") << i;
}

TEST(GraphSettingsTest, IntegerLinesParse) {
  struct Case {
    std::string text;
    int frame;  // line 21
    int enter;  // line 55, the same text
  } cases[] = {
      {"3", 3, 3},
      {" 4", 4, 4},
      {"2.7", 2, 2},
      {"+1", 1, 1},
      {"abc", 0, 1},
      {"", 0, 1},
      {"\x81\x40", 0, 1},  // blank only
      {"-2", 0, -2},       // widths never go negative
      // Beyond int: held at its end, then at the widths' range.
      {"99999999999", kMaxGraphLineWidth, INT_MAX},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const auto lines = Lines({{21, c.text}, {55, c.text}});
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    testing::WriteWholeFile(dir / "Sys2.ndx", bytes);
    GraphSettings s;
    EXPECT_TRUE(LoadGraphSettings(dir / "Sys2.ndx", s).empty());
    EXPECT_EQ(s.soil_frame_width, c.frame) << c.text;
    EXPECT_EQ(s.enter_key_mode, c.enter) << c.text;
  }
}

TEST(GraphSettingsTest, OutOfRangeValuesAreHeldToWhatTheDialogsOffer) {
  GraphSettings s;
  ParseGraphSettings(Lines({{15, "7"},
                            {19, "-1"},
                            {17, "15"},
                            {41, "-3"},
                            {24, "5000"},
                            {67, "-900"},
                            {74, "4"},
                            {76, "2"}}),
                     s);
  ClampGraphSettings(s);
  EXPECT_EQ(s.scatter_nvalue_limit, 0);  // no such choice: "なし"
  EXPECT_EQ(s.histogram_count_display, 0);
  EXPECT_EQ(s.histogram_mean_decimals, kMaxGraphDecimals);
  EXPECT_EQ(s.scatter_coefficient_decimals, 0);
  EXPECT_EQ(s.title_underline_solid, kMaxGraphDashLength);
  EXPECT_EQ(s.top_margin, -kMaxGraphOffsetMm);
  EXPECT_EQ(s.pattern_mode, 0);
  EXPECT_EQ(s.pattern_line_width, 2);
}

TEST(GraphSettingsTest, ShortFileKeepsLaterSettingsAndLongFileStopsAt79) {
  GraphSettings s;
  s.top_margin = 12;
  s.soil_frame_width = 7;
  ParseGraphSettings(Lines({{0, "garbage"}, {9, "8"}}, 30), s);
  EXPECT_EQ(s.title_position, 8);
  EXPECT_EQ(s.soil_frame_width, 0);  // line 21 present and empty
  EXPECT_EQ(s.top_margin, 12);       // line 67 not in the file

  auto lines = Lines({{79, "2.5"}, {80, "x"}}, 90);
  lines.push_back("more");
  ParseGraphSettings(lines, s);
  EXPECT_EQ(s.company_position, "2.5");
  EXPECT_EQ(SplitLines(FormatGraphSettings(s))[80], "");
}

TEST(GraphSettingsTest, ColoursReadWithTheBaseOfTheirPrefix) {
  struct Case {
    const char* text;
    ColorRef color;
  } cases[] = {
      {"255", 0x0000FF},
      {"0xff", 0x0000FF},
      {"0XFF", 0x0000FF},
      {"0377", 0x0000FF},
      {"0x666666", 0x666666},
      {"", 0},
      {"abc", 0},
      {" 0xcccccc", 0xCCCCCC},
      {"0x1ffffff", 0xFFFFFF},  // beyond a colour: its low 24 bits
      {"08", 0},                // octal stops at the 8
  };
  for (const Case& c : cases) EXPECT_EQ(GraphColor(c.text), c.color) << c.text;
  EXPECT_EQ(GraphColorText(0xCCCCCC), "0xcccccc");
  EXPECT_EQ(GraphColorText(255), "0x0000ff");
}

TEST(GraphSettingsTest, WrittenFileReadsBackByteForByte) {
  ScratchDir dir;
  GraphSettings s;
  s.grid5_width = 1;
  s.grid5_solid = 5;
  s.grid5_colour = "0x666666";
  s.grid1_colour = "0xcccccc";
  s.scatter_nvalue_limit = 1;
  s.histogram_count_display = 2;
  s.company_name = Sjis("株式会社 地盤調査");
  s.simple_pattern_folder = "C:\\Farn6\\Cbptn";
  s.raw[3] = Sjis("持ち越し");
  s.raw[66] = "5";
  s.raw[26] = "4";
  ASSERT_TRUE(SaveGraphSettings(dir / "Sys2.ndx", s));
  const std::string bytes = testing::ReadWholeFile(dir / "Sys2.ndx");
  EXPECT_EQ(bytes, FormatGraphSettings(s));

  GraphSettings read;
  EXPECT_TRUE(LoadGraphSettings(dir / "Sys2.ndx", read).empty());
  EXPECT_EQ(FormatGraphSettings(read), bytes);
  EXPECT_EQ(read.grid5_solid, 5);
  EXPECT_EQ(read.raw[3], Sjis("持ち越し"));

  // Line 66 below 10 comes back as "100.0" after the load's fix-ups, which
  // also give the empty folders their defaults.
  ApplyGraphSettingsFixUps(read, "C:\\Farn6");
  EXPECT_EQ(read.raw[66], "100.0");
  EXPECT_EQ(read.simple_pattern_folder, "C:\\Farn6\\Cbptn");
  EXPECT_EQ(read.jacic_pattern_folder, "C:\\Farn6\\Jbptn");
  EXPECT_EQ(read.item_bitmap_folder, "C:\\Farn6\\Dbptn");
  read.raw[66] = "12.5";
  ApplyGraphSettingsFixUps(read, "C:\\Farn6");
  EXPECT_EQ(read.raw[66], "12.5");
}

TEST(GraphSettingsTest, LineBreakInATextDoesNotShiftLaterLines) {
  GraphSettings s;
  s.company_name = "a\r\nb";
  const std::vector<std::string> lines = SplitLines(FormatGraphSettings(s));
  ASSERT_EQ(lines.size(), 81u);
  EXPECT_EQ(lines[69], "a  b");
}

TEST(GraphSettingsTest, NValueLimitsOfTheFourChoices) {
  EXPECT_EQ(NValueLimit(0), 9999);
  EXPECT_EQ(NValueLimit(1), 50);
  EXPECT_EQ(NValueLimit(2), 60);
  EXPECT_EQ(NValueLimit(3), 70);
  EXPECT_EQ(NValueLimit(4), 9999);
}

}  // namespace
}  // namespace farn6
