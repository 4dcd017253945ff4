/*
 * Drives the JACIC and simple soil name dialogs, each through its own entry command, using helpers
 * that send real clicks, keys and focus events. The dialogs edit a working layer list
 * (d.editor().list()) from a panel whose name fields are filled by picks from master lists, and OK
 * writes the list into the document's layers table. Opening a dialog whose kind differs from the
 * document's boring_log_style first shows a reminder. The tests cover the control inventory, name
 * composition, separators, imports, a missing master file, automatic entry of new layers, rejected
 * depths and an untouched OK on every sample.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/bore_log_chooser.h"
#include "sheet/entry/ui/soil_name_jacic_dlg.h"
#include "sheet/entry/ui/soil_name_simple_dlg.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeEntryHost;
using testing::Sjis;
using testing::WhenModalOpens;
namespace col = layer_column;

// The exact reminder texts each dialog shows when the document's style differs from it.
constexpr const char* kJacicReminder =
    "[見出し] 画面でJACIC版タイプを選択して下さい";
constexpr const char* kSimpleReminder =
    "[見出し] 画面でシンプル版を選択して下さい";

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

QString Text(const SoilNameDlg& d, int id) {
  return d.Control<QLineEdit>(id)->text();
}

void Click(SoilNameDlg& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

// `row` and `column` are 1-based and converted to a model index. The index is scrolled into view
// before its centre is clicked.
void ClickRow(RowListWidget* list, int row, int column = 1) {
  const QModelIndex index = list->model()->index(row - 1, column - 1);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

// The name field the picks go to, as when the user clicks into it.
void FocusField(SoilNameDlg& d, int id) {
  // The event is delivered straight to the field, so the dialog records the pick target without
  // the window needing to be active.
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(d.Control<QLineEdit>(id), &focus);
}

// Exactly one item must match exactly. A miss or a duplicate fails the test before any click.
void PickItem(QListWidget* list, const char* utf8) {
  const auto found = list->findItems(Q(utf8), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << utf8;
  list->scrollToItem(found[0]);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found[0]).center());
}

// setCurrentIndex does not emit activated, so the signal is emitted by hand as a user pick would.
void Choose(QComboBox* combo, const char* utf8) {
  const int index = combo->findText(Q(utf8));
  ASSERT_GE(index, 0) << utf8;
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// selectAll makes the typed keys replace the old text. keyClicks sends ASCII only, so Japanese
// text has to be set another way.
void Type(SoilNameDlg& d, int id, const char* utf8) {
  auto* edit = d.Control<QLineEdit>(id);
  edit->selectAll();
  QTest::keyClicks(edit, Q(utf8));
}

// Runs `command` with `act` on the open dialog of type D.
template <class D>
void RunCommand(FakeEntryHost& host, int command, std::function<void(D&)> act) {
  // The hook is registered before Execute because `act` can only run while the modal dialog is
  // open.
  CommandTable table;
  RegisterEntryCommands(table, host);
  WhenModalOpens<D>(std::move(act));
  ASSERT_TRUE(table.Execute(command));
}

// Fits a 1366 x 768 screen with its title bar and a task bar.
void ExpectFitsSmallScreen(const QDialog& d) {
  EXPECT_LE(d.size().width(), 1366);
  // 700 leaves the rest of 768 pixels for the title bar and a task bar.
  EXPECT_LE(d.size().height(), 700);
  EXPECT_LE(d.minimumSizeHint().height(), 700);
}

// The topsoil split is set to "0" and the style to 0 so that the JACIC reminder shows on opening.
// The sample has nine layers, and the row after them is where new layers go.
TEST(SoilNameJacicDlgTest, ComposesNamesThroughItsControlsAndStoresOnOk) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  data.SetHeader(header::kTopsoilSplit, "0");
  host.document().boring_log_style = 0;  // the reminder first
  const int layers = data.LayerCount();
  ASSERT_EQ(layers, 9);
  bool opened = false;
  RunCommand<SoilNameJacicDlg>(
      host, sht_command::kJacicSoilNames, [&](SoilNameJacicDlg& d) {
        opened = true;
        // The reminder was shown before the callback ran, so it comes from opening the dialog.
        ASSERT_EQ(host.scripted().messages().size(), 1u);
        EXPECT_EQ(host.scripted().messages()[0].text, kJacicReminder);
        EXPECT_EQ(d.windowTitle(), Q("土質名(JACIC版)"));
        EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
        for (int id :
             {1019, 1000, 1001, 1048, 1049, 1050, 1051, 1052, 1054, 1055, 1047,
              1053, 1099, 1130, 1024, 1045, 1025, 1118, 1033, 1034, 1035, 1036,
              1037, 1038, 1040, 1042, 1043, 1041, 1044, 1046, 1023, 1,    2})
          EXPECT_NE(d.Control(id), nullptr) << id;
        EXPECT_FALSE(d.Control(1001)->isVisible());
        EXPECT_FALSE(d.Control(1036)->isEnabled());
        // Opening: the row after the last, the default bits, no separator.
        EXPECT_EQ(d.layer_list()->SelectedRow(), layers + 1);
        for (int id : {1033, 1034, 1035, 1037, 1038, 1040, 1043})
          EXPECT_TRUE(d.Control<QCheckBox>(id)->isChecked()) << id;
        for (int id : {1036, 1042})
          EXPECT_FALSE(d.Control<QCheckBox>(id)->isChecked()) << id;
        EXPECT_FALSE(d.Control(1099)->isEnabled());
        EXPECT_TRUE(d.Control<QLineEdit>(1054)->isReadOnly());
        EXPECT_GT(d.pick_list(JacicPickList::kWholeNames)->count(), 0);
        EXPECT_GT(d.pick_list(JacicPickList::kSoils)->count(), 0);
        ExpectFitsSmallScreen(d);
        EXPECT_TRUE(testing::SaveScreenshot(d, "dlg139_soil_name_jacic"));

        // A row loads into the panel.
        ClickRow(d.layer_list(), 1);
        EXPECT_EQ(Text(d, 1048), Q("盛土"));
        EXPECT_EQ(Text(d, 1051), Q("礫混り砂"));
        // Row 1 has a separator, so 1099 shows it and becomes enabled.
        EXPECT_EQ(d.Control<QComboBox>(1099)->currentText(), Q("("));
        EXPECT_TRUE(d.Control(1099)->isEnabled());
        EXPECT_TRUE(d.Control<QCheckBox>(1042)->isChecked());  // 503
        // Add is disabled while a listed row is selected.
        EXPECT_FALSE(d.Control(1024)->isEnabled());
        // Row 8 is an alternation, so 1047 is checked and 1054 is editable, while 1099 is
        // disabled.
        ClickRow(d.layer_list(), 8);
        EXPECT_TRUE(d.Control<QCheckBox>(1047)->isChecked());
        EXPECT_FALSE(d.Control<QLineEdit>(1054)->isReadOnly());
        EXPECT_FALSE(d.Control(1099)->isEnabled());

        // A new layer typed into the empty row after the last.
        ClickRow(d.layer_list(), layers + 1);
        Type(d, 1000, "32.5");
        // The typed depth is not written until the field is left.
        EXPECT_EQ(d.editor().list().Cell(layers + 1, col::kDepth), "");
        // editingFinished is emitted by hand to stand for leaving the field; "32.5" is then
        // written as "32.50".
        emit d.Control<QLineEdit>(1000)->editingFinished();  // left
        EXPECT_EQ(d.editor().list().Cell(layers + 1, col::kDepth), "32.50");
        FocusField(d, 1048);
        Click(d, 1047);  // 互層: two soils make the name
        EXPECT_FALSE(d.Control<QLineEdit>(1054)->isReadOnly());
        PickItem(d.pick_list(JacicPickList::kSoils), "砂");
        PickItem(d.pick_list(JacicPickList::kSoils), "粘土");
        // With 1047 on, two soil picks make one alternation name, and the code and symbol fields
        // are filled with it.
        EXPECT_EQ(Text(d, 1048), Q("砂・粘土互層"));
        EXPECT_EQ(Text(d, 1050), Q("90206.3"));
        EXPECT_EQ(Text(d, 1049), Q("S/C"));
        EXPECT_EQ(d.editor().list().Cell(layers + 1, col::kName),
                  Sjis("砂・粘土互層"));
        // A whole name cannot be an alternation.
        PickItem(d.pick_list(JacicPickList::kWholeNames), "盛土");
        ASSERT_EQ(host.scripted().messages().size(), 2u);
        EXPECT_EQ(host.scripted().messages()[1].text,
                  LoadString(sht_string::kNotForAlternation));
        EXPECT_EQ(Text(d, 1048), "");
        // Without 互層: mixture then soil.
        Click(d, 1047);
        EXPECT_TRUE(d.Control<QLineEdit>(1054)->isReadOnly());
        PickItem(d.pick_list(JacicPickList::kMixtures), "砂混り");
        PickItem(d.pick_list(JacicPickList::kSoils), "粘土");
        EXPECT_EQ(Text(d, 1048), Q("砂混り粘土"));
        EXPECT_EQ(Text(d, 1050), Q("603.2"));
        EXPECT_EQ(Text(d, 1049), Q("C-S"));
        // The auxiliary name opens the separator; 下線 of the depth off.
        FocusField(d, 1051);
        PickItem(d.pick_list(JacicPickList::kSoils), "シルト");
        EXPECT_EQ(Text(d, 1051), Q("シルト"));
        // Picking into the auxiliary field does not change the geological symbol that the main
        // name set.
        EXPECT_EQ(Text(d, 1049), Q("C-S"));  // the geological symbol stays
        EXPECT_TRUE(d.Control(1099)->isEnabled());
        Choose(d.Control<QComboBox>(1099), "／");
        Click(d, 1033);
        Click(d, 1130);
        // The new row's attribute and depth-line fields are read back exactly as they will be
        // stored.
        const std::vector<std::string> typed =
            d.editor().list().Row(layers + 1);
        EXPECT_EQ(typed[col::kAttributes - 1], "246");
        EXPECT_EQ(typed[col::kDepthLine - 1], ".");

        // A depth typed into a cell that is no depth keeps the dialog open.
        RowListWidget* list = d.layer_list();
        ASSERT_TRUE(list->StartEdit({3, col::kDepth}));
        list->editor()->setText("9,8");
        list->EndEdit();
        d.Control<QPushButton>(1)->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(host.scripted().messages().size(), 3u);
        EXPECT_NE(host.scripted().messages()[2].text.find("3行目"),
                  std::string::npos);
        EXPECT_EQ(list->SelectedRow(), 3);
        ASSERT_TRUE(list->StartEdit({3, col::kDepth}));
        list->editor()->setText("9.80");
        // With the edit still open, this click only ends it; the next one closes the dialog.
        d.Control<QPushButton>(1)->click();  // ends the edit only
        EXPECT_TRUE(d.isVisible());
        d.Control<QPushButton>(1)->click();
        EXPECT_FALSE(d.isVisible());
      });
  ASSERT_TRUE(opened);
  // The new layer was kept and row 3's corrected depth was stored.
  EXPECT_EQ(data.LayerCount(), layers + 1);
  EXPECT_EQ(data.layers.Get(layers + 1, layer_field::kName),
            Sjis("砂混り粘土"));
  EXPECT_EQ(data.layers.Get(layers + 1, layer_field::kAuxiliaryName),
            Sjis("シルト"));
  EXPECT_EQ(data.layers.Get(layers + 1, layer_field::kSeparator), Sjis("／"));
  EXPECT_EQ(data.layers.Get(layers + 1, layer_field::kAttributes), "246");
  EXPECT_EQ(data.layers.Get(3, layer_field::kDepth), "9.80");
  // The topsoil split, set to "0" before opening, is "1" after OK.
  EXPECT_EQ(data.Header(header::kTopsoilSplit), "1");
  EXPECT_TRUE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
}

// Three paths are queued for three import clicks, one file of each kind. Each import replaces the
// whole list, so its row count is that file's alone. A queued Yes answers the cancel question
// after the change.
TEST(SoilNameJacicDlgTest, ImportReplacesTheListAndCancelKeepsTheSheet) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  const std::string before = data.layers.Get(2, layer_field::kName);
  // Every kind is taken; each import replaces the whole list.
  const struct {
    const char* file;
    int rows;
  } imports[] = {{"terrace_boring.skw", 8},
                 {"alluvial_boring.qbw", 9},
                 {"reclaimed_boring.jkw", 4}};
  for (const auto& i : imports)
    host.scripted().QueuePath(testing::SourceDir() / "samples" / i.file);
  host.scripted().QueueAnswer(Answer::kYes);  // cancel after the change
  RunCommand<SoilNameJacicDlg>(
      host, sht_command::kJacicSoilNames, [&](SoilNameJacicDlg& d) {
        // The sample is a JACIC sheet, so no reminder appears.
        EXPECT_TRUE(host.scripted().messages().empty());  // JACIC sheet
        for (const auto& i : imports) {
          Click(d, 1118);
          EXPECT_EQ(d.editor().list().LastUsedRow(), i.rows) << i.file;
        }
        EXPECT_TRUE(host.scripted().messages().empty());
        // The first file question defaults to .qbw and offers the filter for all bore log kinds.
        ASSERT_EQ(host.scripted().file_questions().size(), 3u);
        EXPECT_EQ(host.scripted().file_questions()[0].desc.default_suffix,
                  "qbw");
        EXPECT_EQ(host.scripted().file_questions()[0].desc.filter,
                  kAllBoreLogsFilter);
        // The third import (reclaimed) is what shows in row 1.
        EXPECT_EQ(d.editor().list().Cell(1, col::kName), Sjis("埋土"));
        d.Control<QPushButton>(2)->click();
        EXPECT_FALSE(d.isVisible());
      });
  ASSERT_EQ(host.scripted().messages().size(), 1u);  // the 131 question
  EXPECT_EQ(host.scripted().messages()[0].text,
            LoadString(common_string::kCancelQuestion));
  // Cancel kept the document's layers despite three imports.
  EXPECT_EQ(data.layers.Get(2, layer_field::kName), before);
  EXPECT_EQ(data.LayerCount(), 9);
  EXPECT_FALSE(host.modified());
  // The chosen folder is remembered for the next import.
  const fs::path memory = host.installation().InstallFile("FileW.ndx");
  // The chosen folder is written to FileW.ndx even though the dialog was cancelled.
  EXPECT_NE(testing::ReadWholeFile(memory).find("samples"), std::string::npos);
}

// Style 1 with a simple sheet makes the simple reminder appear first.
TEST(SoilNameSimpleDlgTest, PicksSeparatorsAndImportThroughItsControls) {
  FakeEntryHost host;
  host.LoadSample("terrace_simple.shw");
  host.document().boring_log_style = 1;  // the reminder first
  SheetData& data = host.document().data;
  const int layers = data.LayerCount();
  RunCommand<SoilNameSimpleDlg>(
      host, sht_command::kSimpleSoilNames, [&](SoilNameSimpleDlg& d) {
        ASSERT_EQ(host.scripted().messages().size(), 1u);
        EXPECT_EQ(host.scripted().messages()[0].text, kSimpleReminder);
        EXPECT_EQ(d.windowTitle(), Q("土質名/ｼﾝﾌﾟﾙ版"));
        EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
        for (int id : {1019, 1000, 1001, 1048, 1050, 1051, 1052, 1099,
                       1023, 1024, 1045, 1025, 1118, 1033, 1034, 1035,
                       1036, 1037, 1038, 1040, 1042, 1043, 1,    2})
          EXPECT_NE(d.Control(id), nullptr) << id;
        // The JACIC-only ids are absent from the simple dialog.
        for (int id : {1049, 1054, 1055, 1047, 1053, 1130})
          EXPECT_EQ(d.Control(id), nullptr) << id;
        EXPECT_EQ(d.Control<QComboBox>(1099)->count(), 6);
        // Headings are not listed.
        QListWidget* names = d.names_list();
        ASSERT_GT(names->count(), 0);
        EXPECT_EQ(names->item(0)->text(), Q("盛土"));
        EXPECT_TRUE(names->findItems(Q("[土質]"), Qt::MatchContains).empty());
        ExpectFitsSmallScreen(d);
        EXPECT_TRUE(testing::SaveScreenshot(d, "dlg136_soil_name_simple"));

        // Row 4 has an auxiliary name: its separator can be chosen.
        ClickRow(d.layer_list(), 4);
        EXPECT_EQ(Text(d, 1051), Q("玉石混り礫"));
        EXPECT_TRUE(d.Control(1099)->isEnabled());
        Choose(d.Control<QComboBox>(1099), "／");
        // A separator chosen for a row is written to the list at once.
        EXPECT_EQ(d.editor().list().Cell(4, col::kSeparator), Sjis("／"));
        // Row 1 has none: the separator stays shut.
        ClickRow(d.layer_list(), 1);
        // Row 1 has no auxiliary name yet, so its separator stays disabled until one is picked.
        EXPECT_FALSE(d.Control(1099)->isEnabled());
        FocusField(d, 1051);
        PickItem(names, "ローム");
        EXPECT_EQ(Text(d, 1051), Q("ローム"));
        EXPECT_EQ(Text(d, 1052), Q("60.0"));
        EXPECT_EQ(d.editor().list().Cell(1, col::kAuxiliaryName),
                  Sjis("ローム"));
        d.Control<QPushButton>(1)->click();
      });
  EXPECT_EQ(data.layers.Get(4, layer_field::kSeparator), Sjis("／"));
  EXPECT_EQ(data.layers.Get(1, layer_field::kAuxiliaryName), Sjis("ローム"));
  EXPECT_EQ(data.LayerCount(), layers);
  EXPECT_TRUE(host.modified());
}

// Style 0 on the simple dialog asks nothing on opening. The .qbw is refused; the .skw is accepted.
TEST(SoilNameSimpleDlgTest, ImportTakesOnlyTheFilesOfVersionsFiveToSeven) {
  FakeEntryHost host;
  host.LoadSample("terrace_simple.shw");
  host.document().boring_log_style = 0;
  host.scripted().QueuePath(testing::SourceDir() / "samples" /
                            "alluvial_boring.qbw");
  host.scripted().QueuePath(testing::SourceDir() / "samples" /
                            "terrace_boring.skw");
  RunCommand<SoilNameSimpleDlg>(
      host, sht_command::kSimpleSoilNames, [&](SoilNameSimpleDlg& d) {
        EXPECT_TRUE(host.scripted().messages().empty());
        const std::string row2 = d.editor().list().Cell(2, col::kName);
        Click(d, 1118);
        ASSERT_EQ(host.scripted().messages().size(), 1u);
        EXPECT_EQ(host.scripted().messages()[0].text,
                  LoadString(sht_string::kNotABoreLogFile));
        // The refused import left row 2 and the list's modified flag untouched.
        EXPECT_EQ(d.editor().list().Cell(2, col::kName), row2);
        EXPECT_FALSE(d.editor().list().modified());
        Click(d, 1118);
        const auto& asked = host.scripted().file_questions();
        ASSERT_EQ(asked.size(), 2u);
        // The second file question defaults to .jkw.
        EXPECT_EQ(asked[1].desc.default_suffix, "jkw");
        // The label names what the filter offers.
        EXPECT_EQ(asked[1].desc.filter, kVersion5To7BoreLogsFilter);
        // The filter begins with its label, then its patterns, then ";;", the separator Qt uses
        // between filter entries.
        EXPECT_EQ(asked[1].desc.filter.rfind("JACIC版v5-7、シンプル版v5-7 "
                                             "(*.jkw *.skw);;",
                                             0),
                  0u);
        EXPECT_TRUE(d.editor().list().modified());
        EXPECT_EQ(d.editor().list().Cell(2, col::kName), Sjis("ローム"));
        d.Control<QPushButton>(1)->click();
      });
  EXPECT_TRUE(host.modified());
  EXPECT_NE(testing::ReadWholeFile(host.installation().InstallFile("FileW.ndx"))
                .find("samples"),
            std::string::npos);
}

// The simple master file is deleted before opening. The dialog still opens, with an empty names
// list, and the single message names the file.
TEST(SoilNameSimpleDlgTest, MissingMasterIsNamedAndTheListStaysEmpty) {
  FakeEntryHost host;
  host.document().boring_log_style = 0;
  const fs::path master = host.installation().files.simple_soil;
  ASSERT_TRUE(fs::remove(master));
  RunCommand<SoilNameSimpleDlg>(host, sht_command::kSimpleSoilNames,
                                [&](SoilNameSimpleDlg& d) {
                                  EXPECT_EQ(d.names_list()->count(), 0);
                                  d.Control<QPushButton>(2)->click();
                                });
  ASSERT_EQ(host.scripted().messages().size(), 1u);
  EXPECT_NE(host.scripted().messages()[0].text.find("WdtvxCC.mst"),
            std::string::npos);
  EXPECT_FALSE(host.modified());
}

// OK on a dialog nobody touched keeps every layer of every shipped sample.
// The row after the last one takes what is typed (automatic entry): a
// depth it cannot take is said at once and kept in its field, and add stays
// the way to the next layer.
TEST(SoilNameDlgTest, AutomaticEntryRefusesBadDepthsAndAddGoesOn) {
  // Automatic entry in the simple dialog starts on the row after the last. Bad depths are reported
  // and kept as in the N-value dialog, and then two layers are entered one after the other with
  // add.
  FakeEntryHost host;
  host.LoadSample("terrace_simple.shw");
  host.document().boring_log_style = 0;
  SheetData& data = host.document().data;
  const int layers = data.LayerCount();
  RunCommand<SoilNameSimpleDlg>(
      host, sht_command::kSimpleSoilNames, [&](SoilNameSimpleDlg& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        const size_t before = host.scripted().messages().size();
        auto* depth = d.Control<QLineEdit>(SoilNameDlg::kDepth);
        const int fresh = layers + 1;
        EXPECT_EQ(d.layer_list()->SelectedRow(), fresh);
        size_t said = before;
        // Each bad depth adds one message, keeps its text, gets focus back, and leaves the row
        // unused.
        for (const char* bad : {"abc", "-5", "4,5"}) {
          depth->setFocus();
          Type(d, SoilNameDlg::kDepth, bad);
          d.Control<QLineEdit>(SoilNameDlg::kName)->setFocus();
          ASSERT_EQ(host.scripted().messages().size(), ++said) << bad;
          EXPECT_TRUE(host.scripted().messages().back().text.find(
                          "数値が異常です") != std::string::npos)
              << bad;
          EXPECT_EQ(depth->text(), Q(bad));
          EXPECT_TRUE(depth->hasFocus()) << bad;
          EXPECT_FALSE(d.editor().list().RowUsed(fresh)) << bad;
        }
        for (const auto& [at, name, row] :
             {std::tuple{"30.5", "粘土", fresh},
              std::tuple{"31.5", "砂", fresh + 1}}) {
          Type(d, SoilNameDlg::kDepth, at);
          d.Control<QLineEdit>(SoilNameDlg::kName)->setFocus();
          auto* name_field = d.Control<QLineEdit>(SoilNameDlg::kName);
          // setText does not emit textEdited, so the signal is emitted by hand to make the dialog
          // write the name.
          name_field->setText(Q(name));  // keyClicks types ASCII only
          emit name_field->textEdited(name_field->text());
          EXPECT_EQ(d.editor().list().Cell(row, col::kName), Sjis(name));
          // Written automatically, and add is still there to go on.
          EXPECT_TRUE(d.Control<QPushButton>(SoilNameDlg::kAdd)->isEnabled());
          Click(d, SoilNameDlg::kAdd);
          EXPECT_EQ(host.scripted().messages().size(), said) << name;
          // Add moves both the editor and the list selection to the next row and clears the depth
          // field.
          EXPECT_EQ(d.editor().current_row(), row + 1);
          EXPECT_EQ(d.layer_list()->SelectedRow(), row + 1);
          EXPECT_TRUE(Text(d, SoilNameDlg::kDepth).isEmpty());
          depth->setFocus();
        }
        Click(d, 1);
      });
  EXPECT_EQ(data.LayerCount(), layers + 2);
  // The second new layer was stored with its depth at two decimals.
  EXPECT_EQ(data.layers.Get(layers + 2, 1), "31.50");
}

// Six runs in all: each sample in both dialogs. ASSERT stops at the first cell that differs, and
// reports the sample, the command, the row and the field.
TEST(SoilNameDlgTest, OkWithoutEditsKeepsTheSampleLayers) {
  for (const char* sample :
       {"alluvial_jacic.shw", "reclaimed_multi.shw", "terrace_simple.shw"}) {
    for (int command :
         {sht_command::kJacicSoilNames, sht_command::kSimpleSoilNames}) {
      FakeEntryHost host;
      host.LoadSample(sample);
      const TextTable before = host.document().data.layers;
      auto ok = [](SoilNameDlg& d) { d.Control<QPushButton>(1)->click(); };
      if (command == sht_command::kJacicSoilNames) {
        RunCommand<SoilNameJacicDlg>(host, command, ok);
      } else {
        RunCommand<SoilNameSimpleDlg>(host, command, ok);
      }
      const TextTable& after = host.document().data.layers;
      for (int row = 1; row <= SheetData::kLayers; ++row)
        for (int f = 1; f <= SheetData::kLayerFields; ++f)
          ASSERT_EQ(after.Get(row, f), before.Get(row, f))
              << sample << " " << command << " row " << row << " field " << f;
    }
  }
}

}  // namespace
}  // namespace farn6
