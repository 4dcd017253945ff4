#include "sheet/view/sheet_font_rows.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

TEST(SheetFontRowsTest, SixRowsWithDistinctIds) {
  std::set<int> ids;
  for (const FontRow& row : SheetFontRows())
    for (int id : {row.button_id, row.face_id, row.size_id})
      EXPECT_TRUE(ids.insert(id).second) << id;
  EXPECT_EQ(ids.size(), 18u);
}

TEST(SheetFontRowsTest, WritesFont1To6) {
  SheetFonts fonts;
  fonts[2] = {10.5, "Face", 255, 1};
  testing::ScratchDir dir;
  EXPECT_EQ(WriteSheetFonts(dir.path(), fonts), 6);
  EXPECT_EQ(testing::ReadWholeFile(dir / "Font3.ndx"),
            "10.5\r\nFace\r\n255\r\n1\r\n");
  // A folder that does not exist: nothing written, no crash.
  EXPECT_EQ(WriteSheetFonts(dir / "missing", fonts), 0);
}

}  // namespace
}  // namespace farn6
