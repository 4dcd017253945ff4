/*
 * Tests the bore-log import path. ParseBoreLogText turns marker-sectioned text into a BoreLogFile,
 * and the Put* functions copy single sections of it into the sheet's tables. FillSheetFromBoreLog
 * runs every section against a SheetData and returns warnings. Tables are seeded with "old" text
 * first, so the checks show each import replacing what was there rather than merging with it. The
 * water-level conversion and the placement of heading members on header lines are checked
 * separately.
 */
#include "sheet/entry/bore_log_sheet.h"

#include <gtest/gtest.h>

#include "sheet/entry/sheet_from_bore_log.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// A bare number typed as a water level is stored with a leading minus, so 2.5 becomes -2.5. Text
// that already carries a sign, a prefix or a trailing plus is kept as typed. Text without a sign,
// even a non-number like abc, still gets the minus, and empty stays empty.
TEST(BoreLogSheetTest, WaterLevelIsADepthBelowGround) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"2.5", "-2.5"},      {"+0.3", "+0.3"}, {"-1.2", "-1.2"}, {"", ""},
      {"GL-1.0", "GL-1.0"}, {"1.0+", "1.0+"}, {"abc", "-abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WaterLevelBelowGround(c.typed), c.stored) << c.typed;
}

TEST(BoreLogSheetTest, ImportsReplaceWhatTheTablesHeld) {
  // Sections used here: $$W water levels with a blank line before a last level, $$A one layer line
  // of twelve comma fields, $$C one N-value, and $$E one sample.
  const BoreLogFile file = ParseBoreLogText(
      "$$_JKAPRA500\r\n$$W\r\n1.10," + Sjis("自然水位") + "\r\n0.80\r\n\r\n" +
      "2.00\r\n$$A\r\n1.20,a,b,c,d,e,f,g,h,i,j,k\r\n$$C\r\n1.15,8\r\n"
      "$$E\r\n2.00,2.80,T-1\r\n");
  // Row 2 of every table, and field 12 of layer row 1, are positions this file never fills, so an
  // empty result there proves the old content was cleared.
  SheetData sheet;
  for (TextTable* table : {&sheet.bore_log_header, &sheet.layers,
                           &sheet.nvalues, &sheet.bore_log_columns})
    table->Set(2, 1, "old");
  sheet.layers.Set(1, 12, "old");

  PutBoreLogWaterLevels(file, sheet.bore_log_header);
  PutBoreLogLayers(file, sheet.layers);
  PutBoreLogNValues(file, sheet.nvalues);
  PutBoreLogSamples(file, sheet.bore_log_columns);

  EXPECT_EQ(sheet.bore_log_header.Get(1, 4), "3");
  // The blank level line leaves row 3 empty, yet the value after it still lands in row 4.
  EXPECT_EQ(sheet.bore_log_header.Get(2, 1), "0.80");
  EXPECT_EQ(sheet.bore_log_header.Get(4, 1), "2.00");
  // The choices stop at the first row without a level.
  EXPECT_EQ(WaterLevelChoices(sheet.bore_log_header),
            (std::vector<std::string>{"1.10  ( " + Sjis("自然水位") + " )",
                                      "0.80  (  )"}));
  // The layer line holds the depth and then a to k, twelve fields in all. The table takes the
  // first eleven, so k is dropped and field 12 loses its seeded text.
  EXPECT_EQ(sheet.layers.Get(1, 11), "j");
  EXPECT_EQ(sheet.layers.Get(1, 12), "");  // no twelfth field is taken
  EXPECT_EQ(sheet.layers.Get(2, 1), "");
  EXPECT_EQ(sheet.nvalues.Get(1, 2), "8");
  EXPECT_EQ(sheet.nvalues.Get(2, 1), "");
  EXPECT_EQ(sheet.bore_log_columns.Get(1, 3), "T-1");
  EXPECT_EQ(sheet.bore_log_columns.Get(2, 1), "");
}

TEST(BoreLogSheetTest, HeadingGoesToItsHeaderLines) {
  BoreLogHeading heading;
  heading.title = "T";
  heading.station = "S";
  heading.datum_kind = "D";
  heading.elevation = "E";
  heading.latitude = "N";
  heading.longitude = "L";
  heading.topsoil_split = "1";
  TextTable header(SheetData::kHeaderFields, 1);
  header.Set(2, 1, "title 2");
  PutBoreLogHeading(heading, header);
  const std::pair<int, const char*> lines[] = {
      {1, "T"},  {2, "title 2"}, {5, "S"},  {12, "D"},
      {13, "E"}, {14, "N"},      {15, "L"}, {64, "1"}};
  for (const auto& [line, text] : lines)
    EXPECT_EQ(header.Get(line, 1), text) << line;
}

// A new sheet filled as the dialogs would one after another: samples in
// depth order, one a column, from the first water level a depth.
TEST(SheetFromBoreLogTest, FillsEverySection) {
  // The samples are listed out of depth order (5.00, 2.00, 3.15), and a line with the non-numeric
  // depth x comes before a last sample.
  const std::string text =
      "$$_CKAPRA500\r\n$$Z\r\nTitle\r\n$$W\r\n8.60,x\r\n9.00\r\n"
      "$$A\r\n0.60,a\r\n$$C\r\n1.15,8\r\n$$E\r\n"
      "5.00,5.80,T-2\r\n2.00,2.80,T-1\r\n3.15,3.45,P-1\r\n"
      "x,1,ignored\r\n6.00,6.80,after-the-gap\r\n";
  SheetData sheet;
  // Row 10 of both tables is pre-filled so the final checks show the fill clears the tables
  // instead of writing over them.
  sheet.tests.Set(10, test_field::kDepth, "9.99");
  sheet.columns.Set(10, 1, "10");
  const std::vector<std::string> warnings =
      FillSheetFromBoreLog(ParseBoreLogText(text), sheet);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(sheet.Header(header::kTitle1), "Title");
  // Only the first level, 8.60, reaches the header water-level line, stored as the depth -8.60.
  EXPECT_EQ(sheet.Header(header::kWaterLevel), "-8.60");
  EXPECT_EQ(sheet.Header(header::kBoringLogStyle), "0");
  EXPECT_EQ(sheet.Header(header::kMultiData), "0");
  EXPECT_EQ(sheet.layers.Get(1, layer_field::kName), "a");
  EXPECT_EQ(sheet.nvalues.Get(1, 2), "8");

  const char* expected[][3] = {{"T-1", "2.00", "2.80"},
                               {"P-1", "3.15", "3.45"},
                               {"T-2", "5.00", "5.80"}};
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(sheet.tests.Get(row, test_field::kSampleNumber),
              expected[row - 1][0]);
    EXPECT_EQ(sheet.tests.Get(row, test_field::kDepth), expected[row - 1][1]);
    EXPECT_EQ(sheet.tests.Get(row, test_field::kDepthBottom),
              expected[row - 1][2]);
    // Each sample gets data number 1, and column row k holds k: one sample per column, in depth
    // order.
    EXPECT_EQ(sheet.tests.Get(row, test_field::kDataNumber), "1");
    EXPECT_EQ(sheet.columns.Get(row, 1), std::to_string(row));
  }
  // The import stops at the first sample without a numeric depth.
  EXPECT_FALSE(sheet.tests.RowHasAnyField(4));
  EXPECT_FALSE(sheet.tests.RowHasAnyField(10));
  EXPECT_EQ(sheet.UsedColumnRows(), 3);
}

// The 150 samples have depths 1.00 to 150.00. Only SheetData::kSamples rows fit, and the last one
// holding 144.00 shows the lowest depths are kept in order. A single warning reports the surplus.
// Each marker kind also decides the style: 0 for the C kind and 1 for both J kinds.
TEST(SheetFromBoreLogTest, KindDecidesTheStyleAndSurplusSamplesAreNamed) {
  std::string samples = "$$E\r\n";
  for (int row = 1; row <= 150; ++row)
    samples += std::to_string(row) + ".00," + std::to_string(row) + ".50,T\r\n";
  const struct {
    const char* magic;
    const char* style;
  } cases[] = {
      {"$$_CKAPRA500", "0"}, {"$$_JKAPRA500", "1"}, {"$$_JAKAP100", "1"}};
  for (const auto& c : cases) {
    SheetData sheet;
    const std::vector<std::string> warnings = FillSheetFromBoreLog(
        ParseBoreLogText(std::string(c.magic) + "\r\n" + samples), sheet);
    EXPECT_EQ(sheet.Header(header::kBoringLogStyle), c.style) << c.magic;
    // No water level: line 19 stays empty.
    EXPECT_EQ(sheet.Header(header::kWaterLevel), "");
    EXPECT_EQ(sheet.tests.Get(SheetData::kSamples, test_field::kDepth),
              "144.00");
    EXPECT_EQ(sheet.UsedColumnRows(), SheetData::kColumns);
    ASSERT_EQ(warnings.size(), 1u) << c.magic;
    EXPECT_EQ(warnings[0], "これ以上データを扱えません");
  }
}

}  // namespace
}  // namespace farn6
