/*
 * Tests the test-data editor over a SheetData in two layouts. In the by-depth layout each list row
 * is one sample (144 rows by 48 item columns); in the by-column layout each column is one sample
 * (48 item rows by 145 columns). A sample's key is its depth plus its data number, and in a sheet
 * that is not multi-data the number stays 1. Panel edits feed Add, Overwrite, Delete,
 * ImportSamples and UpdateCurrentSample. Finish sorts the samples by key into the sheet's test
 * rows and points each page column at its sample's new row. The helpers build sheets, type panels,
 * read the first message id and list the stored sample numbers.
 */
#include "sheet/entry/test_data_entry.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {
namespace {

using namespace entry_item;

struct Sample {
  // The data number defaults to "1". An empty string models a stored sample that has no data
  // number.
  std::string number, depth, data_number = "1";
};

// A sheet holding `samples` from row 1; column k of the sheet shows
// sample k.
SheetData SheetWith(const std::vector<Sample>& samples, bool multi = false) {
  SheetData sheet;
  // The multi-data flag is stored as "1" or "0". The item names "itemN" make the headings easy to
  // recognize. Page column k is pointed at row k, so tests can follow the rows through a sort.
  sheet.SetHeader(header::kMultiData, multi ? "1" : "0");
  for (int item = 1; item <= SheetData::kItems; ++item)
    sheet.formats.Set(item, format_field::kName, "item" + std::to_string(item));
  for (size_t i = 0; i < samples.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    sheet.tests.Set(row, test_field::kSampleNumber, samples[i].number);
    sheet.tests.Set(row, test_field::kDepth, samples[i].depth);
    sheet.tests.Set(row, test_field::kDataNumber, samples[i].data_number);
    sheet.columns.Set(row, column_field::kFirstSample, std::to_string(row));
  }
  return sheet;
}

void Type(TestDataEntry& entry, std::string depth, int data_number = 1,
          std::string number = "P-1", std::string item4 = "") {
  // The panel is cleared first so no item typed earlier carries over. item4 fills the first test
  // item.
  entry.ClearPanel();
  entry.SetPanelItem(kDepth, depth);
  entry.SetPanelItem(kSampleNumber, number);
  entry.SetPanelItem(kFirstTest, item4);
  entry.SetDataNumber(data_number);
}

int FirstId(const EntryStep& step) {
  return step.messages.empty() ? 0 : step.messages.front().id;
}

std::vector<std::string> StoredNumbers(const SheetData& sheet) {
  std::vector<std::string> numbers;
  // Only rows with some field are collected, so the result lists the stored samples in row order
  // without gaps.
  for (int row = 1; row <= sheet.tests.rows(); ++row) {
    if (sheet.tests.RowHasAnyField(row))
      numbers.push_back(sheet.tests.Get(row, test_field::kSampleNumber));
  }
  return numbers;
}

TEST(TestDataItemsTest, ItemsMapToFieldsControlsAndLabels) {
  struct Case {
    int item, field, control, label;
  };
  // Items 1, 2 and 3 map to fields 2, 3 and 1, and the other items keep their own number. The
  // control and label ids follow no single offset (13 maps to control 1021, 23 to 1125), and items
  // 47 and 48 have no label.
  const std::vector<Case> cases = {
      {1, 2, 1000, 1050},   {2, 3, 1001, 1051},   {3, 1, 1002, 1052},
      {10, 10, 1009, 1059}, {13, 13, 1021, 1062}, {14, 14, 1013, 1063},
      {18, 18, 1012, 1067}, {23, 23, 1125, 1072}, {25, 25, 1124, 1074},
      {34, 34, 1122, 1083}, {37, 37, 1036, 1086}, {38, 38, 1037, 1097},
      {39, 39, 1038, 1088}, {46, 46, 1045, 1095}, {47, 47, 1046, 0},
      {48, 48, 1047, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FieldOfItem(c.item), c.field) << c.item;
    EXPECT_EQ(ItemOfField(c.field), c.item) << c.item;
    EXPECT_EQ(PanelControlId(c.item), c.control) << c.item;
    EXPECT_EQ(PanelLabelId(c.item), c.label) << c.item;
  }
}

TEST(TestDataItemsTest,
     DepthListColumnsShowTemporaryNamesWithoutTouchingFormats) {
  SheetData sheet = SheetWith({});
  // An empty name for item 46 makes its panel label fall back to a fixed text, as checked at the
  // end of this test.
  sheet.formats.Set(46, format_field::kName, "");
  // "@" breaks a printed name; the "@" byte inside "ァ" (0x83 0x40) stays.
  sheet.formats.Set(23, format_field::kName, Utf8ToCp932("地盤@分類"));
  sheet.formats.Set(24, format_field::kName, Utf8ToCp932("記号ァ"));
  const TestDataEntry entry(EntryLayout::kByDepth, sheet);
  const RowListModel& list = entry.list();
  ASSERT_EQ(list.row_count(), 144);
  ASSERT_EQ(list.column_count(), 48);
  EXPECT_EQ(list.column(1).header, Utf8ToCp932("深さ"));
  EXPECT_EQ(list.column(2).header, Utf8ToCp932("深さ下"));
  EXPECT_EQ(list.column(3).header, Utf8ToCp932("試料番号"));
  EXPECT_EQ(list.column(4).header, "item4");
  EXPECT_EQ(list.column(48).header, "No.");
  EXPECT_EQ(list.column(23).header, Utf8ToCp932("地盤分類"));
  EXPECT_EQ(list.column(24).header, Utf8ToCp932("記号ァ"));
  // Headings are built for the list only: the format names themselves are not changed.
  EXPECT_EQ(sheet.formats.Get(1, format_field::kName), "item1");
  const std::vector<int> widths = {
      list.column(1).width,  list.column(6).width,  list.column(7).width,
      list.column(46).width, list.column(47).width, list.column(48).width};
  EXPECT_EQ(widths, (std::vector<int>{52, 52, 52, 52, 10, 34}));
  EXPECT_EQ(list.column(46).traversal, Traversal::kSkip);
  EXPECT_EQ(list.column(48).traversal, Traversal::kSkip);
  EXPECT_EQ(list.column(47).traversal, Traversal::kEditable);
  EXPECT_EQ(PanelLabelText(entry.item_names(), 46),
            Utf8ToCp932("検索キー用数値"));
}

// A sample added at 1.5 sorts ahead of A at 2.00 and B at 3.00.
TEST(TestDataEntryTest, AddFormatsDepthAppendsAndOkStoresInDepthOrder) {
  SheetData sheet = SheetWith({{"A", "2.00"}, {"B", "3.00"}});
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  Type(entry, "1.5", 1, "C");
  const EntryStep step = entry.Add();
  ASSERT_TRUE(step.done) << FirstId(step);
  // The added sample goes to the first free sample (3), with its depth formatted to two decimals
  // and data number "1". The panel is then emptied for the next sample.
  EXPECT_EQ(step.shown_sample, 3);
  EXPECT_EQ(entry.Item(3, kDepth), "1.50");
  EXPECT_EQ(entry.Item(3, kDataNumber), "1");
  EXPECT_EQ(step.focus, PanelFocus::kDepth);
  EXPECT_TRUE(entry.panel()[kDepth - 1].empty());

  const EntryFinish finish = entry.Finish(sheet);
  ASSERT_TRUE(finish.ok);
  EXPECT_EQ(StoredNumbers(sheet), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(sheet.tests.Get(1, test_field::kDepth), "1.50");
  // The page columns still show A and B, now rows 2 and 3.
  EXPECT_EQ(sheet.columns.Get(1, column_field::kFirstSample), "2");
  EXPECT_EQ(sheet.columns.Get(2, column_field::kFirstSample), "3");
}

TEST(TestDataEntryTest, AddRefusesInvalidPanelsAndListedKeys) {
  struct Case {
    const char* name;
    std::string depth;
    int data_number;
    bool multi;
    bool empty_panel;
    int expected;  // 0: added
  };
  // A listed key is refused only when both depth and data number match. In a multi-data sheet the
  // same depth with number 2 is accepted.
  const std::vector<Case> cases = {
      {"empty panel", "", 1, false, true, sht_string::kNoValidData},
      {"empty depth", "", 1, false, false, sht_string::kNoValidData},
      {"lowest depth", "-1", 1, false, false, 0},
      {"highest depth", "3000", 1, false, false, 0},
      {"below -1", "-1.001", 1, false, false, sht_string::kBadNumber},
      {"above 3000", "3000.001", 1, false, false, sht_string::kBadNumber},
      {"no number", "abc", 1, false, false, sht_string::kBadNumber},
      {"number with text", "1.5m", 1, false, false, sht_string::kBadNumber},
      {"same key", "1.5", 1, false, false, sht_string::kSameKeyListed},
      {"same depth, next number", "1.5", 2, true, false, 0},
  };
  for (const Case& c : cases) {
    SheetData sheet = SheetWith({{"A", "1.50"}}, c.multi);
    TestDataEntry entry(EntryLayout::kByDepth, sheet);
    Type(entry, c.depth, c.data_number, c.empty_panel ? "" : "X");
    const EntryStep step = entry.Add();
    EXPECT_EQ(FirstId(step), c.expected) << c.name;
    EXPECT_EQ(step.done, c.expected == 0) << c.name;
    // The number of samples only grows, to 2, when the Add succeeds.
    EXPECT_EQ(entry.LastUsedSample(), c.expected == 0 ? 2 : 1) << c.name;
    if (c.expected == sht_string::kSameKeyListed) {
      EXPECT_EQ(step.messages.front().argument, "深度・データNo.");
    }
  }
}

TEST(TestDataEntryTest, AStoredSampleWithoutDataNumberIsNumberOne) {
  // A stored sample with an empty data number counts as number 1, so Add refuses depth 1 with
  // number 1, and Overwrite finds and replaces that sample.
  SheetData sheet = SheetWith({{"A", "1.00", ""}}, /*multi=*/true);
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  Type(entry, "1", 1, "A2");
  EXPECT_EQ(FirstId(entry.Add()), sht_string::kSameKeyListed);
  Type(entry, "1", 1, "A2");
  ASSERT_TRUE(entry.Overwrite().done);
  EXPECT_EQ(entry.Item(1, kSampleNumber), "A2");
  int asked = 0;
  // In a multi-data sheet one imported sample is offered under numbers 1 to 4. Only number 1 is
  // listed, so one question is asked. Skipping it adds three samples, which brings the count to 4.
  entry.ImportSamples({{"1.00", "", "B"}}, [&](const Message&) {
    ++asked;
    return ImportChoice::kSkip;
  });
  EXPECT_EQ(asked, 1);  // number 1 is listed; 2 to 4 are not
  EXPECT_EQ(entry.LastUsedSample(), 4);

  // On OK it sorts among its depth as number 1 and keeps its text.
  SheetData stored = SheetWith({{"B", "1.00", "2"}, {"A", "1.00", ""}}, true);
  TestDataEntry again(EntryLayout::kByDepth, stored);
  again.SetItem(3, kDepth, "1.00");
  again.SetItem(3, kSampleNumber, "C");
  again.SetItem(3, kDataNumber, "1");
  // A (empty number, counted as 1) and C (number 1) tie, so they keep list order ahead of B
  // (number 2). A's data number stays empty, and the shared key is reported.
  const EntryFinish finish = again.Finish(stored);
  ASSERT_TRUE(finish.ok);
  EXPECT_EQ(StoredNumbers(stored), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(stored.tests.Get(1, test_field::kDataNumber), "");
  EXPECT_NE(finish.duplicates.find("1.00m"), std::string::npos);
}

TEST(TestDataEntryTest, MultiDataAddsStepTheDataNumber) {
  SheetData sheet = SheetWith({}, /*multi=*/true);
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  Type(entry, "2", 1, "S-1", "12.5");
  // Each Add in a multi-data sheet steps the data number, from 1 up to 4, and then wraps back to
  // 1.
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(entry.data_number(), n);
    entry.SetPanelItem(kFirstTest, "v" + std::to_string(n));
    const EntryStep step = entry.Add();
    ASSERT_TRUE(step.done) << n;
    EXPECT_EQ(entry.Item(n, kDataNumber), std::to_string(n));
    if (n < 4) {
      // Depth and sample number stay for the next datum; the values go.
      EXPECT_EQ(entry.panel()[kDepth - 1], "2.00");
      EXPECT_EQ(entry.panel()[kSampleNumber - 1], "S-1");
      EXPECT_TRUE(entry.panel()[kFirstTest - 1].empty());
      EXPECT_EQ(step.focus, PanelFocus::kFirstTest);
    } else {
      EXPECT_EQ(entry.data_number(), 1);
      EXPECT_TRUE(entry.panel()[kDepth - 1].empty());
      EXPECT_TRUE(entry.panel()[kSampleNumber - 1].empty());
      EXPECT_EQ(step.focus, PanelFocus::kDepth);
    }
  }
  // A single-data sheet never leaves number 1.
  SheetData single = SheetWith({});
  TestDataEntry one(EntryLayout::kByDepth, single);
  Type(one, "2", 3);
  EXPECT_EQ(one.data_number(), 1);
  ASSERT_TRUE(one.Add().done);
  EXPECT_EQ(one.data_number(), 1);
  EXPECT_TRUE(one.panel()[kDepth - 1].empty());
}

TEST(TestDataEntryTest, AddIntoFullListIsRefused) {
  std::vector<Sample> samples;
  // 144 samples fill every row of the by-depth list.
  for (int i = 0; i < 144; ++i) samples.push_back({"n", std::to_string(i)});
  SheetData sheet = SheetWith(samples);
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  Type(entry, "500");
  EXPECT_EQ(FirstId(entry.Add()), sht_string::kListFull);
}

TEST(TestDataEntryTest, OverwriteFindsTheSampleByDepthThenDataNumber) {
  // 1.001 / No. 1 and 1.000 / No. 2 share depth + number x 0.001.
  SheetData sheet =
      SheetWith({{"A", "1.001", "1"}, {"B", "1.000", "2"}, {"C", "1.502", "4"}},
                /*multi=*/true);
  // Both 1.001+0.001 and 1.000+0.002 give 1.002, so the search compares depth first and number
  // second. Typing 1.000 with number 2 must reach B, not A.
  TestDataEntry entry(EntryLayout::kByDepth, sheet);

  Type(entry, "1.000", 2, "B2");
  EntryStep step = entry.Overwrite();
  ASSERT_TRUE(step.done) << FirstId(step);
  EXPECT_EQ(step.shown_sample, 2);
  EXPECT_EQ(entry.Item(1, kSampleNumber), "A");
  EXPECT_EQ(entry.Item(2, kSampleNumber), "B2");
  EXPECT_EQ(entry.Item(2, kDepth), "1.00");
  EXPECT_EQ(entry.Item(2, kDataNumber), "2");

  // The data number does not leak into the stored depth.
  Type(entry, "1.502", 4, "C2");
  // "1.502" matches C's stored "1.502", and the overwrite stores "1.50". After a successful
  // overwrite the panel is cleared and no sample is current.
  ASSERT_TRUE(entry.Overwrite().done);
  EXPECT_EQ(entry.Item(3, kDepth), "1.50");
  EXPECT_EQ(entry.Item(3, kDataNumber), "4");
  EXPECT_TRUE(entry.panel()[kSampleNumber - 1].empty());
  EXPECT_EQ(entry.current_sample(), 0);

  Type(entry, "1.000", 3);
  step = entry.Overwrite();
  // Depth 1.000 with number 3 matches nothing, "abc" is no number, and an empty list refuses any
  // overwrite.
  EXPECT_EQ(FirstId(step), sht_string::kOverwriteNoSameKey);
  EXPECT_EQ(step.messages.front().argument, "深度・データNo.");
  Type(entry, "abc");
  EXPECT_EQ(FirstId(entry.Overwrite()), sht_string::kBadNumber);

  SheetData empty = SheetWith({});
  TestDataEntry none(EntryLayout::kByDepth, empty);
  Type(none, "1");
  EXPECT_EQ(FirstId(none.Overwrite()), sht_string::kOverwriteRefused);
}

TEST(TestDataEntryTest, DeleteClosesTheGapAndPageColumnsFollow) {
  SheetData sheet = SheetWith({{"A", "1"}, {"B", "2"}, {"C", "3"}});
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  EXPECT_FALSE(entry.Delete().done);  // nothing chosen
  entry.ChooseSample(2);
  EXPECT_EQ(entry.panel()[kSampleNumber - 1], "B");
  // B's row is deleted, so C moves up to sample 2.
  ASSERT_TRUE(entry.Delete().done);
  EXPECT_EQ(entry.Item(2, kSampleNumber), "C");
  EXPECT_EQ(entry.LastUsedSample(), 2);
  EXPECT_TRUE(entry.panel()[kSampleNumber - 1].empty());
  EXPECT_TRUE(entry.modified());
  // On Finish, page column 2 pointed at the deleted B and is emptied, while column 3 follows C to
  // row 2.
  ASSERT_TRUE(entry.Finish(sheet).ok);
  EXPECT_EQ(StoredNumbers(sheet), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(sheet.columns.Get(1, column_field::kFirstSample), "1");
  EXPECT_EQ(sheet.columns.Get(2, column_field::kFirstSample), "");
  EXPECT_EQ(sheet.columns.Get(3, column_field::kFirstSample), "2");
}

TEST(TestDataEntryTest, AutomaticUpdateWritesOnlyTheSameOrAKeylessSample) {
  struct Case {
    const char* name;
    Sample row;
    std::string typed_depth;
    bool written;
  };
  // An update is written only when the panel key equals the current sample's, or when that sample
  // has no depth. A different key or an invalid depth leaves the sample alone.
  const std::vector<Case> cases = {
      {"same key", {"A", "1.00"}, "1", true},
      {"other key", {"A", "1.00"}, "2", false},
      {"row without depth", {"A", "", ""}, "2", true},
      {"invalid panel", {"A", "1.00"}, "abc", false},
  };
  for (const Case& c : cases) {
    SheetData sheet = SheetWith({});
    TestDataEntry entry(EntryLayout::kByDepth, sheet);
    entry.SetItem(1, kSampleNumber, c.row.number);
    entry.SetItem(1, kDepth, c.row.depth);
    entry.SetItem(1, kDataNumber, c.row.data_number);
    entry.SetCurrentSample(1);
    Type(entry, c.typed_depth, 1, "A", "9.9");
    EXPECT_EQ(entry.UpdateCurrentSample(), c.written) << c.name;
    EXPECT_EQ(entry.Item(1, kFirstTest), c.written ? "9.9" : "") << c.name;
  }
  SheetData sheet = SheetWith({{"A", "1"}});
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  Type(entry, "1");
  EXPECT_FALSE(entry.UpdateCurrentSample());  // no current sample
}

// Each silt item sums the five items from silt-3 to silt+1, rounded to one decimal. For silt 13
// that is items 10 to 14, giving 100.0; for silt 7 it is items 4 to 8, giving 1+2 = 3.0. A range
// that reaches outside the test items, or has all five values empty, gives no total and a message.
TEST(TestDataEntryTest, CompositionSumsFiveFractionsInsideTheItems) {
  struct Case {
    int silt;
    std::vector<std::pair<int, std::string>> values;
    std::string total;
    bool message;
  };
  const std::vector<Case> cases = {
      {13,
       {{10, "10"}, {11, "20.5"}, {12, "30"}, {13, "25"}, {14, "14.5"}},
       "100.0",
       false},
      {13, {{10, "3"}, {14, "0.04"}}, "3.0", false},
      {13, {{15, "99"}}, "", true},  // all five empty
      {7, {{4, "1"}, {8, "2"}}, "3.0", false},
      {43, {{44, "1"}}, "1.0", false},
      {44, {{44, "1"}}, "", true},  // would reach the remark
      {6, {{4, "1"}}, "", true},    // would reach the sample number
      {3, {{4, "1"}}, "", true},    // before the first test item
      {0, {{4, "1"}}, "", true},    // setting never made
  };
  for (const Case& c : cases) {
    PanelTexts panel(48);
    for (const auto& [item, text] : c.values) panel[item - 1] = text;
    const CompositionResult result = CompositionTotal(panel, c.silt);
    EXPECT_EQ(result.total, c.total) << c.silt;
    EXPECT_EQ(result.message.has_value(), c.message) << c.silt;
    if (result.message) {
      EXPECT_EQ(result.message->id, common_string::kNoData);
    }
  }
  // A recompute happens only when the changed item falls inside the silt's five items: 14 lies
  // within 10 to 14, but not within 9 to 13.
  EXPECT_TRUE(RecomputesComposition(13, 13));
  EXPECT_TRUE(RecomputesComposition(14, 13));
  EXPECT_FALSE(RecomputesComposition(14, 12));
}

TEST(TestDataEntryTest, ImportAsksAboutListedKeysAndStopsWhenFull) {
  struct Case {
    const char* name;
    bool multi;
    std::vector<ImportChoice> answers;
    std::vector<std::string> depths;  // listed afterwards, items 1
    std::vector<std::string> numbers;
    size_t questions;
  };
  const std::vector<Case> cases = {
      {"skip the listed one",
       false,
       {ImportChoice::kSkip},
       {"1.00", "2.0", "3.0"},
       {"1", "1", "1"},
       1},
      {"add it anyway",
       false,
       {ImportChoice::kAdd},
       {"1.00", "1.0", "2.0", "3.0"},
       {"1", "1", "1", "1"},
       1},
      {"stop there", false, {ImportChoice::kStop}, {"1.00"}, {"1"}, 1},
      // No. 1 at 1.0 is listed; numbers 2-4 are new.
      {"every data number",
       true,
       {ImportChoice::kSkip},
       {"1.00", "1.0", "1.0", "1.0", "2.0", "2.0", "2.0", "2.0", "3.0", "3.0",
        "3.0", "3.0"},
       {"1", "2", "3", "4", "1", "2", "3", "4", "1", "2", "3", "4"},
       1},
  };
  // The file ends its samples at the first depth that is no number.
  const std::vector<ImportedSample> file = ImportedSamplesOf(
      ParseBoreLogText("$$_JAKAP1\r\n$$E\r\n1.0,1.5,T1\r\n2.0,2.5,T2\r\n"
                       "3.0,,T3\r\n,,\r\n4.0,,T4\r\n")
          .samples);
  for (const Case& c : cases) {
    SheetData sheet = SheetWith({{"A", "1.00"}}, c.multi);
    TestDataEntry entry(EntryLayout::kByDepth, sheet);
    std::deque<ImportChoice> answers(c.answers.begin(), c.answers.end());
    std::vector<Message> asked;
    const EntryStep step =
        entry.ImportSamples(file, [&](const Message& question) {
          asked.push_back(question);
          const ImportChoice answer = answers.front();
          answers.pop_front();
          return answer;
        });
    EXPECT_TRUE(step.messages.empty()) << c.name;
    ASSERT_EQ(asked.size(), c.questions) << c.name;
    EXPECT_EQ(asked[0].id, sht_string::kImportSameDepth);
    // The imported "1.0" equals the listed "1.00", so the question names the imported text and
    // data number 1. Imported depths are listed as typed, not reformatted.
    EXPECT_EQ(asked[0].argument, "1.0m No.1 ");
    std::vector<std::string> depths, numbers;
    for (int s = 1; s <= entry.LastUsedSample(); ++s) {
      depths.push_back(entry.Item(s, kDepth));
      numbers.push_back(entry.Item(s, kDataNumber));
    }
    EXPECT_EQ(depths, c.depths) << c.name;
    EXPECT_EQ(numbers, c.numbers) << c.name;
  }

  std::vector<Sample> samples;
  // 143 samples leave one row: T1 fills sample 144 with its bottom depth, and the import then
  // stops with a message.
  for (int i = 0; i < 143; ++i) samples.push_back({"n", std::to_string(i)});
  SheetData sheet = SheetWith(samples);
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  const EntryStep step = entry.ImportSamples(
      file, [](const Message&) { return ImportChoice::kAdd; });
  EXPECT_EQ(FirstId(step), sht_string::kTooManySamples);
  EXPECT_EQ(entry.Item(144, kSampleNumber), "T1");
  EXPECT_EQ(entry.Item(144, kDepthBottom), "1.5");
}

TEST(TestDataEntryTest, OkRefusesADepthTypedIntoACellThatIsNoValidNumber) {
  for (const std::string bad : {"abc", "1.5m", "3000.5", "-2"}) {
    SheetData sheet = SheetWith({{"A", "1"}, {"B", "2"}});
    const SheetData before = sheet;
    TestDataEntry entry(EntryLayout::kByDepth, sheet);
    // The sample is refused by row, and the sheet's rows are left as they were.
    entry.SetItem(2, kDepth, bad);  // as a cell edit does
    const EntryFinish finish = entry.Finish(sheet);
    EXPECT_FALSE(finish.ok) << bad;
    ASSERT_EQ(finish.messages.size(), 1u) << bad;
    EXPECT_EQ(finish.messages[0].id, sht_string::kBadNumber);
    EXPECT_NE(finish.messages[0].detail.find(bad), std::string::npos);
    EXPECT_NE(finish.messages[0].detail.find("2 行目"), std::string::npos);
    EXPECT_EQ(finish.refused_sample, 2);
    EXPECT_EQ(StoredNumbers(sheet), StoredNumbers(before)) << bad;
    EXPECT_EQ(sheet.tests.Get(2, test_field::kDepth), "2");
  }
}

TEST(TestDataEntryTest, OkDropsEmptiedDepthsAndReportsSharedKeysOnce) {
  SheetData sheet = SheetWith({{"A", "1"},
                               {"B", "2"},
                               {"C", "3"},
                               {"D", "2"},
                               {"E", "2"},
                               {"F", "0.5"}});
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  // A depth emptied in the list drops that sample on Finish.
  entry.SetItem(3, kDepth, "");  // emptied in the list
  const EntryFinish finish = entry.Finish(sheet);
  ASSERT_TRUE(finish.ok);
  // F at 0.5 comes first, and B, D and E at 2 keep their list order. D and E each repeat B's key,
  // so the report has two lines, quoting the depth as typed.
  EXPECT_EQ(StoredNumbers(sheet),
            (std::vector<std::string>{"F", "A", "B", "D", "E"}));
  EXPECT_EQ(finish.duplicates,
            "同じ 深度・データNo.があります\n 2m データNo.:1\n 2m "
            "データNo.:1\n");
  // Column 3 showed the dropped sample C; column 6 showed F, now row 1.
  EXPECT_EQ(sheet.columns.Get(3, column_field::kFirstSample), "");
  EXPECT_EQ(sheet.columns.Get(6, column_field::kFirstSample), "1");
  // Column 4 showed D, which moves from row 4 to row 4 after C is dropped and F moves up.
  EXPECT_EQ(sheet.columns.Get(4, column_field::kFirstSample), "4");
}

TEST(TestDataEntryTest, CancelAsksOnlyAfterChangesThatLeftSamples) {
  SheetData sheet = SheetWith({});
  TestDataEntry entry(EntryLayout::kByDepth, sheet);
  // A question is needed only while the changes leave some sample filled: typing a depth and
  // clearing it again needs none.
  EXPECT_FALSE(entry.CancelNeedsQuestion());
  entry.SetItem(1, kDepth, "1");
  EXPECT_TRUE(entry.CancelNeedsQuestion());
  entry.SetItem(1, kDepth, "");
  EXPECT_FALSE(entry.CancelNeedsQuestion());
}

// ---- one sample a column ---------------------------------------------------

TEST(TestDataByColumnTest, ColumnsAreHeadedByPageAndColumn) {
  struct Case {
    bool multi;
    std::vector<std::string> headings;  // samples 1 ... 7
  };
  // A page holds six columns, or four in a multi-data sheet. 144 samples therefore end at "24-6"
  // (144/6) or "36-4" (144/4). Column 1 holds the item names.
  const std::vector<Case> cases = {
      {false, {"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "2-1"}},
      {true, {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3"}},
  };
  for (const Case& c : cases) {
    SheetData sheet = SheetWith({}, c.multi);
    const TestDataEntry entry(EntryLayout::kByColumn, sheet);
    const RowListModel& list = entry.list();
    ASSERT_EQ(list.row_count(), 48);
    ASSERT_EQ(list.column_count(), 145);
    EXPECT_EQ(list.column(1).header, Utf8ToCp932("項目"));
    EXPECT_EQ(list.column(1).width, 80);
    EXPECT_EQ(list.column(2).width, 48);
    std::vector<std::string> headings;
    for (int c2 = 2; c2 <= 8; ++c2) headings.push_back(list.column(c2).header);
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(list.column(145).header, c.multi ? "36-4" : "24-6");
    EXPECT_EQ(list.Cell(1, 1), Utf8ToCp932("深さ"));
    EXPECT_EQ(list.Cell(4, 1), "item4");
  }
}

// Sample 1 has an empty data number, and sample 2 takes the default.
TEST(TestDataByColumnTest, OpensAfterTheLastSampleWithDataNumbersShown) {
  SheetData sheet = SheetWith({{"A", "1", ""}, {"B", "2"}});
  sheet.SetHeader(header::kEntryDirection, "");
  TestDataEntry entry(EntryLayout::kByColumn, sheet);
  // The entry opens on the first sample after the last used one. Missing data numbers, including
  // those of unused samples, show as "1". List cell (row, column) is item row, sample + 1.
  EXPECT_EQ(entry.current_sample(), 3);
  EXPECT_EQ(entry.LastUsedSample(), 2);
  EXPECT_EQ(entry.Item(1, kDataNumber), "1");
  EXPECT_EQ(entry.Item(100, kDataNumber), "1");
  EXPECT_EQ(entry.list().Cell(1, 2), "1");  // depth of sample 1
  EXPECT_EQ(entry.list().Cell(3, 3), "B");  // sample number of sample 2
  // An empty direction header opens as 1, and Finish stores the direction that was set.
  EXPECT_EQ(entry.entry_direction(), 1);
  EXPECT_FALSE(entry.modified());
  entry.set_entry_direction(0);
  ASSERT_TRUE(entry.Finish(sheet).ok);
  EXPECT_EQ(sheet.Header(header::kEntryDirection), "0");
}

TEST(TestDataByColumnTest, InvalidPanelsAreRefusedSilently) {
  // In this layout invalid panels are refused without any message.
  for (const std::string depth : {"", "abc", "3001"}) {
    SheetData sheet = SheetWith({});
    TestDataEntry entry(EntryLayout::kByColumn, sheet);
    Type(entry, depth, 1, "X");
    const EntryStep add = entry.Add();
    const EntryStep overwrite = entry.Overwrite();
    EXPECT_FALSE(add.done || overwrite.done) << depth;
    EXPECT_TRUE(add.messages.empty() && overwrite.messages.empty()) << depth;
    EXPECT_EQ(entry.LastUsedSample(), 0);
  }
}

TEST(TestDataByColumnTest, OverwriteOnAnEmptySheetFillsTheFirstSample) {
  SheetData sheet = SheetWith({});
  TestDataEntry entry(EntryLayout::kByColumn, sheet);
  ASSERT_EQ(entry.current_sample(), 1);
  Type(entry, "1.5", 1, "S1");
  const EntryStep step = entry.Overwrite();
  ASSERT_TRUE(step.done) << FirstId(step);
  // On an empty sheet Overwrite fills the current sample, keeps the depth as typed and moves on to
  // sample 2.
  EXPECT_EQ(entry.Item(1, kDepth), "1.5");  // as typed
  EXPECT_EQ(entry.Item(1, kSampleNumber), "S1");
  EXPECT_EQ(entry.current_sample(), 2);

  // With samples listed, overwrite finds its sample by key.
  Type(entry, "1.5000001", 1, "S1b");
  ASSERT_TRUE(entry.Overwrite().done);
  EXPECT_EQ(entry.Item(1, kSampleNumber), "S1b");
  Type(entry, "1.6", 1, "S?");
  const EntryStep missing = entry.Overwrite();
  EXPECT_EQ(FirstId(missing), sht_string::kOverwriteNoSameKey);
}

TEST(TestDataByColumnTest, AddFillsTheNextSampleAndRefusesListedKeys) {
  SheetData sheet = SheetWith({{"A", "1"}});
  TestDataEntry entry(EntryLayout::kByColumn, sheet);
  Type(entry, "2", 1, "B");
  const EntryStep step = entry.Add();
  ASSERT_TRUE(step.done);
  // Add stores the depth formatted to two decimals. "1.0" then matches A's "1", so the next Add is
  // refused.
  EXPECT_EQ(entry.Item(2, kDepth), "2.00");
  EXPECT_EQ(entry.current_sample(), 2);
  EXPECT_EQ(step.shown_sample, 2);
  Type(entry, "1.0", 1, "A2");
  EXPECT_EQ(FirstId(entry.Add()), sht_string::kSameKeyListed);
}

TEST(TestDataByColumnTest, DeleteLeavesAnEmptyColumnAndOkStoresNoGap) {
  SheetData sheet = SheetWith({{"A", "1"}, {"B", "2"}, {"C", "3"}});
  TestDataEntry entry(EntryLayout::kByColumn, sheet);
  entry.ChooseSample(2);
  EXPECT_EQ(entry.panel()[kSampleNumber - 1], "B");
  // Delete leaves sample 2 empty in place, C stays in column 3, and sample 2 becomes current.
  // Finish closes the gap.
  ASSERT_TRUE(entry.Delete().done);
  EXPECT_FALSE(entry.SampleUsed(2));
  EXPECT_EQ(entry.Item(3, kSampleNumber), "C");
  EXPECT_EQ(entry.LastUsedSample(), 3);
  EXPECT_EQ(entry.current_sample(), 2);
  ASSERT_TRUE(entry.Finish(sheet).ok);
  EXPECT_EQ(StoredNumbers(sheet), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(sheet.columns.Get(2, column_field::kFirstSample), "");
  EXPECT_EQ(sheet.columns.Get(3, column_field::kFirstSample), "2");
}

TEST(TestDataByColumnTest, MovingToTheNextSampleStepsTheDataNumber) {
  SheetData sheet = SheetWith({{"A", "1", "1"}, {"B", "1", "2"}}, true);
  TestDataEntry entry(EntryLayout::kByColumn, sheet);
  entry.ChooseSample(1);
  // A listed sample loads its own fields. An empty sample keeps the panel's depth and sample
  // number and takes the next data number.
  entry.MoveToSample(2);  // a listed sample shows itself
  EXPECT_EQ(entry.current_sample(), 2);
  EXPECT_EQ(entry.panel()[kSampleNumber - 1], "B");
  EXPECT_EQ(entry.data_number(), 2);
  entry.MoveToSample(3);  // an empty one keeps depth and the next number
  EXPECT_EQ(entry.current_sample(), 3);
  EXPECT_EQ(entry.panel()[kDepth - 1], "1");
  EXPECT_EQ(entry.panel()[kSampleNumber - 1], "B");
  EXPECT_EQ(entry.data_number(), 3);
}

TEST(TestDataByColumnTest, OkRefusesATypedDepthThatIsNoNumber) {
  SheetData sheet = SheetWith({{"A", "1"}, {"B", "2"}});
  TestDataEntry entry(EntryLayout::kByColumn, sheet);
  entry.SetItem(2, kDepth, "x2");
  const EntryFinish finish = entry.Finish(sheet);
  EXPECT_FALSE(finish.ok);
  ASSERT_EQ(finish.messages.size(), 1u);
  // In this layout the refused sample is named by page and column ("1-2"), and the sheet keeps
  // depth "2".
  EXPECT_NE(finish.messages[0].detail.find("1-2"), std::string::npos);
  EXPECT_EQ(sheet.tests.Get(2, test_field::kDepth), "2");
}

}  // namespace
}  // namespace farn6
