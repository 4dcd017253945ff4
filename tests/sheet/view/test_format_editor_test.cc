/*
 * Checks the editor of a sheet's test-item formats: how a list row of 20 cells turns into the edit
 * panel and back, and what the editor writes into a format table. The list is the editor's working
 * copy of the table. ChooseRow loads a row into the panel, UpdateCurrentRow and Overwrite write
 * the panel back, and Store copies the list into a table. Reading formats from another sheet or
 * from the defaults file changes both the table and the list. Each test builds a fresh TextTable,
 * so no state is shared between cases.
 */
#include "sheet/view/test_format_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// A row of the 20 list columns with `field` set to `cell`.
std::vector<std::string> RowWith(int field, const std::string& cell) {
  // Every cell starts empty and cell 0 holds the row number "3". OfField gives a 1-based column,
  // so 1 is taken off to index the vector.
  std::vector<std::string> cells(format_column::kCount);
  cells[0] = "3";
  cells[static_cast<size_t>(format_column::OfField(field) - 1)] = cell;
  return cells;
}

// What a selected row shows: choices out of range brought in, a missing
// width and display switches given their defaults; the cell stays.
TEST(TestFormatEditorTest, ARowShowsCorrectedChoices) {
  using Get = std::function<std::string(const TestFormatPanel&)>;
  // Each getter turns one panel value into text, so cases of different types fit one table. Width
  // and bitmap are already strings.
  const Get name_align = [](auto& p) { return std::to_string(p.name_align); };
  const Get var_align = [](auto& p) {
    return std::to_string(p.variable_align);
  };
  const Get unit_align = [](auto& p) { return std::to_string(p.unit_align); };
  const Get type = [](auto& p) { return std::to_string(p.type); };
  const Get data_align = [](auto& p) { return std::to_string(p.data_align); };
  const Get width = [](auto& p) { return p.width; };
  const Get bits = [](auto& p) { return std::to_string(p.DisplayBits()); };
  const Get bitmap = [](auto& p) { return p.bitmap; };
  struct Case {
    int field;
    const char* cell;
    Get shown;
    const char* expected;
  } cases[] = {
      {2, "0", name_align, "0"},  {2, "1", name_align, "1"},
      {2, "5", name_align, "1"},  {2, "", name_align, "0"},
      {2, "-1", name_align, "0"}, {6, "2", var_align, "2"},
      {6, "7", var_align, "2"},   {6, "1", var_align, "1"},
      {10, "1", unit_align, "1"}, {10, "2", unit_align, "1"},
      {13, "2", type, "2"},       {13, "9", type, "2"},
      {14, "2", data_align, "2"}, {14, "3", data_align, "2"},
      {17, "12", width, "12"},    {17, "0", width, "8"},
      {17, "-3", width, "8"},     {17, "", width, "8"},
      {19, "", bits, "7"},        {19, "abc", bits, "7"},
      {19, "2", bits, "2"},       {19, "5", bits, "5"},
      {19, "0", bits, "0"},       {5, "rho_t", bitmap, ""},
  };
  // Each case is checked on the bare row through PanelOfRow and again through the editor, so both
  // paths must correct values the same way. The list cell must still hold the raw text afterwards,
  // such as "5" for a name alignment shown as 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " \"" + c.cell + "\"");
    const std::vector<std::string> row = RowWith(c.field, c.cell);
    EXPECT_EQ(c.shown(PanelOfRow(row)), c.expected);

    // Row 3 matches the "3" that RowWith puts in cell 0, so both paths build the same row.
    TextTable formats(SheetData::kItems, SheetData::kFormatFields);
    formats.Set(3, c.field, c.cell);
    TestFormatEditor editor(formats);
    editor.ChooseRow(3);
    EXPECT_EQ(c.shown(editor.panel()), c.expected);
    EXPECT_EQ(editor.list().Cell(3, format_column::OfField(c.field)), c.cell);
  }
  // At bitmap width the variable-name field names the bitmap.
  std::vector<std::string> row = RowWith(5, "rho_t");
  // Setting field 6 to "2" gives bitmap alignment (RowOfPanel writes kAlignBitmap as "2"), so
  // field 5 is read as a bitmap name. In the "rho_t" case above, the default alignment left the
  // bitmap empty.
  row[static_cast<size_t>(format_column::OfField(6) - 1)] = "2";
  EXPECT_EQ(PanelOfRow(row).bitmap, "rho_t");
  EXPECT_EQ(PanelOfRow(row).variable, "rho_t");
}

// OK copies the list and stores alignments the sheet does not know as 0;
// the data type is stored as it stands, and an empty display cell of a row
// that was never edited stays empty.
TEST(TestFormatEditorTest, OkStoresTheListWithAlignmentsCorrected) {
  // Store does not correct the way PanelOfRow does. Name alignment "5" is stored as "0", where the
  // panel shows 1, while "-1" passes through unchanged and type "9" is kept.
  struct Case {
    int field;
    const char* cell;
    const char* stored;
  } cases[] = {
      {2, "1", "1"},  {2, "2", "0"},  {2, "5", "0"},  {2, "-1", "-1"},
      {6, "2", "2"},  {6, "3", "0"},  {10, "2", "2"}, {10, "3", "0"},
      {14, "2", "2"}, {14, "9", "0"}, {13, "9", "9"}, {19, "", ""},
      {17, "0", "0"}, {1, "x", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " \"" + c.cell + "\"");
    TextTable formats(SheetData::kItems, SheetData::kFormatFields);
    formats.Set(7, c.field, c.cell);
    // Row 46 is set as well, so each case also proves that a row far from the edited one is
    // copied.
    formats.Set(46, 1, "last");
    TestFormatEditor editor(formats);
    TextTable out(SheetData::kItems, SheetData::kFormatFields);
    editor.Store(out);
    EXPECT_EQ(out.Get(7, c.field), c.stored);
    EXPECT_EQ(out.Get(46, 1), "last");
  }
}

// The display cell is a sum of switches: form1 off adds 0, form2 adds 2 and shown adds 4, giving
// "6". With bitmap alignment, field 5 carries the bitmap name instead of the typed variable.
TEST(TestFormatEditorTest, PanelRowsCarryTheDisplayBitsAndTheBitmapName) {
  TestFormatPanel p;
  p.number = "4";
  p.name = Sjis("湿潤密度");
  p.variable = Sjis("ρt");
  p.variable_align = kAlignBitmap;
  p.bitmap = "rho_t";
  p.form1 = false;
  p.form2 = true;
  p.shown = true;
  const std::vector<std::string> row = RowOfPanel(p);
  ASSERT_EQ(row.size(), 20u);
  EXPECT_EQ(row[0], "4");
  EXPECT_EQ(row[format_column::OfField(5) - 1], "rho_t");
  EXPECT_EQ(row[format_column::OfField(6) - 1], "2");
  EXPECT_EQ(row[format_column::OfField(19) - 1], "6");  // 0 + 2 + 4
  // Placed as text again, the typed name is stored.
  p.variable_align = kAlignSpread;
  p.bitmap.clear();
  // Once the alignment is no longer bitmap and the bitmap is cleared, field 5 falls back to the
  // typed variable.
  EXPECT_EQ(RowOfPanel(p)[format_column::OfField(5) - 1], Sjis("ρt"));
}

TEST(TestFormatEditorTest, PickedBitmapLineSplitsIntoNameAndBitmap) {
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  TestFormatEditor editor(formats);
  TestFormatPanel p;
  p.variable = "old";
  editor.SetPanel(p);
  // The text before the bracket becomes the variable and the text inside becomes the bitmap.
  editor.ChooseBitmapLine(Sjis("ρt【rho_t】"));
  EXPECT_EQ(editor.panel().variable, Sjis("ρt"));
  EXPECT_EQ(editor.panel().bitmap, "rho_t");
  // A bracket at the start or no closing bracket: the line is the bitmap.
  editor.ChooseBitmapLine(Sjis("【x】"));
  // The variable keeps its earlier value when the line does not split.
  EXPECT_EQ(editor.panel().variable, Sjis("ρt"));
  EXPECT_EQ(editor.panel().bitmap, Sjis("【x】"));
  editor.ChooseBitmapLine(Sjis("wn【w_n"));
  EXPECT_EQ(editor.panel().bitmap, Sjis("wn【w_n"));
}

// The selected row follows the panel only while the panel checks out and
// names that row (or the row has no number).
TEST(TestFormatEditorTest, LiveUpdateWritesOnlyAValidPanelIntoItsRow) {
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  formats.Set(5, 1, "before");
  TestFormatEditor editor(formats);
  // Starts true so the test shows that UpdateCurrentRow clears it when it writes nothing.
  bool written = true;
  // No row selected: nothing happens.
  editor.SetPanel({});
  EXPECT_TRUE(editor.UpdateCurrentRow(&written).empty());
  EXPECT_FALSE(written);

  // Row 5 is chosen, so only a panel number of 5 may write. "6" is valid but names another row, so
  // it writes nothing and raises no message. A leading space, as in " 5", is still accepted.
  editor.ChooseRow(5);
  struct Case {
    const char* number;
    const char* name;
    int message;  // 0: no message
    bool writes;
  } cases[] = {
      {"", "", 903, false},      {"47", "a", 4006, false},
      {"abc", "a", 4006, false}, {"-1", "a", 4006, false},
      {"2.5", "a", 4006, false}, {"5x", "a", 4006, false},
      {"6", "a", 0, false},      {"5", "after", 0, true},
      {" 5", "again", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    TestFormatPanel p = editor.panel();
    p.number = c.number;
    p.name = c.name;
    // The 903 case clears the whole panel rather than just the number and name.
    if (c.message == 903) p = {};
    editor.SetPanel(p);
    // The cell is read before the update so that non-writing cases can prove the row stayed as it
    // was.
    const std::string cell_before = editor.list().Cell(5, 2);
    const Messages messages = editor.UpdateCurrentRow(&written);
    EXPECT_EQ(written, c.writes);
    if (c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].id, c.message);
    } else {
      EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(editor.list().Cell(5, 2), c.writes ? c.name : cell_before);
  }
  EXPECT_TRUE(editor.modified());
  // Column 1 keeps the list's own numbering even after " 5" was typed.
  EXPECT_EQ(editor.list().Cell(5, 1), "5");  // as the list numbers rows
}

TEST(TestFormatEditorTest, OverwriteNeedsASelectedRowAndThenLetsItGo) {
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  TestFormatEditor editor(formats);
  TestFormatPanel p;
  p.number = "9";
  p.name = "x";
  editor.SetPanel(p);
  // With no row chosen, Overwrite refuses with message 905 and leaves the editor unmodified.
  Messages refused = editor.Overwrite();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].id, 905);
  EXPECT_FALSE(editor.modified());

  editor.ChooseRow(9);
  p.name = Sjis("含水比");
  p.data_align = kAlignCentre;
  editor.SetPanel(p);
  EXPECT_TRUE(editor.Overwrite().empty());
  EXPECT_EQ(editor.list().Cell(9, 2), Sjis("含水比"));
  EXPECT_EQ(editor.list().Cell(9, format_column::OfField(14)), "2");
  // A successful Overwrite lets the row go and empties the panel. The list now differs from the
  // table, so Cancel has to ask.
  EXPECT_EQ(editor.current_row(), 0);
  EXPECT_EQ(editor.panel(), TestFormatPanel{});
  EXPECT_TRUE(editor.CancelNeedsQuestion());
}

class TestFormatFilesTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the editor already exists when rows 1 and 46 are
  // set. Row 1 is then edited only in the list, so the tests can check whether a read keeps or
  // drops that unsaved edit.
  TestFormatFilesTest() {
    formats_.Set(1, 1, "mine");
    formats_.Set(46, 1, "tail");
    editor_.ChooseRow(1);
    TestFormatPanel p = editor_.panel();
    p.name = "edited";
    editor_.SetPanel(p);
    editor_.UpdateCurrentRow();
  }

  ScratchDir dir_;
  // Declared before editor_, so it is built first and can be handed to the editor's constructor.
  TextTable formats_{SheetData::kItems, SheetData::kFormatFields};
  TestFormatEditor editor_{formats_};
};

// A refused file leaves the table, the list and the panel as they were; a
// good one replaces the table and the list whole and lets the row go.
TEST_F(TestFormatFilesTest, FormatsReadFromAnotherSheet) {
  // This file has the .jsf extension and a header unlike a .shw sheet, so it must be refused
  // (message 4012). A missing .shw file gives message 32790 instead.
  WriteWholeFile(dir_ / "old.jsf", "$Z36\r\nheader\r\n$A\r\n");
  for (const fs::path& refused : {dir_ / "old.jsf", dir_ / "none.shw"}) {
    SCOPED_TRACE(refused.string());
    const Messages messages = editor_.ReadFormatsFrom(refused, formats_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].id, refused.extension() == ".jsf" ? 4012 : 32790);
    EXPECT_EQ(formats_.Get(1, 1), "mine");
    EXPECT_EQ(formats_.Get(46, 1), "tail");
    EXPECT_EQ(editor_.list().Cell(1, 2), "edited");
    EXPECT_EQ(editor_.current_row(), 1);
  }

  // The good file has a single format line. Replacing the table whole is what empties row 46.
  WriteWholeFile(dir_ / "good.shw",
                 "$$_SHCKAPRA300\r\n$$F\r\n" + Sjis("含水比") + ",1,2\r\n");
  EXPECT_TRUE(editor_.ReadFormatsFrom(dir_ / "good.shw", formats_).empty());
  EXPECT_EQ(formats_.Get(1, 1), Sjis("含水比"));
  EXPECT_EQ(formats_.Get(46, 1), "");
  EXPECT_EQ(editor_.list().Cell(1, 2), Sjis("含水比"));
  EXPECT_EQ(editor_.list().Cell(46, 2), "");
  EXPECT_EQ(editor_.list().Cell(46, 1), "46");
  EXPECT_EQ(editor_.current_row(), 0);
  // The list shows the table: nothing is lost by Cancel.
  EXPECT_FALSE(editor_.CancelNeedsQuestion());
}

// The standard formats are read over the table: rows dDflt.shw lacks stay.
TEST_F(TestFormatFilesTest, StandardFormatsFromTheDefaultsFile) {
  // No defaults file exists yet, so message 4019 names the missing path and both table and list
  // stay as they were.
  const Messages missing =
      editor_.LoadStandardFormats(dir_ / "dDflt.shw", formats_);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].id, 4019);
  EXPECT_EQ(missing[0].argument, (dir_ / "dDflt.shw").string());
  EXPECT_EQ(formats_.Get(1, 1), "mine");
  EXPECT_EQ(editor_.list().Cell(1, 2), "edited");

  // Only row 1 is given, so row 46 keeps "tail" in both the table and the list.
  WriteWholeFile(dir_ / "dDflt.shw", "$$_SHCKAPRA300\r\n$$F\r\nstd,0\r\n");
  EXPECT_TRUE(
      editor_.LoadStandardFormats(dir_ / "dDflt.shw", formats_).empty());
  EXPECT_EQ(formats_.Get(1, 1), "std");
  EXPECT_EQ(formats_.Get(46, 1), "tail");
  EXPECT_EQ(editor_.list().Cell(1, 2), "std");
  EXPECT_EQ(editor_.list().Cell(46, 2), "tail");
}

TEST(TestFormatEditorTest, BitmapChoicesAreTheLinesOfDptnMst) {
  // Reads the shipped resource from the source tree, so a change to that file's first line breaks
  // this test.
  const BitmapChoices shipped = ReadBitmapChoices(
      testing::SourceDir() / "resources" / "install" / "Dptn.mst");
  EXPECT_TRUE(shipped.messages.empty());
  ASSERT_FALSE(shipped.lines.empty());
  EXPECT_EQ(shipped.lines.front(), Sjis("ρt【rho_t】"));

  ScratchDir dir;
  const BitmapChoices missing = ReadBitmapChoices(dir / "Dptn.mst");
  EXPECT_TRUE(missing.lines.empty());
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0].id, 4019);
  EXPECT_EQ(missing.messages[0].argument, (dir / "Dptn.mst").string());
}

}  // namespace
}  // namespace farn6
