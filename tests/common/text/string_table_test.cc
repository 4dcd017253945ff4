#include "common/text/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text/common_string_ids.h"
#include "graph/model/grf_string_ids.h"
#include "resources/grf_strings.h"
#include "resources/sht_strings.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/delivery/delivery_write_string_ids.h"
#include "sheet/model/shw_file.h"
#include "sheet/registry/register_string_ids.h"

namespace farn6 {
namespace {

// The test binary registers sht's table before any test runs.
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
  // A second argument, which a message without one leaves empty.
  EXPECT_EQ(FormatMessage("%1 から %2 まで", "0", "500"), "0 から 500 まで");
  EXPECT_EQ(FormatMessage("[%2|%1|%3]", "a"), "[|a|%3]");
  // Any number of arguments; one's own "%2" is not replaced again.
  EXPECT_EQ(FormatMessage("%3-%1-%2", {"a", "%2", "c"}), "c-a-%2");
  // The document template string splits into its seven fields.
  const std::string& tmpl = LoadString(128);
  EXPECT_EQ(std::count(tmpl.begin(), tmpl.end(), '\n'), 6);
}

TEST(StringTableTest, EveryIdAProgramReadsIsInItsTable) {
  const StringTable sht = StringTable::Parse(ShtStringTable());
  const StringTable grf = StringTable::Parse(GrfStringTable());
  for (int id : common_string::kAll) {
    EXPECT_TRUE(sht.Has(id)) << "sht.txt lacks " << id;
    EXPECT_TRUE(grf.Has(id)) << "grf.txt lacks " << id;
  }
  for (int id : sht_string::kAll) EXPECT_TRUE(sht.Has(id)) << id;
  for (int id : sht_string::kSoilNameIds) EXPECT_TRUE(sht.Has(id)) << id;
  for (int id : sht_string::kPageAndOutputIds) EXPECT_TRUE(sht.Has(id)) << id;
  for (int id : register_string::kAll) EXPECT_TRUE(sht.Has(id)) << id;
  for (int id : delivery_write_string::kAll) EXPECT_TRUE(sht.Has(id)) << id;
  for (int id : grf_string::kAll) EXPECT_TRUE(grf.Has(id)) << id;
  // Both programs read data sheets.
  EXPECT_TRUE(sht.Has(kNotASheetFileString));
  EXPECT_TRUE(grf.Has(kNotASheetFileString));
}

TEST(StringTableTest, ParseSkipsCommentsAndMalformedLines) {
  const StringTable table = StringTable::Parse(
      "# comment\t1\n"
      "\n"
      "7\tseven\\tand a tab\n"
      "no tab here\n"
      "0\tzero is no id\n"
      "x\tnot a number\n"
      "9\tlast line without a break");
  EXPECT_EQ(table.size(), 2u);
  ASSERT_TRUE(table.Has(7));
  EXPECT_EQ(*table.Find(7), "seven\tand a tab");
  EXPECT_EQ(*table.Find(9), "last line without a break");
  EXPECT_EQ(table.Find(0), nullptr);
}

// The programs share ids with different texts: the registered table alone
// answers, so a program never shows the other's text.
TEST(StringTableTest, RegisteringReplacesTheEarlierTable) {
  RegisterStringTable(GrfStringTable());
  EXPECT_EQ(LoadString(128).rfind("土性図2", 0), 0u);
  EXPECT_EQ(LoadString(57344), "土性図 グラフ 解析");
  EXPECT_FALSE(HasString(1013));  // sht's only
  RegisterStringTable(ShtStringTable());
  EXPECT_EQ(LoadString(128).rfind("土性図1", 0), 0u);
  EXPECT_EQ(LoadString(57344), "Farn6");
}

}  // namespace
}  // namespace farn6
