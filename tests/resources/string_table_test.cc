#include "resources/string_table.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

TEST(StringTableTest, NumberedStringsKeepTheirExactText) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {131, "データが変更されましたが、キャンセルしてよいのですか？"},
      {4012, "土性図データファイルではありません\n"},
      {133, "フッタ表示位置が用紙外の可能性があります \n( %1 mm)"},
      {1013, "この列をすべて消します.\u3000\n （空白で上書きします）"},
      {57344, "Farn6"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(HasString(c.id)) << c.id;
    EXPECT_EQ(LoadString(c.id), c.text) << c.id;
  }
  EXPECT_FALSE(HasString(1));
  EXPECT_EQ(LoadString(1), "");
}

TEST(StringTableTest, ArgumentReplacesEveryPlaceholder) {
  EXPECT_EQ(FormatString(32790, "/x/Sys.ndx"),
            "ファイルが見つかりません\n( /x/Sys.ndx )");
  EXPECT_EQ(FormatMessage("%1 and %1", "a"), "a and a");
  // An argument that itself holds "%1" is not expanded again.
  EXPECT_EQ(FormatMessage("<%1>", "%1"), "<%1>");
  // The document template string splits into its seven fields.
  const std::string& tmpl = LoadString(128);
  EXPECT_EQ(std::count(tmpl.begin(), tmpl.end(), '\n'), 6);
}

}  // namespace
}  // namespace farn6
