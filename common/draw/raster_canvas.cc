#include "common/draw/raster_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace farn6 {

namespace {

// Drawing paths longer than this many steps are cut (a corrupt call must not
// run on); far beyond any image this canvas paints.
constexpr int64_t kMaxSteps = 1 << 22;
// Beyond these diameters the integer tests of an ellipse would leave 64
// bits: larger outlines are not drawn (far beyond any image this canvas
// paints), larger filled ellipses get their outline only.
constexpr int64_t kMaxOutlineDiameter = 1 << 15;
constexpr int64_t kMaxFillDiameter = 1 << 14;

bool Visible(const Pen& pen) {
  return pen.width > 0 && pen.style != PenStyle::kNull;
}

// Which side of direction a the direction b lies, on screen (y down):
// positive when b is counter-clockwise from a.
int64_t Turn(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  return ay * bx - ax * by;
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, double dpi)
    : image_(std::max(0, width), std::max(0, height)), dpi_(dpi) {}

void RasterCanvas::Plot(int x, int y, ColorRef c) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  for (const DevRect& r : clips_) {
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return;
  }
  image_.at(x, y) = c;
}

void RasterCanvas::Stamp(int x, int y, const Pen& pen) {
  const int w = pen.width, h = w / 2;
  for (int dy = 0; dy < w; ++dy) {
    for (int dx = 0; dx < w; ++dx) Plot(x - h + dx, y - h + dy, pen.color);
  }
}

void RasterCanvas::Line(DevPoint from, DevPoint to, const Pen& pen) {
  if (!Visible(pen)) return;
  // Bresenham; the end point is drawn too, as a pen wider than a pixel
  // would cover it anyway.
  int64_t x = from.x, y = from.y;
  const int64_t dx = std::llabs(int64_t{to.x} - from.x);
  const int64_t dy = -std::llabs(int64_t{to.y} - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int64_t err = dx + dy;
  for (int64_t i = 0; i < kMaxSteps; ++i) {
    Stamp(static_cast<int>(x), static_cast<int>(y), pen);
    if (x == to.x && y == to.y) break;
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

template <typename Keep>
void RasterCanvas::EllipsePoints(const DevRect& b, const Pen& pen, Keep keep) {
  // Midpoint ellipse on doubled coordinates, so that bounds of odd size
  // keep their half-pixel centre.
  const int64_t left = std::min(b.left, b.right),
                right = std::max(b.left, b.right);
  const int64_t top = std::min(b.top, b.bottom),
                bottom = std::max(b.top, b.bottom);
  const int64_t a = right - left, bb = bottom - top;  // diameters
  if (a > kMaxOutlineDiameter || bb > kMaxOutlineDiameter) return;
  const int64_t cx2 = left + right, cy2 = top + bottom;  // doubled centre
  auto quad = [&](int64_t px2, int64_t py2) {
    // (px2, py2): doubled offsets from the centre, both >= 0.
    const int64_t xs[2] = {(cx2 + px2) / 2, (cx2 - px2) / 2};
    const int64_t ys[2] = {(cy2 + py2) / 2, (cy2 - py2) / 2};
    for (int64_t x : xs) {
      for (int64_t y : ys) {
        if (keep(2 * x - cx2, 2 * y - cy2)) {
          Stamp(static_cast<int>(x), static_cast<int>(y), pen);
        }
      }
    }
  };
  if (a == 0 || bb == 0) {
    Line({static_cast<int>(left), static_cast<int>(top)},
         {static_cast<int>(right), static_cast<int>(bottom)}, pen);
    return;
  }
  // Walk x over the doubled radius a and y over bb: points where
  // (x/a)^2 + (y/bb)^2 is nearest 1, stepping along the longer axis in
  // each octant so that the outline has no gaps.
  const int64_t a2 = a * a, b2 = bb * bb;
  for (int64_t x = a % 2, y = bb; x <= a && y >= 0;) {
    quad(x, y);
    // Region 1 steps x by 2 (a pixel), region 2 steps y.
    if (b2 * x <= a2 * y) {
      x += 2;
      // Keep y while the point lies inside the ellipse.
      const int64_t inside = b2 * x * x + a2 * (y - 1) * (y - 1) - a2 * b2;
      if (inside > 0) y -= 2;
    } else {
      y -= 2;
      const int64_t inside = b2 * (x + 1) * (x + 1) + a2 * y * y - a2 * b2;
      if (inside <= 0) x += 2;
    }
  }
}

void RasterCanvas::Ellipse(const DevRect& bounds, const Pen& pen,
                           const Brush& brush) {
  const int64_t a = std::llabs(int64_t{bounds.right} - bounds.left);
  const int64_t bb = std::llabs(int64_t{bounds.bottom} - bounds.top);
  // Diameters within kMaxFillDiameter keep the inside test in 64 bits.
  if (brush.kind == Brush::Kind::kSolid && a > 0 && bb > 0 &&
      a <= kMaxFillDiameter && bb <= kMaxFillDiameter) {
    const int64_t cx2 = int64_t{bounds.left} + bounds.right;
    const int64_t cy2 = int64_t{bounds.top} + bounds.bottom;
    const int top = std::max(std::min(bounds.top, bounds.bottom), 0);
    const int bottom =
        std::min(std::max(bounds.top, bounds.bottom), image_.height - 1);
    const int left = std::max(std::min(bounds.left, bounds.right), 0);
    const int right =
        std::min(std::max(bounds.left, bounds.right), image_.width - 1);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const int64_t px = 2 * int64_t{x} - cx2, py = 2 * int64_t{y} - cy2;
        if (px * px * bb * bb + py * py * a * a <= a * a * bb * bb) {
          Plot(x, y, brush.color);
        }
      }
    }
  }
  if (!Visible(pen)) return;
  EllipsePoints(bounds, pen, [](int64_t, int64_t) { return true; });
}

void RasterCanvas::Arc(const DevRect& bounds, DevPoint start, DevPoint end,
                       const Pen& pen) {
  if (!Visible(pen)) return;
  const int64_t cx2 = int64_t{bounds.left} + bounds.right;
  const int64_t cy2 = int64_t{bounds.top} + bounds.bottom;
  const int64_t sx = 2 * int64_t{start.x} - cx2,
                sy = 2 * int64_t{start.y} - cy2;
  const int64_t ex = 2 * int64_t{end.x} - cx2, ey = 2 * int64_t{end.y} - cy2;
  const int64_t sweep = Turn(sx, sy, ex, ey);
  const bool same = sweep == 0 && sx * ex + sy * ey > 0;
  EllipsePoints(bounds, pen, [&](int64_t px, int64_t py) {
    if (same) return true;  // start and end alike: the whole outline
    const bool after_start = Turn(sx, sy, px, py) >= 0;
    const bool before_end = Turn(px, py, ex, ey) >= 0;
    if (sweep > 0) return after_start && before_end;
    if (sweep < 0) return after_start || before_end;
    return after_start;  // opposite directions: half the outline
  });
}

void RasterCanvas::Rectangle(const DevRect& rect, const Pen& pen,
                             const Brush& brush) {
  Polygon({{rect.left, rect.top},
           {rect.right, rect.top},
           {rect.right, rect.bottom},
           {rect.left, rect.bottom}},
          pen, brush);
}

void RasterCanvas::Polygon(const std::vector<DevPoint>& points, const Pen& pen,
                           const Brush& brush) {
  if (points.empty()) return;
  if (brush.kind == Brush::Kind::kSolid) {
    // Even-odd scan lines through pixel centres.
    int top = points[0].y, bottom = points[0].y;
    for (const DevPoint& p : points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, image_.height - 1);
    const Pen fill{PenStyle::kSolid, 1, brush.color};
    for (int y = top; y <= bottom; ++y) {
      std::vector<int64_t> xs;
      for (size_t i = 0; i < points.size(); ++i) {
        const DevPoint a = points[i], b = points[(i + 1) % points.size()];
        if ((a.y <= y) == (b.y <= y)) continue;
        // x where the edge crosses the scan line, rounded down.
        const int64_t num = int64_t{y - a.y} * (b.x - a.x);
        const int64_t den = b.y - a.y;
        int64_t q = num / den;
        if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
        xs.push_back(a.x + q);
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        Line({int(xs[i]), y}, {int(xs[i + 1]), y}, fill);
      }
    }
  }
  if (!Visible(pen)) return;
  for (size_t i = 0; i < points.size(); ++i) {
    Line(points[i], points[(i + 1) % points.size()], pen);
  }
}

void RasterCanvas::PushClip(const DevRect& rect) {
  clips_.push_back(
      {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
       std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)});
}

void RasterCanvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace farn6
