#include "sheet/view/sheet_font_form.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

TEST(SheetFontFormTest, SizesRoundTripThroughTheScreensPixelGrid) {
  struct Case {
    double size;
    double dpi;
    int height;
    double back;
  };
  const Case cases[] = {
      {10.5, 96, 14, 10.5},
      {8.0, 96, 10, 7.5},  // the grid cannot hold 8 pt at 96 dpi
      {11.0, 120, 18, 10.8},
      {7.0, 72, 7, 7.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooserHeight(c.size, c.dpi), c.height) << c.size;
    EXPECT_DOUBLE_EQ(SizeFromHeight(c.height, c.dpi), c.back) << c.size;
    EXPECT_DOUBLE_EQ(SizeFromHeight(-c.height, c.dpi), c.back) << c.size;
  }
}

TEST(SheetFontFormTest, SizeBoxText) {
  EXPECT_EQ(FontSizeLabel(8.0), "  8     (8.0)");
  EXPECT_EQ(FontSizeLabel(10.5), " 11     (10.5)");
  EXPECT_EQ(FontSizeLabel(7.4), "  7     (7.4)");
}

TEST(SheetFontFormTest, ChosenFontAndFontFiles) {
  SheetFonts fonts;
  ApplyChosenFont(fonts[2], {"Face", 14, 255, true}, 96);
  EXPECT_DOUBLE_EQ(fonts[2].size, 10.5);
  EXPECT_EQ(fonts[2].face, "Face");
  EXPECT_EQ(fonts[2].color, 255u);
  EXPECT_EQ(fonts[2].underline, 1);

  testing::ScratchDir dir;
  EXPECT_EQ(WriteSheetFonts(dir.path(), fonts), 6);
  EXPECT_EQ(testing::ReadWholeFile(dir / "Font3.ndx"),
            "10.5\r\nFace\r\n255\r\n1\r\n");
  // A folder that does not exist: nothing written, no crash.
  EXPECT_EQ(WriteSheetFonts(dir / "missing", fonts), 0);
}

}  // namespace
}  // namespace farn6
