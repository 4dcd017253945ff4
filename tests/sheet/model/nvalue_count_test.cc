#include "sheet/model/nvalue_count.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

TEST(NValueCountTest, CountsBlowsAndPenetrationOfTheStages) {
  const struct {
    const char* s1;
    const char* s2;
    const char* s3;
    const char* n;
  } cases[] = {
      {"12", "15", "18", "45"},       // a full drive: blows alone
      {"20", "25", "50/3", "95/23"},  // stopped short in the third stage
      {"7", "", "", " 7/10"},         // one stage; "%2d" pads
      {"", "", "", ""},               // nothing typed
      {"50/", "", "", "50/10"},       // nothing after the slash: 10 cm
      {"50/ ", "", "", "50/10"},      // a blank after it counts as nothing
      {"", "60/5", "", "60/5"},       // the empty stages add nothing
      {"400", "400", "400", "999"},   // clamped above
      {"-20", "", "", "-9/10"},       // and below
      {"5", "5", "5", "15"},          //
      {"3", "4", "", " 7/20"},        //
      {"99999999999999999999", "1", "1", "999"},  // no overflow
      {"10", "10", "10/99999999999", "30/1000000020"},
      {"abc", "", "", " 0/10"},  // a stage that is no number counts 0 blows
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NValueFromStages(c.s1, c.s2, c.s3), c.n)
        << c.s1 << "|" << c.s2 << "|" << c.s3;
  }
}

}  // namespace
}  // namespace farn6
