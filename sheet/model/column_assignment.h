// Which samples the sheet prints in which of its columns (ColumnTable):
// the column labels and the automatic assignment in depth order.
#ifndef FARN6_SHEET_MODEL_COLUMN_ASSIGNMENT_H_
#define FARN6_SHEET_MODEL_COLUMN_ASSIGNMENT_H_

#include <array>
#include <string>
#include <vector>

#include "sheet/model/sheet_data.h"

namespace farn6 {

inline constexpr int kColumnsPerPage = 6;
inline constexpr int kColumnSlots = SheetData::kColumnFields;

// The sample rows ("%d") in the four slots of one sheet column; empty
// slots are empty.
using ColumnSlots = std::array<std::string, kColumnSlots>;

// "page.column" of sheet column k (1 -> "1.1", 6 -> "1.6", 7 -> "2.1").
std::string ColumnLabel(int k);

// The first `columns` sheet columns filled in sample order: one sample a
// column (single data per cell), or the samples at one depth side by side
// in up to four slots (multiple). Samples that do not fit stay unassigned.
std::vector<ColumnSlots> AutoAssignColumns(const TextTable& tests,
                                           bool multiple, int columns);

// Writes `slots` into ColumnTable rows 1 ... size (at most 144).
void StoreColumnSlots(const std::vector<ColumnSlots>& slots,
                      TextTable& column_table);

// The samples (test rows from 1 while the depth is filled) that no sheet
// column shows. An empty ColumnTable shows the first page's defaults.
int UnplacedSampleCount(const SheetData& data);

// Gives the samples no column shows the free columns after the last used
// one, by the automatic rule (header field 11 says single or multiple);
// the columns already assigned stay as they are. An empty ColumnTable that
// cannot show every sample is assigned whole. Returns how many samples are
// still on no page (all 144 columns used).
int PlaceUnassignedSamples(SheetData& data);

}  // namespace farn6

#endif  // FARN6_SHEET_MODEL_COLUMN_ASSIGNMENT_H_
