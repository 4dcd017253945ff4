/*
 * Checks the help dialog, which splits a help text file into list lines with HelpListLines and
 * shows them after Fill. Line breaks may be CR LF or LF. A line longer than 199 bytes continues on
 * the next list line, and a double-byte character is never cut. A missing file produces one
 * message whose text depends on the third of the dialog's ids. The open-and-print button hands the
 * file path to the desktop, and it reports when that fails.
 */
#include "common/ui/dialogs/help_dlg.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "common/ui/scripted_ui_services.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// Numbers of their own, so that nothing fixed in the dialog passes.
constexpr HelpDlgIds kIds = {1012, 1127, 32790};

// Worked cases: 200 bytes give 199 + 1; 400 give 199 + 199 + 2; 198 bytes followed by a two-byte
// character would make 200, so the character starts the next line along with "y" (3 bytes). A
// terminator at the end adds no empty line, so "\r\n\r\n" gives two empty lines, not three.
TEST(HelpListLinesTest, LongLinesContinueWithoutSplittingACharacter) {
  const std::string wide = Sjis("あ");  // two bytes
  struct Case {
    std::string text;
    std::vector<size_t> sizes;
  } cases[] = {
      {"", {}},
      {"a\r\nb\nc", {1, 1, 1}},
      {"\r\n\r\n", {0, 0}},
      {std::string(199, 'x'), {199}},
      {std::string(200, 'x'), {199, 1}},
      // 198 single bytes then a double-byte character: it moves on whole.
      {std::string(198, 'x') + wide + "y", {198, 3}},
      {std::string(400, 'x'), {199, 199, 2}},
  };
  for (const Case& c : cases) {
    const auto lines = HelpListLines(c.text);
    std::vector<size_t> sizes;
    std::string joined;
    for (const auto& line : lines) {
      sizes.push_back(line.size());
      joined += line;
    }
    EXPECT_EQ(sizes, c.sizes) << c.text.size();
    // Terminators are dropped from the lines, so the pieces only join back to the input when there
    // were none.
    if (c.text.find('\n') == std::string::npos) {
      EXPECT_EQ(joined, c.text);
    }
  }
}

TEST(HelpDlgTest, FillsTheListFromTheHelpText) {
  testing::ScratchDir dir;
  testing::WriteWholeFile(dir / "Help.txt",
                          Sjis("操作の説明\r\n\r\n１．開く\r\n"));
  ScriptedUiServices services;
  // Construction does not read the file; Fill does.
  HelpDlg dialog(services, kIds, dir / "Help.txt");
  dialog.Fill();
  // The empty middle line is kept as an item, so there are three.
  ASSERT_EQ(dialog.list()->count(), 3);
  EXPECT_EQ(dialog.list()->item(0)->text(), QString::fromUtf8("操作の説明"));
  EXPECT_EQ(dialog.list()->item(2)->text(), QString::fromUtf8("１．開く"));
  EXPECT_TRUE(services.messages().empty());
  // The list is the same widget that its id (kIds.list) finds.
  EXPECT_EQ(dialog.Control<QListWidget>(kIds.list), dialog.list());
  EXPECT_TRUE(testing::SaveScreenshot(dialog, "dlg148_help"));
}

TEST(HelpDlgTest, MissingHelpTextNamesThePath) {
  testing::ScratchDir dir;
  ScriptedUiServices services;
  HelpDlg dialog(services, kIds, dir / "Help.txt");
  dialog.Fill();
  EXPECT_EQ(dialog.list()->count(), 0);
  ASSERT_EQ(services.messages().size(), 1u);
  // With the third id 32790, the missing-file message names the full path in brackets after the
  // notice.
  EXPECT_EQ(
      services.messages()[0].text,
      "ファイルが見つかりません\n( " + (dir / "Help.txt").string() + " )");
}

// Without a program that opens documents, the message says so and where
// the file is (the dialog itself shows the text).
TEST(HelpDlgTest, OpenAndPrintHandsTheFileToTheDesktop) {
  // The loop covers a desktop that opens the file, a desktop that cannot, and a missing file.
  testing::ScratchDir dir;
  testing::WriteWholeFile(dir / "Help.txt", Sjis("操作の説明\r\n"));
  const struct {
    bool desktop_ok;
    const char* name;
    std::string said;  // empty: nothing
  } cases[] = {
      {true, "Help.txt", ""},
      {false, "Help.txt",
       "このデスクトップには文書を開くプログラム（xdg-open）がないため、"
       "ヘルプを開いて印刷できません。\nヘルプはこの画面で読めます。ファイル:"
       " " +
           (dir / "Help.txt").string()},
      {false, "Missing.txt", "実行できませんでした"},
  };
  for (const auto& c : cases) {
    ScriptedUiServices services;
    // Scripts whether the desktop's open call succeeds.
    services.set_desktop_result(c.desktop_ok);
    HelpDlg dialog(services, kIds, dir / c.name);
    dialog.Control<QPushButton>(kIds.open_and_print)->click();
    // The path is handed to the desktop in every case, even when the file does not exist.
    ASSERT_EQ(services.opened_with_desktop().size(), 1u);
    EXPECT_EQ(services.opened_with_desktop()[0], dir / c.name);
    if (c.said.empty()) {
      EXPECT_TRUE(services.messages().empty());
    } else {
      ASSERT_EQ(services.messages().size(), 1u);
      EXPECT_EQ(services.messages()[0].text, c.said);
    }
  }
}

TEST(HelpDlgTest, ControlsCarryTheProgramsIds) {
  ScriptedUiServices services;
  HelpDlg help(services, kIds, "Help.txt");
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(help).isEmpty())
      << testing::ActionsAndControlsWithoutId(help).join(", ").toStdString();
  EXPECT_NE(help.Control<QPushButton>(kIds.open_and_print), nullptr);
  // 1015 is not one of the ids given, so the lookup finds nothing.
  EXPECT_EQ(help.Control<QWidget>(1015), nullptr);
  EXPECT_EQ(help.objectName(), "dialog148");
  EXPECT_EQ(help.windowTitle(), QString::fromUtf8("操作＆ヘルプ"));
}

TEST(HelpDlgTest, MissingTextGivesTheProgramsString) {
  testing::ScratchDir dir;
  ScriptedUiServices services;
  // Any numbered string with "%1" shows that the program's id is used.
  HelpDlg dialog(services, {1012, 1127, 4015}, dir / "Help2.txt");
  dialog.Fill();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].text,
            (dir / "Help2.txt").string() + "\n保存できませんでした");
}

}  // namespace
}  // namespace farn6
