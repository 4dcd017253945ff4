// The written delivery: every file valid against its official DTD, the
// sheet's values where the files keep them, and refusals that write nothing.
#include "sheet/delivery/delivery_writer.h"

#include <gtest/gtest.h>

#include "common/text/cp932.h"
#include "sheet/delivery/boring_xml_writer.h"
#include "sheet/delivery/delivery_write_string_ids.h"
#include "sheet/delivery/soil_test_xml_writer.h"
#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"
#include "tests/support/xml_query.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::Sjis;
using testing::XmlQuery;

fs::path Dtds() { return testing::SourceDir() / "resources/install/Dtd"; }

SheetData ReadSheet(const fs::path& path) {
  SheetData sheet;
  EXPECT_TRUE(ReadSheetFile(path, sheet, false).ok()) << path;
  return sheet;
}

// The default formats with a small boring: what each writer rule needs.
SheetData Fixture() {
  // Besides the default formats, the heading carries characters that must be escaped (& and < >),
  // a character found only in CP932, a signed elevation, degree-minute-second positions and a
  // negative water level.
  SheetData s = ReadSheet(testing::SourceDir() / "resources/install/dDflt.shw");
  s.SetHeader(header::kTitle1, Sjis("霧ヶ丘 調査 & <試験>"));
  s.SetHeader(header::kTitle2, Sjis("第①工区"));
  s.SetHeader(header::kStation, Sjis("B-1"));
  s.SetHeader(header::kEra, Sjis("平成"));
  s.SetHeader(header::kYear, "29");
  s.SetHeader(header::kMonth, "9");
  s.SetHeader(header::kDay, "28");
  s.SetHeader(header::kEngineer, Sjis("試験 次郎"));
  s.SetHeader(header::kCompany, Sjis("霧ヶ丘地質株式会社"));
  s.SetHeader(header::kElevation, "+4.05");
  s.SetHeader(header::kLatitude, Sjis("34°38′52″"));
  s.SetHeader(header::kLongitude, Sjis("135°24′10.5″"));
  s.SetHeader(header::kWaterLevel, "-1.20");
  s.SetHeader(header::kWaterCondition, Sjis("泥水"));
  // Bottom depth, name, auxiliary name, colour and symbol. The second layer has no auxiliary name,
  // so it yields no observation.
  const char* layers[][5] = {{"1.50", "埋土", "砂混り礫", "褐灰", "B"},
                             {"6.00", "粘土", "", "暗緑灰", "C"}};
  for (int r = 0; r < 2; ++r) {
    s.layers.Set(r + 1, layer_field::kDepth, layers[r][0]);
    s.layers.Set(r + 1, layer_field::kName, Sjis(layers[r][1]));
    s.layers.Set(r + 1, layer_field::kAuxiliaryName, Sjis(layers[r][2]));
    s.layers.Set(r + 1, layer_field::kColour, Sjis(layers[r][3]));
    s.layers.Set(r + 1, layer_field::kSymbol, layers[r][4]);
  }
  // depth, N, stages, remark: a full drive, a short one, self-sinking, the
  // N value alone, and a depth with no test at all.
  const char* nvalues[][6] = {{"1.15", "11", "3", "4", "4", ""},
                              {"2.15", "50/24", "20", "22", "8/4", ""},
                              {"3.15", " 0", "0", "0", "0", "自沈"},
                              {"4.15", "50/18", "", "", "", ""},
                              {"5.15", "", "", "", "", ""}};
  for (int r = 0; r < 5; ++r) {
    s.nvalues.Set(r + 1, nvalue_field::kDepth, nvalues[r][0]);
    s.nvalues.Set(r + 1, nvalue_field::kNValue, nvalues[r][1]);
    for (int k = 0; k < 3; ++k)
      s.nvalues.Set(r + 1, nvalue_field::kStage1 + k, nvalues[r][2 + k]);
    s.nvalues.Set(r + 1, nvalue_field::kRemark, Sjis(nvalues[r][5]));
  }
  // Item fields of the default formats.
  constexpr int kWet = 4, kLiquidityIndex = 22, kClassName = 23, kQu = 30,
                kStrain = 31, kPhi = 36, kMethod = 44;
  s.tests.Set(1, test_field::kSampleNumber, "T-1");
  s.tests.Set(1, test_field::kDepth, "2.00");
  s.tests.Set(1, test_field::kDepthBottom, "2.80");
  s.tests.Set(1, kWet, "1.476");
  s.tests.Set(1, kLiquidityIndex, "0.90");
  // The @ in the class name does not survive into the summary, which writes "粘土（高液性限界）".
  s.tests.Set(1, kClassName, Sjis("粘土@（高液性限界）"));
  s.tests.Set(1, kQu, "42.9");
  s.tests.Set(1, kStrain, "5.5");
  s.tests.Set(1, kPhi, "11.1");
  s.tests.Set(1, kMethod, Sjis("固定ピストン"));
  return s;
}

TEST(DeliveryWriterTest, BoringFileHoldsTheSheetsHeadingLayersAndTests) {
  const SheetData sheet = Fixture();
  BoringCounts counts;
  // The arguments 2 and 3 come back as the boring's sequence number and the boring total.
  const std::string bytes = BoringXml(sheet, 2, 3, &counts);
  // An rfind at position 0 checks that the bytes begin with the Shift_JIS declaration.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0),
            0u);
  // ① is a CP932 character Shift_JIS proper lacks: a character reference
  // keeps it in a file any Shift_JIS reader takes; the rest are its bytes.
  EXPECT_NE(bytes.find(Sjis("第") + "&#x2460;" + Sjis("工区")),
            std::string::npos);
  const XmlQuery q(bytes);
  ASSERT_TRUE(q.ok());
  EXPECT_EQ(q.Text("/*/@DTD_version"), "4.00");
  EXPECT_EQ(q.Text("//調査名"), "霧ヶ丘 調査 & <試験>");
  EXPECT_EQ(q.Text("//事業工事名"), "第①工区");
  EXPECT_EQ(q.Text("//ボーリング名"), "B-1");
  EXPECT_EQ(q.Text("//ボーリング総数"), "3");
  EXPECT_EQ(q.Text("//ボーリング連番"), "2");
  // Longitude comes before latitude, as degrees, minutes and seconds: 135 24 10.5, then 34 38 52.
  EXPECT_EQ(q.Texts("//経度緯度情報/*[position() <= 6]"),
            (std::vector<std::string>{"135", "24", "10.5", "34", "38", "52"}));
  EXPECT_EQ(q.Text("//調査会社_名称"), "霧ヶ丘地質株式会社");
  // The sheet's "+4.05" is written without its sign.
  EXPECT_EQ(q.Text("//孔口標高"), "4.05");
  EXPECT_EQ(q.Text("//総削孔長"), "6.00");  // the last layer's bottom

  EXPECT_EQ(counts.layers, 2);
  EXPECT_EQ(q.Texts("//工学的地質区分名現場土質名_工学的地質区分名現場土質名"),
            (std::vector<std::string>{"埋土", "粘土"}));
  EXPECT_EQ(q.Texts("//色調_色調名"),
            (std::vector<std::string>{"褐灰", "暗緑灰"}));
  // Layer 1's auxiliary name becomes an observation spanning 0.00 to its bottom at 1.50.
  EXPECT_EQ(q.Texts("//観察記事/*"),
            (std::vector<std::string>{"0.00", "1.50", "砂混り礫"}));

  // Penetration in millimetres; "8/4" is 8 blows over 4 cm.
  EXPECT_EQ(counts.nvalues, 4);
  EXPECT_EQ(q.Texts("//標準貫入試験_開始深度"),
            (std::vector<std::string>{"1.15", "2.15", "3.15", "4.15"}));
  EXPECT_EQ(q.Texts("//標準貫入試験[2]/*"),
            (std::vector<std::string>{"2.15", "20", "100", "22", "100", "8",
                                      "40", "50", "240"}));
  EXPECT_EQ(q.Texts("//標準貫入試験[3]/*"),
            (std::vector<std::string>{"3.15", "0", "100", "0", "100", "0",
                                      "100", "0", "300", "自沈"}));
  EXPECT_EQ(q.Texts("//標準貫入試験[4]/*"),
            (std::vector<std::string>{"4.15", "50", "180"}));

  EXPECT_EQ(counts.samples, 1);
  // Top, bottom, sample number, an empty field, and the sampling method.
  EXPECT_EQ(
      q.Texts("//試料採取/*"),
      (std::vector<std::string>{"2.00", "2.80", "T-1", "", "固定ピストン"}));
  // The water level "-1.20" is written as the depth 1.20, after the condition.
  EXPECT_EQ(q.Texts("//孔内水位/*"),
            (std::vector<std::string>{"", "", "泥水", "1.20"}));
}

// One sample written as a summary. The era year, month and day become a hyphenated date, and the
// folder name comes from number 1.
TEST(DeliveryWriterTest, SummaryPutsItemsInTheirElementsAndTheRestInOthers) {
  const SoilTestXmlResult result = SoilTestXml(Fixture(), 1);
  const XmlQuery q(result.bytes);
  ASSERT_TRUE(q.ok());
  EXPECT_EQ(q.Text("//整理年月日"), "2017-09-28");
  EXPECT_EQ(q.Text("//整理担当者"), "試験 次郎");
  EXPECT_EQ(q.Text("//フォルダ名"), "BRG0001");
  EXPECT_EQ(q.Texts("//試料情報/*"),
            (std::vector<std::string>{"T-1", "1", "", "2.00", "2.80"}));
  EXPECT_EQ(q.Text("//一般/湿潤密度"), "1.476");
  // Groups without a value are left out, as are their empty children.
  EXPECT_EQ(q.Count("//粒度"), 0u);
  // Only the wet density has a value in this group, so it is the group's one child.
  EXPECT_EQ(q.Count("//一般/*"), 1u);
  EXPECT_EQ(q.Text("//分類/地盤材料の分類名"), "粘土（高液性限界）");
  EXPECT_EQ(q.Texts("//一軸圧縮/*"), (std::vector<std::string>{"42.9", "5.5"}));
  EXPECT_EQ(q.Text("//せん断/せん断抵抗角_全応力"), "11.1");
  // The liquidity index and sampling method have no element of their own, so each goes under その他
  // as a name followed by its value.
  EXPECT_EQ(q.Texts("//その他/*"),
            (std::vector<std::string>{"液性指数", "0.90", "採取方法",
                                      "固定ピストン"}));
  EXPECT_EQ(result.samples, 1);
  // Seven values: wet density, liquidity index, class name, unconfined strength, strain, shear
  // angle and method.
  EXPECT_EQ(result.values, 7);
  EXPECT_TRUE(result.unwritten.empty());
}

// Rows 1 to 3 share sample T-1 with data numbers 1 to 3. Their unconfined strengths 42.9, 42 and
// 43 repeat inside one 試験情報. Row 3's wet density is not written, because row 1 already holds that
// item for the sample.
TEST(DeliveryWriterTest, SpecimensOfOneSampleRepeatTheirGroups) {
  SheetData sheet = Fixture();
  sheet.SetHeader(header::kMultiData, "1");
  constexpr int kWet = 4, kQu = 30;
  sheet.tests.Set(1, test_field::kDataNumber, "1");
  for (int n = 2; n <= 3; ++n) {
    sheet.tests.Set(n, test_field::kSampleNumber, "T-1");
    sheet.tests.Set(n, test_field::kDepth, "2.00");
    sheet.tests.Set(n, test_field::kDepthBottom, "2.80");
    sheet.tests.Set(n, test_field::kDataNumber, std::to_string(n));
    sheet.tests.Set(n, kQu, std::to_string(40 + n));
  }
  sheet.tests.Set(3, kWet, "1.500");  // held once a sample: reported
  const SoilTestXmlResult result = SoilTestXml(sheet, 1);
  const XmlQuery q(result.bytes);
  EXPECT_EQ(q.Count("//試験情報"), 1u);
  EXPECT_EQ(q.Texts("//一軸圧縮/一軸圧縮強さ"),
            (std::vector<std::string>{"42.9", "42", "43"}));
  ASSERT_EQ(result.unwritten.size(), 1u);
  EXPECT_EQ(result.unwritten[0].item, Sjis("湿潤密度"));
  EXPECT_EQ(result.unwritten[0].value, "1.500");
  // A single-data sheet keeps each row a sample of its own.
  sheet.SetHeader(header::kMultiData, "0");
  EXPECT_EQ(XmlQuery(SoilTestXml(sheet, 1).bytes).Count("//試験情報"), 3u);
}

// Every shipped sample sheet, delivered together, validates.
TEST(DeliveryWriterTest, DeliveryOfTheSamplesIsValidAgainstTheOfficialDtds) {
  std::vector<SheetData> sheets;
  std::vector<DeliverySheet> input;
  for (const char* name :
       {"alluvial_jacic.shw", "reclaimed_multi.shw", "terrace_simple.shw"}) {
    sheets.push_back(ReadSheet(testing::SourceDir() / "samples" / name));
  }
  sheets.push_back(Fixture());
  const char* names[] = {"alluvial", "reclaimed", "terrace", "fixture"};
  for (size_t i = 0; i < sheets.size(); ++i)
    input.push_back({names[i], &sheets[i]});
  ScratchDir dir;
  const fs::path out = dir / "delivery";
  DeliveryOptions options{Dtds(), "sht 6.3", {}};
  const DeliveryResult result = WriteDelivery(input, out, options);
  ASSERT_TRUE(result.ok);
  // File names come back sorted, and the four sheets get numbers 0001 to 0004 in input order.
  EXPECT_EQ(
      testing::FileNames(out),
      (std::vector<std::string>{"BORING.XML", "BRG0200.DTD", "DATA", "TEST"}));
  EXPECT_EQ(
      testing::FileNames(out / "DATA"),
      (std::vector<std::string>{"BED0001.XML", "BED0002.XML", "BED0003.XML",
                                "BED0004.XML", "BED0400.DTD"}));
  EXPECT_EQ(
      testing::FileNames(out / "TEST"),
      (std::vector<std::string>{"ST0400.DTD", "STB0001.XML", "STB0002.XML",
                                "STB0003.XML", "STB0004.XML"}));
  // The DTDs as published, byte for byte.
  for (const char* dtd :
       {"BRG0200.DTD", "DATA/BED0400.DTD", "TEST/ST0400.DTD"}) {
    // Each output DTD is compared with its source file by file name.
    EXPECT_EQ(testing::ReadWholeFile(out / dtd),
              testing::ReadWholeFile(Dtds() / fs::path(dtd).filename()));
  }
  // An empty result from DtdComplaints means the file validated against the DTD.
  EXPECT_EQ(testing::DtdComplaints(out / "BRG0200.DTD", out / "BORING.XML"),
            "");
  for (int n = 1; n <= 4; ++n) {
    const fs::path bed = out / "DATA" / DeliveryFileName("BED", n, "XML");
    const fs::path stb = out / "TEST" / DeliveryFileName("STB", n, "XML");
    EXPECT_EQ(testing::DtdComplaints(out / "DATA/BED0400.DTD", bed), "");
    EXPECT_EQ(testing::DtdComplaints(out / "TEST/ST0400.DTD", stb), "");
  }
  const XmlQuery index(testing::ReadWholeFile(out / "BORING.XML"));
  EXPECT_EQ(index.Texts("//ボーリング交換用データファイル名"),
            (std::vector<std::string>{"BED0001.XML", "BED0002.XML",
                                      "BED0003.XML", "BED0004.XML"}));
  // The multi-data sample's specimens kept their own densities: reported.
  bool reported = false;
  // A report message for a sheet begins with that sheet's input name and ": ".
  for (const Message& m : result.report)
    reported = reported || MessageText(m).find("reclaimed: ") == 0;
  EXPECT_TRUE(reported);
}

// The refusals are a sheet with no layers, two sheets with the same boring name, a DTD folder that
// does not exist, and no sheets at all. Each must return not ok with errors and must leave no
// output folder.
TEST(DeliveryWriterTest, RefusedDeliveriesWriteNothing) {
  SheetData no_layers = Fixture();
  no_layers.layers.Clear();
  SheetData twin = Fixture();  // the same boring name
  const SheetData good = Fixture();
  const struct {
    std::vector<const SheetData*> sheets;
    fs::path dtds;
  } cases[] = {
      {{&no_layers}, Dtds()},
      {{&good, &twin}, Dtds()},
      {{&good}, Dtds() / "missing"},
      {{}, Dtds()},
  };
  for (const auto& c : cases) {
    std::vector<DeliverySheet> input;
    for (const SheetData* s : c.sheets) input.push_back({"sheet", s});
    ScratchDir dir;
    const DeliveryResult result =
        WriteDelivery(input, dir / "out", {c.dtds, "sht", {}});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.errors.empty());
    EXPECT_FALSE(fs::exists(dir / "out"));
  }
  // A summary PDF that cannot be made refuses the whole delivery too.
  ScratchDir dir;
  // The third member is called with a size_t and here always returns an empty optional, which
  // alone makes WriteDelivery refuse the delivery.
  DeliveryOptions options{Dtds(), "sht",
                          [](size_t) { return std::optional<std::string>(); }};
  EXPECT_FALSE(WriteDelivery({{"sheet", &good}}, dir / "out", options).ok);
  EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
}  // namespace farn6
