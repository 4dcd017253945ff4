#include "sheet/view/sheet_footer.h"

namespace farn6 {

namespace {

// The footer's y below the sheet's bottom line is measured from here.
constexpr double kFooterBaseY = 267.0;

// Header fields 71 to 79 hold the nine texts in their stored order.
int HeaderField(int index) { return header::kFooterBefore + index; }

}  // namespace

FooterTexts SheetFooterTexts(const SheetData& data) {
  FooterTexts texts;
  for (int i = 0; i < kFooterTextCount; ++i)
    texts.lines[i] = data.Header(HeaderField(i));
  return texts;
}

void StoreSheetFooterTexts(const FooterTexts& texts, SheetData& data) {
  for (int i = 0; i < kFooterTextCount; ++i)
    data.SetHeader(HeaderField(i), texts.lines[i]);
}

std::string ComposeFooterText(const SheetData& data, int page) {
  return ComposeFooterText(SheetFooterTexts(data), page);
}

FooterPlacement PlaceFooter(const SheetData& data) {
  return PlaceFooter(SheetFooterTexts(data), kFooterBaseY);
}

FooterForm OpenFooterForm(const SheetData& data, int paper_width_mm,
                          int paper_height_mm) {
  return OpenFooterForm(SheetFooterTexts(data), paper_width_mm,
                        paper_height_mm);
}

void StoreFooterForm(const FooterForm& form, SheetData& data) {
  StoreSheetFooterTexts(StoredFooterTexts(form), data);
}

}  // namespace farn6
