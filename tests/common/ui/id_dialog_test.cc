/*
 * Checks IdDialog's handling of Enter in its three modes, including that Enter on a focused button
 * presses that button. It also checks the mapping of stored settings to modes and the question
 * asked by reject after a change. A last test checks CommandTable: commands are enabled by a
 * handler, disabled by an update callback, and found by id.
 */
#include "common/ui/id_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "common/ui/command_table.h"
#include "common/ui/scripted_ui_services.h"

namespace farn6 {
namespace {

// Two fields and an OK button that is the default button.
struct TwoFieldDialog {
  // Object name number 999 and title "test"; the fields get ids 1000 and 1001, and OK gets 1.
  explicit TwoFieldDialog(EnterMode mode)
      : dialog(999, "test", services, mode) {
    auto* layout = new QVBoxLayout(&dialog);
    first = IdDialog::WithId(new QLineEdit, 1000);
    second = IdDialog::WithId(new QLineEdit, 1001);
    auto* ok = IdDialog::WithId(new QPushButton("OK"), 1);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(ok);
    // Called after the fields are added, so that typing in them counts as a change for reject's
    // question.
    dialog.TrackUserChanges();
    dialog.show();
    // Focus only moves within the active window, and the mode checks rely on focus reaching the
    // second field.
    QApplication::setActiveWindow(&dialog);
    first->setFocus();
  }
  ScriptedUiServices services;
  IdDialog dialog;
  QLineEdit* first;
  QLineEdit* second;
};

TEST(IdDialogTest, EnterFollowsTheKeyBehaviourSetting) {
  struct Case {
    EnterMode mode;
    bool closes;
    bool moves_focus;
  } cases[] = {
      {EnterMode::kStandard, true, false},
      {EnterMode::kNextControl, false, true},
      {EnterMode::kSwallow, false, false},
  };
  // The main Enter key and the keypad's, which numbers are typed with.
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Return, Qt::NoModifier},
              {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const Case& c : cases) {
    for (const Key& k : keys) {
      TwoFieldDialog d(c.mode);
      ASSERT_TRUE(d.first->hasFocus());
      // In each mode both Enter keys act the same: standard closes by the default button,
      // next-control moves focus to the second field, and swallow does nothing.
      QTest::keyClick(d.first, k.key, k.modifiers);
      // Names the mode number and key code in failure output, because each loop pass is otherwise
      // anonymous.
      const std::string where = std::to_string(static_cast<int>(c.mode)) +
                                " key " + std::to_string(k.key);
      EXPECT_EQ(d.dialog.result() == QDialog::Accepted, c.closes) << where;
      EXPECT_EQ(d.dialog.isVisible(), !c.closes) << where;
      EXPECT_EQ(d.second->hasFocus(), c.moves_focus) << where;
    }
  }
}

// Enter on a focused button presses that button, whatever the mode: never
// the default OK (a Cancel must not save), never just the next control.
TEST(IdDialogTest, EnterOnAFocusedButtonPressesThatButton) {
  for (EnterMode mode :
       {EnterMode::kStandard, EnterMode::kNextControl, EnterMode::kSwallow}) {
    TwoFieldDialog d(mode);
    auto* cancel = IdDialog::WithId(new QPushButton("Cancel"), 2);
    // With auto-default off, only the dialog's Enter handling can press Cancel here, not Qt's own
    // default-button logic.
    cancel->setAutoDefault(false);  // as dialogs keep Enter in fields for OK
    QObject::connect(cancel, &QPushButton::clicked, &d.dialog,
                     &QDialog::reject);
    d.dialog.layout()->addWidget(cancel);
    cancel->show();
    cancel->setFocus();
    ASSERT_TRUE(cancel->hasFocus());
    // Return on the focused Cancel rejects in every mode and does not reach the default OK.
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_FALSE(d.dialog.isVisible()) << static_cast<int>(mode);
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected) << static_cast<int>(mode);
  }
}

TEST(IdDialogTest, StoredModesOutsideTheChoicesMeanNextControl) {
  EXPECT_EQ(EnterModeFromSetting(0), EnterMode::kStandard);
  EXPECT_EQ(EnterModeFromSetting(1), EnterMode::kNextControl);
  EXPECT_EQ(EnterModeFromSetting(2), EnterMode::kSwallow);
  // Any value other than 0, 1 or 2, negative or too large, becomes kNextControl.
  EXPECT_EQ(EnterModeFromSetting(-1), EnterMode::kNextControl);
  EXPECT_EQ(EnterModeFromSetting(7), EnterMode::kNextControl);
}

TEST(IdDialogTest, CancelAfterAChangeAsksAndNoKeepsTheDialogOpen) {
  TwoFieldDialog d(EnterMode::kStandard);
  d.dialog.reject();  // nothing changed: closes without a question
  EXPECT_TRUE(d.services.messages().empty());
  EXPECT_FALSE(d.dialog.isVisible());

  TwoFieldDialog changed(EnterMode::kStandard);
  QTest::keyClicks(changed.first, "12");
  ASSERT_TRUE(changed.dialog.changed());
  // Scripts the answer to the next question; with No, the dialog stays open.
  changed.services.QueueAnswer(Answer::kNo);
  changed.dialog.reject();
  ASSERT_EQ(changed.services.messages().size(), 1u);
  EXPECT_EQ(changed.services.messages()[0].text,
            "データが変更されましたが、キャンセルしてよいのですか？");
  EXPECT_TRUE(changed.dialog.isVisible());
  changed.services.QueueAnswer(Answer::kYes);
  // The second reject asks again and, given Yes, closes with Rejected.
  changed.dialog.reject();
  EXPECT_FALSE(changed.dialog.isVisible());
  EXPECT_EQ(changed.dialog.result(), QDialog::Rejected);
}

TEST(CommandTableTest, CommandsWithoutHandlerAreGreyedAndDoNotRun) {
  CommandTable table;
  table.Add({57600, "新規作成(&N)", "新規", {"Ctrl+N"}, false});
  table.Add({32783, "セットアップ(&U)", "", {}, false});
  int runs = 0;
  table.SetHandler(57600, [&] { ++runs; });
  // A command is enabled only once it has a handler; 32783 has none.
  EXPECT_TRUE(table.State(57600).enabled);
  EXPECT_FALSE(table.State(32783).enabled);
  EXPECT_FALSE(table.Execute(32783));
  EXPECT_TRUE(table.Execute(57600));
  // An update callback overrides the handler, so Execute refuses, and runs stays at the 1 from the
  // earlier call.
  table.SetUpdate(57600, [] { return CommandState{false, false}; });
  EXPECT_FALSE(table.Execute(57600));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(table.Find(57600)->shortcuts.front(), "Ctrl+N");
  // An id that was never added gives nullptr.
  EXPECT_EQ(table.Find(1), nullptr);
}

}  // namespace
}  // namespace farn6
