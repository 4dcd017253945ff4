#include "sheet/view/font_dialog_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sheet/app/sht_session.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;

TEST(FontDialogModelTest, ChosenSizesComeBackOnTheScreensPixelGrid) {
  struct Case {
    double chosen;
    double dpi;
    int height;
    double stored;
  };
  const Case cases[] = {
      {10.5, 96, 14, 10.5}, {8.0, 96, 11, 8.25},  // 10.67 px: the nearest the
                                                  // grid holds
      {7.0, 96, 9, 6.75},   {10.5, 120, 18, 10.8}, {12.0, 72, 12, 12.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenHeight(c.chosen, c.dpi), c.height) << c.chosen;
    FontSetting font;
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
}

TEST(FontDialogModelTest, OkRewritesEveryFontFileAndSkipsOneThatCannotBe) {
  testing::ScratchDir drives;
  testing::ScopedEnv env("VELGRIN_ROOT", drives.path().string());
  const fs::path install = drives.path() / "C" / "Velgrin" / "Farn6";
  fs::create_directories(install / "Font2.ndx");  // cannot be written
  ShtSession session;
  session.LoadSettings(false);
  SheetFonts edited = session.fonts;
  edited[2] = {10.5, "Face", 255, 1};
  edited[5] = {7.0, "Page", 0, 0};

  EXPECT_EQ(ApplySheetFonts(session, edited), 5);
  EXPECT_EQ(session.fonts[2].face, "Face");
  EXPECT_EQ(ReadWholeFile(install / "Font3.ndx"),
            "10.5\r\nFace\r\n255\r\n1\r\n");
  EXPECT_EQ(ReadWholeFile(install / "Font6.ndx"), "7.0\r\nPage\r\n0\r\n0\r\n");
  EXPECT_TRUE(fs::exists(install / "Font1.ndx"));
  EXPECT_TRUE(fs::is_directory(install / "Font2.ndx"));
}

}  // namespace
}  // namespace farn6
