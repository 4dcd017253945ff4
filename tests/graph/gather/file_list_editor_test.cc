#include "graph/gather/file_list_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/gather/file_list.h"
#include "graph/model/plot_file_fields.h"

namespace farn6 {
namespace {

namespace f = scatter_file_field;

// A scatter list with files in rows 1 and 3 and the all-data row set.
TextTable ScatterFiles() {
  TextTable files(PlotTables::kFiles, PlotTables::kFileFields);
  files.Set(1, f::kPath, "/d/a.shw");
  files.Set(1, f::kSymbol, "x");
  files.Set(3, f::kPath, "/d/c.shw");
  files.Set(3, f::kN, "7");
  files.At(kAllDataRow, f::kLegendText) = "all";
  // A one-byte path is no row in use and is not shown.
  files.Set(5, f::kPath, "x");
  return files;
}

TEST(FileListEditorTest, OpensWithNumbersAndRowsInUseOnly) {
  const FileListEditor editor(ChartKind::kScatter, ScatterFiles());
  EXPECT_EQ(editor.list().column_count(), 18);
  EXPECT_EQ(editor.list().Cell(5, 1), "5");
  EXPECT_EQ(editor.list().Cell(5, f::kPath + 1), "");
  EXPECT_EQ(editor.list().Cell(3, f::kN + 1), "7");
  EXPECT_EQ(editor.RowsInUse(), 2);
  EXPECT_EQ(editor.FirstFreeRow(), 2);
  EXPECT_FALSE(editor.CancelNeedsQuestion());
  // The soil chart and the histogram show seven cells.
  EXPECT_EQ(FileListColumns(ChartKind::kSoilChart).size(), 8u);
  EXPECT_EQ(FileListColumns(ChartKind::kHistogram).size(), 8u);
}

TEST(FileListEditorTest, OverwriteDeleteAndMovesKeepTheNumbersRight) {
  FileListEditor editor(ChartKind::kScatter, ScatterFiles());
  // Only a number of the list is written to.
  for (const char* bad : {"", "0", "11", "x"})
    EXPECT_FALSE(editor.Overwrite(bad, {"/d/z.shw"})) << bad;
  EXPECT_FALSE(editor.list().modified());

  ASSERT_TRUE(editor.Overwrite("2", {"/d/b.shw", "B"}));
  EXPECT_EQ(editor.RowCells(2)[0], "/d/b.shw");
  EXPECT_EQ(editor.RowCells(2)[1], "B");
  EXPECT_TRUE(editor.CancelNeedsQuestion());

  // A move takes the number along; the ends do not move.
  EXPECT_EQ(editor.MoveUp(3), 2);
  EXPECT_EQ(editor.list().Cell(2, 1), "3");
  EXPECT_EQ(editor.list().Cell(2, f::kPath + 1), "/d/c.shw");
  EXPECT_EQ(editor.list().Cell(3, f::kPath + 1), "/d/b.shw");
  EXPECT_EQ(editor.MoveDown(2), 3);
  EXPECT_EQ(editor.list().Cell(3, f::kPath + 1), "/d/c.shw");
  EXPECT_EQ(editor.MoveUp(1), 0);
  EXPECT_EQ(editor.MoveDown(10), 0);
  EXPECT_EQ(editor.MoveUp(0), 0);

  ASSERT_TRUE(editor.Delete(2));
  EXPECT_EQ(editor.list().Cell(2, 1), "2");
  EXPECT_FALSE(editor.RowInUse(2));

  editor.SetRowCondition(1, {"12  w", "10", "20", ""});
  EXPECT_EQ(editor.list().Cell(1, f::kConditionKey + 1), "12  w");
  EXPECT_EQ(editor.list().Cell(1, f::kConditionUpper + 1), "20");
}

TEST(FileListEditorTest, StorePacksRowsInUseAndKeepsTheAllDataRow) {
  TextTable files = ScatterFiles();
  FileListEditor editor(ChartKind::kScatter, files);
  EXPECT_TRUE(editor.Store(files).empty());
  EXPECT_EQ(files.Get(1, f::kPath), "/d/a.shw");
  EXPECT_EQ(files.Get(1, f::kSymbol), "x");
  EXPECT_EQ(files.Get(2, f::kPath), "/d/c.shw");
  EXPECT_EQ(files.Get(2, f::kN), "7");
  EXPECT_EQ(files.Get(3, f::kPath), "");
  EXPECT_EQ(files.Get(5, f::kPath), "");
  EXPECT_EQ(files.Get(kAllDataRow, f::kLegendText), "all");

  // An empty list still stores, with 4007.
  editor.Delete(1);
  editor.Delete(3);
  const Messages messages = editor.Store(files);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, 4007);
  EXPECT_EQ(FilesInUse(files), 0);
}

TEST(FileListEditorTest, ColoursReadWithAutomaticBase) {
  const struct {
    const char* text;
    unsigned value;
  } cases[] = {{"0x0000ff", 0xff}, {"255", 255},
               {"0", 0},           {"", 0},
               {"red", 0},         {"0x12345678", 0x12345678}};
  for (const auto& c : cases) EXPECT_EQ(ColourValue(c.text), c.value) << c.text;
  EXPECT_EQ(ColourText(0xff), "0x0000ff");
  EXPECT_EQ(ColourText(0x12345678), "0x345678");
}

}  // namespace
}  // namespace farn6
