#include "graph/gather/gather_scatter.h"

#include <gtest/gtest.h>

#include "graph/gather/file_list.h"
#include "graph/gather/search_condition.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "tests/graph/gather/gather_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::MemoryFiles;
using testing::SheetText;
using testing::TestRow;
using namespace scatter_setting;

class GatherScatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.files["/d/a.shw"] =
        SheetText({}, {"1.15,50/10", "2.15,12"},
                  {TestRow("T-1", "1.00", "1.80", {{7, "38.5"}, {12, "10"}}),
                   TestRow("T-2", "2.00", "2.80", {{7, "NP"}, {12, "12.5"}}),
                   TestRow("T-3", "3.00", "3.80", {{7, "41.0"}, {12, "15"}})});
    files_.files["/d/ext.csv"] = "E-1,5.0,6.0,,,,20.5\r\nE-2,7.0,,,,,22\r\n";
    // Rows 1 and 3 in use: the blocks are numbered 1 and 2.
    AddFile(1, "/d/a.shw", "+10.00", "");
    AddFile(3, "/d/ext.csv", "", std::string(kExternalFileMark));
    SetVariables("7", "52");
  }

  void AddFile(int row, const std::string& path, const std::string& elevation,
               const std::string& point) {
    scatter_.files.Set(row, plot_file_field::kPath, path);
    scatter_.files.Set(row, plot_file_field::kPointNumber, point);
    scatter_.files.Set(row, plot_file_field::kElevation, elevation);
  }
  void SetVariables(const std::string& y, const std::string& x) {
    scatter_.settings.Set(kYAxisRow, kVariable, y);
    scatter_.settings.Set(kXAxisRow, kVariable, x);
  }

  ScatterTables scatter_;
  MemoryFiles files_;
};

TEST_F(GatherScatterTest, BlocksOfPassingSamples) {
  const ScatterGathering result = GatherScatter(scatter_, files_.Source());
  EXPECT_TRUE(result.gathered);
  EXPECT_TRUE(result.messages.empty());
  const std::vector<std::string> expected = {
      "$$Z1", "38.5,1.40", "41.0,3.40",  // "NP" is no value
      "$$Z2", "20.5,5.50", "22,7.00",    // external: every line a row
      "$$END"};
  EXPECT_EQ(scatter_.data, expected);
  EXPECT_EQ(scatter_.settings.Get(kYAxisRow, kDataMin), "20.5");
  EXPECT_EQ(scatter_.settings.Get(kYAxisRow, kDataMax), "41");
  EXPECT_EQ(scatter_.settings.Get(kXAxisRow, kDataMin), "1.4");
  EXPECT_EQ(scatter_.settings.Get(kXAxisRow, kDataMax), "7");
  ASSERT_EQ(result.files.size(), 2u);
  EXPECT_EQ(result.files[0].samples, 2);
  EXPECT_EQ(result.files[0].y.max(), 41.0);
  EXPECT_EQ(result.files[1].x.min(), 5.5);
}

TEST_F(GatherScatterTest, NValueRangeCountsTheBlows) {
  SetVariables("49", "50");
  GatherScatter(scatter_, files_.Source());
  EXPECT_EQ(scatter_.data[1], "50/10,1.20");
  EXPECT_EQ(scatter_.settings.Get(kYAxisRow, kDataMax), "50");
  EXPECT_EQ(scatter_.settings.Get(kYAxisRow, kDataMin), "12");
}

TEST_F(GatherScatterTest, Conditions) {
  struct Case {
    const char* what;
    SearchCondition own;     // of the first file
    SearchCondition c1, c2;  // group A
    std::vector<std::string> first_block;
  } cases[] = {
      {"step 5 from 10",
       {},
       {"12", "10", "20", "5"},
       {},
       {"38.5,1.40", "41.0,3.40"}},
      {"group A: one failing, one empty",
       {},
       {"12", "11", "", ""},
       {},
       {"41.0,3.40"}},
      {"group A: one of two passing",
       {},
       {"12", "11", "", ""},
       {"7", "", "39", ""},
       {"38.5,1.40", "41.0,3.40"}},
      {"file's own condition", {"52", "", "2", ""}, {}, {}, {"38.5,1.40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scatter_.files.Set(1, scatter_file_field::kConditionKey, c.own.key);
    scatter_.files.Set(1, scatter_file_field::kConditionLower, c.own.lower);
    scatter_.files.Set(1, scatter_file_field::kConditionUpper, c.own.upper);
    const SearchCondition* common[] = {&c.c1, &c.c2};
    for (int row = 1; row <= 2; ++row) {
      scatter_.conditions.Set(row, condition_field::kKey, common[row - 1]->key);
      scatter_.conditions.Set(row, condition_field::kLower,
                              common[row - 1]->lower);
      scatter_.conditions.Set(row, condition_field::kUpper,
                              common[row - 1]->upper);
      scatter_.conditions.Set(row, condition_field::kStep,
                              common[row - 1]->step);
    }
    GatherScatter(scatter_, files_.Source());
    std::vector<std::string> block;
    for (size_t i = 1; i < scatter_.data.size() && scatter_.data[i] != "$$Z2";
         ++i)
      block.push_back(scatter_.data[i]);
    EXPECT_EQ(block, c.first_block);
  }
}

TEST_F(GatherScatterTest, NoElevationGivesNothingForThatFile) {
  SetVariables("7", "53");
  const ScatterGathering result = GatherScatter(scatter_, files_.Source());
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].id, grf_string::kNoElevation);
  EXPECT_EQ(result.messages[0].detail, "/d/ext.csv");
  const std::vector<std::string> expected = {"$$Z1", "38.5,8.60", "41.0,6.60",
                                             "$$Z2", "$$END"};
  EXPECT_EQ(scatter_.data, expected);

  // A condition keyed on an elevation needs one as well.
  SetVariables("7", "52");
  scatter_.conditions.Set(3, condition_field::kKey, "51");
  EXPECT_EQ(GatherScatter(scatter_, files_.Source()).messages.size(), 1u);
}

TEST_F(GatherScatterTest, RefusedAndEmpty) {
  for (const char* y : {"0", "54", "", "x"}) {
    SCOPED_TRACE(y);
    scatter_.data = {"$$Z1", "1,2", "$$END"};
    SetVariables(y, "52");
    const ScatterGathering result = GatherScatter(scatter_, files_.Source());
    EXPECT_FALSE(result.gathered);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].id, grf_string::kBadVariables);
    EXPECT_EQ(scatter_.data.size(), 3u);  // unchanged
    EXPECT_TRUE(files_.reads.empty());    // no file read
  }
  SetVariables("7", "52");
  scatter_.files.Clear();
  const ScatterGathering result = GatherScatter(scatter_, files_.Source());
  EXPECT_TRUE(result.gathered);
  EXPECT_TRUE(scatter_.data.empty());  // the old chart's data are gone
  EXPECT_EQ(scatter_.settings.Get(kYAxisRow, kDataMin), "_");
  EXPECT_EQ(scatter_.settings.Get(kXAxisRow, kDataMax), "_");
}

}  // namespace
}  // namespace farn6
