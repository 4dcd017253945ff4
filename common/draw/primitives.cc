/*
 * The device-level functions hand one Pen per call to the Canvas, and the line and outline ones
 * draw nothing for a width of 0 or less. MmPainter maps millimetre points through its own copy of
 * the MmMapping and then calls those same functions. DashLine works out a rule's strokes in 64
 * bits and passes them to the canvas in batches. The two spread-text methods set top-left
 * alignment, place each CP932 character, and hand all the placed characters to Canvas::Texts in
 * one call.
 */
#include "common/draw/primitives.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "common/text/cp932.h"

namespace farn6 {

namespace {

// A runaway dash loop (a huge line with tiny strokes) stops here.
constexpr int kMaxDashStrokes = 1000002;
// Strokes handed to the canvas at once: a whole rule in practice, and a
// bounded amount of memory for a runaway one.
constexpr size_t kDashBatch = 4096;

// Gives -1, 0 or 1. It is applied to a 64-bit difference of two ends, so x2 − x1 cannot overflow.
int Sign(long long v) { return (v > 0) - (v < 0); }

// On a slanted line one axis may run past its end while the other has not.
int ToInt(long long v) {
  return static_cast<int>(std::clamp<long long>(
      v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Each character of a CP932 text with its byte position.
template <typename F>
void ForEachChar(std::string_view text, F f) {
  size_t p = 0;
  while (p < text.size()) {
    // A character counts as at least one byte, so a length of 0 still moves p forward and the loop
    // always ends.
    const size_t n = std::max<size_t>(1, Cp932CharLength(text, p));
    f(p, text.substr(p, n));
    p += n;
  }
}

}  // namespace

void PenLine(Canvas& canvas, int x1, int y1, int x2, int y2, PenStyle style,
             int width, ColorRef color) {
  if (width <= 0) return;
  canvas.Line({x1, y1}, {x2, y2}, {style, width, color});
}

void DashLine(Canvas& canvas, int x1, int y1, int x2, int y2, int dash, int gap,
              int width, ColorRef color) {
  if (width <= 0) return;
  // Gap is tested before dash, so a gap of 0 or less draws a solid line even when dash is 0 or
  // less.
  if (gap <= 0) {
    PenLine(canvas, x1, y1, x2, y2, PenStyle::kSolid, width, color);
    return;
  }
  // With no positive dash the position would never move, so nothing is drawn.
  if (dash <= 0) return;
  // All in 64 bits: ends, dash and gap may each be anywhere in the int
  // range, and a sum of two of them is not.
  using Wide = long long;
  const Wide sx = Sign(Wide{x2} - x1), sy = Sign(Wide{y2} - y1);
  // The stroke vector along each moving axis; an axis whose ends are equal gets 0.
  const Wide dx = dash * sx, dy = dash * sy;
  const Wide step_x = (Wide{dash} + gap) * sx;
  const Wide step_y = (Wide{dash} + gap) * sy;
  // The last start point from which a whole dash still fits before the far end.
  const Wide last_x = x2 - dx, last_y = y2 - dy;
  const Pen pen{PenStyle::kSolid, width, color};
  std::vector<DevLine> strokes;
  Wide x = x1, y = y1;
  // Example: x from 0 to 100 with dash 10 and gap 5 gives last_x 90. Strokes start at 0, 15, … 75.
  // At 90, x is no longer below last_x, so the loop stops.
  for (int i = 0; i < kMaxDashStrokes; ++i) {
    // An axis with sign 0 never counts as short. A horizontal line is therefore ended by x alone,
    // and a line whose two ends are the same point draws no stroke.
    const bool short_x = sx > 0 ? x < last_x : (sx < 0 && x > last_x);
    const bool short_y = sy > 0 ? y < last_y : (sy < 0 && y > last_y);
    if (!short_x && !short_y) break;
    strokes.push_back({{ToInt(x), ToInt(y)}, {ToInt(x + dx), ToInt(y + dy)}});
    // Strokes are flushed every kDashBatch, so the vector never holds more than 4096 of them.
    if (strokes.size() == kDashBatch) {
      canvas.Lines(strokes, pen);
      strokes.clear();
    }
    x += step_x;
    y += step_y;
  }
  // Draws the part of the last batch that did not reach the full count.
  if (!strokes.empty()) canvas.Lines(strokes, pen);
}

void CircleOutline(Canvas& canvas, int x, int y, int r, PenStyle style,
                   int width, ColorRef color) {
  // A circle is the ellipse with equal radii, so it follows the same width check and the same
  // bounding box.
  EllipseOutline(canvas, x, y, r, r, style, width, color);
}

void EllipseOutline(Canvas& canvas, int x, int y, int rx, int ry,
                    PenStyle style, int width, ColorRef color) {
  if (width <= 0) return;
  // The canvas takes the bounding box of the centre plus or minus the radii, drawn without fill.
  canvas.Ellipse({x - rx, y - ry, x + rx, y + ry}, {style, width, color},
                 Brush::None());
}

void ArcOutline(Canvas& canvas, int x, int y, int r, DevPoint start,
                DevPoint end, PenStyle style, int width, ColorRef color) {
  if (width <= 0) return;
  // The start and end points only give directions from the centre; the box is the circle's square.
  canvas.Arc({x - r, y - r, x + r, y + r}, start, end, {style, width, color});
}

bool MakeFont(Canvas& canvas, ColorRef color, int height, std::string_view face,
              int angle, bool underline) {
  // The colour is set only after the font is made, so a failure leaves both font and colour as
  // they were.
  if (!canvas.SetFont({std::string(face), height, angle * 10, underline})) {
    return false;
  }
  canvas.SetTextColor(color);
  return true;
}

void MmPainter::PenLineMm(double x1, double y1, double x2, double y2,
                          PenStyle style, int width, ColorRef color) const {
  const DevPoint a = mapping_.ToDevice(x1, y1);
  const DevPoint b = mapping_.ToDevice(x2, y2);
  PenLine(canvas_, a.x, a.y, b.x, b.y, style, width, color);
}

void MmPainter::DashLineMm(double x1, double y1, double x2, double y2, int dash,
                           int gap, int width, ColorRef color) const {
  const DevPoint a = mapping_.ToDevice(x1, y1);
  const DevPoint b = mapping_.ToDevice(x2, y2);
  DashLine(canvas_, a.x, a.y, b.x, b.y, dash, gap, width, color);
}

void MmPainter::CircleMm(double x, double y, double r, PenStyle style,
                         int width, ColorRef color) const {
  const DevPoint c = mapping_.ToDevice(x, y);
  CircleOutline(canvas_, c.x, c.y, mapping_.LengthY(r), style, width, color);
}

void MmPainter::EllipseMm(double x, double y, double rx, double ry,
                          PenStyle style, int width, ColorRef color) const {
  const DevPoint c = mapping_.ToDevice(x, y);
  // Unlike CircleMm, each radius follows its own axis's scale.
  EllipseOutline(canvas_, c.x, c.y, mapping_.LengthX(rx), mapping_.LengthY(ry),
                 style, width, color);
}

void MmPainter::ArcMm(double x, double y, double r, double start_x,
                      double start_y, double end_x, double end_y,
                      PenStyle style, int width, ColorRef color) const {
  const DevPoint c = mapping_.ToDevice(x, y);
  // The start and end points are mapped like any other paper point, so the arc's directions keep
  // the page's geometry.
  ArcOutline(canvas_, c.x, c.y, mapping_.LengthY(r),
             mapping_.ToDevice(start_x, start_y),
             mapping_.ToDevice(end_x, end_y), style, width, color);
}

void MmPainter::DiamondMm(double x, double y, double c, double d,
                          PenStyle style, int width, ColorRef color) const {
  // Four separate PenLineMm calls; each maps its own ends, so a width of 0 skips all four.
  PenLineMm(x - c, y, x, y - d, style, width, color);
  PenLineMm(x, y - d, x + c, y, style, width, color);
  PenLineMm(x + c, y, x, y + d, style, width, color);
  PenLineMm(x, y + d, x - c, y, style, width, color);
}

void MmPainter::BarredDiamondMm(double x, double y, double c, double d,
                                PenStyle style, int width,
                                ColorRef color) const {
  DiamondMm(x, y, c, d, style, width, color);
  // 0.8 d keeps the bar inside the diamond, which reaches d above and below the centre.
  PenLineMm(x, y + 0.8 * d, x, y - 0.8 * d, style, width, color);
}

void MmPainter::TextMm(double x, double y, std::string_view text) const {
  // Empty text returns before the canvas is touched.
  if (text.empty()) return;
  canvas_.Text(mapping_.ToDevice(x, y), text);
}

void MmPainter::SpreadText(double x1, double x2, double y1, double y2, double w,
                           double h, std::string_view text) const {
  if (text.empty()) return;
  // A span narrower than one character is widened to w, so the step below does not go negative.
  if (x2 - x1 < w) x2 = x1 + w;
  const double n = static_cast<double>(text.size());
  // For two double-byte characters (n = 4) from x1 0 to x2 20 with w 4, step = (20 − 0 − 4) / 2 =
  // 8. The characters at bytes 0 and 2 land at 0 and 16, which is x2 − w.
  const double step = n < 3 ? (x2 - x1) / 2 : (x2 - x1 - w) / (n - 2);
  // The characters' top is placed so that a line of height h is centred between y1 and y2.
  const double top = (y1 + y2 - h) / 2;
  canvas_.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  std::vector<PlacedText> placed;
  // Each position is taken from the character's byte offset p, not its index.
  ForEachChar(text, [&](size_t p, std::string_view c) {
    placed.push_back(
        {mapping_.ToDevice(x1 + static_cast<double>(p) * step, top), c});
  });
  canvas_.Texts(placed);
}

void MmPainter::SpreadTextVertical(double x1, double x2, double y1, double y2,
                                   double w, double h,
                                   std::string_view text) const {
  if (text.empty()) return;
  // Down a column every character takes one line, half-width or not: the
  // steps count characters, and each is centred by its own width.
  int count = 0;
  // A first pass counts the characters, since the step depends on how many there are.
  ForEachChar(text, [&](size_t, std::string_view) { ++count; });
  // A column lower than one character is treated as h high.
  const double span = std::max(y2 - y1, h);
  // Example: y1 0, y2 30, h 5 and 6 characters give step (30 − 5) / 5 = 5, so tops run 0, 5, … 25.
  // A single character gets step 0 and sits at y1.
  const double step = count < 2 ? 0 : (span - h) / (count - 1);
  canvas_.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  std::vector<PlacedText> placed;
  int index = 0;
  ForEachChar(text, [&](size_t, std::string_view c) {
    // w is taken as the width of a two-byte character. With x1 0, x2 10 and w 4, a two-byte
    // character starts at 3 (spanning 3 to 7) and a one-byte one at 4 (spanning 4 to 6).
    const double x = (x1 + x2 - w * static_cast<double>(c.size()) / 2) / 2;
    placed.push_back(
        {mapping_.ToDevice(x, y1 + static_cast<double>(index++) * step), c});
  });
  canvas_.Texts(placed);
}

}  // namespace farn6
