/*
 * Opens the font list dialog over two rows, two live fonts and a recording saver, and checks how
 * it displays them. A scripted font chooser edits a copy until OK, which writes the copies back to
 * the live array and calls the saver once per font, even after one save fails. Cancel after a
 * change asks first, and a Yes answer closes the dialog without touching the live fonts.
 */
#include "common/ui/dialogs/font_list_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <vector>

#include "common/ui/scripted_ui_services.h"
#include "tests/support/id_walker.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// Two rows with numbers of their own: nothing the dialog fixes may pass.
constexpr std::array<FontRow, 2> kRows = {{
    {1127, "　タイトル", 1000, 1010, "最上部のタイトル"},
    {1134, "　ページ", 1001, 1011, "フッタ ページ部分"},
}};
// A dialog number of its own, so the object name "dialog157" can only come from the id passed in.
constexpr int kDialogId = 157;

// A dialog over two live fonts whose saves are recorded.
struct OpenedDialog {
  // The dialog keeps the live array and the saver from construction, so both are built before it,
  // and the member order below puts it last.
  OpenedDialog()
      : dialog(kDialogId, kRows, live, Saver(), services,
               EnterMode::kStandard) {
    dialog.show();
  }
  // Saves are recorded as (font number, face); the numbers seen are 1 and 2, one per row.
  FontSaver Saver() {
    return [this](int n, const FontSetting& font) {
      saved.emplace_back(n, font.face);
      return n != 2;  // the second cannot be written
    };
  }
  ScriptedUiServices services;
  std::array<FontSetting, 2> live{FontSetting{8.0, "A", 0, 0},
                                  FontSetting{10.5, "B", 0, 1}};
  std::vector<std::pair<int, std::string>> saved;
  FontListDlg dialog;
};

// Row indexes are 0-based into kRows; each row's size_id names its size box.
QString SizeBox(const FontListDlg& d, int row) {
  return d.Control<QLineEdit>(kRows[row].size_id)->text();
}

TEST(FontListDlgTest, ShowsOneRowPerFontWithTheProgramsIds) {
  OpenedDialog d;
  EXPECT_EQ(d.dialog.objectName(), "dialog157");
  EXPECT_EQ(d.dialog.windowTitle(), QString::fromUtf8("フォント"));
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(d.dialog).isEmpty())
      << testing::ActionsAndControlsWithoutId(d.dialog)
             .join(", ")
             .toStdString();
  // The size box shows the size rounded to a whole point, then the exact value in brackets: 8.0
  // gives "8" and "(8.0)", and 10.5 rounds to "11".
  EXPECT_EQ(SizeBox(d.dialog, 0), "  8     (8.0)");
  EXPECT_EQ(SizeBox(d.dialog, 1), " 11     (10.5)");
  EXPECT_EQ(d.dialog.Control<QLineEdit>(1001)->text(), "B");
  EXPECT_TRUE(d.dialog.Control<QLineEdit>(1001)->font().underline());
  EXPECT_EQ(d.dialog.Control<QPushButton>(1134)->text(),
            QString::fromUtf8("　ページ"));
}

TEST(FontListDlgTest, OkReplacesTheLiveFontsAndSavesEachOne) {
  OpenedDialog d;
  // The next font the chooser hands back; clicking a row's button (1134 is the second row) opens
  // the chooser.
  d.services.QueueFont(FontSetting{12, Sjis("ＭＳ ゴシック"), 0, 0});
  QTest::mouseClick(d.dialog.Control<QPushButton>(1134), Qt::LeftButton);
  EXPECT_EQ(d.dialog.Control<QLineEdit>(1001)->text(), "ＭＳ ゴシック");
  EXPECT_EQ(d.dialog.edited()[1].face, Sjis("ＭＳ ゴシック"));
  // The choice changes only the dialog's edited copy and the face box.
  EXPECT_EQ(d.live[1].face, "B");  // nothing live before OK
  EXPECT_TRUE(d.saved.empty());

  // Id 1 is the OK button.
  QTest::mouseClick(d.dialog.Control<QPushButton>(1), Qt::LeftButton);
  EXPECT_EQ(d.live[1].face, Sjis("ＭＳ ゴシック"));
  EXPECT_EQ(d.live[0].face, "A");
  // The save that failed does not stop the others.
  EXPECT_EQ(d.saved, (std::vector<std::pair<int, std::string>>{
                         {1, "A"}, {2, Sjis("ＭＳ ゴシック")}}));
  EXPECT_FALSE(d.dialog.isVisible());
}

TEST(FontListDlgTest, CancelAfterAChangeAsksAndYesKeepsTheLiveFonts) {
  struct Case {
    Answer answer;
    bool closes;
  };
  // No keeps the dialog open, Yes closes it; in both cases the live fonts and the saver stay
  // untouched.
  for (const Case c : {Case{Answer::kNo, false}, Case{Answer::kYes, true}}) {
    OpenedDialog d;
    d.services.QueueFont(FontSetting{12, "Other", 0, 0});
    d.services.QueueAnswer(c.answer);
    QTest::mouseClick(d.dialog.Control<QPushButton>(1127), Qt::LeftButton);
    d.dialog.reject();
    ASSERT_EQ(d.services.messages().size(), 1u);
    EXPECT_EQ(d.services.messages()[0].text,
              "データが変更されましたが、キャンセルしてよいのですか？");
    EXPECT_EQ(d.dialog.isVisible(), !c.closes);
    EXPECT_EQ(d.live[0].face, "A");
    EXPECT_TRUE(d.saved.empty());
  }

  // Nothing chosen (the chooser cancelled), or a button past the rows:
  // Cancel closes without asking.
  OpenedDialog d;
  // No font is queued here, so the chooser returns nothing and row 1 stays as it was.
  QTest::mouseClick(d.dialog.Control<QPushButton>(1127), Qt::LeftButton);
  // The saver numbers fonts 1 and 2, so 3 and 0 name no row and change nothing, which leaves
  // reject with no change to ask about.
  d.dialog.ChooseFont(3);
  d.dialog.ChooseFont(0);
  d.dialog.reject();
  EXPECT_TRUE(d.services.messages().empty());
  EXPECT_FALSE(d.dialog.isVisible());
}

}  // namespace
}  // namespace farn6
