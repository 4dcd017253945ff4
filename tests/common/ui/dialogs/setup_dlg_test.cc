/*
 * Checks the setup dialog, which shows an install drive and folder in two line edits. Leaving the
 * folder field adds a leading backslash or shows one message. The standard button refills both
 * fields with fixed values, not the ones the dialog opened with, and marks the dialog changed.
 */
#include "common/ui/dialogs/setup_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/scripted_ui_services.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

// Shorthand for comparing against UTF-8 literals.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps only the message texts so that whole sequences can be compared at once.
std::vector<std::string> MessageTexts(const ScriptedUiServices& services) {
  std::vector<std::string> texts;
  for (const auto& m : services.messages()) texts.push_back(m.text);
  return texts;
}

TEST(SetupDlgTest, ShowsTheLocationAndCarriesItsIds) {
  ScriptedUiServices services;
  SetupDlg dialog(services, InstallLocation{"C", "\\Velgrin\\Farn6"},
                  EnterMode::kStandard);
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(dialog).isEmpty())
      << testing::ActionsAndControlsWithoutId(dialog).join(", ").toStdString();
  EXPECT_EQ(dialog.drive(), "C");
  EXPECT_EQ(dialog.folder(), "\\Velgrin\\Farn6");
  EXPECT_EQ(dialog.windowTitle(), Q("セットアップ"));
  EXPECT_TRUE(testing::SaveScreenshot(dialog, "dlg141_setup"));
}

TEST(SetupDlgTest, FolderGetsItsBackslashWhenLeftAndStandardRefills) {
  ScriptedUiServices services;
  SetupDlg dialog(services, InstallLocation{"E", "\\Old"},
                  EnterMode::kStandard);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  auto* drive = dialog.Control<QLineEdit>(SetupDlg::kDrive);
  auto* folder = dialog.Control<QLineEdit>(SetupDlg::kFolder);
  // The folder text is only checked when the field loses focus, so focus is moved to the drive
  // field after setting it.
  folder->setFocus();
  folder->setText("Work\\Soil");
  drive->setFocus();
  EXPECT_EQ(folder->text(), Q("\\Work\\Soil"));
  EXPECT_TRUE(services.messages().empty());

  folder->setFocus();
  // The single-letter folder "x" brings one message on leaving, and no other message was recorded
  // before it.
  folder->setText("x");
  drive->setFocus();
  EXPECT_EQ(MessageTexts(services),
            std::vector<std::string>{"データがありません"});

  // The dialog was opened on E and \Old, so "C" and "\Velgrin\Farn6" can only come from the
  // standard button.
  dialog.Control<QPushButton>(SetupDlg::kStandard)->click();
  EXPECT_EQ(drive->text(), "C");
  EXPECT_EQ(folder->text(), Q("\\Velgrin\\Farn6"));
  EXPECT_TRUE(dialog.changed());
}

}  // namespace
}  // namespace farn6
