/*
 * Checks ScatterItemsForm, which holds the text of each box and the state of each check, keyed by
 * control id and loaded from a settings table when the form is built. Each test edits the form
 * through text(), SetText, SetChecked, FocusVariable, Pick or Leave, then reads Enabling() or
 * calls Ok with a table. Ok checks the fields and writes into the table only on kStored; otherwise
 * it reports kStayOpen or kGiveUp with a focus id and messages. The free functions for the
 * variable pick list, cutting bracketed suffixes and reading layout rows from a saved document are
 * tested alongside.
 */
#include "graph/scatter/scatter_items_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "graph/histogram/histogram_layout.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/scatter/scatter_layout.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
namespace id = scatter_items_id;

// Every case starts from a table with the layout defaults applied, so boxes such as the equation
// top already hold computed values (126) and are not empty text.
ScatterTables DefaultTables() {
  ScatterTables t;
  ApplyScatterLayoutDefaults(t);
  return t;
}

// Items 3 and 7 of a small catalogue: a spread test name, a picture
// variable name and a left unit.
VariableCatalogue Catalogue() {
  // Only items 3 and 7 get format cells. The other rows take their names from the catalogue
  // itself, as number 49 in the pick test and row 53 of the pick list show.
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  formats.Set(3, 1, Sjis("湿潤密度"));
  formats.Set(3, 2, "1");
  formats.Set(3, 5, Sjis("ρt"));
  formats.Set(3, 6, "2");
  formats.Set(3, 9, "g/cm3");
  formats.Set(3, 10, "0");
  formats.Set(7, 1, Sjis("自然含水比"));
  formats.Set(7, 5, "wn");
  formats.Set(7, 6, "1");
  formats.Set(7, 9, "%");
  formats.Set(7, 10, "1");
  VariableCatalogue catalogue;
  catalogue.SetFormats(formats);
  return catalogue;
}

// Each case picks one catalogue number and checks the variable box, the three title lines and
// their placement checks on one axis, while the other axis's variable box stays empty. With no
// focus, X is filled.
TEST(ScatterItemsFormTest, PickFillsTheAxisWhoseNumberHadTheFocusLast) {
  struct Case {
    const char* name;
    std::optional<ScatterAxis> focused;
    int number;
    int variable_id, title1, title2, title3;
    std::string line1, line2, line3;
    int placement2, placement3;  // ids checked
  };
  const Case cases[] = {
      {"none focused: X", std::nullopt, 3, id::kXVariable, id::kXTitle1,
       id::kXTitle2, id::kXTitle3, Sjis("湿潤密度"), Sjis("ρt"), "g/cm3", 1039,
       1105},
      {"Y focused", ScatterAxis::kY, 7, id::kYVariable, id::kYTitle1,
       id::kYTitle2, id::kYTitle3, Sjis("自然含水比"), "wn", "%", 1034, 1036},
      {"N value has no formats", ScatterAxis::kX, 49, id::kXVariable,
       id::kXTitle1, id::kXTitle2, id::kXTitle3, Sjis("Ｎ値 回"), "", "", 1104,
       1105},
  };
  // It is const and shared by all cases, because Pick only receives it by reference to const.
  const VariableCatalogue catalogue = Catalogue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterTables t = DefaultTables();
    t.settings.Set(plot_row::kYTitle1, text_item_field::kPlacement, "1");
    t.settings.Set(plot_row::kXTitle1, text_item_field::kPlacement, "1");
    ScatterItemsForm form(t.settings);
    // The axis whose number box had the focus last decides where Pick writes. Cases without a
    // focus leave this call out.
    if (c.focused) form.FocusVariable(*c.focused);
    form.Pick(catalogue, c.number);
    EXPECT_EQ(form.text(c.variable_id), std::to_string(c.number));
    EXPECT_EQ(form.text(c.title1), c.line1);
    EXPECT_EQ(form.text(c.title2), c.line2);
    EXPECT_EQ(form.text(c.title3), c.line3);
    // Line 1 starts left even where the sheet spreads the name.
    EXPECT_TRUE(form.checked(c.title1 == id::kXTitle1 ? 1030 : 1028));
    EXPECT_TRUE(form.checked(c.placement2));
    EXPECT_TRUE(form.checked(c.placement3));
    // The other axis is untouched.
    const int other =
        c.variable_id == id::kXVariable ? id::kYVariable : id::kXVariable;
    EXPECT_EQ(form.text(other), "");
  }
}

// With X logarithmic and Y linear, each axis enables the fields of its own scale. The first list
// mixes X's log fields with Y's linear ones, all enabled. The second holds X's linear fields and
// Y's log fields, all disabled.
TEST(ScatterItemsFormTest, LogSwitchEnablesTheLogFieldsAndDisablesTheLinear) {
  ScatterItemsForm form(DefaultTables().settings);
  form.SetChecked(id::kXLog, true);
  // A map from control id to enabled state, worked out from the checks at the time of the call.
  // at() throws if an id is absent, so each listed id must be in the map.
  const std::map<int, bool> on = form.Enabling();
  for (int log_field : {id::kXEvery, id::kXGrid2To, id::kYStep, id::kYGrid1From,
                        id::kYGrid1Step, id::kYGrid2Step})
    EXPECT_TRUE(on.at(log_field)) << log_field;
  for (int linear_field : {id::kXStep, id::kXGrid1From, id::kXGrid1Step,
                           id::kXGrid2Step, id::kYEvery, id::kYGrid2To})
    EXPECT_FALSE(on.at(linear_field)) << linear_field;
  // Fields neither scale uses stay off.
  for (int unused : {id::kXGrid1To, id::kXGrid2From, id::kYGrid1To})
    EXPECT_FALSE(on.at(unused)) << unused;
}

// Enabling is read again after each SetChecked, so every lookup sees the placement just chosen.
TEST(ScatterItemsFormTest, LeftPlacementDisablesTheRightEdge) {
  ScatterTables t = DefaultTables();
  ScatterItemsForm form(t.settings);
  // Heading 2 starts spread, heading 1 left.
  EXPECT_TRUE(form.Enabling().at(1011));
  EXPECT_FALSE(form.Enabling().at(1007));
  form.SetChecked(1035, true);  // Y title 2 as a picture
  EXPECT_TRUE(form.Enabling().at(1047));
  EXPECT_FALSE(form.checked(1096));
  form.SetChecked(1032, true);  // legend texts left
  EXPECT_FALSE(form.Enabling().at(id::kLegendTextRight));
}

// SetText on the legend top also copies the value into the equation top and the legend text top.
// Ok then stores the copy in the legend text row.
TEST(ScatterItemsFormTest, LegendTopIsCopiedBesideIt) {
  ScatterItemsForm form(DefaultTables().settings);
  EXPECT_EQ(form.text(id::kEquationTop), "126");  // below the X titles
  form.SetText(id::kLegendTop, "42");
  EXPECT_EQ(form.text(id::kEquationTop), "42");
  EXPECT_EQ(form.text(id::kLegendTextTop), "42");
  ScatterTables t = DefaultTables();
  // A second default table is the target, so the "42" read back can only have come from the form.
  ASSERT_EQ(form.Ok(t.settings).outcome, ItemsOkOutcome::kStored);
  EXPECT_EQ(t.settings.Get(scatter_row::kLegendText, legend_text_field::kTop),
            "42");
}

// On a logarithmic axis the upper bound of grid 2 must be a whole number from 1 to 9. Blank or
// spaces store the default 5. "0", "10", "5.5" and "abc" are refused with kGridToRange. On a
// linear axis the text is stored unchecked.
TEST(ScatterItemsFormTest, GridTwoToOfALogAxisMustBeOneToNine) {
  struct Case {
    int log_id, grid_id;
    std::string typed;
    bool refused;
    std::string stored;
  };
  // A log_id of 0 leaves both axes linear, for the last case.
  const Case cases[] = {
      {id::kYLog, id::kYGrid2To, "", false, "5"},
      {id::kXLog, id::kXGrid2To, " ", false, "5"},
      {id::kXLog, id::kXGrid2To, "0", true, ""},
      {id::kYLog, id::kYGrid2To, "10", true, ""},
      {id::kXLog, id::kXGrid2To, "5.5", true, ""},
      {id::kXLog, id::kXGrid2To, "abc", true, ""},
      {id::kXLog, id::kXGrid2To, "1", false, "1"},
      {id::kYLog, id::kYGrid2To, "9", false, "9"},
      {0, id::kXGrid2To, "10", false, "10"},  // linear: unused, kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " in " + std::to_string(c.grid_id));
    ScatterTables t = DefaultTables();
    // This copy lets each refused case prove that no cell of the table changed.
    const TextTable before = t.settings;
    ScatterItemsForm form(t.settings);
    if (c.log_id) form.SetChecked(c.log_id, true);
    // text() gives a writable reference, so the typed value goes straight into the box.
    form.text(c.grid_id) = c.typed;
    const ItemsOkResult result = form.Ok(t.settings);
    if (c.refused) {
      EXPECT_EQ(result.outcome, ItemsOkOutcome::kStayOpen);
      // focus_id names the box the dialog should return the caret to.
      EXPECT_EQ(result.focus_id, c.grid_id);
      ASSERT_EQ(result.messages.size(), 1u);
      EXPECT_EQ(result.messages[0].id, grf_string::kGridToRange);
      EXPECT_EQ(t.settings, before);
    } else {
      EXPECT_EQ(result.outcome, ItemsOkOutcome::kStored);
      const int row = c.grid_id == id::kYGrid2To ? scatter_row::kYGrid2
                                                 : scatter_row::kXGrid2;
      EXPECT_EQ(t.settings.Get(row, grid_field::kTo), c.stored);
    }
  }
}

// Ok counts refusals of the grid bound. The third one returns kGiveUp instead of kStayOpen, and
// nothing is stored. A refused frame value between them does not count, so four calls are needed:
// grid, frame, grid, grid.
TEST(ScatterItemsFormTest, TheThirdRefusalGivesUpWithoutStoring) {
  ScatterTables t = DefaultTables();
  const TextTable before = t.settings;
  ScatterItemsForm form(t.settings);
  form.SetChecked(id::kYLog, true);
  form.text(id::kYGrid2To) = "0";
  // A valid heading is typed as well, so the unchanged table at the end shows that giving up drops
  // every edit, not only the bad one.
  form.text(id::kHeading1) = Sjis("見出し");
  EXPECT_EQ(form.Ok(t.settings).outcome, ItemsOkOutcome::kStayOpen);
  // A refused frame does not count as an attempt.
  form.text(id::kHeight) = "0";
  EXPECT_EQ(form.Ok(t.settings).outcome, ItemsOkOutcome::kStayOpen);
  form.text(id::kHeight) = "80";
  EXPECT_EQ(form.Ok(t.settings).outcome, ItemsOkOutcome::kStayOpen);
  // This is the fourth call but only the third refusal of the grid bound, since the second call
  // was refused for the height.
  const ItemsOkResult last = form.Ok(t.settings);
  EXPECT_EQ(last.outcome, ItemsOkOutcome::kGiveUp);
  EXPECT_EQ(last.messages.at(0).id, grf_string::kGridToRange);
  EXPECT_EQ(t.settings, before);
}

// Frame margins and sizes and the axis numbers must be whole numbers in range. A refusal carries
// the box's caption as the message argument. Accepted text is stored trimmed and without a plus
// sign ("+7" becomes "7"). A blank axis number is accepted, 54 is not, and 0 is allowed for a
// margin but not for the height.
TEST(ScatterItemsFormTest, FrameNumbersAreWholeAndInRange) {
  struct Case {
    int control;
    std::string typed;
    bool refused;
    std::string stored;  // or, refused, the box the message names
  };
  const Case cases[] = {
      {id::kTopMargin, " 40", false, "40"},
      {id::kTopMargin, "0", false, "0"},
      {id::kTopMargin, "501", true, "グラフ枠 上マージン"},
      {id::kHeight, "0", true, "グラフ枠 高さ"},
      {id::kWidth, "12.5", true, "グラフ枠 幅"},
      {id::kWidth, "", true, "グラフ枠 幅"},
      {id::kXVariable, "54", true, "X軸 No"},
      {id::kXVariable, "", false, ""},
      {id::kYVariable, "+7", false, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.control) + " '" + c.typed + "'");
    ScatterTables t = DefaultTables();
    ScatterItemsForm form(t.settings);
    form.text(c.control) = c.typed;
    const ItemsOkResult result = form.Ok(t.settings);
    EXPECT_EQ(result.outcome,
              c.refused ? ItemsOkOutcome::kStayOpen : ItemsOkOutcome::kStored);
    if (c.refused) {
      EXPECT_EQ(result.focus_id, c.control);
      ASSERT_EQ(result.messages.size(), 1u);
      EXPECT_EQ(result.messages[0].id, grf_string::kFieldRange);
      EXPECT_EQ(result.messages[0].argument, c.stored);
      continue;
    }
    // The stored cell is found through the form's control list: each control's first id names its
    // box, and its row and field say where Ok writes it.
    const ItemControl* stored = nullptr;
    for (const ItemControl& k : form.controls())
      if (!k.ids.empty() && k.ids.front() == c.control) stored = &k;
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(t.settings.Get(stored->row, stored->field), c.stored);
  }
}

// Checks are written as "1" or "0", and a placement choice as its number. Checking the picture
// option of X title 3 stores "2" in row 15, and row 17's default heading text passes through Ok
// unchanged.
TEST(ScatterItemsFormTest, ChecksAndChoicesAreStoredAsNumbers) {
  ScatterTables t = DefaultTables();
  ScatterItemsForm form(t.settings);
  form.SetChecked(id::kShowR, true);
  form.SetChecked(id::kYRotated, true);
  form.SetChecked(1105, false);
  form.SetChecked(1041, true);  // X title 3 as a picture
  ASSERT_EQ(form.Ok(t.settings).outcome, ItemsOkOutcome::kStored);
  const TextTable& s = t.settings;
  EXPECT_EQ(s.Get(scatter_row::kEquation, equation_field::kShowR), "1");
  EXPECT_EQ(s.Get(scatter_row::kEquation, equation_field::kShowN), "0");
  EXPECT_EQ(s.Get(scatter_row::kYAxis, axis_field::kRotateYTitles), "1");
  EXPECT_EQ(s.Get(scatter_row::kXAxis, axis_field::kLog), "0");
  EXPECT_EQ(s.Get(15, text_item_field::kPlacement), "2");
  EXPECT_EQ(s.Get(scatter_row::kLegend, legend_field::kAlwaysZero), "0");
  EXPECT_EQ(s.Get(17, text_item_field::kText), Sjis("散布図と1次回帰"));
}

// result.regather is true only when an axis number or a log flag differs in value from what the
// table held. The same number typed with a leading space, a title or a scale bound leaves it
// false.
TEST(ScatterItemsFormTest, VariablesAndLogFlagsAskForTheDataAgain) {
  struct Case {
    const char* name;
    int control;
    std::string typed;  // a box; empty with `check` for a switch
    int check;
    bool regather;
  };
  const Case cases[] = {
      {"nothing changed", 0, "", 0, false},
      {"only the X log flag", 0, "", id::kXLog, true},
      {"the Y log flag", 0, "", id::kYLog, true},
      {"the X variable", id::kXVariable, "8", 0, true},
      {"the Y variable", id::kYVariable, "3", 0, true},
      {"the same number typed otherwise", id::kXVariable, " 7", 0, false},
      {"a title only", id::kXTitle1, "x", 0, false},
      {"the X scale", id::kXTo, "50", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterTables t = DefaultTables();
    // Stored numbers 5 and 7 give each case a baseline, so typing " 7" into X compares equal to
    // it.
    t.settings.Set(scatter_row::kYAxis, axis_field::kVariable, "5");
    t.settings.Set(scatter_row::kXAxis, axis_field::kVariable, "7");
    ScatterItemsForm form(t.settings);
    if (c.control) form.text(c.control) = c.typed;
    if (c.check) form.SetChecked(c.check, true);
    const ItemsOkResult result = form.Ok(t.settings);
    ASSERT_EQ(result.outcome, ItemsOkOutcome::kStored);
    EXPECT_EQ(result.regather, c.regather);
  }
}

// The text is cut at the opening bracket only when something comes before it and a closing bracket
// starts at byte 4 or later. Each bracket takes two bytes in Shift JIS, so in "ab【】" the closing
// bracket starts at byte 4 (a 0, b 1, opening bracket 2 and 3) and the result is "ab".
TEST(PlotItemsFormTest, MasterLineKeepsOnlyTheNameBeforeItsBrackets) {
  const std::pair<std::string, std::string> cases[] = {
      {Sjis("ρt【rho_t】"), Sjis("ρt")},
      {Sjis("wn【w_n】"), "wn"},
      {Sjis("ab【】"), "ab"},              // "】" at byte 4
      {Sjis("a【】"), Sjis("a【】")},      // "】" at byte 3: kept
      {Sjis("【rho】"), Sjis("【rho】")},  // nothing before "【"
      {Sjis("ρt"), Sjis("ρt")},
      {Sjis("ab】【"), Sjis("ab】【")},     // "】" at byte 2
      {Sjis("abcd】【x"), Sjis("abcd】")},  // either order
  };
  for (const auto& [typed, kept] : cases)
    EXPECT_EQ(CutBracketedSuffix(typed), kept) << typed;
  ScatterTables t = DefaultTables();
  ScatterItemsForm form(t.settings);
  form.text(id::kYTitle2) = Sjis("ρt【rho_t】");
  form.text(id::kYTitle1) = Sjis("ρt【rho_t】");
  form.Leave(id::kYTitle2);
  form.Leave(id::kYTitle1);
  EXPECT_EQ(form.text(id::kYTitle2), Sjis("ρt"));
  EXPECT_EQ(form.text(id::kYTitle1), Sjis("ρt【rho_t】"));
}

// The list has one row for each catalogue number from 1 to 53 and seven columns of fixed widths. A
// row without formats shows only its number and name, and "-" as the name of an empty slot.
// Building the list does not mark it modified.
TEST(PlotItemsFormTest, PickListShowsFiftyThreeVariablesWithTheirFormats) {
  const RowListModel list = VariablePickList(Catalogue());
  EXPECT_EQ(list.row_count(), 53);
  ASSERT_EQ(list.column_count(), 7);
  const int widths[] = {32, 70, 26, 48, 26, 48, 26};
  // Columns are numbered from 1, hence widths[c - 1].
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(list.column(c).width, widths[c - 1]);
  EXPECT_EQ(list.Row(3),
            (std::vector<std::string>{"3", Sjis("湿潤密度"), "1", Sjis("ρt"),
                                      "2", "g/cm3", "0"}));
  EXPECT_EQ(list.Row(47),
            (std::vector<std::string>{"47", "-", "", "", "", "", ""}));
  EXPECT_EQ(list.Cell(53, 2), Sjis("標高"));
  EXPECT_FALSE(list.modified());
}

// ReadScatterLayoutRows returns the settings table only from a scatter document. A histogram
// document or plain text gives kNotAGraphFile, a missing path gives kFileNotFound, and both leave
// rows empty. The histogram reader refuses a scatter document the same way.
TEST(PlotItemsFormTest, LayoutRowsComeOnlyFromADocumentOfTheSameKind) {
  testing::ScratchDir dir;
  ScatterTables scatter = DefaultTables();
  // The changed heading makes the read table distinct from a fresh default one, and lets the form
  // below show where its text came from.
  scatter.settings.Set(plot_row::kHeading1, 1, Sjis("別の図"));
  HistogramTables histogram;
  ApplyHistogramLayoutDefaults(histogram);
  const auto write = [&](const char* name, const std::string& bytes) {
    // The file is opened in binary mode, so the formatted bytes reach the file without newline
    // translation.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  };
  const auto gfs = write("a.gfs", FormatScatterDocument(scatter));
  const auto gfh = write("a.gfh", FormatHistogramDocument(histogram));
  const auto text = write("a.txt", "hello\r\n");

  const LayoutRowsResult read = ReadScatterLayoutRows(gfs);
  ASSERT_TRUE(read.rows);
  EXPECT_EQ(*read.rows, scatter.settings);
  EXPECT_TRUE(read.messages.empty());
  for (const auto& wrong : {gfh, text}) {
    const LayoutRowsResult refused = ReadScatterLayoutRows(wrong);
    EXPECT_FALSE(refused.rows);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].id, grf_string::kNotAGraphFile);
  }
  EXPECT_TRUE(ReadHistogramLayoutRows(gfh).rows);
  EXPECT_EQ(ReadHistogramLayoutRows(gfs).messages.at(0).id,
            grf_string::kNotAGraphFile);
  const LayoutRowsResult missing = ReadScatterLayoutRows(dir / "none.gfs");
  EXPECT_EQ(missing.messages.at(0).id, grf_string::kFileNotFound);
  EXPECT_FALSE(missing.rows);

  // Loaded into a form they replace every field, the legend copy too.
  ScatterItemsForm form(DefaultTables().settings);
  form.LoadRows(*read.rows);
  EXPECT_EQ(form.text(id::kHeading1), Sjis("別の図"));
  EXPECT_EQ(form.text(id::kEquationTop), form.text(id::kLegendTop));
}

}  // namespace
}  // namespace farn6
