/*
 * Tests LineStyleEditor, which copies a SysSettings into a form of text boxes and flags, changes
 * the form through presets and setters, and writes it back with Store. Store returns an empty
 * result when it accepts the form, and otherwise a refusal that names the bad box and its message.
 * Most tests start from Odd(), edit the form, call Store and then compare the whole settings
 * through FormatSysSettings, so any field changed by mistake shows up. The last test checks
 * SiltRowWarning on its own.
 */
#include "sheet/registry/line_style_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/install/settings_files.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using N = LineStyleNumber;
using testing::Sjis;

// Settings away from every standard value, so a preset shows what it sets
// and what it keeps.
SysSettings Odd() {
  // Starts from the defaults, so every field not set below keeps its default value.
  SysSettings s = DefaultSysSettings();
  s.title_rule_width = 7;
  s.title_rule_dash = 8;
  s.title_rule_gap = 9;
  s.frame_line_width = 6;
  s.column_line_width = 5;
  s.row_line_width = 4;
  s.row_line_dash = 11;
  s.row_line_gap = 12;
  s.black_row_lines = 1;
  // The row line colour is stored as text, here a hex code.
  s.row_line_colour = "0x123456";
  s.depth_negative = 1;
  s.depth_prefix_gl = 1;
  s.depth_parentheses = 1;
  s.silt_row = 12;
  s.top_margin = 30;
  s.left_margin = 31;
  s.title_position = 32;
  s.company_name = Sjis("地盤調査株式会社");
  return s;
}

TEST(LineStyleEditorTest, UnchangedFormStoresTheSettingsAsTheyWere) {
  const SysSettings odd = Odd();
  SysSettings stored = odd;
  LineStyleEditor editor(odd);
  // The form holds numbers as text, so silt_row 12 reads back as "12".
  EXPECT_EQ(editor.form().number(N::kSiltRow), "12");
  EXPECT_EQ(editor.form().number(N::kRowLineGap), "12");
  EXPECT_TRUE(editor.form().black_row_lines);
  // Store gives an empty result on success; comparing the formatted text then shows that an
  // unedited form writes every field back unchanged.
  EXPECT_FALSE(editor.Store(stored));
  EXPECT_EQ(FormatSysSettings(stored), FormatSysSettings(odd));
}

TEST(LineStyleEditorTest, PresetsSetTheStandardAndKeepDepthAndSilt) {
  struct Case {
    const char* name;
    // A pointer to member lets both presets run through the same loop body.
    void (LineStyleEditor::*preset)();
    int gap;
    int black;
  } cases[] = {
      {"標準の設定", &LineStyleEditor::ApplyStandard, 0, 0},
      {"白黒罫線", &LineStyleEditor::ApplyBlackAndWhite, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SysSettings s = Odd();
    LineStyleEditor editor(s);
    (editor.*c.preset)();
    // ASSERT rather than EXPECT, because the checks below are only meaningful if Store accepted
    // the form and wrote into s.
    ASSERT_FALSE(editor.Store(s));
    EXPECT_EQ(s.title_rule_width, 3);
    EXPECT_EQ(s.title_rule_dash, 3);
    EXPECT_EQ(s.title_rule_gap, 5);
    EXPECT_EQ(s.frame_line_width, 2);
    EXPECT_EQ(s.column_line_width, 1);
    EXPECT_EQ(s.row_line_width, 1);
    EXPECT_EQ(s.row_line_dash, 4);
    // The two presets differ only in the row line gap (0 or 2) and the black flag (0 or 1).
    EXPECT_EQ(s.row_line_gap, c.gap);
    EXPECT_EQ(s.black_row_lines, c.black);
    EXPECT_EQ(s.row_line_colour, "0x808080");
    EXPECT_EQ(s.top_margin, 2);
    EXPECT_EQ(s.left_margin, 10);
    EXPECT_EQ(s.title_position, 4);
    EXPECT_EQ(s.company_name, Sjis("株式会社"));
    // Not part of the presets.
    EXPECT_EQ(s.depth_negative, 1);
    EXPECT_EQ(s.depth_prefix_gl, 1);
    EXPECT_EQ(s.depth_parentheses, 1);
    EXPECT_EQ(s.silt_row, 12);
  }
}

TEST(LineStyleEditorTest, ColourLinesDrawWithoutGapAndBlackOnesKeepIt) {
  SysSettings s = Odd();
  s.black_row_lines = 0;
  LineStyleEditor editor(s);
  // Opening shows the stored gap; only choosing colour sets it to 0.
  EXPECT_EQ(editor.form().number(N::kRowLineGap), "12");
  // Switching to black lines leaves the gap as it was typed.
  editor.SetBlackRowLines(true);
  EXPECT_EQ(editor.form().number(N::kRowLineGap), "12");
  editor.form().number(N::kRowLineGap) = "3";
  // Switching to colour forces the gap to "0" and overwrites the "3" typed just before.
  editor.SetBlackRowLines(false);
  EXPECT_EQ(editor.form().number(N::kRowLineGap), "0");
  EXPECT_FALSE(editor.form().black_row_lines);
}

TEST(LineStyleEditorTest, ColourCodeReadsAnyBaseAndWritesHex) {
  LineStyleEditor editor(Odd());
  const struct {
    const char* code;
    ColorRef colour;
  } reads[] = {
      {"0x0000ff", Rgb(0xFF, 0, 0)},
      {"255", Rgb(0xFF, 0, 0)},
      {" 0X00FF00", Rgb(0, 0xFF, 0)},
      {"grey?", Rgb(0x80, 0x80, 0x80)},
  };
  // The code is read as a number with its base prefix. Red lives in the lowest byte, so "0x0000ff"
  // and decimal "255" give the same red. A leading blank and an upper-case X are accepted, and
  // text that cannot be read falls back to grey 0x80, 0x80, 0x80.
  for (const auto& r : reads) {
    editor.form().row_line_colour = r.code;
    EXPECT_EQ(editor.Colour(), r.colour) << r.code;
  }
  // Writing always uses hex with red in the lowest byte, so Rgb(1, 2, 3) becomes "0x030201".
  editor.SetColour(Rgb(1, 2, 3));
  EXPECT_EQ(editor.form().row_line_colour, "0x030201");
}

TEST(LineStyleEditorTest, RefusedFieldsNameTheirBoxAndChangeNothing) {
  using F = LineStyleRefusal::Field;
  struct Case {
    const char* name;
    N number;  // the box edited
    const char* text;
    bool black;
    const char* colour;
    const char* company;
    F field;
    const char* message;  // empty: accepted
  } cases[] = {
      {"silt 51", N::kSiltRow, "51", false, "0x808080", "", F::kNumber,
       "0 から 50 までの整数を入力してください"},
      {"silt -1", N::kSiltRow, "-1", false, "0x808080", "", F::kNumber,
       "0 から 50 までの整数を入力してください"},
      {"silt 50", N::kSiltRow, "50", false, "0x808080", "", F::kNumber, ""},
      {"silt blank-padded", N::kSiltRow, " 12 ", false, "0x808080", "",
       F::kNumber, ""},
      {"width empty", N::kFrameLineWidth, "", false, "0x808080", "", F::kNumber,
       "整数を入力してください"},
      {"width 2.5", N::kFrameLineWidth, "2.5", false, "0x808080", "",
       F::kNumber, "整数を入力してください"},
      {"width +-1", N::kRowLineWidth, "+-1", false, "0x808080", "", F::kNumber,
       "整数を入力してください"},
      {"width +1", N::kRowLineWidth, "+1", false, "0x808080", "", F::kNumber,
       ""},
      {"width abc", N::kRowLineWidth, "abc", false, "0x808080", "", F::kNumber,
       "整数を入力してください"},
      {"width 51", N::kColumnLineWidth, "51", false, "0x808080", "", F::kNumber,
       "0 から 50 までの整数を入力してください"},
      {"dash 1000", N::kRowLineDash, "1000", false, "0x808080", "", F::kNumber,
       "0 から 999 までの整数を入力してください"},
      {"huge", N::kTitleRuleGap, "99999999999999999999", false, "0x808080", "",
       F::kNumber, "整数を入力してください"},
      {"margin -421", N::kLeftMargin, "-421", false, "0x808080", "", F::kNumber,
       "-420 から 420 までの整数を入力してください"},
      {"margin -420", N::kTopMargin, "-420", false, "0x808080", "", F::kNumber,
       ""},
      {"colour not a number", N::kTopMargin, "2", false, "red", "", F::kColour,
       "色は 0x000000 から 0xffffff までの数で入力してください"},
      {"colour too large", N::kTopMargin, "2", false, "0x1000000", "",
       F::kColour, "色は 0x000000 から 0xffffff までの数で入力してください"},
      {"colour unused in black", N::kTopMargin, "2", true, "red", "",
       F::kColour, ""},
      {"company with a line break", N::kTopMargin, "2", false, "0x808080",
       "A\r\nB", F::kCompanyName, "改行は入力できません"},
  };
  // The accepted ranges are 0 to 50 for the silt row and widths, 0 to 999 for dashes, and -420 to
  // 420 for margins. A blank-padded number or a leading "+" is accepted. A value too large for an
  // int gets the integer message, not a range message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SysSettings before = Odd();
    SysSettings s = before;
    LineStyleEditor editor(s);
    editor.form().number(c.number) = c.text;
    // Odd() has black lines on, so passing false also zeroes the row line gap. That is a valid
    // value, and no case edits that box.
    editor.SetBlackRowLines(c.black);
    editor.form().row_line_colour = c.colour;
    // An empty company in the case leaves the form's company name as loaded.
    if (*c.company) editor.form().company_name = c.company;
    const auto refusal = editor.Store(s);
    if (!*c.message) {
      EXPECT_FALSE(refusal);
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, c.field);
    // Only number refusals say which number box was refused.
    if (c.field == F::kNumber) {
      EXPECT_EQ(refusal->number, c.number);
    }
    EXPECT_EQ(MessageText(refusal->message), c.message);
    // A refused Store must leave every field of s as it was.
    EXPECT_EQ(FormatSysSettings(s), FormatSysSettings(before));
  }
}

// Odd() has black lines on, so the colour box is not read and an unreadable code neither refuses
// nor replaces the stored colour.
TEST(LineStyleEditorTest, BlackLinesKeepTheStoredColourWhenTheBoxIsWrong) {
  SysSettings s = Odd();
  LineStyleEditor editor(s);
  editor.form().row_line_colour = "red";
  ASSERT_FALSE(editor.Store(s));
  EXPECT_EQ(s.row_line_colour, "0x123456");
}

// Each edited box is set to an end of its accepted range.
TEST(LineStyleEditorTest, StoredExtremesReadBackUnchanged) {
  SysSettings s = Odd();
  LineStyleEditor editor(s);
  editor.form().number(N::kFrameLineWidth) = "50";
  editor.form().number(N::kRowLineDash) = "999";
  editor.form().number(N::kLeftMargin) = "-420";
  editor.form().number(N::kTitlePosition) = "420";
  editor.form().number(N::kSiltRow) = "0";
  ASSERT_FALSE(editor.Store(s));
  const std::string text = FormatSysSettings(s);
  std::vector<std::string> lines;
  // Splits the text on CR LF; a last piece without CR LF would be dropped.
  for (size_t start = 0, end;
       (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  SysSettings read = ParseSysSettings(lines);
  // Clamping would change any value outside its range, so equal text shows that the range ends
  // survive a save and reload.
  ClampSysSettings(read);
  EXPECT_EQ(FormatSysSettings(read), text);
}

TEST(LineStyleEditorTest, SiltRowWarningUnlessRowThirteen) {
  for (int row : {0, 12, 13, 50}) {
    // Default-constructed settings with only the silt row set; only row 13 gives no warning.
    SysSettings s;
    s.silt_row = row;
    const Messages warning = SiltRowWarning(s);
    if (row == 13) {
      EXPECT_TRUE(warning.empty());
    } else {
      ASSERT_EQ(warning.size(), 1u) << row;
      EXPECT_EQ(MessageText(warning[0]),
                "シルト分のデータ位置が標準（13行目）と異なっています");
    }
  }
}

}  // namespace
}  // namespace farn6
