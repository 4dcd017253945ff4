#include "graph/settings/margin_form.h"

#include <gtest/gtest.h>

#include "graph/model/grf_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

TEST(MarginFormTest, OpensFromTheSettingsAndTheStandardReplacesAll) {
  GraphSettings settings;
  settings.top_margin = 12;
  settings.left_margin = 7;
  settings.title_position = 9;
  settings.company_position = "3.5";
  settings.company_name = Sjis("有限会社");
  MarginForm form = OpenMarginForm(settings);
  EXPECT_EQ(form.top_mm, "12");
  EXPECT_EQ(form.left_mm, "7");
  EXPECT_EQ(form.title_position, "9");
  EXPECT_EQ(form.company_position, "3.5");
  EXPECT_EQ(form.company_name, Sjis("有限会社"));

  ApplyStandardMargins(form);
  EXPECT_EQ(form.top_mm, "1");
  EXPECT_EQ(form.left_mm, "10");
  EXPECT_EQ(form.title_position, "4");
  EXPECT_EQ(form.company_position, "1.0");
  EXPECT_EQ(form.company_name, Sjis("株式会社"));
}

TEST(MarginFormTest, StoresOrRefuses) {
  struct Case {
    const char* top;
    const char* left;
    const char* position;
    int refused_id;  // 0: stored
    const char* stored_position;
    bool unsuitable;  // string 4009 shown
  };
  const Case cases[] = {
      {"0", "500", "200", 0, "200", false},
      {"3", "4", "-100", 0, "-100", false},
      {"3", "4", "250", 0, "0.0", true},  // the margins are still taken
      {"3", "4", "-100.5", 0, "0.0", true},
      {"3", "4", "abc", 0, "abc", false},  // reads as 0
      {"600", "4", "1.0", 1119, nullptr, false},
      {"3", "-1", "1.0", 1118, nullptr, false},
      {"3.5", "4", "1.0", 1119, nullptr, false},
      {"", "4", "1.0", 1119, nullptr, false},
  };
  for (const Case& c : cases) {
    MarginForm form = OpenMarginForm(GraphSettings());
    form.top_mm = c.top;
    form.left_mm = c.left;
    form.company_position = c.position;
    GraphSettings settings;
    const MarginStoreResult result = StoreMarginForm(form, settings);
    if (c.refused_id != 0) {
      ASSERT_TRUE(result.refusal.has_value()) << c.top << " " << c.left;
      EXPECT_EQ(result.refusal->id, c.refused_id);
      EXPECT_EQ(settings, GraphSettings());
      continue;
    }
    ASSERT_FALSE(result.refusal.has_value()) << c.position;
    EXPECT_EQ(settings.top_margin, std::stoi(c.top));
    EXPECT_EQ(settings.left_margin, std::stoi(c.left));
    EXPECT_EQ(settings.company_position, c.stored_position);
    ASSERT_EQ(result.messages.size(), c.unsuitable ? 1u : 0u) << c.position;
    if (c.unsuitable) {
      EXPECT_EQ(result.messages[0].id, grf_string::kUnsuitableInput);
    }
  }
}

// A margin at the top of the dialog's range reads back the same.
TEST(MarginFormTest, LargestMarginSurvivesTheFile) {
  MarginForm form = OpenMarginForm(GraphSettings());
  form.top_mm = "500";
  GraphSettings settings;
  ASSERT_FALSE(StoreMarginForm(form, settings).refusal.has_value());
  ClampGraphSettings(settings);
  EXPECT_EQ(settings.top_margin, 500);
}

}  // namespace
}  // namespace farn6
