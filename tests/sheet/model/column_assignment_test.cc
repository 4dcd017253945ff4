#include "sheet/model/column_assignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farn6 {
namespace {

TextTable TestsAtDepths(const std::vector<std::string>& depths) {
  TextTable tests(SheetData::kSamples, SheetData::kTestFields);
  for (size_t i = 0; i < depths.size(); ++i) {
    tests.Set(static_cast<int>(i) + 1, test_field::kDepth, depths[i]);
  }
  return tests;
}

TEST(ColumnLabelTest, PagesOfSixColumns) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1.1"}, {6, "1.6"}, {7, "2.1"}, {12, "2.6"}, {144, "24.6"}};
  for (const auto& [k, label] : cases) EXPECT_EQ(ColumnLabel(k), label) << k;
}

TEST(AutoAssignColumnsTest, AssignsInDepthOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> depths;
    bool multiple;
    int columns;
    std::vector<ColumnSlots> expected;
  };
  const std::vector<Case> cases = {
      {"single, ten samples, six columns",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       false,
       6,
       {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}},
      {"multiple, pairs at one depth",
       {"1.0", "1.0", "2.0", "3.0", "3.0"},
       true,
       4,
       {{"1", "2"}, {"3"}, {"4", "5"}, {}}},
      {"multiple, six at one depth",
       {"2", "2", "2", "2", "2", "2"},
       true,
       3,
       {{"1", "2", "3", "4"}, {"5", "6"}, {}}},
      {"an empty depth ends the samples",
       {"1", "", "3"},
       false,
       3,
       {{"1"}, {}, {}}},
      {"multiple stops before column n + 1",
       {"1", "2", "3"},
       true,
       2,
       {{"1"}, {"2"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutoAssignColumns(TestsAtDepths(c.depths), c.multiple, c.columns),
              c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace farn6
