/*
 * Tests the soil-name and pattern register dialog in its JACIC and simple forms, each opened
 * through FakeRegistryHost::RunCommand with its own command. The helpers click list rows by their
 * 1-based number, pick bitmap entries by name, type text and raise the edit signal, find a soil's
 * row by its CP932 name, and format the expected numbered messages. The JACIC tests check the
 * controls, that an OK without edits leaves both files byte-identical, inserting through the entry
 * fields, the colour panel writing its table, and a failed write keeping the dialog open. The
 * simple test checks which controls are missing, the bitmap picks and the note for the cavity
 * number 0.
 */
#include "sheet/registry/ui/soil_register_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/registry/register_string_ids.h"
#include "sheet/registry/ui/pattern_preview_widget.h"
#include "tests/sheet/registry/ui/fake_registry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using D = SoilRegisterDlg;
using testing::FakeRegistryHost;
using testing::WhenModalOpens;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A missing or unreadable file gives an empty string, so comparisons still run.
std::string Bytes(const fs::path& path) {
  return ReadFileBytes(path).value_or(std::string());
}

void Click(D& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

// Rows are 1-based, as in the dialog's model, and model indexes are 0-based, so row 3 is index 2;
// the row is scrolled into view first so its rectangle can be clicked.
void ClickRow(RowListWidget* list, int row) {
  const QModelIndex index = list->model()->index(row - 1, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}

// setText alone does not emit textEdited, so the signal is raised by hand to run the dialog's edit
// handlers.
void Type(D& d, int id, const char* utf8) {
  // As typed: the text and its edit signal (key clicks take ASCII only).
  auto* edit = d.Control<QLineEdit>(id);
  edit->setText(Q(utf8));
  emit edit->textEdited(edit->text());
}

// Qt::MatchFixedString compares whole texts without regard to case, so "c801" and "J100.bmp" still
// match their items. Exactly one item must match.
void PickBitmap(D& d, const char* name) {
  auto* list = d.Control<QListWidget>(D::kBitmapList);
  const auto found = list->findItems(Q(name), Qt::MatchFixedString);
  ASSERT_EQ(found.size(), 1) << name;
  list->scrollToItem(found[0]);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found[0]).center());
}

// The row of `name` (UTF-8) in the soil-name list; 0 when none.
int RowOf(D& d, const char* name) {
  const RowListModel& list = d.soil_register().list();
  // Scans only rows 1 to LastUsedRow and compares the name cell with the name converted to CP932.
  for (int row = 1; row <= list.LastUsedRow(); ++row)
    if (list.Cell(row, soil_register_column::kName) == Utf8ToCp932(name))
      return row;
  return 0;
}

// Builds the text the dialog is expected to show for a numbered message, so the tests do not
// repeat the literal wording.
std::string ShownText(int id, std::string argument = {}) {
  return MessageText(Message::Numbered(id, std::move(argument)));
}

// OK without edits must leave both the soil master and the pattern-number table byte-identical and
// show nothing; the dialog still asks for one redraw.
TEST(SoilRegisterDlgTest,
     JacicOpensWithEveryControlAndOkWithoutEditsWritesNothing) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.jacic_soil;
  const fs::path colours = host.installation().files.jacic_pattern_numbers;
  const std::string master_before = Bytes(master);
  const std::string colours_before = Bytes(colours);
  ASSERT_FALSE(master_before.empty());
  host.RunCommand<D>(sht_command::kJacicRegister, [&](D& d) {
    EXPECT_EQ(d.windowTitle(), Q("JACIC版土質名と図模様の設定登録"));
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id :
         {1087, 1000, 1117, 1001, 1002, 1053, 1054, 1113, 1045, 1114, 1025,
          1047, 1048, 1078, 1103, 1044, 1128, 1005, 1013, 1014, 1009, 1010,
          1003, 3,    1067, 1004, 1068, 1104, 1050, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    // The default-colour control exists in JACIC mode but is hidden.
    EXPECT_FALSE(d.Control(D::kDefaultColour)->isVisible());
    EXPECT_TRUE(d.Control<QRadioButton>(D::kLineMode)->isChecked());
    EXPECT_TRUE(d.Control<QLineEdit>(D::kPickedNumber)->isReadOnly());
    EXPECT_EQ(d.soil_register().list().Cell(2, soil_register_column::kName),
              Utf8ToCp932("盛土"));
    // Every shipped bitmap, then the drawn entries.
    auto* bitmaps = d.Control<QListWidget>(D::kBitmapList);
    EXPECT_GT(bitmaps->count(), 5);
    EXPECT_EQ(bitmaps->item(bitmaps->count() - 1)->text(), Q("j10004"));
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg142_jacic_register"));
    Click(d, 1);
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  EXPECT_EQ(Bytes(master), master_before);
  EXPECT_EQ(Bytes(colours), colours_before);
  EXPECT_EQ(host.redraws(), 1);
}

TEST(SoilRegisterDlgTest,
     JacicInsertsThroughTheEntryAndTheSheetReadsTheNewName) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.jacic_soil;
  host.RunCommand<D>(sht_command::kJacicRegister, [&](D& d) {
    // The new soil is expected to take gravel's row, so that row is found and selected first.
    const int gravel = RowOf(d, "礫");
    ASSERT_GT(gravel, 0);
    ClickRow(d.Control<RowListWidget>(D::kNameList), gravel);
    // A modifier name needs a number below 10: refused, focus on the field.
    Type(d, D::kName, "砂混じり");
    // The modifier name with 12 is refused because such a name needs a number below 10.
    Type(d, D::kLineDrawing, "12");
    Click(d, D::kInsert);
    ASSERT_EQ(host.scripted().messages().size(), 1u);
    EXPECT_EQ(host.scripted().messages()[0].text,
              ShownText(register_string::kUnfitInput));
    EXPECT_EQ(RowOf(d, "砂混じり"), 0);
    // Focus may be on the field or, with no active window, on no widget at all; either passes.
    EXPECT_TRUE(d.Control(D::kLineDrawing)->hasFocus() ||
                QApplication::focusWidget() == nullptr);
    // A new soil with both marks and a bitmap number goes in at the row.
    Type(d, D::kName, "試験土");
    Type(d, D::kSymbol, "Xt");
    Type(d, D::kLineDrawing, "600");
    Type(d, D::kBitmap, "305");
    d.Control<QCheckBox>(D::kDensity)->setChecked(true);
    d.Control<QCheckBox>(D::kConsistency)->setChecked(true);
    // The insert puts the new soil at the selected row, pushing gravel down, so RowOf returns
    // gravel's old row.
    Click(d, D::kInsert);
    EXPECT_EQ(RowOf(d, "試験土"), gravel);
    EXPECT_EQ(d.entry_preview()->preview().kind, PatternPreview::Kind::kDrawn);
    EXPECT_EQ(d.entry_preview()->preview().type, 600);
    Click(d, 1);
  });
  const std::string written = Cp932ToUtf8(Bytes(master));
  // With both check boxes set, each number is written with a .3 suffix.
  EXPECT_NE(written.find("試験土,Xt,600.3,305.3,"), std::string::npos);
  // Both numberings of the sheet's table know the new name.
  for (const JacicSoilNameList* list :
       {&host.installation().jacic_soil_names.line_drawing,
        &host.installation().jacic_soil_names.bitmap}) {
    bool found = false;
    for (const JacicEntry& entry : list->entries)
      found = found || entry.name == Utf8ToCp932("試験土");
    EXPECT_TRUE(found);
  }
}

TEST(SoilRegisterDlgTest, JacicColourPanelPicksSetsAndWritesTheTable) {
  FakeRegistryHost host;
  const fs::path colours = host.installation().files.jacic_pattern_numbers;
  const std::string before = Bytes(colours);
  // The colour is queued before the dialog opens, so the chooser opened by kChooseColour returns
  // it.
  host.scripted().QueueColor(0x0000ff);
  host.RunCommand<D>(sht_command::kJacicRegister, [&](D& d) {
    RowListWidget* table = d.Control<RowListWidget>(D::kPatternTable);
    const RowListModel& rows = d.colours()->list();
    int row = 0;
    // Stops at the first row whose number cell is "600".
    for (int r = 1; r <= rows.LastUsedRow() && row == 0; ++r)
      if (rows.Cell(r, pattern_colour_column::kNumber) == "600") row = r;
    ASSERT_GT(row, 0);
    ClickRow(table, row);
    EXPECT_EQ(d.Control<QLineEdit>(D::kPickedNumber)->text(), Q("600"));
    EXPECT_EQ(d.picked_preview()->preview().type, 600);
    Click(d, D::kChooseColour);
    EXPECT_EQ(d.Control<QLineEdit>(D::kColour)->text(), Q("0x0000ff"));
    // Overwrite copies the colour field into the picked row's colour cell, and OK then writes it
    // to the table file.
    Click(d, D::kColourOverwrite);
    EXPECT_EQ(rows.Cell(row, pattern_colour_column::kColour), "0x0000ff");
    // ←適用 puts the picked number into the line-drawing field.
    Click(d, D::kApply);
    EXPECT_EQ(d.Control<QLineEdit>(D::kLineDrawing)->text(), Q("600"));
    // A bitmap pick shows the number after J and the file.
    PickBitmap(d, "J100.bmp");
    EXPECT_EQ(d.Control<QLineEdit>(D::kPickedNumber)->text(), Q("100"));
    EXPECT_EQ(d.picked_preview()->preview().kind,
              PatternPreview::Kind::kBitmapFile);
    EXPECT_TRUE(d.picked_preview()->bitmap_loaded());
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg142_jacic_previews"));
    Click(d, 1);
  });
  const std::string after = Bytes(colours);
  EXPECT_NE(after, before);
  EXPECT_NE(after.find("600,0x0000ff,"), std::string::npos);
}

TEST(SoilRegisterDlgTest, AFailedWriteKeepsTheDialogOpenWithTheEdits) {
  FakeRegistryHost host;
  const fs::path master = host.installation().files.jacic_soil;
  const std::string before = Bytes(master);
  host.RunCommand<D>(sht_command::kJacicRegister, [&](D& d) {
    ClickRow(d.Control<RowListWidget>(D::kNameList), 3);
    Type(d, D::kName, "試験土");
    Type(d, D::kLineDrawing, "600");
    Click(d, D::kInsert);
    // The master's place is taken by a folder: the write cannot succeed.
    fs::remove(master);
    fs::create_directory(master);
    Click(d, 1);
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(host.scripted().messages().empty());
    EXPECT_EQ(host.scripted().messages().back().text,
              ShownText(register_string::kNotSaved));
    EXPECT_GT(RowOf(d, "試験土"), 0);
    // Cancel after the edit asks first; Yes throws it away.
    host.scripted().QueueAnswer(Answer::kYes);
    Click(d, 2);
    EXPECT_EQ(host.scripted().messages().back().text,
              ShownText(common_string::kCancelQuestion));
  });
  // Removes the empty folder left by the test. The saved master content is only checked to have
  // been non-empty.
  fs::remove(master);
  EXPECT_FALSE(before.empty());
}

TEST(SoilRegisterDlgTest, SimplePicksBitmapsAndMarksTheCavity) {
  FakeRegistryHost host;
  const fs::path folder = host.InstallFolder() / "Cbptn";
  ASSERT_TRUE(fs::exists(folder / "C10.bmp"));
  // A copy of C10.bmp is made as C0.bmp, so the bitmap list has an entry for number 0 and the
  // cavity note can be tested.
  fs::copy_file(folder / "C10.bmp", folder / "C0.bmp");
  const fs::path master = host.installation().files.simple_soil;
  host.RunCommand<D>(sht_command::kSimpleRegister, [&](D& d) {
    EXPECT_EQ(d.windowTitle(), Q("シンプル版土質名 図模様の設定登録"));
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1087, 1000, 1117, 1001, 1002, 1113, 1045, 1114, 1025, 1047,
                   1048, 1128, 1005, 1009, 1010, 1003, 1104, 1050, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    // These JACIC-only controls do not exist in the simple form.
    for (int id : {1053, 1054, 1078, 1103, 1044, 1013, 3, 1067, 1004, 1068})
      EXPECT_EQ(d.Control(id), nullptr) << id;
    PickBitmap(d, "c801");
    EXPECT_EQ(d.Control<QLineEdit>(D::kPickedNumber)->text(), Q("801"));
    EXPECT_TRUE(d.Control<QLabel>(D::kCavityNote)->text().isEmpty());
    // Number 0 sets the cavity note; other numbers leave it empty.
    PickBitmap(d, "C0.bmp");
    EXPECT_EQ(d.Control<QLineEdit>(D::kPickedNumber)->text(), Q("0"));
    EXPECT_EQ(d.Control<QLabel>(D::kCavityNote)->text(), Q("0は空洞"));
    PickBitmap(d, "C10.bmp");
    Click(d, D::kApply);
    EXPECT_EQ(d.Control<QLineEdit>(D::kBitmap)->text(), Q("10"));
    EXPECT_EQ(d.entry_preview()->preview().kind,
              PatternPreview::Kind::kBitmapFile);
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg171_simple_register"));
    Click(d, 2);
  });
  // The simple soil master must exist after the dialog is cancelled.
  EXPECT_TRUE(fs::exists(master));
}

}  // namespace
}  // namespace farn6
