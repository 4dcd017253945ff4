// The summary sheet's six fonts as its font dialog lists them.
#ifndef FARN6_SHEET_VIEW_SHEET_FONT_ROWS_H_
#define FARN6_SHEET_VIEW_SHEET_FONT_ROWS_H_

#include <array>

#include "common/install/font_list.h"
#include "common/install/font_settings.h"

namespace farn6 {

inline constexpr int kSheetFontDlgId = 154;

// Fonts 1 to 6 in order.
const std::array<FontRow, 6>& SheetFontRows();

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_SHEET_FONT_ROWS_H_
