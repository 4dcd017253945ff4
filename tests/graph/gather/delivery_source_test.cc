#include "graph/gather/delivery_source.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/install/install_location.h"
#include "graph/gather/file_list.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/soilchart/soil_chart_items.h"
#include "sheet/model/shw_file.h"
#include "tests/common/install/scoped_env.h"
#include "tests/sheet/delivery/delivery_fixture.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::RealDeliveries;

// A chart's file list naming boring files directly, over a seeded
// installation whose test formats the sheets are made with.
class DeliverySourceTest : public ::testing::Test {
 protected:
  DeliverySourceTest() : env_("VELGRIN_ROOT", (dir_ / "drives").string()) {
    SeedInstallFolder(FindInstallLocation().NativeRoot(),
                      testing::SourceDir() / "resources" / "install");
  }

  testing::ScratchDir dir_;
  testing::ScopedEnv env_;
};

const fs::path kBoring = "18000103101900768/DATA/BED0002.XML";

TEST_F(DeliverySourceTest, ABoringFileReadsAsTheSheetMadeOfIt) {
  const fs::path path = RealDeliveries() / kBoring;
  Messages messages;
  const std::optional<std::string> text =
      DeliverySheetText(path, testing::ReadWholeFile(path), messages);
  ASSERT_TRUE(text) << (messages.empty() ? "" : MessageText(messages[0]));
  SheetData sheet;
  ASSERT_TRUE(ReadSheetText(*text, sheet, false).ok());
  EXPECT_EQ(sheet.LayerCount(), 13);
  EXPECT_EQ(sheet.Header(header::kStation), "R1.B-2");
  // The summary beside it gave the samples their values.
  EXPECT_EQ(sheet.tests.Get(3, 4), "1.796");

  // The file list examines it like a sheet; a refused file is no sheet.
  const ExaminedFile examined = ExamineSheetFile(path, ChartKind::kSoilChart);
  EXPECT_EQ(examined.kind, ExaminedKind::kSheet);
  EXPECT_EQ(examined.point, "R1.B-2");
  EXPECT_EQ(examined.depth, "20.36");
  testing::WriteWholeFile(dir_ / "BED0001.XML", "<other/>");
  EXPECT_NE(ExamineSheetFile(dir_ / "BED0001.XML", ChartKind::kSoilChart).kind,
            ExaminedKind::kSheet);
  messages.clear();
  EXPECT_FALSE(DeliverySheetText(dir_ / "BED0001.XML", "<other/>", messages));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(MessageText(messages[0]).find("BED0001.XML"), std::string::npos);
}

TEST_F(DeliverySourceTest, ASoilChartGathersFromABoringFile) {
  SoilChartTables soil;
  soil.Clear();
  soil.files.Set(1, soil_file_cell::kPath,
                 (RealDeliveries() / kBoring).string());
  soil.files.Set(1, soil_file_cell::kStyle, "1");
  soil.items.Set(4, item_field::kNumber, "7");  // natural water content
  const SoilChartGathering result = GatherSoilChart(soil, SheetSource{});
  EXPECT_TRUE(result.gathered);
  EXPECT_TRUE(result.messages.empty()) << MessageText(result.messages.front());
  ASSERT_EQ(result.files.size(), 1u);
  EXPECT_GE(result.files[0].samples, 20);  // every N value at least
  // TW2-1's water content, 42.9 %, is plotted.
  EXPECT_TRUE(std::any_of(soil.data.begin(), soil.data.end(),
                          [](const std::string& line) {
                            return line.find("TW2-1") != std::string::npos &&
                                   line.find("42.9") != std::string::npos;
                          }));
  EXPECT_EQ(soil.items.Get(4, item_field::kMax), "63.5");
}

}  // namespace
}  // namespace farn6
