#include "common/draw/pen_width.h"

#include <gtest/gtest.h>

namespace farn6 {
namespace {

TEST(PenWidthTest, FineDevicesCountStoredWidthsAt300Dpi) {
  const struct {
    int stored;
    double dpi;
    int device;
  } cases[] = {
      {1, 96, 1},  {2, 96, 2},    {1, 300, 1},    // screen and up to 300 dpi
      {1, 600, 2}, {2, 600, 4},   {3, 1200, 12},  // w/300 inch
      {1, 360, 1}, {2, 360, 2},   {3, 400, 4},    // rounded, at least one
      {0, 600, 0}, {-1, 600, -1},                 // nothing stays nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(DevicePenWidth(c.stored, c.dpi), c.device)
        << c.stored << " at " << c.dpi;
  EXPECT_EQ(PenResolution(96), 96);
  EXPECT_EQ(PenResolution(600), 300);
}

}  // namespace
}  // namespace farn6
