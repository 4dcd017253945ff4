/*
 * Opens the page footer dialog on empty footer texts and A4 paper (210 by 297 mm), and checks its
 * control ids, opening values and how the radio buttons enable and disable the fields. It also
 * checks the two reset buttons, and how choosing a text to go before the page number fills in the
 * text after it and the composed format. Values are read through the text of the line edits and
 * through form().
 */
#include "common/ui/dialogs/page_footer_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/scripted_ui_services.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

QString Text(const PageFooterDlg& d, int id) {
  return d.Control<QLineEdit>(id)->text();
}

// A dialog opened on no stored texts with A4 paper.
struct OpenedDialog {
  // OpenFooterForm builds the form from the stored texts and the paper width and height before the
  // dialog exists.
  OpenedDialog()
      : dialog(OpenFooterForm(FooterTexts{}, 210, 297), services,
               EnterMode::kStandard) {
    dialog.show();
  }
  ScriptedUiServices services;
  PageFooterDlg dialog;
};

TEST(PageFooterDlgTest, EveryControlHasItsResourceId) {
  OpenedDialog d;
  EXPECT_EQ(testing::ActionsAndControlsWithoutId(d.dialog), QStringList());
  for (int id : {1015, 1002, 1027, 1003, 1022, 1023, 1048, 1051, 1068, 1102,
                 1024, 1049, 1039, 1067, 1000, 1010, 1, 2})
    EXPECT_NE(d.dialog.Control(id), nullptr) << id;
  // Field 1000 is hidden but still holds a value, as does 1010, which holds the paper width 210.
  EXPECT_FALSE(d.dialog.Control(1000)->isVisible());
  EXPECT_EQ(Text(d.dialog, 1000), "281");
  EXPECT_EQ(Text(d.dialog, 1010), "210");
  EXPECT_TRUE(testing::SaveScreenshot(d.dialog, "dlg155_footer"));
}

TEST(PageFooterDlgTest, OpensWithTheStandardSettingsAndEnablesByRadio) {
  OpenedDialog d;
  PageFooterDlg& dlg = d.dialog;
  EXPECT_EQ(Text(dlg, 1048), "281");
  EXPECT_EQ(Text(dlg, 1051), "2.0");
  EXPECT_EQ(Text(dlg, 1049), "105");
  EXPECT_EQ(Text(dlg, 1039), "105");
  EXPECT_TRUE(dlg.Control<QRadioButton>(1023)->isChecked());
  EXPECT_TRUE(dlg.Control<QRadioButton>(1024)->isChecked());
  // With radio 1023 checked, 1048 is disabled and 1051 is enabled; 1049 is disabled while 1024 is
  // checked.
  EXPECT_FALSE(dlg.Control(1048)->isEnabled());
  EXPECT_TRUE(dlg.Control(1051)->isEnabled());
  EXPECT_FALSE(dlg.Control(1049)->isEnabled());

  // Checking 1022 and 1102 reverses those states, disables the 1068 button and sets both modes in
  // the form to 0.
  QTest::mouseClick(dlg.Control<QRadioButton>(1022), Qt::LeftButton);
  QTest::mouseClick(dlg.Control<QRadioButton>(1102), Qt::LeftButton);
  EXPECT_TRUE(dlg.Control(1048)->isEnabled());
  EXPECT_FALSE(dlg.Control(1051)->isEnabled());
  EXPECT_FALSE(dlg.Control(1068)->isEnabled());
  EXPECT_TRUE(dlg.Control(1049)->isEnabled());
  EXPECT_EQ(dlg.form().vertical_mode, 0);
  EXPECT_EQ(dlg.form().horizontal_mode, 0);

  // "標準の設定" puts everything back; "←" only the distance below the line.
  dlg.Control<QLineEdit>(1048)->setText("50");
  dlg.Control<QLineEdit>(1051)->setText("9");
  // 1067 resets every field and radio button, including the radios just changed.
  QTest::mouseClick(dlg.Control<QPushButton>(1067), Qt::LeftButton);
  EXPECT_EQ(Text(dlg, 1048), "281");
  EXPECT_EQ(Text(dlg, 1051), "2.0");
  EXPECT_TRUE(dlg.Control<QRadioButton>(1023)->isChecked());
  EXPECT_TRUE(dlg.Control<QRadioButton>(1024)->isChecked());
  dlg.Control<QLineEdit>(1051)->setText("9");
  // 1068 restores only 1051, the distance below the line.
  QTest::mouseClick(dlg.Control<QPushButton>(1068), Qt::LeftButton);
  EXPECT_EQ(Text(dlg, 1051), "2.0");
  EXPECT_TRUE(dlg.changed());
}

// The before combo (1015) picks a text: index 2 gives "(", which fills ")" after and composes
// "(1)". Index 1 gives "-" on both sides, an after text already typed stays as typed, and index 0
// stores an empty text.
TEST(PageFooterDlgTest, TextBeforeTheNumberFillsTheTextAfterAndTheFormat) {
  struct Case {
    int before_index;
    const char* after_typed;
    const char* composed;
    const char* stored_before;
  };
  const Case cases[] = {
      {2, "", "(1)", "("},
      {1, "", "-1-", "-"},
      {2, "]", "(1]", "("},  // a text after is kept
      {0, "", "1", ""},      // "<無し>" is no text
  };
  for (const Case& c : cases) {
    OpenedDialog d;
    PageFooterDlg& dlg = d.dialog;
    // "1" is typed into 1002 and appears as the number in the composed format in 1003.
    QTest::keyClicks(dlg.Control<QLineEdit>(1002), "1");
    dlg.Control<QComboBox>(1027)->setEditText(c.after_typed);
    auto* before = dlg.Control<QComboBox>(1015);
    before->setCurrentIndex(c.before_index);
    // setCurrentIndex alone does not emit activated, so the test emits it to stand for the user's
    // choice.
    emit before->activated(c.before_index);
    EXPECT_EQ(Text(dlg, 1003), QString::fromUtf8(c.composed)) << c.composed;
    EXPECT_EQ(dlg.form().before, c.stored_before) << c.composed;
  }
}

}  // namespace
}  // namespace farn6
