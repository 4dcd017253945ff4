/*
 * Copies a parsed bore-log file into the sheet's tables. Heading fields go into fixed header
 * lines. Each row list (water levels, layers, N-values, samples) goes through one shared copier
 * that empties the target table first and drops rows past its capacity. Two helpers build the
 * water-level choice texts from the filled buffer and turn a bare water level into a depth below
 * ground.
 */
#include "sheet/entry/bore_log_sheet.h"

#include <algorithm>

namespace farn6 {

namespace {

template <typename Row>
void PutRows(const std::vector<Row>& rows, TextTable& table) {
  table.Clear();
  // Only as many rows as the table holds are copied. For example, 150 file rows into a 100-row
  // table writes rows 1 to 100 and drops the other 50. Table rows and fields count from 1 while
  // the vectors count from 0, hence the offsets.
  const int count = std::min<int>(static_cast<int>(rows.size()), table.rows());
  for (int row = 1; row <= count; ++row) {
    const Row& fields = rows[row - 1];
    for (size_t field = 0; field < fields.size(); ++field)
      table.Set(row, static_cast<int>(field) + 1, fields[field]);
  }
}

}  // namespace

void PutBoreLogHeading(const BoreLogHeading& heading, TextTable& header) {
  header.Set(header::kTitle1, 1, heading.title);
  header.Set(header::kStation, 1, heading.station);
  header.Set(header::kDatumKind, 1, heading.datum_kind);
  header.Set(header::kElevation, 1, heading.elevation);
  header.Set(header::kLatitude, 1, heading.latitude);
  header.Set(header::kLongitude, 1, heading.longitude);
  header.Set(header::kTopsoilSplit, 1, heading.topsoil_split);
}

void PutBoreLogWaterLevels(const BoreLogFile& file,
                           TextTable& bore_log_header) {
  PutRows(file.water, bore_log_header);
}

std::vector<std::string> WaterLevelChoices(const TextTable& bore_log_header) {
  std::vector<std::string> choices;
  for (int row = 1; row <= bore_log_header.rows(); ++row) {
    const std::string& level = bore_log_header.Get(row, 1);
    // The list ends at the first row with an empty level, so rows after a gap are never offered.
    if (level.empty()) break;
    choices.push_back(level + "  ( " + bore_log_header.Get(row, 2) + " )");
  }
  return choices;
}

std::string WaterLevelBelowGround(std::string_view level) {
  // A sign anywhere in the text leaves it unchanged: "+0.5" and "-1.2" stay as they are, while
  // "1.2" becomes "-1.2".
  if (level.empty() || level.find_first_of("+-") != std::string_view::npos)
    return std::string(level);
  std::string below = "-";
  below += level;
  return below;
}

void PutBoreLogLayers(const BoreLogFile& file, TextTable& layers) {
  PutRows(file.layers, layers);
}

void PutBoreLogNValues(const BoreLogFile& file, TextTable& nvalues) {
  PutRows(file.nvalues, nvalues);
}

void PutBoreLogSamples(const BoreLogFile& file, TextTable& bore_log_columns) {
  PutRows(file.samples, bore_log_columns);
}

}  // namespace farn6
