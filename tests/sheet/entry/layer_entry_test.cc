/*
 * Tests LayerEditor, which loads the layer table into a 17-column list and edits rows through a
 * LayerPanel. The list holds the eleven layer fields plus underline mark columns, and Store writes
 * it back. In kJacic style symbols, percentages and soil-name picks from a JACIC table are used.
 * In kSimple style no symbol or percentage is stored and simple picks are used. Rows are depth
 * keyed: Add and Overwrite refuse repeated depths, and CheckBeforeStore refuses bad depths typed
 * into cells. Picks and panel edits follow into the current list row.
 */
#include "sheet/entry/layer_entry.h"

#include <gtest/gtest.h>

#include "common/text/cp932.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::Sjis;
namespace col = layer_column;

// A read failure is recorded, but the test goes on with whatever was read.
SheetData Sample(const std::string& name) {
  SheetData data;
  EXPECT_TRUE(
      ReadSheetFile(testing::SourceDir() / "samples" / name, data, false).ok());
  return data;
}

// Two layers; the second an alternation without its percentage.
TextTable TwoLayers() {
  // Eleven fields per row, with attribute bits 503 and 247 in field 7 and the separator in field
  // 11.
  TextTable layers(SheetData::kLayers, SheetData::kLayerFields);
  const std::vector<std::string> rows[] = {
      {"1.20", Sjis("盛土"), Sjis("礫混り砂"), Sjis("褐灰"), "10000", "201.1",
       "503", "Bk", "", "", "("},
      {"4.60", Sjis("砂・シルト互層"), "", "", "90205.3", "", "247", "S/M", "",
       "", ""},
  };
  for (int r = 0; r < 2; ++r)
    for (int f = 1; f <= 11; ++f)
      layers.Set(r + 1, f, rows[r][static_cast<size_t>(f - 1)]);
  return layers;
}

// For each sample and both styles, the editor opens on the row after the last layer. Loading and
// auto-updating every row and then storing must reproduce each field of the whole table.
TEST(LayerEntryTest, OkWithoutEditsKeepsEveryLayerOfTheSamples) {
  for (const char* name :
       {"alluvial_jacic.shw", "reclaimed_multi.shw", "terrace_simple.shw"}) {
    for (LayerStyle style : {LayerStyle::kJacic, LayerStyle::kSimple}) {
      const SheetData data = Sample(name);
      ASSERT_GT(data.LayerCount(), 0) << name;
      LayerEditor editor(data.layers, style);
      EXPECT_EQ(editor.current_row(), data.LayerCount() + 1);
      // Looking at every row changes nothing either.
      for (int row = 1; row <= data.LayerCount(); ++row) {
        editor.LoadRow(row);
        editor.AutoUpdate();
      }
      EXPECT_FALSE(editor.CheckBeforeStore());
      TextTable stored(SheetData::kLayers, SheetData::kLayerFields);
      EXPECT_TRUE(editor.Store(stored).empty());
      for (int row = 1; row <= SheetData::kLayers; ++row)
        for (int f = 1; f <= SheetData::kLayerFields; ++f)
          ASSERT_EQ(stored.Get(row, f), data.layers.Get(row, f))
              << name << " row " << row << " field " << f;
    }
  }
}

TEST(LayerEntryTest, ListRowShowsFieldsAndUnderlineMarks) {
  // Each mark column shows _ for a set line bit and . for a clear one; here only the mark after
  // the auxiliary name is a dot.
  const std::vector<std::string> cells = LayerListRow(TwoLayers(), 1);
  // 503 = bits 0, 1, 2, 4, 5, 6, 7, 8: only the auxiliary line (bit 3) off.
  EXPECT_EQ(cells, (std::vector<std::string>{
                       "1.20", "_", Sjis("盛土"), "_", Sjis("礫混り砂"), ".",
                       Sjis("褐灰"), "_", "10000", "_", "201.1", "_", "Bk",
                       "503", "", "", "("}));
  // A row past the layers gives kCount empty cells. LayerFieldsOfListRow maps a list row back to
  // fields indexed by field number.
  EXPECT_EQ(LayerListRow(TwoLayers(), 3),
            std::vector<std::string>(col::kCount));
  const auto fields = LayerFieldsOfListRow(cells);
  for (int f = 1; f <= 11; ++f)
    EXPECT_EQ(fields[static_cast<size_t>(f)], TwoLayers().Get(1, f)) << f;
}

// Only the alternation row, in JACIC style, gets 50 for its missing percentage.
TEST(LayerEntryTest, AlternationWithoutPercentageIsStoredAtFifty) {
  TextTable stored(SheetData::kLayers, SheetData::kLayerFields);
  LayerEditor(TwoLayers(), LayerStyle::kJacic).Store(stored);
  EXPECT_EQ(stored.Get(2, layer_field::kPercent), "50");
  EXPECT_EQ(stored.Get(1, layer_field::kPercent), "");
  // The simple style has no percentages.
  LayerEditor(TwoLayers(), LayerStyle::kSimple).Store(stored);
  EXPECT_EQ(stored.Get(2, layer_field::kPercent), "");
}

// The unknown separator text ? is replaced by the default. The separator is enabled only once an
// auxiliary name exists or is shown: clicking show enables it, and leaving the still-empty name
// disables it again.
TEST(LayerEntryTest, LoadingARowTicksAlternationAndPicksTheSeparator) {
  TextTable layers = TwoLayers();
  layers.Set(2, layer_field::kSeparator, "?");
  LayerEditor editor(layers, LayerStyle::kJacic);
  editor.LoadRow(2);
  EXPECT_TRUE(editor.panel().alternation);
  EXPECT_FALSE(editor.panel().auxiliary_alternation);
  EXPECT_EQ(editor.panel().separator, "\xa5");  // ･ for an unknown text
  EXPECT_FALSE(editor.SeparatorEnabled());      // no auxiliary name
  editor.AuxiliaryShowClicked();
  EXPECT_TRUE(editor.SeparatorEnabled());
  editor.AuxiliaryNameLeft();  // still empty
  EXPECT_FALSE(editor.SeparatorEnabled());
  editor.LoadRow(1);
  EXPECT_EQ(editor.panel().separator, "(");
  EXPECT_EQ(editor.panel().attributes, 503);
  EXPECT_TRUE(editor.SeparatorEnabled());
}

// Attributes 247 less kNameLine store as 245, and the name mark turns to a dot. After Add the
// panel returns to kDefault, no alternation and an empty name.
TEST(LayerEntryTest, AddAndOverwriteReturnThePanelToItsDefaults) {
  LayerEditor editor(TwoLayers(), LayerStyle::kJacic);
  LayerPanel& p = editor.panel();
  p.depth = "7.5";
  p.name = Sjis("粘土");
  p.symbol = "C";
  p.percent = "30";
  p.attributes = 247 - layer_bit::kNameLine;
  p.alternation = true;
  ASSERT_TRUE(editor.Add().empty());
  EXPECT_EQ(editor.list().Row(3),
            (std::vector<std::string>{"7.50", "_", Sjis("粘土"), ".", "", ".",
                                      "", "_", "", "_", "", "_", "C", "245",
                                      "30", "", ""}));
  EXPECT_EQ(editor.panel().attributes, layer_bit::kDefault);
  EXPECT_FALSE(editor.panel().alternation);
  EXPECT_TRUE(editor.panel().name.empty());
  // The next empty row takes the next layer, and add stays usable.
  EXPECT_EQ(editor.current_row(), 4);
  EXPECT_TRUE(editor.AddEnabled());

  // Typing 7.50 again is refused by Add as a listed depth, while Overwrite writes that depth's row
  // and empties the panel.
  p.depth = "7.50";
  EXPECT_EQ(editor.Add().front().id, sht_string::kSameKeyListed);
  p.name = Sjis("砂");
  ASSERT_TRUE(editor.Overwrite().empty());
  EXPECT_EQ(editor.list().Cell(3, col::kName), Sjis("砂"));
  EXPECT_TRUE(editor.panel().depth.empty());
}

// The symbol and percentage typed in simple style are not stored, but the separator and the row's
// auxiliary name are.
TEST(LayerEntryTest, SimpleStyleWritesNoSymbolOrPercentage) {
  LayerEditor editor(TwoLayers(), LayerStyle::kSimple);
  editor.LoadRow(1);
  EXPECT_FALSE(editor.panel().alternation);
  editor.panel().symbol = "X";
  editor.panel().percent = "40";
  editor.panel().separator = Sjis("／");
  ASSERT_TRUE(editor.Overwrite().empty());
  TextTable stored(SheetData::kLayers, SheetData::kLayerFields);
  editor.Store(stored);
  EXPECT_EQ(stored.Get(1, layer_field::kSymbol), "");
  EXPECT_EQ(stored.Get(1, layer_field::kPercent), "");
  EXPECT_EQ(stored.Get(1, layer_field::kSeparator), Sjis("／"));
  EXPECT_EQ(stored.Get(1, layer_field::kAuxiliaryName), Sjis("礫混り砂"));
}

TEST(LayerEntryTest, PicksComposeIntoTheFocusedNameAndFollowTheRow) {
  std::vector<std::string> lines;
  for (const char* l :
       {"[第1群], ,1000,", "盛土,Bk,10000.0,10000.0,", "砂,S,200.1,200.1,",
        "シルト,M,500.2,500.2,", "[第2群]", "[第3群]", "[終了]"})
    lines.push_back(Sjis(l));
  // The lines form a soil-name table with bitmap numbering; JacicPickItems lists its whole names
  // and its soils separately.
  const JacicSoilNameList table =
      ParseJacicSoilNames(lines, JacicNumbering::kBitmap);
  const auto whole = JacicPickItems(table, JacicPickList::kWholeNames);
  const auto soils = JacicPickItems(table, JacicPickList::kSoils);

  LayerEditor editor(TwoLayers(), LayerStyle::kJacic);
  editor.LoadRow(1);
  // A whole name into the geological name: name, pattern and symbol.
  EXPECT_TRUE(
      editor.Pick(JacicPickList::kWholeNames, whole[0], NameTarget::kName)
          .empty());
  // A whole name picked into the name sets the name, pattern 10000.0 and symbol.
  EXPECT_EQ(editor.panel().pattern, "10000.0");
  // The auxiliary name composes without touching the stored symbol.
  editor.SetAlternation(NameTarget::kAuxiliary, true);
  EXPECT_TRUE(editor.panel().auxiliary_name.empty());
  editor.Pick(JacicPickList::kSoils, soils[0], NameTarget::kAuxiliary);
  editor.Pick(JacicPickList::kSoils, soils[1], NameTarget::kAuxiliary);
  EXPECT_EQ(editor.panel().auxiliary_name, Sjis("砂・シルト互層"));
  EXPECT_EQ(editor.panel().auxiliary_pattern, "90205.3");
  EXPECT_EQ(editor.panel().symbol, "Bk");
  // The current row followed every pick.
  EXPECT_EQ(editor.list().Cell(1, col::kAuxiliaryName), Sjis("砂・シルト互層"));
  EXPECT_EQ(editor.list().Cell(1, col::kPattern), "10000.0");

  // "互層" then a whole name: 4011 and the name emptied.
  editor.SetAlternation(NameTarget::kName, true);
  editor.panel().name = Sjis("何か");
  // With name alternation ticked, a whole-name pick returns kNotForAlternation and empties both
  // name and pattern.
  const Messages refused =
      editor.Pick(JacicPickList::kWholeNames, whole[0], NameTarget::kName);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].id, sht_string::kNotForAlternation);
  EXPECT_TRUE(editor.panel().name.empty());
  EXPECT_TRUE(editor.panel().pattern.empty());
}

TEST(LayerEntryTest, AQualityTheNameCannotTakeResetsTheBits) {
  LayerEditor editor(TwoLayers(), LayerStyle::kJacic);
  editor.LoadRow(1);  // 盛土, 10000, bits 503
  // A quality the loaded name cannot take empties the name and resets the attributes to kDefault.
  editor.Pick(JacicPickList::kQualities, {Sjis("シルト質"), "M", 20, 0, "20.0"},
              NameTarget::kName);
  EXPECT_TRUE(editor.panel().name.empty());
  EXPECT_EQ(editor.panel().attributes, layer_bit::kDefault);
}

TEST(LayerEntryTest, SimplePickSetsNameAndPattern) {
  LayerEditor editor(TwoLayers(), LayerStyle::kSimple);
  editor.LoadRow(1);
  // A simple pick sets name and pattern of the target, and the list row follows.
  editor.PickSimple({Sjis("ローム"), "60.0"}, NameTarget::kAuxiliary);
  EXPECT_EQ(editor.panel().auxiliary_name, Sjis("ローム"));
  EXPECT_EQ(editor.panel().auxiliary_pattern, "60.0");
  EXPECT_EQ(editor.list().Cell(1, col::kAuxiliaryPattern), "60.0");
}

TEST(LayerEntryTest, EditedCellsKeepMarksInStepAndBadDepthsStopOk) {
  LayerEditor editor(TwoLayers(), LayerStyle::kJacic);
  RowListModel& list = editor.list();
  // Attributes 1 leave only bit 0 set, so CellEdited puts _ in the depth mark and a dot in the
  // name mark.
  list.SetCell(2, col::kAttributes, "1");
  editor.CellEdited(2);
  EXPECT_EQ(list.Cell(2, col::kDepthLine), "_");
  EXPECT_EQ(list.Cell(2, col::kNameLine), ".");
  // A row typed below the others, with a depth that is no number.
  list.SetCell(3, col::kName, Sjis("粘土"));
  editor.CellEdited(3);
  EXPECT_EQ(list.Cell(3, col::kDepthLine), "_");
  // The letter O in the depth makes it a bad number, and CheckBeforeStore reports row 3 in its
  // detail.
  list.SetCell(3, col::kDepth, "1O.5");
  const auto refused = editor.CheckBeforeStore();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->row, 3);
  EXPECT_EQ(refused->message.id, sht_string::kBadNumber);
  EXPECT_NE(refused->message.detail.find("3行目"), std::string::npos);
  // Emptied by hand, the row loses its marks and is no longer used.
  for (int c = 1; c <= col::kCount; ++c) list.SetCell(3, c, "");
  // The stray mark left here is what CellEdited must clear before the row stops counting as used.
  list.SetCell(3, col::kDepthLine, "_");
  editor.CellEdited(3);
  EXPECT_EQ(list.LastUsedRow(), 2);
}

TEST(LayerEntryTest, ImportReplacesTheWholeList) {
  LayerEditor editor(TwoLayers(), LayerStyle::kJacic);
  const BoreLogFile file = ParseBoreLogText(testing::ReadWholeFile(
      testing::SourceDir() / "samples" / "reclaimed_boring.jkw"));
  // The four layers of the sample file replace both TwoLayers rows, and the list is marked
  // modified.
  editor.ImportLayers(file);
  EXPECT_TRUE(editor.list().modified());
  EXPECT_EQ(editor.list().LastUsedRow(), 4);
  EXPECT_EQ(editor.list().Cell(1, col::kName), Sjis("埋土"));
  EXPECT_EQ(editor.list().Cell(4, col::kDepth), "28.60");
}

// Both styles have 17 columns. JACIC uses the widths below, and simple style shrinks colour,
// symbol, both percentages and the separator to width 2. JACIC offers eight separators, simple
// six.
TEST(LayerEntryTest, ColumnsOfBothStyles) {
  const auto jacic = LayerListColumns(LayerStyle::kJacic);
  const auto simple = LayerListColumns(LayerStyle::kSimple);
  ASSERT_EQ(jacic.size(), 17u);
  ASSERT_EQ(simple.size(), 17u);
  const int jacic_widths[] = {44, 18, 122, 18, 100, 18, 3,  2, 50,
                              18, 50, 18,  50, 36,  24, 24, 20};
  for (int c = 0; c < 17; ++c) EXPECT_EQ(jacic[c].width, jacic_widths[c]) << c;
  for (int c : {col::kColour, col::kSymbol, col::kPercent,
                col::kAuxiliaryPercent, col::kSeparator})
    EXPECT_EQ(simple[static_cast<size_t>(c - 1)].width, 2) << c;
  EXPECT_EQ(LayerSeparators(LayerStyle::kJacic).size(), 8u);
  EXPECT_EQ(LayerSeparators(LayerStyle::kSimple).size(), 6u);
}

}  // namespace
}  // namespace farn6
