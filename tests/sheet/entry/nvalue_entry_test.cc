/*
 * Tests the N-value editor, which is built from a staged TextTable and shows its rows as a list
 * beside an entry panel. Panel edits go through Add, Overwrite, Delete, Import and
 * UpdateCurrentRow, and the state those calls share is the list, the panel, the current row and
 * the kind. Finish writes the list back to a table, ordered by depth. Each test builds its own
 * entry and calls it in the order a user would: SetPanel before Add, and ChooseRow before
 * Overwrite or an update.
 */
#include "sheet/entry/nvalue_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
namespace col = nvalue_column;

// An N-value table with rows "depth,N,s1,s2,s3,graph,remark".
TextTable Table(const std::vector<std::vector<std::string>>& rows) {
  // Rows and fields of a TextTable count from 1, so rows[r][f] lands at row r+1, field f+1. For
  // example, rows[0][6] ("abc" below) becomes row 1, field 7. Rows and fields that are not given
  // stay empty.
  TextTable table(SheetData::kNValues, SheetData::kNValueFields);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t f = 0; f < rows[r].size(); ++f)
      table.Set(static_cast<int>(r) + 1, static_cast<int>(f) + 1, rows[r][f]);
  }
  return table;
}

std::vector<std::string> Row(const TextTable& table, int row) {
  std::vector<std::string> fields;
  // Reads every field up to table.fields(), so an empty cell still takes its place and tests can
  // compare whole rows.
  for (int f = 1; f <= table.fields(); ++f) fields.push_back(table.Get(row, f));
  return fields;
}

// The N value defaults to "10", so cases about the depth get a usable N value without naming one.
NValuePanel Panel(std::string depth, std::string nvalue = "10") {
  NValuePanel panel;
  panel.depth = std::move(depth);
  panel.nvalue = std::move(nvalue);
  return panel;
}

int MessageId(const NValueStep& step) {
  // 0 means the step carried no message, so a successful step compares cleanly against an expected
  // id.
  return step.messages.empty() ? 0 : step.messages.front().id;
}

TEST(NValueEntryTest, OpensOnTheTableWithKindAndCurrentRow) {
  const TextTable staged = Table({{"1.15", " 8", "2", "3", "3", "", "abc"},
                                  {"x", "5"},  // not present: shows empty
                                  {"3.15", "4"}});
  // The list shows remark "abc" at row 1, nothing at row 2 and depth "3.15" at row 3. The current
  // row is 4, the first row after the three that are filled.
  const NValueEntry entry(staged);
  EXPECT_EQ(entry.kind(), NValueKind::k10cm);
  EXPECT_EQ(entry.list().Cell(1, col::kRemark), "abc");
  EXPECT_EQ(entry.list().Cell(2, col::kNValue), "");
  EXPECT_EQ(entry.list().Cell(3, col::kDepth), "3.15");
  EXPECT_EQ(entry.current_row(), 4);
  EXPECT_TRUE(entry.AddEnabled());
  EXPECT_FALSE(entry.modified());

  // The kind comes from the staged rows: this table gives k30cm, while the table above gives
  // k10cm.
  EXPECT_EQ(NValueEntry(Table({{"1.0", "30"}})).kind(), NValueKind::k30cm);
  // An empty table opens on row 1. With all 200 rows filled there is no free row, so the current
  // row is 0.
  EXPECT_EQ(NValueEntry(Table({})).current_row(), 1);
  std::vector<std::vector<std::string>> full(200, {"1.0"});
  EXPECT_EQ(NValueEntry(Table(full)).current_row(), 0);
}

TEST(NValueEntryTest, AddStepsTheDepthByTheIncrement) {
  // Each increment sets the depth proposed after an Add: "1" is stored as "1.00", and 1.0 proposes
  // "2.00". An increment of 0 proposes nothing, so the focus goes back to the depth instead of the
  // N value.
  const struct {
    double increment;
    const char* next_depth;
    NValueFocus focus_30cm;
  } cases[] = {{1.0, "2.00", NValueFocus::kNValue},
               {0.75, "1.75", NValueFocus::kNValue},
               {0.5, "1.50", NValueFocus::kNValue},
               {0.0, "", NValueFocus::kDepth}};
  for (const auto& c : cases) {
    NValueEntry entry(Table({}));
    entry.set_increment(c.increment);
    NValuePanel panel = Panel("1");
    panel.remark = "r";
    panel.graph_break = true;
    entry.SetPanel(panel);
    const NValueStep step = entry.Add();
    ASSERT_TRUE(step.done) << c.increment;
    EXPECT_EQ(step.focus, c.focus_30cm);
    EXPECT_EQ(step.shown_row, 1);
    // The list orders the last two fields remark first and graph break second, the reverse of the
    // table. The graph break is stored as "1".
    EXPECT_EQ(entry.list().Row(1),
              (std::vector<std::string>{"1.00", "10", "", "", "", "r", "1"}));
    // After Add, every panel field is cleared except the proposed depth.
    NValuePanel next;
    next.depth = c.next_depth;
    EXPECT_EQ(entry.panel(), next) << c.increment;
    // The next empty row takes the next entry.
    EXPECT_EQ(entry.current_row(), 2);
    EXPECT_TRUE(entry.AddEnabled());
    EXPECT_TRUE(entry.modified());
  }
}

// In k10cm the typed N value is ignored. The stored "95/23" comes from the three stages, and its
// 95 is 20+25+50.
TEST(NValueEntryTest, TheKindDecidesWhatIsStored) {
  NValueEntry entry(Table({}));
  entry.set_kind(NValueKind::k10cm);
  NValuePanel panel = Panel("2.15", "typed");
  panel.stage1 = "20";
  panel.stage2 = "25";
  panel.stage3 = "50/3";
  entry.SetPanel(panel);
  const NValueStep step = entry.Add();
  ASSERT_TRUE(step.done);
  // In 10 cm mode the focus goes to the first stage after an Add.
  EXPECT_EQ(step.focus, NValueFocus::kStage1);
  EXPECT_EQ(
      entry.list().Row(1),
      (std::vector<std::string>{"2.15", "95/23", "20", "25", "50/3", "", "0"}));

  // In k30cm the typed N value is stored as it stands, and the stages are left empty.
  entry.set_kind(NValueKind::k30cm);
  panel.depth = "3.15";
  entry.SetPanel(panel);
  ASSERT_TRUE(entry.Add().done);
  EXPECT_EQ(entry.list().Row(2),
            (std::vector<std::string>{"3.15", "typed", "", "", "", "", "0"}));
}

TEST(NValueEntryTest, AddRefusesBadPanelsAndKeepsTheList) {
  // The depths 0.5 to 199.5 fill all 200 rows and never equal 500, so the only refusal left is the
  // full list.
  std::vector<std::vector<std::string>> full(200);
  for (int i = 0; i < 200; ++i) full[i] = {std::to_string(i) + ".5", "1"};
  const struct {
    TextTable table;
    NValuePanel panel;
    int message;
  } cases[] = {
      {Table({}), NValuePanel{}, 903},
      {Table({}), Panel("", "10"), 903},
      {Table({}), Panel("3000.01"), 4006},
      {Table({}), Panel("-1.01"), 4006},
      {Table({}), Panel("abc"), 4006},
      {Table({}), Panel("1.5m"), 4006},
      {Table({{"1.00", "3"}}), Panel("1.0000001"), 3998},
      {Table({{"1.00", "3"}}), Panel("1.004"), 3998},  // stored as 1.00
      {Table(full), Panel("500"), 902},
  };
  // Every refusal leaves the list and the panel as they were, so the user can correct the typed
  // values.
  for (const auto& c : cases) {
    NValueEntry entry(c.table);
    entry.SetPanel(c.panel);
    const std::vector<std::string> first = entry.list().Row(1);
    const NValueStep step = entry.Add();
    EXPECT_FALSE(step.done) << c.panel.depth;
    EXPECT_EQ(MessageId(step), c.message) << c.panel.depth;
    EXPECT_EQ(entry.list().Row(1), first);
    EXPECT_EQ(entry.panel(), c.panel);  // the user corrects it
  }
  NValueEntry entry(Table({{"1.00", "3"}}));
  entry.SetPanel(Panel("1.00"));
  // A refusal for a depth already listed carries the field name as its argument.
  EXPECT_EQ(entry.Add().messages.front().argument, "深度");
  // Edges of the depth range are accepted.
  for (const char* depth : {"-1", "3000"}) {
    NValueEntry edge(Table({}));
    edge.SetPanel(Panel(depth));
    EXPECT_TRUE(edge.Add().done) << depth;
  }
}

TEST(NValueEntryTest, TheRowChosenOnOpeningFillsAsFieldsAreLeftAndAddEndsIt) {
  // The row chosen on opening is the empty row after the last filled one. UpdateCurrentRow writes
  // the panel into that row and formats its depth.
  NValueEntry entry(Table({{"1.00", "3"}}));
  ASSERT_EQ(entry.current_row(), 2);
  entry.SetPanel(Panel("2"));
  EXPECT_TRUE(entry.UpdateCurrentRow());
  EXPECT_EQ(entry.list().Cell(2, col::kDepth), "2.00");
  // Adding the same panel completes that row instead of refusing it.
  const NValueStep step = entry.Add();
  ASSERT_TRUE(step.done);
  // Add writes into the current row, so no new row is used and the last used row stays 2. The
  // default increment then proposes 3.00.
  EXPECT_EQ(step.shown_row, 2);
  EXPECT_EQ(entry.list().LastUsedRow(), 2);
  EXPECT_EQ(entry.panel().depth, "3.00");
  EXPECT_EQ(entry.current_row(), 3);
  // The proposed depth alone is no row yet; a value entered at it is.
  EXPECT_FALSE(entry.UpdateCurrentRow());
  EXPECT_EQ(entry.list().LastUsedRow(), 2);
  NValuePanel next = entry.panel();
  next.nvalue = "7";
  entry.SetPanel(next);
  EXPECT_TRUE(entry.UpdateCurrentRow());
  EXPECT_EQ(entry.list().Cell(3, col::kDepth), "3.00");
}

TEST(NValueEntryTest, ADepthLeftThatIsNoDepthIsRefusedWhileARowIsCurrent) {
  const struct {
    const char* depth;
    bool refused;
  } cases[] = {{"abc", true}, {"-5", true},   {"4,5", true},   {"3001", true},
               {"", false},   {"2.5", false}, {" 2.5 ", false}};
  // The "-5" and "3001" cases show that DepthLeft checks the range as well as the number. An empty
  // depth, or one with spaces around it, passes.
  for (const auto& c : cases) {
    NValueEntry entry(Table({{"1.00", "3"}}));
    NValuePanel panel;
    panel.depth = c.depth;
    entry.SetPanel(panel);
    const auto said = entry.DepthLeft();
    EXPECT_EQ(said.has_value(), c.refused) << c.depth;
    if (said) {
      EXPECT_EQ(said->id, sht_string::kBadNumber);
    }
    // Without a current row (after an overwrite) nothing is written as the
    // fields are left: add and overwrite check the depth themselves.
    entry.Overwrite();
    entry.SetPanel(panel);
    EXPECT_FALSE(entry.DepthLeft().has_value()) << c.depth;
  }
}

TEST(NValueEntryTest, UpdateWritesOnlyARowWithoutDepthOrWithTheSameOne) {
  NValueEntry entry(Table({{"1.00", "3"}, {"2.00", "4"}}));
  // Choosing a listed row loads it into the panel and disables Add.
  entry.ChooseRow(2);
  EXPECT_FALSE(entry.AddEnabled());
  EXPECT_EQ(entry.panel().nvalue, "4");
  NValuePanel panel = entry.panel();
  panel.nvalue = "9";
  panel.remark = "x";
  entry.SetPanel(panel);
  EXPECT_TRUE(entry.UpdateCurrentRow());
  EXPECT_EQ(entry.list().Cell(2, col::kNValue), "9");
  panel.depth = "5";  // another depth: the row keeps its own
  entry.SetPanel(panel);
  // The update is refused when the panel's depth differs from the row's, and the row keeps its own
  // depth.
  EXPECT_FALSE(entry.UpdateCurrentRow());
  EXPECT_EQ(entry.list().Cell(2, col::kDepth), "2.00");
  panel.depth = "abc";
  entry.SetPanel(panel);
  EXPECT_FALSE(entry.UpdateCurrentRow());
  // The panel depth is "abc" here, so the overwrite fails, but it still leaves no current row.
  entry.Overwrite();
  EXPECT_EQ(entry.current_row(), 0);
  entry.SetPanel(Panel("2", "1"));
  EXPECT_FALSE(entry.UpdateCurrentRow());  // no current row
  EXPECT_EQ(entry.list().Cell(2, col::kNValue), "9");
}

TEST(NValueEntryTest, OverwriteGoesToTheRowWithThePanelsDepth) {
  NValueEntry entry(Table({{"1.00", "3"}, {"2.00", "4"}}));
  // Overwrite finds its target by the panel's depth ("2" matches "2.00" in row 2), not by the
  // chosen row 1.
  entry.ChooseRow(1);
  entry.SetPanel(Panel("2", "44"));
  NValueStep step = entry.Overwrite();
  ASSERT_TRUE(step.done);
  EXPECT_EQ(step.shown_row, 2);
  EXPECT_EQ(step.focus, NValueFocus::kList);
  EXPECT_EQ(entry.list().Cell(1, col::kNValue), "3");
  EXPECT_EQ(entry.list().Cell(2, col::kNValue), "44");
  EXPECT_EQ(entry.panel(), NValuePanel{});
  EXPECT_EQ(entry.current_row(), 0);
  EXPECT_TRUE(entry.AddEnabled());

  entry.ChooseRow(1);
  entry.SetPanel(Panel("7"));
  // With no listed row at depth 7 the overwrite fails with 907, and the panel is kept for
  // correction.
  step = entry.Overwrite();
  EXPECT_EQ(MessageId(step), 907);
  EXPECT_EQ(step.messages.front().argument, "深度");
  EXPECT_EQ(entry.current_row(), 0);  // let go in every case
  EXPECT_EQ(entry.panel(), Panel("7"));

  // On an empty list, a panel that has a depth gets 904, while an empty panel still gets 903.
  NValueEntry empty(Table({}));
  empty.SetPanel(Panel("1"));
  EXPECT_EQ(MessageId(empty.Overwrite()), 904);
  empty.SetPanel(NValuePanel{});
  EXPECT_EQ(MessageId(empty.Overwrite()), 903);
}

TEST(NValueEntryTest, DeleteClosesTheGap) {
  // Deleting row 2 moves row 3 up, leaves the panel empty and leaves no current row. Row 0 is
  // refused.
  NValueEntry entry(Table({{"1.00"}, {"2.00"}, {"3.00"}}));
  entry.ChooseRow(2);
  NValueStep step = entry.Delete(2);
  EXPECT_TRUE(step.done);
  EXPECT_EQ(step.focus, NValueFocus::kDepth);
  EXPECT_EQ(entry.list().Cell(2, col::kDepth), "3.00");
  EXPECT_EQ(entry.list().LastUsedRow(), 2);
  EXPECT_EQ(entry.panel(), NValuePanel{});
  EXPECT_EQ(entry.current_row(), 0);
  EXPECT_FALSE(entry.Delete(0).done);
  EXPECT_EQ(entry.list().LastUsedRow(), 2);
}

TEST(NValueEntryTest, ImportAppendsAndAsksForListedDepths) {
  // The imported rows are given in table order, with the graph break before the remark.
  const std::vector<BoreLogNValueRow> rows = {
      {"1.15", " 8", "2", "3", "3", "1", "rem"},
      {"2.15", "5"},
      {"3.15", "6"},
      {"", "7"},  // the first row without a depth ends the section
      {"5.15", "9"}};
  const struct {
    std::vector<NValueImportChoice> answers;
    std::vector<std::string> depths;
  } cases[] = {
      {{NValueImportChoice::kAdd}, {"2.15000", "1.15", "2.15", "3.15"}},
      {{NValueImportChoice::kSkip}, {"2.15000", "1.15", "3.15"}},
      {{NValueImportChoice::kStop}, {"2.15000", "1.15"}},
  };
  for (const auto& c : cases) {
    // The listed "2.15000" and the imported "2.15" are equal as numbers, so the import asks
    // exactly once. The question quotes the listed text, and the answer decides whether 2.15 is
    // added, skipped, or ends the import.
    NValueEntry entry(Table({{"2.15000", "1"}}));
    std::vector<Message> asked;
    size_t next = 0;
    const NValueStep step = entry.Import(rows, [&](const Message& question) {
      asked.push_back(question);
      return c.answers[next++];
    });
    EXPECT_TRUE(step.messages.empty());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Message::Numbered(3995, "2.15000m "));
    std::vector<std::string> depths;
    for (int r = 1; r <= entry.list().LastUsedRow(); ++r)
      depths.push_back(entry.list().Cell(r, col::kDepth));
    EXPECT_EQ(depths, c.depths);
    // Imported rows are appended after the listed one and reordered into list order.
    EXPECT_EQ(
        entry.list().Row(2),
        (std::vector<std::string>{"1.15", " 8", "2", "3", "3", "rem", "1"}));
  }

  // A full list stops with 4001.
  std::vector<std::vector<std::string>> full(199);
  // 199 rows leave room for one import: 1.15 fills row 200, and the next row ends the import with
  // a message.
  for (int i = 0; i < 199; ++i) full[i] = {std::to_string(i + 10)};
  NValueEntry entry(Table(full));
  const NValueStep step = entry.Import(
      rows, [](const Message&) { return NValueImportChoice::kAdd; });
  EXPECT_EQ(MessageId(step), sht_string::kTooManySamples);
  EXPECT_EQ(entry.list().Cell(200, col::kDepth), "1.15");
}

TEST(NValueEntryTest, FinishWritesInDepthOrderAndReportsSharedDepths) {
  NValueEntry entry(Table({{"3.00", "c"},
                           {"1.00", "a", "", "", "", "1", Sjis("砂,礫")},
                           {"", "no depth"},
                           {"2.0", "b1"},
                           {"0", "z1"},
                           {"2.0000001", "b2"},
                           {"0.00", "z2"}}));
  // The row without a depth does not show: type one into the list.
  entry.list().SetCell(8, col::kNValue, "no depth either");
  TextTable table = Table({});
  for (int r = 1; r <= 200; ++r) table.Set(r, 2, "old");
  // Finish sorts the rows by numeric depth and drops every row without a depth, including row 8.
  // It clears rows 7 to 200 of the target, where "old" was. Depths keep their typed text ("0",
  // "2.0") rather than being reformatted.
  const NValueFinish finish = entry.Finish(table);
  ASSERT_TRUE(finish.ok);
  EXPECT_EQ(Row(table, 1),
            (std::vector<std::string>{"0", "z1", "", "", "", "", ""}));
  EXPECT_EQ(table.Get(2, 2), "z2");
  EXPECT_EQ(Row(table, 3),
            (std::vector<std::string>{"1.00", "a", "", "", "", "1",
                                      Sjis("砂，礫")}));  // a full-width comma
  EXPECT_EQ(table.Get(4, 2), "b1");  // equal depths keep list order
  EXPECT_EQ(table.Get(5, 2), "b2");
  EXPECT_EQ(table.Get(6, 2), "c");
  EXPECT_FALSE(table.RowHasAnyField(7));
  EXPECT_FALSE(table.RowHasAnyField(200));
  // Depth 0 is not reported; 2.0 is.
  EXPECT_EQ(finish.duplicates, "同じ深度があります\n 2.0000001 m \n");
}

TEST(NValueEntryTest, FinishReportsAtMostSixSharedDepths) {
  std::vector<std::vector<std::string>> rows;
  // Nine rows share 1.50: the report stops at six lines, and the stored order keeps the list order
  // 0 to 8.
  for (int i = 0; i < 9; ++i) rows.push_back({"1.50", std::to_string(i)});
  NValueEntry entry(Table(rows));
  TextTable table = Table({});
  const NValueFinish finish = entry.Finish(table);
  ASSERT_TRUE(finish.ok);
  std::string lines;
  for (int i = 0; i < 6; ++i) lines += " 1.50 m \n";
  EXPECT_EQ(finish.duplicates, "同じ深度があります\n" + lines);
  for (int r = 1; r <= 9; ++r)
    EXPECT_EQ(table.Get(r, 2), std::to_string(r - 1));
}

TEST(NValueEntryTest, FinishRefusesADepthTypedIntoTheListAndNamesTheRow) {
  // Each text is refused, either as no number ("abc", "1.5m") or as out of range ("3001", "-2").
  for (const char* typed : {"abc", "1.5m", "3001", "-2"}) {
    NValueEntry entry(Table({{"1.00", "3"}, {"2.00", "4"}}));
    entry.list().SetCell(2, col::kDepth, typed);
    TextTable table = Table({{"9.00", "old"}});
    const NValueFinish finish = entry.Finish(table);
    EXPECT_FALSE(finish.ok) << typed;
    EXPECT_EQ(finish.refused_row, 2);
    ASSERT_EQ(finish.messages.size(), 1u);
    EXPECT_EQ(finish.messages[0].id, sht_string::kBadNumber);
    EXPECT_EQ(finish.messages[0].detail, std::string("2行目の深度: ") + typed);
    // A refused Finish leaves the target table unchanged.
    EXPECT_EQ(Row(table, 1),
              (std::vector<std::string>{"9.00", "old", "", "", "", "", ""}));
  }
}

TEST(NValueEntryTest, OkWithoutEditsKeepsEveryShippedSheet) {
  for (const auto& file :
       std::filesystem::directory_iterator(testing::SourceDir() / "samples")) {
    if (file.path().extension() != ".shw") continue;
    SheetData sheet;
    ASSERT_TRUE(ReadSheetFile(file.path(), sheet, true).ok()) << file.path();
    // Requiring a numeric first depth makes sure each sample file really exercises N-value rows.
    ASSERT_TRUE(IsNumeric(sheet.nvalues.Get(1, 1))) << file.path();
    TextTable table = sheet.nvalues;
    // Opening a sample sheet and finishing it without edits must reproduce every row exactly and
    // report no shared depths.
    const NValueFinish finish = NValueEntry(sheet.nvalues).Finish(table);
    EXPECT_TRUE(finish.ok);
    EXPECT_EQ(finish.duplicates, "");
    for (int row = 1; row <= SheetData::kNValues; ++row)
      EXPECT_EQ(Row(table, row), Row(sheet.nvalues, row))
          << file.path() << " row " << row;
  }
}

}  // namespace
}  // namespace farn6
