/*
 * Builds the about dialog from a title, a version line and a detail line, then checks that every
 * control carries an id and that the window title and object name are fixed. It also checks that
 * the first two lines appear among the label texts, and that an empty detail leaves one label
 * fewer.
 */
#include "common/ui/dialogs/about_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/ui/scripted_ui_services.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

TEST(AboutDlgTest, ShowsTheProgramsLinesAndCarriesItsIds) {
  ScriptedUiServices services;
  AboutDlg about(services, "title", "Version 6  R003",
                 QString::fromUtf8("土質試験結果一覧表の作成と印刷"));
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(about).isEmpty());
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(about.objectName(), "dialog100");
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>())
    texts << label->text();
  EXPECT_TRUE(texts.contains("title"));
  EXPECT_TRUE(texts.contains("Version 6  R003"));
  EXPECT_TRUE(testing::SaveScreenshot(about, "dlg100_about"));

  // No detail: no third line.
  AboutDlg plain(services, "title", "Version 6  R003", "");
  // texts was gathered from the dialog that has a detail, so one label fewer means an empty detail
  // drops only that line.
  EXPECT_EQ(plain.findChildren<QLabel*>().size(), texts.size() - 1);
}

}  // namespace
}  // namespace farn6
