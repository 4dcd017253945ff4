#include "graph/scatter/scatter_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

struct Cell {
  int row, field;
  std::string value;
};

TEST(ScatterLayoutDefaultsTest, EmptyDocumentTakesTheDefaults) {
  ScatterTables t;
  ApplyScatterLayoutDefaults(t);
  // Frame T 30, L 40, H 80, W 100: e = 33.
  const Cell cells[] = {
      {1, 1, "30"},
      {1, 2, "40"},
      {1, 3, "80"},
      {1, 4, "100"},
      {3, 2, "100"},
      {7, 2, "100"},
      {3, 1, ""},
      {7, 1, ""},
      {10, 3, "25"},
      {10, 4, "35"},
      {10, 5, "70"},  // Y titles
      {11, 3, "27"},
      {11, 4, "37"},
      {11, 5, "75"},
      {12, 3, "27"},
      {12, 4, "37"},
      {12, 5, "80"},
      {13, 3, "70"},  // X titles
      {13, 4, "88"},
      {13, 5, "118"},
      {14, 3, "90"},
      {14, 4, "102"},
      {14, 5, "118"},
      {15, 3, "104"},
      {15, 4, "114"},
      {15, 5, "118"},
      {16, 3, "40"},
      {16, 5, "5"},
      {16, 2, ""},  // heading 1
      {17, 1, Sjis("散布図と1次回帰")},
      {17, 2, "1"},
      {17, 3, "73"},
      {17, 4, "106"},
      {17, 5, "10"},
      {18, 3, "40"},
      {18, 5, "15"},  // heading 3
      {19, 2, "0"},
      {19, 3, "40"},
      {19, 4, "58"},
      {19, 5, "126"},  // below the X titles: frame bottom + 16
      {20, 1, ""},
      {20, 2, "r="},
      {20, 3, "62"},
      {20, 4, ""},
      {20, 5, "n="},
      {21, 3, "122"},  // 40 + 2.5 × 33, truncated
      {21, 5, "126"},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(t.settings.Get(c.row, c.field), c.value)
        << "row " << c.row << " field " << c.field;
  }
}

TEST(ScatterLayoutDefaultsTest, DefaultsFollowTheStoredFrame) {
  struct Case {
    const char* left;
    const char* width;
    Cell expected[4];
  };
  const Case cases[] = {
      // A narrow frame: e = 21; a left edge below 15 puts the Y title at 1.
      {"10", "50", {{17, 3, "31"}, {17, 4, "52"}, {10, 3, "1"}, {10, 4, "10"}}},
      // 15 is too little for the left, enough for the right.
      {"15", "90", {{17, 3, "45"}, {17, 4, "75"}, {10, 3, "1"}, {10, 4, "10"}}},
      // Not a number: the default frame.
      {"abc", "", {{1, 2, "40"}, {1, 4, "100"}, {17, 3, "73"}, {10, 3, "25"}}},
  };
  for (const Case& c : cases) {
    ScatterTables t;
    t.settings.Set(1, 2, c.left);
    t.settings.Set(1, 4, c.width);
    ApplyScatterLayoutDefaults(t);
    for (const Cell& e : c.expected) {
      EXPECT_EQ(t.settings.Get(e.row, e.field), e.value)
          << c.left << "/" << c.width << ": row " << e.row;
    }
  }
}

TEST(ScatterLayoutDefaultsTest, TypedValuesStayAndHeadingNamesOnlyAnEmptyPlot) {
  ScatterTables t;
  t.settings.Set(2, 1, "5");  // a Y variable chosen
  t.settings.Set(17, 3, "60");
  t.settings.Set(17, 2, "0");
  t.settings.Set(20, 2, Sjis("相関係数="));
  ApplyScatterLayoutDefaults(t);
  EXPECT_EQ(t.settings.Get(17, 1), "");
  EXPECT_EQ(t.settings.Get(17, 2), "0");  // kept with its left edge
  EXPECT_EQ(t.settings.Get(17, 3), "60");
  EXPECT_EQ(t.settings.Get(17, 4), "");
  EXPECT_EQ(t.settings.Get(20, 2), Sjis("相関係数="));

  // Applied again (each load) nothing changes.
  ScatterTables again = t;
  ApplyScatterLayoutDefaults(again);
  EXPECT_EQ(again, t);
}

}  // namespace
}  // namespace farn6
