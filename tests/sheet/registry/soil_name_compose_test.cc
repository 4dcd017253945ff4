/*
 * Tests how the JACIC soil-name table is split into pick lists, and how successive picks compose a
 * soil name, pattern code and symbol in a SoilNameTarget. Table parses a small table,
 * JacicPickItems filters it into four lists, and PickJacicName applies one picked item to the
 * target. Between calls, AlternationPicks carries the count of soils picked for an alternation.
 * Each case therefore starts from a fresh target and fresh picks and feeds its steps in order.
 */
#include "sheet/registry/soil_name_compose.h"

#include <gtest/gtest.h>

#include "common/text/cp932.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

// A small table in the shipped layout: whole names, soils, mixtures written
// with り and with じり, qualities.
JacicSoilNameList Table() {
  // Lines are written in UTF-8 and converted one by one before parsing. Each record holds a name,
  // a symbol and two numbers, and each bracketed line starts a group.
  const char* lines[] = {
      "[第1群 基本土質名], ,1000,",
      "盛土,Bk,10000.0,10000.0,",
      "砂・シルト互層,S/M,90205.3,90205.3,",
      "砂,S,200.1,200.1,",
      "シルト,M,500.2,500.2,",
      "粘土,C,600.2,600.2,",
      "岩盤,R,,,",        // no bitmap number: never listed
      "礫,G,50.1,50.1,",  // below 100: not listed
      "[第2群 混り]",
      "砂混り,-S,3.0,3.0,",
      "砂混じり,-S,3.0,3.0,",
      "[第3群 質]",
      "シルト質,M,20.0,20.0,",
      "[終了]",
  };
  std::vector<std::string> sjis;
  for (const char* line : lines) sjis.push_back(Sjis(line));
  return ParseJacicSoilNames(sjis, JacicNumbering::kBitmap);
}

// Looks the named item up in a freshly parsed table. A name that is not found records a test
// failure and returns an empty item, so the case can go on.
SoilPickItem Item(JacicPickList list, const char* utf8_name) {
  for (const SoilPickItem& item : JacicPickItems(Table(), list))
    if (item.name == Sjis(utf8_name)) return item;
  ADD_FAILURE() << utf8_name;
  return {};
}

// Converts back to UTF-8 so that expectations and failure messages stay readable.
std::string Utf8(const std::string& cp932) { return Cp932ToUtf8(cp932); }

TEST(JacicPickItemsTest, ListsByGroupAndCodeRange) {
  const JacicSoilNameList table = Table();
  auto names = [&](JacicPickList list) {
    std::vector<std::string> out;
    for (const SoilPickItem& item : JacicPickItems(table, list))
      out.push_back(Utf8(item.name) + " " + item.pattern);
    return out;
  };
  using V = std::vector<std::string>;
  // Within group 1, the entries coded 10000.0 and 90205.3 are listed as whole names and those
  // coded 200.1 to 600.2 as soils. Mixtures come from group 2 and qualities from group 3. Each
  // item's pattern is the code text with its fraction.
  EXPECT_EQ(names(JacicPickList::kWholeNames),
            (V{"盛土 10000.0", "砂・シルト互層 90205.3"}));
  EXPECT_EQ(names(JacicPickList::kSoils),
            (V{"砂 200.1", "シルト 500.2", "粘土 600.2"}));
  EXPECT_EQ(names(JacicPickList::kMixtures), (V{"砂混り 3.0", "砂混じり 3.0"}));
  EXPECT_EQ(names(JacicPickList::kQualities), (V{"シルト質 20.0"}));
}

// This single entry is listed among the whole names. Its 21-character name keeps the first 16
// characters and its 10-letter symbol the first 8, so no character is split.
TEST(JacicPickItemsTest, CutsNameAndSymbolOnCharacterBoundaries) {
  JacicSoilNameList table;
  table.entries.push_back({Sjis("あいうえおかきくけこさしすせそたちつてとな"),
                           "ABCDEFGHIJ", 10005, 1, 1});
  const auto items = JacicPickItems(table, JacicPickList::kWholeNames);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name, Sjis("あいうえおかきくけこさしすせそた"));
  EXPECT_EQ(items[0].symbol, "ABCDEFGH");
}

// One pick: the list the item is taken from and the item's UTF-8 name.
struct Step {
  JacicPickList list;
  const char* item;
};

// Holds the target's two flags, the picks to apply and the outcome expected from the last pick. It
// also holds the name, pattern code and symbol expected afterwards; empty strings mean the target
// ends empty.
struct ComposeCase {
  const char* what;
  bool alternation;
  bool auxiliary;
  std::vector<Step> steps;
  PickOutcome last;
  const char* name;  // UTF-8
  const char* pattern;
  const char* symbol;
};

TEST(PickJacicNameTest, ComposesNamesCodesAndSymbols) {
  constexpr auto kWhole = JacicPickList::kWholeNames;
  constexpr auto kMix = JacicPickList::kMixtures;
  constexpr auto kQual = JacicPickList::kQualities;
  constexpr auto kSoil = JacicPickList::kSoils;
  // Worked example from the table: 砂混り (3.0, -S), シルト質 (20.0, M) and 粘土 (600.2, C) give 623.2,
  // which is 3 + 20 + 600 with the soil's fraction. The symbol is CM-S: soil, then quality, then
  // mixture. In an alternation the first soil alone gives 粘土・ and 90000 + 600 = 90600. A second
  // soil completes the name to the table's whole entry 砂・シルト互層, with that entry's code and symbol.
  const ComposeCase cases[] = {
      {"a whole name fills all three",
       false,
       false,
       {{kWhole, "盛土"}},
       PickOutcome::kComposed,
       "盛土",
       "10000.0",
       "Bk"},
      {"the auxiliary name takes a mixture's symbol",
       false,
       true,
       {{kMix, "砂混り"}},
       PickOutcome::kComposed,
       "砂混り",
       "3.0",
       "-S"},
      {"a soil alone",
       false,
       false,
       {{kSoil, "シルト"}},
       PickOutcome::kComposed,
       "シルト",
       "500.2",
       "M"},
      {"mixture, quality, soil",
       false,
       false,
       {{kMix, "砂混り"}, {kQual, "シルト質"}, {kSoil, "粘土"}},
       PickOutcome::kComposed,
       "砂混りシルト質粘土",
       "623.2",
       "CM-S"},
      {"じり composes like り",
       false,
       false,
       {{kMix, "砂混じり"}, {kSoil, "シルト"}},
       PickOutcome::kComposed,
       "砂混じりシルト",
       "503.2",
       "M-S"},
      {"a soil after a soil starts anew",
       false,
       false,
       {{kSoil, "砂"}, {kSoil, "粘土"}},
       PickOutcome::kComposed,
       "粘土",
       "600.2",
       "C"},
      {"a quality after a soil is refused",
       false,
       false,
       {{kSoil, "砂"}, {kQual, "シルト質"}},
       PickOutcome::kCleared,
       "",
       "",
       ""},
      {"two soils of an alternation",
       true,
       false,
       {{kSoil, "砂"}, {kSoil, "シルト"}},
       PickOutcome::kComposed,
       "砂・シルト互層",
       "90205.3",
       "S/M"},
      {"the first soil of an alternation",
       true,
       false,
       {{kSoil, "粘土"}},
       PickOutcome::kComposed,
       "粘土・",
       "90600",
       "C"},
      {"a complete alternation takes no third soil",
       true,
       false,
       {{kSoil, "砂"}, {kSoil, "シルト"}, {kSoil, "粘土"}},
       PickOutcome::kUnchanged,
       "砂・シルト互層",
       "90205.3",
       "S/M"},
      {"a whole name on an alternation",
       true,
       false,
       {{kWhole, "盛土"}},
       PickOutcome::kRefused,
       "",
       "",
       ""},
      {"a mixture on an alternation",
       true,
       false,
       {{kMix, "砂混り"}},
       PickOutcome::kRefused,
       "",
       "",
       ""},
      {"a quality on an alternation",
       true,
       false,
       {{kQual, "シルト質"}},
       PickOutcome::kRefused,
       "",
       "",
       ""},
  };
  // Each case gets a new target with its flags and new picks, so no count or name carries over.
  for (const ComposeCase& c : cases) {
    SoilNameTarget target;
    target.alternation = c.alternation;
    target.auxiliary = c.auxiliary;
    AlternationPicks picks;
    // Each pick overwrites the outcome, so only the last one is compared; a case without steps
    // would expect kUnchanged.
    PickOutcome outcome = PickOutcome::kUnchanged;
    for (const Step& step : c.steps)
      outcome =
          PickJacicName(step.list, Item(step.list, step.item), target, picks);
    EXPECT_EQ(outcome, c.last) << c.what;
    EXPECT_EQ(Utf8(target.name), c.name) << c.what;
    EXPECT_EQ(target.pattern, c.pattern) << c.what;
    EXPECT_EQ(target.symbol, c.symbol) << c.what;
  }
}

TEST(PickJacicNameTest, AWholeAuxiliaryNameKeepsTheSymbol) {
  // Name, pattern and symbol are already filled, and the target is auxiliary. The whole name
  // replaces name and pattern but leaves the symbol Sd, whereas a mixture picked on an auxiliary
  // target brings its own symbol.
  SoilNameTarget target{Sjis("砂"), "200.1", "Sd", false, true};
  AlternationPicks picks;
  EXPECT_EQ(
      PickJacicName(JacicPickList::kWholeNames,
                    Item(JacicPickList::kWholeNames, "盛土"), target, picks),
      PickOutcome::kComposed);
  EXPECT_EQ(target.name, Sjis("盛土"));
  EXPECT_EQ(target.pattern, "10000.0");
  EXPECT_EQ(target.symbol, "Sd");
}

// A fourth soil after a complete alternation counts as a first pick again,
// but the complete name still takes nothing.
TEST(PickJacicNameTest, AlternationCountRestartsAfterTheThirdPick) {
  SoilNameTarget target;
  target.alternation = true;
  AlternationPicks picks;
  const SoilPickItem sand = Item(JacicPickList::kSoils, "砂");
  // After three picks on one alternation, the count is back at zero.
  for (int i = 0; i < 3; ++i)
    PickJacicName(JacicPickList::kSoils, sand, target, picks);
  EXPECT_EQ(picks.count, 0);
  // With the name cleared, the fourth pick writes the first half again: 砂・ and 90000 + 200 =
  // 90200.
  target.name.clear();
  EXPECT_EQ(PickJacicName(JacicPickList::kSoils, sand, target, picks),
            PickOutcome::kComposed);
  EXPECT_EQ(target.name, Sjis("砂・"));
  EXPECT_EQ(target.pattern, "90200");
}

// Typed names end in characters whose bytes may look like り, 混 or 質 from
// the middle of another character: "ｎｿ" ends in the bytes of 質.
TEST(PickJacicNameTest, NameEndingsRespectCharacterBoundaries) {
  const SoilPickItem clay = Item(JacicPickList::kSoils, "粘土");
  struct Case {
    std::string name;
    bool keeps;
  } cases[] = {
      {Sjis("シルト質"), true},
      {Sjis("ｎ") + "\xbf", false},  // 82 8E BF: ｎ and half-width ｿ
      {Sjis("砂混"), true},
      {Sjis("ｍ") + "\xac", false},  // 82 8D AC: ｍ and half-width ｬ
      {Sjis("砂混り"), true},
      {Sjis("ｂ") + "\x82\xe8" + "\x82", false},  // り is not the last char
      {"\x88\x82\xe8", false},  // 82 E8 that starts in another character
  };
  for (const Case& c : cases) {
    // Each target starts with pattern 123 and symbol x. When the name really ends in り, 混 or 質,
    // the clay is appended and its code added: 123 + 600.2 = 723.2. Otherwise the name and pattern
    // are replaced by the clay's own, 600.2.
    SoilNameTarget target{c.name, "123", "x"};
    AlternationPicks picks;
    ASSERT_EQ(PickJacicName(JacicPickList::kSoils, clay, target, picks),
              PickOutcome::kComposed);
    EXPECT_EQ(target.name == c.name + clay.name, c.keeps) << Utf8(c.name);
    EXPECT_EQ(target.pattern, c.keeps ? "723.2" : "600.2") << Utf8(c.name);
  }
}

// The names of the shipped JACIC sample, composed from the shipped master,
// carry the numbers and symbols the sample stores.
TEST(PickJacicNameTest, ShippedMasterComposesTheSampleLayers) {
  // The shipped master is read and parsed with the same numbering as the small table. A read that
  // fails stops the test.
  const auto lines = ReadMasterLines(
      testing::SourceDir() / "resources" / "install" / "WdtvxJG.mst", 89);
  ASSERT_TRUE(lines);
  const JacicSoilNameList table =
      ParseJacicSoilNames(*lines, JacicNumbering::kBitmap);
  auto item = [&](JacicPickList list, const char* utf8) {
    for (const SoilPickItem& i : JacicPickItems(table, list))
      if (i.name == Sjis(utf8)) return i;
    ADD_FAILURE() << utf8;
    return SoilPickItem{};
  };
  constexpr auto kMix = JacicPickList::kMixtures;
  constexpr auto kQual = JacicPickList::kQualities;
  constexpr auto kSoil = JacicPickList::kSoils;
  // Each case lists the picks and the name, code and symbol that the shipped sample stores for
  // that layer.
  const struct {
    bool alternation;
    std::vector<Step> steps;
    const char* name;
    const char* pattern;
    const char* symbol;
  } cases[] = {
      {false,
       {{kMix, "砂混り"}, {kSoil, "シルト"}},
       "砂混りシルト",
       "503.2",
       "M-S"},
      {false,
       {{kQual, "有機質"}, {kSoil, "粘土"}},
       "有機質粘土",
       "640.2",
       "CO"},
      {false,
       {{kQual, "シルト質"}, {kSoil, "砂"}},
       "シルト質砂",
       "220.1",
       "SM"},
      {false,
       {{kMix, "貝殻混り"}, {kSoil, "砂"}},
       "貝殻混り砂",
       "208.1",
       "S-Sh"},
      {false, {{kMix, "礫混り"}, {kSoil, "砂"}}, "礫混り砂", "201.1", "S-G"},
      {true,
       {{kSoil, "砂"}, {kSoil, "シルト"}},
       "砂・シルト互層",
       "90205.3",
       "S/M"},
      {true,
       {{kSoil, "シルト"}, {kSoil, "粘土"}},
       "シルト・粘土互層",
       "90506.2",
       "M/C"},
  };
  // Outcomes are not checked here, only the composed result after the last pick.
  for (const auto& c : cases) {
    SoilNameTarget target;
    target.alternation = c.alternation;
    AlternationPicks picks;
    for (const Step& step : c.steps)
      PickJacicName(step.list, item(step.list, step.item), target, picks);
    EXPECT_EQ(Utf8(target.name), c.name);
    EXPECT_EQ(target.pattern, c.pattern) << c.name;
    EXPECT_EQ(target.symbol, c.symbol) << c.name;
  }
}

// Only the leading integer counts. The fraction of 90205.3 is dropped, empty or non-numeric text
// gives 0, and a minus sign is kept.
TEST(PatternCodeTest, ReadsTheIntegerPart) {
  EXPECT_EQ(PatternCode("90205.3"), 90205);
  EXPECT_EQ(PatternCode(""), 0);
  EXPECT_EQ(PatternCode("abc"), 0);
  EXPECT_EQ(PatternCode("-3"), -3);
}

}  // namespace
}  // namespace farn6
