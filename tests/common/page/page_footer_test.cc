/*
 * Tests footer text and placement. ComposeFooterText puts a page number, or the first-page text,
 * between the before and after texts. PlaceFooter turns stored millimetre texts and two mode flags
 * into a position. The form functions open stored texts with defaults taken from the paper size,
 * fill an empty after text when a before text is chosen, warn about a top position off the paper,
 * and turn the form back into stored texts.
 */
#include "common/page/page_footer.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

TEST(ComposeFooterTextTest, NumbersOrTextBetweenBeforeAndAfter) {
  struct Case {
    const char* before;
    const char* first;
    const char* after;
    int page;
    const char* expected_utf8;
  };
  // With a numeric first page, page n prints first + n - 1: "1" with page 3 gives 3, and "10" with
  // page 2 gives 11. Non-numeric first text prints as it is, and an empty one leaves only the
  // before and after texts.
  const Case cases[] = {
      {"-", "1", "-", 3, "-3-"},
      {"(", "10", ")", 2, "(11)"},
      {"", "A", "", 5, "A"},
      {"P.", "A", "頁", 2, "P.A頁"},
      {"", "", "", 1, ""},
      {"-", "", "-", 4, "--"},  // nothing numeric: the texts alone
      {"", " 5", "", 1, "5"},
  };
  for (const auto& c : cases) {
    FooterTexts texts;
    texts[FooterText::kBefore] = Sjis(c.before);
    texts[FooterText::kFirstPage] = c.first;
    texts[FooterText::kAfter] = Sjis(c.after);
    EXPECT_EQ(ComposeFooterText(texts, c.page), Sjis(c.expected_utf8))
        << c.expected_utf8;
  }
}

// Page numbers are added without overflow and printed within
// -99999999..99999999, however large the stored first page.
TEST(ComposeFooterTextTest, PageNumbersStayWithinEightDigits) {
  struct Case {
    const char* first;
    int page;
    const char* expected;
  };
  // Huge first pages saturate before the add. Results clamp to eight digits: 99999998 with page 3
  // gives 99999999, and -100000000 with page 1 gives -99999999.
  const Case cases[] = {
      {"9223372036854775807", 1, "99999999"},
      {"9223372036854775807", 4, "99999999"},
      {"99999999999999999999999", 2, "99999999"},  // past the long range
      {"99999998", 2, "99999999"},
      {"99999998", 3, "99999999"},
      {"99999999", 1, "99999999"},
      {"1", 2147483647, "99999999"},
      {"-9223372036854775808", 1, "-99999999"},
      {"-99999999", 3, "-99999997"},
      {"-100000000", 2, "-99999999"},
      {"-100000000", 1, "-99999999"},
      {"0", 1, "0"},
  };
  for (const auto& c : cases) {
    FooterTexts texts;
    texts[FooterText::kBefore] = "(";
    texts[FooterText::kFirstPage] = c.first;
    texts[FooterText::kAfter] = ")";
    EXPECT_EQ(ComposeFooterText(texts, c.page),
              std::string("(") + c.expected + ")")
        << c.first << " page " << c.page;
  }
}

TEST(PlaceFooterTest, FromPaperTopOrBelowTheReferenceLine) {
  FooterTexts texts;
  texts[FooterText::kTop] = "280";
  texts[FooterText::kBelowLine] = "2.0";
  texts[FooterText::kLeft] = "20";
  texts[FooterText::kCentre] = "105";

  // Mode 0 takes left and top as given; mode 1 centres on kCentre and places y below the reference
  // line, so 190 + 2.0 gives 192.
  texts[FooterText::kVerticalMode] = "0";
  texts[FooterText::kHorizontalMode] = "0";
  FooterPlacement p = PlaceFooter(texts, 190);
  EXPECT_TRUE(p.from_paper_top);
  EXPECT_FALSE(p.centred);
  EXPECT_DOUBLE_EQ(p.x, 20);
  EXPECT_DOUBLE_EQ(p.y, 280);

  texts[FooterText::kVerticalMode] = "1";
  texts[FooterText::kHorizontalMode] = "1";
  p = PlaceFooter(texts, 190);
  EXPECT_FALSE(p.from_paper_top);
  EXPECT_TRUE(p.centred);
  EXPECT_DOUBLE_EQ(p.x, 105);
  EXPECT_DOUBLE_EQ(p.y, 192.0);
}

// With nothing stored, top is 297 - 16 = 281, and left and centre are half of the 210 width, 105.
TEST(FooterFormTest, OpeningEmptyAppliesTheStandardSettings) {
  const FooterTexts texts;
  const FooterForm form = OpenFooterForm(texts, 210, 297);
  EXPECT_EQ(form.top_mm, "281");
  EXPECT_EQ(form.below_mm, "2.0");
  EXPECT_EQ(form.left_mm, "105");
  EXPECT_EQ(form.centre_mm, "105");
  EXPECT_EQ(form.vertical_mode, 1);
  EXPECT_EQ(form.horizontal_mode, 1);
  EXPECT_EQ(form.paper_height_less16, 281);
  EXPECT_EQ(form.paper_width, 210);

  // Wide paper: the left position stops at 150.
  EXPECT_EQ(OpenFooterForm(texts, 420, 297).left_mm, "150");
}

// Stored texts are kept and an empty left stays empty, but the centre is recomputed from the
// paper, so 77 becomes 105.
TEST(FooterFormTest, OpeningKeepsStoredSettings) {
  FooterTexts texts;
  texts[FooterText::kTop] = "30";
  texts[FooterText::kVerticalMode] = "0";
  texts[FooterText::kHorizontalMode] = "0";
  texts[FooterText::kCentre] = "77";
  const FooterForm form = OpenFooterForm(texts, 210, 297);
  EXPECT_EQ(form.top_mm, "30");
  EXPECT_EQ(form.left_mm, "");
  EXPECT_EQ(form.vertical_mode, 0);
  EXPECT_EQ(form.horizontal_mode, 0);
  EXPECT_EQ(form.centre_mm, "105");  // always half the paper
}

TEST(FooterFormTest, ChoosingTheTextBeforeFillsAnEmptyTextAfter) {
  struct Case {
    const char* chosen_utf8;
    const char* after_before;
    const char* before;
    const char* after;
  };
  // Choosing "(" fills an empty after text with ")", and "-" with "-". A set after text is kept,
  // and the first item, "   <無し>", leaves the before text empty.
  const Case cases[] = {
      {"(", "", "(", ")"},       {"-", "", "-", "-"},
      {"(", "-", "(", "-"},  // a text after is kept
      {"   <無し>", "", "", ""}, {"   <無し>", ")", "", ")"},
  };
  for (const auto& c : cases) {
    FooterForm form;
    form.first_page = "1";
    form.after = c.after_before;
    ChooseFooterBefore(form, Sjis(c.chosen_utf8));
    EXPECT_EQ(form.before, c.before) << c.chosen_utf8;
    EXPECT_EQ(form.after, c.after) << c.chosen_utf8;
    EXPECT_EQ(ComposedFooterFormat(form),
              std::string(c.before) + "1" + c.after);
  }
  EXPECT_EQ(FooterBeforeItems().front(), Sjis("   <無し>"));
}

// With mode 0, a top of "300" warns and names the value, while the default 281 does not. The
// warning leaves the form as it is, and StoredFooterTexts still stores "300".
TEST(FooterFormTest, OkWarnsWhenOffThePaperButKeepsTheValue) {
  FooterForm form = OpenFooterForm(FooterTexts{}, 210, 297);
  form.vertical_mode = 0;
  form.top_mm = "300";
  const auto warning = CheckFooterForm(form);
  ASSERT_TRUE(warning.has_value());
  EXPECT_EQ(warning->argument, "300");
  EXPECT_NE(MessageText(*warning).find("300 mm"), std::string::npos);

  form.top_mm = "281";
  EXPECT_FALSE(CheckFooterForm(form).has_value());
  form.top_mm = "300";
  form.vertical_mode = 1;  // below the line: the top distance is unused
  EXPECT_FALSE(CheckFooterForm(form).has_value());

  form.vertical_mode = 0;
  const FooterTexts stored = StoredFooterTexts(form);
  EXPECT_EQ(stored[FooterText::kTop], "300");
  EXPECT_EQ(stored[FooterText::kVerticalMode], "0");
  EXPECT_EQ(stored[FooterText::kHorizontalMode], "1");
  EXPECT_EQ(stored[FooterText::kCentre], "105");
  EXPECT_EQ(stored[FooterText::kBelowLine], "2.0");
}

}  // namespace
}  // namespace farn6
