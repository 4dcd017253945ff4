#include "graph/gather/file_list_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/cp932.h"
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

TEST(FileListEditorTest, NewRowsGoToTheNextFreeRowWithTheirOwnLook) {
  FileListEditor editor(ChartKind::kScatter, ScatterFiles());
  EXPECT_EQ(editor.NextFreeRow(1), 2);
  EXPECT_EQ(editor.NextFreeRow(2), 4);
  EXPECT_EQ(editor.NextFreeRow(10), 2);  // from the top again

  // The entry as the user left it: a file not yet added, a thicker line.
  std::vector<std::string> entry(17);
  entry[f::kPath - 1] = "/d/new.shw";
  entry[f::kPolylineWidth - 1] = "2";
  entry[f::kLegendText - 1] = "old legend";
  entry[f::kR - 1] = "0.5";
  const std::vector<std::string> kept = editor.ProposedEntry(2, entry, true);
  EXPECT_EQ(kept[f::kPath - 1], "/d/new.shw");
  EXPECT_EQ(kept[f::kSymbolSize - 1], "1");
  EXPECT_EQ(kept[f::kRegressionWidth - 1], "1");
  EXPECT_EQ(kept[f::kPolylineWidth - 1], "2");
  EXPECT_EQ(kept[f::kLegendText - 1], "");
  EXPECT_EQ(kept[f::kR - 1], "");
  const std::vector<std::string> fresh = editor.ProposedEntry(2, entry, false);
  EXPECT_EQ(fresh[f::kPath - 1], "");
  // Row 1 has "x"; a symbol chosen that no row above has stays.
  entry[f::kSymbol - 1] = "x";
  EXPECT_NE(editor.ProposedEntry(2, entry, false)[f::kSymbol - 1], "x");
  entry[f::kSymbol - 1] = Utf8ToCp932("▲");
  EXPECT_EQ(editor.ProposedEntry(2, entry, false)[f::kSymbol - 1],
            Utf8ToCp932("▲"));

  // Each added row looks unlike every row above it.
  FileListEditor empty(ChartKind::kScatter,
                       TextTable(PlotTables::kFiles, PlotTables::kFileFields));
  std::vector<std::string> symbols, colours;
  for (int row = 1; row <= 10; ++row) {
    std::vector<std::string> cells = empty.ProposedEntry(row, {}, false);
    cells[f::kPath - 1] = "/d/" + std::to_string(row) + ".shw";
    ASSERT_TRUE(empty.Overwrite(std::to_string(row), cells));
    symbols.push_back(cells[f::kSymbol - 1]);
    colours.push_back(cells[f::kColour - 1]);
    EXPECT_EQ(empty.NextFreeRow(row), row < 10 ? row + 1 : 0);
  }
  // The first row keeps the look a new list always had.
  EXPECT_EQ(symbols[0], Utf8ToCp932("○"));
  EXPECT_EQ(colours[0], "0x000000");
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = 0; j < i; ++j) EXPECT_NE(symbols[i], symbols[j]) << i;
  for (size_t i = 0; i < colours.size(); ++i)
    for (size_t j = 0; j < i; ++j) EXPECT_NE(colours[i], colours[j]) << i;

  // The soil chart and the histogram keep no look: only the file empties.
  FileListEditor soil(
      ChartKind::kSoilChart,
      TextTable(SoilChartTables::kFiles, SoilChartTables::kFileFields));
  const std::vector<std::string> soil_entry =
      soil.ProposedEntry(1, {"/d/a.shw", "x", "1", "2", "3", "4", "1"}, false);
  EXPECT_EQ(soil_entry, std::vector<std::string>(7));
}

TEST(FileListEditorTest, ResultsAreShownWithTheChartsDecimals) {
  const struct {
    const char* stored;
    int decimals;
    ZeroDecimals zero;
    const char* shown;
  } cases[] = {
      {"-0.55681156310906321", 3, ZeroDecimals::kGeneral, "-0.557"},
      {"-0.55681156310906321", 0, ZeroDecimals::kGeneral, "-0.556812"},
      {"12.75", 0, ZeroDecimals::kWhole, "12"},
      {"-0.5", 0, ZeroDecimals::kWhole, "0"},
      {"3", 10, ZeroDecimals::kWhole, "3.0000000000"},
      {"1e300", 2, ZeroDecimals::kGeneral,
       nullptr},  // fixed, however long: checked by its start
      {"", 3, ZeroDecimals::kGeneral, ""},
      {"-", 3, ZeroDecimals::kWhole, "-"},
      {"2.5", 11, ZeroDecimals::kWhole, "2.5"},  // past 10: "%g"
  };
  for (const auto& c : cases) {
    const std::string shown = ShownResult(c.stored, c.decimals, c.zero);
    if (c.shown) {
      EXPECT_EQ(shown, c.shown) << c.stored << " " << c.decimals;
    } else {
      EXPECT_EQ(shown.substr(0, 3), "100");
      EXPECT_EQ(shown.substr(shown.size() - 3), ".00");
    }
  }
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
