// Putting what a bore-log file holds into the sheet's tables, as each
// import of the entry dialogs does. Each takes the table it fills, so a
// dialog can fill its working copy and the document only on OK.
#ifndef FARN6_SHEET_ENTRY_BORE_LOG_SHEET_H_
#define FARN6_SHEET_ENTRY_BORE_LOG_SHEET_H_

#include <string>
#include <string_view>
#include <vector>

#include "sheet/entry/bore_log_file.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Title, station, datum kind, elevation, latitude, longitude and the
// topsoil switch into header lines 1, 5, 12, 13, 14, 15 and 64.
void PutBoreLogHeading(const BoreLogHeading& heading, TextTable& header);

// The water-level rows into `BoreLogHeaderBuffer`, emptied first.
void PutBoreLogWaterLevels(const BoreLogFile& file, TextTable& bore_log_header);

// The water-level choices "level  ( note )" of the buffer's rows, up to
// the first without a level.
std::vector<std::string> WaterLevelChoices(const TextTable& bore_log_header);

// A water level is a depth below ground: a value holding neither "+" nor
// "-" gets a "-" in front; an empty one stays empty.
std::string WaterLevelBelowGround(std::string_view level);

// $$A rows into the layer table, $$C rows into the N-value table, $$E rows
// into `BoreLogColumnBuffer`; each table is emptied first and surplus rows
// are dropped.
void PutBoreLogLayers(const BoreLogFile& file, TextTable& layers);
void PutBoreLogNValues(const BoreLogFile& file, TextTable& nvalues);
void PutBoreLogSamples(const BoreLogFile& file, TextTable& bore_log_columns);

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_BORE_LOG_SHEET_H_
