#include "common/text/message.h"

#include <gtest/gtest.h>

#include <string>

namespace farn6 {
namespace {

// The detail (why something failed) follows the message on a line of its
// own; a message without one reads as before.
TEST(MessageTest, DetailFollowsOnItsOwnLine) {
  struct Case {
    Message message;
    std::string shown;
  };
  const Case cases[] = {
      {Message::Literal("not saved"), "not saved"},
      {Message::Literal("not saved").WithDetail("Permission denied"),
       "not saved\nPermission denied"},
      {Message::Literal("%1 not saved", "a.pdf").WithDetail("Disk full"),
       "a.pdf not saved\nDisk full"},
      {Message::Literal("ends\n").WithDetail("why"), "ends\nwhy"},
      {Message::Literal("kept").WithDetail(""), "kept"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageText(c.message), c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace farn6
