/*
 * Tests the pattern colour editor, the bitmap listing helpers and the previous-version path
 * rewrite against files written in a temporary folder. Each editor test writes a small table,
 * opens it, picks a row, edits it, then calls Store and compares the bytes on disk, so a pick must
 * come before any colour edit. Store is expected to write only when the listed rows differ from
 * the file, and to keep the edits when the write fails.
 */
#include "sheet/registry/pattern_register.h"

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
namespace col = pattern_colour_column;
namespace ids = register_string;

// Row 1 holds only the heading. Rows 2 and 3 hold a number, the colour, the default colour and two
// names. The colour of row 3 is written in decimal to check that both notations read.
std::string SmallTable() {
  return Sjis(
      "高[混り],,,,,\r\n"
      "1,0x0000ff,0x0060b0,礫混り,礫混り砂,\r\n"
      "100,255,0x00ff00,礫,礫,\r\n");
}

TEST(PatternColourEditorTest, PickChooseAndOverwriteAColour) {
  ScratchDir dir;
  const auto path = dir / "PtnvcJG.ndx";
  WriteWholeFile(path, SmallTable());
  PatternColourEditor table(path);
  ASSERT_TRUE(table.open_messages().empty());

  // Rows count from 1 and include the heading, so row 1 and row 4, one past the last row, cannot
  // be picked. Overwriting before any pick asks for a row.
  EXPECT_EQ(table.Pick(1), Message::Numbered(ids::kCannotChoose));
  EXPECT_EQ(table.Pick(4), Message::Numbered(ids::kCannotChoose));
  EXPECT_EQ(table.OverwriteColour(), Message::Numbered(ids::kChooseRow));

  // Pick returns an empty message on success; row 3 is the one numbered 100.
  ASSERT_FALSE(table.Pick(3));
  EXPECT_EQ(table.number(), "100");
  EXPECT_EQ(table.CurrentColour(), 255u);  // decimal reads too
  EXPECT_EQ(table.Preview().kind, PatternPreview::Kind::kDrawn);
  EXPECT_EQ(table.Preview().colour, 255u);

  // Choosing a colour fills only the editor's field, formatted as 0x and six hex digits. The table
  // stays unmodified until OverwriteColour copies the field into the list.
  table.SetChosenColour(0x123456);
  EXPECT_EQ(table.colour(), "0x123456");
  EXPECT_FALSE(table.modified());
  ASSERT_FALSE(table.OverwriteColour());
  EXPECT_EQ(table.list().Cell(3, col::kColour), "0x123456");
  // The default comes from the third field of the picked row and replaces only the field. The
  // stored file below still holds 0x123456.
  ASSERT_FALSE(table.UseDefaultColour());
  EXPECT_EQ(table.colour(), "0x00ff00");

  const RegisterStore store = table.Store();
  ASSERT_TRUE(store.ok);
  EXPECT_EQ(store.written, std::vector<std::filesystem::path>{path});
  // Store rewrites the whole file with CRLF line ends. Only row 3 differs from the input, and its
  // decimal 255 is gone.
  EXPECT_EQ(ReadWholeFile(path), Sjis("高[混り],,,,,\r\n"
                                      "1,0x0000ff,0x0060b0,礫混り,礫混り砂,\r\n"
                                      "100,0x123456,0x00ff00,礫,礫,\r\n"));
}

TEST(PatternColourEditorTest, DefaultColourMustBeANumber) {
  ScratchDir dir;
  // Without a heading the single record is row 1, and its default field is empty.
  WriteWholeFile(dir / "t.ndx", "5,0x000001,,x,y,\r\n");
  PatternColourEditor table(dir / "t.ndx");
  ASSERT_FALSE(table.Pick(1));
  // An empty default is refused, and the colour field keeps its old value.
  EXPECT_EQ(table.UseDefaultColour(), Message::Numbered(ids::kUnfitInput));
  EXPECT_EQ(table.colour(), "0x000001");
}

TEST(PatternColourEditorTest, AllDefaultColoursRewritesEveryColour) {
  ScratchDir dir;
  const auto path = dir / "PtnvcJG.ndx";
  WriteWholeFile(path, SmallTable());
  PatternColourEditor table(path);
  // Every record's colour takes its default, while the heading row is left alone.
  table.AllDefaultColours();
  ASSERT_TRUE(table.Store().ok);
  EXPECT_EQ(ReadWholeFile(path), Sjis("高[混り],,,,,\r\n"
                                      "1,0x0060b0,0x0060b0,礫混り,礫混り砂,\r\n"
                                      "100,0x00ff00,0x00ff00,礫,礫,\r\n"));
}

TEST(PatternColourEditorTest, FailedWriteReportsThePathAndKeepsTheEdits) {
  ScratchDir dir;
  const auto folder = dir / "install";
  std::filesystem::create_directory(folder);
  const auto path = folder / "PtnvcJG.ndx";
  WriteWholeFile(path, SmallTable());
  PatternColourEditor table(path);
  table.AllDefaultColours();
  // Removing the folder after opening makes the write fail. The message names the full path, and
  // modified stays true so the edits can be stored again.
  std::filesystem::remove_all(folder);
  const RegisterStore store = table.Store();
  EXPECT_FALSE(store.ok);
  EXPECT_EQ(store.messages,
            Messages{Message::Numbered(ids::kPathNotSaved, path.string())});
  EXPECT_TRUE(table.modified());
}

TEST(PatternColourEditorTest, ShippedTableIsLeftAsItIs) {
  const auto shipped = testing::SourceDir() / "resources/install/PtnvcJG.ndx";
  ScratchDir dir;
  const auto path = dir / "PtnvcJG.ndx";
  std::filesystem::copy_file(shipped, path);
  PatternColourEditor untouched(path);
  EXPECT_TRUE(untouched.Store().written.empty());

  // Every colour already is its default: the edit writes nothing.
  PatternColourEditor reset(path);
  reset.AllDefaultColours();
  // Formatting the listed rows reproduces the shipped bytes, so Store finds nothing to write.
  EXPECT_EQ(FormatPatternColours(reset.ListedRows()), ReadWholeFile(shipped));
  EXPECT_TRUE(reset.Store().written.empty());
  EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(shipped));
}

TEST(PatternBitmapsTest, ListAndNumbersOfBothStyles) {
  ScratchDir dir;
  // The .txt file must be left out of the list.
  for (const char* name : {"J200.bmp", "j100.BMP", "J300.txt", "C0.bmp"}) {
    WriteWholeFile(dir / name, "BM");
  }
  // Files come first, ordered without regard to case and named as found. After them come j10000 to
  // j10004, which are listed though no such file exists.
  EXPECT_EQ(
      ListPatternBitmaps(dir.path(), SoilRegisterStyle::kJacic),
      (std::vector<std::string>{"C0.bmp", "j100.BMP", "J200.bmp", "j10000",
                                "j10001", "j10002", "j10003", "j10004"}));
  // A missing folder is no error; the simple style then lists only its c-numbered entries.
  EXPECT_EQ(ListPatternBitmaps(dir / "missing", SoilRegisterStyle::kSimple),
            (std::vector<std::string>{"c801", "c802", "c803", "c804", "c811",
                                      "c812"}));

  // Each entry is read for its number under one style. A C-prefixed file has a number only in the
  // simple style, and a non-digit after J gives none.
  const struct {
    const char* entry;
    SoilRegisterStyle style;
    std::optional<long> number;
  } cases[] = {
      {"c801", SoilRegisterStyle::kSimple, 801},
      {"C0.bmp", SoilRegisterStyle::kSimple, 0},
      {"J200.bmp", SoilRegisterStyle::kJacic, 200},
      {"j10004", SoilRegisterStyle::kJacic, 10004},
      {"C0.bmp", SoilRegisterStyle::kJacic, std::nullopt},
      {"Jx.bmp", SoilRegisterStyle::kJacic, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(BitmapEntryNumber(c.entry, c.style), c.number);
  }
  // Number 0 counts as a cavity pattern in the simple style only.
  EXPECT_TRUE(IsCavityPattern(SoilRegisterStyle::kSimple, 0));
  EXPECT_FALSE(IsCavityPattern(SoilRegisterStyle::kJacic, 0));

  // Files win; numbers without a file fall back to the library's figures.
  const PatternPreview file =
      BitmapPreview(dir.path(), SoilRegisterStyle::kJacic, 100);
  // For 100 the file j100.BMP is found, although its name uses other cases.
  EXPECT_EQ(file.kind, PatternPreview::Kind::kBitmapFile);
  EXPECT_EQ(file.file, dir / "j100.BMP");
  EXPECT_EQ(BitmapPreview(dir.path(), SoilRegisterStyle::kJacic, 10000).kind,
            PatternPreview::Kind::kDrawn);
  EXPECT_EQ(BitmapPreview(dir.path(), SoilRegisterStyle::kJacic, 777777).kind,
            PatternPreview::Kind::kNone);
}

TEST(PreviousVersionPathTest, ReplacesTheProductFolder) {
  // Only the last folder named farn6, in either case, becomes Farn5. A path without such a folder
  // gives nullopt, and so does one where that name is the final component.
  EXPECT_EQ(PreviousVersionPath("/root/C/farn6/M.mst"),
            std::filesystem::path("/root/C/Farn5/M.mst"));
  EXPECT_EQ(PreviousVersionPath("/Farn6/x/Farn6/B.mst"),
            std::filesystem::path("/Farn6/x/Farn5/B.mst"));
  EXPECT_EQ(PreviousVersionPath("/work/M.mst"), std::nullopt);
  EXPECT_EQ(PreviousVersionPath("/work/Farn6"), std::nullopt);
}

}  // namespace
}  // namespace farn6
