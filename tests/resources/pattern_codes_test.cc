// The soil-name master's line-drawing codes against the figures the pattern
// library draws: every code must break down into figures that exist, and
// every figure must be reachable from some soil name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/draw/patterns/pattern_bitmap.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "sheet/model/shw_file.h"
#include "sheet/registry/master_files.h"
#include "sheet/registry/pattern_bitmap_set.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

fs::path Install() { return testing::SourceDir() / "resources" / "install"; }

// Every figure type of the pattern library.
std::set<long> Figures() {
  const std::vector<long>& types = DrawnPatternTypes();
  return {types.begin(), types.end()};
}

// The figure types a JACIC code is drawn with in the boring column.
std::vector<long> Components(long code) {
  std::vector<long> types;
  for (const PatternLayer& layer : JacicCodeLayers(code)) {
    types.push_back(layer.type);
  }
  return types;
}

TEST(PatternCodesTest, ComponentsFollowTheCodeClasses) {
  const struct {
    long code;
    std::vector<long> parts;
  } cases[] = {
      {10002, {10002}},
      {10092, {10092}},
      {92134, {2100, 3400}},
      {90205, {200, 500}},
      {503, {500, 3}},
      {1634, {1600, 30, 4}},
      {0, {}},
      {7, {7}},
      {-1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Components(c.code), c.parts) << c.code;
}

TEST(PatternCodesTest, EveryFigureIsReachableFromASoilName) {
  JacicSoilNameTable table;
  ASSERT_FALSE(LoadJacicSoilNameTable(Install() / "WdtvxJG.mst", table));
  std::map<long, std::string> reached;  // figure -> first name using it
  for (const JacicEntry& e : table.line_drawing.entries) {
    const std::string name = Cp932ToUtf8(e.name);
    ASSERT_GE(e.code, 1) << name;
    // Modifiers sit in their own digit so they compose with a base.
    if (e.group == 2) {
      EXPECT_TRUE(e.code >= 1 && e.code <= 9) << name << " " << e.code;
    } else if (e.group == 3) {
      EXPECT_TRUE(e.code % 10 == 0 && e.code >= 10 && e.code <= 90)
          << name << " " << e.code;
    } else {
      EXPECT_GE(e.code, 100) << name;
      EXPECT_EQ(e.code % 100 == 0 || e.code >= 10000, true)
          << name << " " << e.code;
    }
    const std::vector<long> parts = Components(e.code);
    EXPECT_FALSE(parts.empty()) << name;
    for (long t : parts) {
      EXPECT_TRUE(Figures().count(t)) << name << " " << e.code << " -> " << t;
      reached.emplace(t, name);
    }
  }
  for (long figure : Figures()) {
    EXPECT_TRUE(reached.count(figure))
        << "no soil name draws figure " << figure;
  }
}

TEST(PatternCodesTest, ColourTableListsExactlyTheFigures) {
  const PatternColourList list = ReadPatternColours(Install() / "PtnvcJG.ndx");
  ASSERT_TRUE(list.found);
  std::set<long> listed;
  for (const PatternColourRow& row : list.rows) {
    if (row.IsHeading()) continue;
    ASSERT_TRUE(IsNumeric(row.number)) << Cp932ToUtf8(row.number);
    const long number = ParseLong(row.number);
    EXPECT_TRUE(Figures().count(number)) << number;
    EXPECT_TRUE(listed.insert(number).second) << "listed twice: " << number;
    EXPECT_TRUE(ParseColour(row.colour).has_value()) << number;
    EXPECT_TRUE(ParseColour(row.default_colour).has_value()) << number;
    EXPECT_FALSE(row.label.empty()) << number;
    EXPECT_FALSE(row.example.empty()) << number;
  }
  EXPECT_EQ(listed, Figures());
  // The boring column takes at most 110 colours from the file.
  const auto table = PatternColourTable(*ReadLines(Install() / "PtnvcJG.ndx"));
  EXPECT_EQ(table.size(), Figures().size());
}

// A soil name composed as the JACIC soil-name dialog builds it: an optional
// "り" modifier, an optional "質" modifier and a base name, each from the
// master; the code is the sum and the symbol base + "質" + "り" symbols.
// Moves into product code with the soil-name dialog that composes names.
struct Composed {
  long code = -1;
  int marks = 0;
  std::string symbol;
};
std::optional<Composed> Compose(const JacicSoilNameList& list,
                                const std::string& name) {
  std::vector<const JacicEntry*> units = {nullptr}, tens = {nullptr};
  std::vector<const JacicEntry*> bases;
  for (const JacicEntry& e : list.entries) {
    (e.group == 2 ? units : e.group == 3 ? tens : bases).push_back(&e);
  }
  for (const JacicEntry* u : units) {
    for (const JacicEntry* t : tens) {
      const std::string prefix = (u ? u->name : "") + (t ? t->name : "");
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      for (const JacicEntry* b : bases) {
        if (name.substr(prefix.size()) != b->name) continue;
        Composed c;
        c.code = b->code + (t ? t->code : 0) + (u ? u->code : 0);
        c.marks = b->marks;
        c.symbol = b->symbol + (t ? t->symbol : "") + (u ? u->symbol : "");
        return c;
      }
    }
  }
  return std::nullopt;
}

TEST(PatternCodesTest, JacicSampleLayersCarryTheCodesOfTheirNames) {
  JacicSoilNameTable table;
  ASSERT_FALSE(LoadJacicSoilNameTable(Install() / "WdtvxJG.mst", table));
  int checked = 0;
  for (const auto& e :
       fs::directory_iterator(testing::SourceDir() / "samples")) {
    if (e.path().extension() != ".shw") continue;
    SheetData d;
    ASSERT_TRUE(ReadSheetFile(e.path(), d, true).ok()) << e.path();
    if (ParseLong(d.Header(header::kBoringLogStyle)) == 0) continue;
    for (int r = 1; r <= d.LayerCount(); ++r) {
      // Geological name with pattern 1 and the symbol; auxiliary name with
      // pattern 2.
      for (const auto& [name_field, pattern_field] :
           {std::pair{2, 5}, {3, 6}}) {
        const std::string& name = d.layers.Get(r, name_field);
        if (name.empty()) continue;
        const std::string at =
            e.path().filename().string() + " " + Cp932ToUtf8(name);
        const auto composed = Compose(table.bitmap, name);
        ASSERT_TRUE(composed.has_value()) << at;
        const auto pattern = ParsePatternNumber(d.layers.Get(r, pattern_field));
        ASSERT_TRUE(pattern.has_value()) << at;
        EXPECT_EQ(pattern->number, composed->code) << at;
        EXPECT_EQ(pattern->marks, composed->marks) << at;
        if (name_field == 2) {
          EXPECT_EQ(d.layers.Get(r, 8), composed->symbol) << at;
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 8);
}

}  // namespace
}  // namespace farn6
