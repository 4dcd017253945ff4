// The sheet's font command: its six rows in the font-list dialog, and OK
// writing the installation's font files.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/font_list_dlg.h"
#include "sheet/view/sheet_font_rows.h"
#include "tests/sheet/view/ui/fake_sheet_view_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeSheetViewHost;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WhenModalOpens;

// Font numbers 1 to 6 map to SheetFontRows() at number minus one; font 3 is row 2, shown from
// installation().fonts[2].
QString SizeBox(const FontListDlg& d, int font_number) {
  return d.Control<QLineEdit>(SheetFontRows()[font_number - 1].size_id)->text();
}

void ClickFontButton(FontListDlg& d, int font_number) {
  QTest::mouseClick(
      d.Control<QPushButton>(SheetFontRows()[font_number - 1].button_id),
      Qt::LeftButton);
}

// Registering the sheet view commands on table_ lets a test run kFonts against host_, whose
// installation fonts the dialog edits.
class SheetFontsCommandTest : public ::testing::Test {
 protected:
  SheetFontsCommandTest() { RegisterSheetViewCommands(table_, host_); }
  // The dialog as the command opens it, saving nothing.
  FontListDlg OpenDialog() {
    return FontListDlg(
        kSheetFontDlgId, SheetFontRows(), host_.installation().fonts,
        [](int, const FontSetting&) { return false; }, host_.services(),
        EnterMode::kStandard);
  }
  // Font n's file in the install folder; font 3 gives Font3.ndx.
  fs::path FontFile(int n) const {
    return host_.InstallFolder() / ("Font" + std::to_string(n) + ".ndx");
  }
  FakeSheetViewHost host_;
  CommandTable table_;
};

TEST_F(SheetFontsCommandTest, ShowsTheSixFontsWithTheirIds) {
  // Fonts 3 and 6 get sizes whose box text is checked below. In the whole-point column 8.0 reads 8
  // and 10.5 reads 11, with the exact value beside it.
  host_.installation().fonts[2].size = 8.0;
  host_.installation().fonts[5].size = 10.5;
  FontListDlg dlg = OpenDialog();
  dlg.show();
  // A short wait lets the shown dialog handle its pending events before it is inspected and
  // captured.
  QTest::qWait(20);
  EXPECT_EQ(dlg.windowTitle(), "フォント");
  EXPECT_EQ(dlg.objectName(), "dialog154");
  EXPECT_EQ(testing::ActionsAndControlsWithoutId(dlg), QStringList());
  EXPECT_EQ(SizeBox(dlg, 3), "  8     (8.0)");
  EXPECT_EQ(SizeBox(dlg, 6), " 11     (10.5)");
  // Control 1002 shows font 3's face, converted from CP932.
  EXPECT_EQ(
      dlg.Control<QLineEdit>(1002)->text(),
      QString::fromStdString(Cp932ToUtf8(host_.installation().fonts[2].face)));
  for (const FontRow& row : SheetFontRows())
    EXPECT_TRUE(dlg.Control<QPushButton>(row.button_id)
                    ->text()
                    .startsWith(QString::fromUtf8("　")))
        << row.button_id;
  EXPECT_TRUE(testing::SaveScreenshot(dlg, "dlg154_fonts"));
}

TEST_F(SheetFontsCommandTest, ChosenFontIsShownAndOkWritesTheFontFiles) {
  // With an empty script the chooser answers nullopt, which confirms that nothing is queued yet.
  ASSERT_EQ(host_.services().ChooseFont({}), std::nullopt);  // empty script
  // The temporary dialog is used only for its dpi, because the size text checked below assumes 96.
  const double dpi = OpenDialog().screen_dpi_y();
  if (dpi != 96) GTEST_SKIP() << "the cases assume a 96 dpi screen";
  host_.scripted().QueueFont(
      FontSetting{10.5, Sjis("ＭＳ ゴシック"), Rgb(255, 0, 0), 1});
  // The callback is registered before Execute, which opens the dialog. It chooses font 3 and
  // clicks control 1 so the command saves.
  WhenModalOpens<FontListDlg>([](FontListDlg& dlg) {
    ClickFontButton(dlg, 3);
    EXPECT_EQ(SizeBox(dlg, 3), " 11     (10.5)");
    EXPECT_EQ(dlg.Control<QLineEdit>(1002)->text(), "ＭＳ ゴシック");
    QTest::mouseClick(dlg.Control<QPushButton>(1), Qt::LeftButton);
  });
  EXPECT_TRUE(table_.Execute(sheet_command::kFonts));
  // The third font file holds size, face, the red colour as 255 and the last field, one per CRLF
  // line.
  EXPECT_EQ(ReadWholeFile(FontFile(3)),
            Sjis("10.5\r\nＭＳ ゴシック\r\n255\r\n1\r\n"));
  EXPECT_EQ(host_.installation().fonts[2].face, Sjis("ＭＳ ゴシック"));
  EXPECT_GT(host_.redraws(), 0);
  EXPECT_TRUE(host_.scripted().messages().empty());
}

}  // namespace
}  // namespace farn6
