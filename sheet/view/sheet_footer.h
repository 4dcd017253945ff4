// The sheet keeps its page footer in header fields 71 to 79; this maps them
// to and from the nine footer texts.
#ifndef FARN6_SHEET_VIEW_SHEET_FOOTER_H_
#define FARN6_SHEET_VIEW_SHEET_FOOTER_H_

#include <string>

#include "common/page/page_footer.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

FooterTexts SheetFooterTexts(const SheetData& data);
void StoreSheetFooterTexts(const FooterTexts& texts, SheetData& data);

// The footer of page `page` as the renderer draws it; below the line counts
// from the sheet's bottom line.
std::string ComposeFooterText(const SheetData& data, int page);
FooterPlacement PlaceFooter(const SheetData& data);

// The footer dialog over the header fields.
FooterForm OpenFooterForm(const SheetData& data, int paper_width_mm,
                          int paper_height_mm);
void StoreFooterForm(const FooterForm& form, SheetData& data);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_SHEET_FOOTER_H_
