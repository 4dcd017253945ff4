#include "graph/histogram/histogram_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/model/grf_string_ids.h"

namespace farn6 {
namespace {

double Blows(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::stod(std::string(text));
  return std::stod(std::string(text.substr(0, slash))) * 30 /
         std::stod(std::string(text.substr(slash + 1)));
}

TEST(HistogramClassesTest, BoundariesFromTheScale) {
  const struct {
    HistogramScale scale;
    std::vector<double> boundaries;
    Messages messages;
  } cases[] = {
      {{"0", "10", "2"}, {0, 2, 4, 6, 8, 10}, {}},
      {{"0", "10", "3"}, {0, 3, 6, 9, 10}, {}},
      {{"0", "100", "1"}, {}, {Message::Literal("分割数が異常です")}},
      {{"5", "5", "1"}, {5}, {}},
      {{"a", "10", "1"}, {}, {Message::Numbered(grf_string::kScaleInvalid)}},
      {{"10", "0", "1"}, {}, {Message::Numbered(grf_string::kScaleInvalid)}},
      {{"0", "10", "0"}, {}, {Message::Numbered(grf_string::kScaleInvalid)}},
      {{"0", "10", ""}, {}, {}},  // refused without a word
  };
  for (const auto& c : cases) {
    const HistogramOutcome outcome = HistogramClasses(c.scale);
    EXPECT_EQ(outcome.messages, c.messages) << c.scale.step;
    if (c.boundaries.empty()) {
      EXPECT_FALSE(outcome.result.has_value()) << c.scale.step;
      continue;
    }
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->boundaries, c.boundaries) << c.scale.step;
    EXPECT_EQ(outcome.result->counts.size(), c.boundaries.size() + 1);
  }
  // 51 boundaries are the most: every one of the 52 counters is kept.
  const HistogramOutcome most = HistogramClasses({"0", "100", "2"});
  ASSERT_TRUE(most.result.has_value());
  EXPECT_EQ(most.result->boundaries.size(), 51u);
  EXPECT_EQ(most.result->counts.size(), 52u);
}

TEST(HistogramClassesTest, CountsValuesIntoTheirClasses) {
  const std::vector<std::string> data = {"$$Z", "-1", "0",  "1.9",  "2",
                                         "x",   "10", "12", "$$END"};
  const HistogramOutcome outcome =
      ComputeHistogram(data, {"0", "10", "2"}, 1, 9999, Blows);
  ASSERT_TRUE(outcome.result.has_value());
  const HistogramResult& r = *outcome.result;
  EXPECT_EQ(r.counts, (std::vector<int>{1, 2, 1, 0, 0, 0, 2}));
  EXPECT_EQ(r.n, 6);
  EXPECT_EQ(r.largest_count, 2);
  EXPECT_DOUBLE_EQ(*r.least, -1);
  EXPECT_DOUBLE_EQ(*r.greatest, 12);
  EXPECT_NEAR(*r.mean, 24.9 / 6, 1e-12);
}

TEST(HistogramClassesTest, StatisticsAgainstReferenceValues) {
  // Published accuracy data for the mean and the standard deviation:
  // 10000001..3 (mean 10000002, s 1), and 1000000.2 followed by 500 pairs
  // of 1000000.1 and 1000000.3 (mean 1000000.2, s 0.1).
  std::vector<std::string> accuracy1 = {"10000001", "10000003", "10000002"};
  std::vector<std::string> accuracy3 = {"1000000.2"};
  for (int i = 0; i < 500; ++i) {
    accuracy3.push_back("1000000.1");
    accuracy3.push_back("1000000.3");
  }
  const struct {
    std::vector<std::string> data;
    HistogramScale scale;
    double mean, deviation;
  } cases[] = {
      {accuracy1, {"10000000", "10000004", "1"}, 10000002, 1},
      {accuracy3, {"1000000", "1000001", "0.1"}, 1000000.2, 0.1},
  };
  for (const auto& c : cases) {
    const HistogramOutcome outcome =
        ComputeHistogram(c.data, c.scale, 1, 9999, Blows);
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_NEAR(*outcome.result->mean, c.mean, 1e-15 * c.mean);
    EXPECT_NEAR(*outcome.result->deviation, c.deviation, 1e-8 * c.deviation);
  }
}

TEST(HistogramClassesTest, FewValues) {
  const HistogramOutcome one =
      ComputeHistogram({"$$Z", "7.5"}, {"0", "10", "5"}, 1, 9999, Blows);
  ASSERT_TRUE(one.result.has_value());
  EXPECT_EQ(one.result->n, 1);
  EXPECT_DOUBLE_EQ(*one.result->mean, 7.5);
  EXPECT_FALSE(one.result->deviation.has_value());

  const HistogramOutcome none =
      ComputeHistogram({"$$Z"}, {"0", "10", "5"}, 1, 9999, Blows);
  ASSERT_TRUE(none.result.has_value());
  EXPECT_EQ(none.result->n, 0);
  EXPECT_FALSE(none.result->mean.has_value());
  EXPECT_FALSE(none.result->least.has_value());
  EXPECT_EQ(none.result->counts, (std::vector<int>{0, 0, 0, 0}));
}

TEST(HistogramClassesTest, NValuesAreCapped) {
  const HistogramOutcome outcome = ComputeHistogram(
      {"50/10", "20"}, {"0", "100", "10"}, kNValueVariable, 50, Blows);
  ASSERT_TRUE(outcome.result.has_value());
  EXPECT_DOUBLE_EQ(*outcome.result->greatest, 50);
  EXPECT_EQ(
      outcome.result->counts[HistogramBin(outcome.result->boundaries, 50)], 1);
}

}  // namespace
}  // namespace farn6
