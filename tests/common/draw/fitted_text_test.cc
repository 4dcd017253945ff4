#include "common/draw/fitted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/draw/recording_canvas.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// The recording canvas measures half the font height a byte: at height 20 a
// byte is 10 wide, at the smallest height (12) a byte is 6 wide.
TEST(FitTextTest, ShrinksThenCutsOnCharacterBoundaries) {
  struct Case {
    const char* text;  // UTF-8
    int width;
    const char* drawn;  // UTF-8
    int height;
  };
  const Case cases[] = {
      {"abcdefghij", 100, "abcdefghij", 20},  // fits as it is
      {"abcdefghij", 80, "abcdefghij", 16},   // shrunk to fit
      {"abcdefghij", 60, "abcdefghij", 12},   // shrunk to 60 %
      {"abcdefghij", 59, "abcdefg…", 12},     // 7 bytes + "…" = 54
      {"aあいうえお", 59, "aあいう…", 12},    // 9 bytes = 54
      {"aあいうえお", 53, "aあい…", 12},      // "う" is not split
      {"表示ソフト", 40, "表示…", 12},        // trail bytes "\" and "\x83"
      {"ab     cdefghijk", 59, "ab…", 12},    // spaces before "…" dropped
      {"試　験　名称", 40, "試…", 12},        // full-width spaces too
      {"abcdefghij", 12, "…", 12},            // only the ellipsis fits
      {"abcdefghij", 11, "", 12},             // not even that
      {"", 0, "", 20},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    const FontSpec font{Sjis("ＭＳ 明朝"), 20, 900, false};
    const FittedText fitted = FitText(canvas, font, Sjis(c.text), c.width);
    EXPECT_EQ(fitted.text, Sjis(c.drawn)) << c.text << " in " << c.width;
    EXPECT_EQ(fitted.height, c.height) << c.text << " in " << c.width;
    // The canvas is left ready to draw it: same face and angle, fitted height.
    FontSpec expected = font;
    expected.height = c.height;
    EXPECT_EQ(canvas.current_font(), expected) << c.text;
    EXPECT_LE(canvas.MeasureText(fitted.text).width, std::max(c.width, 0))
        << c.text << " in " << c.width;
  }
}

TEST(FitTextTest, FontThatCannotBeMadeLeavesTextAndCanvas) {
  RecordingCanvas canvas;
  ASSERT_TRUE(canvas.SetFont({"Old", 30, 0, false}));
  canvas.refused_faces.insert("Bad");
  const FittedText fitted =
      FitText(canvas, {"Bad", 20, 0, false}, "a long text", 10);
  EXPECT_EQ(fitted.text, "a long text");
  EXPECT_EQ(fitted.height, 20);
  EXPECT_EQ(canvas.current_font().face, "Old");
}

TEST(FitTextTest, SmallestHeightRoundsUpAndNeverReachesZero) {
  struct Case {
    int height, min_height;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{10, 6},
                       Case{11, 7}, Case{100, 60}}) {
    RecordingCanvas canvas;
    const FittedText fitted =
        FitText(canvas, {"F", c.height, 0, false}, std::string(200, 'x'), 30);
    EXPECT_EQ(fitted.height, c.min_height) << c.height;
  }
}

}  // namespace
}  // namespace farn6
