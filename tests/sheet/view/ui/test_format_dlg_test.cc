#include "sheet/view/ui/test_format_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "common/qt/qt_text.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/model/shw_file.h"
#include "tests/sheet/view/ui/fake_sheet_view_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using D = TestFormatDlg;
using testing::FakeSheetViewHost;
using testing::Sjis;
using testing::WhenModalOpens;
using testing::WriteWholeFile;

void Click(D& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

void ClickRow(RowListWidget* list, int row) {
  const QModelIndex index = list->model()->index(row - 1, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

QString Text(D& d, int id) { return d.Control<QLineEdit>(id)->text(); }

bool Checked(D& d, int id) {
  return d.Control<QAbstractButton>(id)->isChecked();
}

bool Enabled(D& d, int id) { return d.Control(id)->isEnabled(); }

// Runs command 32775 with `act` on the open dialog.
void RunCommand(FakeSheetViewHost& host, std::function<void(D&)> act) {
  CommandTable table;
  RegisterSheetViewCommands(table, host);
  bool opened = false;
  WhenModalOpens<D>([&](D& d) {
    opened = true;
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    act(d);
  });
  ASSERT_TRUE(table.Execute(sht_command::kTestFormats));
  EXPECT_TRUE(opened);
}

TEST(TestFormatDlgTest, OpensEmptyAndOkStoresAnEditedItem) {
  FakeSheetViewHost host;
  TextTable& formats = host.document().data.formats;
  ASSERT_FALSE(formats.Get(4, 1).empty());  // the standard formats
  formats.Set(4, 2, "5");                   // a spread the sheet never knew
  formats.Set(4, 19, "");
  const std::string unit = formats.Get(4, 9);
  RunCommand(host, [&](D& d) {
    EXPECT_EQ(d.windowTitle(), "試験名 書式");
    EXPECT_EQ(d.objectName(), "dialog134");
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1087, 1000, 1001, 1022, 1023, 1004, 1005, 1002, 1015, 1102,
                   1025, 1024, 1006, 1007, 1003, 1031, 1104, 1119, 1008, 1009,
                   1105, 1106, 1107, 1103, 1026, 1117, 1010, 1011, 1109, 1013,
                   1108, 1027, 1028, 1045, 1118, 1046, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    // Nothing selected, the choices at their first, forms 1 and data on.
    EXPECT_EQ(d.list()->SelectedRow(), 0);
    EXPECT_EQ(Text(d, 1001), "");
    for (int id : {1022, 1102, 1031, 1105, 1103, 1108, 1028})
      EXPECT_TRUE(Checked(d, id)) << id;
    EXPECT_FALSE(Checked(d, 1027));
    EXPECT_FALSE(Enabled(d, 1015));
    EXPECT_FALSE(Enabled(d, 1119));
    EXPECT_FALSE(Enabled(d, 1005));
    auto* bitmaps = d.Control<QComboBox>(1015);
    ASSERT_GT(bitmaps->count(), 10);
    EXPECT_EQ(bitmaps->itemText(0), "ρt【rho_t】");
    EXPECT_EQ(d.list()->row_model().Cell(46, 1), "46");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg134_test_formats"));

    // Row 4: name alignment "5" shows as spread, the display switches on.
    ClickRow(d.list(), 4);
    EXPECT_EQ(Text(d, 1000), "4");
    EXPECT_TRUE(Checked(d, 1023));
    EXPECT_TRUE(Enabled(d, 1005));
    for (int id : {1108, 1027, 1028}) EXPECT_TRUE(Checked(d, id)) << id;
    EXPECT_EQ(d.list()->row_model().Cell(4, 3), "5");
    // Typing a name and leaving the field writes the row.
    auto* name = d.Control<QLineEdit>(1001);
    name->setFocus();
    name->setText(QString::fromUtf8("自然含水比"));
    d.Control<QLineEdit>(1003)->setFocus();
    EXPECT_EQ(d.list()->row_model().Cell(4, 2), Sjis("自然含水比"));
    EXPECT_EQ(d.list()->row_model().Cell(4, 20), "7");
    // Form 2 off: the display column follows the check box.
    Click(d, 1027);
    EXPECT_EQ(d.list()->row_model().Cell(4, 20), "5");
    Click(d, 1);
  });
  EXPECT_EQ(formats.Get(4, 1), Sjis("自然含水比"));
  EXPECT_EQ(formats.Get(4, 2), "1");  // written back from the spread choice
  EXPECT_EQ(formats.Get(4, 9), unit);
  EXPECT_EQ(formats.Get(4, 19), "5");
  EXPECT_TRUE(host.modified());
  EXPECT_GT(host.redraws(), 0);
}

TEST(TestFormatDlgTest, BitmapWidthTakesTheBitmapNameFromThePickList) {
  FakeSheetViewHost host;
  RunCommand(host, [&](D& d) {
    ClickRow(d.list(), 6);
    Click(d, 1024);  // bmp幅
    EXPECT_TRUE(Enabled(d, 1015));
    EXPECT_TRUE(Enabled(d, 1007));
    auto* bitmaps = d.Control<QComboBox>(1015);
    bitmaps->setCurrentIndex(1);
    emit bitmaps->activated(1);  // ρd【rho_d】
    EXPECT_EQ(Text(d, 1002), "ρd");
    EXPECT_EQ(bitmaps->currentText(), "rho_d");
    EXPECT_EQ(d.list()->row_model().Cell(6, 6), "rho_d");
    EXPECT_EQ(d.list()->row_model().Cell(6, 7), "2");
    // Back to plain text: the list is emptied and the typed name stored.
    Click(d, 1102);
    EXPECT_FALSE(Enabled(d, 1015));
    EXPECT_EQ(bitmaps->currentText(), "");
    EXPECT_FALSE(Enabled(d, 1007));
    EXPECT_EQ(d.list()->row_model().Cell(6, 6), Sjis("ρd"));
    // Overwrite lets the row go and clears the panel.
    Click(d, 1045);
    EXPECT_EQ(d.list()->SelectedRow(), 0);
    EXPECT_EQ(Text(d, 1001), "");
    EXPECT_EQ(Text(d, 1000), "");
    Click(d, 1);
  });
  EXPECT_EQ(host.document().data.formats.Get(6, 5), Sjis("ρd"));
  EXPECT_EQ(host.document().data.formats.Get(6, 6), "0");
}

// Cancel after an edit asks; formats read from a file stay after Cancel and
// the sheet is then changed; a refused file changes nothing.
TEST(TestFormatDlgTest, CancelKeepsOnlyTheFormatsThatWereRead) {
  FakeSheetViewHost host;
  TextTable& formats = host.document().data.formats;
  const TextTable standard = formats;

  // An edit, then Cancel answered Yes: nothing stored, nothing changed.
  host.scripted().QueueAnswer(Answer::kYes);
  RunCommand(host, [&](D& d) {
    ClickRow(d.list(), 2);
    d.Control<QLineEdit>(1001)->setFocus();
    d.Control<QLineEdit>(1001)->setText("x");
    d.Control<QLineEdit>(1003)->setFocus();
    d.reject();
  });
  ASSERT_EQ(host.scripted().messages().size(), 1u);
  EXPECT_EQ(host.scripted().messages()[0].buttons, Buttons::kYesNo);
  EXPECT_EQ(formats, standard);
  EXPECT_FALSE(host.modified());

  // A version-2 file and a missing one are refused with their messages.
  testing::ScratchDir dir;
  host.scripted().Clear();
  host.scripted().QueuePath(testing::SourceDir() / "samples" / "dbank.jsf");
  host.scripted().QueuePath(dir / "none.shw");
  RunCommand(host, [&](D& d) {
    Click(d, 1118);
    Click(d, 1118);
    d.reject();
  });
  const auto& refused = host.scripted().messages();
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].text, "土性図データファイルではありません\n");
  EXPECT_NE(refused[1].text.find("none.shw"), std::string::npos);
  const auto& asked = host.scripted().file_questions();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].desc.default_suffix, "shw");
  EXPECT_EQ(formats, standard);
  EXPECT_FALSE(host.modified());

  // A good file: its formats replace the table and stay after Cancel.
  const fs::path other = dir / "other.shw";
  WriteWholeFile(other,
                 "$$_SHJKAPRA300\r\n$$F\r\n" + Sjis("含水比") + ",0,1\r\n");
  host.scripted().Clear();
  host.scripted().QueuePath(other);
  RunCommand(host, [&](D& d) {
    Click(d, 1118);
    EXPECT_EQ(d.list()->row_model().Cell(1, 2), Sjis("含水比"));
    EXPECT_EQ(d.list()->row_model().Cell(2, 2), "");
    d.reject();  // the list shows the table: no question
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  EXPECT_EQ(formats.Get(1, 1), Sjis("含水比"));
  EXPECT_EQ(formats.Get(2, 1), "");
  EXPECT_TRUE(host.modified());

  // The standard formats come back from dDflt.shw, also after Cancel.
  RunCommand(host, [&](D& d) {
    Click(d, 1046);
    EXPECT_EQ(d.list()->row_model().Cell(2, 2), standard.Get(2, 1));
    d.reject();
  });
  EXPECT_EQ(formats, standard);
}

TEST(TestFormatDlgTest, MissingBitmapListIsReportedAndTheDialogStillWorks) {
  FakeSheetViewHost host;
  fs::remove(host.InstallFolder() / "Dptn.mst");
  RunCommand(host, [&](D& d) {
    EXPECT_EQ(d.Control<QComboBox>(1015)->count(), 0);
    Click(d, 1);
  });
  const auto& messages = host.scripted().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find("Dptn.mst"), std::string::npos);
  EXPECT_FALSE(host.modified());  // OK without an edit changes nothing
}

}  // namespace
}  // namespace farn6
