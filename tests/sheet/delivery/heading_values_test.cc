/*
 * Table-driven checks of the heading-value converters: degrees-minutes-seconds from symbol, space
 * or decimal forms, era dates to ISO dates, trimmed number text, and a water level turned into a
 * depth. Texts written here in UTF-8 pass through Sjis before each call.
 */
#include "sheet/delivery/heading_values.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

TEST(HeadingValuesTest, LatitudeAndLongitudeInDegreesMinutesSeconds) {
  const struct {
    const char* text;  // UTF-8
    std::optional<Dms> dms;
  } cases[] = {
      {"34°38′52″", Dms{"34", "38", "52"}},
      {"135°24′10.5″", Dms{"135", "24", "10.5"}},
      {"36 00 19.8341", Dms{"36", "00", "19.8341"}},
      // Decimal degrees: 0.5° is 30′ exactly; seconds to a ten-thousandth.
      {"35.5", Dms{"35", "30", "00.0000"}},
      {"139.999999999", Dms{"140", "00", "00.0000"}},
      {"", std::nullopt},
      {"北緯", std::nullopt},
      {"35°41′", std::nullopt},
  };
  // An empty optional means the text must not parse, so degrees and minutes without seconds are
  // refused. In 139.999999999 the fraction is 59′59.9999964″, which rounds to 60.0000 seconds and
  // carries up to 140°00′00.0000″.
  for (const auto& c : cases)
    EXPECT_EQ(ParseDms(Sjis(c.text)), c.dms) << c.text;
}

TEST(HeadingValuesTest, EraDatesBecomeWesternDates) {
  const struct {
    const char *era, *year, *month, *day, *iso;
  } cases[] = {
      {"平成", "29", "9", "28", "2017-09-28"},
      {"昭和", "64", "1", "7", "1989-01-07"},
      {"令和", "元", "5", "1", "2019-05-01"},
      {"令和", "6", "12", "31", "2024-12-31"},
      {"平成", "", "9", "28", ""},
      {"平成", "29", "13", "1", ""},
      {"西暦", "2017", "9", "28", ""},
      {"平成", "2x", "9", "28", ""},
  };
  // An empty iso means refusal: an empty or non-numeric year, month 13, or the 西暦 label. The year
  // 元 counts as year one.
  for (const auto& c : cases) {
    EXPECT_EQ(IsoDateFromEra(Sjis(c.era), Sjis(c.year), c.month, c.day), c.iso)
        << c.era << c.year;
  }
}

TEST(HeadingValuesTest, NumbersAndWaterDepths) {
  EXPECT_EQ(NumberText(" +4.05 "), "4.05");
  EXPECT_EQ(NumberText("-1.2"), "-1.2");
  EXPECT_EQ(NumberText(Sjis("　12.5　")), "12.5");
  // Below ground is negative in the sheet, or unsigned as it reads it.
  EXPECT_EQ(WaterDepthFromLevel("-1.20"), "1.20");
  EXPECT_EQ(WaterDepthFromLevel("1.10"), "1.10");
  // A level above ground (+0.30) becomes a negative depth.
  EXPECT_EQ(WaterDepthFromLevel("+0.30"), "-0.30");
  EXPECT_EQ(WaterDepthFromLevel(""), "");
}

}  // namespace
}  // namespace farn6
