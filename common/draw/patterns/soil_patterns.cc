#include "common/draw/patterns/soil_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/draw/mm_mapping.h"

namespace farn6 {

namespace {

// Below this width or height a rectangle draws nothing.
constexpr double kMinExtentMm = 0.001;
// Dashes may start this far left of the left edge (rounding of x1′).
constexpr double kDashSlackMm = 0.001;
// Device units per mm at or below which nothing can be drawn (the
// mapping's own limit for its inverse).
constexpr double kMinScale = 0.0001;
// Rows thinned by more than this are too fine to show at all.
constexpr double kMaxRowThinning = 1e6;
// Slanted rows hold this many marks at most.
constexpr int kMarksPerRow = 6;
// Rows of the slanted and column figures start this share of W apart.
constexpr double kRowPitch = 0.13;

// A function so that callers running before main see the list filled.
const std::vector<long>& Types() {
  static const std::vector<long> types = {
      1,     2,     3,     4,     5,     6,     7,     8,    10,   20,
      30,    40,    50,    100,   200,   300,   400,   500,  600,  700,
      800,   900,   1100,  1200,  1300,  1400,  1500,  1600, 1700, 2100,
      2200,  2300,  2400,  2500,  2600,  2700,  2800,  2900, 3000, 3100,
      3300,  3400,  3500,  3600,  3800,  4100,  4200,  4300, 4400, 4500,
      4600,  4700,  4800,  4900,  5000,  5100,  5200,  6100, 6200, 6300,
      6400,  6800,  6900,  8100,  8200,  8300,  8400,  8500, 8600, 8700,
      10000, 10001, 10002, 10003, 10004, 10091, 10092, 10093};
  return types;
}

// One drawing of one figure: the rectangle, the quantities every routine
// lays out with (W, cut, x1′, right) and the strokes in the one pen.
class Figure {
 public:
  Figure(const MmPainter& painter, double x1, double y1, double x2, double y2,
         double fill, int pen_width, ColorRef color, int variant)
      : p_(painter),
        x1(x1),
        y1(y1),
        x2(x2),
        y2(y2),
        W(x2 - x1),
        f(std::clamp(fill, 0.0, 1.0)),
        cut((1 - f) * W),
        xp(x1 - cut),
        right(x2 - cut),
        variant(variant != 0),
        width_(pen_width),
        color_(color) {
    const MmMapping& m = painter.mapping();
    const double sx = std::fabs(m.scale_x()), sy = std::fabs(m.scale_y());
    unit_x_ = sx > 0 ? 1 / sx : 0;
    unit_y_ = sy > 0 ? 1 / sy : 0;
    // Rows beyond the device range all land on its edge: the loops skip
    // them, which bounds them for any rectangle.
    const double a = m.ToMmY(-kDeviceLimit), b = m.ToMmY(kDeviceLimit);
    y_lo_ = std::min(a, b) - 1;
    y_hi_ = std::max(a, b) + 1;
  }

  const MmPainter& p_;
  const double x1, y1, x2, y2, W, f, cut, xp, right;
  const bool variant;

  // The first row of the slanted types: `set` or `unset` times W/60.
  double FirstRow(double set, double unset) const {
    return y1 + (variant ? set : unset) * W / 60;
  }

  // fn(n, y) for y = y0 + n × step while y <= last (or < last when
  // `strict`). Rows closer than one device unit would land on the same
  // device rows: only every k-th is drawn, the fewest (odd) that keeps
  // them a unit apart, so a fine lattice stays a lattice at screen resolution
  // and the work stays bounded by the device's height.
  template <typename F>
  void Rows(double y0, double step, double last, bool strict, F fn) const {
    if (!(step > 0) || !(unit_y_ > 0)) return;
    int64_t k = 1;
    if (step < unit_y_) {
      const double thin = std::ceil(unit_y_ / step);
      if (!(thin < kMaxRowThinning)) return;
      k = static_cast<int64_t>(thin);
      if (k % 2 == 0) ++k;  // odd, so alternating rows still alternate
    }
    const double pitch = step * static_cast<double>(k);
    int64_t m = 0;
    if (y0 < y_lo_) m = static_cast<int64_t>(std::ceil((y_lo_ - y0) / pitch));
    for (;; ++m) {
      const int64_t n = m * k;
      const double y = y0 + static_cast<double>(n) * step;
      if (strict ? !(y < last) : !(y <= last)) break;
      if (y > y_hi_) break;
      fn(n, y);
    }
  }
  // True when a horizontal step is worth walking.
  bool StepsX(double step) const { return step >= unit_x_ && step > 0; }

  static double Visible(double r, double unit) {
    // A hair over one unit: truncation must not take it back to zero.
    const double one = unit * 1.000001;
    return r > 0 && r < one ? one : r;
  }
  void Line(double ax, double ay, double bx, double by, int extra = 0) const {
    p_.PenLineMm(ax, ay, bx, by, PenStyle::kSolid, width_ + extra, color_);
  }
  // Round marks smaller than a device unit would vanish on a coarse device
  // (the gravel and sand dots at screen resolution): they keep one unit.
  void Circle(double x, double y, double r) const {
    p_.CircleMm(x, y, Visible(r, unit_y_), PenStyle::kSolid, width_, color_);
  }
  void Ellipse(double x, double y, double rx, double ry) const {
    p_.EllipseMm(x, y, Visible(rx, unit_x_), Visible(ry, unit_y_),
                 PenStyle::kSolid, width_, color_);
  }
  void UpperHalf(double x, double y, double r) const {
    r = Visible(r, unit_y_);
    p_.ArcMm(x, y, r, x + r, y, x - r, y, PenStyle::kSolid, width_, color_);
  }
  void LowerHalf(double x, double y, double r) const {
    r = Visible(r, unit_y_);
    p_.ArcMm(x, y, r, x - r, y, x + r, y, PenStyle::kSolid, width_, color_);
  }
  void Diamond(double x, double y, double c, double d) const {
    p_.DiamondMm(x, y, c, d, PenStyle::kSolid, width_, color_);
  }
  void BarredDiamond(double x, double y, double c, double d) const {
    p_.BarredDiamondMm(x, y, c, d, PenStyle::kSolid, width_, color_);
  }
  // A line from the top down, cut at y2.
  void Tick(double x, double y, double length) const {
    if (y >= y2) return;
    Line(x, y, x, std::min(y + length, y2));
  }
  // A stroke sloping left and down by (10 × rise, rise) that would pass y2
  // ends on y2 the same slope along.
  void SlopeStroke(double x, double y, double run, double rise) const {
    if (y + rise > y2) {
      const double j = std::max(0.0, y2 - y);
      Line(x, y, x - 10 * j, y + j);
    } else {
      Line(x, y, x - run, y + rise);
    }
  }

 private:
  int width_;
  ColorRef color_;
  double unit_x_ = 0, unit_y_ = 0;
  double y_lo_ = 0, y_hi_ = 0;
};

// --- slanted rows (1 to 8) -------------------------------------------------

struct SlantedRows {
  double first_x;  // from `right`
  double cs, sl;   // step left and down inside a row
  double y0;
  double left;    // marks right of it (x >= left)
  double bottom;  // marks above it (y <= bottom)
};

template <typename Mark>
void DrawSlanted(const Figure& g, const SlantedRows& s, Mark mark) {
  g.Rows(s.y0, kRowPitch * g.W, s.bottom, false, [&](int64_t, double y0) {
    double x = g.right - s.first_x, y = y0;
    for (int i = 0; i < kMarksPerRow && y <= s.bottom; ++i) {
      if (x >= s.left) mark(x, y);
      x -= s.cs;
      y += s.sl;
    }
  });
}

void Type1(const Figure& g) {
  const double W = g.W, r = W / 130;
  DrawSlanted(
      g,
      {W / 12, W / 6, W / 60, g.FirstRow(4.25, 0.5), g.x1 + W / 13, g.y2 - r},
      [&](double x, double y) { g.Circle(x, y, r); });
}

void Type2(const Figure& g) {
  const double W = g.W;
  DrawSlanted(g,
              {W / 12, W / 6, W / 60, g.FirstRow(4.25, 0.5), g.x1 + W / 16,
               g.y2 - W / 160},
              [&](double x, double y) {
                g.Circle(x, y, W / 160);
                g.Diamond(x, y, 0.6 * W / 16, 0.6 * W / 160);
              });
}

void Type3(const Figure& g) {
  const double W = g.W;
  DrawSlanted(g,
              {W / 16, W / 8, W / 80, g.FirstRow(4.25, 0.5), g.x1 + W / 24,
               g.y2 - W / 240},
              [&](double x, double y) { g.Diamond(x, y, W / 24, W / 240); });
}

void Type4(const Figure& g) {
  const double W = g.W, run = 0.7 * W / 6, rise = 0.7 * W / 60;
  const SlantedRows s{0, W / 6, W / 60, g.FirstRow(3.75, 0), -1e300, g.y2};
  DrawSlanted(g, s, [&](double x, double y) {
    // The stroke is drawn when its end stays right of x1.
    const double end_x =
        y + rise > g.y2 ? x - 10 * std::max(0.0, g.y2 - y) : x - run;
    if (end_x >= g.x1) g.SlopeStroke(x, y, run, rise);
  });
}

void Type5(const Figure& g) {
  const double W = g.W, run = g.right - g.x1, rise = 0.1 * run;
  g.Rows(g.FirstRow(3.75, 0), kRowPitch * W, g.y2, false,
         [&](int64_t, double y) {
           if (y + rise > g.y2) {
             g.Line(g.right, y, g.right - 10 * (g.y2 - y), g.y2);
           } else {
             g.Line(g.right, y, g.x1, y + rise);
           }
         });
}

void Type6(const Figure& g) {
  const double W = g.W, half = W / 22, len = 0.75 * W / 60;
  DrawSlanted(g, {W / 12, W / 6, W / 60, g.FirstRow(3.75, 0), -1e300, g.y2},
              [&](double x, double y) {
                for (double t : {x - half, x + half}) {
                  if (t >= g.x1) g.Tick(t, y, len);
                }
              });
}

// Volcanic ash mixed in: small carets, the ash of 1100 opened up.
void Type7(const Figure& g) {
  const double W = g.W, c = W / 28, h = W / 110;
  DrawSlanted(
      g, {W / 12, W / 6, W / 60, g.FirstRow(4.25, 0.5), g.x1 + c, g.y2 - h},
      [&](double x, double y) {
        g.Line(x - c, y + h, x, y);
        g.Line(x, y, x + c, y + h);
      });
}

void Type8(const Figure& g) {
  const double W = g.W, rx = W / 14, ry = W / 100;
  // The first row sits low enough for its ellipse to stay inside.
  const double y0 = std::max(g.FirstRow(4.25, 0.5), g.y1 + ry);
  DrawSlanted(g, {W / 12, W / 6, W / 60, y0, g.x1 + rx, g.y2 - ry},
              [&](double x, double y) {
                g.Ellipse(x, y, rx, ry);
                g.Diamond(x, y + W / 100 - W / 260, W / 26, W / 260);
              });
}

// --- lattices ----------------------------------------------------------

// Triples of marks in sub-rows moving left and down; a new row 0.13 W below
// the start of the last one. `mark` decides its own limits.
template <typename Mark>
void DrawTriples(const Figure& g, double y0, double start_x, double spacing,
                 double sub_dx, double sub_dy, double bottom, Mark mark) {
  if (!g.StepsX(sub_dx)) return;
  const double stop = g.xp - 2 * spacing;
  g.Rows(y0, kRowPitch * g.W, bottom, false, [&](int64_t, double row_y) {
    double x = start_x, y = row_y;
    while (x >= stop && y <= bottom) {
      for (int k = 0; k < 3; ++k) mark(x + k * spacing, y);
      x -= sub_dx;
      y += sub_dy;
    }
  });
}

void Type10(const Figure& g) {
  const double W = g.W, c = W / 24, d = W / 240, bottom = g.y2 - d;
  DrawTriples(g, g.y1 + 0.0125 * W, g.right - W / 22, 2 * W / 11, W / 11,
              W / 110, bottom, [&](double x, double y) {
                if (x - c >= g.x1 && x + c <= g.right && y <= bottom) {
                  g.Diamond(x, y, c, d);
                }
              });
}

void Type20(const Figure& g) {
  const double W = g.W, run = 0.75 * W / 8, rise = 0.75 * W / 80;
  DrawTriples(g, g.y1 + W / 80, g.right - W / 22, W / 8, W / 8, W / 80, g.y2,
              [&](double x, double y) {
                if (x > g.right || y > g.y2) return;
                const double end_x =
                    y + rise > g.y2 ? x - 10 * (g.y2 - y) : x - run;
                if (end_x >= g.x1) g.SlopeStroke(x, y, run, rise);
              });
}

void Type30(const Figure& g) {
  const double W = g.W, run = g.f * W, rise = 0.1 * run;
  const double from_x = g.x1 + run;
  g.Rows(g.y1 + W / 80, kRowPitch * W, g.y2, false, [&](int64_t, double y0) {
    for (int k = 0; k < 3; ++k) {
      const double y = y0 + k * W / 80;
      if (y > g.y2) break;
      if (y + rise > g.y2) {
        g.Line(from_x, y, from_x - 10 * (g.y2 - y), g.y2);
      } else {
        g.Line(from_x, y, g.x1, y + rise);
      }
    }
  });
}

// Slanted rows of cells (40, 50): start at the right of the filled part,
// each cell W/6 left and `sl` down.
template <typename Cell>
void DrawCells(const Figure& g, double y0, double sl, Cell cell) {
  const double W = g.W;
  g.Rows(y0, kRowPitch * W, g.y2, false, [&](int64_t, double row_y) {
    double x = g.x1 + g.f * W - W / 6, y = row_y;
    for (int i = 0; i < kMarksPerRow && y <= g.y2; ++i) {
      cell(x, y);
      x -= W / 6;
      y += sl;
    }
  });
}

void Type40(const Figure& g) {
  const double W = g.W, w = W / 36, len = 0.75 * W / 60;
  const double limit = g.x1 + g.f * W;
  DrawCells(g, g.y1 + W / 60, W / 60, [&](double x, double y) {
    for (double t : {x + w, x + 4 * w, x + 8 * w, x + 11 * w}) {
      if (t >= g.x1 && t <= limit) g.Tick(t, y, len);
    }
  });
}

void Type50(const Figure& g) {
  const double W = g.W, run = W / 60, rise = W / 360;
  const double limit = g.x1 + g.f * W;
  DrawCells(g, g.y1 + 1.3 * W / 60, 0.9 * W / 60, [&](double x, double y) {
    // Three peaks, and from two peak widths on three valleys: one short
    // zig-zag a cell wide.
    for (int k = 0; k < 3; ++k) {
      for (const auto& [start, dir] : {std::pair{x, -1.0}, {x + W / 15, 1.0}}) {
        const double a = start + k * 2 * run;
        if (a < g.x1 || a + 2 * run > limit) continue;
        if (y + rise > g.y2 || y - rise < g.y1) continue;
        g.Line(a, y, a + run, y + dir * rise);
        g.Line(a + run, y + dir * rise, a + 2 * run, y);
      }
    }
  });
}

// Rows every W/40 from y1 + W/80, the lattice default.
template <typename Row>
void LatticeRows(const Figure& g, double last, Row row) {
  g.Rows(g.y1 + g.W / 80, g.W / 40, last, false, row);
}

void Type100(const Figure& g) {
  const double W = g.W, r = W / 100;
  LatticeRows(g, g.y2, [&](int64_t n, double y) {
    const double first = g.xp + (n % 2 == 0 ? 2 * W / 9 : 4 * W / 9);
    for (double x : {first, first + 4 * W / 9}) {
      if (x - r < g.x1 || x + r > g.right) continue;
      if (y + r > g.y2) {
        g.UpperHalf(x, y, r);
      } else {
        g.Circle(x, y, r);
      }
    }
  });
}

// Dashes of `length` from `start` every `step`, `count` of them, drawn when
// their start is not left of x1.
void Dashes(const Figure& g, double y, double start, double step, int count,
            double length, int extra = 0) {
  for (int k = 0; k < count; ++k) {
    const double x = start + k * step;
    if (x >= g.x1 - kDashSlackMm) g.Line(x, y, x + length, y, extra);
  }
}

void Type500(const Figure& g) {
  const double W = g.W;
  LatticeRows(g, g.y2, [&](int64_t, double y) {
    Dashes(g, y, g.xp, 4 * W / 15, 4, W / 5);
  });
}

void FullLine(const Figure& g, double y, int extra = 0) {
  g.Line(std::max(g.xp, g.x1), y, g.right, y, extra);
}

void Type600(const Figure& g) {
  LatticeRows(g, g.y2, [&](int64_t, double y) { FullLine(g, y); });
}

void Type700(const Figure& g) {
  const double W = g.W, len = 0.0175 * W;
  g.Rows(g.y1, W / 40, g.y2 - len, true, [&](int64_t, double y) {
    for (int k = 0; k < 3; ++k) {
      const double x = g.xp + W / 9 + k * W / 3;
      for (double t : {x, x + W / 9}) {
        if (t >= g.x1) g.Line(t, y, t, y + len);
      }
    }
  });
}

void Type800(const Figure& g) {
  const double W = g.W, r = 0.011 * W;
  g.Rows(g.y1 + 0.022 * W, W / 40, g.y2, false, [&](int64_t, double y) {
    for (int k = 0; k < 3; ++k) {
      const double x = g.xp + 0.1 * W + 0.4 * W * k;
      if (x - r >= g.x1 && y - r >= g.y1) g.UpperHalf(x, y, r);
    }
    for (int k = 0; k < 2; ++k) {
      const double x = g.xp + 0.3 * W + 0.4 * W * k;
      if (x - r >= g.x1 && y + r <= g.y2) g.LowerHalf(x, y, r);
    }
  });
}

void Type900(const Figure& g) {
  const double W = g.W, h = W / 160;
  LatticeRows(g, g.y2 - h, [&](int64_t, double y) {
    for (int k = 0; k < 3; ++k) {
      const double x = g.xp + W / 6 + k * W / 3;
      if (x < g.x1) continue;
      if (x - 0.3 > g.x1 && x - 0.05 * W >= g.x1) {
        g.Line(x, y, x - 0.05 * W, y - h);
      }
      g.Line(x, y, x + 0.7 * W / 6, y - h);
      g.Line(x, y, x, y + h);
    }
  });
}

// The staggered positions of 1100, 2100 and their kin: three marks at
// x1′ + W/6 + k W/3 on even rows, two at x1′ + W/3 + k W/3 on odd ones.
template <typename Mark>
void Staggered(const Figure& g, int64_t n, double y, Mark mark) {
  const double W = g.W;
  const bool three = n % 2 == 0;
  for (int k = 0; k < (three ? 3 : 2); ++k) {
    mark(g.xp + (three ? W / 6 : W / 3) + k * W / 3, y, k);
  }
}

// Rows every W/40 from y1 + W/160 while a mark `height` tall fits.
template <typename Mark>
void StaggeredRows(const Figure& g, double height, Mark mark) {
  g.Rows(g.y1 + g.W / 160, g.W / 40, g.y2 - height, false,
         [&](int64_t n, double y) { Staggered(g, n, y, mark); });
}

void Triangle(const Figure& g, double x, double y, double half, double h,
              int extra = 0) {
  if (x < g.x1) return;
  if (x - half >= g.x1) g.Line(x, y, x - half, y + h, extra);
  g.Line(x, y, x + half, y + h, extra);
  g.Line(std::max(x - half, g.x1), y + h, x + half, y + h, extra);
}

void Type1100(const Figure& g) {
  const double W = g.W;
  StaggeredRows(g, W / 80, [&](double x, double y, int) {
    Triangle(g, x, y, 0.1 * W, W / 80);
  });
}

void Type1200(const Figure& g) {
  const double W = g.W, a = W / 48, h = W / 60;
  g.Rows(g.y1 + W / 120, W / 30, g.y2 - h, false, [&](int64_t n, double y) {
    const double one = n % 2 == 0 ? 0 : W / 6, two = W / 6 - one;
    for (int k = 0; k < 3; ++k) {
      const double p = g.xp + k * W / 3;
      if (p + one + a >= g.x1) {
        g.Line(p + one + 7 * a, y + W / 200, p + one + a, y + h - W / 200);
      }
      if (p + two + 3 * a >= g.x1) {
        g.Line(p + two + 5 * a, y, p + two + 3 * a, y + h);
      }
    }
  });
}

void Type1300(const Figure& g) {
  const double W = g.W;
  LatticeRows(g, g.y2, [&](int64_t n, double y) {
    if (n % 2 == 0) {
      Dashes(g, y, g.xp, 4 * W / 15, 4, W / 5);
    } else {
      Dashes(g, y, g.xp + 2 * W / 15, 4 * W / 15, 3, W / 5);
    }
  });
}

// Large marks on the two or three positions of a row, small ones between.
template <typename Large, typename Small>
void Alternating(const Figure& g, double margin, double height, Large large,
                 Small small) {
  const double W = g.W;
  LatticeRows(g, g.y2 - height, [&](int64_t n, double y) {
    for (int k = 1; k <= 5; ++k) {
      const double x = g.xp + k * W / 6;
      if (x - margin < g.x1) continue;
      // Even rows: large at W/3 and 2W/3; odd rows: at W/6, W/2, 5W/6.
      const bool is_large = (k % 2 == 0) == (n % 2 == 0);
      if (is_large) {
        large(x, y);
      } else {
        small(x, y);
      }
    }
  });
}

void Type1500(const Figure& g) {
  const double W = g.W, c = W / 24, d = W / 240;
  Alternating(
      g, c, d, [&](double x, double y) { g.Diamond(x, y, c, d); },
      [&](double x, double y) { g.Diamond(x, y, 0.6 * c, 0.6 * d); });
}

void Type1600(const Figure& g) {
  const double W = g.W, c = W / 26, d = W / 260, r = W / 120;
  Alternating(
      g, c, r, [&](double x, double y) { g.Diamond(x, y, c, d); },
      [&](double x, double y) { g.Circle(x, y, r); });
}

// 2100 and its kin: marks W/15 either side of x, W/75 high, their top at y.
void Type2100Family(const Figure& g, long type) {
  const double W = g.W, b = W / 15, h = W / 75, mid = W / 150;
  StaggeredRows(g, h, [&](double x, double y, int k) {
    if (x - b < g.x1) return;
    switch (type) {
      case 2100:
        g.Line(x, y, x, y + h);
        g.Line(x - b, y + mid, x + b, y + mid);
        break;
      case 2300:
        g.Line(x - b, y, x + b, y + h);
        g.Line(x - b, y + h, x + b, y);
        break;
      case 2400:
        g.Line(x - W / 45, y, x - W / 45, y + h);
        g.Line(x + W / 45, y, x + W / 45, y + h);
        g.Line(x - b, y + mid, x + b, y + mid);
        break;
      case 2500:
        g.Line(x, y, x, y + h);
        g.Line(x - b, y + mid - W / 450, x + b, y + mid - W / 450);
        g.Line(x - b, y + mid + W / 450, x + b, y + mid + W / 450);
        break;
      case 2700:
        g.Line(x, y, x, y + h);
        g.Line(x - b, y, x + b, y);
        break;
      case 2800:
        g.Line(x, y, x, y + h);
        g.Line(x - b, y + h, x + b, y + h);
        break;
      case 2900:
        g.Line(x - b, y, x - b, y + h);
        g.Line(x - b, y + h, x + b, y + h);
        break;
      case 3000:
        g.Line(x, y + h, x - b, y);
        g.Line(x, y + h, x + b, y);
        break;
      case 3100:
        g.Line(x, y, x - b, y + h);
        g.Line(x, y, x + b, y + h);
        break;
      case 2200:
        // Granodiorite, between granite and diorite: plus signs and flat
        // crosses in turn along the row.
        if (k % 2 == 0) {
          g.Line(x, y, x, y + h);
          g.Line(x - b, y + mid, x + b, y + mid);
        } else {
          g.Line(x - b, y, x + b, y + h);
          g.Line(x - b, y + h, x + b, y);
        }
        break;
      case 2600:
        // Quartz porphyry: a plus in its ground with a quartz crystal on it.
        g.Line(x, y, x, y + h);
        g.Line(x - b, y + mid, x + b, y + mid);
        g.Diamond(x, y + mid, W / 30, mid);
        break;
      case 4100:
        if (x - 1.1 * b < g.x1) return;
        g.Line(x - W / 30, y, x - 1.1 * b, y + W / 120);
        g.Line(x + W / 30, y, x + 1.1 * b, y + W / 120);
        break;
      default:
        break;
    }
  });
}

void Type5000(const Figure& g) {
  const double W = g.W, half = 0.1 * W, h = W / 80;
  StaggeredRows(g, h, [&](double x, double y, int) {
    if (x < g.x1) return;
    Triangle(g, x, y, half, h);
    for (int j = 1; j < 6; ++j) {
      const double bx = x - half + j * W / 30;
      if (bx >= g.x1) g.Line(x, y, bx, y + h);
    }
    const double from = std::max(x - half, g.x1) + W / 30;
    if (from < x + half - W / 30) {
      g.Line(from, y + h - W / 300, x + half - W / 30, y + h - W / 300, 1);
    }
  });
}

void Type8300(const Figure& g) {
  const double W = g.W;
  g.Rows(g.y1 + W / 160, W / 80, g.y2 - W / 80, true, [&](int64_t n, double y) {
    Staggered(g, n, y, [&](double x, double yy, int) {
      Triangle(g, x, yy, W / 15, W / 160, 1);
    });
  });
}

void Type8500(const Figure& g) {
  const double W = g.W, w = W / 36, h = W / 60;
  g.Rows(g.y1 + W / 120, W / 30, g.y2 - h, false, [&](int64_t n, double y) {
    for (int k = 0; k < 3; ++k) {
      const double x0 = g.xp + (n % 2 == 0 ? 0 : W / 36) + k * W / 3;
      if (x0 + w >= g.x1) g.Line(x0 + 4 * w, y, x0 + w, y + h);
      if (x0 + 7 * w >= g.x1) g.Line(x0 + 7 * w, y, x0 + 10 * w, y + h);
    }
  });
}

// --- courses and hatching ------------------------------------------------

// Courses `height` tall from y1, each closed by a full line while above y2;
// `inside(n, top, bottom)` draws the course's content.
template <typename Inside>
void Courses(const Figure& g, double height, Inside inside) {
  g.Rows(g.y1, height, g.y2, true, [&](int64_t n, double top) {
    const double bottom = top + height;
    inside(n, top, std::min(bottom, g.y2));
    if (bottom < g.y2) FullLine(g, bottom);
  });
}

void Type4200(const Figure& g) {
  const double W = g.W;
  Courses(g, W / 40, [&](int64_t n, double top, double bottom) {
    const double first = g.xp + (n % 2 == 0 ? W / 4 : W / 2);
    for (int k = 0; k < 2; ++k) {
      const double x = first + k * W / 2;
      if (x >= g.x1 && x < g.right) g.Line(x, top, x, bottom);
    }
  });
}

void Type4300(const Figure& g) {
  g.Rows(g.y1 + g.W / 80, g.W / 80, g.y2, true,
         [&](int64_t, double y) { FullLine(g, y, 1); });
}

void Type4600(const Figure& g) {
  const double W = g.W, c = W / 26, d = W / 260;
  LatticeRows(g, g.y2 - d, [&](int64_t, double y) {
    if (g.StepsX(W / 7)) {
      for (double x = g.xp + W / 7; x <= g.right - c; x += W / 7) {
        if (x - c >= g.x1) g.Diamond(x, y, c, d);
      }
    }
    if (y + W / 80 < g.y2) FullLine(g, y + W / 80);
  });
}

void Type4700(const Figure& g) {
  const double W = g.W;
  g.Rows(g.y1 + 0.8 * W / 40, W / 40, g.y2, false,
         [&](int64_t, double y) { Dashes(g, y, g.xp, 3 * W / 14, 5, W / 7); });
}

void Type4900(const Figure& g) {
  const double W = g.W;
  g.Rows(g.y1 + W / 40 - W / 200, W / 40, g.y2, false,
         [&](int64_t n, double y) {
           if (n % 2 == 0) {
             Dashes(g, y, g.xp, 2 * W / 9, 5, W / 9, 1);
           } else {
             Dashes(g, y, g.xp + W / 9, 2 * W / 9, 4, W / 9, 1);
           }
           if (y + W / 200 < g.y2) FullLine(g, y + W / 200);
         });
}

// Chert: hard, blocky and jointed; coarse courses broken by slanting
// joints, with a fine parting line inside each block.
void Type5100(const Figure& g) {
  const double W = g.W, height = W / 10;
  Courses(g, height, [&](int64_t n, double top, double bottom) {
    const double first = g.xp + (n % 2 == 0 ? W / 5 : W / 2 + W / 10);
    const double lean = W / 12 * (bottom - top) / height;
    for (int k = 0; k < 2; ++k) {
      const double x = first + k * W / 2;
      if (x - lean >= g.x1 && x < g.right) g.Line(x, top, x - lean, bottom);
    }
    const double mid = (top + bottom) / 2;
    if (bottom - top >= height / 2) {
      Dashes(g, mid, g.xp + (n % 2 == 0 ? 0.3 * W : 0.15 * W), 0, 1, W / 4);
    }
  });
}

// Slate: bedding lines W/20 apart crossed by short steep cleavage strokes.
void Type5200(const Figure& g) {
  const double W = g.W, gap = W / 20;
  g.Rows(g.y1 + W / 80, gap, g.y2, false, [&](int64_t n, double y) {
    FullLine(g, y);
    const double bottom = std::min(y + gap, g.y2);
    const double first = g.xp + (n % 2 == 0 ? W / 8 : W / 4) + W / 16;
    for (int k = 0; k < 4; ++k) {
      const double x = first + k * W / 4;
      const double foot = x - W / 16;
      if (foot >= g.x1 && x < g.right && bottom - y > W / 200) {
        g.Line(x, y + W / 400, foot, bottom - W / 400);
      }
    }
  });
}

// A zig-zag line across the filled part, `period` long, `amp` up and down.
void ZigZag(const Figure& g, double y, double period, double amp,
            double phase) {
  if (!g.StepsX(period / 2) || y - amp < g.y1 || y + amp > g.y2) return;
  const double half = period / 2;
  const double left = std::max(g.xp, g.x1);
  double x = g.xp + phase;
  while (x < left) x += half;
  int k = static_cast<int>(std::lround((x - g.xp - phase) / half));
  for (; x + half <= g.right + 1e-9; x += half, ++k) {
    const double ya = y + (k % 2 == 0 ? -amp : amp);
    const double yb = y + (k % 2 == 0 ? amp : -amp);
    g.Line(x, ya, x + half, yb);
  }
}

// Gneiss: banding lines with flat lenses (augen) staggered between them.
void Type6100(const Figure& g) {
  const double W = g.W, gap = W / 20, rx = W / 12, ry = W / 200;
  g.Rows(g.y1 + W / 80, gap, g.y2, false, [&](int64_t n, double y) {
    FullLine(g, y);
    const double cy = y + gap / 2;
    if (cy + ry > g.y2) return;
    const double first = g.xp + (n % 2 == 0 ? W / 6 : W / 3 + W / 6);
    for (int k = 0; k < 2; ++k) {
      const double x = first + k * W / 3 * 2;
      if (x - rx >= g.x1 && x + rx <= g.right) g.Ellipse(x, cy, rx, ry);
    }
  });
}

// Phyllite: fine crumpled foliation, zig-zag lines close together.
void Type6200(const Figure& g) {
  const double W = g.W;
  LatticeRows(g, g.y2, [&](int64_t n, double y) {
    ZigZag(g, y, W / 8, W / 240, n % 2 == 0 ? 0 : W / 16);
  });
}

// Hornfels: massive and fine-grained; short strokes lying every way.
void Type6300(const Figure& g) {
  const double W = g.W, b = W / 15, h = W / 75;
  g.Rows(g.y1 + W / 160, W / 40, g.y2 - h, false, [&](int64_t n, double y) {
    Staggered(g, n, y, [&](double x, double yy, int k) {
      if (x - b < g.x1) return;
      switch ((n + k) % 3) {
        case 0:
          g.Line(x - b, yy + h / 2, x + b, yy + h / 2);
          break;
        case 1:
          g.Line(x - b, yy + h, x + b, yy);
          break;
        default:
          g.Line(x - b, yy, x + b, yy + h);
          break;
      }
    });
  });
}

// Quartzite: tight courses of small blocks, a grain in each.
void Type6400(const Figure& g) {
  const double W = g.W, r = W / 160;
  Courses(g, W / 40, [&](int64_t n, double top, double bottom) {
    const double shift = n % 2 == 0 ? 0 : W / 6;
    for (int k = 0; k < 3; ++k) {
      const double x = g.xp + shift + k * W / 3;
      if (x >= g.x1 && x < g.right && k + (n % 2) > 0) {
        g.Line(x, top, x, bottom);
      }
      const double cx = x + W / 6, cy = (top + bottom) / 2;
      if (cx - r >= g.x1 && cx + r <= g.right && cy + r <= bottom) {
        g.Circle(cx, cy, r);
      }
    }
  });
}

void Type6800(const Figure& g) {
  const double W = g.W;
  g.Rows(g.y1 + W / 120, W / 20, g.y2, true, [&](int64_t, double y) {
    const struct {
      double x, y, r;
    } circles[] = {{g.xp + 2 * W / 3, y + W / 60, W / 60},
                   {g.xp + W / 4, y + 2.2 * W / 60, 0.6 * W / 60}};
    for (const auto& c : circles) {
      if (c.x - c.r < g.x1) continue;
      if (c.y + c.r <= g.y2) {
        g.Circle(c.x, c.y, c.r);
      } else if (c.y < g.y2) {
        g.UpperHalf(c.x, c.y, c.r);
      }
    }
  });
}

// Scoria: dark vesicular clinker; rings with a core, loosely staggered.
void Type8200(const Figure& g) {
  const double W = g.W, r = W / 40, core = W / 160;
  g.Rows(g.y1 + W / 30, W / 20, g.y2 - r, false, [&](int64_t n, double y) {
    const double first = g.xp + (n % 2 == 0 ? W / 6 : W / 3);
    for (int k = 0; k < (n % 2 == 0 ? 3 : 2); ++k) {
      const double x = first + k * W / 3;
      if (x - r < g.x1 || x + r > g.right) continue;
      g.Circle(x, y, r);
      g.Circle(x, y, core);
    }
  });
}

// Welded tuff: flattened pumice lenses with the tuff's small carets.
void Type8400(const Figure& g) {
  const double W = g.W, rx = W / 12, ry = W / 240, c = W / 40, h = W / 100;
  StaggeredRows(g, h, [&](double x, double y, int k) {
    if (k % 2 == 0) {
      if (x - rx >= g.x1 && x + rx <= g.right) g.Ellipse(x, y + h / 2, rx, ry);
    } else if (x - c >= g.x1) {
      g.Line(x - c, y + h, x, y);
      g.Line(x, y, x + c, y + h);
    }
  });
}

// Fault clay: the clay's hatching cut by shear lines.
void Type8600(const Figure& g) {
  Type600(g);
  const double run = g.right - std::max(g.x1, g.xp), rise = 0.5 * run;
  g.Rows(g.y1, 0.4 * g.W, g.y2, true, [&](int64_t, double y) {
    if (y + rise > g.y2) {
      g.Line(g.right, y, g.right - 2 * (g.y2 - y), g.y2);
    } else {
      g.Line(g.right, y, g.right - run, y + rise);
    }
  });
}

// Fractured zone: broken angular fragments turned every way.
void Type8700(const Figure& g) {
  const double W = g.W, a = W / 14, h = W / 70;
  g.Rows(g.y1 + W / 120, W / 30, g.y2 - h, false, [&](int64_t n, double y) {
    Staggered(g, n, y, [&](double x, double yy, int k) {
      if (x - a < g.x1 || x + a > g.right) return;
      if ((k + n) % 2 == 0) {
        g.Line(x - a, yy + h, x + W / 40, yy);
        g.Line(x + W / 40, yy, x + a, yy + 0.6 * h);
        g.Line(x + a, yy + 0.6 * h, x - a, yy + h);
      } else {
        g.Line(x - a, yy, x + a, yy + 0.4 * h);
        g.Line(x + a, yy + 0.4 * h, x - W / 40, yy + h);
        g.Line(x - W / 40, yy + h, x - a, yy);
      }
    });
  });
}

// --- generators ----------------------------------------------------------

struct Generator {
  double h, l, m, o, r;
  int mode;
  int first, second;  // symbols on odd and even rows (the same for A)
  bool staggered;
};

void DrawGenerator(const Figure& g, const Generator& gen) {
  const double W = g.W, w = W * 0.1 / gen.l, s = W / gen.r * 0.1;
  const double c = W / gen.r, hp = W / gen.h, step = hp * gen.m;
  // The symbol's half-width: the whole symbol stays right of x1.
  const double half = gen.mode == 1 || gen.r >= 20 ? c : s;
  g.Rows(g.y1 + std::max(2 * s, w), w * gen.o, g.y2 - s, true,
         [&](int64_t n, double y) {
           const bool odd = !gen.staggered || n % 2 == 0;
           const int count = odd ? gen.first : gen.second;
           const double start = g.xp + (odd ? hp : 1.8 * hp);
           for (int k = 0; k < count; ++k) {
             const double x = start + k * step;
             if (x <= g.x1 || x - half < g.x1) continue;
             if (gen.mode == 1) {
               g.BarredDiamond(x, y, c, s);
               if (gen.r <= 22) g.Circle(x, y, 0.8 * s);
             } else if (gen.r >= 20) {
               g.Diamond(x, y, c, s);
             } else {
               g.Circle(x, y, s);
             }
           }
         });
}

void GeneratorA(const Figure& g, double h, double l, double m, double o,
                double r, int count, int mode) {
  DrawGenerator(g, {h, l, m, o, r, mode, count, count, false});
}

void GeneratorB(const Figure& g, double h, double l, double m, double o,
                double r, int mode, int first, int second) {
  DrawGenerator(g, {h, l, m, o, r, mode, first, second, true});
}

void GeneratorC(const Figure& g, double h, double l, double m, double o,
                double r, int t, int u) {
  const double W = g.W, unit = W * 0.1 / l, rx = W / r, ry = 0.09 * W / r;
  g.Rows(g.y1 + std::max(unit, 0.18 * W / r), unit * o, g.y2 - ry, true,
         [&](int64_t n, double y) {
           const bool first = n % 2 == 0;
           const int count = first ? u : t;
           const double start = g.xp + (first ? 2.2 * W / h : W / h);
           const bool near_bottom = g.y2 - y <= 0.18 * W / r;
           for (int k = 0; k < count; ++k) {
             const double x = start + k * W / h * m;
             if (x <= g.x1 || x - rx < g.x1) continue;
             if (near_bottom) {
               g.UpperHalf(x, y, ry);
             } else {
               g.Ellipse(x, y, rx, ry);
             }
           }
         });
}

// --- overlays and columns ------------------------------------------------

void Overlay(const Figure& g, long type) {
  const double W = g.W;
  const auto sloping = [&] {
    g.Line(g.x2 - W / 6, g.y1, g.x1, g.y2);
    g.Line(g.x2, g.y1, g.x1 + W / 6, g.y2);
  };
  switch (type) {
    case 10000:
      g.Line(g.x1, g.y1, g.x2, g.y2);
      g.Line(g.x2, g.y1, g.x1, g.y2);
      break;
    case 10001:
      sloping();
      g.Line(g.x1, g.y1, g.x2, g.y2);
      break;
    case 10002:
      sloping();
      g.Line(g.x1, g.y1, g.x2 - W / 6, g.y2);
      g.Line(g.x1 + W / 6, g.y1, g.x2, g.y2);
      break;
    case 10003:
      sloping();
      break;
    case 10004:
      g.Line(g.x2, g.y1, g.x1, g.y2);
      break;
    default:
      break;
  }
}

void Verticals(const Figure& g, double from, double step) {
  if (!g.StepsX(step)) return;
  for (double x = from; x < g.right; x += step) {
    if (x > g.x1) g.Line(x, g.y1, x, g.y2);
  }
}

void Dotted(const Figure& g, double from, double step) {
  if (!g.StepsX(step)) return;
  const double W = g.W, len = 0.6 * W / 60;
  for (double x = from; x < g.right; x += step) {
    if (x <= g.x1) continue;
    g.Rows(g.y1, W / 60, g.y2, true,
           [&](int64_t, double y) { g.Tick(x, y, len); });
  }
}

void Type10091(const Figure& g) { Verticals(g, g.xp + g.W / 8, g.W / 8); }

void Type10092(const Figure& g) {
  Verticals(g, g.xp + g.W / 4, g.W / 4);
  Dotted(g, g.xp + g.W / 8, g.W / 4);
}

void Type10093(const Figure& g) { Dotted(g, g.xp + g.W / 8, g.W / 8); }

bool Draw(const Figure& g, long type) {
  switch (type) {
    case 1:
      Type1(g);
      return true;
    case 2:
      Type2(g);
      return true;
    case 3:
      Type3(g);
      return true;
    case 4:
      Type4(g);
      return true;
    case 5:
      Type5(g);
      return true;
    case 6:
      Type6(g);
      return true;
    case 7:
      Type7(g);
      return true;
    case 8:
      Type8(g);
      return true;
    case 10:
      Type10(g);
      return true;
    case 20:
      Type20(g);
      return true;
    case 30:
      Type30(g);
      return true;
    case 40:
      Type40(g);
      return true;
    case 50:
      Type50(g);
      return true;
    case 100:
      Type100(g);
      return true;
    case 200:
      GeneratorA(g, 8, 8, 2, 2, 13, 4, 0);
      return true;
    case 300:
      GeneratorB(g, 6, 8, 2, 1, 24, 1, 3, 2);
      return true;
    case 400:
      GeneratorA(g, 8, 6, 2, 1, 24, 4, 1);
      return true;
    case 500:
      Type500(g);
      return true;
    case 600:
      Type600(g);
      return true;
    case 700:
      Type700(g);
      return true;
    case 800:
      Type800(g);
      return true;
    case 900:
      Type900(g);
      return true;
    case 1100:
    case 8100:
      Type1100(g);
      return true;
    case 1200:
      Type1200(g);
      return true;
    case 1300:
      Type1300(g);
      return true;
    case 1400:
      GeneratorB(g, 10.5, 6, 2, 1, 26, 1, 5, 5);
      return true;
    case 1500:
      Type1500(g);
      return true;
    case 1600:
      Type1600(g);
      return true;
    case 1700:
    case 8500:
      Type8500(g);
      return true;
    case 2100:
    case 2200:
    case 2300:
    case 2400:
    case 2500:
    case 2600:
    case 2700:
    case 2800:
    case 2900:
    case 3000:
    case 3100:
    case 4100:
      Type2100Family(g, type);
      return true;
    case 3300:
      GeneratorB(g, 6, 8, 2, 2, 10, 0, 3, 2);
      return true;
    case 3400:
      GeneratorB(g, 6.5, 8, 2, 2, 11, 0, 3, 3);
      return true;
    case 3500:
      GeneratorB(g, 8.5, 8, 2, 2, 13, 0, 4, 4);
      return true;
    case 3600:
      GeneratorB(g, 6.5, 8, 2, 2, 20, 1, 3, 3);
      return true;
    case 3800:
      GeneratorB(g, 8.5, 6, 2, 1, 22, 1, 4, 4);
      return true;
    case 4200:
      Type4200(g);
      return true;
    case 4300:
    case 4800:
      Type4300(g);
      return true;
    case 4400:
      GeneratorA(g, 7, 12, 1, 2, 26, 6, 1);
      return true;
    case 4500:
      GeneratorB(g, 8, 8, 2, 2, 26, 1, 4, 3);
      return true;
    case 4600:
      Type4600(g);
      return true;
    case 4700:
      Type4700(g);
      return true;
    case 4900:
      Type4900(g);
      return true;
    case 5000:
      Type5000(g);
      return true;
    case 5100:
      Type5100(g);
      return true;
    case 5200:
      Type5200(g);
      return true;
    case 6100:
      Type6100(g);
      return true;
    case 6200:
      Type6200(g);
      return true;
    case 6300:
      Type6300(g);
      return true;
    case 6400:
      Type6400(g);
      return true;
    case 6800:
      Type6800(g);
      return true;
    case 6900:
      GeneratorC(g, 3, 8, 2, 2, 6, 1, 1);
      return true;
    case 8200:
      Type8200(g);
      return true;
    case 8300:
      Type8300(g);
      return true;
    case 8400:
      Type8400(g);
      return true;
    case 8600:
      Type8600(g);
      return true;
    case 8700:
      Type8700(g);
      return true;
    case 10000:
    case 10001:
    case 10002:
    case 10003:
    case 10004:
      Overlay(g, type);
      return true;
    case 10091:
      Type10091(g);
      return true;
    case 10092:
      Type10092(g);
      return true;
    case 10093:
      Type10093(g);
      return true;
    default:
      return false;
  }
}

}  // namespace

int DrawPattern(const MmPainter& painter, long type, double x1, double y1,
                double x2, double y2, double fill, int pen_width,
                ColorRef color, int variant) {
  if (!IsDrawnPattern(type)) return 0;
  // NaN fails both tests and draws nothing too.
  if (!(x2 - x1 >= kMinExtentMm) || !(y2 - y1 >= kMinExtentMm)) return 1;
  if (pen_width <= 0) return 1;
  // A mapping without scale puts every mark on one point.
  const MmMapping& m = painter.mapping();
  if (!(std::fabs(m.scale_x()) > kMinScale) ||
      !(std::fabs(m.scale_y()) > kMinScale)) {
    return 1;
  }
  // A figure narrower than one device unit has all its marks on one device
  // column: a speck, left empty.
  if (!((x2 - x1) * std::fabs(m.scale_x()) >= 1)) return 1;
  const Figure figure(painter, x1, y1, x2, y2, std::isnan(fill) ? 0 : fill,
                      pen_width, color, variant);
  // The overlays cover the whole cell; the rest only the filled share.
  const bool overlay = type >= 10000 && type <= 10004;
  if (!overlay && !(figure.f * figure.W >= kMinExtentMm)) return 1;
  Draw(figure, type);
  return 1;
}

bool IsDrawnPattern(long type) {
  return std::binary_search(Types().begin(), Types().end(), type);
}

const std::vector<long>& DrawnPatternTypes() { return Types(); }

}  // namespace farn6
