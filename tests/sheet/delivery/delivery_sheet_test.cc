/*
 * Tests how delivery files become a sheet. ImportDelivery reads a real boring file and an optional
 * summary file, and FillSheetFromDelivery fills a sheet from BoringData built in code, taking
 * samples that ChooseSoilTestSamples picked first. Each case starts from NewSheet, so test items
 * are found by their CP932 names in the default formats. Each checks both the sheet's tables and
 * the counts and lists of the DeliveryReport. The cases cover N-value rows, layer names composed
 * through the register, observations and colours, test values placed or reported, how samples are
 * chosen, and the sample limit.
 */
#include "sheet/delivery/delivery_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet/delivery/boring_reader.h"
#include "sheet/delivery/delivery_import.h"
#include "sheet/delivery/soil_test_reader.h"
#include "sheet/model/shw_file.h"
#include "tests/sheet/delivery/delivery_fixture.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::DefaultJacicNames;
using testing::RealDeliveries;
using testing::Sjis;

// A new sheet: the default test formats and nothing else.
SheetData NewSheet() {
  // Only the formats are copied from the defaults; header, layers and tests stay as a
  // default-constructed SheetData. If the read fails, a failure is recorded and the formats stay
  // default too.
  SheetData sheet;
  std::error_code ec;
  SheetData defaults;
  EXPECT_TRUE(
      ReadSheetFile(testing::SourceDir() / "resources/install/dDflt.shw",
                    defaults, false)
          .ok());
  sheet.formats = defaults.formats;
  return sheet;
}

// The test item named `name` (CP932 of UTF-8 `name`) in the formats.
int Item(const SheetData& sheet, const char* name) {
  // A linear search that returns the first item, from 1 to kItems, whose format name equals the
  // CP932 form of `name`. When none matches, a failure is recorded and 0 is returned.
  for (int k = 1; k <= SheetData::kItems; ++k)
    if (sheet.formats.Get(k, format_field::kName) == Sjis(name)) return k;
  ADD_FAILURE() << "no item " << name;
  return 0;
}

// Counts leading rows whose `key` field is non-empty, capped at table.rows(). An empty key ends
// the count, so rows after a gap are not counted.
int Rows(const TextTable& table, int key) {
  int rows = 0;
  while (rows < table.rows() && !table.Get(rows + 1, key).empty()) ++rows;
  return rows;
}

// A null `summary` leaves `st` empty, so ImportDelivery gets the boring path alone.
DeliveryImport Import(const char* boring, const char* summary,
                      SheetData& sheet) {
  std::optional<fs::path> st;
  if (summary != nullptr) st = RealDeliveries() / summary;
  return ImportDelivery(RealDeliveries() / boring, st, DefaultJacicNames(),
                        sheet);
}

// One real boring with its summary: the counts in the report, the header, and sample layer,
// N-value and test rows.
TEST(DeliverySheetTest, RealDeliveryFillsEveryTable) {
  SheetData sheet = NewSheet();
  const DeliveryImport made =
      Import("18000103101900768/DATA/BED0002.XML",
             "18000103101900768/TEST/STB0002.XML", sheet);
  ASSERT_TRUE(made.ok) << made.error;
  EXPECT_EQ(made.report.layers, 13);
  EXPECT_EQ(made.report.nvalues, 20);
  EXPECT_EQ(made.report.samples, 9);
  EXPECT_EQ(made.report.values_placed, 141);  // every value of the file
  EXPECT_TRUE(made.report.unplaced_values.empty());
  EXPECT_EQ(Rows(sheet.layers, layer_field::kDepth), 13);
  EXPECT_EQ(Rows(sheet.nvalues, nvalue_field::kDepth), 20);

  EXPECT_EQ(sheet.Header(header::kStation), "R1.B-2");
  EXPECT_EQ(sheet.Header(header::kElevation), "1.07");
  EXPECT_EQ(sheet.Header(header::kLatitude), Sjis("35°31′29.8937″"));
  EXPECT_EQ(sheet.Header(header::kWaterLevel), "-0.79");
  EXPECT_EQ(sheet.Header(header::kEra), Sjis("平成"));  // arranged 2007-07-22
  EXPECT_EQ(sheet.Header(header::kYear), "19");
  // The header is marked multi-data. A boring filled without a summary gets "0" instead, as
  // WithoutSummaryTheBoringSamplesAreTheSamples shows.
  EXPECT_EQ(sheet.Header(header::kMultiData), "1");

  // Layers: composed names and patterns, colour, the file's symbol.
  EXPECT_EQ(sheet.layers.Get(5, layer_field::kName), Sjis("シルト混り砂"));
  EXPECT_EQ(sheet.layers.Get(5, layer_field::kPattern), "204.1");
  EXPECT_EQ(sheet.layers.Get(5, layer_field::kSymbol), "S-M");
  EXPECT_EQ(sheet.layers.Get(5, layer_field::kColour), Sjis("黒灰"));
  EXPECT_EQ(sheet.layers.Get(13, layer_field::kPattern), "10092.0");

  // Stages as the N-value dialog stores them: 6, 6/11, 5/9 reach 30 cm.
  EXPECT_EQ(sheet.nvalues.Get(1, nvalue_field::kStage2), "6/11");
  // The N value is the blow total: 6 + 6 + 5 = 17 over 10 + 11 + 9 = 30 cm.
  EXPECT_EQ(sheet.nvalues.Get(1, nvalue_field::kNValue), "17");
  // A drive stopped short of 30 cm keeps blows over centimetres, here 50 blows over 21 cm.
  EXPECT_EQ(sheet.nvalues.Get(20, nvalue_field::kNValue), "50/21");

  // TW2-1 at 5.60 m has two unconfined compression specimens.
  const int qu = Item(sheet, "一軸圧縮強さ");
  // Scans rows 1 to 144 and stops at the first row numbered TW2-1; `row` stays 0 if there is none,
  // which the assertion catches.
  int row = 0;
  for (int r = 1; r <= 144 && row == 0; ++r)
    if (sheet.tests.Get(r, test_field::kSampleNumber) == "TW2-1") row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(sheet.tests.Get(row, qu), "61.8");
  // The second specimen takes the next row, with data number "2".
  EXPECT_EQ(sheet.tests.Get(row + 1, qu), "55.6");
  EXPECT_EQ(sheet.tests.Get(row + 1, test_field::kDataNumber), "2");
  EXPECT_EQ(sheet.tests.Get(row, Item(sheet, "湿潤密度")), "1.796");
  EXPECT_EQ(sheet.tests.Get(row, Item(sheet, "土粒子の密度")), "2.750");
  EXPECT_EQ(sheet.tests.Get(row, Item(sheet, "試験方法")),
            Sjis("土の段階載荷による圧密試験"));
  // Both specimens share one column of the multi-data sheet.
  bool together = false;
  // Column entries hold row numbers as text. The search is for a column whose first two entries
  // are the two specimen rows.
  for (int c = 1; c <= SheetData::kColumns; ++c)
    together = together || (sheet.columns.Get(c, 1) == std::to_string(row) &&
                            sheet.columns.Get(c, 2) == std::to_string(row + 1));
  EXPECT_TRUE(together);
}

// A null summary means the boring file alone is imported, so only borings with test files expect
// samples above 0.
TEST(DeliverySheetTest, EveryRealBoringConvertsWithCountsOfItsFiles) {
  struct Case {
    const char* boring;
    const char* summary;
    int layers, nvalues, samples;
  };
  const Case cases[] = {
      {"18000230652004105/DATA/BED0001.XML", nullptr, 2, 11, 0},
      {"18000230652004105/DATA/BED0002.XML",
       "18000230652004105/TEST/STB0002.XML", 5, 9, 2},
      {"18000230652004105/DATA/BED0003.XML",
       "18000230652004105/TEST/STB0003.XML", 4, 19, 3},
      {"18000230652004105/DATA/BED0004.XML", nullptr, 3, 0, 0},
      {"18000103101301603/DATA/BED0001.XML",
       "18000103101301603/TEST/STB0001.XML", 16, 31, 9},
      {"18000103101900768/DATA/BED0001.XML",
       "18000103101900768/TEST/STB0001.XML", 8, 15, 6},
      {"18000187002310092/DATA/BED0001.XML",
       "18000187002310092/TEST/STLIST.XML", 3, 11, 1},
      {"18000230961303420/DATA/BED0001.XML", nullptr, 7, 14, 4},
      {"18000230962100519/DATA/BED0001.XML", nullptr, 3, 12, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boring);
    SheetData sheet = NewSheet();
    const DeliveryImport made = Import(c.boring, c.summary, sheet);
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_EQ(made.report.layers, c.layers);
    EXPECT_EQ(made.report.nvalues, c.nvalues);
    EXPECT_EQ(made.report.samples, c.samples);
    // None of these files has an SPT row without blows, so the list of skipped depths stays empty.
    EXPECT_TRUE(made.report.spt_without_blows.empty());
    EXPECT_EQ(sheet.LayerCount(), c.layers);
  }
}

// A boring of one layer and one SPT row, with the parts a case sets.
BoringData OneBoring() {
  // Version k300, one layer with bottom "5.00" and symbol "S", and no SPT rows, which each case
  // adds.
  BoringData boring;
  boring.version = DeliveryVersion::k300;
  boring.heading.boring_name = "B-1";
  boring.heading.boring_number = "0002";
  boring.layers.push_back({"5.00", Sjis("砂"), "S", "", "", {}});
  return boring;
}

// Worked cases: 3, 4 and 5 blows over 10 cm each give N "12". Stopping at 20/10 then 30/5 gives
// "50/15". A total of "00" over 45 gives " 0/45" with no stage. A bare total "8" is padded to "
// 8". An ASCII comma in a remark becomes a full-width comma. A row with no blows gives no row, and
// its depth is listed.
TEST(DeliverySheetTest, SptRowsAsTheNValueDialogStoresThem) {
  struct Case {
    const char* what;
    SptTest test;
    const char* n;  // nullptr: no row
    const char* stage1;
    const char* remark;
  };
  const Case cases[] = {
      {"three full stages",
       {"1.15", {{"3", "10"}, {"4", "10"}, {"5", "10"}}, "12", "30", ""},
       "12",
       "3",
       ""},
      {"stopped in the second stage",
       {"2.15", {{"20", "10"}, {"30", "5"}}, "50", "15", ""},
       "50/15",
       "20",
       ""},
      {"self-sinking with penetration",
       {"3.15", {}, "00", "45", Sjis("自沈")},
       " 0/45",
       "",
       "自沈"},
      {"totals alone", {"4.15", {}, "8", "30", ""}, " 8", "", ""},
      {"remark with a comma",
       {"5.15", {}, "60", "30", "a,b"},
       "60",
       "",
       "a，b"},
      {"no blows at all", {"6.15", {{"", "10"}}, "", "", ""}, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoringData boring = OneBoring();
    boring.spt.push_back(c.test);
    SheetData sheet = NewSheet();
    const DeliveryReport report =
        FillSheetFromDelivery(boring, nullptr, {}, DefaultJacicNames(), sheet);
    if (c.n == nullptr) {
      EXPECT_EQ(report.nvalues, 0);
      EXPECT_EQ(report.spt_without_blows, std::vector<std::string>{"6.15"});
      EXPECT_TRUE(sheet.nvalues.Get(1, nvalue_field::kDepth).empty());
      continue;
    }
    EXPECT_EQ(report.nvalues, 1);
    EXPECT_EQ(sheet.nvalues.Get(1, nvalue_field::kDepth), c.test.depth);
    EXPECT_EQ(sheet.nvalues.Get(1, nvalue_field::kNValue), c.n);
    EXPECT_EQ(sheet.nvalues.Get(1, nvalue_field::kStage1), c.stage1);
    // The expected remark is converted with Sjis, because the sheet keeps CP932 text.
    EXPECT_EQ(sheet.nvalues.Get(1, nvalue_field::kRemark), Sjis(c.remark));
  }
}

// The file's name is looked up in the register. "盛土(砂質土)" is split into name and auxiliary name,
// and a spelling such as "混じり" can be stored as "混り". A name that composes to nothing keeps its
// text with no pattern and is listed in uncomposed_names.
TEST(DeliverySheetTest, LayerNamesComposeThroughTheRegister) {
  struct Case {
    const char* file_name;
    const char* name;  // stored
    const char* pattern;
    const char* auxiliary;
    bool uncomposed;
  };
  const Case cases[] = {
      {"礫混じり粘土", "礫混り粘土", "601.2", "", false},
      {"砂混りシルト質粘土", "砂混りシルト質粘土", "623.2", "", false},
      {"砂質土", "砂質土", "1500.1", "", false},
      {"砂・シルト互層", "砂・シルト互層", "90205.3", "", false},
      {"盛土(砂質土)", "盛土", "10000.0", "砂質土", false},
      {"玉石混じり礫", "玉石混じり礫", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    BoringData boring = OneBoring();
    boring.layers[0].name = Sjis(c.file_name);
    SheetData sheet = NewSheet();
    const DeliveryReport report =
        FillSheetFromDelivery(boring, nullptr, {}, DefaultJacicNames(), sheet);
    EXPECT_EQ(sheet.layers.Get(1, layer_field::kName), Sjis(c.name));
    EXPECT_EQ(sheet.layers.Get(1, layer_field::kPattern), c.pattern);
    EXPECT_EQ(sheet.layers.Get(1, layer_field::kAuxiliaryName),
              Sjis(c.auxiliary));
    EXPECT_EQ(report.uncomposed_names.size(), c.uncomposed ? 1u : 0u);
    // Line() is searched for the UTF-8 file name, so the report line is UTF-8 text while the sheet
    // holds CP932.
    EXPECT_EQ(report.Line().find(c.file_name) != std::string::npos,
              c.uncomposed);
  }
}

// The "\\n" in the source is a backslash and an n, which the sheet turns into a space. Layer 2,
// from 5.00 to 9.00, takes the colours at 7.00 and 9.00 joined by ・, not the one at 5.00. The
// observation at 12.00 to 13.00 fits no layer and is counted as unplaced.
TEST(DeliverySheetTest, ObservationsAndColoursGoToTheirLayers) {
  BoringData boring = OneBoring();
  boring.layers.push_back({"9.00", Sjis("粘土"), "C", "", "", {}});
  boring.colours = {{"", "5.00", Sjis("灰")},
                    {"", "7.00", Sjis("暗灰")},
                    {"", "9.00", Sjis("黒")}};
  boring.observations = {{"0.00", "5.00", Sjis("細砂主体。\\n含水多い。")},
                         {"5.00", "9.00", Sjis("粘性強い。")},
                         {"12.00", "13.00", Sjis("どこにもない")}};
  SheetData sheet = NewSheet();
  const DeliveryReport report =
      FillSheetFromDelivery(boring, nullptr, {}, DefaultJacicNames(), sheet);
  EXPECT_EQ(sheet.layers.Get(1, layer_field::kAuxiliaryName),
            Sjis("細砂主体。 含水多い。"));
  EXPECT_EQ(sheet.layers.Get(2, layer_field::kColour), Sjis("暗灰・黒"));
  EXPECT_EQ(report.unplaced_observations, 1);
}

SoilTestSample Sample(const char* number, const char* top, const char* bottom,
                      std::vector<SoilTestValue> values) {
  return {number, "1", top, bottom, std::move(values)};
}

// P-1 comes first although listed second, because samples go in depth order. D50 finds the 50%
// grain size item, and a liquid limit of "-1" becomes "NP" and is counted as non-plastic. Shear
// angles land one field after the item named 全応力 or 有効応力. Of the 7 values, 6 are placed. The
// maximum dry density has no item and is reported with its value.
TEST(DeliverySheetTest, TestValuesFindTheirItemsOrAreReported) {
  SoilTestData tests;
  tests.sites.push_back(
      {"B-1",
       "BRG0002",
       {Sample("P-2", "3.15", "3.45",
               {{Sjis("粒度"), "D50", "0.25", 1},
                {Sjis("コンシステンシー特性"), Sjis("液性限界"), "-1", 1},
                {Sjis("せん断"), Sjis("せん断抵抗角_全応力"), "31.5", 1},
                {Sjis("せん断"), Sjis("せん断抵抗角_有効応力"), "33.0", 1},
                {Sjis("締固め"), Sjis("最大乾燥密度"), "1.652", 1},
                {Sjis("その他"), Sjis("強熱減量"), "8.1", 1}}),
        Sample("P-1", "1.15", "1.45",
               {{Sjis("一般"), Sjis("土粒子密度"), "2.65", 1}})}});
  // The file name's number 0002 matches the folder BRG0002, which holds these samples.
  ChosenSamples chosen =
      ChooseSoilTestSamples(tests, OneBoring(), "BED0002.XML");
  ASSERT_EQ(chosen.samples.size(), 2u);
  SheetData sheet = NewSheet();
  const DeliveryReport report = FillSheetFromDelivery(
      OneBoring(), &tests, chosen, DefaultJacicNames(), sheet);
  // Depth order.
  EXPECT_EQ(sheet.tests.Get(1, test_field::kSampleNumber), "P-1");
  EXPECT_EQ(sheet.tests.Get(1, Item(sheet, "土粒子の密度")), "2.65");
  EXPECT_EQ(sheet.tests.Get(2, Item(sheet, "50%粒径")), "0.25");
  EXPECT_EQ(sheet.tests.Get(2, Item(sheet, "液性限界")), "NP");
  EXPECT_EQ(sheet.tests.Get(2, Item(sheet, "全応力") + 1), "31.5");
  EXPECT_EQ(sheet.tests.Get(2, Item(sheet, "有効応力") + 1), "33.0");
  EXPECT_EQ(sheet.tests.Get(2, Item(sheet, "強熱減量")), "8.1");
  EXPECT_EQ(report.values_placed, 6);
  EXPECT_EQ(report.non_plastic, 1);
  ASSERT_EQ(report.unplaced_values.size(), 1u);
  EXPECT_NE(report.Line().find("最大乾燥密度"), std::string::npos);
  EXPECT_NE(report.Line().find("1.652"), std::string::npos);

  // A format row left free takes the value under its own name.
  SheetData free = NewSheet();
  // The item name is written in full-width letters, as the default formats hold it. Clearing every
  // format field of that row frees it, so the next fill puts the unplaced value there under its
  // own item name.
  const int pH = Item(free, "ｐＨ");
  for (int f = 1; f <= SheetData::kFormatFields; ++f)
    free.formats.Set(pH, f, "");
  const DeliveryReport placed = FillSheetFromDelivery(
      OneBoring(), &tests, chosen, DefaultJacicNames(), free);
  EXPECT_TRUE(placed.unplaced_values.empty());
  EXPECT_EQ(free.formats.Get(pH, format_field::kName), Sjis("最大乾燥密度"));
  EXPECT_EQ(free.tests.Get(2, pH), "1.652");
}

// BED0002 finds folder BRG0002 and so sample "c", even though another site bears the boring's
// name. BED0003 has no folder, so the name B-1 picks "b". With the name "X" and no number in
// "B.XML", boring number 0002 gives "c" again. With number 0042 nothing matches, so the boring
// sample at 4.00 to 4.30 picks "d" by depth. With two sites named B-1, the name is returned as
// ambiguous.
TEST(DeliverySheetTest, SamplesAreChosenByFolderNameNumberOrDepth) {
  BoringData boring = OneBoring();
  boring.samples.push_back({"4.00", "4.30", "S-9", "", ""});
  SoilTestData tests;
  tests.sites = {
      {"B-9", "BRG0009", {Sample("a", "1.00", "1.30", {})}},
      {"B-1", "BRG0005", {Sample("b", "2.00", "2.30", {})}},
      {"B-7", "BRG0002", {Sample("c", "3.00", "3.30", {})}},
      {"B-8", "BRG0008", {Sample("d", "4.00", "4.30", {})}},
  };
  // The folder of the file's number comes first.
  EXPECT_EQ(
      ChooseSoilTestSamples(tests, boring, "BED0002.XML").samples.at(0).number,
      "c");
  // Then the boring's name.
  EXPECT_EQ(
      ChooseSoilTestSamples(tests, boring, "BED0003.XML").samples.at(0).number,
      "b");
  // Then the boring's number.
  boring.heading.boring_name = "X";
  EXPECT_EQ(ChooseSoilTestSamples(tests, boring, "B.XML").samples.at(0).number,
            "c");
  // Then the samples of matching depths.
  boring.heading.boring_number = "0042";
  const ChosenSamples by_depth =
      ChooseSoilTestSamples(tests, boring, "BED0003.XML");
  EXPECT_TRUE(by_depth.by_depth);
  ASSERT_EQ(by_depth.samples.size(), 1u);
  EXPECT_EQ(by_depth.samples[0].number, "d");
  // Two sites of the boring's name: refused.
  boring.heading.boring_name = "B-1";
  tests.sites[0].site_name = "B-1";
  EXPECT_EQ(ChooseSoilTestSamples(tests, boring, "BED0003.XML").ambiguous,
            "B-1");
}

// Boring samples are sorted by depth, so P-1 at 1.00 comes first. Each sample gets its own column,
// and the header says single-data.
TEST(DeliverySheetTest, WithoutSummaryTheBoringSamplesAreTheSamples) {
  BoringData boring = OneBoring();
  boring.samples = {{"2.00", "2.45", "P-2", "", ""},
                    {"1.00", "1.45", "P-1", "", ""}};
  SheetData sheet = NewSheet();
  const DeliveryReport report =
      FillSheetFromDelivery(boring, nullptr, {}, DefaultJacicNames(), sheet);
  EXPECT_EQ(report.samples, 2);
  EXPECT_EQ(sheet.tests.Get(1, test_field::kSampleNumber), "P-1");
  EXPECT_EQ(sheet.tests.Get(2, test_field::kDepth), "2.00");
  EXPECT_EQ(sheet.columns.Get(1, 1), "1");
  EXPECT_EQ(sheet.columns.Get(2, 1), "2");
  EXPECT_EQ(sheet.Header(header::kMultiData), "0");
}

// Depths 0.00 to 149.00 go in order. The sheet keeps kSamples of them, the remaining 150 -
// kSamples are counted as over the limit, and the report line mentions 144.
TEST(DeliverySheetTest, MoreSamplesThanTheSheetHoldsAreCounted) {
  BoringData boring = OneBoring();
  for (int i = 0; i < 150; ++i)
    boring.samples.push_back(
        {std::to_string(i) + ".00", "", "P" + std::to_string(i), "", ""});
  SheetData sheet = NewSheet();
  const DeliveryReport report =
      FillSheetFromDelivery(boring, nullptr, {}, DefaultJacicNames(), sheet);
  EXPECT_EQ(report.samples, SheetData::kSamples);
  EXPECT_EQ(report.samples_over_limit, 150 - SheetData::kSamples);
  EXPECT_NE(report.Line().find("144"), std::string::npos);
}

}  // namespace
}  // namespace farn6
