/*
 * Checks the soil-name analysis against the shipped JACIC master and against hand-built data. It
 * covers a table of names with their expected pattern code, mark count and symbol, and a small
 * parsed master probing negative codes and equal-length matches. It also checks the work fields
 * AnalyseLayerNames writes per layer, and agreement with the pattern numbers and symbols stored in
 * two sample sheets. ShippedTable loads the master once, and every test that uses it shares the
 * result.
 */
#include "graph/soilchart/soil_name_analysis.h"

#include <gtest/gtest.h>

#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
using testing::SourceDir;

// The shipped soil-name master, line-drawing numbering.
const JacicSoilNameList& ShippedTable() {
  // The static lambda runs only on the first call, so the master file is read once per test
  // binary. A failed load is reported by the expectation, but the lambda still returns whatever
  // line-drawing list was filled, so the cases then fail instead of crashing.
  static const JacicSoilNameList table = [] {
    JacicSoilNameTable both;
    EXPECT_FALSE(LoadJacicSoilNameTable(
        SourceDir() / "resources/install/WdtvxJG.mst", both));
    // Only the line-drawing numbering is kept. The bitmap numbering loaded from the same master is
    // dropped.
    return both.line_drawing;
  }();
  return table;
}

// One row of the expectation table. `why` is streamed into every failing expectation, so the
// failing row can be identified.
struct NameCase {
  const char* why;
  const char* name;
  long code;
  int marks;
  const char* symbol;
};

// Traced example: 砂 is base 200 and シルト base 500, so the alternation 砂・シルト互層 is 90000 + 200 + 500
// / 100 = 90205. Swapping the members with 盛土 (10000) gives 10000 for A-above-9900 and 90000 + 200
// for B-above-9900.
TEST(SoilNameAnalysisTest, NamesOfTheShippedTable) {
  const NameCase cases[] = {
      {"mixture + base", "砂混りシルト", 503, 2, "M-S"},
      {"じり reads as り", "砂混じりシルト", 503, 2, "M-S"},
      {"mixture, quality and base", "礫混じりシルト質砂", 221, 1, "SM-G"},
      {"quality + base", "有機質粘土", 640, 2, "CO"},
      {"exact entry with 質 in it", "有機質土", 700, 2, "O"},
      {"exact entry, mark 0", "泥炭", 800, 0, "Pt"},
      {"exact alternation entry", "砂・シルト互層", 90205, 3, "S/M"},
      {"special base keeps its 質", "礫混り砂質土", 1501, 1, "Sd-G"},
      {"special after a mixture", "砂混り火山灰質粘性土", 1203, 2, "V-S"},
      {"alternation: A + B / 100, marks differ", "礫・粘土互層", 90106, 3,
       "G/C"},
      {"alternation, half-width separator", "礫･粘土互層", 90106, 3, "G/C"},
      {"alternation without separator", "砂シルト互層", 90000, 0, ""},
      {"member A above 9900: its hundreds alone", "盛土・砂互層", 10000, 1,
       "Bk/S"},
      {"member B above 9900: 90000 + A", "砂・盛土互層", 90200, 1, "S/Bk"},
      {"mixture only", "砂混り", 3, 0, "-S"},
      {"quality only", "シルト質", 20, 0, "M"},
      {"unknown mixture keeps its dash", "石混り粘土", 600, 2, "C-"},
      {"nothing known", "不明", 0, 0, ""},
      // 奄 ends in the byte that starts り: no mixture may be read there.
      {"り across a character boundary", "奄錙粘土", 600, 2, "C"},
  };
  // Both the name and the expected symbol go through Sjis, so the analysis and the comparison both
  // work in the master's encoding.
  for (const NameCase& c : cases) {
    const SoilNameAnalysis got = AnalyseSoilName(ShippedTable(), Sjis(c.name));
    EXPECT_EQ(got.code, c.code) << c.why;
    EXPECT_EQ(got.marks, c.marks) << c.why;
    EXPECT_EQ(got.symbol, Sjis(c.symbol)) << c.why;
  }
}

// The master is parsed from lines, not loaded, so each entry's code is under control. The empty
// code field of 粘土 becomes -1, and the two rock names share a byte length.
TEST(SoilNameAnalysisTest,
     NegativeCodesCountAsZeroAndEqualLengthsTakeTheLater) {
  const std::vector<std::string> lines = {
      Sjis("[第1群], ,1000,"),  Sjis("粘土,C,,600.2,"),  // empty: -1
      Sjis("砂岩,Ss,4400.0,,"), Sjis("泥岩,Ms,4700.0,,"), Sjis("[第2群]"),
      Sjis("砂混り,-S,3.0,,"),  Sjis("[第3群]"),          Sjis("[終了]")};
  const JacicSoilNameList table =
      ParseJacicSoilNames(lines, JacicNumbering::kLineDrawing);
  // The mixture 砂混り gives 3 and the base's -1 counts as 0, so the code is 3 + 0 = 3. The symbol
  // still joins the base's C with the mixture's -S.
  const SoilNameAnalysis clay = AnalyseSoilName(table, Sjis("砂混り粘土"));
  EXPECT_EQ(clay.code, 3);
  EXPECT_EQ(clay.marks, 0);  // a base of code 0 gives no mark
  EXPECT_EQ(clay.symbol, Sjis("C-S"));
  // Both soils are four bytes: the later entry wins.
  EXPECT_EQ(AnalyseSoilName(table, Sjis("砂岩泥岩")).code, 4700);
}

// AnalyseLayerNames writes code, auxiliary code and symbol only for the leading run of rows with a
// depth. Every other row has those fields emptied.
TEST(SoilNameAnalysisTest, LayerWorkFieldsForPresentRowsOnly) {
  SoilChartTables soil;
  auto row = [&](int r, const char* depth, const char* name,
                 const char* auxiliary) {
    soil.layers.Set(r, layer_field::kDepth, depth);
    soil.layers.Set(r, layer_field::kName, Sjis(name));
    soil.layers.Set(r, layer_field::kAuxiliaryName, Sjis(auxiliary));
    // Each row starts with a stale code, so the checks below see that analysis clears it rather
    // than leaving it.
    soil.layers.Set(r, layer_work_field::kNameCode, "stale");
  };
  row(1, "1.20", "盛土", "礫混り砂");
  row(2, "3.00", "", "");
  row(3, "", "粘土", "");    // ends the present rows
  row(4, "5.00", "砂", "");  // after the gap: not present
  AnalyseLayerNames(soil, ShippedTable());
  // Work codes are written as code.marks: 盛土 gives 10000 with 0 marks, "10000.0". The auxiliary
  // 礫混り砂 gives 200 + 1 = 201 with 1 mark, "201.1".
  EXPECT_EQ(soil.layers.Get(1, layer_work_field::kNameCode), "10000.0");
  EXPECT_EQ(soil.layers.Get(1, layer_work_field::kAuxiliaryCode), "201.1");
  EXPECT_EQ(soil.layers.Get(1, layer_work_field::kNameSymbol), "Bk");
  // Every work field numbered from kNameCode through kNameSymbol must be empty for rows 2 to 4,
  // including row 2, which has a depth but no names.
  for (int r = 2; r <= 4; ++r) {
    for (int f = layer_work_field::kNameCode;
         f <= layer_work_field::kNameSymbol; ++f)
      EXPECT_EQ(soil.layers.Get(r, f), "") << r << "," << f;
  }
}

// The data sheet stored the numbers and symbols its dialog composed; the
// analysis of the stored names must give them back.
TEST(SoilNameAnalysisTest, AgreesWithEveryLayerOfTheJacicSamples) {
  // Counts every layer row, including rows whose names are both empty, so the final check requires
  // at least 13 rows across the two samples.
  int layers = 0;
  for (const char* file : {"alluvial_jacic.shw", "reclaimed_multi.shw"}) {
    SheetData data;
    ASSERT_TRUE(
        ReadSheetFile(SourceDir() / "samples" / file, data, false).ok());
    for (int r = 1; r <= data.LayerCount(); ++r, ++layers) {
      for (auto [name_field, pattern_field] :
           {std::pair{layer_field::kName, layer_field::kPattern},
            std::pair{layer_field::kAuxiliaryName,
                      layer_field::kAuxiliaryPattern}}) {
        const std::string& name = data.layers.Get(r, name_field);
        // An empty name has no stored pattern to compare against, so it is skipped.
        if (name.empty()) continue;
        const SoilNameAnalysis got = AnalyseSoilName(ShippedTable(), name);
        const auto stored =
            ParsePatternNumber(data.layers.Get(r, pattern_field));
        // A stored pattern that does not parse stops the test, since the comparisons below would
        // dereference it.
        ASSERT_TRUE(stored) << file << " row " << r;
        EXPECT_EQ(got.code, stored->number) << file << " row " << r;
        EXPECT_EQ(got.marks, stored->marks) << file << " row " << r;
        if (name_field == layer_field::kName) {
          EXPECT_EQ(got.symbol, data.layers.Get(r, layer_field::kSymbol))
              << file << " row " << r;
        }
      }
    }
  }
  EXPECT_GE(layers, 13);
}

}  // namespace
}  // namespace farn6
