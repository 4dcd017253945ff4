// The drawing primitives both programs draw with, at two levels: device
// units (integers) straight onto a Canvas, and millimetres on the paper
// plane through an MmMapping. A pen lives for one call only; a width of 0
// switches a line off.
#ifndef FARN6_COMMON_DRAW_PRIMITIVES_H_
#define FARN6_COMMON_DRAW_PRIMITIVES_H_

#include <string_view>

#include "common/draw/canvas.h"
#include "common/draw/mm_mapping.h"

namespace farn6 {

// --- device level ---------------------------------------------------------

void PenLine(Canvas& canvas, int x1, int y1, int x2, int y2, PenStyle style,
             int width, ColorRef color);
// Solid strokes `dash` long separated by `gap`, from (x1, y1) toward
// (x2, y2), for horizontal and vertical lines drawn left to right or top to
// bottom. A remainder shorter than one dash stays undrawn; gap 0 or less
// draws one solid line. Any ends, dash and gap are safe: at most one stroke
// per dash plus gap along the line, and never more than a fixed limit.
void DashLine(Canvas& canvas, int x1, int y1, int x2, int y2, int dash, int gap,
              int width, ColorRef color);
void CircleOutline(Canvas& canvas, int x, int y, int r, PenStyle style,
                   int width, ColorRef color);
void EllipseOutline(Canvas& canvas, int x, int y, int rx, int ry,
                    PenStyle style, int width, ColorRef color);
// Counter-clockwise from the direction of `start` to that of `end`.
void ArcOutline(Canvas& canvas, int x, int y, int r, DevPoint start,
                DevPoint end, PenStyle style, int width, ColorRef color);

// Replaces the current font: `height` device units, escapement `angle` × 10,
// the face as stored; then sets the text colour. False, with the canvas
// unchanged, when the font cannot be made (the caller reports
// common_string::kCantCreateFont).
bool MakeFont(Canvas& canvas, ColorRef color, int height, std::string_view face,
              int angle = 0, bool underline = false);

// --- millimetre level -----------------------------------------------------

class MmPainter {
 public:
  MmPainter(Canvas& canvas, const MmMapping& mapping)
      : canvas_(canvas), mapping_(mapping) {}

  Canvas& canvas() const { return canvas_; }
  const MmMapping& mapping() const { return mapping_; }
  void set_mapping(const MmMapping& mapping) { mapping_ = mapping; }

  void PenLineMm(double x1, double y1, double x2, double y2, PenStyle style,
                 int width, ColorRef color) const;
  // Dash and gap stay in device pixels.
  void DashLineMm(double x1, double y1, double x2, double y2, int dash, int gap,
                  int width, ColorRef color) const;
  // The radius in mm times the vertical scale.
  void CircleMm(double x, double y, double r, PenStyle style, int width,
                ColorRef color) const;
  void EllipseMm(double x, double y, double rx, double ry, PenStyle style,
                 int width, ColorRef color) const;
  void ArcMm(double x, double y, double r, double start_x, double start_y,
             double end_x, double end_y, PenStyle style, int width,
             ColorRef color) const;
  // Left → top → right → bottom → left around the centre, half-width c,
  // half-height d.
  void DiamondMm(double x, double y, double c, double d, PenStyle style,
                 int width, ColorRef color) const;
  // The diamond with a vertical bar from centre + 0.8 d to centre − 0.8 d.
  void BarredDiamondMm(double x, double y, double c, double d, PenStyle style,
                       int width, ColorRef color) const;
  // Text at a point with the current font, colour and alignment.
  void TextMm(double x, double y, std::string_view text) const;
  // Characters spread evenly over x1..x2, their top at (y1 + y2 − h) / 2;
  // w and h are one character of the current font in mm. Positions follow
  // the bytes of the CP932 text, so a double-byte character takes two.
  void SpreadText(double x1, double x2, double y1, double y2, double w,
                  double h, std::string_view text) const;
  // The same down y1..y2, one line a character (half-width or not), each
  // centred between x1 and x2.
  void SpreadTextVertical(double x1, double x2, double y1, double y2, double w,
                          double h, std::string_view text) const;

 private:
  Canvas& canvas_;
  MmMapping mapping_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_PRIMITIVES_H_
