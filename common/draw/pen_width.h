// Pen widths are stored in device pixels, as the forms were drawn for
// screens and office printers of up to 300 dpi. On a finer device a pixel is
// too thin to tell a thick rule from a thin one (a 600-dpi PDF would draw
// 1 and 2 pixels as 0.04 and 0.08 mm), so there a stored width counts as
// pixels of a 300-dpi device and the page keeps the screen's proportions.
#ifndef FARN6_COMMON_DRAW_PEN_WIDTH_H_
#define FARN6_COMMON_DRAW_PEN_WIDTH_H_

namespace farn6 {

inline constexpr double kPenWidthDpi = 300.0;

// The resolution stored pen widths are counted in on a device of
// `device_dpi`: the device's own up to 300 dpi, 300 beyond.
double PenResolution(double device_dpi);

// The width in device pixels of a stored width: unchanged up to 300 dpi,
// the same share of an inch (at least one pixel) beyond.
int DevicePenWidth(int stored, double device_dpi);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_PEN_WIDTH_H_
