#include "common/ui/main_window_base.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

// The lock panes read the X11 state mask of key events: Lock is Caps Lock,
// Mod2 Num Lock; the other bits (Shift, Control, the mouse buttons) are not
// locks.
TEST(MainWindowBaseTest, LockStatesFromTheX11KeyState) {
  const struct {
    quint32 state;
    bool caps, num;
  } cases[] = {
      {0x0000, false, false}, {0x0002, true, false},  {0x0010, false, true},
      {0x0012, true, true},   {0x0001, false, false},  // Shift
      {0x0104, false, false},                          // Control, button 1
      {0x2012, true, true},                            // a second layout group
  };
  for (const auto& c : cases) {
    const X11LockState locks = X11LocksOf(c.state);
    EXPECT_EQ(locks.caps, c.caps) << std::hex << c.state;
    EXPECT_EQ(locks.num, c.num) << std::hex << c.state;
  }
}

}  // namespace
}  // namespace farn6
