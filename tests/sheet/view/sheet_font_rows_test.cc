/*
 * Checks that SheetFontRows yields six rows whose button, face and size ids are all distinct,
 * eighteen in total.
 */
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

}  // namespace
}  // namespace farn6
