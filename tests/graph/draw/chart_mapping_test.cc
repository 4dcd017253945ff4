#include "graph/draw/chart_mapping.h"

#include <gtest/gtest.h>

#include "common/draw/primitives.h"
#include "common/draw/recording_canvas.h"
#include "common/text/common_string_ids.h"
#include "graph/draw/chart_clip.h"
#include "graph/draw/chart_setup.h"

namespace farn6 {
namespace {

TEST(ChartMappingTest, PointsAndLengthsAtTwoResolutions) {
  // 600 dpi: 23.622 units a mm; 96 dpi: 3.7795. x = trunc(L px + sx x),
  // y = trunc((5 + y) sy + T py + dpi / 12): 50 units at 600 dpi, 8 at 96.
  struct Case {
    double dpi, left, top, x, y;
    int dx, dy;
  };
  const Case cases[] = {
      {600, 5, 5, 0, 0, 118, 286},        // 118.11; 118.11 + 118.11 + 50
      {600, 5, 5, 10, 100, 354, 2648},    // 354.33; 2648.3
      {600, 5, 5, -10, 300, -118, 7372},  // toward zero; 7372.8
      {600, 5, 5, 0, 1400, 118, 32767},   // limited to the device range
      {600, 0, 0, 0, 0, 0, 168},          // the plane's own 5 mm and 50 units
      {600, 10, 20, 180, 270, 4488, 7018},
      {96, 5, 5, 0, 0, 18, 45},  // 18.90; 18.90 + 18.90 + 8
      {96, 5, 5, 10, 100, 56, 423},
      {96, 5, 5, -10, 300, -18, 1179},
      {96, 10, 20, 0, 0, 37, 102},
  };
  for (const auto& c : cases) {
    const MmMapping m =
        ChartMapping(ChartDevice::FromDpi(c.dpi, c.dpi), {c.left, c.top});
    EXPECT_EQ(m.ToDevice(c.x, c.y), (DevPoint{c.dx, c.dy}))
        << c.dpi << " dpi, margins " << c.left << "/" << c.top << ", (" << c.x
        << ", " << c.y << ")";
  }
}

TEST(ChartMappingTest, ThePageOffsetIsTheSameOnEveryDevice) {
  // Screen, preview and paper put the chart at the same place on the page.
  for (double dpi : {96.0, 254.0, 300.0, 600.0, 1200.0}) {
    const MmMapping m = ChartMapping(ChartDevice::FromDpi(dpi, dpi), {5, 5});
    const double page_mm = m.ToDevice(0, 0).y / (dpi * kInchesPerMm);
    EXPECT_NEAR(page_mm, 5 + 5 + 25.4 * 50 / 600, 25.4 / dpi) << dpi;
  }
}

TEST(ChartMappingTest, LengthsTruncateAndInverseReturnsMillimetres) {
  const MmMapping m600 = ChartMapping(ChartDevice::FromDpi(600, 600), {});
  EXPECT_EQ(m600.LengthX(1.0), 23);  // 23.6
  EXPECT_EQ(m600.LengthY(2.5), 59);  // 59.05
  const MmMapping m96 = ChartMapping(ChartDevice::FromDpi(96, 96), {});
  EXPECT_EQ(m96.LengthX(1.0), 3);
  // The boring column turns device rows back into plane millimetres.
  for (double y : {0.0, 55.0, 254.9}) {
    EXPECT_NEAR(m600.ToMmY(m600.DeviceY(y)), y, 1 / 23.6) << y;
    EXPECT_NEAR(m96.ToMmY(m96.DeviceY(y)), y, 1 / 3.7) << y;
  }
}

TEST(ChartMappingTest, DeviceStateFromTheCanvas) {
  const RecordingCanvas canvas(600, 300, true);
  const ChartDevice d = ChartDevice::Of(canvas);
  EXPECT_DOUBLE_EQ(d.units_per_mm_x, 600 * 0.03937007874015748);
  EXPECT_DOUBLE_EQ(d.units_per_mm_y, 300 * 0.03937007874015748);
  EXPECT_DOUBLE_EQ(d.scale_x, d.units_per_mm_x);  // drawn at 100 %
  EXPECT_DOUBLE_EQ(d.scale_y, d.units_per_mm_y);
}

TEST(ChartSetupTest, FontSizeInDeviceUnitsAndMillimetres) {
  struct Case {
    double dpi_x, dpi_y, points;
    int w, h;
    double w_mm, h_mm;
  };
  const Case cases[] = {
      // 10.5 pt at 600 dpi: 87.5 → 87 units, 87 / 23.622 mm.
      {600, 600, 10.5, 87, 87, 87 / 23.62204724409449, 87 / 23.62204724409449},
      // At 96 dpi exactly 14 units.
      {96, 96, 10.5, 14, 14, 14 / 3.7795275590551185, 14 / 3.7795275590551185},
      // Each axis at its own resolution.
      {600, 300, 9, 75, 37, 75 / 23.62204724409449, 37 / 11.811023622047244},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas(c.dpi_x, c.dpi_y, false);
    Messages messages;
    ChartPageOptions options;
    options.font = {"face", c.points, 0x0000FF};
    const ChartFrame f = PrepareChart(canvas, options, messages);
    EXPECT_TRUE(f.font_made);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f.char_width, c.w) << c.dpi_x;
    EXPECT_EQ(f.char_height, c.h) << c.dpi_y;
    EXPECT_NEAR(f.char_width_mm, c.w_mm, 1e-12);
    EXPECT_NEAR(f.char_height_mm, c.h_mm, 1e-12);
    ASSERT_EQ(canvas.fonts.size(), 1u);
    EXPECT_EQ(canvas.fonts[0], (FontSpec{"face", c.h, 0, false}));
  }
  // The 80 % scale font: points × dpi / 90.
  EXPECT_EQ(ChartFontUnits(10.5, 600, 90), 70);
}

TEST(ChartSetupTest, MarginsDepthsAndScaleFactor) {
  RecordingCanvas canvas(600);
  Messages messages;
  ChartPageOptions options;
  options.margins = {10, 20};
  options.font = {"face", 12, 0};
  options.start_depth = 12.5;
  options.overlap_depth = -3;
  options.depth_scale = 0;
  ChartFrame f = PrepareChart(canvas, options, messages);
  EXPECT_EQ(f.mapping.ToDevice(0, 0), (DevPoint{236, 640}));
  EXPECT_EQ(f.start_depth, 12.5);
  EXPECT_EQ(f.overlap_depth, 0);         // negative counts as none
  EXPECT_EQ(f.depth_scale_factor, 1.0);  // 1/100 when not above 0
  options.depth_scale = 200;
  options.overlap_depth = 1.5;
  f = PrepareChart(canvas, options, messages);
  EXPECT_EQ(f.depth_scale_factor, 2.0);
  EXPECT_EQ(f.overlap_depth, 1.5);
}

TEST(ChartSetupTest, AFontThatCannotBeMadeIsReportedAndTheOldOneStays) {
  RecordingCanvas canvas(600);
  ASSERT_TRUE(canvas.SetFont({"old", 40, 0, false}));
  canvas.refused_faces.insert("broken");
  Messages messages;
  ChartPageOptions options;
  options.font = {"broken", 10.5, 0};
  const ChartFrame f = PrepareChart(canvas, options, messages);
  EXPECT_FALSE(f.font_made);
  EXPECT_EQ(messages,
            (Messages{Message::Numbered(common_string::kCantCreateFont)}));
  EXPECT_EQ(canvas.current_font().face, "old");
  // The layout still measures with the size asked for.
  EXPECT_EQ(f.char_height, 87);
}

TEST(ChartClipTest, NormalisedRectangleUntilRemoved) {
  RecordingCanvas canvas(600);
  const MmPainter painter(canvas,
                          ChartMapping(ChartDevice::Of(canvas), {0, 0}));
  {
    // Corners given bottom-right first.
    ChartClip clip(painter, 180, 255, 1, 55);
    ASSERT_EQ(canvas.clips.size(), 1u);
    EXPECT_EQ(canvas.clips[0], (DevRect{23, 1467, 4251, 6191}));
    const int before = canvas.calls();
    clip.Remove();
    clip.Remove();  // once only
    EXPECT_EQ(canvas.calls(), before + 1);
  }
  // Leaving the scope pops what is still pushed, and nothing else.
  const int before = canvas.calls();
  { ChartClip clip(painter, 0, 0, 10, 10); }
  EXPECT_EQ(canvas.calls(), before + 2);
}

}  // namespace
}  // namespace farn6
