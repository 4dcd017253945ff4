/*
 * Tests how the footer moves between the header and its other forms. Header fields are mapped to
 * the nine footer texts and stored back unchanged. The page text is composed from the prefix, a
 * number counted on from the first page, and the suffix. The footer is placed either from the
 * paper top or below the bottom line. The footer dialog form is opened from the header and stored
 * back into it.
 */
#include "sheet/view/sheet_footer.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// Header fields 71 to 79 in order are the nine footer texts.
TEST(SheetFooterTest, HeaderFieldsAreTheNineTextsInOrder) {
  SheetData data;
  for (int field = header::kFooterBefore; field <= header::kFooterCentre;
       ++field)
    data.SetHeader(field, std::to_string(field));
  // Texts are indexed by FooterText, so each index must match its header field in order.
  const FooterTexts texts = SheetFooterTexts(data);
  EXPECT_EQ(texts[FooterText::kBefore], "71");
  EXPECT_EQ(texts[FooterText::kVerticalMode], "74");
  EXPECT_EQ(texts[FooterText::kCentre], "79");

  SheetData back;
  StoreSheetFooterTexts(texts, back);
  for (int field = header::kFooterBefore; field <= header::kFooterCentre;
       ++field)
    EXPECT_EQ(back.Header(field), std::to_string(field)) << field;
  // Storing writes only the nine footer fields; the fields on either side stay empty.
  EXPECT_EQ(back.Header(header::kFooterBefore - 1), "");
  EXPECT_EQ(back.Header(header::kFooterCentre + 1), "");
}

TEST(SheetFooterTest, ComposedFromTheHeader) {
  SheetData data;
  data.SetHeader(header::kFooterBefore, "(");
  data.SetHeader(header::kFooterFirstPage, "10");
  data.SetHeader(header::kFooterAfter, Sjis("頁"));
  // The number printed is first page plus page minus one: 10 + 2 - 1 = 11.
  EXPECT_EQ(ComposeFooterText(data, 2), Sjis("(11頁"));
}

TEST(SheetFooterTest, HugeFirstPageInTheHeaderPrintsTheLargestNumber) {
  SheetData data;
  data.SetHeader(header::kFooterBefore, "-");
  data.SetHeader(header::kFooterFirstPage, "9223372036854775807");
  data.SetHeader(header::kFooterAfter, "-");
  // The first page is the largest 64-bit value, so adding 3 would overflow; the number printed is
  // capped at 99999999.
  EXPECT_EQ(ComposeFooterText(data, 4), "-99999999-");
}

TEST(SheetFooterTest, FromPaperTopOrBelowTheBottomLine) {
  SheetData data;
  data.SetHeader(header::kFooterTop, "280");
  data.SetHeader(header::kFooterBelowLine, "2.0");
  data.SetHeader(header::kFooterLeft, "20");
  data.SetHeader(header::kFooterCentre, "105");

  data.SetHeader(header::kFooterVerticalMode, "0");
  data.SetHeader(header::kFooterHorizontalMode, "0");
  FooterPlacement p = PlaceFooter(data);
  EXPECT_TRUE(p.from_paper_top);
  EXPECT_FALSE(p.centred);
  // In mode 0 the stored left and top values are used exactly as given.
  EXPECT_DOUBLE_EQ(p.x, 20);
  EXPECT_DOUBLE_EQ(p.y, 280);

  data.SetHeader(header::kFooterVerticalMode, "1");
  data.SetHeader(header::kFooterHorizontalMode, "1");
  p = PlaceFooter(data);
  EXPECT_FALSE(p.from_paper_top);
  EXPECT_TRUE(p.centred);
  EXPECT_DOUBLE_EQ(p.x, 105);
  // In mode 1 the footer sits the 2.0 mm from kFooterBelowLine under the bottom line, giving 269
  // here, and is centred on x = 105.
  EXPECT_DOUBLE_EQ(p.y, 269.0);
}

TEST(SheetFooterTest, DialogOpensOnAndStoresIntoTheHeader) {
  SheetData data;
  data.SetHeader(header::kFooterTop, "30");
  data.SetHeader(header::kFooterVerticalMode, "0");
  // The 210 by 297 arguments are the paper size in millimetres that the form is opened against.
  FooterForm form = OpenFooterForm(data, 210, 297);
  EXPECT_EQ(form.top_mm, "30");
  EXPECT_EQ(form.vertical_mode, 0);

  form.top_mm = "300";
  StoreFooterForm(form, data);
  EXPECT_EQ(data.Header(header::kFooterTop), "300");
  EXPECT_EQ(data.Header(header::kFooterVerticalMode), "0");
  EXPECT_EQ(data.Header(header::kFooterHorizontalMode), "0");
  // The centre is stored as 105, half the 210 mm paper width, even though the header had no centre
  // value before.
  EXPECT_EQ(data.Header(header::kFooterCentre), "105");
  EXPECT_EQ(data.Header(header::kFooterBelowLine), "");
}

}  // namespace
}  // namespace farn6
