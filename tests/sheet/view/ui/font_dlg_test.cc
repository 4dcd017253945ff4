#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "sheet/view/sheet_font_form.h"
#include "sheet/view/ui/sheet_font_dlg.h"
#include "tests/sheet/view/ui/fake_sheet_view_host.h"
#include "tests/sheet/view/ui/id_walk.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeSheetViewHost;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WhenModalOpens;

QString SizeBox(const SheetFontDlg& d, int font_number) {
  return d.Control<QLineEdit>(SheetFontRows()[font_number - 1].size_id)->text();
}

void ClickFontButton(SheetFontDlg& d, int font_number) {
  QTest::mouseClick(
      d.Control<QPushButton>(SheetFontRows()[font_number - 1].button_id),
      Qt::LeftButton);
}

// The fixture builds its host before the command table. Registering the sheet view commands lets a
// test run kFonts against the session fonts in host_.
class SheetFontDlgTest : public ::testing::Test {
 protected:
  SheetFontDlgTest() { RegisterSheetViewCommands(table_, host_); }
  // Path of font n's file in the install folder; font 3 gives Font3.ndx.
  fs::path FontFile(int n) const {
    return host_.InstallFolder() / ("Font" + std::to_string(n) + ".ndx");
  }
  FakeSheetViewHost host_;
  CommandTable table_;
};

TEST_F(SheetFontDlgTest, ShowsTheSixFontsWithTheirIds) {
  // Indices 2 and 5 are fonts 3 and 6, whose size boxes are checked below.
  host_.session().fonts[2].size = 8.0;
  host_.session().fonts[5].size = 10.5;
  SheetFontDlg dlg(host_.session(), host_.services(), EnterMode::kStandard);
  EXPECT_EQ(dlg.windowTitle(), "フォント");
  EXPECT_EQ(testing::ControlsWithoutId(dlg), QStringList());
  // The box shows the size rounded to whole points, then the exact size in parentheses: 8.0 shows
  // as 8 and 10.5 as 11.
  EXPECT_EQ(SizeBox(dlg, 3), "  8     (8.0)");
  EXPECT_EQ(SizeBox(dlg, 6), " 11     (10.5)");
  // Control 1002 shows the face of font 3, converted from CP932 for display.
  EXPECT_EQ(dlg.Control<QLineEdit>(1002)->text(),
            QString::fromStdString(Cp932ToUtf8(host_.session().fonts[2].face)));
  // Every font button's caption begins with a full-width space.
  for (const SheetFontRow& row : SheetFontRows())
    EXPECT_TRUE(dlg.Control<QPushButton>(row.button_id)
                    ->text()
                    .startsWith(QString::fromUtf8("　")))
        << row.button_id;
}

TEST_F(SheetFontDlgTest, ChosenFontIsShownAndOkWritesTheFontFiles) {
  // With nothing queued, the scripted chooser answers nullopt. This shows the queue is empty
  // before the one font below is added.
  ASSERT_EQ(host_.services().ChooseFont({}), std::nullopt);  // empty script
  // A throwaway dialog is built only to read the screen's vertical dpi, since the expected box
  // text holds only at 96.
  const double dpi =
      SheetFontDlg(host_.session(), host_.services(), EnterMode::kStandard)
          .screen_dpi_y();
  if (dpi != 96) GTEST_SKIP() << "the cases assume a 96 dpi screen";
  host_.scripted().QueueFont(
      FontSetting{10.5, Sjis("ＭＳ ゴシック"), Rgb(255, 0, 0), 1});
  // The callback is registered first because the dialog opens inside Execute. It picks font 3,
  // checks the new text, and clicks control 1 so the command goes on to write the files.
  WhenModalOpens<SheetFontDlg>([](SheetFontDlg& dlg) {
    ClickFontButton(dlg, 3);
    EXPECT_EQ(SizeBox(dlg, 3), " 11     (10.5)");
    EXPECT_EQ(dlg.Control<QLineEdit>(1002)->text(), "ＭＳ ゴシック");
    QTest::mouseClick(dlg.Control<QPushButton>(1), Qt::LeftButton);
  });
  EXPECT_TRUE(table_.Execute(sheet_command::kFonts));
  // The file holds the size, the face, the red-only colour written as 255 and the last field, each
  // ended by CRLF, in CP932.
  EXPECT_EQ(ReadWholeFile(FontFile(3)),
            Sjis("10.5\r\nＭＳ ゴシック\r\n255\r\n1\r\n"));
  EXPECT_EQ(host_.session().fonts[2].face, Sjis("ＭＳ ゴシック"));
  EXPECT_GT(host_.redraws(), 0);
  // Accepting writes the files without putting any message to the user.
  EXPECT_TRUE(host_.scripted().messages().empty());
}

TEST_F(SheetFontDlgTest, CancelAfterAChangeAsksAndYesKeepsTheFiles) {
  const std::string font3 = ReadWholeFile(FontFile(3));
  const FontSetting live = host_.session().fonts[2];
  struct Case {
    Answer answer;
    bool closes;
  };
  // Answering No keeps the dialog open after the question; answering Yes lets it close.
  for (const Case c : {Case{Answer::kNo, false}, Case{Answer::kYes, true}}) {
    host_.scripted().Clear();
    // A font is queued in each case, so the click on font 3 changes the dialog and reject has to
    // ask.
    host_.scripted().QueueFont(FontSetting{12, "Other", 0, 0});
    host_.scripted().QueueAnswer(c.answer);
    SheetFontDlg dlg(host_.session(), host_.services(), EnterMode::kStandard);
    dlg.show();
    ClickFontButton(dlg, 3);
    dlg.reject();
    ASSERT_EQ(host_.scripted().messages().size(), 1u);
    EXPECT_EQ(host_.scripted().messages()[0].text,
              "データが変更されましたが、キャンセルしてよいのですか？");
    EXPECT_EQ(dlg.isVisible(), !c.closes);
  }
  // After both cases, including the Yes that closed the dialog, font 3's file and the session font
  // are unchanged: cancelling discards the choice.
  EXPECT_EQ(ReadWholeFile(FontFile(3)), font3);
  EXPECT_EQ(host_.session().fonts[2].face, live.face);

  // Nothing chosen (the chooser cancelled): Cancel closes without asking.
  host_.scripted().Clear();
  // Clear left the chooser with no answer queued, so font 1 stays as it was and reject has nothing
  // to confirm.
  SheetFontDlg dlg(host_.session(), host_.services(), EnterMode::kStandard);
  dlg.show();
  ClickFontButton(dlg, 1);
  dlg.reject();
  EXPECT_TRUE(host_.scripted().messages().empty());
  EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace farn6
