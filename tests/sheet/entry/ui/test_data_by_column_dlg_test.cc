/*
 * Exercises the column-wise test-data entry dialog through a fake host, which records the messages
 * shown and answers them from a queue of scripted replies. Each test fills the sheet's test table,
 * then either opens the dialog through the registered command (RunCommand runs the test body once
 * the modal dialog appears) or builds it directly. It then drives the dialog with simulated clicks
 * and key presses and checks the entry state, the list models and what the sheet holds afterwards.
 * The helpers let tests address panel items, buttons and list cells by entry item and sample
 * number instead of by widget coordinates.
 */
#include "sheet/entry/ui/test_data_by_column_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

using namespace entry_item;
using testing::FakeEntryHost;
using testing::WhenModalOpens;

using Dlg = TestDataByColumnDlg;

// A sheet whose samples 1 ... n sit at depths 1, 2, ... with numbers P-k.
void FillSamples(SheetData& sheet, int n, bool multi = false) {
  // Clearing first means a sheet reused from the host starts with no rows, and a count of 0 leaves
  // the table empty with only the multi-data header written.
  sheet.tests.Clear();
  sheet.SetHeader(header::kMultiData, multi ? "1" : "0");
  for (int row = 1; row <= n; ++row) {
    // Depths are written with two decimals, so row 3 becomes "3.00", the form the panel later
    // shows for a listed sample.
    sheet.tests.Set(row, test_field::kDepth, std::to_string(row) + ".00");
    sheet.tests.Set(row, test_field::kSampleNumber, "P-" + std::to_string(row));
    // Every filled sample gets data number 1, so a sample's key (depth plus data number) is unique
    // across the filled rows.
    sheet.tests.Set(row, test_field::kDataNumber, "1");
  }
}

// Sets the text directly instead of typing keys, so no edit signals for individual keystrokes are
// simulated; the item is mapped to its control through PanelControlId.
void Type(Dlg& d, int item, const char* utf8) {
  d.Control<QLineEdit>(PanelControlId(item))->setText(QString::fromUtf8(utf8));
}

QString Field(Dlg& d, int item) {
  return d.Control<QLineEdit>(PanelControlId(item))->text();
}

void Click(Dlg& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

// CellPos is 1-based and the model is 0-based, hence the minus ones. Scrolling first matters
// because visualRect of an off-screen cell lies outside the viewport, and the click would then
// miss it.
void ClickCell(Dlg& d, CellPos cell) {
  RowListWidget* list = d.list();
  const QModelIndex index = list->model()->index(cell.row - 1, cell.column - 1);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

// The sheet keeps CP932 bytes, so values are converted to UTF-8 before they are compared with the
// literals in the tests.
std::string Stored(const SheetData& sheet, int row, int field) {
  return Cp932ToUtf8(sheet.tests.Get(row, field));
}

// Walks the 1-based rows and fields of a and compares each cell with the same cell of b.
bool SameTests(const TextTable& a, const TextTable& b) {
  for (int row = 1; row <= a.rows(); ++row)
    for (int field = 1; field <= a.fields(); ++field)
      if (a.Get(row, field) != b.Get(row, field)) return false;
  return true;
}

// A sample counts as highlighted when model row 0 of its column has kCurrentColor as its
// background.
bool Highlighted(Dlg& d, int sample) {
  const int column = d.entry().CellOf(sample, 1).column;
  return d.list()->model()->index(0, column - 1).data(Qt::BackgroundRole) ==
         QVariant(Dlg::kCurrentColor);
}

// Registers the entry commands against the host and arms WhenModalOpens before executing, so act
// runs while the dialog is modal. act must close the dialog itself, and Execute has to report
// success.
void RunCommand(FakeEntryHost& host, std::function<void(Dlg&)> act) {
  CommandTable table;
  RegisterEntryCommands(table, host);
  WhenModalOpens<Dlg>(std::move(act));
  ASSERT_TRUE(table.Execute(sht_command::kTestDataByColumn));
}

TEST(TestDataByColumnDlgTest, AddOverwriteDeleteThenOkStoresInDepthOrder) {
  FakeEntryHost host;
  SheetData& sheet = host.document().data;
  FillSamples(sheet, 0);
  // A blank direction header opens in the downward direction; after OK the header reads "1".
  sheet.SetHeader(header::kEntryDirection, "");
  host.scripted().QueueAnswer(Answer::kYes);  // delete the column
  bool opened = false;
  RunCommand(host, [&](Dlg& d) {
    opened = true;
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1087, 1115, 1103, 1104, 1099, 1100, 1101, 1135, 1000, 1047,
                   1113, 1131, 1132, 1127, 1019, 1, 2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_TRUE(d.Control<QRadioButton>(Dlg::kDownward)->isChecked());
    EXPECT_TRUE(d.Control(Dlg::kImport)->isEnabled());  // the bore-log chooser
    EXPECT_EQ(d.entry().current_sample(), 1);
    EXPECT_TRUE(Highlighted(d, 1));
    EXPECT_FALSE(Highlighted(d, 2));

    // Two adds fill samples 1 and 2; the panel starts afresh each time.
    Type(d, kDepth, "2.5");
    Type(d, kSampleNumber, "P-2");
    Click(d, Dlg::kAdd);
    // The panel's "2.5" is stored as "2.50", and the sample lands in column 1 even though a
    // shallower one is added next.
    EXPECT_EQ(d.entry().Item(1, kDepth), "2.50");
    EXPECT_EQ(Field(d, kDepth), "");
    Type(d, kDepth, "1.2");
    Type(d, kSampleNumber, "P-1");
    Click(d, Dlg::kAdd);
    // Entries stay in the order they were added: the shallower 1.20 takes sample 2, and sorting
    // only happens when the entries are written back to the sheet.
    EXPECT_EQ(d.entry().Item(2, kDepth), "1.20");
    EXPECT_EQ(d.entry().current_sample(), 2);
    EXPECT_TRUE(Highlighted(d, 2));
    // The same key again is refused with its message.
    Type(d, kDepth, "1.2");
    // The panel was cleared by the previous add, so only the depth matches sample 2's key. The
    // refusal uses no new sample.
    Click(d, Dlg::kAdd);
    ASSERT_EQ(host.scripted().messages().size(), 1u);
    EXPECT_EQ(host.scripted().messages()[0].text,
              FormatMessage(LoadString(sht_string::kSameKeyListed),
                            "深度・データNo."));
    EXPECT_EQ(d.entry().LastUsedSample(), 2);

    // Overwrite finds sample 1 by its key, whatever sample is current.
    Type(d, kDepth, "2.50");
    Type(d, kSampleNumber, "P-2b");
    Type(d, kFirstTest, "30");
    Click(d, Dlg::kOverwrite);
    EXPECT_EQ(d.entry().Item(1, kSampleNumber), "P-2b");
    EXPECT_EQ(d.entry().Item(1, kFirstTest), "30");
    EXPECT_EQ(d.entry().current_sample(), 1);

    Type(d, kDepth, "3");
    Type(d, kSampleNumber, "P-3");
    Click(d, Dlg::kAdd);
    EXPECT_EQ(d.entry().LastUsedSample(), 3);

    // A click on a cell of sample 2 makes it current and loads it.
    ClickCell(d, d.entry().CellOf(2, 10));
    EXPECT_EQ(d.entry().current_sample(), 2);
    EXPECT_TRUE(Highlighted(d, 2));
    EXPECT_EQ(Field(d, kDepth), "1.20");
    EXPECT_EQ(Field(d, kSampleNumber), "P-1");
    // 列削除 asks, then empties the column in place.
    Click(d, Dlg::kDelete);
    ASSERT_EQ(host.scripted().messages().size(), 2u);
    EXPECT_EQ(host.scripted().messages()[1].text,
              LoadString(sht_string::kDeleteColumnQuestion));
    EXPECT_EQ(host.scripted().messages()[1].buttons, Buttons::kYesNoCancel);
    EXPECT_FALSE(d.entry().SampleUsed(2));
    EXPECT_EQ(d.entry().Item(3, kSampleNumber), "P-3");
    EXPECT_EQ(Field(d, kDepth), "");

    // OK (id 1) writes back the remaining samples 1 and 3 into consecutive rows 1 and 2, leaving
    // row 3 empty.
    Click(d, 1);
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(Stored(sheet, 1, test_field::kDepth), "2.50");
  EXPECT_EQ(Stored(sheet, 1, test_field::kSampleNumber), "P-2b");
  EXPECT_EQ(Stored(sheet, 1, FieldOfItem(kFirstTest)), "30");
  EXPECT_EQ(Stored(sheet, 2, test_field::kDepth), "3.00");
  EXPECT_EQ(Stored(sheet, 2, test_field::kSampleNumber), "P-3");
  EXPECT_FALSE(sheet.tests.RowHasAnyField(3));
  EXPECT_EQ(sheet.Header(header::kEntryDirection), "1");
  EXPECT_EQ(host.scripted().messages().size(), 2u);
  // A write-back marks the document modified and triggers exactly one redraw.
  EXPECT_TRUE(host.modified());
  EXPECT_EQ(host.redraws(), 1);
}

TEST(TestDataByColumnDlgTest, KeysWhileEditingFollowTheEntryDirection) {
  struct Case {
    const char* name;
    int direction_button;
    int item;
    int key;
    // to_sample 0 marks the cases where the key ends the edit instead of moving it.
    int to_sample, to_item;  // 0: the edit stops
  };
  const std::vector<Case> cases = {
      {"down enter: next item", Dlg::kDownward, 5, Qt::Key_Return, 3, 6},
      {"down enter from No.: next sample", Dlg::kDownward, kDataNumber,
       Qt::Key_Return, 4, kDataNumber},
      {"right enter: next sample", Dlg::kRightward, 5, Qt::Key_Return, 4, 5},
      {"down into the spare", Dlg::kRightward, kLastTest, Qt::Key_Down, 3,
       kSpare},
      {"down from the spare", Dlg::kRightward, kSpare, Qt::Key_Down, 4, kSpare},
      {"up", Dlg::kDownward, 5, Qt::Key_Up, 3, 4},
      {"up from the depth stops", Dlg::kDownward, kDepth, Qt::Key_Up, 0, 0},
  };
  FakeEntryHost host;
  FillSamples(host.document().data, 5);
  RunCommand(host, [&](Dlg& d) {
    RowListWidget* list = d.list();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Each case resets the direction and reselects sample 3 by clicking its first cell, so no
      // case depends on where the previous one ended.
      Click(d, c.direction_button);
      ClickCell(d, d.entry().CellOf(3, 1));
      ASSERT_TRUE(list->StartEdit(d.entry().CellOf(3, c.item)));
      QTest::keyClick(list->editor(), static_cast<Qt::Key>(c.key));
      if (c.to_sample == 0) {
        EXPECT_FALSE(list->EditActive());
        EXPECT_EQ(d.entry().current_sample(), 3);
        continue;
      }
      ASSERT_TRUE(list->EditActive());
      EXPECT_EQ(list->current_cell(), d.entry().CellOf(c.to_sample, c.to_item));
      // The sample moved into is current, highlighted and in the panel.
      EXPECT_EQ(d.entry().current_sample(), c.to_sample);
      EXPECT_TRUE(Highlighted(d, c.to_sample));
      EXPECT_EQ(Field(d, kSampleNumber), QString("P-%1").arg(c.to_sample));
      // Escape closes the editor so that the next case's StartEdit begins from a closed edit.
      QTest::keyClick(list->editor(), Qt::Key_Escape);
    }

    // Past the last sample the edit stops and the sample stays current.
    Click(d, Dlg::kRightward);
    // Sample 144 is the last column (its heading is "24-6" or "36-4"), so a rightward Return has
    // no sample 145 to move to.
    ASSERT_TRUE(list->StartEdit(d.entry().CellOf(144, 5)));
    EXPECT_EQ(d.entry().current_sample(), 144);
    QTest::keyClick(list->editor(), Qt::Key_Return);
    EXPECT_FALSE(list->EditActive());
    EXPECT_EQ(d.entry().current_sample(), 144);

    // Editing far down takes the name list to the same top row.
    ASSERT_TRUE(list->StartEdit(d.entry().CellOf(2, 40)));
    QTest::keyClick(list->editor(), Qt::Key_Down);
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(d.name_list()->verticalScrollBar()->value(),
              list->verticalScrollBar()->value());
    EXPECT_EQ(d.name_list()->rowAt(0), list->rowAt(0));
    QTest::keyClick(list->editor(), Qt::Key_Escape);
    // And the name list scrolled takes the samples along.
    d.name_list()->verticalScrollBar()->setValue(0);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    d.reject();
  });
}

TEST(TestDataByColumnDlgTest, KeyMoveIntoAnEmptiedColumnStepsTheDataNumber) {
  FakeEntryHost host;
  // A multi-data sheet with samples at 1.00, 2.00 and 3.00, all with data number 1; the queued Yes
  // confirms the delete.
  FillSamples(host.document().data, 3, true);
  host.scripted().QueueAnswer(Answer::kYes);
  RunCommand(host, [&](Dlg& d) {
    ClickCell(d, d.entry().CellOf(2, kDepth));
    Click(d, Dlg::kDelete);
    ASSERT_EQ(d.entry().Item(2, kDataNumber), "");
    RowListWidget* list = d.list();
    ASSERT_TRUE(list->StartEdit(d.entry().CellOf(1, kDataNumber)));
    EXPECT_EQ(d.entry().current_sample(), 1);
    QTest::keyClick(list->editor(), Qt::Key_Down);
    EXPECT_EQ(list->current_cell(), d.entry().CellOf(2, kDataNumber));
    // As after an add: the number after sample 1's, its depth kept for
    // the next datum at that depth.
    EXPECT_EQ(Field(d, kDataNumber), "2");
    EXPECT_TRUE(d.Control<QRadioButton>(1110)->isChecked());
    EXPECT_EQ(Field(d, kDepth), "1.00");
    // A listed column brings its own number.
    QTest::keyClick(list->editor(), Qt::Key_Down);
    EXPECT_EQ(d.entry().current_sample(), 3);
    EXPECT_EQ(Field(d, kDataNumber), "1");
    EXPECT_EQ(Field(d, kDepth), "3.00");
    QTest::keyClick(list->editor(), Qt::Key_Escape);
    d.reject();
  });
}

TEST(TestDataByColumnDlgTest, HeadersNamesAndDirectionFromTheHeading) {
  struct Case {
    const char* multi;
    const char* direction;
    std::vector<const char*> headings;  // samples 1 ... 7
    int checked;
  };
  const std::vector<Case> cases = {
      {"0",
       "",
       {"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "2-1"},
       Dlg::kDownward},
      {"1",
       "0",
       {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3"},
       Dlg::kRightward},
  };
  FakeEntryHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multi);
    // Each case works on a copy of the host's sheet, so the host document stays unchanged between
    // cases.
    SheetData sheet = host.document().data;
    FillSamples(sheet, 2, c.multi[0] == '1');
    sheet.SetHeader(header::kEntryDirection, c.direction);
    Dlg d(sheet, {}, host.services(), EnterMode::kStandard);
    QAbstractItemModel* model = d.list()->model();
    // Model column 0 holds the item names, so sample k sits in model column k.
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "項目");
    for (size_t i = 0; i < c.headings.size(); ++i)
      EXPECT_EQ(
          model->headerData(static_cast<int>(i) + 1, Qt::Horizontal).toString(),
          QString::fromUtf8(c.headings[i]));
    // Single-data headings run in groups of six and multi-data ones in groups of four; 144 = 24 ×
    // 6 = 36 × 4 gives the last heading in each case.
    EXPECT_EQ(model->headerData(144, Qt::Horizontal).toString(),
              c.multi[0] == '1' ? "36-4" : "24-6");
    EXPECT_TRUE(d.Control<QRadioButton>(c.checked)->isChecked());
    // The name list repeats the names; a blank data number shows 1.
    QAbstractItemModel* names = d.name_list()->model();
    EXPECT_EQ(names->columnCount(), 1);
    EXPECT_EQ(names->index(0, 0).data().toString(), "深さ");
    EXPECT_EQ(names->index(2, 0).data().toString(), "試料番号");
    EXPECT_EQ(names->index(kDataNumber - 1, 0).data().toString(), "No.");
    // Sample 10 is empty here because only 2 samples were filled, yet its blank data number
    // displays as 1.
    EXPECT_EQ(model->index(kDataNumber - 1, 10).data().toString(), "1");
    // Nothing changed: Cancel closes without a question.
    d.reject();
    EXPECT_TRUE(host.scripted().messages().empty());
  }
}

TEST(TestDataByColumnDlgTest, OkRefusesATypedDepthAndKeepsItInView) {
  FakeEntryHost host;
  SheetData& sheet = host.document().data;
  FillSamples(sheet, 30);
  RunCommand(host, [&](Dlg& d) {
    RowListWidget* list = d.list();
    // "abc" entered into sample 20's depth is checked only on the OK that follows the edit, not
    // when the edit ends.
    ASSERT_TRUE(list->StartEdit(d.entry().CellOf(20, kDepth)));
    list->editor()->setText("abc");
    Click(d, 1);  // first only ends the edit
    EXPECT_FALSE(list->EditActive());
    EXPECT_TRUE(host.scripted().messages().empty());
    ClickCell(d, d.entry().CellOf(1, kDepth));  // scroll the sample away
    Click(d, 1);
    ASSERT_EQ(host.scripted().messages().size(), 1u);
    EXPECT_EQ(host.scripted().messages()[0].text.rfind(
                  LoadString(sht_string::kBadNumber), 0),
              0u);
    // Sample 20 is heading 4-2 on a single-data sheet: (20 − 1) / 6 + 1 = 4 and (20 − 1) % 6 + 1 =
    // 2.
    EXPECT_NE(host.scripted().messages()[0].text.find("4-2"),
              std::string::npos);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.entry().current_sample(), 20);
    const QRect cell = list->visualRect(list->model()->index(
        kDepth - 1, d.entry().CellOf(20, kDepth).column - 1));
    // The refused OK makes the bad sample current again and scrolls its cell back into view.
    EXPECT_TRUE(list->viewport()->rect().contains(cell));
    // Mended, OK stores.
    ASSERT_TRUE(list->StartEdit(d.entry().CellOf(20, kDepth)));
    list->editor()->setText("40.5");
    // The text set in the editor is kept even though the edit is left with Escape, since OK then
    // stores "40.5".
    QTest::keyClick(list->editor(), Qt::Key_Escape);
    Click(d, 1);
    EXPECT_FALSE(d.isVisible());
  });
  // Written back in depth order, sample 20 at 40.5 sorts after the samples at depths 21 to 30, so
  // it lands in row 30.
  EXPECT_EQ(Stored(sheet, 30, test_field::kDepth), "40.5");
  EXPECT_EQ(Stored(sheet, 30, test_field::kSampleNumber), "P-20");
  EXPECT_EQ(host.redraws(), 1);
  EXPECT_TRUE(host.modified());
}

TEST(TestDataByColumnDlgTest, CancelAsksOnlyAfterAChangeThatLeftSamples) {
  struct Case {
    const char* name;
    int samples;
    bool add;         // add a sample through the panel
    bool empty_edit;  // open and close an edit box on an empty cell
    bool asks;
  };
  const std::vector<Case> cases = {
      {"untouched", 3, false, false, false},
      {"an edit on an empty sheet", 0, false, true, false},
      {"an add", 3, true, false, true},
      {"an edit of a listed sheet", 3, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEntryHost host;
    SheetData& sheet = host.document().data;
    FillSamples(sheet, c.samples);
    const TextTable before = sheet.tests;
    // The first question is answered No and keeps the dialog open; the second is answered Yes and
    // closes it. Cases that never ask leave both answers unused.
    host.scripted().QueueAnswer(Answer::kNo);
    host.scripted().QueueAnswer(Answer::kYes);
    RunCommand(host, [&](Dlg& d) {
      if (c.add) {
        Type(d, kDepth, "9");
        Click(d, Dlg::kAdd);
      }
      if (c.empty_edit) {
        // An edit opened and closed on an empty cell of a listed sheet counts as a change, but it
        // does not count on an empty sheet.
        ASSERT_TRUE(d.list()->StartEdit(d.entry().CellOf(10, 5)));
        QTest::keyClick(d.list()->editor(), Qt::Key_Escape);
      }
      Click(d, 2);
      if (c.asks) {
        EXPECT_TRUE(d.isVisible());  // No keeps it open
        Click(d, 2);
      }
      EXPECT_FALSE(d.isVisible());
    });
    const auto& shown = host.scripted().messages();
    ASSERT_EQ(shown.size(), c.asks ? 2u : 0u);
    for (const auto& message : shown) EXPECT_EQ(message.text, LoadString(131));
    EXPECT_TRUE(SameTests(sheet.tests, before));
    EXPECT_FALSE(host.modified());
    // A cancel leaves the sheet unchanged and unmodified but still causes one redraw.
    EXPECT_EQ(host.redraws(), 1);
  }
}

TEST(TestDataByColumnDlgTest, ImportAppendsTheFileSamplesAfterTheListedOnes) {
  FakeEntryHost host;
  SheetData sheet = host.document().data;
  FillSamples(sheet, 2, true);
  TestDataDlgOptions options;
  // Each imported entry gives a top depth, a bottom depth and a sample number, in the order the
  // checks on sample 6 use them.
  options.read_samples = [] {
    return std::optional<std::vector<ImportedSample>>(
        {{"2.00", "2.50", "T-2"}, {"5.00", "5.30", "T-5"}});
  };
  // The imported 2.00 No.1 collides with listed sample 2, and the queued No skips it.
  host.scripted().QueueAnswer(Answer::kNo);  // 2.00 No.1 is listed: skip it
  Dlg d(sheet, std::move(options), host.services(), EnterMode::kStandard);
  ASSERT_TRUE(d.Control(Dlg::kImport)->isEnabled());
  Click(d, Dlg::kImport);
  ASSERT_EQ(host.scripted().messages().size(), 1u);
  EXPECT_NE(host.scripted().messages()[0].text.find("2.00m No.1"),
            std::string::npos);
  // Numbers 2 ... 4 of 2.00 and 1 ... 4 of 5.00 follow sample 2.
  EXPECT_EQ(d.entry().LastUsedSample(), 9);
  EXPECT_EQ(d.entry().Item(3, kDataNumber), "2");
  EXPECT_EQ(d.entry().Item(6, kSampleNumber), "T-5");
  EXPECT_EQ(d.entry().Item(6, kDepthBottom), "5.30");
  // Model column 6 is sample 6, because column 0 holds the item names.
  EXPECT_EQ(d.list()->model()->index(kSampleNumber - 1, 6).data().toString(),
            "T-5");
}

TEST(TestDataByColumnDlgTest, MultiSheetFitsTheScreenAndOpensAfterTheLast) {
  FakeEntryHost host;
  host.LoadSample("reclaimed_multi.shw");
  // With scroll_to_last set, the dialog opens on the first unused sample after the last used one.
  host.installation().sys.scroll_to_last = 1;
  RunCommand(host, [&](Dlg& d) {
    const int used = d.entry().LastUsedSample();
    ASSERT_GT(used, 6);
    const int next = used + 1;
    EXPECT_EQ(d.entry().current_sample(), next);
    EXPECT_TRUE(Highlighted(d, next));
    RowListWidget* list = d.list();
    const QRect cell = list->visualRect(
        list->model()->index(0, d.entry().CellOf(next, 1).column - 1));
    EXPECT_TRUE(list->viewport()->rect().contains(cell));
    // A laptop screen holds the whole dialog with its frame.
    EXPECT_LE(d.frameGeometry().width(), 1366);
    // The frame must fit a 1366 × 768 screen with 40 pixels of height to spare.
    EXPECT_LE(d.frameGeometry().height(), 768 - 40);
    EXPECT_EQ(d.name_list()->rowAt(0), list->rowAt(0));
    // Clicking the last used sample before the screenshot shows it highlighted in the saved image.
    ClickCell(d, d.entry().CellOf(used, 1));
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg132_test_data_by_column"));
    d.reject();
  });
}

}  // namespace
}  // namespace farn6
