/*
 * Drives the N-value dialog through the entry command table, against FakeEntryHost documents built
 * from shipped samples. The dialog edits a working row list, read here through Cell. Rows can be
 * added, overwritten, deleted, imported from bore logs, or entered automatically into the row
 * after the last one. Only OK writes them back to the document's nvalues table, sorted by depth.
 * Cancel after a change asks first and keeps the document. The tests also cover rejected depths,
 * focus-driven updates of a clicked row, the scroll-to-last option, and an untouched OK on every
 * sample.
 */
#include "sheet/entry/ui/nvalue_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "sheet/app/ui/sht_commands.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeEntryHost;
using testing::Sjis;
using testing::WhenModalOpens;

void Click(NValueDlg& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

// setText sends no key events and no textEdited, so handlers that wait for typing or for the field
// to be left do not run from this helper alone.
void Type(NValueDlg& d, int id, const char* utf8) {
  d.Control<QLineEdit>(id)->setText(QString::fromUtf8(utf8));
}

// Reads the dialog's working list, not the document, so it shows values before OK and before any
// sorting.
std::string Cell(const NValueDlg& d, int row, int column) {
  return d.entry().list().Cell(row, column);
}

// Runs command 32773 with `act` on the open dialog.
void RunCommand(FakeEntryHost& host, std::function<void(NValueDlg&)> act) {
  // A fresh table per run. The modal hook must be registered before Execute, because `act` runs
  // only while the dialog is open.
  CommandTable table;
  RegisterEntryCommands(table, host);
  bool opened = false;
  WhenModalOpens<NValueDlg>([&](NValueDlg& d) {
    opened = true;
    act(d);
  });
  ASSERT_TRUE(table.Execute(sht_command::kNValues));
  EXPECT_TRUE(opened);
}

fs::path Sample(const char* name) {
  return testing::SourceDir() / "samples" / name;
}

// `used` counts the rows from row 1 that have a numeric depth in field 1, so row used + 1 is the
// first empty row.
TEST(NValueDlgTest, RunsThroughItsControlsAndStoresInDepthOrder) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  TextTable& nvalues = host.document().data.nvalues;
  int used = 0;
  while (IsNumeric(nvalues.Get(used + 1, 1))) ++used;
  // Rows 1 to 3 and the rows past `used` are edited later, and more than five used rows keeps
  // those two groups apart.
  ASSERT_GT(used, 5);
  RunCommand(host, [&](NValueDlg& d) {
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1005, 1000, 1004, 1001, 1002, 1003, 1015, 1026, 1012, 1013,
                   1014, 1016, 1017, 1018, 1024, 1045, 1025, 1118, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    // The sample has stage counts: 10 cm, the N value is counted.
    EXPECT_TRUE(d.Control<QRadioButton>(1013)->isChecked());
    EXPECT_FALSE(d.Control<QLineEdit>(1004)->isEnabled());
    EXPECT_TRUE(d.Control<QRadioButton>(1014)->isChecked());
    // The dialog opens on the first empty row, ready for a new test.
    EXPECT_EQ(d.list()->SelectedRow(), used + 1);
    auto* remarks = d.Control<QComboBox>(1015);
    ASSERT_EQ(remarks->count(), 14);  // Kjn.mst, five lines or more
    EXPECT_EQ(remarks->itemText(0), QString::fromUtf8("自沈"));
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg131_nvalue"));

    // A test between two listed depths, with a remark holding a comma.
    Click(d, 1018);  // no increment
    // Three stage counts: 20 in 10 cm, 25 in 10 cm, and 50 in 3 cm. They add up to 95 blows over
    // 23 cm, shown below as "95/23".
    Type(d, 1000, "0.5");
    Type(d, 1001, "20");
    Type(d, 1002, "25");
    // Only typed keys trigger the recount of 1004; the stages set by Type do not trigger it
    // themselves.
    QTest::keyClicks(d.Control<QLineEdit>(1003), "50/3");
    EXPECT_EQ(d.Control<QLineEdit>(1004)->text(), "95/23");
    d.Control<QComboBox>(1015)->setEditText(QString::fromUtf8("礫,玉石"));
    Click(d, 1026);
    Click(d, 1024);
    // The new row is written at used + 1 with two decimals. After OK, the depth sort moves it to
    // row 1.
    EXPECT_EQ(Cell(d, used + 1, 1), "0.50");
    EXPECT_EQ(Cell(d, used + 1, 2), "95/23");
    EXPECT_EQ(Cell(d, used + 1, 7), "1");
    // With no increment chosen, the depth field is cleared after add.
    EXPECT_EQ(d.Control<QLineEdit>(1000)->text(), "");  // none: empty

    // The 30 cm kind: the typed N value, no stages.
    Click(d, 1012);
    EXPECT_TRUE(d.Control<QLineEdit>(1004)->isEnabled());
    EXPECT_FALSE(d.Control<QLineEdit>(1001)->isEnabled());
    Click(d, 1016);  // 0.75 m
    Type(d, 1000, "99");
    Type(d, 1004, "50");
    Click(d, 1024);
    EXPECT_EQ(Cell(d, used + 2, 2), "50");
    // After adding at 99 with the 0.75 m increment, the next depth proposed is 99 + 0.75 =
    // "99.75".
    EXPECT_EQ(d.Control<QLineEdit>(1000)->text(), "99.75");

    // Overwrite a listed row through the panel, delete another.
    Type(d, 1000, "1.15");
    Type(d, 1004, "99");
    // 1045 overwrites the listed row with the same depth, here list row 1 at 1.15; its N value
    // becomes "99".
    Click(d, 1045);
    EXPECT_EQ(Cell(d, 1, 2), "99");
    d.list()->SelectRow(2);
    Click(d, 1025);
    // Deleting row 2 (2.15) moves the 3.15 row up into row 2.
    EXPECT_EQ(Cell(d, 2, 1), "3.15");
    Click(d, 1);
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  // After OK the rows are sorted by depth: 0.50 is first, then 1.15 and 3.15.
  EXPECT_EQ(nvalues.Get(1, 1), "0.50");
  EXPECT_EQ(nvalues.Get(1, 2), "95/23");
  EXPECT_EQ(nvalues.Get(1, 6), "1");
  // The ASCII comma typed into the remark is stored as a full-width comma, in CP932.
  EXPECT_EQ(nvalues.Get(1, 7), Sjis("礫，玉石"));
  EXPECT_EQ(nvalues.Get(2, 1), "1.15");
  EXPECT_EQ(nvalues.Get(2, 2), "99");
  EXPECT_EQ(nvalues.Get(3, 1), "3.15");  // 2.15 was deleted
  // The 99 row is stored as "99.00". The proposed 99.75 was never added, so the row after it stays
  // empty.
  EXPECT_EQ(nvalues.Get(used + 1, 1), "99.00");
  EXPECT_EQ(nvalues.Get(used + 2, 1), "");
  EXPECT_TRUE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
}

// Two paths are queued, one for each import click. `rows` counts the file's leading rows whose
// depth is numeric, which is how many rows one import adds to an empty list.
TEST(NValueDlgTest, ImportsThroughTheChooserAndAsksForListedDepths) {
  FakeEntryHost host;  // a new sheet: no N-values
  host.scripted().QueuePath(Sample("alluvial_boring.qbw"));
  host.scripted().QueuePath(Sample("alluvial_boring.qbw"));
  const BoreLogFile file =
      *ReadBoreLogFile(Sample("alluvial_boring.qbw"), kAllBoreLogKinds).file;
  int rows = 0;
  while (rows < static_cast<int>(file.nvalues.size()) &&
         IsNumeric(file.nvalues[rows][0]))
    ++rows;
  ASSERT_GT(rows, 2);
  RunCommand(host, [&](NValueDlg& d) {
    EXPECT_TRUE(d.Control<QRadioButton>(1012)->isChecked());  // empty: 30cm
    Click(d, 1118);
    EXPECT_TRUE(host.scripted().messages().empty());
    // Into an empty list the first import asks nothing and fills rows 1 to `rows`.
    EXPECT_EQ(d.entry().list().LastUsedRow(), rows);
    EXPECT_EQ(Cell(d, 1, 1), file.nvalues[0][0]);
    EXPECT_EQ(Cell(d, 5, 6), file.nvalues[4][6]);  // the remark column
    // Again: skip the first listed depth, then stop.
    host.scripted().QueueAnswer(Answer::kNo);
    host.scripted().QueueAnswer(Answer::kCancel);
    Click(d, 1118);
    ASSERT_EQ(host.scripted().messages().size(), 2u);
    EXPECT_EQ(host.scripted().messages()[0].text,
              "同じ深度データ があります。(" + Cp932ToUtf8(file.nvalues[0][0]) +
                  "m ) \n追加しますか?");
    EXPECT_EQ(host.scripted().messages()[0].buttons, Buttons::kYesNoCancel);
    EXPECT_EQ(d.entry().list().LastUsedRow(), rows);
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg131_nvalue_imported"));
    // Cancel after the import leaves the document's N-values.
    host.scripted().QueueAnswer(Answer::kYes);
    Click(d, 2);
  });
  EXPECT_EQ(host.scripted().messages().back().text,
            "データが変更されましたが、キャンセルしてよいのですか？");
  // The document still has no N-value row.
  EXPECT_FALSE(host.document().data.nvalues.RowHasAnyField(1));
  EXPECT_FALSE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
  // The N-value import does not move the remembered folder.
  EXPECT_TRUE(
      host.installation().context.RememberedFolder("FileW.ndx").empty());
}

// A non-numeric depth typed into a list cell is only reported at OK. The first OK ends the cell
// edit only; the second validates, names the row and the text, selects the row and loads it into
// the panel.
TEST(NValueDlgTest, ADepthTypedIntoTheListThatIsNoNumberKeepsTheDialogOpen) {
  FakeEntryHost host;
  host.LoadSample("terrace_simple.shw");
  const TextTable before = host.document().data.nvalues;
  RunCommand(host, [&](NValueDlg& d) {
    RowListWidget* list = d.list();
    ASSERT_TRUE(list->StartEdit({3, 1}));
    list->editor()->setText("abc");
    Click(d, 1);  // ends the edit only
    EXPECT_FALSE(list->EditActive());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(host.scripted().messages().empty());
    Click(d, 1);
    ASSERT_EQ(host.scripted().messages().size(), 1u);
    EXPECT_EQ(host.scripted().messages()[0].text,
              "数値が異常です\n3行目の深度: abc");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(list->SelectedRow(), 3);
    EXPECT_EQ(d.Control<QLineEdit>(1000)->text(), "abc");
    // Corrected, OK stores.
    Type(d, 1000, "2.4");
    Click(d, 1045);
    ASSERT_EQ(host.scripted().messages().size(), 2u);  // 907: no 2.40 yet
    // The cell is corrected directly, so the following OK passes validation and stores the rows.
    ASSERT_TRUE(list->StartEdit({3, 1}));
    list->editor()->setText("2.40");
    list->EndEdit();
    Click(d, 1);
  });
  EXPECT_EQ(host.scripted().messages().size(), 2u);
  EXPECT_TRUE(host.modified());
  // Sorted back: the row lands at its depth, nothing lost.
  int rows = 0, before_rows = 0;
  while (IsNumeric(host.document().data.nvalues.Get(rows + 1, 1))) ++rows;
  while (IsNumeric(before.Get(before_rows + 1, 1))) ++before_rows;
  // After sorting on OK the number of numeric rows is the same as before.
  EXPECT_EQ(rows, before_rows);
}

// Converts the 1-based row to a model index and scrolls it into view, so the click lands on the
// row's visible centre and selects it as a user would.
void ClickRow(RowListWidget* list, int row) {
  const QModelIndex index = list->model()->index(row - 1, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

// A listed row that is clicked loads into the panel. Edits in the panel reach the row only when a
// field is left, and the list's depth is never changed from the panel.
TEST(NValueDlgTest, LeavingAFieldUpdatesTheClickedRow) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  RunCommand(host, [&](NValueDlg& d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ClickRow(d.list(), 2);
    EXPECT_EQ(d.Control<QLineEdit>(1000)->text(), "2.15");
    // Add is disabled while a listed row is selected.
    EXPECT_FALSE(d.Control<QPushButton>(1024)->isEnabled());  // overwrite
    auto* remark = d.Control<QComboBox>(1015);
    remark->setFocus();
    remark->lineEdit()->insert(QString::fromUtf8("孔底"));
    EXPECT_EQ(Cell(d, 2, 6), "");  // typing alone changes the field
    d.Control<QLineEdit>(1001)->setFocus();
    EXPECT_EQ(Cell(d, 2, 6), Sjis("孔底"));
    // A stage typed and left: the row gets the counted N value.
    QTest::keyClicks(d.Control<QLineEdit>(1001), "0");
    d.Control<QLineEdit>(1002)->setFocus();
    EXPECT_EQ(Cell(d, 2, 3), "10");
    EXPECT_EQ(Cell(d, 2, 2), "12");
    // The list's depth is not changed from the panel.
    d.Control<QLineEdit>(1000)->setFocus();
    d.Control<QLineEdit>(1000)->setText("2.5");
    d.Control<QLineEdit>(1001)->setFocus();
    EXPECT_EQ(Cell(d, 2, 1), "2.15");
    host.scripted().QueueAnswer(Answer::kYes);
    Click(d, 2);
  });
  // Cancel, answered Yes, leaves the document unmodified despite the row edits.
  EXPECT_FALSE(host.modified());
}

// Automatic entry into the row after the last one: a bad depth is said at
// once and kept; add completes the row and the next row takes the next
// entry, the depth proposed by the increment alone writing nothing.
TEST(NValueDlgTest, AutomaticEntryRefusesBadDepthsAndAddGoesOn) {
  // `used` counts the leading rows with a numeric depth, so the automatic entry goes into row used
  // + 1.
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  TextTable& nvalues = host.document().data.nvalues;
  int used = 0;
  while (IsNumeric(nvalues.Get(used + 1, 1))) ++used;
  RunCommand(host, [&](NValueDlg& d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* depth = d.Control<QLineEdit>(1000);
    size_t said = host.scripted().messages().size();
    // Each bad depth shows one message as soon as the field is left. Its text stays in the field,
    // focus is sent back to it, and the new row stays empty.
    for (const char* bad : {"abc", "-5", "4,5"}) {
      depth->setFocus();
      depth->setText(QString::fromUtf8(bad));
      d.Control<QLineEdit>(1001)->setFocus();
      ASSERT_EQ(host.scripted().messages().size(), ++said) << bad;
      EXPECT_TRUE(host.scripted().messages().back().text.find(
                      "数値が異常です") != std::string::npos);
      EXPECT_EQ(depth->text(), QString::fromUtf8(bad));
      EXPECT_TRUE(depth->hasFocus()) << bad;
      EXPECT_EQ(Cell(d, used + 1, 1), "") << bad;
    }
    depth->setText("90");
    d.Control<QLineEdit>(1001)->setFocus();
    QTest::keyClicks(d.Control<QLineEdit>(1001), "12");
    d.Control<QLineEdit>(1002)->setFocus();
    // A valid depth with a typed stage writes the row without add, at two decimals.
    EXPECT_EQ(Cell(d, used + 1, 1), "90.00");  // written automatically
    EXPECT_TRUE(d.Control<QPushButton>(1024)->isEnabled());
    Click(d, 1024);
    EXPECT_EQ(host.scripted().messages().size(), said);
    EXPECT_EQ(d.list()->SelectedRow(), used + 2);
    // After add, the next row is selected and its depth is proposed at the sample's 1 m step:
    // 90.00 + 1 = 91.00.
    EXPECT_EQ(depth->text(), "91.00");  // the 1 m increment
    // Leaving the proposed depth alone writes nothing.
    d.Control<QLineEdit>(1002)->setFocus();
    d.Control<QLineEdit>(1001)->setFocus();
    // A proposed depth that is only passed through writes nothing; the row is written once a stage
    // is typed.
    EXPECT_EQ(Cell(d, used + 2, 1), "");
    QTest::keyClicks(d.Control<QLineEdit>(1001), "15");
    d.Control<QLineEdit>(1002)->setFocus();
    EXPECT_EQ(Cell(d, used + 2, 1), "91.00");
    EXPECT_TRUE(d.Control<QPushButton>(1024)->isEnabled());
    Click(d, 1);
  });
  EXPECT_EQ(nvalues.Get(used + 1, 1), "90.00");
  EXPECT_EQ(nvalues.Get(used + 2, 1), "91.00");
  EXPECT_EQ(nvalues.Get(used + 2, 3), "15");
  // Nothing was written past the two entered rows.
  EXPECT_FALSE(IsNumeric(nvalues.Get(used + 3, 1)));
}

// With scroll_to_last set to 1, the list opens scrolled down to the new row; with 0, it stays at
// the top.
TEST(NValueDlgTest, OpensScrolledToTheNewRowOnlyWithTheOption) {
  for (int option : {0, 1}) {
    FakeEntryHost host;
    host.LoadSample("alluvial_jacic.shw");
    host.installation().sys.scroll_to_last = option;
    RunCommand(host, [&](NValueDlg& d) {
      EXPECT_EQ(d.list()->verticalScrollBar()->value() > 0, option == 1);
      Click(d, 2);
    });
  }
}

// For each sample, every cell of every N-value row must survive an untouched OK, with no message
// and no modified flag.
TEST(NValueDlgTest, OkWithoutEditsKeepsEveryShippedSheet) {
  for (const char* name :
       {"alluvial_jacic.shw", "reclaimed_multi.shw", "terrace_simple.shw"}) {
    FakeEntryHost host;
    host.LoadSample(name);
    const TextTable before = host.document().data.nvalues;
    RunCommand(host, [](NValueDlg& d) { Click(d, 1); });
    for (int row = 1; row <= SheetData::kNValues; ++row) {
      for (int field = 1; field <= SheetData::kNValueFields; ++field)
        EXPECT_EQ(host.document().data.nvalues.Get(row, field),
                  before.Get(row, field))
            << name << " " << row << "," << field;
    }
    EXPECT_TRUE(host.scripted().messages().empty()) << name;
    EXPECT_FALSE(host.modified()) << name;
  }
}

}  // namespace
}  // namespace farn6
