#include "graph/app/graph_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "graph/settings/graph_footer.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

GraphFonts Fonts() {
  GraphFonts fonts{};
  for (int n = 1; n <= kGraphFontCount; ++n) {
    fonts[n - 1].face = "F" + std::to_string(n);
    fonts[n - 1].size = 8;
  }
  return fonts;
}

// The footer block of `kind`: "-" page "-" from the paper's top at 250 mm
// and its left edge at 30 mm, or below the reference line at 4 mm.
void SetFooter(SoilChartTables& soil, ChartKind kind, bool below_line) {
  const int b = GraphFooterBase(kind);
  const char* lines[] = {"-", "1",  "-",  below_line ? "1" : "0", "250", "4",
                         "0", "30", "105"};
  for (int i = 0; i < 9; ++i) soil.SetSetting(b + 1 + i, lines[i]);
}

TEST(GraphPageTest, EachChartDrawsItsOwnFooterBelowItsOwnLine) {
  // 254 dpi: 10 device units a mm; margins left 5, top 5.
  struct Case {
    ChartKind kind;
    const char* frame_top;
    const char* frame_height;
    int footer_y;  // device
  };
  const Case cases[] = {
      // Soil chart: 269 + 4 below its bottom line.
      {ChartKind::kSoilChart, "", "", (5 + 273) * 10 + 50 + 21},
      // Scatter: frame 30 + |-150|.
      {ChartKind::kScatter, "30", "-150", (5 + 184) * 10 + 50 + 21},
      // Histogram: the frame's defaults 30 and 80 stand in for no numbers.
      {ChartKind::kHistogram, "x", "", (5 + 114) * 10 + 50 + 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    GraphTables tables;
    for (ChartKind k :
         {ChartKind::kSoilChart, ChartKind::kScatter, ChartKind::kHistogram})
      SetFooter(tables.soil, k, k == c.kind);
    tables.scatter.settings.Set(1, 1, c.frame_top);
    tables.scatter.settings.Set(1, 3, c.frame_height);
    tables.histogram.settings.Set(1, 1, c.frame_top);
    tables.histogram.settings.Set(1, 3, c.frame_height);
    const GraphSettings settings;
    const GraphFonts fonts = Fonts();
    RecordingCanvas canvas(254);
    const Messages messages = DrawGraphPage(canvas, {.tables = tables,
                                                     .kind = c.kind,
                                                     .settings = settings,
                                                     .fonts = fonts,
                                                     .page = 2});
    EXPECT_TRUE(messages.empty());
    // The footer is the page's last text.
    ASSERT_FALSE(canvas.texts.empty());
    const auto& footer = canvas.texts.back();
    EXPECT_EQ(footer.text, "-2-");
    EXPECT_EQ(footer.font.face, "F7");
    EXPECT_EQ(footer.at.x, 300);
    EXPECT_NEAR(footer.at.y, c.footer_y, 1);
  }
}

TEST(GraphPageTest, SoilChartShowsTheCompanyNameBelowItsBottomLine) {
  GraphTables tables;
  tables.soil.SetSetting(39, Sjis("調査株式会社"));
  GraphSettings settings;
  settings.company_position = "2.5";
  settings.top_margin = 10;
  settings.left_margin = 20;
  const GraphFonts fonts = Fonts();
  RecordingCanvas canvas(254);
  DrawGraphPage(canvas, {.tables = tables,
                         .kind = ChartKind::kSoilChart,
                         .settings = settings,
                         .fonts = fonts,
                         .page = 1});
  // The form draws its own texts; the name is the only one at its place.
  std::vector<RecordingCanvas::TextCall> names;
  for (const auto& text : canvas.texts) {
    if (text.text == Sjis("調査株式会社")) names.push_back(text);
  }
  ASSERT_EQ(names.size(), 1u);
  const auto& name = names[0];
  EXPECT_EQ(name.text, Sjis("調査株式会社"));
  EXPECT_EQ(name.font.face, "F2");
  EXPECT_NEAR(name.at.x, (20 + 1) * 10, 1);
  EXPECT_NEAR(name.at.y, (5 + 269 + 2.5) * 10 + 100 + 21, 1);
  EXPECT_EQ(name.v, VAlign::kTop);

  // Scatter plots and histograms have no company name.
  RecordingCanvas scatter(254);
  DrawGraphPage(scatter, {.tables = tables,
                          .kind = ChartKind::kScatter,
                          .settings = settings,
                          .fonts = fonts,
                          .page = 1});
  for (const auto& text : scatter.texts)
    EXPECT_NE(text.text, Sjis("調査株式会社"));
}

}  // namespace
}  // namespace farn6
