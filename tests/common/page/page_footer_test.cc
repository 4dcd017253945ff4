#include "sheet/view/page_footer.h"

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
    SheetData data;
    data.SetHeader(header::kFooterBefore, Sjis(c.before));
    data.SetHeader(header::kFooterFirstPage, c.first);
    data.SetHeader(header::kFooterAfter, Sjis(c.after));
    EXPECT_EQ(ComposeFooterText(data, c.page), Sjis(c.expected_utf8))
        << c.expected_utf8;
  }
}

TEST(PlaceFooterTest, FromPaperTopOrBelowTheBottomLine) {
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
  EXPECT_DOUBLE_EQ(p.x, 20);
  EXPECT_DOUBLE_EQ(p.y, 280);

  data.SetHeader(header::kFooterVerticalMode, "1");
  data.SetHeader(header::kFooterHorizontalMode, "1");
  p = PlaceFooter(data);
  EXPECT_FALSE(p.from_paper_top);
  EXPECT_TRUE(p.centred);
  EXPECT_DOUBLE_EQ(p.x, 105);
  EXPECT_DOUBLE_EQ(p.y, 269.0);
}

TEST(FooterFormTest, OpeningEmptyAppliesTheStandardSettings) {
  SheetData data;
  const FooterForm form = OpenFooterForm(data, 210, 297);
  EXPECT_EQ(form.top_mm, "281");
  EXPECT_EQ(form.below_mm, "2.0");
  EXPECT_EQ(form.left_mm, "105");
  EXPECT_EQ(form.centre_mm, "105");
  EXPECT_EQ(form.vertical_mode, 1);
  EXPECT_EQ(form.horizontal_mode, 1);
  EXPECT_EQ(form.paper_height_less16, 281);
  EXPECT_EQ(form.paper_width, 210);

  // Wide paper: the left position stops at 150.
  EXPECT_EQ(OpenFooterForm(data, 420, 297).left_mm, "150");
}

TEST(FooterFormTest, OpeningKeepsStoredSettings) {
  SheetData data;
  data.SetHeader(header::kFooterTop, "30");
  data.SetHeader(header::kFooterVerticalMode, "0");
  data.SetHeader(header::kFooterHorizontalMode, "0");
  data.SetHeader(header::kFooterCentre, "77");
  const FooterForm form = OpenFooterForm(data, 210, 297);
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

TEST(FooterFormTest, OkWarnsWhenOffThePaperButKeepsTheValue) {
  SheetData data;
  FooterForm form = OpenFooterForm(data, 210, 297);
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
  StoreFooterForm(form, data);
  EXPECT_EQ(data.Header(header::kFooterTop), "300");
  EXPECT_EQ(data.Header(header::kFooterVerticalMode), "0");
  EXPECT_EQ(data.Header(header::kFooterHorizontalMode), "1");
  EXPECT_EQ(data.Header(header::kFooterCentre), "105");
  EXPECT_EQ(data.Header(header::kFooterBelowLine), "2.0");
}

}  // namespace
}  // namespace farn6
