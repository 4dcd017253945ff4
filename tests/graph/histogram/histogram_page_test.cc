#include "graph/histogram/histogram_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/plot_file_fields.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
using Kind = RecordingCanvas::ShapeCall::Kind;

// The chart plane without margins at 254 dpi: about 10 units a mm.
const MmMapping& Plane() {
  static const MmMapping m =
      ChartMapping(ChartDevice::FromDpi(254, 254), {0, 0});
  return m;
}
int Dx(double x) { return Plane().DeviceX(x); }
int Dy(double y) { return Plane().DeviceY(y); }
// Positions computed along another path may round the other way.
bool Near(int a, int b) { return std::abs(a - b) <= 1; }

// The default layout: frame (30, 30)-(150, 110), counts 0..100; classes
// 0 to 10 every 2: six boundaries, seven bins.
struct HistogramFixture {
  HistogramTables tables;
  GraphSettings style;
  GraphFonts fonts;
  PlotPageOptions options;

  HistogramFixture() {
    for (FontSetting& f : fonts) f.size = 8;  // 28 units, 2.8 mm
    style.left_margin = style.top_margin = 0;
    ApplyHistogramLayoutDefaults(tables);
    Classes("0", "10", "2", "6");
    tables.files.At(kAllDataRow, histogram_all_field::kN) = "10";
  }
  void Classes(const char* from, const char* to, const char* step,
               const char* boundaries) {
    TextTable& s = tables.settings;
    s.Set(histogram_row::kXScale, scale_field::kFrom, from);
    s.Set(histogram_row::kXScale, scale_field::kTo, to);
    s.Set(histogram_row::kXScale, scale_field::kStep, step);
    s.Set(histogram_row::kXScale, kBoundaryCountField, boundaries);
  }
  RecordingCanvas Draw() {
    RecordingCanvas canvas(254.0);
    const PlotPageResult r =
        DrawHistogramChart(canvas, tables, style, fonts, options);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_DOUBLE_EQ(r.frame_bottom, 110);
    return canvas;
  }
};

std::vector<DevRect> Bars(const RecordingCanvas& c) {
  std::vector<DevRect> out;
  for (const auto& s : c.shapes) {
    // The frame is the first rectangle.
    if (s.kind == Kind::kRectangle && &s != &c.shapes.front()) {
      out.push_back(s.bounds);
    }
  }
  return out;
}

TEST(HistogramPageTest, EveryBinGetsItsBar) {
  struct Case {
    const char* name;
    const char *to, *step, *boundaries;
    int bins;
  };
  const Case cases[] = {
      {"seven bins", "10", "2", "6", 7},
      {"51 boundaries, 52 bins", "100", "2", "51", 52},
      {"50 boundaries", "98", "2", "50", 51},
  };
  for (const Case& c : cases) {
    HistogramFixture f;
    f.Classes("0", c.to, c.step, c.boundaries);
    f.tables.class_counts.fill(1);
    const RecordingCanvas canvas = f.Draw();
    const std::vector<DevRect> bars = Bars(canvas);
    ASSERT_EQ(static_cast<int>(bars.size()), c.bins) << c.name;
    const double width = 120.0 / c.bins;
    for (int k = 0; k < c.bins; ++k) {
      EXPECT_TRUE(Near(bars[k].left, Dx(30 + k * width)))
          << c.name << " bin " << k;
      EXPECT_EQ(bars[k].bottom, Dy(110)) << c.name;
      EXPECT_TRUE(Near(bars[k].top, Dy(110 - 0.8))) << c.name;  // 1 of 100
    }
    EXPECT_TRUE(Near(bars.back().right, Dx(150))) << c.name;
  }
}

TEST(HistogramPageTest, BarHeightFollowsTheFrequencyKind) {
  const struct {
    const char* kind;
    const char* scale_to;
    double top;  // mm
  } cases[] = {
      {"0", "100", 110 - 4},  // 5 of 100
      {"1", "1", 110 - 8},    // 5 / 50 of 1
      {"2", "100", 110 - 8},  // 10 % of 100
  };
  for (const auto& c : cases) {
    HistogramFixture f;
    f.tables.settings.Set(histogram_row::kFrequency, frequency_field::kKind,
                          c.kind);
    f.tables.settings.Set(histogram_row::kYScale, scale_field::kTo, c.scale_to);
    f.tables.files.At(kAllDataRow, histogram_all_field::kN) = "50";
    f.tables.class_counts[1] = 5;
    const RecordingCanvas canvas = f.Draw();
    const std::vector<DevRect> bars = Bars(canvas);
    ASSERT_EQ(bars.size(), 1u) << c.kind;  // empty bins have no bar
    EXPECT_TRUE(Near(bars[0].top, Dy(c.top))) << c.kind;
  }
}

TEST(HistogramPageTest, HatchOfTheBars) {
  const struct {
    std::string pattern;
    const char* colour;
    std::optional<HatchStyle> hatch;
  } cases[] = {
      {Sjis("1 ／"), "0x0000ff", HatchStyle::kBackwardDiagonal},
      {Sjis("2 ＼"), "0x0000ff", HatchStyle::kForwardDiagonal},
      {Sjis("3 ×"), "0x0000ff", HatchStyle::kDiagonalCross},
      {Sjis("4 ┼"), "0x0000ff", HatchStyle::kCross},
      {Sjis("5 ─"), "0x0000ff", HatchStyle::kHorizontal},
      {Sjis("6 │"), "0x0000ff", HatchStyle::kVertical},
      {Sjis("0 ■"), "0x0000ff", std::nullopt},
      {Sjis("1 ／"), "", std::nullopt},  // no colour, no hatch
      {"", "0x0000ff", std::nullopt},
  };
  for (const auto& c : cases) {
    HistogramFixture f;
    f.tables.files.At(kAllDataRow, histogram_all_field::kHatchPattern) =
        c.pattern;
    f.tables.files.At(kAllDataRow, histogram_all_field::kHatchColour) =
        c.colour;
    f.tables.class_counts[2] = 3;
    const RecordingCanvas canvas = f.Draw();
    const Brush expected =
        c.hatch ? Brush::Hatch(*c.hatch, 0x0000ff) : Brush::None();  // red
    ASSERT_EQ(canvas.shapes.size(), 2u);
    EXPECT_EQ(canvas.shapes[1].brush, expected) << c.pattern;
    EXPECT_EQ(canvas.shapes[1].pen.width, f.style.histogram_bar_width);
  }
}

TEST(HistogramPageTest, ClassCountsOnBarsOnTheAxisOrNot) {
  const struct {
    int display;
    const char* n;
    bool shown;
    bool on_bars;
  } cases[] = {
      {0, "10", false, false},
      {1, "10", true, true},
      {2, "10", true, false},
      {1, "0", false, false},  // nothing counted
  };
  for (const auto& c : cases) {
    HistogramFixture f;
    f.style.histogram_count_display = c.display;
    f.tables.files.At(kAllDataRow, histogram_all_field::kN) = c.n;
    f.tables.class_counts[1] = 4;
    f.tables.class_counts[6] = 6;
    const RecordingCanvas canvas = f.Draw();
    std::vector<std::string> counts;
    for (const auto& t : canvas.texts) {
      if (t.v != VAlign::kBottom) continue;
      counts.push_back(t.text);
      EXPECT_EQ(t.font.height, 22) << "0.8 of 8 points";
      const int k = static_cast<int>(counts.size()) - 1;
      EXPECT_TRUE(Near(t.at.x, Dx(30 + (k + 0.5) * 120.0 / 7))) << k;
      const int value = f.tables.class_counts[static_cast<size_t>(k)];
      EXPECT_TRUE(Near(t.at.y, c.on_bars ? Dy(110 - 0.8 * value) : Dy(110)))
          << c.display << " bin " << k;
    }
    const std::vector<std::string> expected =
        c.shown ? std::vector<std::string>{"0", "4", "0", "0", "0", "0", "6"}
                : std::vector<std::string>{};
    EXPECT_EQ(counts, expected) << c.display;
  }
}

TEST(HistogramPageTest, ClassLabelsThinnedAndInTwoRows) {
  // Row 0 has its top at B + 0.5, row 1 one axis-font height lower.
  using Label = std::pair<std::string, int>;  // text, row
  const int upper = 0, lower = 1;
  const struct {
    const char* thinning;
    const char* two_rows;
    std::vector<Label> labels;
  } cases[] = {
      {"0",
       "0",
       {{"0", upper},
        {"2", upper},
        {"4", upper},
        {"6", upper},
        {"8", upper},
        {"10", upper}}},
      {"0",
       "1",
       {{"0", upper},
        {"2", lower},
        {"4", upper},
        {"6", lower},
        {"8", upper},
        {"10", lower}}},
      {"1", "1", {{"0", upper}, {"4", upper}, {"8", upper}}},
      {"2", "0", {{"0", upper}, {"6", upper}}},
  };
  for (const auto& c : cases) {
    HistogramFixture f;
    f.tables.settings.Set(histogram_row::kClasses, classes_field::kThinning,
                          c.thinning);
    f.tables.settings.Set(histogram_row::kClasses, classes_field::kTwoRows,
                          c.two_rows);
    const RecordingCanvas canvas = f.Draw();
    std::vector<Label> labels;
    for (const auto& t : canvas.texts) {
      if (t.h == HAlign::kCenter && t.v == VAlign::kTop) {
        const int row = Near(t.at.y, Dy(110.5))         ? upper
                        : Near(t.at.y, Dy(110.5 + 2.8)) ? lower
                                                        : -1;
        labels.push_back({t.text, row});
      }
    }
    EXPECT_EQ(labels, c.labels) << c.thinning << "/" << c.two_rows;
  }
  // The labelled range spans from L + wb to R - wb.
  HistogramFixture f;
  const RecordingCanvas canvas = f.Draw();
  std::vector<int> xs;
  for (const auto& t : canvas.texts) {
    if (t.h == HAlign::kCenter && t.v == VAlign::kTop) xs.push_back(t.at.x);
  }
  ASSERT_EQ(xs.size(), 6u);
  EXPECT_TRUE(Near(xs.front(), Dx(30 + 120.0 / 7)));
  EXPECT_TRUE(Near(xs.back(), Dx(150 - 120.0 / 7)));
}

TEST(HistogramPageTest, StatisticLabelTexts) {
  const struct {
    const char* label;
    const char* value;
    int decimals;
    bool whole;
    const char* text;
  } cases[] = {
      {"n=", "50", 0, true, "n=50"},
      {"m=", "12.345", 2, false, "m=12.35"},
      {"m=", "12.345", 0, false, "m=12"},
      {"s=", "0.5", 10, false, "s=0.5000000000"},
      {"s=", "0.5", 11, false, "s=0.5"},  // beyond 10: "%g"
      {"m=", "", 2, false, "m= -"},
      {"n=", "", 0, true, "n= -"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatisticLabel(c.label, c.value, c.decimals, c.whole), c.text)
        << c.label << c.value << "/" << c.decimals;
  }

  // Written where their rows say, only when shown.
  HistogramFixture f;
  f.style.histogram_mean_decimals = 2;
  TextTable& s = f.tables.settings;
  s.Set(histogram_row::kNLabel, stat_label_field::kShow, "1");
  s.Set(histogram_row::kMeanLabel, stat_label_field::kShow, "1");
  s.Set(histogram_row::kDeviationLabel, stat_label_field::kShow, "0");
  f.tables.files.At(kAllDataRow, histogram_all_field::kMean) = "3.14159";
  f.tables.files.At(kAllDataRow, histogram_all_field::kDeviation) = "1";
  const RecordingCanvas canvas = f.Draw();
  std::vector<std::pair<DevPoint, std::string>> labels;
  for (const auto& t : canvas.texts) {
    if (t.at.y == Dy(25)) labels.push_back({t.at, t.text});
  }
  const std::vector<std::pair<DevPoint, std::string>> expected = {
      {{Dx(30), Dy(25)}, "n=10"}, {{Dx(60), Dy(25)}, "m=3.14"}};
  EXPECT_EQ(labels, expected);
}

}  // namespace
}  // namespace farn6
