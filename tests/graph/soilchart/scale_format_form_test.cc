/*
 * Tests the scale and format form, which opens from numbered settings of SoilChartTables plus a
 * fallback company name. Check returns the first refused text field, and Store writes the fields
 * back into a settings table. SetStandard resets every field. StaffHeadingEnabled follows the
 * layer elevations check.
 */
#include "graph/soilchart/scale_format_form.h"

#include <gtest/gtest.h>

#include "graph/soilchart/soil_chart_paging.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
namespace sf = scale_format;

// Setting 21 is the scale, 22 the start depth, 23 the overlap, 24 the title frame, 25 to 28 the
// four choices, 34 and 36 checks, and 39 the company.
SoilChartTables Stored(const char* scale) {
  SoilChartTables soil;
  soil.Clear();
  soil.SetSetting(21, scale);
  soil.SetSetting(22, "5");
  soil.SetSetting(23, "2");
  soil.SetSetting(24, "1");
  soil.SetSetting(25, "3");
  soil.SetSetting(26, "0");
  soil.SetSetting(27, "1");
  soil.SetSetting(28, "7");  // out of range: below the data
  soil.SetSetting(34, "1");
  soil.SetSetting(36, "1");
  soil.SetSetting(39, Sjis("地質調査株式会社"));
  return soil;
}

TEST(ScaleFormatFormTest, OpensWithTheStoredFieldsAndWritesThemBack) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // A stored scale below 10, or an empty one, opens as 100. The values 10 and 200 open unchanged.
  for (const Case& c : {Case{"200", "200"}, Case{"9", "100"}, Case{"5", "100"},
                        Case{"", "100"}, Case{"10", "10"}}) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ScaleFormatForm(Stored(c.stored), "co").text(sf::kScale),
              c.shown);
  }
  const SoilChartTables soil = Stored("200");
  ScaleFormatForm form(soil, "margins");
  EXPECT_EQ(form.text(sf::kStartDepth), "5");
  EXPECT_EQ(form.text(sf::kOverlap), "2");
  EXPECT_EQ(form.text(sf::kCompany), Sjis("地質調査株式会社"));
  EXPECT_EQ(form.Choice(sf::kSampleTop), 3);
  EXPECT_EQ(form.Choice(sf::kSampleBottom), 0);
  EXPECT_EQ(form.Choice(sf::kConditionSide), 1);
  EXPECT_EQ(form.Choice(sf::kConditionPlace), 2);
  EXPECT_TRUE(form.checked(sf::kTitleFrame));
  EXPECT_TRUE(form.checked(sf::kLayerElevations));
  EXPECT_TRUE(form.checked(sf::kStaffHeading));
  EXPECT_FALSE(form.checked(sf::kSampleElevations));
  EXPECT_TRUE(form.StaffHeadingEnabled());

  // Unchecking the elevations disables the staff heading but keeps its
  // check, which OK writes.
  form.SetChecked(sf::kLayerElevations, false);
  EXPECT_FALSE(form.StaffHeadingEnabled());
  EXPECT_TRUE(form.checked(sf::kStaffHeading));
  // Surrounding spaces are trimmed, so " 250 " is stored as "250".
  form.text(sf::kScale) = " 250 ";
  form.SetChoice(sf::kConditionPlace, 1);
  ASSERT_FALSE(form.Check());
  SoilChartTables stored = soil;
  form.Store(stored);
  EXPECT_EQ(stored.Setting(21), "250");
  EXPECT_EQ(stored.Setting(28), "1");
  // Setting 34 takes the unchecked elevations. Setting 36 keeps the staff heading's check even
  // though the box is disabled.
  EXPECT_EQ(stored.Setting(34), "0");
  EXPECT_EQ(stored.Setting(36), "1");
  EXPECT_EQ(stored.Setting(37), "0");
  EXPECT_EQ(stored.Setting(24), "1");
  // Start depth and overlap are also returned as integers for the caller.
  EXPECT_EQ(form.start_depth(), 5);
  EXPECT_EQ(form.overlap(), 2);

  // An empty company name shows that of the margin settings.
  SoilChartTables unnamed = soil;
  unnamed.SetSetting(39, "");
  EXPECT_EQ(ScaleFormatForm(unnamed, "margins").text(sf::kCompany), "margins");
}

TEST(ScaleFormatFormTest, ScaleOutOfOneToFiveHundredIsRefused) {
  struct Case {
    int id;
    const char* text;
    bool refused;
  };
  // Scale must be a whole number from 1 to 500. Start depth must be whole but may be negative, and
  // overlap must be whole.
  const Case cases[] = {
      {sf::kScale, "0", true},      {sf::kScale, "501", true},
      {sf::kScale, "1", false},     {sf::kScale, "500", false},
      {sf::kScale, "1.5", true},    {sf::kScale, "", true},
      {sf::kStartDepth, "x", true}, {sf::kStartDepth, "-3", false},
      {sf::kOverlap, "2.5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
    ScaleFormatForm form(Stored("100"), "");
    form.text(c.id) = c.text;
    const auto refusal = form.Check();
    EXPECT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      // The refusal names the field that failed, so the caller can focus it.
      EXPECT_EQ(refusal->id, c.id);
    }
  }
}

TEST(ScaleFormatFormTest, StandardSettingsResetEveryField) {
  ScaleFormatForm form(Stored("300"), "margins");
  // Standard settings restore scale 100, zero depth and overlap, the given company, condition
  // place 2 and no checks.
  form.SetStandard("margins");
  EXPECT_EQ(form.text(sf::kScale), "100");
  EXPECT_EQ(form.text(sf::kStartDepth), "0");
  EXPECT_EQ(form.text(sf::kOverlap), "0");
  EXPECT_EQ(form.text(sf::kCompany), "margins");
  EXPECT_EQ(form.Choice(sf::kSampleTop), 0);  // automatic
  EXPECT_EQ(form.Choice(sf::kSampleBottom), 0);
  EXPECT_EQ(form.Choice(sf::kConditionSide), 0);
  EXPECT_EQ(form.Choice(sf::kConditionPlace), 2);
  for (int check :
       {sf::kTitleFrame, sf::kLayerElevations, sf::kUnderlineToClass,
        sf::kStaffHeading, sf::kSampleElevations})
    EXPECT_FALSE(form.checked(check)) << check;
}

}  // namespace
}  // namespace farn6
