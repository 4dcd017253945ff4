#include "graph/gather/gather_histogram.h"

#include <gtest/gtest.h>

#include "graph/gather/file_list.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "tests/graph/gather/gather_fixture.h"

namespace farn6 {
namespace {

using testing::MemoryFiles;
using testing::SheetText;
using testing::TestRow;

TEST(GatherHistogramTest, OneTextPerPassingSample) {
  MemoryFiles files;
  files.files["/d/a.shw"] =
      SheetText({}, {"1.15,50/10", "2.15,12", "3.15,4"},
                {TestRow("T-1", "1.00", "1.80", {{7, "38.5"}})});
  files.files["/d/b.shw"] = SheetText({}, {"1.15,30"}, {});
  HistogramTables histogram;
  histogram.files.Set(1, plot_file_field::kPath, "/d/a.shw");
  // The histogram's own condition cells: N-value depth up to 2.5 m.
  histogram.files.Set(1, histogram_file_field::kConditionKey, "50  x");
  histogram.files.Set(1, histogram_file_field::kConditionUpper, "2.5");
  histogram.files.Set(2, plot_file_field::kPath, "/d/b.shw");
  histogram.settings.Set(histogram_setting::kVariableRow,
                         histogram_setting::kVariable, "49");
  const GatherResult result = GatherHistogram(histogram, files.Source());
  EXPECT_TRUE(result.messages.empty());
  const std::vector<std::string> expected = {"$$Z1", "50/10", "12",
                                             "$$Z2", "30",    "$$END"};
  EXPECT_EQ(histogram.data, expected);
  EXPECT_EQ(result.samples(), 3);

  histogram.settings.Set(histogram_setting::kVariableRow,
                         histogram_setting::kVariable, "54");
  const GatherResult refused = GatherHistogram(histogram, files.Source());
  EXPECT_FALSE(refused.gathered);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].id, grf_string::kBadVariables);
  EXPECT_EQ(histogram.data, expected);
}

TEST(GatherHistogramTest, AtMost144SamplesAFile) {
  std::vector<std::string> tests;
  for (int i = 1; i <= 200; ++i)
    tests.push_back(TestRow("S", std::to_string(i), "", {{7, "30"}}));
  MemoryFiles files;
  files.files["/d/many.shw"] = SheetText({}, {}, tests);
  HistogramTables histogram;
  histogram.files.Set(1, plot_file_field::kPath, "/d/many.shw");
  histogram.settings.Set(histogram_setting::kVariableRow,
                         histogram_setting::kVariable, "7");
  const GatherResult result = GatherHistogram(histogram, files.Source());
  ASSERT_EQ(result.files.size(), 1u);
  EXPECT_EQ(result.files[0].samples, 144);
  EXPECT_EQ(histogram.data.size(), 144u + 2);  // "$$Z1" and "$$END"
}

}  // namespace
}  // namespace farn6
