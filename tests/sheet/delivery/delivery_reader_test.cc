/*
 * Tests the delivery readers against the real shared deliveries and against small files built in
 * memory with BoringXml and Element. With the real files, nothing may be dropped: each parsed list
 * is compared with a raw count of its opening tag in the file's bytes. The built files pin down
 * which tags each DTD version reads, how Shift_JIS and UTF-8 input are decoded, and what input is
 * refused. Text fields come back as CP932 bytes whatever the input encoding, so Japanese
 * expectations go through Sjis while ASCII ones are plain literals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "sheet/delivery/boring_reader.h"
#include "sheet/delivery/delivery_index.h"
#include "sheet/delivery/delivery_xml.h"
#include "sheet/delivery/soil_test_reader.h"
#include "tests/sheet/delivery/delivery_fixture.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::BoringXml;
using testing::Element;
using testing::RealDeliveries;
using testing::Sjis;

// Occurrences of an element's opening tag, counted in the bytes.
int Occurrences(const std::string& bytes, const std::string& tag) {
  // find restarts one byte past the last match, so a tag such as "<試料採取>" counts once per opening
  // tag; closing tags start with "</" and never match.
  int count = 0;
  for (size_t pos = bytes.find(tag); pos != std::string::npos;
       pos = bytes.find(tag, pos + 1))
    ++count;
  return count;
}

// The layer element is named differently per DTD version, so each real file carries the tag whose
// raw count must equal the number of layers read.
struct RealBoring {
  const char* file;
  DeliveryVersion version;
  const char* layer_tag;
};

TEST(DeliveryReaderTest, RealBoringFilesKeepEveryLayerSptRowAndSample) {
  const RealBoring cases[] = {
      {"18000230652004105/DATA/BED0001.XML", DeliveryVersion::k400,
       "<工学的地質区分名現場土質名>"},
      {"18000230652004105/DATA/BED0002.XML", DeliveryVersion::k400,
       "<工学的地質区分名現場土質名>"},
      {"18000230652004105/DATA/BED0003.XML", DeliveryVersion::k400,
       "<工学的地質区分名現場土質名>"},
      {"18000230652004105/DATA/BED0004.XML", DeliveryVersion::k400,
       "<工学的地質区分名現場土質名>"},
      {"18000103101301603/DATA/BED0001.XML", DeliveryVersion::k300,
       "<岩石土区分>"},
      {"18000103101900768/DATA/BED0001.XML", DeliveryVersion::k300,
       "<岩石土区分>"},
      {"18000103101900768/DATA/BED0002.XML", DeliveryVersion::k300,
       "<岩石土区分>"},
      {"18000230961303420/DATA/BED0001.XML", DeliveryVersion::k300,
       "<岩石土区分>"},
      {"18000230962100519/DATA/BED0001.XML", DeliveryVersion::k300,
       "<岩石土区分>"},
      {"18000187002310092/DATA/BED0001.XML", DeliveryVersion::k210,
       "<土質岩種区分>"},
  };
  // SCOPED_TRACE puts the file name on every failure inside the loop, and ASSERT_TRUE ends the
  // whole test at the first file that fails to parse.
  for (const RealBoring& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path path = RealDeliveries() / c.file;
    const std::string bytes = testing::ReadWholeFile(path);
    const BoringReadResult read = ReadBoringFile(path);
    ASSERT_TRUE(read.data) << read.error;
    const BoringData& data = *read.data;
    EXPECT_EQ(data.version, c.version);
    // The reader must keep one layer per layer element: a merged or skipped layer makes the count
    // differ from the raw tag count.
    EXPECT_EQ(static_cast<int>(data.layers.size()),
              Occurrences(bytes, c.layer_tag));
    EXPECT_EQ(static_cast<int>(data.spt.size()),
              Occurrences(bytes, "<標準貫入試験>"));
    EXPECT_EQ(static_cast<int>(data.samples.size()),
              Occurrences(bytes, "<試料採取>"));
    EXPECT_EQ(static_cast<int>(data.water_levels.size()),
              Occurrences(bytes, "<孔内水位>"));
    // Every real boring has a name and every layer a soil name, so an empty string means a field
    // was looked up under the wrong tag.
    EXPECT_FALSE(data.heading.boring_name.empty());
    for (const BoringLayer& layer : data.layers)
      EXPECT_FALSE(layer.name.empty());
  }
}

TEST(DeliveryReaderTest, RealBoringHeadingAndSptInCentimetres) {
  const BoringReadResult read =
      ReadBoringFile(RealDeliveries() / "18000230652004105/DATA/BED0003.XML");
  ASSERT_TRUE(read.data) << read.error;
  const BoringData& data = *read.data;
  // Both strings are ASCII, so the same bytes are expected whether stored as CP932 or UTF-8.
  EXPECT_EQ(data.heading.boring_name, "R2 BV-3");
  EXPECT_EQ(data.heading.elevation, "108.36");
  EXPECT_EQ(data.heading.latitude.seconds, "21.7854");
  // Japanese text is compared with Sjis(...) because the reader stores CP932 bytes, not the UTF-8
  // of the source literal.
  EXPECT_EQ(data.heading.company, Sjis("株式会社サンワコン"));
  EXPECT_EQ(data.heading.chief_engineer, Sjis("五十子　寛"));
  ASSERT_FALSE(data.spt.empty());
  const SptTest& first = data.spt.front();
  EXPECT_EQ(first.depth, "1.15");
  ASSERT_EQ(first.stages.size(), 3u);
  // 4.00 writes millimetres.
  EXPECT_EQ(first.stages[0].blows, "3");
  // The file's millimetre value for the first 10 cm comes back as "10", the same scale the older
  // versions write directly.
  EXPECT_EQ(first.stages[0].penetration_cm, "10");
  // Three stages of 10 cm give the total of 30 cm.
  EXPECT_EQ(first.total_penetration_cm, "30");
  EXPECT_EQ(data.colours.front().text, Sjis("暗褐灰"));
}

struct RealSummary {
  const char* file;
  DeliveryVersion version;
  int samples;
};

// The 2.10 delivery names its summary STLIST.XML rather than STBnnnn.XML; the reader must accept
// it by content, not by name.
TEST(DeliveryReaderTest, RealSummariesKeepEverySampleAndValue) {
  const RealSummary cases[] = {
      {"18000230652004105/TEST/STB0002.XML", DeliveryVersion::k400, 2},
      {"18000230652004105/TEST/STB0003.XML", DeliveryVersion::k400, 3},
      {"18000103101301603/TEST/STB0001.XML", DeliveryVersion::k300, 9},
      {"18000103101900768/TEST/STB0001.XML", DeliveryVersion::k300, 6},
      {"18000103101900768/TEST/STB0002.XML", DeliveryVersion::k300, 9},
      {"18000187002310092/TEST/STLIST.XML", DeliveryVersion::k210, 1},
  };
  for (const RealSummary& c : cases) {
    SCOPED_TRACE(c.file);
    const SoilTestReadResult read = ReadSoilTestFile(RealDeliveries() / c.file);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(read.data->version, c.version);
    int samples = 0;
    // Samples are counted across every site, because a summary can split its samples among several
    // folders.
    for (const SoilTestSite& site : read.data->sites) {
      EXPECT_FALSE(site.folder.empty());
      samples += static_cast<int>(site.samples.size());
      for (const SoilTestSample& sample : site.samples)
        EXPECT_FALSE(sample.top.empty());
    }
    EXPECT_EQ(samples, c.samples);
  }
}

TEST(DeliveryReaderTest, RepeatedGroupsNumberTheirSpecimens) {
  const SoilTestReadResult read =
      ReadSoilTestFile(RealDeliveries() / "18000103101900768/TEST/STB0002.XML");
  ASSERT_TRUE(read.data) << read.error;
  // at() throws on a short list, so a missing third sample fails the test instead of reading past
  // the end.
  const SoilTestSample& tw = read.data->sites.at(0).samples.at(2);
  EXPECT_EQ(tw.number, "TW2-1");
  std::vector<std::pair<int, std::string>> strengths;
  for (const SoilTestValue& v : tw.values)
    if (v.item == Sjis("一軸圧縮強さ"))
      strengths.emplace_back(v.specimen, v.value);
  // One sample carries two uniaxial strengths; the reader numbers the repeated group's specimens 1
  // and 2 in file order.
  EXPECT_EQ(strengths, (std::vector<std::pair<int, std::string>>{{1, "61.8"},
                                                                 {2, "55.6"}}));
}

TEST(DeliveryReaderTest, IndexFilesNameTheBoringsAndTheirSummaries) {
  const fs::path root = RealDeliveries() / "18000230652004105";
  const auto borings = ReadBoringIndex(root / "BORING.XML");
  ASSERT_TRUE(borings.entries) << borings.error;
  // BORING.XML lists the four BED files, and entry 2 is the third, BED0003.XML, whose heading name
  // is checked in the test above.
  ASSERT_EQ(borings.entries->size(), 4u);
  EXPECT_EQ(borings.entries->at(2).file, "BED0003.XML");
  EXPECT_EQ(borings.entries->at(2).name, "R2 BV-3");
  const auto tests = ReadTestIndex(root / "TEST/GRNDTST.XML");
  ASSERT_TRUE(tests.entries) << tests.error;
  ASSERT_EQ(tests.entries->size(), 3u);
  // A test index entry pairs a boring file with its summary file.
  EXPECT_EQ(tests.entries->at(0).boring_file, "BED0002.XML");
  EXPECT_EQ(tests.entries->at(0).summary_file, "STB0002.XML");
  // The wrong kind of index is refused by name.
  EXPECT_FALSE(ReadTestIndex(root / "BORING.XML").entries);
}

// One boring of each version, written with that version's tags.
struct VersionCase {
  // The DTD_version text written into the root attribute.
  const char* version;
  // The version the reader must report for that attribute.
  DeliveryVersion expected;
  std::string layer;   // the layer element
  std::string stages;  // SPT stage tags ("0_10" or "0_100")
  std::string reach;   // penetration written for 10 cm
  std::string sample;  // the sample element
};

// Versions 2.00, 2.01 and 2.10 fall through to the 土質岩種区分 layer; 1.10, 3.00 and 4.00 each have
// their own element and name tags.
std::string LayerOf(const VersionCase& c) {
  if (c.expected == DeliveryVersion::k110)
    return "<地質区分>" + Element("地質区分_深度", "2.50") +
           Element("地質区分_地質名称1", "砂礫") + "</地質区分>";
  if (c.expected == DeliveryVersion::k400)
    return "<工学的地質区分名現場土質名>" +
           Element("工学的地質区分名現場土質名_下端深度", "2.50") +
           Element("工学的地質区分名現場土質名_工学的地質区分名現場土質名",
                   "砂礫") +
           "</工学的地質区分名現場土質名>";
  if (c.expected == DeliveryVersion::k300)
    return "<岩石土区分>" + Element("岩石土区分_下端深度", "2.50") +
           Element("岩石土区分_岩石土名", "砂礫") + "</岩石土区分>";
  return "<土質岩種区分>" + Element("土質岩種区分_下端深度", "2.50") +
         Element("土質岩種区分_土質岩種区分1", "砂礫") + "</土質岩種区分>";
}

// Builds the heading, one layer, one SPT test with one stage, and one sample, all in the tags of
// the given version; the sample tag names come from c.sample.
std::string VersionBody(const VersionCase& c) {
  // Stage tag names are built by concatenation: with stages "0_10" the blows tag is
  // 標準貫入試験_0_10打撃回数, with "0_100" it is 標準貫入試験_0_100打撃回数.
  const std::string spt = "標準貫入試験_" + c.stages;
  return "<標題情報><調査基本情報>" + Element("ボーリング名", "B-1") +
         "</調査基本情報></標題情報><コア情報>" + LayerOf(c) +
         "<標準貫入試験>" + Element("標準貫入試験_開始深度", "1.15") +
         Element(spt + "打撃回数", "7") + Element(spt + "貫入量", c.reach) +
         Element("標準貫入試験_合計打撃回数", "7") +
         Element("標準貫入試験_合計貫入量", c.reach) + "</標準貫入試験>" + "<" +
         c.sample + ">" + Element(c.sample + "_上端深度", "1.15") +
         Element(c.sample + "_下端深度", "1.45") +
         Element(c.sample + "_試料番号", "P-1") + "</" + c.sample + ">" +
         "</コア情報>";
}

TEST(DeliveryReaderTest, EveryVersionReadsItsOwnTags) {
  const VersionCase cases[] = {
      {"1.10", DeliveryVersion::k110, "", "0_10", "10", "採取試料"},
      {"2.00", DeliveryVersion::k200, "", "0_10", "10", "試料採取"},
      {"2.01", DeliveryVersion::k201, "", "0_10", "10", "試料採取"},
      {"2.10", DeliveryVersion::k210, "", "0_10", "10", "試料採取"},
      {"3.00", DeliveryVersion::k300, "", "0_10", "10", "試料採取"},
      {"4.00", DeliveryVersion::k400, "", "0_100", "100", "試料採取"},
  };
  // Every version must give the same result: one layer 2.50 deep, one stage of 7 blows over 10 cm,
  // and sample P-1.
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.version);
    const BoringReadResult read =
        ParseBoringXml(BoringXml(c.version, VersionBody(c)), "BED0001.XML");
    ASSERT_TRUE(read.data) << read.error;
    const BoringData& data = *read.data;
    EXPECT_EQ(data.version, c.expected);
    ASSERT_EQ(data.layers.size(), 1u);
    EXPECT_EQ(data.layers[0].bottom, "2.50");
    EXPECT_EQ(data.layers[0].name, Sjis("砂礫"));
    ASSERT_EQ(data.spt.size(), 1u);
    ASSERT_EQ(data.spt[0].stages.size(), 1u);
    EXPECT_EQ(data.spt[0].stages[0].blows, "7");
    // Version 4.00 writes "100" and the others "10", so this line checks the millimetre to
    // centimetre conversion for 4.00.
    EXPECT_EQ(data.spt[0].stages[0].penetration_cm, "10");
    ASSERT_EQ(data.samples.size(), 1u);
    EXPECT_EQ(data.samples[0].number, "P-1");
  }
}

TEST(DeliveryReaderTest, TagsOfAnotherVersionAreNotGuessed) {
  // 4.00 tags under a 3.00 root: the version decides, so no layer is read.
  const VersionCase four = {
      "4.00", DeliveryVersion::k400, "", "0_100", "100", "試料採取"};
  // The 標準貫入試験 element has the same name in both versions, so the SPT test is still read; only its
  // 0_100 stages and the 4.00 layer element are ignored.
  const BoringReadResult read =
      ParseBoringXml(BoringXml("3.00", VersionBody(four)), "BED0001.XML");
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_TRUE(read.data->layers.empty());
  // spt[0] exists because the SPT element itself was read; its stages stay empty.
  EXPECT_TRUE(read.data->spt[0].stages.empty());
}

// In 1.10 the boring file itself carries lab results, kept in lab_results as SoilTestSample
// records like those read from summaries.
TEST(DeliveryReaderTest, Version110CarriesItsLabResults) {
  const std::string body = "<コア情報><土質試験結果>" +
                           Element("土質試験結果_試料番号", "T-1") +
                           Element("土質試験結果_上端深度", "3.00") +
                           Element("土質試験結果_下端深度", "3.80") +
                           Element("土質試験結果_自然含水比", "45.2") +
                           Element("土質試験結果_一軸圧縮強さ1", "52.0") +
                           Element("土質試験結果_一軸圧縮強さ2", "48.5") +
                           "</土質試験結果></コア情報>";
  const BoringReadResult read =
      ParseBoringXml(BoringXml("1.10", body), "BED0001.XML");
  ASSERT_TRUE(read.data) << read.error;
  ASSERT_EQ(read.data->lab_results.size(), 1u);
  const SoilTestSample& lab = read.data->lab_results[0];
  EXPECT_EQ(lab.number, "T-1");
  // Three values: the water content and two strengths, because the trailing 1 and 2 of the
  // strength tags become specimen numbers rather than new items.
  ASSERT_EQ(lab.values.size(), 3u);
  // The item name drops the trailing digit, so the second value is filed under 一軸圧縮強さ.
  EXPECT_EQ(lab.values[1].item, Sjis("一軸圧縮強さ"));
  EXPECT_EQ(lab.values[2].specimen, 2);
}

// ① ～ ㎡ exist only in CP932, not in JIS Shift_JIS.
TEST(DeliveryReaderTest, ShiftJisIsReadAsCp932) {
  const std::string windows_chars = "\x87\x40\x81\x60\x87\x75";  // ①～㎡
  const std::string body =
      Sjis(
          "<コア情報><観察記事><観察記事_上端深度>0.00</観察記事_上端深度>"
          "<観察記事_下端深度>1.00</観察記事_下端深度><観察記事_記事>") +
      windows_chars + Sjis("</観察記事_記事></観察記事></コア情報>");
  // The declaration is ASCII; only the root and body are converted to Shift_JIS bytes.
  const std::string sjis = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" +
                           Sjis("<ボーリング情報 DTD_version=\"3.00\">") +
                           body + Sjis("</ボーリング情報>");
  const BoringReadResult read = ParseBoringXml(sjis, "BED0001.XML");
  ASSERT_TRUE(read.data) << read.error;
  ASSERT_EQ(read.data->observations.size(), 1u);
  // The observation text must come back as the same three bytes; a JIS Shift_JIS decoder could not
  // map them.
  EXPECT_EQ(read.data->observations[0].text, windows_chars);
  // Without a declaration, bytes that are not UTF-8 are Shift_JIS too.
  const std::string undeclared = sjis.substr(sjis.find('\n') + 1);
  const BoringReadResult bare = ParseBoringXml(undeclared, "BED0001.XML");
  ASSERT_TRUE(bare.data) << bare.error;
  EXPECT_EQ(bare.data->observations[0].text, windows_chars);
  // The same text in UTF-8 gives the same CP932 bytes.
  const BoringReadResult utf8 =
      ParseBoringXml(BoringXml("3.00", Cp932ToUtf8(body)), "BED0001.XML");
  ASSERT_TRUE(utf8.data) << utf8.error;
  EXPECT_EQ(utf8.data->observations[0].text, windows_chars);
}

TEST(DeliveryReaderTest, ShiftJisFixtureReadsWhole) {
  // The fixture is a whole file on disk, so the file-reading path is checked here as well as
  // ParseBoringXml on in-memory strings.
  const BoringReadResult read = ReadBoringFile(
      testing::SourceDir() / "tests/data/delivery_sjis/BED0001.XML");
  ASSERT_TRUE(read.data) << read.error;
  const BoringData& data = *read.data;
  EXPECT_EQ(data.heading.boring_name, "No.\x87\x40");  // No.①
  EXPECT_EQ(data.layers.size(), 2u);
  EXPECT_EQ(data.spt.size(), 1u);
  EXPECT_EQ(data.samples.at(0).number, "P-\x87\x40");
  // "\\n" is a backslash followed by n, kept as two characters in the text, not turned into a
  // newline.
  EXPECT_EQ(data.observations.at(0).text,
            Sjis("含水中位") + "\x81\x60" + Sjis("高い。\\n試料断面積 20") +
                "\x87\x75" + Sjis("当たり") + "\x87\x40" + Sjis("箇所"));
}

// Expanding &d; would give 40 × 16 × 16 × 16 = 163,840 characters, and &e; names a file outside
// the delivery.
TEST(DeliveryReaderTest, EntitiesAreNeitherExpandedNorFetched) {
  const std::string bomb =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE ボーリング情報 [\n"
      "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
      "<!ENTITY e SYSTEM \"file:///etc/passwd\">\n"
      "]>\n<ボーリング情報 DTD_version=\"3.00\"><標題情報><調査基本情報>"
      "<ボーリング名>&d;&e;</ボーリング名></調査基本情報></標題情報>"
      "</ボーリング情報>";
  // Refused or read, the entities' text never reaches the data.
  const BoringReadResult read = ParseBoringXml(bomb, "BED0001.XML");
  // Either outcome passes: a parsed file must not contain either entity's text, and a refusal must
  // name the file.
  if (read.data) {
    EXPECT_TRUE(read.data->heading.boring_name.empty());
  } else {
    EXPECT_NE(read.error.find("BED0001.XML"), std::string::npos);
  }
}

TEST(DeliveryReaderTest, BadInputIsRefusedNamingFileAndProblem) {
  // Builds a 3.00 core section with two layers whose bottom depths are a then b, so one case can
  // give a bad number and another a wrong order.
  const auto layers = [](const std::string& a, const std::string& b) {
    std::string body = "<コア情報>";
    for (const std::string& depth : {a, b})
      body += "<岩石土区分>" + Element("岩石土区分_下端深度", depth) +
              Element("岩石土区分_岩石土名", "砂") + "</岩石土区分>";
    return body + "</コア情報>";
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;  // in the message
  };
  // Each problem string must appear in the error, for example the comma in "2,5" or the first
  // layer's 3.00 lying below the second layer's 2.00.
  const Case cases[] = {
      {"not XML", "$$Z\r\nbore log\r\n", "XML"},
      {"another kind", "<?xml version=\"1.0\"?><BORING DTD_version=\"2.00\"/>",
       "BORING"},
      {"unknown version", BoringXml("5.00", ""), "5.00"},
      {"no version", "<ボーリング情報/>", "DTD_version"},
      {"depth not a number", BoringXml("3.00", layers("1.00", "2,5")), "2,5"},
      {"layers out of order", BoringXml("3.00", layers("3.00", "2.00")),
       "3.00"},
      {"spt depth",
       BoringXml("3.00", "<コア情報><標準貫入試験>" +
                             Element("標準貫入試験_開始深度", "1.1.5") +
                             "</標準貫入試験></コア情報>"),
       "1.1.5"},
  };
  testing::ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case rewrites the same file, so each error must contain this path and the case's own
    // problem.
    const fs::path file = dir / "BED0007.XML";
    testing::WriteWholeFile(file, c.bytes);
    const BoringReadResult read = ReadBoringFile(file);
    EXPECT_FALSE(read.data);
    EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.problem), std::string::npos) << read.error;
  }
  // Larger than the readers' limit: refused before it is read.
  const fs::path huge = dir / "BED0008.XML";
  {
    std::ofstream out(huge, std::ios::binary);
    // Seeking to the limit and writing one byte makes the file one byte longer than
    // kMaxReadFileBytes.
    out.seekp(static_cast<std::streamoff>(kMaxReadFileBytes));
    out.put('>');
  }
  const BoringReadResult read = ReadBoringFile(huge);
  EXPECT_FALSE(read.data);
  // The error states the limit as a number.
  EXPECT_NE(read.error.find(std::to_string(kMaxReadFileBytes)),
            std::string::npos)
      << read.error;
  // The soil test reader refuses the same oversized file.
  EXPECT_FALSE(ReadSoilTestFile(huge).data);
  // A summary that is a boring file is another kind.
  EXPECT_FALSE(
      ReadSoilTestFile(RealDeliveries() / "18000230652004105/DATA/BED0001.XML")
          .data);
}

TEST(DeliveryReaderTest, DeclaredEncodingIsReadFromTheDeclaration) {
  // Single quotes around the value are accepted.
  EXPECT_EQ(DeclaredEncoding("<?xml version=\"1.0\" encoding='Shift_JIS'?>"),
            "Shift_JIS");
  // An encoding attribute outside the XML declaration is not taken as the declared encoding.
  EXPECT_EQ(DeclaredEncoding("<?xml version=\"1.0\"?><a encoding=\"x\"/>"), "");
  EXPECT_EQ(DeclaredEncoding("<a/>"), "");
  // Name matching ignores case, and the Windows-31J alias also counts as Shift_JIS.
  EXPECT_TRUE(IsShiftJisName("SHIFT_JIS"));
  EXPECT_TRUE(IsShiftJisName("Windows-31J"));
  EXPECT_FALSE(IsShiftJisName("UTF-8"));
}

}  // namespace
}  // namespace farn6
