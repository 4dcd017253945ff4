/*
 * Checks that ReadSoilChartData splits the chart's data lines into one block per file, each block
 * opened by a "$$Z" line. The line after a "$$Z" line gives the block's ground elevation from its
 * fifth field, and the lines after that become the block's records. Lines before any "$$Z" line
 * form a block without elevation.
 */
#include "graph/soilchart/soil_chart_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/draw/depth_label.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

TEST(SoilChartRecordsTest, BlocksOfFilesWithTheirElevations) {
  const std::string long_name(400, 'a');  // far beyond 250 bytes
  const std::vector<std::string> lines = {
      "$$Z1",
      "a.shw,survey,B-1,-1.5,12.50,30,1",
      "1.15,10,T-1,1.00,1.80,1.40,11.10,10,20,30,40," + long_name +
          ",x,CU,5,6,7,8,9,10,11,12,13,14,15,16,17",
      "2.15,12_,,_,_,_",
      "$$Z2",
      "b.shw,survey,B-2,,,20,0",
      "$$Z3",
      "c.shw,survey,B-3,,abc,20,0",
      "1.15,\"5,0\",,2.00,3.00,2.50",
  };
  const std::vector<SoilChartFileBlock> blocks = ReadSoilChartData(lines);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_DOUBLE_EQ(blocks[0].ground_elevation, 12.5);
  EXPECT_EQ(blocks[1].ground_elevation, kNoGroundElevation);
  EXPECT_EQ(blocks[2].ground_elevation, kNoGroundElevation);
  ASSERT_EQ(blocks[0].records.size(), 2u);
  EXPECT_TRUE(blocks[1].records.empty());
  const SoilChartRecord& first = blocks[0].records[0];
  // A long line is read whole: its last item value is still there.
  EXPECT_EQ(first.Field(record_field::kClassName), long_name);
  EXPECT_EQ(first.Field(record_field::kTestCondition), "CU");
  // Fields count from 1 after "1.15", so field 26 holds "16" and field 27 would have held "17".
  EXPECT_EQ(first.Field(26), "16");
  EXPECT_EQ(first.Field(27), "");  // fields beyond 26 are not kept
  EXPECT_TRUE(first.IsSample());
  // The second record has no sample number and "_" for its depths.
  EXPECT_FALSE(blocks[0].records[1].IsSample());
  // The trailing underscore stays part of the N text.
  EXPECT_EQ(blocks[0].records[1].Field(record_field::kNValue), "12_");
  // A quoted comma stays in its field.
  EXPECT_EQ(blocks[2].records[0].Field(record_field::kNValue), "5,0");
  EXPECT_EQ(blocks[2].records[0].Field(record_field::kTopDepth), "2.00");
}

TEST(SoilChartRecordsTest, LinesBeforeAnyFileAreRecordsWithoutElevation) {
  const std::vector<SoilChartFileBlock> blocks =
      ReadSoilChartData({"1.15,10,,1.00,2.00,1.50", "$$Z1"});
  ASSERT_EQ(blocks.size(), 2u);
  ASSERT_EQ(blocks[0].records.size(), 1u);
  EXPECT_EQ(blocks[0].ground_elevation, kNoGroundElevation);
  EXPECT_TRUE(blocks[1].records.empty());
  EXPECT_TRUE(ReadSoilChartData({}).empty());
}

}  // namespace
}  // namespace farn6
