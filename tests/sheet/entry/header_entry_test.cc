/*
 * Tests HeaderEntry, a working copy of the sheet's header lines with switch values and water-level
 * choices. Edits, imports and date proposals change only the copy. Store writes it back, storing
 * switches as numbers and leaving lines the entry does not show as they are in the target. Import
 * takes a bore-log file's heading and water levels. WaterChoices lists the levels of the bore-log
 * header table as "level  ( note )".
 */
#include "sheet/entry/header_entry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// An empty multi-data switch is stored as 0, and a non-zero switch such as style 7 or frame 2
// comes back as 1, although the entry reads 7 while editing.
TEST(HeaderEntryTest, StoresTheSwitchesAsNumbersAndKeepsOtherLines) {
  SheetData sheet;
  sheet.SetHeader(header::kMultiData, "");
  sheet.SetHeader(header::kBoringLogStyle, "7");
  sheet.SetHeader(header::kTitleFrame, "2");
  sheet.SetHeader(header::kSheetForm, "1");
  sheet.SetHeader(header::kEntryDirection, "x");  // not shown: kept
  sheet.SetHeader(header::kTitle1, Sjis("調査"));
  HeaderEntry entry(sheet);
  EXPECT_EQ(entry.switches().bore_log_style, 7);
  EXPECT_EQ(entry.Line(header::kTitle1), Sjis("調査"));

  entry.SetLine(header::kTitle2, Sjis("その2"));
  entry.SetLine(header::kEntryDirection, "changed");  // not a shown line
  // The target copy has entry direction reset to x, so the check shows Store skips that line even
  // after SetLine changed it in the entry.
  SheetData stored = sheet;
  stored.SetHeader(header::kEntryDirection, "x");
  entry.Store(stored);
  EXPECT_EQ(stored.Header(header::kMultiData), "0");       // "%d"
  EXPECT_EQ(stored.Header(header::kBoringLogStyle), "1");  // non-zero
  EXPECT_EQ(stored.Header(header::kTitleFrame), "1");
  EXPECT_EQ(stored.Header(header::kSheetForm), "1");
  EXPECT_EQ(stored.Header(header::kTitle2), Sjis("その2"));
  EXPECT_EQ(stored.Header(header::kEntryDirection), "x");

  // Switches set through switches() are stored as given, and BoreLogStyleOf reads the stored
  // style.
  entry.switches().multi_data = 1;
  entry.switches().bore_log_style = 0;
  entry.switches().title_frame = 0;
  entry.Store(stored);
  EXPECT_EQ(stored.Header(header::kMultiData), "1");
  EXPECT_EQ(stored.Header(header::kBoringLogStyle), "0");
  EXPECT_EQ(stored.Header(header::kTitleFrame), "0");
  EXPECT_EQ(BoreLogStyleOf(stored), 0);
}

TEST(HeaderEntryTest, ImportFillsTheCopyAndTheChoicesOnly) {
  SheetData sheet;
  sheet.SetHeader(header::kTitle1, "old");
  sheet.SetHeader(header::kTitle2, "kept");
  sheet.SetHeader(header::kWaterLevel, "-1.0");
  sheet.SetHeader(header::kTopsoilSplit, "1");
  // Bore-log header row 1 holds -9.9, which the choices show before any import.
  sheet.bore_log_header.Set(1, 1, "-9.9");
  // A short heading: no line 49, so the topsoil switch comes back empty.
  const BoreLogFile file = ParseBoreLogText(
      "$$_JAKAP1\r\n$$Z\r\nTitle\r\n\r\n\r\n\r\nST-1\r\n$$W\r\n"
      "2.30," +
      Sjis("無水掘り") + "\r\n3.10,b\r\n");
  HeaderEntry entry(sheet);
  // An empty note shows as empty parentheses.
  ASSERT_EQ(entry.WaterChoices(), std::vector<std::string>{"-9.9  (  )"});
  entry.Import(file);
  EXPECT_EQ(entry.Line(header::kTitle1), "Title");
  EXPECT_EQ(entry.Line(header::kStation), "ST-1");
  EXPECT_EQ(entry.Line(header::kTopsoilSplit), "");
  EXPECT_EQ(entry.Line(header::kWaterLevel), "-1.0");  // the user picks
  EXPECT_EQ(entry.WaterChoices(),
            (std::vector<std::string>{"2.30  ( " + Sjis("無水掘り") + " )",
                                      "3.10  ( b )"}));
  EXPECT_EQ(sheet.Header(header::kTitle1), "old");  // nothing before OK
  EXPECT_EQ(sheet.bore_log_header.Get(1, 1), "-9.9");

  // Store writes the imported title, the empty topsoil line and the imported levels into
  // bore_log_header. Title 2 keeps its text although the file's second heading line is empty.
  entry.Store(sheet);
  EXPECT_EQ(sheet.Header(header::kTitle1), "Title");
  EXPECT_EQ(sheet.Header(header::kTitle2), "kept");
  EXPECT_EQ(sheet.Header(header::kTopsoilSplit), "");
  EXPECT_EQ(sheet.bore_log_header.Get(2, 1), "3.10");

  // A file without water levels empties the choices.
  HeaderEntry again(sheet);
  again.Import(ParseBoreLogText("$$_CKAPRA5\r\n$$Z\r\nT2\r\n"));
  EXPECT_TRUE(again.WaterChoices().empty());
}

// For each .shw sample in the source tree, storing an unedited entry must reproduce every header
// line, so Store's switch conversions must round-trip each value those files hold.
TEST(HeaderEntryTest, OkWithoutEditsKeepsEveryShippedSheet) {
  for (const auto& file :
       std::filesystem::directory_iterator(testing::SourceDir() / "samples")) {
    if (file.path().extension() != ".shw") continue;
    SheetData sheet;
    ASSERT_TRUE(ReadSheetFile(file.path(), sheet, true).ok()) << file.path();
    const SheetData before = sheet;
    HeaderEntry(sheet).Store(sheet);
    for (int line = 1; line <= SheetData::kHeaderFields; ++line)
      EXPECT_EQ(sheet.Header(line), before.Header(line))
          << file.path() << " line " << line;
  }
}

// ProposeDate fills era, era year, month and day only when no date line is set. The cases cover a
// later year and both sides of an era change, where year 1 of the new era follows year 31 of the
// old.
TEST(HeaderEntryTest, AnEmptyDateIsProposedInItsEra) {
  struct Case {
    int year, month, day;
    const char* era;
    const char* era_year;
  };
  for (const Case& c :
       {Case{2026, 12, 13, "令和", "8"}, Case{2019, 5, 1, "令和", "1"},
        Case{2019, 4, 30, "平成", "31"}}) {
    HeaderEntry entry{SheetData()};
    entry.ProposeDate(c.year, c.month, c.day);
    EXPECT_EQ(entry.Line(header::kEra), Sjis(c.era)) << c.year;
    EXPECT_EQ(entry.Line(header::kYear), c.era_year) << c.year;
    EXPECT_EQ(entry.Line(header::kMonth), std::to_string(c.month));
    EXPECT_EQ(entry.Line(header::kDay), std::to_string(c.day));
  }
  // Any part stored: the date is the user's, as it is.
  SheetData sheet;
  sheet.SetHeader(header::kMonth, "4");
  HeaderEntry entry(sheet);
  entry.ProposeDate(2026, 12, 13);
  EXPECT_EQ(entry.Line(header::kEra), "");
  EXPECT_EQ(entry.Line(header::kMonth), "4");
}

}  // namespace
}  // namespace farn6
