/*
 * Tests ChartStyleForm, which holds the text of each numeric and colour box and the selected index
 * of each choice group for one chart kind's style dialog. The form is filled from GraphSettings
 * and written back with Store. controls() lists the boxes along with their ids, maximums and
 * member pointers into GraphSettings. The round-trip test uses those pointers to show that Store
 * touches only those members. Store either succeeds or returns one refusal that names the box and
 * its range, and in that case leaves the settings untouched. ApplyStandard fills in preset values
 * for a standard button and reports whether that button exists for the chart kind.
 */
#include "graph/settings/chart_style_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/model/grf_string_ids.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {
namespace {

// Every box of a dialog reaches its own setting and back: a value unique
// to each box, stored and read again.
TEST(ChartStyleFormTest, EveryBoxStoresItsOwnSetting) {
  for (ChartKind kind :
       {ChartKind::kSoilChart, ChartKind::kScatter, ChartKind::kHistogram}) {
    ChartStyleForm form(kind, GraphSettings());
    const ChartStyleControls& controls = form.controls();
    int value = 1;
    for (const StyleNumber& n : controls.numbers)
      form.text(n.id) = std::to_string(value++ % (n.max + 1));
    for (const StyleColour& c : controls.colours)
      form.text(c.id) = "0x0000" + std::to_string(10 + c.id % 90);
    for (size_t g = 0; g < controls.choices.size(); ++g)
      form.set_choice(g, static_cast<int>(controls.choices[g].ids.size()) - 1);
    GraphSettings settings;
    // Every value lies within its box's range, so no refusal is expected.
    ASSERT_FALSE(form.Store(settings).has_value());

    // A form built from the stored settings must show exactly the texts and choices that were
    // stored.
    const ChartStyleForm again(kind, settings);
    for (const StyleNumber& n : controls.numbers)
      EXPECT_EQ(again.text(n.id), form.text(n.id)) << n.id;
    for (const StyleColour& c : controls.colours)
      EXPECT_EQ(again.text(c.id), form.text(c.id)) << c.id;
    for (size_t g = 0; g < controls.choices.size(); ++g)
      EXPECT_EQ(again.choice(g), form.choice(g)) << g;
    // Nothing outside the dialog changed.
    GraphSettings outside = settings;
    const GraphSettings defaults;
    // Each member the dialog controls is reset through its member pointer. If anything else had
    // been written, outside would differ from defaults.
    for (const StyleNumber& n : controls.numbers)
      outside.*n.setting = defaults.*n.setting;
    for (const StyleColour& c : controls.colours)
      outside.*c.setting = defaults.*c.setting;
    for (const StyleChoice& c : controls.choices)
      outside.*c.setting = defaults.*c.setting;
    EXPECT_EQ(outside, defaults) << static_cast<int>(kind);
  }
}

TEST(ChartStyleFormTest, StandardButtonsPutTheirValues) {
  struct Case {
    ChartKind kind;
    int button;
    std::vector<std::pair<int, std::string>> texts;
    std::vector<int> choices;
  };
  const Case cases[] = {
      {ChartKind::kSoilChart,
       1036,
       {{1106, "2"},
        {1107, "5"},
        {1108, "5"},
        {1095, "2"},
        {1096, "1"},
        {1097, "1"},
        {1099, "5"},
        {1100, "0"},
        {1098, "0"},
        {1101, "3"},
        {1102, "0"},
        {1030, "1"},
        {1031, "2"},
        {1130, "0x666666"},
        {1131, "0xcccccc"}},
       {}},
      {ChartKind::kSoilChart,
       1045,
       {{1106, "2"},
        {1097, "1"},
        {1099, "5"},
        {1098, "1"},
        {1101, "2"},
        {1102, "0"},
        {1130, "0x666666"},
        {1131, "0xcccccc"}},
       {}},
      {ChartKind::kScatter,
       1045,
       {{1095, "2"},
        {1096, "1"},
        {1097, "1"},
        {1099, "2"},
        {1100, "0"},
        {1001, "4"},
        {1002, "4"},
        {1031, "2"},
        {1130, "0xcccccc"}},
       {1}},
      {ChartKind::kHistogram,
       1045,
       {{1095, "2"},
        {1096, "1"},
        {1097, "1"},
        {1099, "2"},
        {1100, "0"},
        {1101, "2"},
        {1001, "4"},
        {1002, "4"},
        {1130, "0xcccccc"}},
       {1, 0}},
  };
  for (const Case& c : cases) {
    // Non-default starting values, plus "9" in every number box, make sure the standard button
    // really overwrites what it sets.
    GraphSettings odd;
    odd.histogram_count_display = 2;
    odd.scatter_nvalue_limit = odd.histogram_nvalue_limit = 3;
    ChartStyleForm form(c.kind, odd);
    for (const StyleNumber& n : form.controls().numbers) form.text(n.id) = "9";
    // Returns false when the button is not a standard button for this chart kind.
    ASSERT_TRUE(form.ApplyStandard(c.button)) << c.button;
    for (const auto& [id, text] : c.texts)
      EXPECT_EQ(form.text(id), text) << c.button << " " << id;
    for (size_t g = 0; g < c.choices.size(); ++g)
      EXPECT_EQ(form.choice(g), c.choices[g]) << c.button;
  }
  // Dialogs 137 and 138 have one standard button only.
  ChartStyleForm scatter(ChartKind::kScatter, GraphSettings());
  EXPECT_FALSE(scatter.ApplyStandard(1036));
}

TEST(ChartStyleFormTest, RefusesWrongNumbersAndKeepsTheSettings) {
  struct Case {
    ChartKind kind;
    int id;
    const char* text;
    bool refused;
    const char* name = "";  // the box the refusal names
    const char* range = "";
  };
  const Case cases[] = {
      {ChartKind::kScatter, 1001, "10", false},
      {ChartKind::kScatter, 1001, "11", true, "小数以下桁数 回帰係数 a0,a1",
       "0 ～ 10"},  // decimals 0 to 10
      {ChartKind::kScatter, 1002, "-1", true, "小数以下桁数 相関係数 ｒ",
       "0 ～ 10"},
      {ChartKind::kHistogram, 1002, "11", true, "小数以下桁数 標準偏差 s",
       "0 ～ 10"},
      {ChartKind::kSoilChart, 1095, "2.5", true, "図表枠 外枠",
       "0 ～ 50"},  // whole numbers only
      {ChartKind::kSoilChart, 1095, "", true, "図表枠 外枠", "0 ～ 50"},
      {ChartKind::kSoilChart, 1095, " 3 ", false},
      {ChartKind::kSoilChart, 1095, "51", true},  // held at 50 when read
      {ChartKind::kSoilChart, 1107, "999", false},
      {ChartKind::kSoilChart, 1107, "1000", true, "調査件名の下線 実線部",
       "0 ～ 999"},
      {ChartKind::kHistogram, 1101, "abc", true, "棒の線 棒グラフ", "0 ～ 50"},
  };
  for (const Case& c : cases) {
    ChartStyleForm form(c.kind, GraphSettings());
    form.text(c.id) = c.text;
    GraphSettings settings;
    // A sentinel value showing that a refused Store writes nothing, not even the boxes that were
    // valid.
    settings.soil_frame_width = 7;
    const auto refusal = form.Store(settings);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.id << " " << c.text;
    if (refusal) {
      EXPECT_EQ(refusal->id, c.id);
      EXPECT_EQ(refusal->message.id, grf_string::kFieldRange);
      // Cases with no name only check that a refusal happens. Example: "51" is refused even though
      // the box's value is held at 50 when the settings are read.
      if (*c.name) {
        EXPECT_EQ(refusal->message.argument, c.name);
        EXPECT_EQ(refusal->message.detail, c.range);
      }
      EXPECT_EQ(settings.soil_frame_width, 7);  // nothing stored
    }
  }
}

TEST(ChartStyleFormTest, ColoursReadWithTheirBaseAndComeBackAsHex) {
  ChartStyleForm form(ChartKind::kSoilChart, GraphSettings());
  // Colour texts are parsed by their prefix, so "255" and "0xff" give the same value and an empty
  // box gives 0.
  form.text(1130) = "255";
  EXPECT_EQ(form.Colour(1130), 0x0000FFu);
  form.text(1130) = "0xff";
  EXPECT_EQ(form.Colour(1130), 0x0000FFu);
  form.text(1131) = "";
  EXPECT_EQ(form.Colour(1131), 0u);
  form.SetColour(1131, 0x123456);
  // SetColour writes six lowercase hex digits after "0x".
  EXPECT_EQ(form.text(1131), "0x123456");
  GraphSettings settings;
  ASSERT_FALSE(form.Store(settings).has_value());
  // Store keeps each colour text as it was typed, so "0xff" is not rewritten as "0x0000ff".
  EXPECT_EQ(settings.grid5_colour, "0xff");
  EXPECT_EQ(settings.grid1_colour, "0x123456");
}

}  // namespace
}  // namespace farn6
