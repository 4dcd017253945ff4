#include "sheet/registry/ui/line_style_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/install/settings_files.h"
#include "common/ui/command_table.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/view/ui/export_command.h"
#include "tests/sheet/registry/ui/fake_registry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeRegistryHost;
using testing::ScratchDir;
using testing::WhenModalOpens;

using D = LineStyleDlg;

constexpr char kSiltWarning[] =
    "シルト分のデータ位置が標準（13行目）と異なっています";

void Click(D& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

QString Text(const D& d, int id) { return d.Control<QLineEdit>(id)->text(); }

void Type(D& d, int id, const char* utf8) {
  d.Control<QLineEdit>(id)->setText(QString::fromUtf8(utf8));
}

std::vector<std::string> Shown(FakeRegistryHost& host) {
  std::vector<std::string> texts;
  for (const auto& shown : host.scripted().messages())
    texts.push_back(shown.text);
  return texts;
}

// Runs command 32776 with `act` on the open dialog; `act` must close it.
void RunCommand(FakeRegistryHost& host, std::function<void(D&)> act) {
  host.RunCommand<D>(sht_command::kLineStyles, std::move(act));
}

SysSettings SavedSettings(FakeRegistryHost& host) {
  SysSettings saved;
  EXPECT_TRUE(
      ReadSysSettings(host.installation().InstallFile("Sys.ndx"), saved));
  return saved;
}

// Image rows holding a dashed black line: at least `min_dashes` dark runs
// of 2 to 6 pixels in a row, each followed by a light gap of 1 to 4.
int DashedBlackRows(const QImage& image, int min_dashes = 60) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    int dashes = 0, best = 0, run = 0, gap = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool dark = c.red() < 80 && c.green() < 80 && c.blue() < 80;
      if (dark) {
        if (run == 0 && (gap < 1 || gap > 4)) dashes = 0;
        ++run;
        gap = 0;
      } else {
        if (run > 0) dashes = (run >= 2 && run <= 6) ? dashes + 1 : 0;
        best = std::max(best, dashes);
        run = 0;
        ++gap;
      }
    }
    if (best >= min_dashes) ++rows;
  }
  return rows;
}

// Page 1 of the alluvial sample at 100 dpi, drawn with the Sys.ndx of the
// host's installation folder.
QImage ExportSample(const fs::path& out) {
  const fs::path png = out / "page.png";
  const std::string sample =
      (testing::SourceDir() / "samples" / "alluvial_jacic.shw").string();
  EXPECT_EQ(
      RunExportCommand({png.string(), sample, "--page", "1", "--dpi", "100"}),
      0);
  return QImage(QString::fromStdString(png.string()));
}

TEST(LineStyleDlgTest, BlackAndWhiteStoresSavesAndTheExportDrawsBlackDashes) {
  FakeRegistryHost host;
  ScratchDir out;
  // The shipped settings draw solid grey row lines; only the heading's
  // rules are dashed black.
  const QImage before = ExportSample(out.path());
  ASSERT_FALSE(before.isNull());
  const int heading_rules = DashedBlackRows(before);
  EXPECT_LE(heading_rules, 4);

  const SysSettings shipped = host.installation().sys;
  RunCommand(host, [&](D& d) {
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1106, 1107, 1108, 1095, 1096, 1103, 1104, 1105,
                   1022, 1023, 1130, 1067, 1026, 1034, 1027, 1126,
                   1119, 1118, 1000, 1085, 1046, 1045, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("様式 線種"));
    // The fields show the installation's settings; colour mode has no gap.
    EXPECT_EQ(Text(d, 1095), QString::number(shipped.frame_line_width));
    EXPECT_EQ(Text(d, 1104), QString::number(shipped.row_line_dash));
    EXPECT_EQ(Text(d, 1126), QString::number(shipped.silt_row));
    EXPECT_EQ(Text(d, 1119), QString::number(shipped.top_margin));
    EXPECT_EQ(Text(d, 1130), QString::fromStdString(shipped.row_line_colour));
    EXPECT_TRUE(d.Control<QRadioButton>(1022)->isChecked());
    EXPECT_FALSE(d.Control(1105)->isEnabled());
    EXPECT_TRUE(d.Control(1130)->isEnabled());
    EXPECT_EQ(d.Control<QLineEdit>(1130)->palette().color(QPalette::Base),
              QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg172_line_styles"));

    Click(d, 1045);  // 白黒罫線
    EXPECT_EQ(Text(d, 1105), "2");
    EXPECT_EQ(Text(d, 1106), "3");
    EXPECT_EQ(Text(d, 1118), "10");
    EXPECT_TRUE(d.Control<QRadioButton>(1023)->isChecked());
    EXPECT_TRUE(d.Control(1105)->isEnabled());
    EXPECT_FALSE(d.Control(1130)->isEnabled());
    EXPECT_FALSE(d.Control(1067)->isEnabled());
    EXPECT_EQ(host.installation().sys.black_row_lines, 0);  // not before OK
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg172_line_styles_black"));
    Click(d, 1);
  });
  EXPECT_EQ(Shown(host), std::vector<std::string>{});  // silt row 13
  EXPECT_EQ(host.redraws(), 1);
  for (const SysSettings& s : {host.installation().sys, SavedSettings(host)}) {
    EXPECT_EQ(s.black_row_lines, 1);
    EXPECT_EQ(s.row_line_gap, 2);
    EXPECT_EQ(s.row_line_dash, 4);
    EXPECT_EQ(s.title_rule_width, 3);
    EXPECT_EQ(s.left_margin, 10);
    EXPECT_EQ(s.enter_key_mode, shipped.enter_key_mode);  // carried along
  }

  const QImage after = ExportSample(out.path());
  // Some 40 row separators (a line may cover two pixel rows).
  EXPECT_GE(DashedBlackRows(after), heading_rules + 30);
  EXPECT_TRUE(testing::SaveScreenshot(after, "line_styles_black_export"));
}

TEST(LineStyleDlgTest, SiltRowOutOfRangeIsRefusedAndAnOddRowWarnsAtEveryClose) {
  FakeRegistryHost host;
  RunCommand(host, [&](D& d) {
    Type(d, 1126, "51");
    Click(d, 1);
    EXPECT_EQ(Shown(host), std::vector<std::string>{
                               "0 から 50 までの整数を入力してください"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.Control(1126));
    host.scripted().Clear();
    Type(d, 1126, "12");
    Click(d, 1);
    EXPECT_TRUE(Shown(host).empty());  // the warning comes after closing
  });
  EXPECT_EQ(Shown(host), std::vector<std::string>{kSiltWarning});
  EXPECT_EQ(host.installation().sys.silt_row, 12);
  EXPECT_EQ(SavedSettings(host).silt_row, 12);

  // Closing without a change warns again.
  host.scripted().Clear();
  RunCommand(host, [&](D& d) { Click(d, 2); });
  EXPECT_EQ(Shown(host), std::vector<std::string>{kSiltWarning});
  EXPECT_EQ(host.redraws(), 2);
}

TEST(LineStyleDlgTest, AFailedSaveIsReportedAndKeepsTheEditsOpen) {
  FakeRegistryHost host;
  const fs::path sys = host.installation().InstallFile("Sys.ndx");
  const std::string shipped_file = testing::ReadWholeFile(sys);
  const SysSettings shipped = host.installation().sys;
  // A folder where the file should be: the rename over it fails.
  fs::remove(sys);
  fs::create_directory(sys);
  RunCommand(host, [&](D& d) {
    Click(d, 1045);
    Type(d, 1085, "試験土質株式会社");
    Click(d, 1);
    ASSERT_EQ(Shown(host).size(), 1u);
    EXPECT_EQ(Shown(host)[0], sys.string() + "\n保存できませんでした");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Text(d, 1105), "2");
    EXPECT_EQ(Text(d, 1085), QString::fromUtf8("試験土質株式会社"));
    // Nothing in memory changed either: a Cancel now keeps the old lines.
    EXPECT_EQ(FormatSysSettings(host.installation().sys),
              FormatSysSettings(shipped));

    fs::remove(sys);
    host.scripted().Clear();
    Click(d, 1);
  });
  EXPECT_TRUE(Shown(host).empty());
  EXPECT_EQ(SavedSettings(host).black_row_lines, 1);
  EXPECT_EQ(SavedSettings(host).company_name,
            testing::Sjis("試験土質株式会社"));
  EXPECT_NE(testing::ReadWholeFile(sys), shipped_file);
}

TEST(LineStyleDlgTest, ColourChooserModesAndCancel) {
  FakeRegistryHost host;
  const std::string shipped_file =
      testing::ReadWholeFile(host.installation().InstallFile("Sys.ndx"));
  RunCommand(host, [&](D& d) {
    // A cancelled chooser keeps the code; a choice is written in hex.
    host.scripted().QueueColor(std::nullopt);
    Click(d, 1067);
    EXPECT_EQ(Text(d, 1130), "0x808080");
    host.scripted().QueueColor(Rgb(0x12, 0x34, 0x56));
    Click(d, 1067);
    EXPECT_EQ(Text(d, 1130), "0x563412");
    EXPECT_EQ(d.Control<QLineEdit>(1130)->palette().color(QPalette::Base),
              QColor(0x12, 0x34, 0x56));
    // Typing a code shows it too.
    Type(d, 1130, "0x0000ff");
    EXPECT_EQ(d.Control<QLineEdit>(1130)->palette().color(QPalette::Base),
              QColor(0xFF, 0, 0));
    // Black lines take a gap; going back to colour clears it.
    Click(d, 1023);
    Type(d, 1105, "3");
    Click(d, 1022);
    EXPECT_EQ(Text(d, 1105), "0");
    EXPECT_FALSE(d.Control(1105)->isEnabled());
    Click(d, 1026);
    // Cancel after changes asks first; Yes throws them away.
    host.scripted().QueueAnswer(Answer::kYes);
    Click(d, 2);
  });
  ASSERT_FALSE(host.scripted().messages().empty());
  EXPECT_EQ(host.scripted().messages()[0].text,
            "データが変更されましたが、キャンセルしてよいのですか？");
  EXPECT_EQ(host.installation().sys.row_line_colour, "0x808080");
  EXPECT_EQ(host.installation().sys.depth_negative, 0);
  EXPECT_EQ(testing::ReadWholeFile(host.installation().InstallFile("Sys.ndx")),
            shipped_file);
}

}  // namespace
}  // namespace farn6
