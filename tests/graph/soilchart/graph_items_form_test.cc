/*
 * Tests the graph items form, which shows the chart's items table in a 24-column list and fills an
 * editing panel from a selected row or a test picked from the formats table. Overwrite copies the
 * panel into a list row, and Store writes the list back into the caller's items table, giving
 * items that share a scale the values of their defining item. The items table changes only through
 * Store and ReplaceItemsFrom; Overwrite changes the list alone. Each test builds fresh tables from
 * Items() and Formats(), so no test sees another's edits.
 */
#include "graph/soilchart/graph_items_form.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/graph_items_file.h"
#include "graph/soilchart/soil_chart_items.h"
#include "sheet/model/sheet_data.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
namespace id = graph_items_id;
namespace f = item_field;

// The default items file lives under the source tree's resources/install, named by
// kDefaultSoilChartFile, so the test reads the file that is shipped.
std::filesystem::path ShippedDefaults() {
  return testing::SourceDir() / "resources" / "install" /
         std::string(kDefaultSoilChartFile);
}

// The row number is the test number that PickTest takes, so PickTest(7) reads row 7 and
// PickTest(30) reads row 30.
TextTable Formats() {
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  // Name, name placement, ..., variable (5), its placement (6), unit (9),
  // its placement (10).
  formats.Set(7, 1, Sjis("自然含水比"));
  formats.Set(7, 5, "wn");
  formats.Set(7, 6, "0");
  formats.Set(7, 9, "%");
  formats.Set(7, 10, "1");
  // Row 30 gives placements above their ranges, to check that PickTest caps them instead of
  // refusing them.
  formats.Set(30, 1, Sjis("一軸圧縮強さ"));
  formats.Set(30, 5, "qu");
  formats.Set(30, 6, "7");  // above 2: a picture
  formats.Set(30, 9, Sjis("kN/㎡"));
  formats.Set(30, 10, "2");  // above 1: spread
  return formats;
}

// Items 4 to 6 of figure 2 with their own scales.
TextTable Items() {
  // Item 4 defines figure 2's scale of 0 to 150 in steps of 50. Item 5 differs in its To and item
  // 6 in its step, so Store must correct both.
  TextTable items(SoilChartTables::kItems, SoilChartTables::kItemFields);
  const char* rows[][4] = {{"7", "0", "150", "50"},
                           {"19", "0", "100", "50"},
                           {"20", "0", "150", "25"}};
  for (int i = 0; i < 3; ++i) {
    items.Set(4 + i, f::kNumber, rows[i][0]);
    items.Set(4 + i, f::kFrom, rows[i][1]);
    items.Set(4 + i, f::kTo, rows[i][2]);
    items.Set(4 + i, f::kStep, rows[i][3]);
  }
  return items;
}

TEST(GraphItemsFormTest, ListShowsTheItemsAndSelectingARowFillsThePanel) {
  TextTable items = Items();
  items.Set(5, f::kVariable, "wL");
  items.Set(5, f::kVariableAlign, "2");
  // Column 1 is the graph number, which is the row itself, so item fields are reached through
  // ItemColumn rather than their field numbers.
  items.Set(5, f::kTestAlign, "9");  // out of range: spread
  items.Set(5, f::kJoin, "1");
  const TextTable formats = Formats();
  GraphItemsForm form(items, formats);
  ASSERT_EQ(form.list().column_count(), 24);
  EXPECT_EQ(form.list().column(1).header, Sjis("ｸﾞﾗﾌ番号"));
  EXPECT_EQ(form.list().column(24).width, 34);
  EXPECT_EQ(form.list().Cell(5, 1), "5");
  EXPECT_EQ(form.list().Cell(5, ItemColumn(f::kTo)), "100");
  EXPECT_FALSE(form.list().modified());
  // Rows 1 to 3 hold no item, so the first free row is 1 even though rows 4 to 6 are filled.
  EXPECT_EQ(form.FirstFreeRow(), 1);

  // Row 5 is in figure 2 below item 4, so item 4 is named as defining its scale. Variable
  // placement 2 means a picture, which enables the picture field and shows the variable text in
  // it.
  form.SelectRow(5);
  EXPECT_EQ(form.text(id::kGraphNumber), "5");
  EXPECT_EQ(form.text(id::kNumber), "19");
  EXPECT_EQ(form.text(id::kPositionName), Sjis("2図  下"));
  EXPECT_EQ(form.text(id::kDefining), "4");
  EXPECT_EQ(form.test_align(), kAlignSpread);
  EXPECT_EQ(form.variable_align(), kAlignPicture);
  EXPECT_TRUE(form.PictureEnabled());
  EXPECT_EQ(form.text(id::kPicture), "wL");
  EXPECT_TRUE(form.join());

  form.SelectRow(2);  // item 2 shares no scale
  // With no shared scale the defining field is empty. The disabled picture field is cleared as
  // well.
  EXPECT_EQ(form.text(id::kDefining), "");
  EXPECT_FALSE(form.PictureEnabled());
  EXPECT_EQ(form.text(id::kPicture), "");
}

TEST(GraphItemsFormTest, PickingATestPlacesItsTextsTwoMillimetresAByte) {
  TextTable items = Items();
  const TextTable formats = Formats();
  GraphItemsForm form(items, formats);
  EXPECT_EQ(form.tests().Cell(7, 2), Sjis("自然含水比"));
  EXPECT_EQ(form.tests().Cell(30, 5), Sjis("kN/㎡"));

  // Positions are in millimetres, and each byte of text takes 2 mm.
  form.PickTest(7);
  EXPECT_EQ(form.text(id::kNumber), "7");
  EXPECT_EQ(form.text(id::kTestName), Sjis("自然含水比"));
  EXPECT_EQ(form.text(id::kTestLeft), "4");
  EXPECT_EQ(form.text(id::kTestRight), "19");
  EXPECT_EQ(form.text(id::kVariable), "wn");
  EXPECT_EQ(form.variable_align(), kAlignLeft);
  EXPECT_FALSE(form.PictureEnabled());
  // Placement "0" in formats row 7 gives left alignment, so no picture field is offered.
  EXPECT_EQ(form.text(id::kVariableLeft), "21");
  EXPECT_EQ(form.text(id::kVariableRight), "25");  // 21 + 2 x 2 bytes
  EXPECT_EQ(form.unit_align(), kAlignSpread);
  EXPECT_EQ(form.text(id::kUnitLeft), "26");   // 22 + 4 is not above 26
  EXPECT_EQ(form.text(id::kUnitRight), "28");  // "%" is one byte

  form.PickTest(30);  // alignments above their range are capped
  EXPECT_EQ(form.variable_align(), kAlignPicture);
  // A capped picture placement shows the variable "qu" in the picture field.
  EXPECT_EQ(form.text(id::kPicture), "qu");
  EXPECT_EQ(form.unit_align(), kAlignSpread);
  // "kN/㎡" is 5 bytes: unit from 26 to 36.
  EXPECT_EQ(form.text(id::kUnitRight), "36");
}

TEST(GraphItemsFormTest, OverwriteNeedsAGraphNumberOfTheList) {
  // A message of 0 means the overwrite succeeds. Size is the symbol size typed in the panel.
  struct Case {
    const char* name;
    const char* number;
    bool empty_panel;
    int message;  // 0: overwritten
    const char* size = "1.0";
  };
  // The size cases use the valid graph number 15, so their refusal can only come from the size.
  // Graph number 0 gets a message of its own, apart from numbers that do not parse.
  const Case cases[] = {
      // A size the charts would not draw as typed.
      {"symbol size 3999 mm", "15", false, grf_string::kBadNumber, "3999"},
      {"negative symbol size", "15", false, grf_string::kBadNumber, "-1"},
      {"graph number 16", "16", false, grf_string::kBadNumber},
      {"negative", "-1", false, grf_string::kBadNumber},
      {"not a number", "x", false, grf_string::kBadNumber},
      {"empty panel", "", true, grf_string::kNoDataOrInvalid},
      {"graph number 0 is no row", "0", false,
       grf_string::kOverwriteOutOfRange},
      {"row 15", "15", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextTable items = Items();
    const TextTable formats = Formats();
    GraphItemsForm form(items, formats);
    if (!c.empty_panel) {
      form.PickTest(7);
      form.text(id::kSymbolSize) = c.size;
    }
    form.text(id::kGraphNumber) = c.number;
    // The result carries the messages and the row written, which is 0 on any refusal.
    const GraphItemsForm::OverwriteResult result = form.Overwrite();
    if (c.message == 0) {
      EXPECT_TRUE(result.messages.empty());
      EXPECT_EQ(result.row, 15);
      EXPECT_EQ(form.list().Cell(15, ItemColumn(f::kNumber)), "7");
      // The row takes its unit placement "1" from formats row 7 and an unchecked join.
      EXPECT_EQ(form.list().Cell(15, ItemColumn(f::kUnitAlign)), "1");
      EXPECT_EQ(form.list().Cell(15, ItemColumn(f::kJoin)), "0");
      EXPECT_EQ(form.list().Cell(15, 1), "15");
      EXPECT_TRUE(form.list().modified());
    } else {
      ASSERT_EQ(result.messages.size(), 1u);
      EXPECT_EQ(result.messages[0].id, c.message);
      EXPECT_EQ(result.row, 0);
      EXPECT_FALSE(form.list().modified());
    }
    EXPECT_EQ(items, Items()) << "the items change on OK only";
  }
}

TEST(GraphItemsFormTest, OkSharesTheScaleOfTheDefiningItem) {
  TextTable items = Items();
  const TextTable formats = Formats();
  GraphItemsForm form(items, formats);
  // Item 8 has no quantity and stays as it is.
  form.list().SetCell(7, ItemColumn(f::kNumber), "8");
  // Row 7's To of 4 reaches the items as typed, because ShareScales gives row 7 no other value.
  form.list().SetCell(7, ItemColumn(f::kTo), "4");
  // The single kScalesShared message lists the corrected items, each followed by a space.
  const Messages messages = form.Store();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, grf_string::kScalesShared);
  EXPECT_EQ(messages[0].argument, "5 6 ");
  for (int item : {5, 6}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(items.Get(item, f::kFrom), "0");
    EXPECT_EQ(items.Get(item, f::kTo), "150");
    EXPECT_EQ(items.Get(item, f::kStep), "50");
  }
  EXPECT_EQ(items.Get(8, f::kTo), "");
  EXPECT_EQ(items.Get(7, f::kTo), "4");
  // Storing also clears the list's modified flag.
  EXPECT_FALSE(form.list().modified());

  // Equal numbers written differently are no correction.
  items.Set(6, f::kTo, "150.0");
  // The comparison is numeric, so "150.0" matches the defining item's "150".
  EXPECT_TRUE(ShareScales(items).empty());
  // Only item 6 differs: the message names it alone.
  items.Set(6, f::kStep, "30");
  EXPECT_EQ(ShareScales(items), std::vector<int>{6});
}

TEST(GraphItemsFormTest, ItemsOfAnotherDocumentReplaceTheChartsAtOnce) {
  testing::ScratchDir dir;
  TextTable items = Items();
  const TextTable formats = Formats();
  GraphItemsForm form(items, formats);

  // Refused files change nothing.
  Messages messages = form.ReplaceItemsFrom(dir / "none.gfd");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, grf_string::kFileNotFound);
  // A file with another magic is refused as not a graph file, and the items keep their values.
  testing::WriteWholeFile(dir / "scatter.gfs", "$$_GPKAPRA300\r\n$$M\r\n");
  messages = form.ReplaceItemsFrom(dir / "scatter.gfs");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, grf_string::kNotAGraphFile);
  EXPECT_EQ(items, Items());

  // A document of the earlier version 3 magic is read; its "$$O" rows
  // replace every item, and rows it lacks become empty.
  testing::WriteWholeFile(dir / "old.gfd",
                          "$$_GRKAPRA3\r\n$$M\r\n100\r\n$$O\r\n"
                          "49,1,0.3,N,0,2.6,8.2,N,0,8.5,9.9,,0,10,13,1.0,1,"
                          "0,50,10,,,25\r\n$$Z1\r\nfile\r\n");
  messages = form.ReplaceItemsFrom(dir / "old.gfd");
  EXPECT_TRUE(messages.empty());
  // The first "$$O" row becomes item 1. Its last field is the width, 25.
  EXPECT_EQ(items.Get(1, f::kNumber), "49");
  EXPECT_EQ(items.Get(1, f::kWidth), "25");
  EXPECT_EQ(items.Get(4, f::kNumber), "");
  // The list is refreshed from the replaced items in the same call.
  EXPECT_EQ(form.list().Cell(1, ItemColumn(f::kTo)), "50");
  EXPECT_EQ(form.list().Cell(4, ItemColumn(f::kNumber)), "");
}

TEST(GraphItemsFileTest, ShippedDefaultsFillANewChartOnly) {
  SoilChartTables soil;
  soil.Clear();
  // An empty chart takes the shipped items without any message.
  EXPECT_TRUE(LoadDefaultGraphItems(ShippedDefaults(), soil, false).empty());
  // Fifteen items in the figure widths; every item sharing a scale already
  // has its defining item's, so OK corrects nothing.
  for (int item = 1; item <= kSoilChartItems; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(ParseDouble(soil.items.Get(item, f::kWidth)),
              FigureWidth(FigureOfItem(item)));
  }
  EXPECT_EQ(soil.items.Get(13, f::kNumber), "49");
  EXPECT_EQ(soil.items.Get(4, f::kTestName), Sjis("自然含水比"));
  TextTable shared = soil.items;
  EXPECT_TRUE(ShareScales(shared).empty());

  // A chart with items of its own keeps them, even a single one without a
  // test name, unless asked.
  soil.items.Clear();
  soil.items.Set(1, f::kNumber, "49");
  // When the last argument is false, a chart holding even one item keeps it. Passing true replaces
  // that item.
  EXPECT_TRUE(LoadDefaultGraphItems(ShippedDefaults(), soil, false).empty());
  EXPECT_EQ(soil.items.Get(1, f::kTestName), "");
  soil.items.Set(1, f::kTestName, "mine");
  LoadDefaultGraphItems(ShippedDefaults(), soil, true);
  EXPECT_NE(soil.items.Get(1, f::kTestName), "mine");

  // A missing default file leaves the items and says where it looked.
  soil.items.Clear();
  // A missing file gives kFileNotFound and loads nothing into the cleared items.
  const Messages messages =
      LoadDefaultGraphItems("/nonexistent/dDflt.gfd", soil, false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, grf_string::kFileNotFound);
  EXPECT_EQ(soil.items.Get(1, f::kNumber), "");
}

}  // namespace
}  // namespace farn6
