#include "graph/soilchart/soil_chart_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/text/common_string_ids.h"
#include "graph/soilchart/graph_items_file.h"
#include "graph/soilchart/soil_chart_layout.h"
#include "tests/graph/soilchart/soil_chart_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
using testing::SoilChartFixture;

TEST(SoilChartPageTest, DepthScaleSetsTheMetresOfAPage) {
  // A value at mean depth 10 m on page tops 0 and 20.
  struct Case {
    const char* scale;
    double page_top;
    double y;
  };
  const Case cases[] = {
      {"100", 0, 155},                   // 10 mm a metre
      {"200", 0, 105},                   // 1/200: 5 mm a metre, 40 m a page
      {"", 0, 155},                      // not above 0: 1/100
      {"-50", 0, 155}, {"100", 5, 105},  // the page starts 5 m down
      {"500", 0, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scale) + " from " + std::to_string(c.page_top));
    SoilChartFixture fx;
    fx.soil.SetSetting(21, c.scale);
    fx.SetItem(4, 5, "0", "50");
    fx.AddFile({SoilChartFixture::Record(9.5, 10.5, {{15, "10"}})});
    fx.Draw(c.page_top);
    const auto discs = fx.Discs();
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0], fx.At(75, c.y));
  }
  SoilChartTables soil;
  soil.SetSetting(21, "200");
  EXPECT_DOUBLE_EQ(SoilChartPageSpan(soil), 40);
  EXPECT_DOUBLE_EQ((DepthAxis{0, 40}.Y(1) - DepthAxis{0, 40}.Y(0)), 5);
}

TEST(SoilChartPageTest, SamplesNearThePageAreDrawnClippedToTheGraphArea) {
  // Page 20 to 40 m: a sample ending 1.5 m above the page still draws (the
  // clip cuts it), one ending higher does not; the same below the page.
  SoilChartFixture fx;
  fx.SetItem(4, 5, "0", "50");
  fx.AddFile({
      SoilChartFixture::Record(17.0, 18.4, {{15, "10"}}),
      SoilChartFixture::Record(17.0, 18.6, {{15, "11"}}),
      SoilChartFixture::Record(41.4, 42.0, {{15, "12"}}),
      SoilChartFixture::Record(41.6, 42.0, {{15, "13"}}),
  });
  fx.Draw(20);
  const auto discs = fx.Discs();
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].x, fx.At(69 + 0.6 * 11, 0).x);
  EXPECT_EQ(discs[1].x, fx.At(69 + 0.6 * 12, 0).x);
  ASSERT_FALSE(fx.canvas.clips.empty());
  EXPECT_EQ(fx.canvas.clips[0].left, fx.At(1, 0).x);
  EXPECT_EQ(fx.canvas.clips[0].top, fx.At(0, 55).y);
  EXPECT_EQ(fx.canvas.clips[0].right, fx.At(180, 0).x);
  EXPECT_EQ(fx.canvas.clips[0].bottom, fx.At(0, 255).y);
  EXPECT_EQ(fx.canvas.clip_depth(), 0);
}

TEST(SoilChartPageTest, DepthHeadingWithOrWithoutTheStaff) {
  struct Case {
    const char* flag;
    std::vector<const char*> present;
    std::vector<const char*> absent;
    bool brackets;
  };
  const Case cases[] = {
      {"1", {"深", "さ", "標", "尺"}, {"　"}, true},
      {"0", {"深", "　", "さ"}, {"標", "尺"}, false},
      {"", {"深", "　", "さ"}, {"標", "尺"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    SoilChartFixture fx;
    fx.soil.SetSetting(36, c.flag);
    fx.Draw();
    for (const char* text : c.present) {
      EXPECT_EQ(fx.TextsOf(Sjis(text)).size(), 1u) << text;
    }
    for (const char* text : c.absent) {
      EXPECT_TRUE(fx.TextsOf(Sjis(text)).empty()) << text;
    }
    // The depth heading's characters are centred in x 1 to 8.3.
    const auto depth = fx.TextsOf(Sjis("深"));
    ASSERT_EQ(depth.size(), 1u);
    EXPECT_EQ(depth[0].at, fx.At((1 + 8.3 - 2.8) / 2, 37.4));
    // The arches above and below "標尺" meet at x 4.65.
    EXPECT_EQ(fx.HasLine(3.65, 43.9 - 0.27, 4.65, 43.9 - 0.37, 1), c.brackets);
    EXPECT_EQ(fx.HasLine(3.65, 50.9 + 0.27, 4.65, 50.9 + 0.37, 1), c.brackets);
  }
}

TEST(SoilChartPageTest, MeasurementConditionStrikesTheOtherWord) {
  struct Segment {
    double x1, x2;
  };
  struct Case {
    const char* condition;
    std::vector<Segment> struck;
    bool written;
  };
  const Case cases[] = {
      {"", {}, false},
      {"自然", {{137, 145}}, false},
      {"泥水", {{126, 134}}, false},
      {"清水", {{137, 145}, {126, 134}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    SoilChartFixture fx;
    fx.soil.SetSetting(13, Sjis(c.condition));
    fx.Draw();
    int strikes = 0;
    for (const auto& l : fx.LinesOfWidth(1)) {
      const bool at_strike =
          l.from.y == l.to.y &&
          (l.from.y == fx.At(0, 32).y || l.from.y == fx.At(0, 33).y) &&
          l.from.x >= fx.At(126, 0).x && l.to.x <= fx.At(145, 0).x;
      if (at_strike) ++strikes;
    }
    EXPECT_EQ(strikes, static_cast<int>(c.struck.size() * 2));
    for (const Segment& s : c.struck) {
      EXPECT_TRUE(fx.HasLine(s.x1, 32, s.x2, 32, 1));
      EXPECT_TRUE(fx.HasLine(s.x1, 33, s.x2, 33, 1));
    }
    if (c.written) {
      const auto text = fx.TextsOf(Sjis(c.condition));
      ASSERT_EQ(text.size(), 1u);
      EXPECT_EQ(text[0].at, fx.At(148, 32.5 - 1.4));
    }
  }
}

TEST(SoilChartPageTest, GridIsOneCallPerLineInItsStyle) {
  SoilChartFixture fx;
  fx.settings.grid5_width = 6;
  fx.settings.grid5_colour = "0x666666";
  fx.settings.grid1_width = 7;
  fx.settings.grid1_colour = "0xcccccc";
  fx.Draw();
  // Vertical: 130 inside the figures and figure 5's right edge; 23 of them
  // every fifth millimetre. Horizontal: 200, 40 every fifth, of which the
  // four every 50 mm are solid separator lines.
  EXPECT_EQ(fx.LinesOfWidth(6).size(), 23u + 36u);
  EXPECT_EQ(fx.LinesOfWidth(7).size(), 108u + 160u);
  for (const auto& l : fx.LinesOfWidth(6)) EXPECT_EQ(l.pen.color, 0x666666u);
  EXPECT_TRUE(fx.HasLine(44, 105, 179, 105, 1));
  EXPECT_TRUE(fx.HasLine(179, 55, 179, 255, 6));
  EXPECT_TRUE(fx.HasLine(69, 35, 69, 255, 1));  // figure 1's right edge
  EXPECT_TRUE(fx.HasLine(49, 55, 49, 255, 6));
  EXPECT_TRUE(fx.HasLine(44, 56, 179, 56, 7));

  // Dashed: each grid line still one call of the dashed-line primitive,
  // which strokes it.
  SoilChartFixture dashed;
  dashed.settings.grid1_width = 7;
  dashed.settings.grid1_solid = 3;
  dashed.settings.grid1_gap = 2;
  dashed.Draw();
  EXPECT_GT(dashed.LinesOfWidth(7).size(), 268u);
}

TEST(SoilChartPageTest, HeadingBlockAndWaterLevel) {
  struct Case {
    const char* survey2;
    const char* level;
    const char* water;
  };
  const Case cases[] = {
      {"", "-1.50", "GL-1.50 m"},
      {"第2工区", "不明", "GL不明"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SoilChartFixture fx;
    fx.soil.SetSetting(1, Sjis("調査件名"));
    fx.soil.SetSetting(2, Sjis(c.survey2));
    fx.soil.SetSetting(5, "B-1");
    fx.soil.SetSetting(7, "12.30");
    fx.soil.SetSetting(11, "GL");
    fx.soil.SetSetting(12, Sjis(c.level));
    fx.Draw();
    const auto survey1 = fx.TextsOf(Sjis("調査件名"));
    ASSERT_EQ(survey1.size(), 1u);  // the label is spread, one by one
    EXPECT_EQ(survey1[0].v, VAlign::kBottom);
    EXPECT_EQ(survey1[0].font.face, "F2");
    EXPECT_EQ(survey1[0].at, fx.At(18, c.survey2[0] ? 18.2 - 2.8 : 18.2));
    const auto point = fx.TextsOf("B-1 12.30");
    ASSERT_EQ(point.size(), 1u);
    EXPECT_EQ(point[0].at, fx.At(35, 28.4));
    const auto water = fx.TextsOf(Sjis(c.water));
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0].at, fx.At(44, 32.5 - 1.4));
    EXPECT_EQ(water[0].font.face, "F3");
  }
}

TEST(SoilChartPageTest, FrameLinesOfTheForm) {
  SoilChartFixture fx;
  fx.settings.title_underline_width = 5;
  fx.settings.title_underline_gap = 0;  // solid: one line each
  fx.Draw();
  struct Rule {
    double x1, y1, x2, y2;
    int width;
  };
  const int frame = testing::kFrameWidth, separator = 1;
  const Rule rules[] = {
      {1, 30, 179, 30, frame},
      {1, 35, 179, 35, separator},
      {1, 55, 179, 55, frame},
      {1, 255, 179, 255, frame},
      {1, 269, 179, 269, frame},
      {44, 47, 69, 47, separator},
      {99, 47, 179, 47, separator},
      {8.3, 35, 8.3, 255, separator},
      {16.7, 35, 16.7, 255, separator},
      {26, 35, 26, 255, separator},
      {44, 35, 44, 255, separator},
      {36, 30, 36, 255, separator},
      {90, 30, 90, 35, separator},
      {124, 30, 124, 35, separator},
      {44, 39, 69, 39, separator},
      {44, 43, 69, 43, separator},
      {16, 20, 110, 20, 5},
      {133, 20, 180, 20, 5},
  };
  for (const Rule& r : rules) {
    EXPECT_TRUE(fx.HasLine(r.x1, r.y1, r.x2, r.y2, r.width))
        << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
  }
  // The notes below the graph area, the company name below the form.
  fx.soil.SetSetting(29, "n1");
  fx.soil.SetSetting(31, "n3");
  fx.soil.SetSetting(39, "co");
  fx.canvas = RecordingCanvas(254);
  fx.Draw();
  const auto label = fx.TextsOf(Sjis("特記事項"));
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].at, fx.At(1, 255.6));
  ASSERT_EQ(fx.TextsOf("n1").size(), 1u);
  EXPECT_EQ(fx.TextsOf("n1")[0].at, fx.At(18, 258.95));
  ASSERT_EQ(fx.TextsOf("n3").size(), 1u);
  EXPECT_EQ(fx.TextsOf("n3")[0].at, fx.At(18, 265.65));
  ASSERT_EQ(fx.TextsOf("co").size(), 1u);
  EXPECT_EQ(fx.TextsOf("co")[0].at, fx.At(1, 270));
}

TEST(SoilChartPageTest, TitleFrameOnlyWhenAsked) {
  for (const char* flag : {"1", "0"}) {
    SCOPED_TRACE(flag);
    SoilChartFixture fx;
    fx.settings.title_position = 10;
    fx.soil.SetSetting(24, flag);
    fx.Draw();
    const bool framed = flag[0] == '1';
    EXPECT_EQ(fx.HasLine(1, 6, 180.6, 6, testing::kFrameWidth), framed);
    EXPECT_EQ(fx.HasLine(1, 14, 180.6, 14, testing::kFrameWidth), framed);
    EXPECT_EQ(fx.HasLine(34, 6, 34, 14, 1), framed);
    // The title's first character at x 49 in the band 6 to 14.
    const auto title = fx.TextsOf(Sjis("土"));
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title[0].at, fx.At(49, 10 - 1.4));
    EXPECT_EQ(title[0].font.face, "F1");
  }
}

TEST(SoilChartPageTest, ItemHeadingsInTheirBands) {
  SoilChartFixture fx;
  namespace f = item_field;
  TextTable& items = fx.soil.items;
  // Item 4: band 38 to 41 in figure 2 (x 69).
  items.Set(4, f::kSymbol, "4");
  items.Set(4, f::kLegendLeft, "0.3");
  items.Set(4, f::kTestName, "ABCD");
  items.Set(4, f::kTestAlign, "1");
  items.Set(4, f::kTestLeft, "2.6");
  items.Set(4, f::kTestRight, "13.9");
  items.Set(4, f::kVariable, "wn");
  items.Set(4, f::kVariableLeft, "14.2");
  items.Set(4, f::kUnit, "pic");
  items.Set(4, f::kUnitAlign, "2");
  items.Set(4, f::kUnitLeft, "17.3");
  items.Set(4, f::kUnitRight, "20.3");
  items.Set(4, f::kFrom, "0");
  items.Set(4, f::kTo, "150");
  items.Set(4, f::kStep, "50");
  // Item 1 has no heading, only its scale on the upper line.
  items.Set(1, f::kTestName, "ZZ");
  items.Set(1, f::kFrom, "0");
  items.Set(1, f::kTo, "100");
  items.Set(1, f::kStep, "50");
  fx.settings.item_bitmap_folder = "/pictures";
  fx.canvas.bitmap_size = {30, 10};
  fx.Draw();
  const double text_top = 38 + (3 - 2.8) / 2;
  const auto legend = fx.TextsOf(Sjis("▲"));
  ASSERT_EQ(legend.size(), 1u);
  EXPECT_EQ(legend[0].at, fx.At(69.3, text_top));
  EXPECT_EQ(legend[0].font.face, "F3");
  const auto a = fx.TextsOf("A");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].at, fx.At(71.6, text_top));
  const auto d = fx.TextsOf("D");
  ASSERT_EQ(d.size(), 1u);
  // Spread by bytes: (13.9 - 2.6 - 2.8) / 2 apart.
  EXPECT_EQ(d[0].at, fx.At(71.6 + 3 * 4.25, text_top));
  const auto wn = fx.TextsOf("wn");
  ASSERT_EQ(wn.size(), 1u);
  EXPECT_EQ(wn[0].at, fx.At(83.2, text_top));
  ASSERT_EQ(fx.canvas.bitmaps.size(), 1u);
  EXPECT_NE(fx.canvas.bitmaps[0].path.find("pic"), std::string::npos);
  EXPECT_TRUE(fx.TextsOf("ZZ").empty());
  // Scales at 80 %: 8 × 254 / 90 = 22 units, standing on their lines.
  for (const char* tick : {"50", "100", "150"}) {
    const auto t = fx.TextsOf(tick);
    ASSERT_FALSE(t.empty()) << tick;
    EXPECT_EQ(t[0].font.height, 22);
    EXPECT_EQ(t[0].v, VAlign::kBottom);
  }
  // A label is centred on its value; at a figure's edge it ends (or
  // starts) 0.4 mm inside it, its value at its end: the next figure's
  // scale ends on the same rule. A byte is 1.1 mm wide.
  EXPECT_EQ(fx.TextsOf("150")[0].at, fx.At(99 - 0.4 - 3.3, 55));
  EXPECT_EQ(fx.TextsOf("100")[0].at, fx.At(69 - 0.4 - 3.3, 47));  // item 1
  EXPECT_EQ(fx.TextsOf("50")[0].at, fx.At(56.5 - 1.1, 47));
  const auto zeros = fx.TextsOf("0");
  ASSERT_EQ(zeros.size(), 2u);
  EXPECT_EQ(zeros[0].at, fx.At(44 + 0.4, 47));
  EXPECT_EQ(zeros[1].at, fx.At(69 + 0.4, 55));
}

// The factory items of every figure: each scale label stands at its value
// within its figure and no two label boxes touch, however the scales of
// neighbouring figures meet.
TEST(SoilChartPageTest, ScaleLabelsOfTheFactoryItemsNeverTouch) {
  SoilChartFixture fx;
  ASSERT_TRUE(LoadDefaultGraphItems(
                  testing::SourceDir() / "resources/install/dDflt.gfd", fx.soil,
                  /*always=*/true)
                  .empty());
  // Scales crowded on purpose as well: ticks every step of a narrow figure.
  for (const auto& [k, from, to, step] :
       {std::tuple{7, "0", "4", "0.5"}, std::tuple{13, "0", "50", "5"}}) {
    SoilChartFixture crowded;
    crowded.soil = fx.soil;
    crowded.soil.items.Set(k, item_field::kFrom, from);
    crowded.soil.items.Set(k, item_field::kTo, to);
    crowded.soil.items.Set(k, item_field::kStep, step);
    for (SoilChartFixture* f : {&fx, &crowded}) {
      f->canvas = RecordingCanvas{254};
      f->Draw();
      struct Box {
        int left, right, bottom;
        std::string text;
      };
      std::vector<Box> boxes;
      for (const auto& t : f->canvas.texts) {
        if (t.font.height != 22) continue;  // the scales' font
        const int width = static_cast<int>(t.text.size()) * 11;
        const int left = t.h == HAlign::kLeft    ? t.at.x
                         : t.h == HAlign::kRight ? t.at.x - width
                                                 : t.at.x - width / 2;
        boxes.push_back({left, left + width, t.at.y, t.text});
        // Within the figures.
        EXPECT_GE(left, f->At(44, 0).x) << t.text;
        EXPECT_LE(left + width, f->At(179, 0).x) << t.text;
      }
      ASSERT_GT(boxes.size(), 20u);
      for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          const Box& a = boxes[i];
          const Box& b = boxes[j];
          if (a.bottom != b.bottom) continue;  // the other scale line
          EXPECT_TRUE(a.right < b.left || b.right < a.left)
              << a.text << " touches " << b.text;
        }
      }
    }
  }
}

TEST(SoilChartPageTest, FontThatCannotBeMadeIsReported) {
  SoilChartFixture fx;
  fx.canvas.refused_faces = {"F3"};
  const Messages messages = fx.Draw();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].id, common_string::kCantCreateFont);
}

}  // namespace
}  // namespace farn6
