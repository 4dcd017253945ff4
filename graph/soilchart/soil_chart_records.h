// The gathered data the soil chart plots: per data-sheet file a block that
// opens with a "$$Z" line and the file's row of the file list, then one
// record of 26 comma fields per sample row.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_RECORDS_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_RECORDS_H_

#include <string>
#include <vector>

namespace farn6 {

// Fields of a record.
namespace record_field {
inline constexpr int kNValueDepth = 1;  // m
inline constexpr int kNValue = 2;       // blows[/cm], "_" at the end: a break
inline constexpr int kSampleNumber = 3;
inline constexpr int kTopDepth = 4, kBottomDepth = 5, kMeanDepth = 6;
inline constexpr int kMeanElevation = 7;
// Per cent: clay, silt, sand, gravel.
inline constexpr int kClay = 8, kSilt = 9, kSand = 10, kGravel = 11;
// Item k's value is field kItemBase + k; items 1 to 3 carry texts.
inline constexpr int kItemBase = 11;
inline constexpr int kClassName = 12;      // item 1
inline constexpr int kClassText = 13;      // item 2
inline constexpr int kTestCondition = 14;  // item 3
}  // namespace record_field

inline constexpr int kSoilChartRecordFields = 26;

struct SoilChartRecord {
  std::vector<std::string> fields;  // index 0 is field 1

  // Field n (1-based); empty beyond the fields read.
  const std::string& Field(int n) const;
  // A sample, not a placeholder row: top and mean depth are numeric.
  bool IsSample() const;
};

struct SoilChartFileBlock {
  // Field 5 of the file row; kNoGroundElevation when it is not a number.
  double ground_elevation;
  std::vector<SoilChartRecord> records;
};

// The blocks of the data lines in order. Lines before the first "$$Z"
// count as records of a block without file row. Lines are taken whole,
// however long.
std::vector<SoilChartFileBlock> ReadSoilChartData(
    const std::vector<std::string>& lines);

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_RECORDS_H_
