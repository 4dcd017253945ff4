/*
 * Tests SoilRegister, which opens a soil-name master as a listed table, checks an entry panel and
 * edits rows by insert, overwrite, delete and move. Store then writes the list back. The usual
 * order is SetPanel and Select, then an edit or Validate, then Store. Questions that an edit asks
 * go through a RegisterQuestion callback, so kYes and kNo fix the answer. Rows count from 1 with
 * headings included, and the marks shown in the list come from the fraction of a stored number.
 */
#include "sheet/registry/soil_register.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sheet/registry/register_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;
namespace col = soil_register_column;
namespace ids = register_string;

// Question callbacks with a fixed answer, for edits that ask before going on.
const RegisterQuestion kYes = [](const Message&) { return true; };
const RegisterQuestion kNo = [](const Message&) { return false; };

// A heading with the file number, two records, a second heading, the end.
std::string SmallJacicMaster() {
  // Opened, it lists five rows: heading, 砂, 粘土, second heading, 砂混り. The end marker and the line
  // after it are not listed, yet they are written back as they were.
  return Sjis(
      "[第1群 基本土質名], ,1000,\r\n"
      "砂,S,200.1,200.1,\r\n"
      "粘土,C,600.2,600.2,\r\n"
      "[第2群 混り]\r\n"
      "砂混り,-S,3.0,3.0,\r\n"
      "[終了]\r\n"
      "後書き\r\n");
}

struct ValidationCase {
  const char* what;
  SoilRegisterPanel panel;  // UTF-8 texts, converted below
  PatternKind kind;
  // The row being overwritten, or 0 for a new entry. A duplicate name in that row is accepted.
  int replaced;
  bool answer;  // to question 4020
  int message;  // 0: accepted
  // The field the panel should move to after the check; kNone when the entry is accepted.
  SoilRegisterFocus focus;
  // Whether the empty-number question was put.
  bool asked;
};

TEST(SoilRegisterTest, ValidationChecksInOrder) {
  using F = SoilRegisterFocus;
  using K = PatternKind;
  // The first case shows a bracket in the name reported ahead of the empty number. Each other case
  // breaks one rule: a comma, a missing name, an empty number of the chosen kind (which asks
  // whether to go on), a non-numeric number, a negative number or one above 999999. Others break
  // the ending rules (り needs below 10, 質 needs 10 to 90) or reuse a name from another row.
  const ValidationCase cases[] = {
      {"bracket before empty number",
       {"[礫", "", "", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kName,
       false},
      {"brace",
       {"{礫}", "", "5", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kName,
       false},
      {"comma in name",
       {"礫,砂", "G", "100", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kName,
       false},
      {"comma in symbol",
       {"礫", "G,S", "100", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kSymbol,
       false},
      {"no name",
       {"", "G", "100", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kNoData,
       F::kName,
       false},
      {"empty number refused",
       {"礫", "G", "", "100"},
       K::kLineDrawing,
       0,
       false,
       0,
       F::kLineDrawing,
       true},
      {"empty number forced",
       {"礫", "G", "", "100"},
       K::kLineDrawing,
       0,
       true,
       -1,
       F::kNone,
       true},
      {"not numeric",
       {"礫", "G", "1", "abc"},
       K::kBitmap,
       0,
       true,
       ids::kUnfitInput,
       F::kBitmap,
       false},
      {"negative",
       {"礫", "G", "-1", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kBadNumber,
       F::kLineDrawing,
       false},
      {"too large",
       {"礫", "G", "1000000", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kBadNumber,
       F::kLineDrawing,
       false},
      {"largest",
       {"礫", "G", "999999", ""},
       K::kLineDrawing,
       0,
       true,
       -1,
       F::kNone,
       false},
      {"り needs below 10",
       {"礫混り", "", "12", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kLineDrawing,
       false},
      {"り with 9",
       {"礫混り", "", "9", ""},
       K::kLineDrawing,
       0,
       true,
       -1,
       F::kNone,
       false},
      {"質 below 10",
       {"礫質", "", "9", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kLineDrawing,
       false},
      {"質 above 90",
       {"礫質", "", "91", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kUnfitInput,
       F::kLineDrawing,
       false},
      {"質 from 10 to 90",
       {"礫質", "", "90", ""},
       K::kLineDrawing,
       0,
       true,
       -1,
       F::kNone,
       false},
      // "ー" ends in the byte of "[" and "機" in that of "@": neither is a
      // bracket nor an ending.
      {"trail bytes",
       {"ローム", "Lm", "60", ""},
       K::kLineDrawing,
       0,
       true,
       -1,
       F::kNone,
       false},
      {"bitmap kind checks the bitmap",
       {"砂混り", "", "3", "305"},
       K::kBitmap,
       0,
       true,
       ids::kUnfitInput,
       F::kBitmap,
       false},
      {"name in another row",
       {"粘土", "", "600", ""},
       K::kLineDrawing,
       0,
       true,
       ids::kSameName,
       F::kName,
       false},
      {"own row on overwrite",
       {"粘土", "", "600", ""},
       K::kLineDrawing,
       3,
       true,
       -1,
       F::kNone,
       false},
  };
  // Every case opens the same master, so 粘土 sits in row 3 for the duplicate cases.
  ScratchDir dir;
  WriteWholeFile(dir / "WdtvxJG.mst", SmallJacicMaster());
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new register per case keeps one case's panel from reaching the next.
    SoilRegister reg(SoilRegisterStyle::kJacic, dir / "WdtvxJG.mst");
    reg.SetPanel({Sjis(c.panel.name), Sjis(c.panel.symbol),
                  c.panel.line_drawing, c.panel.bitmap});
    bool asked = false;
    const SoilRegisterStep step =
        reg.Validate(c.kind, c.replaced, [&](const Message& m) {
          asked = true;
          EXPECT_EQ(m.id, ids::kForceEmptyQuestion);
          return c.answer;
        });
    EXPECT_EQ(asked, c.asked);
    // The step is done only when message is -1. A message of 0 means the check stopped without a
    // message, as after a No; a positive value is the one message id expected.
    EXPECT_EQ(step.done, c.message == -1);
    if (c.message > 0) {
      ASSERT_EQ(step.messages.size(), 1u);
      EXPECT_EQ(step.messages[0].id, c.message);
    } else {
      EXPECT_TRUE(step.messages.empty());
    }
    EXPECT_EQ(step.focus, c.focus);
    // Validation alone must leave the register unmodified in every case.
    EXPECT_FALSE(reg.modified());
  }
}

TEST(SoilRegisterTest, FullListRefusesInsertButNotOverwrite) {
  ScratchDir dir;
  std::string file;
  // Fills every row with a record, so no row is free.
  for (int i = 0; i < SoilRegister::kRows; ++i) {
    file += "n" + std::to_string(i) + ",,1.0,1.0,\r\n";
  }
  WriteWholeFile(dir / "m.mst", file);
  SoilRegister reg(SoilRegisterStyle::kJacic, dir / "m.mst");
  reg.Select(1);
  reg.SetPanel({"new", "", "1", "1"});
  // Insert needs a free row and is refused with kListFull, while Overwrite replaces row 1 in
  // place.
  EXPECT_EQ(reg.Insert(PatternKind::kLineDrawing, kYes).messages,
            Messages{Message::Numbered(ids::kListFull)});
  EXPECT_TRUE(reg.Overwrite(PatternKind::kLineDrawing, kYes).done);
  EXPECT_EQ(reg.list().Cell(1, col::kName), "new");
}

TEST(SoilRegisterTest, InsertOverwriteDeleteAndMoveThenStore) {
  ScratchDir dir;
  const auto path = dir / "WdtvxJG.mst";
  WriteWholeFile(path, SmallJacicMaster());
  SoilRegister reg(SoilRegisterStyle::kJacic, path);
  ASSERT_TRUE(reg.open_messages().empty());
  // Headings count as rows, so the last used row is 5.
  EXPECT_EQ(reg.list().LastUsedRow(), 5);
  EXPECT_TRUE(reg.IsHeadingRow(1));
  // The columns are the name, the symbol, two marks and the integer parts of the line-drawing and
  // bitmap numbers. Here 200.1 shows the first mark only.
  EXPECT_EQ(reg.list().Row(2), (std::vector<std::string>{Sjis("砂"), "S", "o",
                                                         "-", "200", "200"}));

  // No selection: the entry is checked, then the row is asked for.
  reg.SetPanel({Sjis("礫"), "G", "100", "305", true, true});
  EXPECT_EQ(reg.Insert(PatternKind::kLineDrawing, kYes).messages,
            Messages{Message::Numbered(ids::kChooseRow)});
  EXPECT_FALSE(reg.modified());

  // Insert puts the entry at the selected row, pushing 砂 to row 3; the selection follows 砂.
  reg.Select(2);
  ASSERT_TRUE(reg.Insert(PatternKind::kLineDrawing, kYes).done);
  EXPECT_EQ(reg.list().Row(2), (std::vector<std::string>{Sjis("礫"), "G", "o",
                                                         "o", "100", "305"}));
  EXPECT_EQ(reg.list().Cell(3, col::kName), Sjis("砂"));
  EXPECT_EQ(reg.selected(), 3);

  // Overwrite 砂 without marks; the same entry again is a duplicate.
  reg.SetPanel({Sjis("細砂"), "fS", "400", "400"});
  // Overwrite replaces the selected row 3, and with no marks both numbers are stored with .0.
  ASSERT_TRUE(reg.Overwrite(PatternKind::kLineDrawing, kYes).done);
  // The panel still holds 細砂, now in row 3, so inserting it again is a duplicate.
  EXPECT_EQ(reg.Insert(PatternKind::kLineDrawing, kYes).messages,
            Messages{Message::Numbered(ids::kSameName)});

  // 粘土 (row 4) up above 細砂, then delete the heading of group 2 after a
  // No and a Yes.
  reg.Select(4);
  EXPECT_TRUE(reg.MoveUp());
  EXPECT_EQ(reg.selected(), 3);
  // Row 5 is the second heading. Deleting it asks a question, and kNo leaves it in place.
  reg.Select(5);
  EXPECT_FALSE(reg.Delete(kNo).done);
  EXPECT_TRUE(reg.IsHeadingRow(5));
  EXPECT_TRUE(reg.Delete(kYes).done);
  // The last row cannot go further down; the first not further up.
  reg.Select(5);
  EXPECT_FALSE(reg.MoveDown());
  reg.Select(1);
  EXPECT_FALSE(reg.MoveUp());

  const RegisterStore store = reg.Store();
  ASSERT_TRUE(store.ok);
  EXPECT_EQ(store.written, std::vector<std::filesystem::path>{path});
  // Marks are written as the fraction: both marks give .3, none gives .0, and 粘土 keeps its .2. The
  // deleted heading is gone, while the end marker and trailing line are written back.
  EXPECT_EQ(ReadWholeFile(path), Sjis("[第1群 基本土質名], ,1000,\r\n"
                                      "礫,G,100.3,305.3,\r\n"
                                      "粘土,C,600.2,600.2,\r\n"
                                      "細砂,fS,400.0,400.0,\r\n"
                                      "砂混り,-S,3.0,3.0,\r\n"
                                      "[終了]\r\n"
                                      "後書き\r\n"));
  // A successful Store clears modified.
  EXPECT_FALSE(reg.modified());
}

TEST(SoilRegisterTest, EditCopiesTheRowAndRefusesHeadings) {
  ScratchDir dir;
  WriteWholeFile(dir / "m.mst", SmallJacicMaster());
  SoilRegister reg(SoilRegisterStyle::kJacic, dir / "m.mst");
  // Edit needs a selected row and refuses heading rows.
  EXPECT_EQ(reg.Edit().messages, Messages{Message::Numbered(ids::kChooseRow)});
  reg.Select(1);
  EXPECT_EQ(reg.Edit().messages,
            Messages{Message::Numbered(ids::kCannotChoose)});
  reg.Select(3);
  // The panel takes the name, symbol, integer parts and marks; 600.2 sets only the second mark.
  ASSERT_TRUE(reg.Edit().done);
  EXPECT_EQ(reg.panel(),
            (SoilRegisterPanel{Sjis("粘土"), "C", "600", "600", false, true}));
  EXPECT_FALSE(reg.modified());
}

TEST(SoilRegisterTest, ApplyTakesANumberIntoTheEditedField) {
  ScratchDir dir;
  SoilRegister jacic(SoilRegisterStyle::kJacic, dir / "none.mst");
  // A missing master is reported on opening, yet the register still takes panel input.
  EXPECT_EQ(jacic.open_messages(),
            Messages{MissingMasterMessage(dir / "none.mst")});
  // Apply returns an empty message on success and stores the text in the field of the given kind.
  EXPECT_FALSE(jacic.Apply(PatternKind::kLineDrawing, "12"));
  EXPECT_FALSE(jacic.Apply(PatternKind::kBitmap, "10001"));
  EXPECT_EQ(jacic.panel().line_drawing, "12");
  EXPECT_EQ(jacic.panel().bitmap, "10001");
  // Empty, blank and non-numeric texts are refused.
  for (const char* bad : {"", " ", "x1"}) {
    EXPECT_EQ(jacic.Apply(PatternKind::kBitmap, bad),
              Message::Numbered(ids::kUnfitInput));
  }
  SoilRegister simple(SoilRegisterStyle::kSimple, dir / "none.mst");
  // In the simple style the line-drawing kind also goes into the bitmap field, and the
  // line-drawing field stays empty.
  EXPECT_FALSE(simple.Apply(PatternKind::kLineDrawing, "801"));
  EXPECT_EQ(simple.panel().bitmap, "801");
  EXPECT_EQ(simple.panel().line_drawing, "");
}

// The simple masters keep their marks in the bitmap number (field 4): they
// survive a save of other rows, and an edit of the row clears them.
TEST(SoilRegisterTest, SimpleMarksComeFromTheBitmapNumber) {
  ScratchDir dir;
  const auto path = dir / "WdtvxCC.mst";
  WriteWholeFile(path, Sjis("[土質]\r\n"
                            "砂,S,,20.1,\r\n"
                            "粘土,C,,41.3,\r\n"));
  SoilRegister reg(SoilRegisterStyle::kSimple, path);
  // Row 3 is 粘土, and its bitmap number 41.3 gives both marks.
  EXPECT_EQ(reg.list().Cell(3, col::kDensity), "o");
  EXPECT_EQ(reg.list().Cell(3, col::kConsistency), "o");

  // Moving 砂 down puts 粘土 in row 2. Through the save, 砂 keeps its 20.1.
  reg.Select(2);
  ASSERT_TRUE(reg.MoveDown());
  reg.Select(2);
  // Overwriting with 42 clears the marks, so it is stored as 42.0; the line-drawing field stays
  // empty in the file.
  reg.SetPanel({Sjis("粘土"), "C", "", "42"});
  ASSERT_TRUE(reg.Overwrite(PatternKind::kLineDrawing, kYes).done);
  ASSERT_TRUE(reg.Store().ok);
  // The heading is written back with ", ,1000," appended.
  EXPECT_EQ(ReadWholeFile(path), Sjis("[土質], ,1000,\r\n"
                                      "粘土,C,,42.0,\r\n"
                                      "砂,S,,20.1,\r\n"));
}

TEST(SoilRegisterTest, FailedWriteKeepsTheEditsForAnotherTry) {
  ScratchDir dir;
  const auto folder = dir / "install";
  std::filesystem::create_directory(folder);
  const auto path = folder / "WdtvxJG.mst";
  WriteWholeFile(path, SmallJacicMaster());
  SoilRegister reg(SoilRegisterStyle::kJacic, path);
  reg.Select(2);
  ASSERT_TRUE(reg.MoveDown());
  // Removing the folder makes the save fail, and this message carries no path.
  std::filesystem::remove_all(folder);

  RegisterStore store = reg.Store();
  EXPECT_FALSE(store.ok);
  EXPECT_EQ(store.messages, Messages{Message::Numbered(ids::kNotSaved)});
  EXPECT_TRUE(store.written.empty());
  EXPECT_TRUE(reg.modified());
  // The moved row stays in place, ready for another try.
  EXPECT_EQ(reg.list().Cell(3, col::kName), Sjis("砂"));

  // Recreating the folder lets the same edits be written.
  std::filesystem::create_directory(folder);
  store = reg.Store();
  EXPECT_TRUE(store.ok);
  EXPECT_EQ(store.written, std::vector<std::filesystem::path>{path});
}

// OK without edits, and OK after edits that come back to the start, leave
// the shipped masters as they are, byte for byte.
TEST(SoilRegisterTest, UnchangedShippedMastersAreNotWritten) {
  const struct {
    const char* file;
    SoilRegisterStyle style;
  } masters[] = {{"WdtvxJG.mst", SoilRegisterStyle::kJacic},
                 {"WdtvxCC.mst", SoilRegisterStyle::kSimple}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.file);
    const auto shipped = testing::SourceDir() / "resources/install" / m.file;
    const std::string bytes = ReadWholeFile(shipped);
    ScratchDir dir;
    const auto path = dir / m.file;
    std::filesystem::copy_file(shipped, path);
    // The write time is kept to show afterwards that the file was not rewritten.
    const auto time = std::filesystem::last_write_time(path);

    SoilRegister untouched(m.style, path);
    ASSERT_TRUE(untouched.open_messages().empty());
    EXPECT_EQ(untouched.Store().written.size(), 0u);

    // A move down and back up leaves the list as it was read. Its formatted form equals the
    // shipped bytes, so Store writes nothing and the write time stays the same.
    SoilRegister moved(m.style, path);
    moved.Select(2);
    ASSERT_TRUE(moved.MoveDown());
    ASSERT_TRUE(moved.MoveUp());
    EXPECT_EQ(FormatSoilNameMaster(moved.ListedMaster()), bytes);
    const RegisterStore store = moved.Store();
    EXPECT_TRUE(store.ok);
    EXPECT_TRUE(store.written.empty());
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(path), time);
  }
}

TEST(SoilRegisterTest, StringsAreInTheTable) {
  const std::string table =
      ReadWholeFile(testing::SourceDir() / "resources/strings/sht.txt");
  // Every id in kAll must start a line of the string table, followed by a tab.
  for (int id : ids::kAll) {
    EXPECT_NE(table.find("\n" + std::to_string(id) + "\t"), std::string::npos)
        << id;
  }
}

}  // namespace
}  // namespace farn6
