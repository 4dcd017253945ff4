// Draws one page of the summary sheet: the form, the headings, the item
// names and the values of the page's six data columns, and the page footer.
#ifndef FARN6_SHEET_VIEW_SHEET_RENDERER_H_
#define FARN6_SHEET_VIEW_SHEET_RENDERER_H_

#include <array>
#include <string>

#include "common/draw/canvas.h"
#include "common/install/font_settings.h"
#include "common/install/sys_settings.h"
#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

struct RenderOptions {
  // Paper (printer, preview, exported file): the pre-printed form (様式２)
  // then leaves its lines out.
  bool printing = false;
  // 0 takes the form from the sheet (header field 31); 1 or 2 force it.
  int form = 0;
  // Native folder of the bitmaps drawn beside item names; empty for none.
  std::string item_bitmap_folder;
  // The paper drawn on, mm; nothing is drawn beyond it. 0: no limit.
  double paper_width_mm = 0;
  double paper_height_mm = 0;
};

// Draws page `page` (from 1). Returns the problems met (a font that cannot
// be made), each once; drawing always completes.
Messages RenderSheetPage(Canvas& canvas, const SheetData& data,
                         const SysSettings& sys, const SheetFonts& fonts,
                         int page, const RenderOptions& options);

// The paper the form needs with the margins of `sys`, mm: its right edge
// and the bottom of its footer line.
struct FormExtentMm {
  double width = 0;
  double height = 0;
};
FormExtentMm SheetFormExtent(const SysSettings& sys);

// True when the sheet is drawn as the pre-printed form (様式２).
bool IsForm2(const SheetData& data, const RenderOptions& options);

// The samples (TestDataTable rows) of data column `column` (1 to 6) of
// `page`: field 1 alone in single mode, fields 1 to 4 in multiple mode;
// 0 where there is none. An empty column table shows the first samples on
// page 1.
std::array<int, 4> ColumnSamples(const SheetData& data, int page, int column,
                                 bool multiple);

// Values stacked in one cell for each item (index k = 1 to 44): the first
// count above 1 among the page's columns; 0 in single mode and for items
// 1 to 3 and 23.
std::array<int, 45> StackCounts(const SheetData& data, int page);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_SHEET_RENDERER_H_
