/*
 * Drives the column-assignment dialog through the entry command, using a fake host that holds a
 * loaded sample sheet. RunCommand registers the entry commands, arms a callback that runs once the
 * dialog opens modally, and executes the command. The callback clicks and types into the open
 * dialog. Afterwards the test checks the sheet's column table, whether the document was marked
 * modified and how many redraws the host saw. Scripted answers queued before the command answer
 * the dialog's questions in order.
 */
#include "sheet/entry/ui/column_assign_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

using testing::FakeEntryHost;
using testing::WhenModalOpens;

QString Text(const ColumnAssignDlg& d, int id) {
  return d.Control<QLineEdit>(id)->text();
}

// Rows and columns are 1-based here, so both are shifted to the model's 0-based index. Scrolling
// first keeps the clicked rectangle inside the viewport.
void ClickRow(RowListWidget* list, int row, int column = 1) {
  const QModelIndex index = list->model()->index(row - 1, column - 1);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

void Click(ColumnAssignDlg& d, int id) {
  QTest::mouseClick(d.Control<QPushButton>(id), Qt::LeftButton);
}

// Runs command 32770 with `act` on the open dialog.
void RunCommand(FakeEntryHost& host,
                std::function<void(ColumnAssignDlg&)> act) {
  // A fresh table per run holds only this host's commands.
  CommandTable table;
  RegisterEntryCommands(table, host);
  // This is armed before Execute because the modal dialog opens inside that call.
  WhenModalOpens<ColumnAssignDlg>(std::move(act));
  ASSERT_TRUE(table.Execute(sht_command::kEntryPageColumn));
}

TEST(ColumnAssignDlgTest, CancelKeepsTheFirstAssignmentAndMarksTheSheet) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  // With the column table emptied, opening the dialog assigns samples 1 to 6 to rows 1 to 6, and
  // Cancel keeps that.
  data.columns.Clear();
  ASSERT_GE(data.TestDataCount(test_field::kDepth), 7);
  bool opened = false;
  RunCommand(host, [&](ColumnAssignDlg& d) {
    opened = true;
    EXPECT_EQ(Text(d, 1114), "2.1");
    Click(d, 2);  // nothing changed in the dialog: no question
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(host.scripted().messages().empty());
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(data.columns.Get(k, 1), std::to_string(k)) << k;
  EXPECT_EQ(data.UsedColumnRows(), 6);
  // The sheet counts as modified and is redrawn once even though Cancel was pressed.
  EXPECT_TRUE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
}

TEST(ColumnAssignDlgTest, RunsThroughItsControlsAndStoresOnOk) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  data.columns.Clear();
  RunCommand(host, [&](ColumnAssignDlg& d) {
    // Every widget and action in the dialog must carry an id.
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1115, 1087, 1114, 1000, 1001, 1002, 1003, 1113, 1110, 1111,
                   1112, 1045, 1116, 1025, 1123, 1, 2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    // One data per cell: only the first slot.
    EXPECT_TRUE(d.Control(1000)->isVisible());
    for (int id : {1001, 1002, 1003, 1111, 1112})
      EXPECT_FALSE(d.Control(id)->isVisible()) << id;
    // The first slot radio is shown but disabled while there is one data per cell.
    EXPECT_TRUE(d.Control(1110)->isVisible());
    EXPECT_FALSE(d.Control(1110)->isEnabled());
    EXPECT_TRUE(d.Control<QRadioButton>(1113)->isChecked());
    // Selection starts on row 7, the first row after the six filled at opening.
    EXPECT_EQ(d.column_list()->SelectedRow(), 7);
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg138_column_assign_single"));

    // A sample click fills the chosen row 2.1.
    ClickRow(d.sample_list(), 3);
    EXPECT_EQ(Text(d, 1000), "3");
    EXPECT_EQ(d.editor().list().Cell(7, 2), "3");
    // 上書き lets the row go; a click then asks for a row.
    Click(d, 1045);
    EXPECT_EQ(Text(d, 1114), "");
    // 0 means no row is selected.
    EXPECT_EQ(d.column_list()->SelectedRow(), 0);
    ClickRow(d.sample_list(), 4);
    // With no row chosen, a sample click only shows the choose-a-row message and fills nothing.
    ASSERT_EQ(host.scripted().messages().size(), 1u);
    EXPECT_EQ(host.scripted().messages()[0].text,
              LoadString(sht_string::kChooseColumnRow));
    EXPECT_EQ(Text(d, 1000), "");

    // 自動 on row 2.2 writes sample 8.
    ClickRow(d.column_list(), 8);
    EXPECT_EQ(Text(d, 1114), "2.2");
    Click(d, 1116);
    EXPECT_EQ(Text(d, 1000), "8");
    // 空白 empties the selected row 1.2.
    ClickRow(d.column_list(), 2);
    EXPECT_EQ(Text(d, 1000), "2");
    Click(d, 1025);
    EXPECT_EQ(Text(d, 1000), "");

    // A cell edit; OK first ends it and keeps the dialog open.
    RowListWidget* list = d.column_list();
    EXPECT_FALSE(list->StartEdit({9, 1}));  // the label is not typed
    ASSERT_TRUE(list->StartEdit({9, 2}));
    QTest::keyClicks(list->editor(), "5");
    // OK during a cell edit commits the typed 5 to row 9 instead of closing the dialog.
    d.Control<QPushButton>(1)->click();
    EXPECT_FALSE(list->EditActive());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Text(d, 1114), "2.3");
    EXPECT_EQ(Text(d, 1000), "5");
    // Enter in the last slot goes on in the next row, and so does the panel.
    ASSERT_TRUE(list->StartEdit({10, 5}));
    QTest::keyClick(list->editor(), Qt::Key_Return);
    // Return in column 5, the last slot, moves to column 2 of the next row, and the row label and
    // panel follow.
    EXPECT_EQ(list->current_cell(), (CellPos{11, 2}));
    EXPECT_EQ(Text(d, 1114), "2.5");
    // Escape drops the new edit, so UsedColumnRows below stays 9.
    QTest::keyClick(list->editor(), Qt::Key_Escape);
    d.Control<QPushButton>(1)->click();
    EXPECT_FALSE(d.isVisible());
  });
  // Row 2 was blanked, row 7 got sample 3 from the click, row 8 got 8 from 自動 and row 9 got the
  // typed 5.
  const std::vector<std::pair<int, std::string>> stored = {
      {1, "1"}, {2, ""}, {3, "3"}, {6, "6"}, {7, "3"}, {8, "8"}, {9, "5"}};
  for (const auto& [row, sample] : stored)
    EXPECT_EQ(data.columns.Get(row, 1), sample) << row;
  EXPECT_EQ(data.UsedColumnRows(), 9);
  EXPECT_TRUE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
}

TEST(ColumnAssignDlgTest, MultipleModeFillsFourSlotsAndCancelAsks) {
  FakeEntryHost host;
  host.LoadSample("reclaimed_multi.shw");
  SheetData& data = host.document().data;
  const std::string before = data.columns.Get(1, 1);
  // These answer the two Cancel questions in order: No first, then Yes.
  host.scripted().QueueAnswer(Answer::kNo);
  host.scripted().QueueAnswer(Answer::kYes);
  RunCommand(host, [&](ColumnAssignDlg& d) {
    for (int id : {1001, 1002, 1003, 1110, 1111, 1112})
      EXPECT_TRUE(d.Control(id)->isVisible() && d.Control(id)->isEnabled())
          << id;
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg138_column_assign_multi"));
    // The dialog opens with a row already chosen.
    const int row = d.editor().chosen_row();
    ASSERT_GT(row, 0);
    ASSERT_LT(row, 144);
    // Each sample click fills the checked slot and moves the radio to the next one. The fourth
    // click fills the row, which selects the next row and returns the radio to 1113.
    for (int i = 1; i <= 4; ++i) {
      ClickRow(d.sample_list(), i);
      if (i < 4) {
        EXPECT_TRUE(d.Control<QRadioButton>(ColumnAssignDlg::kSlotRadios[i])
                        ->isChecked());
      }
    }
    EXPECT_EQ(d.editor().list().Row(row),
              (std::vector<std::string>{ColumnLabel(row), "1", "2", "3", "4"}));
    EXPECT_EQ(d.column_list()->SelectedRow(), row + 1);
    EXPECT_EQ(Text(d, 1114), QString::fromStdString(ColumnLabel(row + 1)));
    EXPECT_TRUE(d.Control<QRadioButton>(1113)->isChecked());
    Click(d, 2);  // No: stays open
    EXPECT_TRUE(d.isVisible());
    Click(d, 2);  // Yes
  });
  // Both Cancel presses asked a question. The Yes closes without storing, so the first column cell
  // is still as loaded.
  ASSERT_EQ(host.scripted().messages().size(), 2u);
  EXPECT_EQ(host.scripted().messages()[0].text, LoadString(131));
  EXPECT_EQ(data.columns.Get(1, 1), before);
  EXPECT_EQ(host.redraws(), 1);
}

}  // namespace
}  // namespace farn6
