#include "graph/settings/pattern_settings_form.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

TEST(PatternSettingsFormTest, OpensFromTheSettingsWithTheMasterPaths) {
  GraphSettings settings;
  settings.jacic_black_white = 1;
  settings.pattern_mode = 2;
  settings.pattern_line_width = 1;
  settings.mixed_quality_switch = 1;
  settings.jacic_pattern_folder = "D:\\J";
  settings.simple_black_white = 0;
  settings.simple_pattern_folder = "D:\\C";
  const PatternSettingsForm form =
      OpenPatternSettingsForm(settings, "E:\\Work\\Farn6");
  EXPECT_TRUE(form.jacic_black_white);
  EXPECT_EQ(form.mode, 2);
  EXPECT_EQ(form.pen_width_index, 1);
  EXPECT_TRUE(form.mixed_quality);
  EXPECT_EQ(form.jacic_folder, "D:\\J");
  EXPECT_FALSE(form.simple_black_white);
  EXPECT_EQ(form.simple_folder, "D:\\C");
  EXPECT_EQ(form.jacic_master, "E:\\Work\\Farn6\\WdtvxJG.mst");
  EXPECT_EQ(form.simple_master, "E:\\Work\\Farn6\\WdtvxCC.mst");

  // Values a hand-edited file put out of range open as the nearest choice.
  settings.pattern_mode = 7;
  settings.pattern_line_width = -3;
  const PatternSettingsForm clamped = OpenPatternSettingsForm(settings, "C:\\");
  EXPECT_EQ(clamped.mode, 3);
  EXPECT_EQ(clamped.pen_width_index, 0);
}

TEST(PatternSettingsFormTest, StandardUsesTheInstallationDrive) {
  PatternSettingsForm form;
  form.jacic_black_white = form.simple_black_white = form.mixed_quality = true;
  form.mode = 3;
  form.pen_width_index = 2;
  form.jacic_master = "kept";
  // The drive, not the folder: the standard folders are fixed on it.
  ApplyStandardPatternSettings(form, "E:\\Elsewhere\\Farn6");
  EXPECT_EQ(form.jacic_folder, "E:\\Velgrin\\Farn6\\Jbptn");
  EXPECT_EQ(form.simple_folder, "E:\\Velgrin\\Farn6\\Cbptn");
  EXPECT_EQ(form.mode, 0);
  EXPECT_EQ(form.pen_width_index, 0);
  EXPECT_FALSE(form.jacic_black_white || form.simple_black_white ||
               form.mixed_quality);
  EXPECT_EQ(form.jacic_master, "kept");
}

TEST(PatternSettingsFormTest, StoresTheSevenSettings) {
  PatternSettingsForm form;
  form.jacic_black_white = true;
  form.mode = 1;
  form.pen_width_index = 2;  // "3": three pixels, stored as 2
  form.mixed_quality = true;
  form.jacic_folder = "";  // cleared: the next load gives the default
  form.simple_black_white = true;
  form.simple_folder = "F:\\C";
  form.jacic_master = "not stored";
  GraphSettings settings;
  settings.jacic_pattern_folder = "D:\\old";
  const GraphSettings before = settings;
  StorePatternSettingsForm(form, settings);
  EXPECT_EQ(settings.jacic_black_white, 1);
  EXPECT_EQ(settings.pattern_mode, 1);
  EXPECT_EQ(settings.pattern_line_width, 2);
  EXPECT_EQ(settings.mixed_quality_switch, 1);
  EXPECT_EQ(settings.jacic_pattern_folder, "");
  EXPECT_EQ(settings.simple_black_white, 1);
  EXPECT_EQ(settings.simple_pattern_folder, "F:\\C");
  // Nothing else moves.
  GraphSettings rest = settings;
  rest.jacic_black_white = before.jacic_black_white;
  rest.pattern_mode = before.pattern_mode;
  rest.pattern_line_width = before.pattern_line_width;
  rest.mixed_quality_switch = before.mixed_quality_switch;
  rest.jacic_pattern_folder = before.jacic_pattern_folder;
  rest.simple_black_white = before.simple_black_white;
  rest.simple_pattern_folder = before.simple_pattern_folder;
  EXPECT_EQ(rest, before);
}

}  // namespace
}  // namespace farn6
