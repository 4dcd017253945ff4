/*
 * Tests the engineer and ground-class register dialogs by opening each through
 * FakeRegistryHost::RunCommand, which registers the register commands, runs the command and hands
 * the modal dialog to a lambda that must close it. The helpers build masters as Shift-JIS lines
 * ending in CRLF, click buttons by control id, type into list cells through the list's overlay
 * editor and collect the scripted message texts in order. Each test then compares the master file
 * byte for byte and checks the messages shown. The tests check edits, refusals and failed saves
 * that keep the dialog open, the question on Cancel, the import from an older master, and a
 * missing master.
 */
#include "sheet/registry/ui/name_register_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "common/qt/qt_text.h"
#include "common/text/line_reader.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_commands.h"
#include "tests/sheet/registry/ui/fake_registry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeRegistryHost;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WhenModalOpens;
using testing::WriteWholeFile;

// Masters are compared as raw bytes, so every line, including the last, is converted to Shift-JIS
// and ends in CRLF; {"a", "b"} becomes "a\r\nb\r\n".
std::string Lines(const std::vector<std::string>& utf8) {
  std::string out;
  for (const std::string& line : utf8) out += Sjis(line) + "\r\n";
  return out;
}

// Clicks the centre of the control with this id, so the dialog's own click handler runs just as it
// would for a user.
void Click(NameRegisterDlg& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

// Types `utf8` into a cell through the edit box laid over it.
void TypeCell(NameRegisterDlg& d, int row, int column, const char* utf8) {
  // StartEdit must succeed for the cell; EndEdit then commits the editor's text to the model. A
  // failed ASSERT here only leaves this helper, not the calling test.
  ASSERT_TRUE(d.list()->StartEdit({row, column}));
  d.list()->editor()->setText(QString::fromUtf8(utf8));
  d.list()->EndEdit();
}

// Reads the dialog's model rather than the widget, so the value is raw Shift-JIS bytes; callers
// compare it with Sjis(...). Column 1 is the name column.
std::string Cell(const NameRegisterDlg& d, int row, int column = 1) {
  return d.name_register().list().Cell(row, column);
}

// Collects every message text since the last scripted().Clear(), in the order shown.
std::vector<std::string> ShownTexts(FakeRegistryHost& host) {
  std::vector<std::string> texts;
  for (const auto& shown : host.scripted().messages())
    texts.push_back(shown.text);
  return texts;
}

// The master starts with five names, so the first free row, 6, is selected on open. The steps then
// add a repeated name at row 6, leave row 7 empty, move a name up, and delete row 2.
TEST(NameRegisterDlgTest,
     EngineersAreEditedInPlaceAndSavedWithTheirDuplicates) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.engineers;
  ASSERT_EQ(ReadWholeFile(master), Lines({"調査 一郎", "土質 花子", "試験 次郎",
                                          "地盤 三郎", "測量 四郎"}));
  host.RunCommand<EngineerRegisterDlg>(
      sht_command::kEngineers, [&](EngineerRegisterDlg& d) {
        EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
        for (int id : {1087, 1116, 1067, 1025, 1046, 1047, 1, 2})
          EXPECT_NE(d.Control(id), nullptr) << id;
        EXPECT_EQ(d.Control(1113), nullptr);  // no insert here
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("技術者マスタファイル"));
        EXPECT_EQ(d.Control<QLineEdit>(1116)->text(),
                  QString::fromStdString(master.string()));
        EXPECT_TRUE(d.Control<QLineEdit>(1116)->isReadOnly());
        EXPECT_FALSE(d.Control<QAbstractButton>(1067)->isEnabled());
        // The list always has 80 rows, however many the master holds.
        EXPECT_EQ(d.list()->row_model().row_count(), 80);
        EXPECT_EQ(d.list()->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8("技術者(担当者)"));
        EXPECT_EQ(d.list()->SelectedRow(), 6);  // after the last name
        EXPECT_TRUE(testing::SaveScreenshot(d, "dlg140_engineers"));

        // OK while a cell is edited only ends the edit.
        ASSERT_TRUE(d.list()->StartEdit({6, 1}));
        d.list()->editor()->setText(QString::fromUtf8("調査 一郎"));
        // With an edit open, OK only commits the cell, so the dialog stays visible.
        Click(d, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.list()->EditActive());
        EXPECT_EQ(Cell(d, 6), Sjis("調査 一郎"));

        TypeCell(d, 8, 1, "新人 五郎");  // row 7 stays empty
        d.list()->SelectRow(8);
        // 1046 moves the selected row up; it skips the empty row 7, leaving the name there.
        Click(d, 1046);  // up past the empty row
        EXPECT_EQ(Cell(d, 7), Sjis("新人 五郎"));
        EXPECT_EQ(d.list()->SelectedRow(), 7);
        // 1047 does not move past the last used row, so the selection stays at 7.
        Click(d, 1047);  // down: already the last used row
        EXPECT_EQ(d.list()->SelectedRow(), 7);
        d.list()->SelectRow(2);
        // 1025 deletes row 2, so the former row 3 moves up into it.
        Click(d, 1025);
        EXPECT_EQ(Cell(d, 2), Sjis("試験 次郎"));
        Click(d, 1);
      });
  // The name entered twice is saved twice and reported by row numbers.
  EXPECT_EQ(ReadWholeFile(master),
            Lines({"調査 一郎", "試験 次郎", "地盤 三郎", "測量 四郎",
                   "調査 一郎", "新人 五郎"}));
  // After the delete, the repeated name sits at row 5, so the report pairs row 5 with row 1; both
  // copies are still written.
  EXPECT_EQ(ShownTexts(host),
            std::vector<std::string>{"同じデータがあります\r\n 5行目と 1行目 "
                                     "[調査 一郎]　\r\n"});
  // One redraw follows the OK that saved.
  EXPECT_EQ(host.redraws(), 1);
}

// A refused input and a failed save both leave the dialog open with the edits and the file
// untouched.
TEST(NameRegisterDlgTest, RefusedOrFailedStoresKeepTheDialogOpenWithTheEdits) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.engineers;
  const std::string before = ReadWholeFile(master);
  host.RunCommand<EngineerRegisterDlg>(
      sht_command::kEngineers, [&](EngineerRegisterDlg& d) {
        // A comma would split the record.
        TypeCell(d, 3, 1, "試験,次郎");
        Click(d, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.list()->SelectedRow(), 3);
        EXPECT_EQ(ShownTexts(host).back(), "入力データが不適当です");
        EXPECT_EQ(ReadWholeFile(master), before);

        // A master that cannot be replaced: reported, nothing lost.
        TypeCell(d, 3, 1, "試験 次郎二");
        // Makes the master read-only for everyone; the test expects the next OK to fail with a
        // save message.
        fs::permissions(master, fs::perms::owner_read | fs::perms::group_read |
                                    fs::perms::others_read);
        Click(d, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(ShownTexts(host).back().starts_with(
            "マスタファイルは\n保存できませんでした"))
            << ShownTexts(host).back();
        EXPECT_EQ(Cell(d, 3), Sjis("試験 次郎二"));

        // Gives the owner write access again, so the next OK saves and closes.
        fs::permissions(master, fs::perms::owner_write, fs::perm_options::add);
        Click(d, 1);
        EXPECT_FALSE(d.isVisible());
      });
  EXPECT_EQ(ReadWholeFile(master),
            Lines({"調査 一郎", "土質 花子", "試験 次郎二", "地盤 三郎",
                   "測量 四郎"}));
}

// A change, even a move, makes Cancel ask before closing. With no change, OK writes nothing.
TEST(NameRegisterDlgTest, CancelAsksOnlyAfterAChange) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.engineers;
  const std::string before = ReadWholeFile(master);
  host.RunCommand<EngineerRegisterDlg>(
      sht_command::kEngineers, [&](EngineerRegisterDlg& d) {
        d.list()->SelectRow(1);
        // Moving row 1 down counts as a change, so Cancel will ask.
        Click(d, 1047);
        host.scripted().QueueAnswer(Answer::kNo);
        Click(d, 2);
        EXPECT_TRUE(d.isVisible());
        // No answer is queued this time, and the question ends with the dialog closed.
        Click(d, 2);  // Yes
        EXPECT_FALSE(d.isVisible());
      });
  // Both Cancel clicks asked, so the same question appears twice.
  EXPECT_EQ(ShownTexts(host),
            std::vector<std::string>(
                2, "データが変更されましたが、キャンセルしてよいのですか？"));
  EXPECT_EQ(ReadWholeFile(master), before);

  // Nothing changed: OK writes nothing.
  host.scripted().Clear();
  // The file's timestamp must stay the same, which shows that OK did not rewrite the file.
  const auto stamp = fs::last_write_time(master);
  host.RunCommand<EngineerRegisterDlg>(sht_command::kEngineers,
                                       [&](EngineerRegisterDlg& d) {
                                         Click(d, 1);
                                         EXPECT_FALSE(d.written());
                                       });
  EXPECT_EQ(fs::last_write_time(master), stamp);
  EXPECT_TRUE(host.scripted().messages().empty());
}

// The ground-class register has 330 rows of name and symbol, plus an insert button 1113 that needs
// a used row to be selected.
TEST(NameRegisterDlgTest, GroundClassesInsertAndEditNameAndSymbol) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.material_classes;
  const std::string before = ReadWholeFile(master);
  int used = 0;
  host.RunCommand<GroundClassRegisterDlg>(
      sht_command::kMaterialClasses, [&](GroundClassRegisterDlg& d) {
        EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
        for (int id : {1087, 1116, 1067, 1113, 1025, 1046, 1047, 1, 2})
          EXPECT_NE(d.Control(id), nullptr) << id;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("登録 地盤材料の分類名"));
        EXPECT_FALSE(d.Control<QAbstractButton>(1067)->isEnabled());
        bool note = false;
        for (QLabel* label : d.findChildren<QLabel*>())
          note |=
              label->text() == QString::fromUtf8("分類名は半角スペースで改行");
        EXPECT_TRUE(note);
        const RowListModel& list = d.name_register().list();
        EXPECT_EQ(list.row_count(), 330);
        EXPECT_EQ(list.column_count(), 2);
        EXPECT_EQ(d.list()->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8("分類名"));
        EXPECT_EQ(d.list()->model()->headerData(1, Qt::Horizontal).toString(),
                  QString::fromUtf8("記号"));
        used = list.LastUsedRow();
        ASSERT_GT(used, 10);
        EXPECT_EQ(d.list()->SelectedRow(), used + 1);
        EXPECT_TRUE(testing::SaveScreenshot(d, "dlg173_ground_classes"));

        // Below the used rows, then with nothing selected: refused.
        Click(d, 1113);
        d.list()->ClearSelection();
        Click(d, 1113);
        EXPECT_EQ(ShownTexts(host),
                  (std::vector<std::string>{"指定できません",
                                            "データの位置を指定して下さい"}));

        // The last used row selected: the new row goes above it, then
        // Enter moves from the name to the symbol.
        const std::vector<std::string> last = list.Row(used);
        // Inserting at the last used row pushes that row down to used + 1 and keeps the selection
        // on the new empty row.
        d.list()->SelectRow(used);
        Click(d, 1113);
        EXPECT_EQ(d.list()->SelectedRow(), used);
        EXPECT_EQ(list.Row(used + 1), last);
        ASSERT_TRUE(d.list()->StartEdit({used, 1}));
        d.list()->editor()->setText(QString::fromUtf8("人工 材料"));
        // Return in the name cell moves the edit on to the symbol cell in column 2.
        QTest::keyClick(d.list()->editor(), Qt::Key_Return);
        EXPECT_EQ(d.list()->current_cell(), (CellPos{used, 2}));
        d.list()->editor()->setText("A");
        // The expected file below ends this row with ",A", so the symbol typed before Escape is
        // kept.
        QTest::keyClick(d.list()->editor(), Qt::Key_Escape);
        Click(d, 1);
      });
  std::vector<std::string> lines = SplitLines(before);
  // The new row was inserted above the last used row, so its line goes just before the master's
  // last line, assuming the file's lines match the used rows.
  lines.insert(lines.end() - 1, Sjis("人工 材料") + ",A");
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(ReadWholeFile(master), expected);
}

// The older master is looked for in a folder named Farn5 next to the install folder. Button 1067
// is enabled only when that master exists.
TEST(NameRegisterDlgTest, PreviousVersionButtonFollowsTheOlderMaster) {
  FakeRegistryHost host;
  const fs::path older = host.InstallFolder().parent_path() / "Farn5";
  fs::create_directories(older);
  // One name is already in the master and one line is empty, so only two names count as new.
  WriteWholeFile(older / "M.mst", Lines({"調査 一郎", "田中", "", "鈴木"}));
  host.RunCommand<EngineerRegisterDlg>(
      sht_command::kEngineers, [&](EngineerRegisterDlg& d) {
        EXPECT_TRUE(d.Control<QAbstractButton>(1067)->isEnabled());
        Click(d, 1067);
        EXPECT_EQ(Cell(d, 2), Sjis("田中"));
        // The first import adds the two new names and marks the dialog as changed; a second import
        // finds nothing to add.
        EXPECT_EQ(Cell(d, 3), Sjis("鈴木"));  // the empty line is not counted
        EXPECT_TRUE(d.changed());
        Click(d, 1067);  // all there now
        Click(d, 2);     // Yes to the question
      });
  EXPECT_EQ(ShownTexts(host),
            (std::vector<std::string>{
                "旧バージョンからの追加データ数=[ 2 ]\n田中\n鈴木\n",
                "旧バージョンからの追加データはありませんでした",
                "データが変更されましたが、キャンセルしてよいのですか？"}));

  // The classes look for their own older master.
  host.RunCommand<GroundClassRegisterDlg>(
      sht_command::kMaterialClasses, [&](GroundClassRegisterDlg& d) {
        EXPECT_FALSE(d.Control<QAbstractButton>(1067)->isEnabled());
        Click(d, 2);
      });
  WriteWholeFile(older / "B.mst", Lines({"人工 材料,A"}));
  host.RunCommand<GroundClassRegisterDlg>(
      sht_command::kMaterialClasses, [&](GroundClassRegisterDlg& d) {
        EXPECT_TRUE(d.Control<QAbstractButton>(1067)->isEnabled());
        Click(d, 2);
      });

  // A master outside a folder of this version has no older one to find.
  testing::ScratchDir elsewhere;
  WriteWholeFile(elsewhere / "M.mst", Lines({"山田"}));
  // Built directly on a master in a scratch folder, the dialog finds no older master, so its
  // button is disabled.
  EngineerRegisterDlg d(elsewhere / "M.mst", host.scripted(),
                        EnterMode::kStandard);
  EXPECT_FALSE(d.Control<QAbstractButton>(1067)->isEnabled());
}

// With the master deleted, the dialog reports a missing file and starts with row 1 selected; OK
// creates the master with the one typed name.
TEST(NameRegisterDlgTest, AMissingMasterIsReportedAndCreatedOnOk) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.engineers;
  fs::remove(master);
  host.RunCommand<EngineerRegisterDlg>(sht_command::kEngineers,
                                       [&](EngineerRegisterDlg& d) {
                                         EXPECT_EQ(d.list()->SelectedRow(), 1);
                                         TypeCell(d, 1, 1, "山田");
                                         Click(d, 1);
                                       });
  ASSERT_FALSE(ShownTexts(host).empty());
  EXPECT_TRUE(ShownTexts(host)[0].starts_with("ファイルが見つかりません"));
  EXPECT_EQ(ReadWholeFile(master), Lines({"山田"}));
}

}  // namespace
}  // namespace farn6
