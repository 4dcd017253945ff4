/*
 * Runs ComputeScatterResults and ComputeHistogramResults, and the gathering before them, over
 * hand-built tables and checks the figures written back: per-file fit values in the scatter file
 * rows and kAllDataRow, and the histogram's class counts, boundary count, largest count, data
 * range and all-data statistics. Data arrive as text lines in which each "$$Zn" opens one used
 * file row's block and "$$END" closes the list.
 */
#include "graph/app/chart_results.h"

#include <gtest/gtest.h>

#include <string>

#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "tests/graph/gather/gather_fixture.h"

namespace farn6 {
namespace {

using testing::MemoryFiles;
using testing::SheetText;
using testing::TestRow;

TEST(ChartResultsTest, ScatterFitsGoToTheirFileRowsAndRowZero) {
  ScatterTables scatter;
  // Rows 1 and 3 in use: the second block belongs to row 3.
  scatter.files.Set(1, plot_file_field::kPath, "C:\\a.shw");
  scatter.files.Set(3, plot_file_field::kPath, "C:\\b.shw");
  // Row 2 has no path, so it gets no block and its stale N must be cleared.
  scatter.files.Set(2, scatter_file_field::kN, "stale");
  scatter.settings.Set(scatter_row::kYAxis, axis_field::kVariable, "7");
  scatter.settings.Set(scatter_row::kXAxis, axis_field::kVariable, "49");
  // Lines read y,x: block one is (1,2), (2,4), (3,6), the line y = 2x, so A1 = 2 and R = 1; block
  // two is row 3's single point, too few for a fit, hence no A0.
  scatter.data = {"$$Z1", "2,1", "4,2", "6,3", "$$Z2", "9,50/10", "$$END"};
  GraphSettings settings;
  settings.scatter_nvalue_limit = 1;  // 50 blows

  const Messages messages = ComputeScatterResults(scatter, settings);
  // The "50/10" reading yields exactly this one message, yet its point still counts in row 3 and
  // in all data.
  EXPECT_EQ(messages, Messages{Message::Numbered(grf_string::kDataNotRegular)});
  const TextTable& f = scatter.files;
  EXPECT_EQ(f.Get(1, scatter_file_field::kN), "3");
  EXPECT_DOUBLE_EQ(std::stod(f.Get(1, scatter_file_field::kA1)), 2);
  EXPECT_DOUBLE_EQ(std::stod(f.Get(1, scatter_file_field::kR)), 1);
  EXPECT_EQ(f.Get(2, scatter_file_field::kN), "");
  EXPECT_EQ(f.Get(3, scatter_file_field::kN), "1");
  EXPECT_EQ(f.Get(3, scatter_file_field::kA0), "");
  // All data: (1,2) (2,4) (3,6) and (50,9) with the N value capped at 50.
  EXPECT_EQ(f.Get(kAllDataRow, scatter_file_field::kN), "4");
  EXPECT_FALSE(f.Get(kAllDataRow, scatter_file_field::kA1).empty());
}

TEST(ChartResultsTest, HistogramResultsAndTheirReset) {
  HistogramTables histogram;
  TextTable& layout = histogram.settings;
  layout.Set(histogram_row::kClasses, classes_field::kVariable, "7");
  layout.Set(histogram_row::kXScale, scale_field::kFrom, "0");
  layout.Set(histogram_row::kXScale, scale_field::kTo, "10");
  layout.Set(histogram_row::kXScale, scale_field::kStep, "2");
  // Scale 0 to 10 by 2 gives boundaries 0, 2, 4, 6, 8, 10. Class 0 takes -1 below the scale, class
  // 1 takes 0 and 1.9, class 2 takes 2, and class 6 takes 10 and 12, so a value on the top
  // boundary lies beyond it.
  histogram.data = {"$$Z1", "-1", "0", "1.9", "2", "10", "12", "$$END"};

  EXPECT_TRUE(ComputeHistogramResults(histogram, GraphSettings()).empty());
  EXPECT_EQ(histogram.class_counts[0], 1);
  EXPECT_EQ(histogram.class_counts[1], 2);
  EXPECT_EQ(histogram.class_counts[6], 2);
  EXPECT_EQ(layout.Get(histogram_row::kXScale, kBoundaryCountField), "6");
  EXPECT_EQ(
      layout.Get(histogram_row::kFrequency, frequency_field::kLargestCount),
      "2");
  EXPECT_EQ(layout.Get(histogram_row::kClasses, classes_field::kDataMin), "-1");
  EXPECT_EQ(layout.Get(histogram_row::kClasses, classes_field::kDataMax), "12");
  const TextTable& f = histogram.files;
  EXPECT_EQ(f.Get(kAllDataRow, histogram_all_field::kN), "6");
  // (-1 + 0 + 1.9 + 2 + 10 + 12) / 6: every value is counted, including those off the scale.
  EXPECT_DOUBLE_EQ(std::stod(f.Get(kAllDataRow, histogram_all_field::kMean)),
                   24.9 / 6);

  // An inverted scale clears the classes and the statistics.
  layout.Set(histogram_row::kXScale, scale_field::kTo, "-5");
  // A scale from 0 to -5 is refused, and the counts, N and boundary count are reset instead of
  // keeping the last result.
  EXPECT_EQ(ComputeHistogramResults(histogram, GraphSettings()),
            Messages{Message::Numbered(grf_string::kScaleInvalid)});
  EXPECT_EQ(histogram.class_counts[1], 0);
  EXPECT_EQ(f.Get(kAllDataRow, histogram_all_field::kN), "");
  EXPECT_EQ(layout.Get(histogram_row::kXScale, kBoundaryCountField), "0");
}

// Sheets write "-" and "." where no test was made. Such a text, and a
// negative count, is no N value anywhere: not in the gathering, the fits,
// the classes or the soil chart's records.
TEST(ChartResultsTest, NValueTextsWithoutAReadingAreLeftOut) {
  MemoryFiles files;
  files.files["/d/a.shw"] =
      SheetText({},
                {"1.15,10", "2.15,-", "3.15,20", "4.15,.", "5.15,30", "6.15,-5",
                 "7.15,0/45"},
                {TestRow("T-1", "1.00", "1.80", {{7, "30"}}),
                 TestRow("T-2", "2.00", "2.80", {{7, "31"}}),
                 TestRow("T-3", "3.00", "3.80", {{7, "32"}}),
                 TestRow("T-4", "4.00", "4.80", {{7, "33"}}),
                 TestRow("T-5", "5.00", "5.80", {{7, "34"}})});
  GraphTables t;
  for (PlotTables* plot : {static_cast<PlotTables*>(&t.scatter),
                           static_cast<PlotTables*>(&t.histogram)})
    plot->files.Set(1, plot_file_field::kPath, "/d/a.shw");
  t.histogram.settings.Set(histogram_row::kClasses, classes_field::kVariable,
                           "49");
  t.histogram.settings.Set(histogram_row::kXScale, scale_field::kFrom, "0");
  t.histogram.settings.Set(histogram_row::kXScale, scale_field::kTo, "40");
  t.histogram.settings.Set(histogram_row::kXScale, scale_field::kStep, "10");
  t.scatter.settings.Set(scatter_row::kYAxis, axis_field::kVariable, "7");
  t.scatter.settings.Set(scatter_row::kXAxis, axis_field::kVariable, "49");

  // The first five rows: 10, -, 20, ., 30 give n = 3 and a mean of 20.
  GatherHistogram(t.histogram, files.Source());
  // "-", "." and the negative "-5" are dropped while gathering; "0/45" is kept as it stands.
  EXPECT_EQ(t.histogram.data, (std::vector<std::string>{
                                  "$$Z1", "10", "20", "30", "0/45", "$$END"}));
  // The dropped texts are put back so the computation shows it skips them on its own, not only
  // through the gathering.
  t.histogram.data = {"$$Z1", "10", "-", "20", ".", "30", "-5", "$$END"};
  ComputeHistogramResults(t.histogram, GraphSettings());
  const TextTable& h = t.histogram.files;
  EXPECT_EQ(h.Get(kAllDataRow, histogram_all_field::kN), "3");
  EXPECT_DOUBLE_EQ(std::stod(h.Get(kAllDataRow, histogram_all_field::kMean)),
                   20);

  // Scatter: wn against N, the rows without a reading have no point.
  GatherScatter(t.scatter, files.Source());
  // T-1 to T-5 pair with the first five rows: T-2 and T-4 meet "-" and "." and get no point.
  EXPECT_EQ(t.scatter.data, (std::vector<std::string>{"$$Z1", "30,10", "32,20",
                                                      "34,30", "$$END"}));
  t.scatter.data = {"$$Z1", "30,10", "31,-",  "32,20",
                    "33,.", "34,30", "35,-5", "$$END"};
  ComputeScatterResults(t.scatter, GraphSettings());
  EXPECT_EQ(t.scatter.files.Get(1, scatter_file_field::kN), "3");
  // N values 10, 20, 30 against 30, 32, 34: the slope is 2 per 10, so A1 = 0.2.
  EXPECT_DOUBLE_EQ(std::stod(t.scatter.files.Get(1, scatter_file_field::kA1)),
                   0.2);
}

}  // namespace
}  // namespace farn6
