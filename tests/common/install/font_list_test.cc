/*
 * Checks how point sizes map to whole screen pixel heights at a given dpi and back, the text shown
 * in the size box, how a font picked in the chooser is taken into a FontSetting, and how seven
 * edited fonts are saved, one file each. Stored sizes are expected to land on the pixel grid, so a
 * size is the exact equivalent of a whole height rather than the number typed.
 */
#include "common/install/font_list.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "common/install/settings_files.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;

TEST(FontListTest, SizesRoundTripThroughTheScreensPixelGrid) {
  struct Case {
    double size;
    double dpi;
    int height;
    double back;
  };
  // 8 pt at 96 dpi is 10.67 px; ChooserHeight gives 10 for it, and 10 × 72 / 96 reads back as 7.5
  // pt.
  const Case cases[] = {
      {10.5, 96, 14, 10.5},
      {8.0, 96, 10, 7.5},  // the grid cannot hold 8 pt at 96 dpi
      {11.0, 120, 18, 10.8},
      {7.0, 72, 7, 7.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooserHeight(c.size, c.dpi), c.height) << c.size;
    EXPECT_DOUBLE_EQ(SizeFromHeight(c.height, c.dpi), c.back) << c.size;
    // A negative height reads back as the same size as its magnitude.
    EXPECT_DOUBLE_EQ(SizeFromHeight(-c.height, c.dpi), c.back) << c.size;
  }
}

TEST(FontListTest, ChosenSizesComeBackOnTheScreensPixelGrid) {
  struct Case {
    double chosen;
    double dpi;
    int height;
    double stored;
  };
  // ChosenHeight takes the nearest whole pixel, unlike ChooserHeight: 8 pt at 96 dpi gives 11,
  // stored as 11 × 72 / 96 = 8.25 pt.
  const Case cases[] = {
      {10.5, 96, 14, 10.5},
      {8.0, 96, 11, 8.25},  // 10.67 px: the nearest the
                            // grid holds
      {7.0, 96, 9, 6.75},
      {10.5, 120, 18, 10.8},
      {12.0, 72, 12, 12.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenHeight(c.chosen, c.dpi), c.height) << c.chosen;
    FontSetting font;
    // The fifth argument true is stored as underline 1, and 255 is kept as the colour.
    TakeChosenFont(font, "Face", c.chosen, 255, true, c.dpi);
    EXPECT_DOUBLE_EQ(font.size, c.stored) << c.chosen << " at " << c.dpi;
    EXPECT_EQ(font.face, "Face");
    EXPECT_EQ(font.color, 255u);
    EXPECT_EQ(font.underline, 1);
  }
  // No screen resolution: the size stays as chosen rather than becoming 0.
  FontSetting font;
  TakeChosenFont(font, "Face", 9.0, 0, false, 0);
  EXPECT_DOUBLE_EQ(font.size, 9.0);
  EXPECT_EQ(font.underline, 0);
  // The stored size coming back unchanged is not moved onto the pixel grid
  // (11 pt would become 11.25 at 96 dpi).
  FontSetting kept{11.0, "Face", 0, 0};
  TakeChosenFont(kept, "Face", 11.0, 0, false, 96);
  EXPECT_DOUBLE_EQ(kept.size, 11.0);
}

TEST(FontListTest, SizeBoxText) {
  // The rounded size is right-aligned in three columns, then the exact size to one decimal in
  // brackets; 10.5 rounds up to 11.
  EXPECT_EQ(FontSizeLabel(8.0), "  8     (8.0)");
  EXPECT_EQ(FontSizeLabel(10.5), " 11     (10.5)");
  EXPECT_EQ(FontSizeLabel(7.4), "  7     (7.4)");
}

TEST(FontListTest, ChosenFontTakesFaceColourAndUnderline) {
  FontSetting font;
  // A chooser height of 14 px at 96 dpi becomes 14 × 72 / 96 = 10.5 pt.
  ApplyChosenFont(font, {"Face", 14, 255, true}, 96);
  EXPECT_DOUBLE_EQ(font.size, 10.5);
  EXPECT_EQ(font.face, "Face");
  EXPECT_EQ(font.color, 255u);
  EXPECT_EQ(font.underline, 1);
}

// Seven fonts, as a program with one more than the sheet keeps them.
TEST(FontListTest, OkStoresEveryFontAndSkipsOneThatCannotBeSaved) {
  testing::ScratchDir dir;
  // A directory in place of Font2.ndx makes the write for font 2 fail.
  fs::create_directories(dir / "Font2.ndx");  // cannot be written
  std::array<FontSetting, 7> live{};
  std::array<FontSetting, 7> edited = live;
  edited[2] = {10.5, "Face", 255, 1};
  edited[6] = {7.0, "Page", 0, 0};
  std::vector<int> asked;
  // Font numbers passed to the callback start at 1 while the array starts at 0, so edited[2] is
  // written to Font3.ndx.
  const auto save = [&](int n, const FontSetting& font) {
    asked.push_back(n);
    return WriteFontSetting(dir / FontFileName(n), font);
  };

  // Six of seven saves succeed, and the failed one does not stop the fonts after it.
  EXPECT_EQ(ApplyEditedFonts(edited, live, save), 6);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(live[2].face, "Face");
  EXPECT_EQ(live[6].face, "Page");
  EXPECT_EQ(ReadWholeFile(dir / "Font3.ndx"), "10.5\r\nFace\r\n255\r\n1\r\n");
  EXPECT_EQ(ReadWholeFile(dir / "Font7.ndx"), "7.0\r\nPage\r\n0\r\n0\r\n");
  EXPECT_TRUE(fs::exists(dir / "Font1.ndx"));
  EXPECT_TRUE(fs::is_directory(dir / "Font2.ndx"));
}

}  // namespace
}  // namespace farn6
