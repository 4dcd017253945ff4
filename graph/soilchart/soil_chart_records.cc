/*
 * Splits the gathered data lines into one block per data-sheet file. A "$$Z" line opens a block.
 * The line after it is the file row, whose fifth field sets the block's ground elevation. Every
 * later line becomes a record of 26 fields until the next mark. Records give 1-based field access,
 * with an empty result outside the fields read.
 */
#include "graph/soilchart/soil_chart_records.h"

#include "common/text/csv_codec.h"
#include "common/text/records.h"
#include "graph/draw/depth_label.h"

namespace farn6 {

namespace {

constexpr std::string_view kFileMark = "$$Z";
constexpr int kFileRowElevation = 5;

}  // namespace

const std::string& SoilChartRecord::Field(int n) const {
  static const std::string kEmpty;
  // Returns a static empty string out of range, so the reference stays valid for any n.
  if (n < 1 || n > static_cast<int>(fields.size())) return kEmpty;
  return fields[static_cast<size_t>(n - 1)];
}

bool SoilChartRecord::IsSample() const {
  return IsNumeric(Field(record_field::kTopDepth)) &&
         IsNumeric(Field(record_field::kMeanDepth));
}

std::vector<SoilChartFileBlock> ReadSoilChartData(
    const std::vector<std::string>& lines) {
  std::vector<SoilChartFileBlock> blocks;
  bool file_row_next = false;
  for (const std::string& line : lines) {
    // "$" is never a trail byte, so a byte search is safe.
    if (line.find(kFileMark) != std::string::npos) {
      // The block starts with no elevation, which remains if the file row's field is not numeric.
      blocks.push_back({kNoGroundElevation, {}});
      file_row_next = true;
      continue;
    }
    // Records met before any mark get a block of their own, with no elevation.
    if (blocks.empty()) blocks.push_back({kNoGroundElevation, {}});
    if (file_row_next) {
      file_row_next = false;
      const std::string elevation =
          SplitCsvRecord(line, kFileRowElevation)[kFileRowElevation - 1];
      if (IsNumeric(elevation)) {
        blocks.back().ground_elevation = ParseDouble(elevation);
      }
      continue;
    }
    // The file row is consumed above, so it never becomes a record.
    blocks.back().records.push_back(
        {SplitCsvRecord(line, kSoilChartRecordFields)});
  }
  return blocks;
}

}  // namespace farn6
