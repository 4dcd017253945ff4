#include "graph/gather/boring_heading.h"

#include <gtest/gtest.h>

#include "graph/gather/file_list.h"
#include "graph/model/grf_string_ids.h"
#include "tests/graph/gather/gather_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::MemoryFiles;
using testing::SheetText;
using testing::Sjis;

TEST(BoringHeadingTest, HeadingOfTheBoringFile) {
  MemoryFiles files;
  files.files["/d/a.shw"] = SheetText({{1, Sjis("河川改修")},
                                       {2, Sjis("（左岸）")},
                                       {5, "No.12"},
                                       {6, "R"},
                                       {7, "6"},
                                       {8, "4"},
                                       {9, "15"},
                                       {10, Sjis("山田")},
                                       {12, "T.P."},
                                       {13, "+2.35"},
                                       {18, Sjis("自然")},
                                       {19, "@N"},
                                       {64, "1"}},
                                      {}, {});
  files.files["/d/b.shw"] = SheetText({{19, "@M"}}, {}, {});
  TextTable list(10, 7);
  list.Set(1, soil_file_cell::kPath, "/d/a.shw");
  list.Set(3, soil_file_cell::kPath, "/d/b.shw");  // No. 2: rows in use

  HeadingRead read = ReadBoringHeading(list, "0", files.Source());
  ASSERT_TRUE(read.heading);
  EXPECT_EQ(read.number, "1");
  const BoringHeading expected{Sjis("河川改修"),
                               Sjis("（左岸）"),
                               "No.12",
                               "R6.4.15.",
                               Sjis("山田"),
                               "(T.P.+2.35)",
                               "GL.",
                               Sjis("無し"),
                               Sjis("自然"),
                               true};
  EXPECT_EQ(*read.heading, expected);
  SoilChartTables soil;
  StoreHeading(soil, *read.heading);
  EXPECT_EQ(soil.Setting(heading_setting::kGroundHeight), "(T.P.+2.35)");
  EXPECT_EQ(soil.Setting(heading_setting::kTopsoilSplit), "1");
  EXPECT_EQ(StoredHeading(soil), expected);

  read = ReadBoringHeading(list, "2", files.Source());
  ASSERT_TRUE(read.heading);
  EXPECT_EQ(read.heading->water_level, Sjis("認められず"));
  EXPECT_EQ(read.heading->date, "");
  EXPECT_EQ(read.heading->ground_height, "");
}

TEST(BoringHeadingTest, NumbersAndFilesRefused) {
  MemoryFiles files;
  TextTable list(10, 7);
  struct Case {
    const char* what;
    const char* number;
    int message;
    const char* shown;
  } cases[] = {
      {"empty list", "1", grf_string::kNoFile, "1"},
      {"beyond the rows in use", "3", grf_string::kBadBoringFileNo, "1"},
      {"file cannot be read", "2", grf_string::kFileNotFound, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HeadingRead read = ReadBoringHeading(list, c.number, files.Source());
    EXPECT_FALSE(read.heading);
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].id, c.message);
    EXPECT_EQ(read.number, c.shown);
    list.Set(1, soil_file_cell::kPath, "/d/a.shw");
    list.Set(2, soil_file_cell::kPath, "/d/gone.shw");
  }
}

}  // namespace
}  // namespace farn6
