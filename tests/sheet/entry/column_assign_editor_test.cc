/*
 * Tests column assignment. AssignColumnsIfEmpty fills an empty column table automatically, and
 * SampleListRows lists samples for picking. ColumnAssignEditor edits a working list in which a
 * chosen row's four slots, list columns 2 to 5, receive sample numbers by clicking.
 * SheetData::columns is untouched until Store copies the list back. Column 1 shows a label n.m,
 * with n counting groups of six rows, so row 14 is 3.2. With multiple data, clicks advance through
 * the slots and a full row moves on; with single data only slot 1 is used.
 */
#include "sheet/entry/column_assign_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {
namespace {

// A sheet with samples at the given depths, one data per cell or multiple.
SheetData Sheet(const std::vector<std::string>& depths, bool multiple) {
  // The bottom depth is the depth text with "5" appended, so 1.0 gives 1.05; sample numbers run
  // T-1, T-2 and so on.
  SheetData data;
  data.SetHeader(header::kMultiData, multiple ? "1" : "0");
  for (size_t i = 0; i < depths.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    data.tests.Set(row, test_field::kSampleNumber, "T-" + std::to_string(row));
    data.tests.Set(row, test_field::kDepth, depths[i]);
    data.tests.Set(row, test_field::kDepthBottom, depths[i] + "5");
  }
  return data;
}

std::vector<std::string> Depths(int count) {
  std::vector<std::string> depths;
  for (int i = 1; i <= count; ++i) depths.push_back(std::to_string(i) + ".0");
  return depths;
}

// Reads the four assignment slots of a list row; column 1 holds the label, not a slot.
std::vector<std::string> Slots(const ColumnAssignEditor& e, int row) {
  std::vector<std::string> slots;
  for (int c = 2; c <= 5; ++c) slots.push_back(e.list().Cell(row, c));
  return slots;
}

// With single data the automatic fill covers six rows, each with its own number in field 1, and
// leaves row 7 empty though ten samples exist. The return value says whether anything was stored.
TEST(AssignColumnsIfEmptyTest, FillsTheFirstPageOnceAndSaysSo) {
  SheetData single = Sheet(Depths(10), false);
  EXPECT_TRUE(AssignColumnsIfEmpty(single));
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(single.columns.Get(k, 1), std::to_string(k)) << k;
  EXPECT_FALSE(single.columns.RowHasAnyField(7));
  // A table that holds anything is left alone.
  single.columns.Set(2, 1, "9");
  EXPECT_FALSE(AssignColumnsIfEmpty(single));
  EXPECT_EQ(single.columns.Get(2, 1), "9");

  // Multiple: 24 columns of the samples at one depth each.
  SheetData multiple = Sheet(Depths(30), true);
  EXPECT_TRUE(AssignColumnsIfEmpty(multiple));
  // The fill stops at 24 rows although 30 samples exist.
  EXPECT_EQ(multiple.UsedColumnRows(), 24);

  // Nothing to assign: nothing stored, nothing to save.
  SheetData empty = Sheet({}, true);
  EXPECT_FALSE(AssignColumnsIfEmpty(empty));
}

TEST(SampleListRowsTest, StopsAtTheFirstEmptyDepth) {
  SheetData data = Sheet({"1.0", "2.0"}, false);
  data.tests.Set(2, test_field::kDataNumber, "3");
  data.tests.Set(4, test_field::kDepth, "4.0");  // after the gap: not listed
  const auto rows = SampleListRows(data.tests);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].sequence, 2);
  EXPECT_EQ(rows[1].sample_number, "T-2");
  EXPECT_EQ(rows[1].data_number, "3");
  EXPECT_EQ(rows[1].depth, "2.0" + Utf8ToCp932("～") + "2.05");
}

// After the automatic fill rows 1 to 6 are used, so the editor opens on row 7, labelled 2.1, at
// slot 1. The list is unmodified because nothing has been edited yet.
TEST(ColumnAssignEditorTest, OpensOnTheRowAfterTheUsedOnes) {
  SheetData data = Sheet(Depths(10), false);
  AssignColumnsIfEmpty(data);
  ColumnAssignEditor e(data);
  EXPECT_EQ(e.list().Cell(7, 1), "2.1");
  // Row 144 is 23 full groups of six plus 6, hence 24.6.
  EXPECT_EQ(e.list().Cell(144, 1), "24.6");
  EXPECT_EQ(Slots(e, 6), (std::vector<std::string>{"6", "", "", ""}));
  EXPECT_EQ(e.chosen_row(), 7);
  EXPECT_EQ(e.label(), "2.1");
  EXPECT_EQ(e.current_slot(), 1);
  EXPECT_FALSE(e.list().modified());

  // Every row used: nothing is chosen, and a click asks for a row first.
  for (int k = 1; k <= 144; ++k) data.columns.Set(k, 1, "1");
  ColumnAssignEditor full(data);
  EXPECT_EQ(full.chosen_row(), 0);
  EXPECT_EQ(full.label(), "");
  // A click with no chosen row only returns kChooseColumnRow and writes nothing.
  EXPECT_EQ(full.ClickSample(0),
            Messages{Message::Numbered(sht_string::kChooseColumnRow)});
  EXPECT_FALSE(full.list().modified());
  EXPECT_EQ(full.slot_texts(), ColumnSlots{});
}

// Row 1 is used, so row 2 is chosen. A click on sample index i writes i+1: indices 2, 3 and 4 give
// 3, 4 and 5.
TEST(ColumnAssignEditorTest, ClicksFillSlotsAndMoveOnInMultipleMode) {
  SheetData data = Sheet(Depths(6), true);
  data.columns.Set(1, 1, "1");
  ColumnAssignEditor e(data);
  ASSERT_EQ(e.chosen_row(), 2);
  for (int index : {2, 3, 4}) EXPECT_TRUE(e.ClickSample(index).empty());
  EXPECT_EQ(e.current_slot(), 4);
  EXPECT_EQ(Slots(e, 2), (std::vector<std::string>{"3", "4", "5", ""}));
  EXPECT_TRUE(e.ClickSample(5).empty());
  EXPECT_EQ(Slots(e, 2), (std::vector<std::string>{"3", "4", "5", "6"}));
  // The fourth click moves to the next row with empty fields.
  EXPECT_EQ(e.chosen_row(), 3);
  EXPECT_EQ(e.label(), "1.3");
  EXPECT_EQ(e.current_slot(), 1);
  EXPECT_EQ(e.slot_texts(), ColumnSlots{});
  EXPECT_TRUE(e.list().modified());

  // Choosing a row starts at its first empty slot.
  e.ChooseRow(1);
  EXPECT_EQ(e.current_slot(), 2);
  // Slot 4 is set by hand, so the click on index 0 writes 1 there and slots 2 and 3 of row 1 stay
  // empty.
  e.SetCurrentSlot(4);
  e.ClickSample(0);
  EXPECT_EQ(Slots(e, 1), (std::vector<std::string>{"1", "", "", "1"}));
}

// In single mode the slot set to 3 is ignored. Each click rewrites slot 1, and the row stays
// chosen.
TEST(ColumnAssignEditorTest, SingleModeKeepsSlotOneAndTheRow) {
  SheetData data = Sheet(Depths(3), false);
  ColumnAssignEditor e(data);
  ASSERT_EQ(e.chosen_row(), 1);
  e.SetCurrentSlot(3);
  e.ClickSample(2);
  e.ClickSample(1);
  EXPECT_EQ(e.chosen_row(), 1);
  EXPECT_EQ(e.current_slot(), 1);
  EXPECT_EQ(Slots(e, 1), (std::vector<std::string>{"2", "", "", ""}));
}

// AutoForChosenRow fills the chosen row from its row number alone, even with only two samples.
// Single mode writes the row number into slot 1. Multiple mode writes four consecutive numbers
// from 4*(row-1)+1, so row 14 gives 53 to 56. Row 37 would start at 145, past 144, and is left
// empty.
TEST(ColumnAssignEditorTest, AutoFollowsTheLabel) {
  struct Case {
    bool multiple;
    int row;
    std::vector<std::string> slots;
  };
  const Case cases[] = {
      {false, 14, {"14", "", "", ""}},           // 3.2
      {true, 14, {"53", "54", "55", "56"}},      // 3.2
      {false, 144, {"144", "", "", ""}},         // 24.6
      {true, 36, {"141", "142", "143", "144"}},  // 6.6
      {true, 37, {"", "", "", ""}},              // 7.1: past 144
      {true, 1, {"1", "2", "3", "4"}},           // 1.1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.multiple << " " << c.row);
    SheetData data = Sheet(Depths(2), c.multiple);
    ColumnAssignEditor e(data);
    e.ChooseRow(c.row);
    e.AutoForChosenRow();
    EXPECT_EQ(Slots(e, c.row), c.slots);
  }
  // Without a chosen row nothing happens.
  SheetData data = Sheet(Depths(2), false);
  ColumnAssignEditor e(data);
  // Overwrite drops the chosen row even with nothing to write, so the Auto call that follows has
  // no row to fill.
  e.Overwrite();
  e.AutoForChosenRow();
  EXPECT_EQ(Slots(e, 1), (std::vector<std::string>{"", "", "", ""}));
}

TEST(ColumnAssignEditorTest, BlankOverwriteAssignAllAndStore) {
  // Multiple mode with repeated depths: AssignAll groups samples of equal depth into one row,
  // giving 1,2 then 3 then 4,5.
  SheetData data = Sheet({"1.0", "1.0", "2.0", "3.0", "3.0"}, true);
  data.columns.Set(1, 1, "5");
  data.columns.Set(1, 2, "4");
  ColumnAssignEditor e(data);

  e.ChooseRow(1);
  e.BlankRow(1);
  EXPECT_EQ(Slots(e, 1), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(e.slot_texts(), ColumnSlots{});

  e.ChooseRow(3);
  // Slot texts are only staged. Overwrite writes them into the chosen row and clears the choice,
  // and a second Overwrite with no row returns false.
  e.SetSlotText(1, "2");
  e.SetSlotText(2, "1");
  EXPECT_EQ(Slots(e, 3), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_TRUE(e.Overwrite());
  EXPECT_EQ(Slots(e, 3), (std::vector<std::string>{"2", "1", "", ""}));
  EXPECT_EQ(e.chosen_row(), 0);
  EXPECT_EQ(e.label(), "");
  EXPECT_FALSE(e.Overwrite());

  // ColumnTable is untouched until Store.
  EXPECT_EQ(data.columns.Get(1, 1), "5");
  e.AssignAll();
  EXPECT_EQ(Slots(e, 1), (std::vector<std::string>{"1", "2", "", ""}));
  EXPECT_EQ(Slots(e, 2), (std::vector<std::string>{"3", "", "", ""}));
  EXPECT_EQ(Slots(e, 3), (std::vector<std::string>{"4", "5", "", ""}));
  EXPECT_EQ(data.columns.Get(1, 1), "5");
  // Store replaces row 1's 5 and 4 in the table with the list's 1 and 2.
  e.Store(data.columns);
  EXPECT_EQ(data.columns.Get(1, 2), "2");
  EXPECT_EQ(data.columns.Get(3, 1), "4");
  EXPECT_EQ(data.UsedColumnRows(), 3);
}

}  // namespace
}  // namespace farn6
