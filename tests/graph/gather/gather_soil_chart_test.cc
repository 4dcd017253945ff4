#include "graph/gather/gather_soil_chart.h"

#include <gtest/gtest.h>

#include "graph/gather/file_list.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/soil_chart_items.h"
#include "tests/graph/gather/gather_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::MemoryFiles;
using testing::SheetText;
using testing::Sjis;
using testing::TestRow;

// Items 4 to 15 after the text items; item 4 plots field 7 here.
std::string Items(const std::string& item4) {
  std::string out = "," + item4;
  for (int i = 5; i <= 15; ++i) out += ",_";
  return out;
}

class GatherSoilChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    soil_.Clear();
    files_.files["/d/a.shw"] =
        SheetText({},
                  {"2.15,50/10,,,,1", "3.15,50,,,,", "4.15,,,,,", "5.15, 8,,,,",
                   "6.15,-,,,,", "7.15,-5,,,,", "8.15,0/40,,,,"},
                  {TestRow(Sjis("T-12ＡＢＣ"), "2.00", "2.80",
                           {{7, "38.5"},
                            {11, "5.0"},
                            {12, "40.0"},
                            {13, "30"},
                            {14, "25.0"},
                            {23, Sjis("粘土(CH)")},
                            {24, "(CH)"},
                            {34, Sjis("ＵＵ")}}),
                   TestRow("P-1", "3.15", "",
                           {{7, "12.25"}, {23, Sjis("細粒分質砂（SF）")}})});
    files_.files["/d/b.shw"] =
        SheetText({}, {}, {TestRow("B-1", "1.00", "0", {{7, "50"}})});
    AddFile(1, "/d/a.shw", "+10.00");
    AddFile(2, "/d/b.shw", "");
    soil_.items.Set(4, item_field::kNumber, "7");
    soil_.items.Set(5, item_field::kNumber, "49");  // no test field
    soil_.data = {"$$Z1", "left from before"};
  }

  void AddFile(int row, const std::string& path, const std::string& elevation) {
    soil_.files.Set(row, soil_file_cell::kPath, path);
    soil_.files.Set(row, soil_file_cell::kSurvey, "S");
    soil_.files.Set(row, soil_file_cell::kPoint, "No." + std::to_string(row));
    soil_.files.Set(row, soil_file_cell::kWaterLevel, "1.10");
    soil_.files.Set(row, soil_file_cell::kElevation, elevation);
    soil_.files.Set(row, soil_file_cell::kDepth, "5.00");
    soil_.files.Set(row, soil_file_cell::kStyle, "0");
  }

  SoilChartTables soil_;
  MemoryFiles files_;
};

TEST_F(GatherSoilChartTest, RecordsOfEverySampleRow) {
  const SoilChartGathering result = GatherSoilChart(soil_, files_.Source());
  EXPECT_TRUE(result.gathered);
  EXPECT_TRUE(result.messages.empty());
  const std::vector<std::string> expected = {
      "$$Z1",
      "/d/a.shw,S,No.1,1.10,+10.00,5.00,0",
      // The sample number is cut at 9 bytes on a character boundary.
      Sjis("2.20,50/"
           "10_,T-12ＡＢ,2.00,2.80,2.40,7.60,25,30,40,5,粘土,(CH),ＵＵ") +
          Items("38.5"),
      Sjis("3.30,50,P-1,3.15,3.15,3.15,6.85,_,_,_,_,細粒分質砂,,") +
          Items("12.25"),
      // No N value text: the depth alone; past the samples the placeholder.
      "4.15,," + NoSamplePart(),
      "5.30, 8," + NoSamplePart(),
      // "-" is no test and -5 no reading; 0 blows over 40 cm is one.
      "6.15,," + NoSamplePart(),
      "7.15,," + NoSamplePart(),
      "8.35,0/40," + NoSamplePart(),
      "$$Z2",
      "/d/b.shw,S,No.2,1.10,,5.00,0",
      // Past the N values; no elevation.
      "Ndep,Nval,B-1,1.00,1.00,1.00,_,_,_,_,_,,," + Items("50"),
  };
  EXPECT_EQ(soil_.data, expected);
  EXPECT_EQ(NoSamplePart(), Sjis(" ,Ｄ,Ｄ,ｍ,ｈ"));
  ASSERT_EQ(result.files.size(), 2u);
  EXPECT_EQ(result.files[0].samples, 7);
  EXPECT_EQ(result.files[1].samples, 1);

  // The ranges are the values met; an item without any says "-".
  EXPECT_EQ(soil_.items.Get(4, item_field::kMin), "12.25");
  EXPECT_EQ(soil_.items.Get(4, item_field::kMax), "50");
  for (int item : {1, 2, 3, 5, 15}) {
    EXPECT_EQ(soil_.items.Get(item, item_field::kMin), "-") << item;
    EXPECT_EQ(soil_.items.Get(item, item_field::kMax), "-") << item;
  }
}

TEST_F(GatherSoilChartTest, EmptyListClearsTheChart) {
  soil_.files.Clear();
  soil_.items.Set(4, item_field::kMin, "1");
  const SoilChartGathering result = GatherSoilChart(soil_, files_.Source());
  EXPECT_TRUE(result.gathered);
  EXPECT_TRUE(soil_.data.empty());
  EXPECT_EQ(soil_.items.Get(4, item_field::kMin), "-");
}

TEST_F(GatherSoilChartTest, ConditionAndElevation) {
  struct Case {
    const char* what;
    SearchCondition condition;
    const char* elevation_labels;
    std::vector<int> samples;
    bool no_elevation_message;
  } cases[] = {
      // 38.5 passes, 12.25 fails, rows without a sample pass.
      {"bounds on water content", {"7", "20", "40", ""}, "", {6, 0}, false},
      // 150 passes, 50, 8 and 0 fail; an empty text, "-" and -5 are no N
      // value, which passes.
      {"missing values pass", {"49", "100", "", ""}, "", {4, 1}, false},
      {"no key", {"", "20", "40", ""}, "", {7, 1}, false},
      {"key on elevation", {"53", "", "", ""}, "", {7, 0}, true},
      {"labelled by elevation", {}, "1", {7, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSoilChartCondition(soil_, c.condition);
    soil_.SetSetting(soil_line::kSampleElevations, c.elevation_labels);
    const SoilChartGathering result = GatherSoilChart(soil_, files_.Source());
    ASSERT_EQ(result.files.size(), 2u);
    EXPECT_EQ(result.files[0].samples, c.samples[0]);
    EXPECT_EQ(result.files[1].samples, c.samples[1]);
    if (c.no_elevation_message) {
      ASSERT_EQ(result.messages.size(), 1u);
      EXPECT_EQ(result.messages[0].id, grf_string::kNoElevation);
      EXPECT_EQ(result.messages[0].detail, "/d/b.shw");
      // The block keeps the file's row, so the document keeps its list.
      EXPECT_EQ(soil_.data.back(), "/d/b.shw,S,No.2,1.10,,5.00,0");
    } else {
      EXPECT_TRUE(result.messages.empty());
    }
  }
  SetSoilChartCondition(soil_, {"7", "20", "40", ""});
  EXPECT_EQ(SoilChartCondition(soil_).lower, "20");
  EXPECT_EQ(soil_.Setting(soil_line::kConditionKey), "7");
}

TEST_F(GatherSoilChartTest, UnreadableFiles) {
  files_.files.erase("/d/a.shw");
  // Without anyone to ask: reported and skipped.
  SoilChartGathering result = GatherSoilChart(soil_, files_.Source());
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].id, grf_string::kFileNotFound);
  EXPECT_EQ(result.messages[0].argument, "/d/a.shw");
  EXPECT_FALSE(result.files[0].read);
  EXPECT_EQ(result.files[1].samples, 1);

  // Retry reads again; Cancel ends the gathering after what was written.
  SheetSource source = files_.Source();
  int asked = 0;
  source.ask_retry = [&](const std::filesystem::path&) {
    if (++asked == 1) {
      files_.files["/d/a.shw"] = files_.files["/d/b.shw"];
      return true;
    }
    return false;
  };
  result = GatherSoilChart(soil_, source);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(result.files[0].samples, 1);

  files_.files.erase("/d/a.shw");
  result = GatherSoilChart(soil_, source);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(result.messages.empty());  // the question said it already
  EXPECT_EQ(result.files.size(), 1u);
  EXPECT_EQ(soil_.data.size(), 2u);        // "$$Z1" and its file row
  EXPECT_EQ(files_.reads["/d/b.shw"], 2);  // not read after the cancel
}

TEST_F(GatherSoilChartTest, BoringLayersOfTheBoringFile) {
  soil_.SetSetting(soil_line::kBoringFile, "5");  // beyond the list
  soil_.files.Set(1, soil_file_cell::kStyle, "1");
  soil_.layers.Set(7, 2, "stale");
  Messages messages;
  EXPECT_TRUE(ReadBoringLayers(soil_, files_.Source(), messages));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(soil_.Setting(soil_line::kBoringFile), "1");
  EXPECT_EQ(soil_.layers.Get(1, 1), "1.00");
  EXPECT_EQ(soil_.layers.Get(1, 2), "layer");
  EXPECT_EQ(soil_.layers.Get(7, 2), "");
  // The style is the file's magic line, whatever the list row says: row 1
  // says JACIC of a simple sheet, and the JACIC sheet has no style cell.
  EXPECT_EQ(soil_.Setting(soil_line::kBoringStyle), "0");
  files_.files["/d/j.shw"] = SheetText({}, {}, {}, /*jacic=*/true);
  soil_.files.Set(1, soil_file_cell::kPath, "/d/j.shw");
  soil_.files.Set(1, soil_file_cell::kStyle, "");
  EXPECT_TRUE(ReadBoringLayers(soil_, files_.Source(), messages));
  EXPECT_EQ(soil_.Setting(soil_line::kBoringStyle), "1");

  SheetSource cancelling = files_.Source();
  cancelling.ask_retry = [](const std::filesystem::path&) { return false; };
  files_.files.clear();
  EXPECT_FALSE(ReadBoringLayers(soil_, cancelling, messages));
  EXPECT_EQ(soil_.layers.Get(1, 2), "layer");  // unchanged
}

// Depths the data sheet's dialogs never accept: the records leave such a
// sample or N value out, the layers are kept as the sheet has them, and the
// gathering names the file.
TEST_F(GatherSoilChartTest, DepthsBeyondTheChartAreNoDataAndReported) {
  files_.files["/d/a.shw"] =
      SheetText({}, {"2.15,12,,,,", "1e308,50,,,,", "2999.9,50,,,,"},
                {TestRow("P-1", "2.00", "2.80", {{7, "38.5"}}),
                 TestRow("P-2", "5000", "5001", {{7, "12"}}),
                 TestRow("P-3", "2147483648", "", {{7, "11"}})});
  files_.files["/d/b.shw"] = SheetText({}, {}, {});
  std::string& boring = files_.files["/d/a.shw"];
  boring.replace(boring.find("1.00,layer"), 10, "1.00,a\r\n1000000,b");

  const SoilChartGathering result = GatherSoilChart(soil_, files_.Source());
  const Message reported =
      Message::Numbered(grf_string::kDepthOutOfRange, "/d/a.shw");
  EXPECT_EQ(result.messages, Messages{reported});
  ASSERT_EQ(soil_.data.size(), 7u);  // two blocks of a file row each
  EXPECT_EQ(soil_.data[2].substr(0, 26), "2.30,12,P-1,2.00,2.80,2.40");
  // N at 1e308 m and P-2 at 5000 m are no data, nor P-3 at 2^31 m and the
  // N value at 2999.9 m whose half penetration reaches past 3000 m.
  EXPECT_EQ(soil_.data[3], std::string(kNoNValuePart) + NoSamplePart());
  EXPECT_EQ(soil_.data[4], std::string(kNoNValuePart) + NoSamplePart());
  EXPECT_EQ(soil_.items.Get(4, item_field::kMax), "38.5");

  Messages messages;
  ASSERT_TRUE(ReadBoringLayers(soil_, files_.Source(), messages));
  EXPECT_EQ(messages, Messages{reported});
  EXPECT_EQ(soil_.layers.Get(2, 1), "1000000");  // kept as the sheet has it
}

}  // namespace
}  // namespace farn6
