#include "graph/scatter/scatter_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "graph/model/grf_string_ids.h"
#include "tests/support/norris_data.h"

namespace farn6 {
namespace {

std::vector<ScatterPoint> Points(
    std::initializer_list<std::pair<double, double>> xy) {
  std::vector<ScatterPoint> points;
  for (const auto& [x, y] : xy) points.push_back({x, y});
  return points;
}

// A stand-in for the N-value reading: "50/10" is 50 blows over 10 cm.
double TestNValue(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::stod(std::string(text));
  const double blows = std::stod(std::string(text.substr(0, slash)));
  const double cm = std::stod(std::string(text.substr(slash + 1)));
  return cm > 0 ? blows * 30 / cm : 2999.99;
}

TEST(ScatterFitTest, FitsKnownLines) {
  const struct {
    const char* name;
    std::vector<ScatterPoint> points;
    double a0, a1, r;
  } cases[] = {
      {"exact line", Points({{1, 2}, {2, 4}, {3, 6}}), 0, 2, 1},
      {"textbook", Points({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}}), 2.2, 0.6,
       6 / std::sqrt(60.0)},
      {"falling", Points({{0, 3}, {1, 1}, {2, -1}}), 3, -2, -1},
  };
  for (const auto& c : cases) {
    const LineFit fit = FitLine(c.points);
    ASSERT_EQ(fit.status, FitStatus::kFitted) << c.name;
    EXPECT_EQ(fit.n, static_cast<int>(c.points.size())) << c.name;
    EXPECT_NEAR(fit.a0, c.a0, 1e-12) << c.name;
    EXPECT_NEAR(fit.a1, c.a1, 1e-12) << c.name;
    ASSERT_TRUE(fit.r.has_value()) << c.name;
    EXPECT_NEAR(*fit.r, c.r, 1e-12) << c.name;
  }
}

TEST(ScatterFitTest, CertifiedReferenceLine) {
  // NIST StRD "Norris" (calibration of ozone monitors): 36 observations
  // (x, y), certified B0 -0.262323073774029, B1 1.00211681802045,
  // R² 0.999993745883712.
  const auto& x = testing::kNorrisX;
  const auto& y = testing::kNorrisY;
  std::vector<ScatterPoint> points;
  for (size_t i = 0; i < std::size(x); ++i) points.push_back({x[i], y[i]});
  const LineFit fit = FitLine(points);
  ASSERT_EQ(fit.status, FitStatus::kFitted);
  EXPECT_EQ(fit.n, 36);
  // Nine significant digits at least.
  EXPECT_NEAR(fit.a0, -0.262323073774029, 1e-9 * 0.262323073774029);
  EXPECT_NEAR(fit.a1, 1.00211681802045, 1e-9 * 1.00211681802045);
  EXPECT_NEAR(*fit.r * *fit.r, 0.999993745883712, 1e-9);
}

TEST(ScatterFitTest, ExactLinesInTheLogarithmicForms) {
  const struct {
    const char* form;
    ScatterAxes axes;
    std::vector<std::string> records;  // "Y,X"
    double a0, a1;
  } cases[] = {
      // log Y = 1 + 2 log X: Y = 10 X².
      {"logY=a0+a1logX",
       {.y_log = true, .x_log = true},
       {"10,1", "1000,10", "100000,100"},
       1,
       2},
      // log Y = 0.5 + 0.25 X.
      {"logY=a0+a1X",
       {.y_log = true},
       {"3.1622776601683795,0", "31.622776601683793,4", "316.22776601683796,8"},
       0.5,
       0.25},
      // Y = 3 + 2 log X.
      {"Y=a0+a1logX", {.x_log = true}, {"3,1", "5,10", "7,100"}, 3, 2},
  };
  for (const auto& c : cases) {
    std::vector<ScatterPoint> points;
    for (const std::string& r : c.records)
      points.push_back(*TakeScatterPoint(r, c.axes, TestNValue));
    const LineFit fit = FitLine(points);
    ASSERT_EQ(fit.status, FitStatus::kFitted) << c.form;
    EXPECT_NEAR(fit.a0, c.a0, 1e-12) << c.form;
    EXPECT_NEAR(fit.a1, c.a1, 1e-12) << c.form;
    EXPECT_NEAR(*fit.r, 1, 1e-12) << c.form;
  }
}

TEST(ScatterFitTest, DataFarFromZeroKeepTheirLine) {
  // Uncentred sums give a slope of 1.995 and r of 0.9988 here.
  std::vector<ScatterPoint> points;
  for (int k = 0; k < 50; ++k) {
    const double x = 1e6 + 0.1 * k;
    points.push_back({x, 2 * x + 1});
  }
  const LineFit fit = FitLine(points);
  ASSERT_EQ(fit.status, FitStatus::kFitted);
  EXPECT_NEAR(fit.a1, 2, 1e-9);
  EXPECT_NEAR(fit.a0, 1, 1e-3);
  EXPECT_NEAR(*fit.r, 1, 1e-12);
}

TEST(ScatterFitTest, SmallValuesAreFitted) {
  // An absolute threshold on Sxx·Syy refuses these well-posed data.
  const LineFit fit =
      FitLine(Points({{1e-4, 3e-4}, {2e-4, 5e-4}, {3e-4, 7e-4}}));
  ASSERT_EQ(fit.status, FitStatus::kFitted);
  EXPECT_NEAR(fit.a1, 2, 1e-9);
  EXPECT_NEAR(fit.a0, 1e-4, 1e-15);
  EXPECT_NEAR(*fit.r, 1, 1e-12);
}

TEST(ScatterFitTest, DegenerateData) {
  const struct {
    const char* name;
    std::vector<ScatterPoint> points;
    FitStatus status;
  } cases[] = {
      {"none", {}, FitStatus::kNotRegular},
      {"one point", Points({{2, 3}}), FitStatus::kNotRegular},
      {"all x equal", Points({{2, 3}, {2, 5}, {2, 9}}), FitStatus::kNotRegular},
      {"x spread lost in rounding",
       Points({{1e6, 1}, {1e6 + 1e-9, 2}, {1e6, 3}}),
       FitStatus::kNotComputable},
  };
  for (const auto& c : cases) {
    const LineFit fit = FitLine(c.points);
    EXPECT_EQ(fit.status, c.status) << c.name;
    EXPECT_EQ(fit.n, static_cast<int>(c.points.size())) << c.name;
  }
  // A horizontal line: a0 and a1 = 0 are valid, r is undefined.
  const LineFit flat = FitLine(Points({{1, 4}, {2, 4}, {3, 4}}));
  ASSERT_EQ(flat.status, FitStatus::kFitted);
  EXPECT_DOUBLE_EQ(flat.a0, 4);
  EXPECT_DOUBLE_EQ(flat.a1, 0);
  EXPECT_FALSE(flat.r.has_value());
  EXPECT_EQ(FitAsTexts(flat).r, "99999.899999999994");
}

TEST(ScatterFitTest, TakesPointsInTheSpaceOfTheAxes) {
  const struct {
    const char* record;
    ScatterAxes axes;
    bool taken;
    double x, y;
  } cases[] = {
      {"6,3", {}, true, 3, 6},
      {"abc,3", {}, false, 0, 0},
      {"6,", {}, false, 0, 0},
      {"100,10", {.y_log = true, .x_log = true}, true, 1, 2},
      // Not drawn on a logarithmic axis, so not fitted either.
      {"100,0", {.x_log = true}, false, 0, 0},
      {"-5,10", {.y_log = true}, false, 0, 0},
      {"-5,10", {.x_log = true}, true, 1, -5},
      // N values: 50 blows over 10 cm read as 150, capped at the limit.
      {"1,50/10", {.x_variable = 49, .nvalue_cap = 50}, true, 50, 1},
      {"1,50/10", {.x_variable = 49}, true, 150, 1},
      {"30/10,1", {.y_variable = 49, .nvalue_cap = 60}, true, 1, 60},
  };
  for (const auto& c : cases) {
    const auto p = TakeScatterPoint(c.record, c.axes, TestNValue);
    ASSERT_EQ(p.has_value(), c.taken) << c.record;
    if (!p) continue;
    EXPECT_DOUBLE_EQ(p->x, c.x) << c.record;
    EXPECT_DOUBLE_EQ(p->y, c.y) << c.record;
  }
}

TEST(ScatterFitTest, FitsEachFileAndAllData) {
  const std::vector<std::string> data = {
      "$$Z",  "2,1", "4,2", "6,3",              // y = 2x
      "$$Z",  "5,1", "x,2",                     // one point: not regular
      "$$Z",  "1,1", "3,2", "$$X note", "5,3",  // y = 2x - 1
      "$$END"};
  const ScatterFits fits = FitScatterData(data, {}, TestNValue);
  ASSERT_EQ(fits.per_file.size(), 3u);
  EXPECT_NEAR(fits.per_file[0].a1, 2, 1e-12);
  EXPECT_EQ(fits.per_file[1].n, 1);
  EXPECT_EQ(fits.per_file[1].status, FitStatus::kNotRegular);
  EXPECT_NEAR(fits.per_file[2].a0, -1, 1e-12);
  EXPECT_EQ(fits.all.n, 7);
  EXPECT_EQ(fits.all.status, FitStatus::kFitted);
  EXPECT_EQ(fits.messages,
            Messages{Message::Numbered(grf_string::kDataNotRegular)});

  const FitTexts failed = FitAsTexts(fits.per_file[1]);
  EXPECT_EQ(failed.n, "1");
  EXPECT_TRUE(failed.r.empty() && failed.a0.empty() && failed.a1.empty());
}

TEST(ScatterFitTest, StoredTextsKeepEveryDigit) {
  const LineFit fit = FitLine(Points({{0, 1.0 / 3}, {1, 1.0 / 3 + 0.1}}));
  const FitTexts texts = FitAsTexts(fit);
  EXPECT_EQ(std::stod(texts.a0), fit.a0);
  EXPECT_EQ(std::stod(texts.a1), fit.a1);
  EXPECT_EQ(std::stod(texts.r), *fit.r);
}

TEST(ScatterFitTest, EquationLabels) {
  const FitTexts line{"3", "1", "0", "2"};
  const FitTexts falling{"12", "-0.98765", "1.5", "-0.25"};
  const std::string r_word = Utf8ToCp932("相関係数=");
  const std::string n_word = Utf8ToCp932("データ数=");
  const struct {
    FitTexts fit;
    EquationLabelOptions options;
    std::string label;
  } cases[] = {
      {line,
       {.coefficient_decimals = 2, .y_log = true, .x_log = true},
       "logY=[0.00]+[2.00]logX"},
      {line, {.coefficient_decimals = 0}, "Y=[0]+[2]X"},
      {line, {.coefficient_decimals = 11, .x_log = true}, "Y=[0]+[2]logX"},
      {falling,
       {.show_r = true,
        .show_n = true,
        .coefficient_decimals = 3,
        .correlation_decimals = 2,
        .y_log = true},
       "logY=[1.500]+[-0.250]X r=-0.99 n=12"},
      {falling,
       {.show_equation = false,
        .show_r = true,
        .show_n = true,
        .r_label = r_word,
        .n_label = n_word},
       " " + r_word + "-0.98765 " + n_word + "12"},
      {{"1", "", "", ""},
       {.show_r = true, .show_n = true},
       "Y=[ - ]+[ - ]X r= -  n=1"},
      {{"2", "99999.9", "4", "0"}, {.show_r = true}, "Y=[4]+[0]X r= - "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EquationLabel(c.fit, c.options), c.label) << c.label;
}

}  // namespace
}  // namespace farn6
