#include "graph/settings/graph_installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/install/install_location.h"
#include "graph/model/grf_string_ids.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// An installation over a scratch drives folder: C:\Velgrin\Farn6 by default.
class GraphInstallationTest : public ::testing::Test {
 protected:
  GraphInstallationTest() : env_("VELGRIN_ROOT", drives_.path().string()) {
    fs::create_directories(Install());
  }
  fs::path Install() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6";
  }
  // Sys2.ndx with line 67 (top margin) and 69 (company name) set.
  static std::string Settings(int top_margin, const std::string& company) {
    std::string text;
    for (int line = 0; line <= 80; ++line) {
      if (line == 67) {
        text += std::to_string(top_margin);
      } else if (line == 69) {
        text += company;
      }
      text += "\r\n";
    }
    return text;
  }

  ScratchDir drives_;
  ScopedEnv env_;
  GraphInstallation install_;
};

// The two masters of the boring column, small.
void WriteMasters(const fs::path& install) {
  WriteWholeFile(install / "WdtvxJG.mst",
                 Sjis("[第1群], ,1000,\r\n砂,S,200.1,200.1,\r\n[第2群]\r\n"
                      "[第3群]\r\n[終了]\r\n"));
  WriteWholeFile(install / "PtnvcJG.ndx", "[x]\r\n200,0x0000ff,0,S,,\r\n");
}

TEST_F(GraphInstallationTest, FirstLoadReadsOnceAndForcedLoadReadsAgain) {
  WriteMasters(Install());
  WriteWholeFile(Install() / "sys2.NDX", Settings(12, Sjis("甲社")));
  WriteWholeFile(Install() / "Fntz1.ndx", "14\r\nA\r\n0\r\n0\r\n");

  Messages messages = install_.LoadSettings(false);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(install_.settings.top_margin, 12);
  EXPECT_EQ(install_.settings.company_name, Sjis("甲社"));
  EXPECT_DOUBLE_EQ(install_.fonts[0].size, 14);
  EXPECT_DOUBLE_EQ(install_.fonts[6].size, 8);  // missing Fntz7: default
  // The pattern folders got their defaults under the installation folder.
  EXPECT_EQ(install_.settings.jacic_pattern_folder,
            "C:\\Velgrin\\Farn6\\Jbptn");
  EXPECT_EQ(install_.files.settings, Install() / "sys2.NDX");
  EXPECT_EQ(install_.files.help, Install() / "Help2.txt");

  // Later loads keep what is in memory, even when the files change.
  WriteWholeFile(Install() / "sys2.NDX", Settings(30, "B"));
  WriteWholeFile(Install() / "Fntz1.ndx", "20\r\nB\r\n0\r\n0\r\n");
  install_.settings.left_margin = 44;
  EXPECT_TRUE(install_.LoadSettings(false).empty());
  EXPECT_EQ(install_.settings.top_margin, 12);
  EXPECT_EQ(install_.settings.left_margin, 44);
  EXPECT_DOUBLE_EQ(install_.fonts[0].size, 14);

  EXPECT_TRUE(install_.LoadSettings(true).empty());
  EXPECT_EQ(install_.settings.top_margin, 30);
  EXPECT_NE(install_.settings.left_margin, 44);
  EXPECT_DOUBLE_EQ(install_.fonts[0].size, 20);
}

TEST_F(GraphInstallationTest, MissingFilesAreReportedOnceEach) {
  const Messages messages = install_.LoadSettings(false);
  // Sys2.ndx and Fntz1.ndx (not Fntz2..7) and the boring column's masters.
  ASSERT_EQ(messages.size(), 4u);
  for (const Message& m : messages) EXPECT_EQ(m.id, grf_string::kFileNotFound);
  EXPECT_EQ(messages[0].argument, (Install() / "Sys2.ndx").string());
  EXPECT_EQ(messages[1].argument, (Install() / "Fntz1.ndx").string());
  EXPECT_EQ(messages[2].argument, (Install() / "WdtvxJG.mst").string());
  EXPECT_EQ(messages[3].argument, (Install() / "PtnvcJG.ndx").string());
  EXPECT_EQ(install_.settings.company_name, Sjis("株式会社"));
  EXPECT_TRUE(install_.LoadSettings(false).empty());
}

TEST_F(GraphInstallationTest, MastersAreReadAtEveryLoad) {
  WriteMasters(Install());
  EXPECT_EQ(install_.LoadSettings(false).size(), 2u);  // Sys2, Fntz1
  ASSERT_EQ(install_.jacic_names.line_drawing.entries.size(), 1u);
  EXPECT_EQ(install_.jacic_names.bitmap.entries[0].code, 200);
  EXPECT_EQ(install_.pattern_colours, (PatternColourMap{{200, 0xff}}));

  // An edit shows at the next load; a file gone is told once, and again
  // after it came back and went again.
  WriteWholeFile(Install() / "PtnvcJG.ndx", "600,255,\r\n700,0x10,\r\n");
  fs::remove(Install() / "WdtvxJG.mst");
  Messages messages = install_.LoadSettings(false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].argument, (Install() / "WdtvxJG.mst").string());
  EXPECT_TRUE(install_.jacic_names.line_drawing.entries.empty());
  EXPECT_EQ(install_.pattern_colours,
            (PatternColourMap{{600, 255}, {700, 0x10}}));
  EXPECT_TRUE(install_.LoadSettings(false).empty());
  WriteMasters(Install());
  EXPECT_TRUE(install_.LoadSettings(false).empty());
  fs::remove(Install() / "WdtvxJG.mst");
  EXPECT_EQ(install_.LoadSettings(false).size(), 1u);
}

TEST_F(GraphInstallationTest, AnalysisAndColumnResourcesOfTheSoilChart) {
  WriteMasters(Install());
  install_.LoadSettings(false);
  SoilChartTables soil;
  soil.layers.Set(1, 1, "2.00");
  soil.layers.Set(1, 2, Sjis("砂"));
  install_.AnalyseSoilNames(soil);
  EXPECT_EQ(soil.layers.Get(1, 12), "200.1");
  // The gathering writes the boring file's style to line 10: 0 is simple.
  for (auto [style, jacic] :
       {std::pair{"1", true}, std::pair{"0", false}, std::pair{"", false}}) {
    soil.SetSetting(10, style);
    const BoringColumnResources r = install_.ColumnResources(soil);
    EXPECT_EQ(r.jacic, jacic) << style;
    EXPECT_EQ(r.colours, &install_.pattern_colours);
  }
}

TEST_F(GraphInstallationTest, FirstLocateSeedsAnEmptyFolder) {
  ScratchDir content;
  WriteWholeFile(content / "Sys2.ndx", Settings(9, "seeded"));
  WriteWholeFile(content / "Sys.ndx", "shared with sht\r\n");
  fs::remove_all(Install());
  install_.context.seed_content = content.path();
  install_.LoadSettings(false);
  EXPECT_EQ(install_.settings.top_margin, 9);
  EXPECT_TRUE(fs::exists(Install() / "Sys.ndx"));
}

TEST_F(GraphInstallationTest, SaveWritesTheFilesTheNextRunReads) {
  install_.LoadSettings(false);
  install_.settings.top_margin = 17;
  install_.fonts[4].size = 12.5;
  install_.fonts[4].face = "F";
  ASSERT_TRUE(install_.SaveSettings());
  ASSERT_TRUE(install_.SaveFont(5));
  EXPECT_FALSE(install_.SaveFont(0));
  EXPECT_FALSE(install_.SaveFont(8));
  ASSERT_TRUE(install_.ApplyKeyBehaviour(2));

  GraphInstallation next;
  next.LoadSettings(false);
  EXPECT_EQ(next.settings.top_margin, 17);
  EXPECT_EQ(next.settings.enter_key_mode, 2);
  EXPECT_DOUBLE_EQ(next.fonts[4].size, 12.5);
  EXPECT_EQ(next.fonts[4].face, "F");
  EXPECT_EQ(ReadWholeFile(Install() / "Fntz5.ndx"), "12.5\r\nF\r\n0\r\n0\r\n");
}

TEST_F(GraphInstallationTest, SetupMovesAndReloadsOrRefusesAndKeeps) {
  WriteWholeFile(Install() / "Sys2.ndx", Settings(12, "old"));
  install_.LoadSettings(false);
  const fs::path moved = drives_.path() / "D" / "Work";
  fs::create_directories(moved);
  WriteWholeFile(moved / "Sys2.ndx", Settings(25, "new"));
  WriteWholeFile(moved / "Fntz1.ndx", "33\r\nZ\r\n0\r\n0\r\n");
  WriteMasters(moved);

  SetupResult refused = install_.MoveInstallation("1", "\\Work");
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(install_.settings.top_margin, 12);
  EXPECT_EQ(install_.location().Root(), "C:\\Velgrin\\Farn6");

  SetupResult moved_to = install_.MoveInstallation("d", "\\Work");
  EXPECT_TRUE(moved_to.accepted);
  EXPECT_TRUE(moved_to.messages.empty());
  EXPECT_EQ(install_.location().Root(), "D:\\Work");
  EXPECT_EQ(install_.settings.top_margin, 25);
  EXPECT_EQ(install_.settings.company_name, "new");
  EXPECT_DOUBLE_EQ(install_.fonts[0].size, 33);
  EXPECT_EQ(install_.files.settings, moved / "Sys2.ndx");
}

TEST_F(GraphInstallationTest, EveryLoadFillsTheSoilChartsMissingSettings) {
  WriteWholeFile(Install() / "Sys2.ndx", Settings(5, Sjis("乙社")));
  install_.LoadSettings(false);
  SoilChartTables soil;
  soil.SetSetting(26, "3");
  soil.SetSetting(27, "x");
  install_.FillChartDefaults(soil);
  EXPECT_EQ(soil.Setting(25), "0");  // sample depths: automatic
  EXPECT_EQ(soil.Setting(26), "3");  // numeric: kept
  EXPECT_EQ(soil.Setting(27), "2");
  EXPECT_EQ(soil.Setting(28), "2");
  EXPECT_EQ(soil.Setting(39), Sjis("乙社"));
  soil.SetSetting(39, "own");
  install_.FillChartDefaults(soil);
  EXPECT_EQ(soil.Setting(39), "own");
}

TEST_F(GraphInstallationTest, ListScrollFollowsLine56) {
  install_.settings.list_scroll = 99;
  EXPECT_FALSE(install_.scroll_lists_to_end());
  install_.settings.list_scroll = 100;
  EXPECT_TRUE(install_.scroll_lists_to_end());
}

}  // namespace
}  // namespace farn6
