/*
 * Drives a TestDataByDepthDlg through its controls, either opened modally by the registered
 * test-data command over a FakeEntryHost or built directly over a loaded sample sheet. Small
 * helpers type into line edits, click buttons and 1-based list rows by control id, and read the
 * scripted message log. Each test checks the dialog's TestDataEntry while it is open, then checks
 * the SheetData after OK or Cancel. File paths and answers are queued on the scripted services
 * before the click whose prompts need them.
 */
#include "sheet/entry/ui/test_data_by_depth_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "common/text/common_string_ids.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/print/print_commands.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/model/column_assignment.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

using testing::FakeEntryHost;
using testing::Sjis;
using testing::WhenModalOpens;

// Sets the text directly, with no key events, so only what the dialog reads from the field on a
// later button click matters.
void Type(TestDataByDepthDlg& d, int id, const char* utf8) {
  d.Control<QLineEdit>(id)->setText(QString::fromUtf8(utf8));
}

void Click(TestDataByDepthDlg& d, int id) {
  QTest::mouseClick(d.Control<QPushButton>(id), Qt::LeftButton);
}

// Rows are 1-based here, so ClickRow(list, 2) clicks model row 1. Scrolling first keeps visualRect
// inside the viewport, since a click outside it would select nothing.
void ClickRow(RowListWidget* list, int row) {
  const QModelIndex index = list->model()->index(row - 1, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

RowListWidget* List(TestDataByDepthDlg& d) {
  return d.Control<RowListWidget>(TestDataByDepthDlg::kList);
}

// Returns an empty string when fewer than i + 1 messages were shown, so a missing message fails
// the comparison instead of indexing past the end.
std::string Shown(const ScriptedUiServices& services, size_t i) {
  return i < services.messages().size() ? services.messages()[i].text
                                        : std::string();
}

// Header kMultiData "0" makes the sheet single-data, which is why control 1110 must be disabled
// below.
TEST(TestDataByDepthDlgTest, AddOverwriteDeleteAndOkThroughTheControls) {
  FakeEntryHost host;
  SheetData& data = host.document().data;
  data.SetHeader(header::kMultiData, "0");
  CommandTable table;
  RegisterEntryCommands(table, host);
  bool opened = false;
  // The callback runs while table.Execute shows the modal dialog; the checks after Execute see the
  // sheet only after the dialog has closed.
  WhenModalOpens<TestDataByDepthDlg>([&](TestDataByDepthDlg& d) {
    opened = true;
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("試験データ　深度順"));
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    // Every id in this list must name a control in the dialog; the streamed id tells which one is
    // missing.
    for (int id : {1087, 1099, 1100, 1101, 1134, 1125, 1124, 1122, 1019, 1127,
                   1131, 1132, 1046, 1047, 1113, 1110, 1111, 1112, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    EXPECT_GT(d.Control<QComboBox>(1125)->count(), 0);  // B.mst's classes
    EXPECT_FALSE(d.Control(1110)->isEnabled());         // one datum a cell

    // Samples are added out of depth order: 2 first, then 1. The entry keeps the order they were
    // added in (item 1 is depth "2.00", item 2 holds the 1.7), and depths come back formatted with
    // two decimals.
    Type(d, 1000, "2");
    Type(d, 1002, "S-2");
    Click(d, TestDataByDepthDlg::kAdd);
    Type(d, 1000, "1");
    Type(d, 1002, "S-1");
    Type(d, 1003, "1.7");
    Click(d, TestDataByDepthDlg::kAdd);
    TestDataEntry& entry = d.entry();
    ASSERT_EQ(entry.LastUsedSample(), 2);
    EXPECT_EQ(entry.Item(1, entry_item::kDepth), "2.00");
    EXPECT_EQ(entry.Item(2, entry_item::kFirstTest), "1.7");
    // A successful Add clears the depth field, ready for the next sample.
    EXPECT_EQ(d.Control<QLineEdit>(1000)->text(), "");

    // Overwrite finds the sample by its depth; no row needs choosing.
    Type(d, 1000, "2");
    Type(d, 1002, "S-2b");
    Click(d, TestDataByDepthDlg::kOverwrite);
    EXPECT_EQ(entry.Item(1, entry_item::kSampleNumber), "S-2b");
    // No sample has depth 7, so Overwrite only shows the no-same-key message; it is the only
    // message of the test (size 1 below).
    Type(d, 1000, "7");
    Click(d, TestDataByDepthDlg::kOverwrite);
    EXPECT_EQ(Shown(host.scripted(), 0),
              FormatString(sht_string::kOverwriteNoSameKey, "深度・データNo."));

    // A clicked row fills the panel and only overwrite may change it.
    ClickRow(List(d), 2);
    EXPECT_EQ(d.Control<QLineEdit>(1002)->text(), "S-1");
    EXPECT_FALSE(d.Control(TestDataByDepthDlg::kAdd)->isEnabled());
    Click(d, TestDataByDepthDlg::kDelete);
    EXPECT_EQ(entry.LastUsedSample(), 1);
    EXPECT_TRUE(d.Control(TestDataByDepthDlg::kAdd)->isEnabled());

    // After this Add the entry holds S-2b at 2.00 then S-0 at 0.50; the checks after OK find them
    // in sheet rows 1 and 2 in depth order, 0.50 before 2.00.
    Type(d, 1000, "0.5");
    Type(d, 1002, "S-0");
    Click(d, TestDataByDepthDlg::kAdd);
    // Id 1 closes the dialog and writes the entry into the sheet, as the checks after Execute
    // show.
    Click(d, 1);
  });
  ASSERT_TRUE(table.Execute(sht_command::kTestDataByDepth));
  ASSERT_TRUE(opened);
  EXPECT_EQ(host.scripted().messages().size(), 1u);
  EXPECT_EQ(data.tests.Get(1, test_field::kDepth), "0.50");
  EXPECT_EQ(data.tests.Get(1, test_field::kSampleNumber), "S-0");
  EXPECT_EQ(data.tests.Get(2, test_field::kDepth), "2.00");
  EXPECT_EQ(data.tests.Get(2, test_field::kSampleNumber), "S-2b");
  // Only two samples remain, so the deleted one leaves no third row behind.
  EXPECT_FALSE(data.tests.RowHasAnyField(3));
  // The write on OK marks the document modified and asks for exactly one redraw.
  EXPECT_TRUE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
}

// The dialog is built and shown directly, so each click returns at once and the test reads the
// state between clicks.
TEST(TestDataByDepthDlgTest, OkRefusesATypedDepthAndCancelKeepsTheSheet) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  // Kept so that the test can prove Cancel leaves the sheet's second sample as it was.
  const std::string second_depth = data.tests.Get(2, test_field::kDepth);
  ASSERT_FALSE(second_depth.empty());
  TestDataByDepthDlg d(data,
                       TestDataOptionsOf(host.installation(), host.services()),
                       host.services(), EnterMode::kStandard);
  d.show();
  ScriptedUiServices& services = host.scripted();

  // The import asks about samples already listed: the sheet's own bore
  // log holds only those (skip one, then stop); another adds its new
  // 4.00 m before the listed 5.00 m.
  const int listed = d.entry().LastUsedSample();
  const auto samples = testing::SourceDir() / "samples";
  services.QueuePath(samples / "alluvial_boring.qbw");
  services.QueueAnswer(Answer::kNo);
  services.QueueAnswer(Answer::kCancel);
  Click(d, TestDataByDepthDlg::kImport);
  EXPECT_EQ(d.entry().LastUsedSample(), listed);
  services.QueuePath(samples / "reclaimed_boring.jkw");
  services.QueueAnswer(Answer::kCancel);
  Click(d, TestDataByDepthDlg::kImport);
  ASSERT_EQ(d.entry().LastUsedSample(), listed + 1);
  EXPECT_EQ(d.entry().Item(listed + 1, entry_item::kDepth), "4.00");
  EXPECT_EQ(d.entry().Item(listed + 1, entry_item::kSampleNumber), "T-1");
  // Three prompts in all: two from the first import (2.00 m, then the next one), one from the
  // second (5.00 m).
  ASSERT_EQ(services.messages().size(), 3u);
  EXPECT_EQ(Shown(services, 0),
            FormatString(sht_string::kImportSameDepth, "2.00m No.1 "));
  EXPECT_EQ(services.messages()[0].buttons, Buttons::kYesNoCancel);
  EXPECT_EQ(Shown(services, 2),
            FormatString(sht_string::kImportSameDepth, "5.00m No.1 "));

  // A cell edit skips the panel's checks; OK does not.
  RowListWidget* list = List(d);
  // StartEdit on cell {2, 1} writes "abc" through the list's own editor, bypassing the panel's
  // number checks.
  ASSERT_TRUE(list->StartEdit({2, 1}));
  list->editor()->setText("abc");
  list->EndEdit();
  // OK checks every cell. "abc" is no number, so the dialog stays open, the message names the bad
  // text, and the list selects the offending row 2.
  Click(d, 1);
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(services.messages().size(), 4u);
  EXPECT_NE(Shown(services, 3).find(LoadString(sht_string::kBadNumber)),
            std::string::npos);
  EXPECT_NE(Shown(services, 3).find("abc"), std::string::npos);
  EXPECT_EQ(list->SelectedRow(), 2);

  // Cancel asks the common cancel question. The queued Yes closes the dialog without writing, so
  // the second depth is unchanged.
  services.QueueAnswer(Answer::kYes);  // throw the changes away
  Click(d, 2);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(data.tests.Get(2, test_field::kDepth), second_depth);
  EXPECT_EQ(Shown(services, 4), LoadString(common_string::kCancelQuestion));
}

// A sample imported through the dialog reaches the page on OK: it takes
// the column after the last one used, and the columns assigned stay.
TEST(TestDataByDepthDlgTest, ImportedSamplesReachThePageOnOk) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  ASSERT_GT(data.UsedColumnRows(), 0);
  // What each column shows, by depth: the rows renumber on OK.
  auto shown = [&data](int row, int f) {
    const long q = ParseLong(data.columns.Get(row, f));
    return q < 1 ? std::string()
                 : data.tests.Get(static_cast<int>(q), test_field::kDepth);
  };
  const int used_columns = data.UsedColumnRows();
  std::vector<std::string> before;
  for (int row = 1; row <= used_columns; ++row) {
    for (int f = 1; f <= SheetData::kColumnFields; ++f)
      before.push_back(shown(row, f));
  }
  // The loaded sheet starts with every sample placed, so any new column after OK comes from the
  // imported sample alone.
  ASSERT_EQ(UnplacedSampleCount(data), 0);
  TestDataByDepthDlg d(data,
                       TestDataOptionsOf(host.installation(), host.services()),
                       host.services(), EnterMode::kStandard);
  d.show();
  host.scripted().QueuePath(testing::SourceDir() / "samples" /
                            "reclaimed_boring.jkw");
  host.scripted().QueueAnswer(Answer::kCancel);
  // One Cancel answers the single listed-depth prompt, and the 4.00 m sample is added, as in the
  // previous test.
  Click(d, TestDataByDepthDlg::kImport);
  Click(d, 1);
  ASSERT_FALSE(d.isVisible());
  EXPECT_EQ(UnplacedSampleCount(data), 0);
  // Exactly one new column row is used, and every earlier column still shows the same depths.
  EXPECT_EQ(data.UsedColumnRows(), used_columns + 1);
  std::vector<std::string> after;
  for (int row = 1; row <= used_columns; ++row) {
    for (int f = 1; f <= SheetData::kColumnFields; ++f)
      after.push_back(shown(row, f));
  }
  EXPECT_EQ(after, before);
  // The new column holds the sample at 4.00 m.
  EXPECT_EQ(shown(used_columns + 1, 1), "4.00");
}

TEST(TestDataByDepthDlgTest, FitsALaptopScreenWithTheSampleSheet) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  TestDataByDepthDlg d(host.document().data,
                       TestDataOptionsOf(host.installation(), host.services()),
                       host.services(), EnterMode::kStandard);
  d.show();
  // Clicking row 3 fills the panel before measuring, so filled fields count toward the size.
  ClickRow(List(d), 3);
  EXPECT_LE(d.minimumSizeHint().width(), kDialogMaxWidth);
  EXPECT_LE(d.minimumSizeHint().height(), kDialogMaxHeight);
  EXPECT_LE(d.width(), kDialogMaxWidth);
  EXPECT_LE(d.height(), kDialogMaxHeight);
  // A test value reads whole in its column.
  RowListWidget* list = List(d);
  // The widest test value expected in a cell, measured in the list's own font.
  const int needed = list->fontMetrics().horizontalAdvance("1.23E-05");
  // The column numbers are 1-based, while header sections are 0-based, hence column - 1.
  for (int column : {1, 2, 7, 20, 46})
    EXPECT_GT(list->horizontalHeader()->sectionSize(column - 1), needed)
        << column;
  EXPECT_TRUE(testing::SaveScreenshot(d, "dlg152_test_data_by_depth"));
}

}  // namespace
}  // namespace farn6
