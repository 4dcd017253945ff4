/*
 * Tests conversion of delivery folders into .shw sheets. ImportDeliveryFolder walks an input
 * folder, converts each boring it finds, passes one report line per boring to a callback and
 * returns counts and an exit status. WriteSheetFromDelivery converts a single boring file together
 * with its summary file, and either writes the whole sheet or writes nothing. The fixture points
 * VELGRIN_ROOT at a scratch "drives" folder and seeds the installation from the shipped resources,
 * so every run uses a throwaway installation. The exit statuses seen here are 0 when every boring
 * converts, 3 when some are refused, and 1 when nothing converts or the input is missing.
 */
#include "sheet/entry/sheet_from_delivery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sheet/model/shw_file.h"
#include "tests/common/install/scoped_env.h"
#include "tests/sheet/delivery/delivery_fixture.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::RealDeliveries;
using testing::ScratchDir;

// The sht command lines over a scratch installation seeded with the
// shipped content.
class SheetFromDeliveryTest : public ::testing::Test {
 protected:
  // dir_ is declared before env_, so it is built first and already exists when env_ reads its
  // path.
  SheetFromDeliveryTest() : env_("VELGRIN_ROOT", (dir_ / "drives").string()) {
    installation_.context.seed_content =
        testing::SourceDir() / "resources" / "install";
  }

  DeliveryBatchResult Batch(const fs::path& in, const fs::path& out) {
    // Clearing the lines first means LineOf only sees the current batch.
    lines_.clear();
    return ImportDeliveryFolder(
        in, out, installation_,
        [&](const std::string& l) { lines_.push_back(l); });
  }

  // The line of the boring whose path holds `file`.
  std::string LineOf(const std::string& file) const {
    // rfind at position 0 is a prefix test, because each line begins with the boring's path. No
    // match gives an empty string, so the find checks fail.
    for (const std::string& line : lines_)
      if (line.rfind(file, 0) == 0) return line;
    return {};
  }

  ScratchDir dir_;
  testing::ScopedEnv env_;
  SheetInstallation installation_;
  std::vector<std::string> lines_;
};

TEST_F(SheetFromDeliveryTest, SharedDeliveriesConvertIntoTheSameFolders) {
  // The shipped deliveries hold ten borings, all converted, with one line each.
  const DeliveryBatchResult result = Batch(RealDeliveries(), dir_ / "out");
  EXPECT_EQ(result.ExitStatus(), 0) << result.error;
  EXPECT_EQ(result.borings, 10);
  EXPECT_EQ(result.converted, 10);
  EXPECT_EQ(lines_.size(), 10u);
  const fs::path sheet_file =
      dir_ / "out" / "18000230652004105" / "DATA" / "BED0003.shw";
  SheetData sheet;
  ASSERT_TRUE(ReadSheetFile(sheet_file, sheet, false).ok());
  EXPECT_EQ(sheet.LayerCount(), 4);
  EXPECT_EQ(sheet.Header(header::kStation), "R2 BV-3");
  // Paired through GRNDTST.XML; a summary it names but lacks is said.
  const std::string bv3 = LineOf("18000230652004105/DATA/BED0003.XML");
  EXPECT_NE(bv3.find("STB0003.XML"), std::string::npos) << bv3;
  const std::string bv4 = LineOf("18000230652004105/DATA/BED0004.XML");
  EXPECT_NE(bv4.find("STB0004.XML"), std::string::npos) << bv4;
  // The contract-wide list of 2.10.
  EXPECT_NE(LineOf("18000187002310092/DATA/BED0001.XML").find("STLIST.XML"),
            std::string::npos);
}

// The input is a copy of one delivery plus a second boring under an existing name and a file that
// is not XML.
TEST_F(SheetFromDeliveryTest, BadFilesAreRefusedAndTheRestConverted) {
  const fs::path in = dir_ / "in";
  fs::create_directories(in / "a" / "DATA");
  fs::copy(RealDeliveries() / "18000230652004105", in / "a",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // A second boring of an existing name in the same delivery.
  fs::copy_file(in / "a" / "DATA" / "BED0001.XML",
                in / "a" / "DATA" / "BED0009.XML");
  testing::WriteWholeFile(in / "a" / "DATA" / "BED0010.XML", "not xml");
  const DeliveryBatchResult result = Batch(in, dir_ / "out");
  // Four borings convert and two are refused, giving the mixed status 3. The refused borings get
  // no .shw file.
  EXPECT_EQ(result.ExitStatus(), 3);
  EXPECT_EQ(result.converted, 4);
  EXPECT_EQ(result.refused, 2);
  EXPECT_NE(LineOf("a/DATA/BED0009.XML").find("R2 BV-1"), std::string::npos);
  EXPECT_NE(LineOf("a/DATA/BED0010.XML").find("BED0010.XML"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "out" / "a" / "DATA" / "BED0009.shw"));
  EXPECT_FALSE(fs::exists(dir_ / "out" / "a" / "DATA" / "BED0010.shw"));
  EXPECT_TRUE(fs::exists(dir_ / "out" / "a" / "DATA" / "BED0001.shw"));

  // Nothing convertible: 1.
  const fs::path bad = dir_ / "bad";
  fs::create_directories(bad);
  // A well-formed XML file of the wrong kind converts to nothing, and neither does a missing input
  // folder. Both give 1.
  testing::WriteWholeFile(bad / "BED0001.XML", "<other/>");
  EXPECT_EQ(Batch(bad, dir_ / "out2").ExitStatus(), 1);
  EXPECT_FALSE(fs::exists(dir_ / "out2" / "BED0001.shw"));
  EXPECT_EQ(Batch(dir_ / "missing", dir_ / "out3").ExitStatus(), 1);
}

TEST_F(SheetFromDeliveryTest, SingleImportWritesOrRefusesWhole) {
  const fs::path root = RealDeliveries() / "18000103101301603";
  const fs::path out = dir_ / "out.shw";
  const SheetFromDeliveryResult made = WriteSheetFromDelivery(
      root / "DATA/BED0001.XML", root / "TEST/STB0001.XML", out, installation_);
  // The first report line carries the layer count, and the written sheet holds 16 layers.
  ASSERT_TRUE(made.ok) << made.error;
  ASSERT_FALSE(made.report.empty());
  EXPECT_NE(made.report[0].find("16"), std::string::npos);
  SheetData sheet;
  ASSERT_TRUE(ReadSheetFile(out, sheet, false).ok());
  EXPECT_EQ(sheet.LayerCount(), 16);

  const fs::path refused_out = dir_ / "refused.shw";
  // The boring file used as its own summary, and a summary that does not exist, are both refused.
  // The error names the summary path, and no output file is left behind.
  for (const fs::path& summary :
       {root / "DATA/BED0001.XML", root / "TEST/NONE.XML"}) {
    const SheetFromDeliveryResult refused = WriteSheetFromDelivery(
        root / "DATA/BED0001.XML", summary, refused_out, installation_);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find(summary.string()), std::string::npos)
        << refused.error;
    EXPECT_FALSE(fs::exists(refused_out));
  }
}

}  // namespace
}  // namespace farn6
