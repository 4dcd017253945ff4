#include "graph/gather/regather.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graph/gather/file_list.h"
#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "graph/soilchart/soil_chart_items.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

// The shipped samples, counted by hand from their $$C and $$D sections:
//                        N values (NC)  test rows (ND)  wn (7)  wet density (4)
//   alluvial_jacic.shw        30             20           20          7
//   reclaimed_multi.shw       28             49           49         45
//   terrace_simple.shw        20             10           10          4
// terrace_simple.shw's row T-2 is 255 bytes long and must stay one sample.
// Water content (field 7) runs from 9.6 (alluvial P-13) to 180.5
// (alluvial P-6).
const char* const kSamples[] = {"alluvial_jacic.shw", "reclaimed_multi.shw",
                                "terrace_simple.shw"};

std::string SamplePath(const char* name) {
  return (testing::SourceDir() / "samples" / name).string();
}

template <typename Files>
void ListSamples(Files& files, int path_cell, int elevation_cell) {
  int row = 1;
  for (const char* name : kSamples) {
    files.Set(row, path_cell, SamplePath(name));
    files.Set(row, elevation_cell, "+1.00");
    ++row;
  }
}

std::vector<int> Counts(const RegatherResult& result) {
  std::vector<int> counts;
  for (const GatheredFile& file : result.files) counts.push_back(file.samples);
  return counts;
}

TEST(RegatherTest, ShippedSamplesSoilChart) {
  GraphTables tables;
  tables.soil.Clear();
  ListSamples(tables.soil.files, soil_file_cell::kPath,
              soil_file_cell::kElevation);
  tables.soil.SetSetting(soil_line::kBoringFile, "3");
  tables.soil.items.Set(4, item_field::kNumber, "7");
  const RegatherResult result = Regather(tables, ChartKind::kSoilChart);
  EXPECT_TRUE(result.gathered);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(Counts(result), (std::vector<int>{30, 49, 20}));
  // Blocks: "$$Z", the file row, the records.
  EXPECT_EQ(tables.soil.data.size(), 3u * 2 + 30 + 49 + 20);
  EXPECT_EQ(tables.soil.items.Get(4, item_field::kMin), "9.6");
  EXPECT_EQ(tables.soil.items.Get(4, item_field::kMax), "180.5");
  // The boring file's layers came along: terrace_simple has 8.
  EXPECT_FALSE(tables.soil.layers.Get(8, 1).empty());
  EXPECT_TRUE(tables.soil.layers.Get(9, 1).empty());
  // terrace_simple: the long row T-2 is the third record, P-2 the fourth.
  const auto third =
      std::find(tables.soil.data.begin(), tables.soil.data.end(), "$$Z3");
  ASSERT_NE(third, tables.soil.data.end());
  EXPECT_NE(third[4].find(",T-2,5.00,5.80,"), std::string::npos) << third[4];
  EXPECT_NE(third[5].find(",P-2,7.15,7.45,"), std::string::npos) << third[5];
}

TEST(RegatherTest, ShippedSamplesScatterAndHistogram) {
  GraphTables tables;
  ListSamples(tables.scatter.files, plot_file_field::kPath,
              plot_file_field::kElevation);
  tables.scatter.settings.Set(scatter_setting::kYAxisRow,
                              scatter_setting::kVariable, "7");
  tables.scatter.settings.Set(scatter_setting::kXAxisRow,
                              scatter_setting::kVariable, "52");
  RegatherResult result = Regather(tables, ChartKind::kScatter);
  EXPECT_EQ(Counts(result), (std::vector<int>{20, 49, 10}));
  EXPECT_EQ(tables.scatter.settings.Get(scatter_setting::kYAxisRow,
                                        scatter_setting::kDataMin),
            "9.6");

  ListSamples(tables.histogram.files, plot_file_field::kPath,
              plot_file_field::kElevation);
  const struct {
    const char* variable;
    std::vector<int> counts;
  } cases[] = {{"4", {7, 45, 4}}, {"49", {30, 28, 20}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    tables.histogram.settings.Set(histogram_setting::kVariableRow,
                                  histogram_setting::kVariable, c.variable);
    result = Regather(tables, ChartKind::kHistogram);
    EXPECT_EQ(Counts(result), c.counts);
  }
}

TEST(RegatherTest, MissingFileReportedOnceAndSkipped) {
  testing::ScratchDir dir;
  GraphTables tables;
  tables.soil.Clear();
  tables.soil.files.Set(1, soil_file_cell::kPath,
                        (dir.path() / "gone.shw").string());
  tables.soil.files.Set(2, soil_file_cell::kPath,
                        SamplePath("terrace_simple.shw"));
  tables.soil.SetSetting(soil_line::kBoringFile, "1");
  const RegatherResult result = Regather(tables, ChartKind::kSoilChart);
  EXPECT_TRUE(result.gathered);
  ASSERT_EQ(result.messages.size(), 1u);  // boring file and list file alike
  EXPECT_EQ(result.messages[0].id, grf_string::kFileNotFound);
  EXPECT_EQ(Counts(result), (std::vector<int>{0, 20}));
  EXPECT_FALSE(result.files[0].read);
  EXPECT_EQ(result.samples(), 20);

  // Refused settings change nothing.
  tables.scatter.data = {"$$Z1", "$$END"};
  const RegatherResult refused = Regather(tables, ChartKind::kScatter);
  EXPECT_FALSE(refused.gathered);
  EXPECT_EQ(tables.scatter.data.size(), 2u);
}

}  // namespace
}  // namespace farn6
