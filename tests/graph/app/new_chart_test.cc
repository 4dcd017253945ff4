/*
 * Checks the steps that turn survey sheets into a new chart document without the window. Typed
 * variables are looked up in the shipped catalogue by number, name or symbol, with nearest-match
 * suggestions. RoundScaleOver picks round axis scales, and ParseNewChartWords turns command words
 * into a request or a numbered refusal. MakeNewChart is run on the shipped samples for each chart
 * kind, and the document it writes is read back and checked field by field. The fixture sends
 * VELGRIN_ROOT into a scratch folder and seeds the install content from the source tree, so every
 * file made or refused stays inside that folder.
 */
#include "graph/app/new_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::SourceDir;

// Paths into the source tree's samples folder; the three .shw sheets used below come from there.
fs::path Sample(const char* name) { return SourceDir() / "samples" / name; }

// A failed load is recorded as a test failure, but the catalogue is still returned, so the lookups
// that follow fail with their own messages rather than stopping the test here.
VariableCatalogue ShippedCatalogue() {
  VariableCatalogue catalogue;
  EXPECT_TRUE(
      LoadVariableCatalogue(
          SourceDir() / "resources" / "install" / "dSiken.shw", catalogue)
          .empty());
  return catalogue;
}

// The cases fix the lookup rules: surrounding spaces are dropped, upper case and full-width
// letters find the same symbol ("WN" and "ｗｎ" both give 7), several names reach one number, and
// "54", "007", "-", "" and "wx" find nothing.
TEST(NewChartTest, VariablesByNumberNameOrSymbol) {
  const VariableCatalogue catalogue = ShippedCatalogue();
  struct Case {
    const char* typed;
    // std::nullopt means the typed text names no variable.
    std::optional<int> number;
  } cases[] = {
      {"7", 7},
      {"0", 0},
      {"53", 53},
      {"自然含水比", 7},
      {"wn", 7},
      {"WN", 7},
      {"ｗｎ", 7},
      {" wn ", 7},
      {"Ｎ値 回", 49},
      {"Ｎ値", 49},
      {"N値", 49},
      {"N", 49},
      {"深度", 52},
      {"深度(深さ平均)", 52},
      {"標高", 53},
      {"wL", 19},
      {"wP", 20},
      {"qu", 30},
      {"54", std::nullopt},
      {"007", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"wx", std::nullopt},
  };
  // The typed text is streamed with a failure so the report shows which input went wrong.
  for (const Case& c : cases) {
    EXPECT_EQ(FindVariable(catalogue, c.typed), c.number) << c.typed;
  }
  // Suggestions are written as "number name (symbol)"; for a near miss of a name the closest entry
  // comes first, while for "wx" the expected entry only has to be somewhere among the three.
  const std::vector<std::string> closest =
      ClosestVariables(catalogue, "自然含水率", 3);
  ASSERT_EQ(closest.size(), 3u);
  EXPECT_EQ(closest[0], "7 自然含水比 (wn)");
  const std::vector<std::string> near_wn = ClosestVariables(catalogue, "wx", 3);
  EXPECT_NE(std::find(near_wn.begin(), near_wn.end(), "7 自然含水比 (wn)"),
            near_wn.end());
}

// Each case gives the data's least and greatest values, the fewest and most steps allowed, and the
// expected round scale. For example 9.6 to 180.5 with 8 to 20 steps gives 0 to 200 by 20, that is
// 10 steps; 1.2 to 29.4 with 4 to 10 gives 0 to 30 by 5, 6 steps; a single 7.5 gives 7 to 8 by
// 0.1, 10 steps; and 0 alone gives -5 to 5 by 1.
TEST(NewChartTest, RoundScales) {
  struct Case {
    double least, greatest;
    int fewest, most;
    double from, to, step;
  } cases[] = {
      {9.6, 180.5, 8, 20, 0, 200, 20},  // wn of the samples: 10 classes
      {1.2, 29.4, 4, 10, 0, 30, 5},     // depths: 6 steps
      {0.5, 0.52, 8, 20, 0.5, 0.522, 0.002},
      {-3.5, 4.2, 8, 20, -4, 5, 1},
      {7.5, 7.5, 8, 20, 7, 8, 0.1},  // one value: ten steps around it
      {0, 0, 8, 20, -5, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.least) + " " + std::to_string(c.greatest));
    const RoundScale s = RoundScaleOver(c.least, c.greatest, c.fewest, c.most);
    EXPECT_NEAR(s.from, c.from, 1e-9);
    EXPECT_NEAR(s.to, c.to, 1e-9);
    EXPECT_NEAR(s.step, c.step, 1e-12);
    // Beyond the exact numbers, every result must keep the general rules: the step count lies
    // between fewest and most, the scale starts at or below the least value and ends strictly
    // above the greatest. For 0.5 to 0.52 that is (0.522 - 0.5) / 0.002 = 11 steps, and 0.522 >
    // 0.52.
    const double steps = (s.to - s.from) / s.step;
    EXPECT_GE(steps, c.fewest - 1e-9);
    EXPECT_LE(steps, c.most + 1e-9);
    EXPECT_LE(s.from, c.least);
    EXPECT_GT(s.to, c.greatest);
  }
}

// The first word is the chart kind, then the output path, options and sheets. "pie" is no kind; an
// output that looks like an option is refused; a soil chart needs exactly one sheet and takes no
// --y; a scatter plot needs --y and --x, --log takes only the letters x and y, and eleven sheets
// exceed ten; a histogram needs --var, and --from, --to and --step come together as numbers.
TEST(NewChartTest, WordsRefusedWithAReason) {
  testing::ScopedGrfStrings strings;
  struct Case {
    std::vector<std::string> words;
    int id;
    std::string argument;
  } cases[] = {
      {{}, grf_string::kNewNeedsWords, ""},
      {{"pie", "a.gfd", "s.shw"}, grf_string::kNewNeedsWords, ""},
      {{"soil", "--help", "s.shw"}, grf_string::kOutputLikeOption, "--help"},
      {{"soil", "-", "s.shw"}, grf_string::kOutputLikeOption, "-"},
      {{"soil", "a.gfd"}, grf_string::kSoilChartOneSheet, ""},
      {{"soil", "a.gfd", "s.shw", "t.shw"}, grf_string::kSoilChartOneSheet, ""},
      {{"soil", "a.gfd", "--y", "wn", "s.shw"},
       grf_string::kUnknownOption,
       "--y"},
      {{"scatter", "a.gfs", "--y", "wn", "s.shw"},
       grf_string::kScatterNeedsVariables,
       ""},
      {{"scatter", "a.gfs", "--y", "wn", "--x"},
       grf_string::kOptionNeedsValue,
       "--x"},
      {{"scatter", "a.gfs", "--y", "wn", "--x", "N", "--log", "z", "s.shw"},
       grf_string::kBadLogAxes,
       "z"},
      {{"scatter", "a.gfs", "--y", "wn", "--x", "N", "1", "2", "3", "4", "5",
        "6", "7", "8", "9", "10", "11"},
       grf_string::kUpToTenSheets,
       ""},
      {{"histogram", "a.gfh", "s.shw"},
       grf_string::kHistogramNeedsVariable,
       ""},
      {{"histogram", "a.gfh", "--var", "wn", "--from", "0", "s.shw"},
       grf_string::kScaleTogether,
       ""},
      {{"histogram", "a.gfh", "--var", "wn", "--from", "0", "--to", "x",
        "--step", "1", "s.shw"},
       grf_string::kNotANumber,
       "x"},
  };
  for (const Case& c : cases) {
    // A refusal leaves no request and gives the formatted message, with the offending word as its
    // argument where there is one.
    const NewChartWords parsed = ParseNewChartWords(c.words);
    EXPECT_FALSE(parsed.request.has_value());
    EXPECT_EQ(parsed.error, MessageText(Message::Numbered(c.id, c.argument)));
  }
  // "./-a.gfs" is taken as the output because only a path that looks like an option is refused,
  // and "--log yx" sets both axes whatever the letters' order.
  const NewChartWords ok = ParseNewChartWords(
      {"scatter", "./-a.gfs", "--y", "wn", "--x", "N", "--log", "yx", "s.shw"});
  ASSERT_TRUE(ok.request.has_value()) << ok.error;
  EXPECT_EQ(ok.request->out, "./-a.gfs");
  EXPECT_TRUE(ok.request->x_log && ok.request->y_log);
  // The words left after the options are the sheets.
  EXPECT_EQ(ok.request->sheets, std::vector<fs::path>{"s.shw"});
}

// Each kind made from the shipped samples, as `grf --new` makes it.
class MakeNewChartTest : public ::testing::Test {
 protected:
  // dir_ is declared before drives_, so the scratch folder already exists when its path is used
  // here; VELGRIN_ROOT points into it for the fixture's lifetime.
  MakeNewChartTest() : drives_("VELGRIN_ROOT", (dir_ / "drives").string()) {
    installation_.context.seed_content = SourceDir() / "resources" / "install";
  }
  // Runs MakeNewChart and reads the written document back into fresh tables. Failures are
  // recorded, not fatal, so the caller's own checks still report which fields are missing.
  GraphTables Made(const NewChartRequest& request) {
    const NewChartResult result = MakeNewChart(request, installation_);
    EXPECT_TRUE(result.ok) << result.error;
    GraphTables t;
    EXPECT_TRUE(
        ReadGraphDocumentFile(request.out, t, ChartKind::kSoilChart, false)
            .ok());
    return t;
  }

  testing::ScopedGrfStrings strings_;
  ScratchDir dir_;
  testing::ScopedEnv drives_;
  GraphInstallation installation_;
};

// One boring sheet: the document gets the sheet's heading, the water level, the boring file and
// style lines, the items and layers, and the sheet's path in the file table.
TEST_F(MakeNewChartTest, SoilChartOfOneBoring) {
  NewChartRequest request;
  request.kind = ChartKind::kSoilChart;
  request.out = dir_ / "b.gfd";
  request.sheets = {Sample("alluvial_jacic.shw")};
  const GraphTables t = Made(request);
  const SoilChartTables& soil = t.soil;
  // The heading as "読み込み" takes it, the items of dDflt.gfd, the data.
  EXPECT_EQ(Cp932ToUtf8(soil.Setting(soil_line::kSurvey1)),
            "霧ヶ原川河川改修に伴う地質調査業務");
  EXPECT_EQ(soil.Setting(soil_line::kWaterLevel), "-1.10");
  EXPECT_EQ(soil.Setting(soil_line::kBoringFile), "1");
  EXPECT_EQ(soil.Setting(soil_line::kBoringStyle), "1");
  EXPECT_FALSE(soil.items.Get(1, 1).empty());
  EXPECT_FALSE(soil.layers.Get(1, 1).empty());
  EXPECT_EQ(soil.files.Get(1, 1), Sample("alluvial_jacic.shw").string());
  // "$$Z1", the file row and one record a sample row (30 N values).
  EXPECT_EQ(soil.data.size(), 2u + 30);
}

// "wn" and "深度" are resolved through the catalogue to 7 and 52, the numbers stored in the two axis
// rows.
TEST_F(MakeNewChartTest, ScatterOverThreeSheets) {
  NewChartRequest request;
  request.kind = ChartKind::kScatter;
  request.out = dir_ / "s.gfs";
  request.y = "wn";
  request.x = "深度";
  request.sheets = {Sample("alluvial_jacic.shw"), Sample("reclaimed_multi.shw"),
                    Sample("terrace_simple.shw")};
  const GraphTables t = Made(request);
  const TextTable& f = t.scatter.files;
  const TextTable& s = t.scatter.settings;
  EXPECT_EQ(s.Get(scatter_row::kYAxis, axis_field::kVariable), "7");
  EXPECT_EQ(s.Get(scatter_row::kXAxis, axis_field::kVariable), "52");
  // Titles of the picked variables, round scales over the data.
  EXPECT_EQ(Cp932ToUtf8(s.Get(plot_row::kYTitle1, text_item_field::kText)),
            "自然含水比");
  EXPECT_EQ(s.Get(scatter_row::kYScale, scale_field::kFrom), "0");
  EXPECT_EQ(s.Get(scatter_row::kYScale, scale_field::kTo), "200");
  EXPECT_EQ(s.Get(scatter_row::kXScale, scale_field::kFrom), "0");
  // One fit a file and one over all: 20 + 49 + 10 water contents.
  EXPECT_EQ(f.Get(1, scatter_file_field::kN), "20");
  EXPECT_EQ(f.Get(2, scatter_file_field::kN), "49");
  EXPECT_EQ(f.Get(3, scatter_file_field::kN), "10");
  EXPECT_EQ(f.Get(kAllDataRow, scatter_file_field::kN), "79");
  // The all-data row carries a fitted coefficient, not just a count.
  EXPECT_FALSE(f.Get(kAllDataRow, scatter_file_field::kA1).empty());
  // Every file looks different.
  for (int cell : {scatter_file_field::kSymbol, scatter_file_field::kSymbolSize,
                   scatter_file_field::kColour}) {
    EXPECT_NE(f.Get(1, cell), f.Get(2, cell)) << cell;
    EXPECT_NE(f.Get(2, cell), f.Get(3, cell)) << cell;
  }
}

// The variable is given by number here. Its classes come out as the first RoundScales case, 0 to
// 200 by 20, and every one of the 79 values falls in some class.
TEST_F(MakeNewChartTest, HistogramWithRoundClasses) {
  NewChartRequest request;
  request.kind = ChartKind::kHistogram;
  request.out = dir_ / "h.gfh";
  request.variable = "7";
  request.sheets = {Sample("alluvial_jacic.shw"), Sample("reclaimed_multi.shw"),
                    Sample("terrace_simple.shw")};
  const GraphTables t = Made(request);
  const TextTable& s = t.histogram.settings;
  EXPECT_EQ(s.Get(histogram_row::kXScale, scale_field::kFrom), "0");
  EXPECT_EQ(s.Get(histogram_row::kXScale, scale_field::kTo), "200");
  EXPECT_EQ(s.Get(histogram_row::kXScale, scale_field::kStep), "20");
  EXPECT_EQ(t.histogram.files.Get(kAllDataRow, histogram_all_field::kN), "79");
  int counted = 0;
  for (int c : t.histogram.class_counts) counted += c;
  EXPECT_EQ(counted, 79);

  // A range of one's own.
  request.from = "0";
  request.to = "100";
  request.step = "5";
  request.out = dir_ / "h2.gfh";
  const GraphTables own = Made(request);
  EXPECT_EQ(
      own.histogram.settings.Get(histogram_row::kXScale, kBoundaryCountField),
      "21");
}

// Four refusals in turn: an unknown Y variable, whose message suggests the nearest entry; a
// missing sheet, named in the error; an output folder that does not exist; and an extension that
// is not a scatter plot's.
TEST_F(MakeNewChartTest, RefusalsWriteNothing) {
  NewChartRequest request;
  request.kind = ChartKind::kScatter;
  request.out = dir_ / "s.gfs";
  request.y = "wx";
  request.x = "N";
  request.sheets = {Sample("alluvial_jacic.shw")};
  NewChartResult result = MakeNewChart(request, installation_);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("7 自然含水比 (wn)"), std::string::npos)
      << result.error;

  request.y = "wn";
  request.sheets = {dir_ / "missing.shw"};
  result = MakeNewChart(request, installation_);
  EXPECT_NE(result.error.find("missing.shw"), std::string::npos);

  request.sheets = {Sample("alluvial_jacic.shw")};
  request.out = dir_ / "no" / "such" / "s.gfs";
  result = MakeNewChart(request, installation_);
  EXPECT_FALSE(result.ok);
  request.out = dir_ / "s.gfd";  // not a scatter plot's extension
  result = MakeNewChart(request, installation_);
  EXPECT_FALSE(result.ok);
  // The scratch folder holds only the drives folder, so none of the refusals left a document
  // behind.
  EXPECT_EQ(testing::FileNames(dir_.path()),
            std::vector<std::string>{"drives"});
}

}  // namespace
}  // namespace farn6
