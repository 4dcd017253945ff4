/*
 * Checks that the key behaviour dialog turns a stored Enter-key setting into one checked radio
 * button and reports the mode and the scroll-to-last flag back. An unknown stored value shows as
 * move-to-next-control (mode 1), and clicking the controls changes the results and marks the
 * dialog changed.
 */
#include "common/ui/dialogs/key_behaviour_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "common/ui/scripted_ui_services.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

// Both 3 and -1 lie outside 0..2 and show as kNextControl, reported as mode 1.
TEST(KeyBehaviourDlgTest, ShowsTheStoredModeAndAnUnknownOneAsMoveOn) {
  struct Case {
    int stored;
    int checked_id;
    int mode;
  } cases[] = {
      {0, KeyBehaviourDlg::kStandardEnter, 0},
      {1, KeyBehaviourDlg::kNextControl, 1},
      {2, KeyBehaviourDlg::kConfirmOnly, 2},
      {3, KeyBehaviourDlg::kNextControl, 1},
      {-1, KeyBehaviourDlg::kNextControl, 1},
  };
  ScriptedUiServices services;
  for (const Case& c : cases) {
    // The scroll flag is passed as true only for stored value 2, so every case also checks that
    // the flag comes back unchanged.
    KeyBehaviourDlg dialog(services, c.stored, c.stored == 2,
                           EnterMode::kStandard);
    EXPECT_TRUE(dialog.Control<QRadioButton>(c.checked_id)->isChecked())
        << c.stored;
    EXPECT_EQ(dialog.enter_key_mode(), c.mode) << c.stored;
    EXPECT_EQ(dialog.scroll_to_last(), c.stored == 2) << c.stored;
  }
}

TEST(KeyBehaviourDlgTest, ChoicesComeBackAndControlsCarryTheirIds) {
  ScriptedUiServices services;
  KeyBehaviourDlg dialog(services, 1, true, EnterMode::kStandard);
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(dialog).isEmpty())
      << testing::ActionsAndControlsWithoutId(dialog).join(", ").toStdString();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("キーの動作"));
  EXPECT_TRUE(testing::SaveScreenshot(dialog, "dlg146_keys"));
  dialog.Control<QRadioButton>(KeyBehaviourDlg::kConfirmOnly)->click();
  dialog.Control<QCheckBox>(KeyBehaviourDlg::kScrollToLast)->click();
  // The radio click gives mode 2; the check box started ticked (true), so the click clears it.
  EXPECT_EQ(dialog.enter_key_mode(), 2);
  EXPECT_FALSE(dialog.scroll_to_last());
  EXPECT_TRUE(dialog.changed());
}

}  // namespace
}  // namespace farn6
