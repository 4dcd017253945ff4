#include "graph/draw/label_room.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace farn6 {
namespace {

constexpr LabelSpan kAnywhere{-1e9, 1e9};

// A label placed near its value: centred when free, slid the least while
// its box still holds the value, inside its bounds, or left out.
TEST(LabelRoomTest, PlaceNearSlidesTheLeastOrLeavesOut) {
  struct Case {
    const char* name;
    std::vector<LabelSpan> taken;
    double at, length;
    LabelSpan bounds;
    double reach;
    std::optional<double> lo;  // none: left out
  };
  const Case cases[] = {
      {"free: centred", {}, 10, 4, kAnywhere, 0, 8},
      {"kept inside the room", {}, 1, 4, kAnywhere, 0, 0},
      {"kept inside its bounds", {}, 10, 4, {5, 11}, 0, 7},
      {"slid right of a label, gap 1", {{4, 8.5}}, 10, 4, kAnywhere, 0, 9.5},
      {"slid left of a label", {{11, 14}}, 10, 4, kAnywhere, 0, 6},
      {"no room that holds the value",
       {{4, 9}, {11, 15}},
       10,
       4,
       kAnywhere,
       0,
       std::nullopt},
      {"wider than its bounds", {}, 10, 8, {7, 13}, 0, std::nullopt},
      {"reach: ends short of the value", {}, 20, 3, {0, 19.6}, 0.4, 16.6},
      {"outside the reach", {}, 20, 3, {0, 19}, 0.4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelRoom room(0, 100, 1);
    for (const LabelSpan& t : c.taken) room.Take(t);
    const std::optional<LabelSpan> span =
        room.PlaceNear(c.at, c.length, c.bounds, c.reach);
    ASSERT_EQ(span.has_value(), c.lo.has_value());
    if (!span) continue;
    EXPECT_DOUBLE_EQ(span->lo, *c.lo);
    EXPECT_DOUBLE_EQ(span->hi, *c.lo + c.length);
    // What is placed is taken: the same label finds no room again there.
    EXPECT_FALSE(room.Free(*span));
  }
}

// Labels down a column: the first free of the given places; a label may
// stand on a rule, never cross it.
TEST(LabelRoomTest, PlaceFirstTakesTheFirstFreePlace) {
  LabelRoom room(55, 255, 0);
  room.TakeRule(100);
  EXPECT_EQ(room.PlaceFirst({97.2, 100}, 2.8)->lo, 97.2);  // on the rule
  EXPECT_EQ(room.PlaceFirst({97.2, 100}, 2.8)->lo, 100);   // then below it
  EXPECT_FALSE(room.PlaceFirst({97.2, 100}, 2.8));         // no room left
  EXPECT_FALSE(room.PlaceFirst({98.6}, 2.8));              // across the rule
  EXPECT_FALSE(room.PlaceFirst({53}, 2.8));                // above the room
  EXPECT_FALSE(room.PlaceFirst({253}, 2.8));               // below it
  EXPECT_EQ(room.PlaceFirst({53, 55}, 2.8)->lo, 55);
}

}  // namespace
}  // namespace farn6
