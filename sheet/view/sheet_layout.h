// The fixed form of the summary sheet: its coordinates (mm from the sheet's
// origin), how items map to table rows, the form's lines, the heading block
// and the group-name column.
#ifndef FARN6_SHEET_VIEW_SHEET_LAYOUT_H_
#define FARN6_SHEET_VIEW_SHEET_LAYOUT_H_

#include "common/install/sys_settings.h"
#include "sheet/model/sheet_data.h"
#include "sheet/view/sheet_painter.h"

namespace farn6::sheet_layout {

inline constexpr double kSheetLeft = 1.0;
inline constexpr double kSheetRight = 180.0;
inline constexpr double kGroupColumnRight = 9.0;
inline constexpr double kDataLeft = 42.0;
inline constexpr double kDataColumnWidth = 23.0;
inline constexpr double kTableTop = 30.0;
inline constexpr int kTableRows = 44;
inline constexpr double kRowHeight = 223.5 / kTableRows;
inline constexpr double kTableBottom = 253.5;
inline constexpr double kFooterLine = 268.5;
inline constexpr int kDataColumns = 6;
// Left edge of the sub-items of the shear group (rows 34 to 38).
inline constexpr double kSubItemLeft = 24.5;
// Baseline of the sheet note; the page footer is placed below it.
inline constexpr double kNoteBaseline = 267.0;

// Top of table row r (fractions allowed).
constexpr double RowTop(double r) { return kTableTop + r * kRowHeight; }
// Left edge of data column j (1 to 6).
constexpr double ColumnLeft(int j) {
  return kDataLeft + kDataColumnWidth * (j - 1);
}

// Table row of item k (1 to 46); -1 for the items without a row (3, 46).
// Item 23 takes this row and the next; item 45 sits just below the table.
int ItemRow(int item);

// The form's lines: row separators, full-width lines and column lines.
void DrawFormLines(SheetPainter& painter, const SysSettings& sys);

// Title, title frame, heading rules and labels (printed form only); the
// caller selects fonts 1 and 2 through the painter passed in.
void DrawHeadingBlock(SheetPainter& painter, const SheetData& data,
                      const SysSettings& sys);

// Top of the survey company's line below the table.
inline constexpr double kCompanyTop = 270.1;

// Survey title, arrangement date, person in charge (every form) and the
// company name (printed form only, up to `company_right`), in the current
// font; each fitted to its box.
void DrawHeadings(SheetPainter& painter, const SheetData& data, bool form1,
                  double company_right = kSheetRight);

// Group names of the left column (the vertical heading in every form, the
// others in the printed form), in the current font.
void DrawGroupColumn(SheetPainter& painter, const SheetData& data, bool form1);

// "特記事項" (printed form) and the sheet note, in the current font.
void DrawNoteLine(SheetPainter& painter, const SheetData& data, bool form1);

// The consistency group's name, written vertically in its own band.
void DrawConsistencyName(SheetPainter& painter);

}  // namespace farn6::sheet_layout

#endif  // FARN6_SHEET_VIEW_SHEET_LAYOUT_H_
