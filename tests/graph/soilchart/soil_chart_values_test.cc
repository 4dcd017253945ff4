#include "graph/soilchart/soil_chart_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/graph/soilchart/soil_chart_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
using testing::SoilChartFixture;

// Item 4 (figure 2, x 69 to 99) on 0..50: x = 69 + 0.6 v. Item 7 (figure
// 3, x 99 to 124) holds the N values on 0..50: x = 99 + 0.5 N. At 1/100
// from depth 0, y = 55 + 10 d.
constexpr int kValueItem = 4, kValueField = 15;
constexpr int kNItem = 7;

std::string Value(double top, const std::string& value) {
  return SoilChartFixture::Record(top, top + 1, {{kValueField, value}});
}
std::string NValue(const std::string& depth, const std::string& n) {
  return SoilChartFixture::Record(
      0, 0, {{1, depth}, {2, n}, {4, "_"}, {5, "_"}, {6, "_"}});
}

struct Segment {
  double x1, y1, x2, y2;
};

TEST(SoilChartDataTest, PointsOfOneFileJoinOnlyDownwardAndAcrossGaps) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> files;
    bool join;
    std::vector<Segment> joins;
    size_t symbols;
  };
  const Case cases[] = {
      {"a missing value leaves a gap joined to the last drawn point",
       {{Value(1, "10"), Value(2, "_"), Value(3, "30")}},
       true,
       {{75, 70, 87, 90}},
       2},
      {"a point above the previous one is drawn but not joined",
       {{Value(1, "10"), Value(5, "20"), Value(3, "30")}},
       true,
       {{75, 70, 81, 110}},
       3},
      {"a second file starts a new line",
       {{Value(1, "10")}, {Value(3, "30")}},
       true,
       {},
       2},
      {"an item not joined draws symbols only",
       {{Value(1, "10"), Value(3, "30")}},
       false,
       {},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartFixture fx;
    fx.SetItem(kValueItem, 5, "0", "50", c.join);
    for (const auto& records : c.files) fx.AddFile(records);
    fx.Draw();
    EXPECT_EQ(fx.Discs().size(), c.symbols);
    const auto joins = fx.LinesOfWidth(testing::kPolylineWidth);
    ASSERT_EQ(joins.size(), c.joins.size());
    for (size_t i = 0; i < joins.size(); ++i) {
      EXPECT_EQ(joins[i].from, fx.At(c.joins[i].x1, c.joins[i].y1));
      EXPECT_EQ(joins[i].to, fx.At(c.joins[i].x2, c.joins[i].y2));
    }
  }
}

TEST(SoilChartDataTest, NValuesBreakArrowBeyondTheScaleAndMarkZero) {
  struct Case {
    const char* name;
    std::vector<std::string> records;
    std::vector<Segment> joins;
    std::vector<Segment> marks;  // in the symbol width
  };
  const Case cases[] = {
      {"a trailing _ starts a new line at its point",
       {NValue("1.15", "10"), NValue("2.15", "20_"), NValue("3.15", "30")},
       {{109, 76.5, 114, 86.5}},
       {}},
      {"N 60 on 0 to 50: an arrow at the right edge, joins 1.65 mm short",
       {NValue("1.15", "10"), NValue("2.15", "60"), NValue("3.15", "20")},
       {{104, 66.5, 124, 74.85}, {124, 78.15, 109, 86.5}},
       {{124, 76.5, 120, 76.5}, {124, 76.5, 121, 76.2}}},
      {"50 blows over 10 cm is N 150, beyond the scale",
       {NValue("1.15", "50/10")},
       {},
       {{124, 66.5, 120, 66.5}, {124, 66.5, 121, 66.2}}},
      {"N 0 sits on the scale's 0 with a line to the right",
       {NValue("1.15", "0")},
       {},
       {{99, 66.5, 103, 66.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartFixture fx;
    fx.SetItem(kNItem, kNValueQuantity, "0", "50");
    fx.AddFile(c.records);
    fx.Draw();
    EXPECT_EQ(fx.Discs().size(), c.records.size());
    const auto joins = fx.LinesOfWidth(testing::kPolylineWidth);
    ASSERT_EQ(joins.size(), c.joins.size());
    for (size_t i = 0; i < joins.size(); ++i) {
      EXPECT_EQ(joins[i].from, fx.At(c.joins[i].x1, c.joins[i].y1));
      EXPECT_EQ(joins[i].to, fx.At(c.joins[i].x2, c.joins[i].y2));
    }
    for (const Segment& m : c.marks) {
      EXPECT_TRUE(fx.HasLine(m.x1, m.y1, m.x2, m.y2, testing::kSymbolWidth))
          << m.x1 << "," << m.y1 << " " << m.x2 << "," << m.y2;
    }
  }
}

// wn 180.5 on a scale of 0 to 150 (figure 2, x 69 to 99) is no e of the
// next figure: it is marked at its own figure's right edge with the arrow
// of an N value beyond the scale, and a value below the scale at the left
// edge; every join and arrow is clipped to the figure.
TEST(SoilChartDataTest, ValuesBeyondTheScaleStayInTheirFigure) {
  SoilChartFixture fx;
  fx.SetItem(4, 7, "0", "150");
  fx.AddFile({
      SoilChartFixture::Record(1, 2, {{15, "30"}}),     // y 70, x 75
      SoilChartFixture::Record(3, 4, {{15, "180.5"}}),  // y 90
      SoilChartFixture::Record(5, 6, {{15, "-15"}}),    // y 110
  });
  fx.Draw();
  const auto discs = fx.Discs();
  ASSERT_EQ(discs.size(), 3u);
  EXPECT_EQ(discs[0], fx.At(75, 70));
  EXPECT_EQ(discs[1], fx.At(99, 90));
  EXPECT_EQ(discs[2], fx.At(69, 110));
  // Arrows pointing out of the figure.
  EXPECT_TRUE(fx.HasLine(99, 90, 95, 90, testing::kSymbolWidth));
  EXPECT_TRUE(fx.HasLine(99, 90, 96, 89.7, testing::kSymbolWidth));
  EXPECT_TRUE(fx.HasLine(69, 110, 73, 110, testing::kSymbolWidth));
  EXPECT_TRUE(fx.HasLine(69, 110, 72, 109.7, testing::kSymbolWidth));
  // Joins stop short of the arrows.
  EXPECT_TRUE(fx.HasLine(75, 70, 99, 90 - 1.65, testing::kPolylineWidth));
  EXPECT_TRUE(
      fx.HasLine(99, 90 + 1.65, 69, 110 - 1.65, testing::kPolylineWidth));
  // Each line under the figure's clip, within the graph area's.
  const DevRect figure{fx.At(69, 55).x, fx.At(69, 55).y, fx.At(99, 255).x,
                       fx.At(99, 255).y};
  int figure_clips = 0;
  for (const DevRect& clip : fx.canvas.clips) figure_clips += clip == figure;
  EXPECT_EQ(figure_clips, 6);  // two arrows of two lines, two joins
  EXPECT_EQ(fx.canvas.clip_depth(), 0);
}

TEST(SoilChartDataTest, ARecordWithoutSampleDepthsDrawsOnlyItsNValue) {
  SoilChartFixture fx;
  fx.SetItem(kValueItem, 5, "0", "50");
  fx.SetItem(kNItem, kNValueQuantity, "0", "50");
  fx.AddFile({SoilChartFixture::Record(1, 2,
                                       {{1, "1.15"},
                                        {2, "10"},
                                        {3, "T-1"},
                                        {4, "_"},
                                        {6, "_"},
                                        {kValueField, "20"},
                                        {8, "25"},
                                        {9, "25"},
                                        {10, "25"},
                                        {11, "25"}})});
  fx.SetItem(1, 0, "0", "100");
  fx.Draw();
  const auto discs = fx.Discs();
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0], fx.At(104, 66.5));
  EXPECT_TRUE(fx.TextsOf("T-1").empty());
  // No sample marks across the sample column, no composition bar.
  for (const auto& l : fx.canvas.lines) {
    EXPECT_FALSE(l.from.x == fx.At(36, 0).x && l.to.x == fx.At(44, 0).x);
  }
  // No clay hatching across the sample's band.
  EXPECT_FALSE(fx.HasLine(44, 65.6, 69, 65.6, 1));
}

TEST(SoilChartDataTest, ScaleWithoutWidthPlacesValuesAtZero) {
  SoilChartFixture fx;
  fx.SetItem(kValueItem, 5, "10", "10");
  fx.SetItem(kNItem, kNValueQuantity, "50", "50");
  fx.AddFile({Value(1, "10"), NValue("3.15", "60")});
  fx.Draw();
  const auto discs = fx.Discs();
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0], fx.At(0, 70));
  EXPECT_EQ(discs[1], fx.At(0, 86.5));
  // Neither an arrow nor a join shows.
  EXPECT_TRUE(fx.LinesOfWidth(testing::kSymbolWidth).empty());
}

TEST(SoilChartDataTest, SampleLabelsOncePerTopDepth) {
  SoilChartFixture fx;
  fx.soil.SetSetting(25, "1");
  fx.soil.SetSetting(26, "2");
  const std::string name = Sjis("砂質土");
  fx.AddFile({
      SoilChartFixture::Record(1, 2, {{3, "T-1"}, {12, name}}),
      SoilChartFixture::Record(1, 1.5, {{3, "T-1"}, {12, name}}),
      SoilChartFixture::Record(3, 4, {{3, "T-2"}, {12, name}}),
  });
  fx.Draw();
  EXPECT_EQ(fx.TextsOf("T-1").size(), 1u);
  EXPECT_EQ(fx.TextsOf("T-2").size(), 1u);
  EXPECT_EQ(fx.TextsOf(" 1.00").size(), 1u);
  EXPECT_EQ(fx.TextsOf(" 2.00").size(), 1u);
  EXPECT_TRUE(fx.TextsOf(" 1.50").empty());
  EXPECT_EQ(fx.TextsOf(name).size(), 2u);
  // Every record still marks its depths.
  int marks = 0;
  for (const auto& l : fx.canvas.lines) {
    if (l.from.x == fx.At(36, 0).x && l.to.x == fx.At(44, 0).x) ++marks;
  }
  EXPECT_EQ(marks, 6);
}

TEST(SoilChartDataTest, DepthLabelsFollowTheirPlacement) {
  // The sample runs from 3 m (y 85) to `bottom` m; the one before it (0.1 m
  // long) ends at `previous_bottom` m. Font 4 is 2.8 mm high; every label
  // is written from the top of its box.
  struct Case {
    const char* name;
    const char* top_place;
    const char* bottom_place;
    double previous_bottom;  // 0: no sample before
    double bottom;
    double top_at;     // y of the top label's box top, 0 not printed
    double bottom_at;  // the same for the bottom label
    double number_at;
  };
  const Case cases[] = {
      {"above and below as set", "1", "2", 0, 5, 85 - 2.8, 105, 105 - 2.8},
      {"below and above as set", "2", "1", 0, 5, 85, 105 - 2.8, 105 - 5.6},
      {"not printed", "3", "3", 0, 5, 0, 0, 105 - 2.8},
      {"automatic: room above", "0", "0", 2, 5, 85 - 2.8, 105, 105 - 2.8},
      // 2.90 of the sample before finds no room: below its line it would
      // cross the mark at 3 m, above it that sample's own top mark.
      {"automatic: no room above, room below", "0", "0", 2.9, 5, 85, 105,
       105 - 2.8},
      {"set above, no room: below", "1", "0", 2.5, 5, 85, 105, 105 - 2.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartFixture fx;
    fx.soil.SetSetting(25, c.top_place);
    fx.soil.SetSetting(26, c.bottom_place);
    std::vector<std::string> records;
    if (c.previous_bottom > 0) {
      records.push_back(
          SoilChartFixture::Record(c.previous_bottom - 0.1, c.previous_bottom));
    }
    records.push_back(SoilChartFixture::Record(3, c.bottom, {{3, "S"}}));
    fx.AddFile(records);
    fx.Draw();
    const auto expect_at = [&](const std::string& text, double y) {
      const auto t = fx.TextsOf(text);
      if (y == 0) {
        EXPECT_TRUE(t.empty()) << text;
        return;
      }
      ASSERT_EQ(t.size(), 1u) << text;
      EXPECT_EQ(t[0].v, VAlign::kTop);
      EXPECT_EQ(t[0].h, HAlign::kCenter);
      EXPECT_EQ(t[0].at, fx.At(40, y)) << text;
    };
    expect_at(" 3.00", c.top_at);
    expect_at(" 5.00", c.bottom_at);
    expect_at("S", c.number_at);
  }
}

// At 1/100 whatever the placement: thin samples close together, the page's
// top and bottom; no two labels of the sample column overlap and none
// leaves the graph area.
TEST(SoilChartDataTest, SampleColumnLabelsNeverOverlap) {
  for (const char* top : {"0", "1", "2"}) {
    for (const char* bottom : {"0", "1", "2"}) {
      SCOPED_TRACE(std::string(top) + "/" + bottom);
      SoilChartFixture fx;
      fx.soil.SetSetting(25, top);
      fx.soil.SetSetting(26, bottom);
      std::vector<std::string> records;
      // From above the page's top (page 2 starts at 20 m) to below its end.
      for (double d = 19.0; d < 41.0; d += 0.7) {
        const double length = std::fmod(d * 10, 3) < 1 ? 0.35 : 0.3;
        records.push_back(SoilChartFixture::Record(
            d, d + length,
            {{3, "P-" + std::to_string(static_cast<int>(d * 10))}}));
        // One starting where the other ends: "2.80/3.15" of a sheet.
        records.push_back(
            SoilChartFixture::Record(d + length, d + length + 0.35));
      }
      fx.AddFile(records);
      fx.Draw(20);
      struct Box {
        int top, bottom;
        std::string text;
      };
      std::vector<Box> boxes;
      for (const auto& t : fx.canvas.texts) {
        if (t.at.x != fx.At(40, 0).x) continue;
        ASSERT_EQ(t.v, VAlign::kTop);
        boxes.push_back({t.at.y, t.at.y + t.font.height, t.text});
        EXPECT_GE(t.at.y, fx.At(0, 55).y) << t.text;
        EXPECT_LE(t.at.y + t.font.height, fx.At(0, 255).y) << t.text;
      }
      ASSERT_GT(boxes.size(), 30u);
      for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_TRUE(boxes[i].bottom <= boxes[j].top ||
                      boxes[j].bottom <= boxes[i].top)
              << boxes[i].text << " on " << boxes[j].text;
        }
      }
    }
  }
}

TEST(SoilChartDataTest, SampleDepthsAsElevationsOfTheirFile) {
  SoilChartFixture fx;
  fx.soil.SetSetting(37, "1");
  fx.soil.SetSetting(25, "1");
  fx.soil.SetSetting(26, "2");
  fx.AddFile({SoilChartFixture::Record(1, 2)}, "10.00");
  fx.AddFile({SoilChartFixture::Record(3, 4)});  // no elevation: no label
  fx.Draw();
  EXPECT_EQ(fx.TextsOf(" 9.00").size(), 1u);
  EXPECT_EQ(fx.TextsOf(" 8.00").size(), 1u);
  for (const char* depth : {" 3.00", " 4.00", " 1.00", " 2.00"}) {
    EXPECT_TRUE(fx.TextsOf(depth).empty()) << depth;
  }
}

TEST(SoilChartDataTest, AtSignSplitsAGroundMaterialName) {
  struct Case {
    const char* name;
    const char* second;
    std::string drawn;
  };
  const Case cases[] = {
      {"ab@cd", "", "ab\ncd"},
      {"ab@", "(CH)", "ab\n(CH)"},
      {"ab", "(CH)", "ab\n(CH)"},
      // "@" as the trail byte of a double-byte character is no split.
      {"\x83\x40", "", "\x83\x40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartFixture fx;
    fx.AddFile(
        {SoilChartFixture::Record(1, 2, {{12, c.name}, {13, c.second}})});
    fx.Draw();
    EXPECT_EQ(fx.TextsOf(c.drawn).size(), 1u);
  }
}

TEST(SoilChartDataTest, GroundMaterialNamesStackWithoutOverlap) {
  // The column takes 7 bytes a line here, so each name is two lines,
  // 5.6 mm high.
  SoilChartFixture fx;
  const std::string name = "ABCDEFGHIJ";
  fx.AddFile({
      SoilChartFixture::Record(1.0, 1.2, {{12, name}}),
      SoilChartFixture::Record(1.2, 1.4, {{12, name}, {13, "x"}}),
      SoilChartFixture::Record(3.0, 3.2, {{12, name}}),
  });
  fx.Draw();
  std::vector<RecordingCanvas::TextCall> names;
  for (const auto& t : fx.canvas.texts) {
    if (t.text.rfind(name, 0) == 0) names.push_back(t);
  }
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].at.y, fx.At(0, 67).y - 56);  // ends on its bottom mark
  EXPECT_EQ(names[1].at.y, fx.At(0, 67).y);       // starts below the first
  EXPECT_EQ(names[1].text, name + "\nx");
  EXPECT_EQ(names[2].at.y, fx.At(0, 87).y - 56);
  EXPECT_EQ(names[0].at.x, fx.At(26, 0).x + 1);
}

TEST(SoilChartDataTest, TestConditionLabelsBesideTheirPoints) {
  // Item 5 (figure 2) of quantity 35 shares item 4's scale 0..50; a value
  // of 10 lies at x 75, one of 45 at x 96, beyond 0.2 × 69 + 0.8 × 99 = 93.
  struct Case {
    const char* name;
    const char* condition;
    const char* side;
    const char* place;
    const char* value;
    const char* printed;  // nullptr: nothing
    HAlign h;
    VAlign v;
    double text_y;  // point at y 70, h = 2.8
    double bar_y;   // < 0: no bar
    double bar_x;
  };
  const Case cases[] = {
      {"automatic left of the figure's far fifth", "UU", "0", "0", "10", "UU",
       HAlign::kLeft, VAlign::kBottom, 69, -1, 0},
      {"automatic right-aligned near the right edge", "UU", "0", "2", "45",
       "UU", HAlign::kRight, VAlign::kTop, 71, -1, 0},
      {"a hyphen: the text before it, barred", "CU-", "2", "0", "10", "CU",
       HAlign::kLeft, VAlign::kBottom, 69, 70 - 1 - 1.1 * 2.8, 75},
      {"a full-width hyphen, right side, centred", "ＣＵ－", "1", "1", "10",
       "ＣＵ", HAlign::kRight, VAlign::kTop, 70 - 1.4, 70 - 0.6 * 2.8,
       75 - 4 * 2.8 / 2},
      {"not printed", "UU", "3", "0", "10", nullptr, HAlign::kLeft,
       VAlign::kTop, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartFixture fx;
    fx.SetItem(4, 5, "0", "50");
    fx.SetItem(5, 35, "", "50");
    fx.soil.items.Set(5, item_field::kTestName, Sjis("一軸圧縮試験"));
    fx.soil.SetSetting(27, c.side);
    fx.soil.SetSetting(28, c.place);
    fx.AddFile({SoilChartFixture::Record(
        1, 2, {{14, Sjis(c.condition)}, {16, c.value}})});
    fx.Draw();
    const std::string condition = Sjis(c.condition);
    const std::string printed = c.printed ? Sjis(c.printed) : "";
    const double x = 69 + 0.6 * std::stod(c.value);
    std::vector<RecordingCanvas::TextCall> labels;
    for (const auto& t : fx.canvas.texts) {
      if (t.font.face == "F4" && !t.text.empty() &&
          (t.text == printed || t.text == condition || t.text == "UU")) {
        labels.push_back(t);
      }
    }
    if (c.printed == nullptr) {
      EXPECT_TRUE(labels.empty());
      continue;
    }
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, printed);
    EXPECT_EQ(labels[0].h, c.h);
    EXPECT_EQ(labels[0].v, c.v);
    EXPECT_EQ(labels[0].at, fx.At(x, c.text_y));
    bool bar = false;
    for (const auto& l : fx.LinesOfWidth(testing::kSeparatorWidth)) {
      if (l.from == fx.At(c.bar_x, c.bar_y) &&
          l.to == fx.At(c.bar_x + 2 * 2.8, c.bar_y)) {
        bar = true;
      }
    }
    EXPECT_EQ(bar, c.bar_y >= 0);
  }
}

TEST(SoilChartDataTest, ConditionLabelsOnlyWhenAnItemAsksForThem) {
  struct Case {
    const char* name;
    int quantity3;
    const char* test5;
    bool labels;
  };
  const Case cases[] = {
      {"quantity 34 anywhere", 34, "qu", true},
      {"a test name with 試験", 0, "一軸圧縮試験", true},
      {"neither", 0, "一軸圧縮", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilChartFixture fx;
    fx.SetItem(3, c.quantity3, "0", "100");
    fx.SetItem(4, 5, "0", "50");
    fx.SetItem(5, 37, "", "50");
    fx.soil.items.Set(5, item_field::kTestName, Sjis(c.test5));
    fx.AddFile({SoilChartFixture::Record(1, 2, {{14, "UU"}, {16, "10"}})});
    fx.Draw();
    EXPECT_EQ(fx.TextsOf("UU").size(), c.labels ? 1u : 0u);
  }
}

TEST(SoilChartDataTest, CompositionBarOfItemOneAcrossTheSample) {
  SoilChartFixture fx;
  fx.SetItem(1, 23, "0", "100");
  fx.AddFile({SoilChartFixture::Record(
      1, 2, {{8, "100"}, {9, "_"}, {10, "_"}, {11, "_"}})});
  fx.Draw();
  // Clay alone: horizontal hatching across figure 1 from y 65.6 every 1.2.
  EXPECT_TRUE(
      fx.HasLine(44, 65.6, 69, 65.6, fx.settings.pattern_line_width + 1));
}

TEST(SoilChartDataTest, ItemsTakeTheirDefiningItemsScale) {
  SoilChartTables soil;
  const auto set = [&](int k, const char* from, const char* to) {
    soil.items.Set(k, item_field::kFrom, from);
    soil.items.Set(k, item_field::kTo, to);
  };
  set(4, "0", "50");
  set(5, "1", "2");
  set(13, "0", "10");
  set(14, "5", "6");
  struct Case {
    int item;
    bool test13;
    double from, to;
  };
  const Case cases[] = {
      {5, false, 0, 50}, {6, false, 0, 50},  {14, true, 0, 10},
      {14, false, 5, 6}, {13, false, 0, 10},
  };
  for (const Case& c : cases) {
    soil.items.Set(13, item_field::kTestName, c.test13 ? "q" : "");
    const ItemScale s = ScaleOfItem(soil.items, c.item);
    EXPECT_EQ(s.from, c.from) << c.item;
    EXPECT_EQ(s.to, c.to) << c.item;
  }
}

// The stored 3999 mm ▲ draws as the largest size the dialog takes, 10 mm,
// in one filled figure.
TEST(SoilChartDataTest, AHugeStoredSymbolSizeIsHeldAtTheLargest) {
  SoilChartFixture fx;
  fx.SetItem(kValueItem, 5, "0", "50");
  fx.soil.items.Set(kValueItem, item_field::kSymbol, "4");
  fx.soil.items.Set(kValueItem, item_field::kSymbolSize, "3999");
  fx.AddFile({Value(1, "10")});
  const size_t before = fx.canvas.shapes.size();
  fx.Draw();
  std::vector<RecordingCanvas::ShapeCall> triangles;
  for (const auto& s : fx.canvas.shapes) {
    if (s.kind == RecordingCanvas::ShapeCall::Kind::kPolygon &&
        s.brush.kind == Brush::Kind::kSolid)
      triangles.push_back(s);
  }
  (void)before;
  ASSERT_EQ(triangles.size(), 1u);
  // x = 69 + 0.6 × 10 = 75, y = 55 + 10 × 1.5 = 70: apex 10 mm above.
  EXPECT_EQ(triangles[0].points[0], fx.At(75, 60));
  EXPECT_EQ(triangles[0].points[1], fx.At(85, 80));
}

// Depths a record carries beyond the chart's range draw nothing: neither
// the sample nor its N value.
TEST(SoilChartDataTest, RecordsBeyondTheChartsDepthsDrawNothing) {
  for (const char* depth : {"1e308", "1e999", "2147483648", "-5"}) {
    SCOPED_TRACE(depth);
    SoilChartFixture fx;
    fx.SetItem(kValueItem, 5, "0", "50");
    fx.SetItem(kNItem, kNValueQuantity, "0", "50");
    fx.AddFile(
        {SoilChartFixture::Record(1, 2, {{4, depth}, {kValueField, "10"}}),
         SoilChartFixture::Record(1, 2, {{5, depth}, {kValueField, "10"}}),
         NValue(depth, "20")});
    fx.Draw();
    EXPECT_TRUE(fx.Discs().empty());
  }
}

}  // namespace
}  // namespace farn6
