/*
 * Checks how the soil chart is split into pages and how the shown page moves between them.
 * ComputeSoilChartPaging turns the scale, start and overlap settings and the deepest drawn depth
 * into a page count, a span and page tops, and SoilChartBottomDepth supplies that depth from the
 * layers, the plotted N values and the sample bottoms. Chart and PlotNValues build the tables for
 * each case. Walk drives a SoilChartPageState through key and button steps against one paging
 * result, checking the page and its top after every step.
 */
#include "graph/soilchart/soil_chart_paging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/soil_chart_items.h"

namespace farn6 {
namespace {

// A chart with one layer ending at `last_layer` (none when 0) and the
// gathered `records` of one file.
SoilChartTables Chart(double last_layer, int scale, int start, int overlap,
                      std::vector<std::string> records = {}) {
  SoilChartTables soil;
  soil.Clear();
  if (last_layer > 0) {
    soil.layers.Set(1, 1, "1.00");
    soil.layers.Set(2, 1, std::to_string(last_layer));
  }
  soil.SetSetting(soil_line::kDepthScale, std::to_string(scale));
  soil.SetSetting(soil_line::kStartDepth, std::to_string(start));
  soil.SetSetting(soil_line::kOverlapDepth, std::to_string(overlap));
  // "$$Z1" opens one file and the line after it is that file's own line (its fifth field is the
  // ground elevation), so the records appended below follow it as that file's records.
  soil.data = {"$$Z1", "C:\\a.shw,survey,B-1,,10.5,30,1"};
  soil.data.insert(soil.data.end(), records.begin(), records.end());
  return soil;
}

// Item 4 plots the N value on a 0 to 50 scale.
void PlotNValues(SoilChartTables& soil) {
  soil.items.Set(4, item_field::kNumber, "49");
  soil.items.Set(4, item_field::kFrom, "0");
  soil.items.Set(4, item_field::kTo, "50");
}

// Span is the scale over 5 in metres (1/100 gives 20 m, 1/200 gives 40 m), and tops step by span
// minus overlap. At 35.5 m with overlap 2 the tops are 0 and 18, and 18 + 20 = 38 covers the data,
// so there are 2 pages. page2_top is checked whenever can_page() holds, even for one page: with
// start 50 it is 50 + 20 = 70.
TEST(SoilChartPagingTest, PagesFollowScaleStartAndOverlap) {
  struct Case {
    const char* name;
    double last_layer;
    int scale, start, overlap;
    int pages;
    double page2_top;  // unused for one page
    double span;
  };
  const Case cases[] = {
      {"two pages at 1/100", 35.5, 100, 0, 0, 2, 20.0, 20.0},
      {"overlap repeats 2 m", 35.5, 100, 0, 2, 2, 18.0, 20.0},
      {"1/200 spans 40 m", 35.5, 200, 0, 0, 1, 40.0, 40.0},
      {"1/200 deeper boring", 95.0, 200, 0, 0, 3, 40.0, 40.0},
      {"start depth shifts the pages", 35.5, 100, 10, 0, 2, 30.0, 20.0},
      {"overlap equal to the span", 35.5, 100, 0, 20, 1, 0.0, 20.0},
      {"overlap beyond the span", 35.5, 100, 0, 30, 1, 0.0, 20.0},
      {"start below the data", 35.5, 100, 50, 0, 1, 70.0, 20.0},
      {"ends on a page boundary: no empty page", 40.0, 100, 0, 0, 2, 20.0,
       20.0},
      {"scale 0 reads as 1/100", 35.5, 0, 0, 0, 2, 20.0, 20.0},
      {"negative overlap reads as 0", 35.5, 100, 0, -5, 2, 20.0, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoilChartPaging paging = ComputeSoilChartPaging(
        Chart(c.last_layer, c.scale, c.start, c.overlap));
    EXPECT_EQ(paging.page_count, c.pages);
    EXPECT_DOUBLE_EQ(paging.span, c.span);
    EXPECT_DOUBLE_EQ(paging.PageTop(1), c.start);
    if (paging.can_page()) {
      EXPECT_DOUBLE_EQ(paging.PageTop(2), c.page2_top);
    }
  }
}

// Bottom is the largest of the last layer, each sample bottom plus 1 m and each plotted N depth
// plus 0.2 m. For example, 30.15 + 0.2 = 30.35 beats 21.8 + 1 = 22.8 and 12.5; with no layers and
// no records it is 1.0.
TEST(SoilChartPagingTest, BottomComesFromLayersNValuesAndSamples) {
  // Records: N depth, N text, sample No, top, bottom, mean, ...
  const std::string sample = "3.15,12,1,21.00,21.80,21.40,0,_,_,_,_";
  const std::string nvalue = "30.15,50/10,,_,_,_,_,_,_,_,_";
  // Fields that read as no number, like "Ndep", give no depth.
  const std::string placeholder = "Ndep,Nval,2,_,_,_,_,_,_,_,_";
  struct Case {
    const char* name;
    double last_layer;
    std::vector<std::string> records;
    bool plots_n;
    double bottom;
  };
  const Case cases[] = {
      {"no layers, nothing drawn", 0, {}, false, 1.0},
      {"layers only", 12.5, {}, false, 12.5},
      {"sample bottom plus 1 m", 12.5, {sample}, false, 22.8},
      {"N values count only while plotted", 12.5, {nvalue}, false, 12.5},
      {"N depth plus 0.2 m", 12.5, {nvalue, sample}, true, 30.35},
      {"placeholders count for nothing", 12.5, {placeholder}, true, 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartTables soil = Chart(c.last_layer, 100, 0, 0, c.records);
    if (c.plots_n) PlotNValues(soil);
    EXPECT_NEAR(SoilChartBottomDepth(soil), c.bottom, 1e-9);
  }
  // The file line after "$$Z" is no record, whatever it holds.
  SoilChartTables soil = Chart(5, 100, 0, 0);
  // This line is the file line, not a record, so its 90 never raises the bottom above the layer at
  // 5 m.
  soil.data[1] = "x,y,z,0,90,0";
  EXPECT_DOUBLE_EQ(SoilChartBottomDepth(soil), 5.0);
  // A sample at 21.8 m makes a chart without layers two pages long.
  EXPECT_EQ(ComputeSoilChartPaging(Chart(0, 100, 0, 0, {sample})).page_count,
            2);
}

// The 29-byte document of one layer at 1000000 m: no depth of a chart,
// so it is one page, not 50,000.
TEST(SoilChartPagingTest, TinyDocumentWithALayerAtAMillionMetresIsOnePage) {
  const std::string document = "$$_GRKAPRA300\r\n$$A\r\n1000000\r\n";
  ASSERT_EQ(document.size(), 29u);
  GraphTables tables;
  ASSERT_TRUE(
      ReadGraphDocumentText(document, tables, ChartKind::kSoilChart, false)
          .ok());
  // A bottom of 1.0 is the same result as a chart with no layers, so the million-metre layer
  // counts as no depth.
  const SoilChartPaging paging = ComputeSoilChartPaging(tables.soil);
  EXPECT_EQ(paging.page_count, 1);
  EXPECT_DOUBLE_EQ(paging.bottom, 1.0);
  EXPECT_FALSE(SoilChartPagesRefusal(paging));
}

// Depths no dialog accepts, among them 2^31 (whose page count never
// ended), 1e308 (a count of 5e306 converted to int) and 1e999 (infinite):
// each is no depth, and the chart pages by what is left.
TEST(SoilChartPagingTest, HugeAndNonFiniteDepthsAreNoDepths) {
  struct Case {
    const char* name;
    const char* layer2;  // after a layer at 12.5 m
    const char* record;
    double bottom;
  };
  const Case cases[] = {
      {"layer at 2147483648", "2147483648", nullptr, 12.5},
      {"layer at 1e308", "1e308", nullptr, 12.5},
      {"layer at 1e999", "1e999", nullptr, 12.5},
      {"layer at -inf", "-inf", nullptr, 12.5},
      {"layer at nan", "-nan", nullptr, 12.5},
      {"layer below -1 m", "-1.5", nullptr, 12.5},
      {"layer at 3000 m is a depth", "3000", nullptr, 3000},
      {"sample bottom at 1e308", nullptr, "3.15,12,1,21.00,1e308,21.40", 12.5},
      {"N depth at 1e999", nullptr, "1e999,50/10,,_,_,_", 12.5},
      {"N depth at 2147483648", nullptr, "2147483648,50,,_,_,_", 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartTables soil = Chart(12.5, 100, 0, 0,
                                 c.record ? std::vector<std::string>{c.record}
                                          : std::vector<std::string>{});
    // N values are plotted so that the N-depth cases are read at all.
    PlotNValues(soil);
    // Row 3 follows the 12.5 m layer in row 2, so a rejected depth leaves 12.5 as the bottom.
    if (c.layer2) soil.layers.Set(3, 1, c.layer2);
    const SoilChartPaging paging = ComputeSoilChartPaging(soil);
    EXPECT_DOUBLE_EQ(paging.bottom, c.bottom);
    // At 1/100 a 3000 m bottom takes 3000 / 20 = 150 pages, while 12.5 m fits on one.
    EXPECT_EQ(paging.page_count, c.bottom > 20 ? 150 : 1);
  }
}

// Scale, start and overlap straight from a document are held within what
// dialog 134 and the depths accept; more than 1000 pages are refused for
// print and export with their count.
TEST(SoilChartPagingTest, SettingsAreBoundedAndLongChartsRefused) {
  SoilChartTables soil = Chart(35.5, 100, 0, 0);
  soil.SetSetting(soil_line::kDepthScale, "2147483648");
  soil.SetSetting(soil_line::kStartDepth, "-99999999999999999999");
  soil.SetSetting(soil_line::kOverlapDepth, "99999999999999999999");
  // The scale is held at 500, giving a span of 500 / 5 = 100 m. The overlap of 3000 is not below
  // that span, so the chart stays one page.
  SoilChartPaging paging = ComputeSoilChartPaging(soil);
  EXPECT_EQ(paging.scale, 500);
  EXPECT_DOUBLE_EQ(paging.start, -1);
  EXPECT_EQ(paging.overlap, 3000);
  EXPECT_EQ(paging.page_count, 1);

  // 1/1 pages 0.2 m: 250 m are 1250 pages.
  soil = Chart(250, 1, 0, 0);
  paging = ComputeSoilChartPaging(soil);
  EXPECT_EQ(paging.page_count, 1250);
  EXPECT_EQ(SoilChartPagesRefusal(paging),
            Message::Numbered(grf_string::kTooManyPages, "1250"));
  // 200 / 0.2 is exactly 1000 pages, which is still accepted.
  soil = Chart(200, 1, 0, 0);
  EXPECT_FALSE(SoilChartPagesRefusal(ComputeSoilChartPaging(soil)));
}

// A step of the shown page: which way, and p and D0 after it.
struct Step {
  enum { kKeyNext, kButtonNext, kPrevious } how;
  bool moved;
  int page;
  double top;
};

// Every step acts on the same state in order, so each expectation depends on the steps before it.
void Walk(SoilChartPageState& state, const SoilChartPaging& paging,
          const std::vector<Step>& steps) {
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    const bool moved = s.how == Step::kPrevious ? state.Previous(paging)
                       : s.how == Step::kKeyNext
                           ? state.Next(paging, PageMove::kKey)
                           : state.Next(paging, PageMove::kButton);
    EXPECT_EQ(moved, s.moved);
    EXPECT_EQ(state.page(), s.page);
    EXPECT_DOUBLE_EQ(state.page_top(), s.top);
  }
}

TEST(SoilChartPagingTest, KeysAndButtonsTurnPagesAndStopAtTheEnds) {
  const SoilChartPaging paging = ComputeSoilChartPaging(Chart(35.5, 100, 0, 0));
  SoilChartPageState state;
  // DocumentUpdated leaves page 1 at top 0, as the first step's expectation shows.
  state.DocumentUpdated();
  EXPECT_FALSE(state.CanPrevious(paging));
  EXPECT_TRUE(state.CanNext(paging));
  // Neither Next variant moves past the last page; both report false and keep page and top.
  Walk(state, paging,
       {{Step::kPrevious, false, 1, 0.0},  // Page Up on page 1 stays
        {Step::kKeyNext, true, 2, 20.0},
        {Step::kKeyNext, false, 2, 20.0},  // the last page stays
        {Step::kButtonNext, false, 2, 20.0},
        {Step::kPrevious, true, 1, 0.0},
        {Step::kButtonNext, true, 2, 20.0}});
  EXPECT_FALSE(state.CanNext(paging));
  EXPECT_TRUE(state.CanPrevious(paging));
}

TEST(SoilChartPagingTest, StartDepthOverlapAndDegenerateSteps) {
  {
    SCOPED_TRACE("start 10, overlap 2: the dialog's OK shows the start");
    const SoilChartPaging paging =
        ComputeSoilChartPaging(Chart(50, 100, 10, 2));
    ASSERT_EQ(paging.page_count, 3);  // 10, 28, 46
    SoilChartPageState state;
    // ShowFirstPage puts page 1 at the start depth of 10, whereas DocumentUpdated would show top
    // 0.
    state.ShowFirstPage(paging.start);
    Walk(state, paging,
         {{Step::kPrevious, false, 1, 10.0},
          {Step::kKeyNext, true, 2, 28.0},
          {Step::kKeyNext, true, 3, 46.0},
          {Step::kKeyNext, false, 3, 46.0},
          {Step::kPrevious, true, 2, 28.0},
          {Step::kPrevious, true, 1, 10.0}});
  }
  {
    SCOPED_TRACE("opened at depth 0 above a start of 5: up goes nowhere");
    const SoilChartPaging paging = ComputeSoilChartPaging(Chart(30, 100, 5, 0));
    SoilChartPageState state;
    state.DocumentUpdated();
    // Next steps from the shown top by one span, reaching 20 rather than PageTop(2), which would
    // be 25.
    Walk(state, paging,
         {{Step::kPrevious, false, 1, 0.0}, {Step::kKeyNext, true, 2, 20.0}});
  }
  {
    SCOPED_TRACE("overlap not below the span: nothing moves");
    // An overlap of 25 is above the 20 m span, so can_page() is false and every step stays at page
    // 1, top 0.
    const SoilChartPaging paging =
        ComputeSoilChartPaging(Chart(80, 100, 0, 25));
    EXPECT_FALSE(paging.can_page());
    SoilChartPageState state;
    state.DocumentUpdated();
    EXPECT_FALSE(state.CanNext(paging));
    Walk(state, paging,
         {{Step::kKeyNext, false, 1, 0.0},
          {Step::kButtonNext, false, 1, 0.0},
          {Step::kPrevious, false, 1, 0.0}});
  }
  {
    SCOPED_TRACE("a page beyond a shortened chart reads as page 1");
    const SoilChartPaging longer = ComputeSoilChartPaging(Chart(70, 100, 0, 0));
    const SoilChartPaging shorter =
        ComputeSoilChartPaging(Chart(15, 100, 0, 0));
    SoilChartPageState state;
    state.DocumentUpdated();
    // The longer 70 m chart has tops 0, 20, 40 and 60, so two Next steps reach page 3 at 40.
    Walk(state, longer,
         {{Step::kKeyNext, true, 2, 20.0}, {Step::kKeyNext, true, 3, 40.0}});
    // Previous steps the top back one span to 20, and the page number drops to 1 because the 15 m
    // chart has only one page.
    Walk(state, shorter, {{Step::kPrevious, true, 1, 20.0}});
  }
}

}  // namespace
}  // namespace farn6
