// `sht --import` of delivery files and `sht --import-delivery` run as
// processes, and the sheets they make exported as summary sheets.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "sheet/model/shw_file.h"
#include "tests/sheet/delivery/delivery_fixture.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::RealDeliveries;

// exit_code stays -1 whenever the process did not end normally.
struct ShtRun {
  int exit_code = -1;
  QString out, err;
};

// Runs the sht binary as a child process, with VELGRIN_ROOT set to a drives folder in the scratch
// folder. It waits up to two minutes and decodes stdout and stderr as UTF-8. A crash or timeout
// gives exit code -1.
ShtRun Sht(const QStringList& args, const testing::ScratchDir& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELGRIN_ROOT", QString::fromStdString((dir / "drives").string()));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(FARN6_SHT_BINARY, args);
  process.waitForFinished(120000);
  return {
      process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
      QString::fromUtf8(process.readAllStandardOutput()),
      QString::fromUtf8(process.readAllStandardError())};
}

QString Arg(const fs::path& path) {
  return QString::fromStdString(path.string());
}

TEST(DeliveryCommandTest, ImportedSheetExportsAsSummarySheet) {
  testing::ScratchDir dir;
  // The boring file BED0002 is imported together with its matching summary STB0002 from the same
  // delivered folder.
  const fs::path root = RealDeliveries() / "18000103101900768";
  const fs::path sheet = dir / "B-2.shw";
  const ShtRun import =
      Sht({"--import", Arg(sheet), Arg(root / "DATA/BED0002.XML"),
           Arg(root / "TEST/STB0002.XML")},
          dir);
  ASSERT_EQ(import.exit_code, 0) << import.err.toStdString();
  // Import prints a count line that starts with the layers, N-values and samples.
  EXPECT_TRUE(import.out.startsWith(QString::fromUtf8("層 13、N値 20、試料 9")))
      << import.out.toStdString();

  const ShtRun exported =
      Sht({"--export", Arg(dir / "B-2.png"), Arg(sheet), "--dpi", "60"}, dir);
  ASSERT_EQ(exported.exit_code, 0) << exported.err.toStdString();
  // Nine samples, two with a second specimen in the same column: two pages.
  const QImage page(QString::fromStdString((dir / "B-2-1.png").string()));
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(fs::exists(dir / "B-2-2.png"));
  EXPECT_FALSE(fs::exists(dir / "B-2-3.png"));
}

TEST(DeliveryCommandTest, RefusalsAndExitStatusOfTheBatch) {
  testing::ScratchDir dir;
  // An XML file named like a boring file that holds something else.
  testing::WriteWholeFile(dir / "BED0001.XML", "<other/>");
  const fs::path out = dir / "out.shw";
  const ShtRun refused =
      Sht({"--import", Arg(out), Arg(dir / "BED0001.XML")}, dir);
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_TRUE(refused.err.contains(Arg(dir / "BED0001.XML")))
      << refused.err.toStdString();
  // A refused import writes no sheet and does not even create the drives folder.
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(dir / "drives"));

  const ShtRun none =
      Sht({"--import-delivery", Arg(dir.path()), Arg(dir / "o1")}, dir);
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_TRUE(none.out.contains("BED0001.XML")) << none.out.toStdString();

  const ShtRun all =
      Sht({"--import-delivery", Arg(RealDeliveries()), Arg(dir / "o2")}, dir);
  EXPECT_EQ(all.exit_code, 0) << all.err.toStdString();
  // Importing all the real deliveries must exit with 0 and print exactly ten lines.
  EXPECT_EQ(all.out.count('\n'), 10);

  fs::create_directories(dir / "mixed");
  fs::copy(RealDeliveries() / "18000230652004105", dir / "mixed" / "a",
           fs::copy_options::recursive);
  fs::copy_file(dir / "BED0001.XML", dir / "mixed" / "BED0001.XML");
  const ShtRun some =
      Sht({"--import-delivery", Arg(dir / "mixed"), Arg(dir / "o3")}, dir);
  // Mixed success and refusal gives exit status 3. A converted file keeps its relative path under
  // the output folder, with .shw in place of .XML, and the refused file writes nothing.
  EXPECT_EQ(some.exit_code, 3) << some.out.toStdString();
  EXPECT_TRUE(fs::exists(dir / "o3" / "a" / "DATA" / "BED0004.shw"));
  EXPECT_FALSE(fs::exists(dir / "o3" / "BED0001.shw"));
}

}  // namespace
}  // namespace farn6
