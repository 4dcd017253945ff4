#include "graph/draw/composition_bar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graph/draw/chart_clip.h"
#include "graph/draw/linear_map.h"

namespace farn6 {

namespace {

// Hatching rows of clay, silt and sand (mm).
constexpr double kFirstRow = 0.6;
constexpr double kRowStep = 1.2;
constexpr double kSiltDash = 1.408;
constexpr double kSiltStep = 2.2;
constexpr double kSiltShift = 1.1;
constexpr double kSandStroke = 0.2;
constexpr double kSandStep = 1.1;
constexpr double kSandOddStart = 0.55;
constexpr double kSandEvenStart = 1.1;
constexpr double kGravelFirstRow = 0.8;
constexpr double kGravelRadius = 0.6;
constexpr double kGravelStart = 0.8;
// A mark that ends on an edge fits, whatever the rounding of the sum.
constexpr double kFitTolerance = 1e-9;
// Steps below this (mm) would hatch without end.
constexpr double kSmallestStep = 0.01;
// More marks than this in a row or column is a bar far off any page.
constexpr int kMaxMarks = 20000;

struct Part {
  double left, right;
};

// Rows this far (mm) beyond the visible band are still drawn: a wide pen
// reaches into it.
constexpr double kVisibleMargin = 1.0;

// Row n (0, 1, …) at first + n × step while row + reach lies above y2,
// those from the first that reaches `top` down to `bottom`.
template <typename Draw>
void Rows(double first, double step, double reach, double y2, double top,
          double bottom, Draw draw) {
  if (!(step >= kSmallestStep)) return;
  // The first row that reaches the visible band; bars end within a few
  // million rows, so the count is whole and far from any limit.
  const double skip = std::ceil((top - reach - kVisibleMargin - first) / step);
  const int n0 = skip > 0 ? static_cast<int>(std::min(skip, 1e9)) : 0;
  for (int n = n0; n - n0 < kMaxMarks; ++n) {
    const double y = first + n * step;
    if (!(y + reach < y2 - kFitTolerance) ||
        y - reach - kVisibleMargin > bottom)
      break;
    draw(n, y);
  }
}

template <typename Draw>
void Along(double first, double step, double length, double right, Draw draw) {
  if (!(step >= kSmallestStep)) return;
  for (int n = 0; n < kMaxMarks; ++n) {
    const double x = first + n * step;
    if (!(x + length <= right + kFitTolerance)) break;
    draw(x);
  }
}

class BarPainter {
 public:
  BarPainter(const MmPainter& p, const CompositionBarLayout& l)
      : p_(p), l_(l) {}

  void Outline(const Part& part) const {
    const int w = l_.pen_width;
    if (w <= 0) return;
    p_.canvas().Rectangle(
        ChartDeviceRect(p_.mapping(), part.left, l_.y1, part.right, l_.y2),
        {PenStyle::kSolid, w, l_.color}, Brush::None());
  }

  void Clay(const Part& part) const {
    Rows(l_.y1 + kFirstRow, kRowStep, 0.0, l_.y2, l_.visible_top,
         l_.visible_bottom, [&](int, double y) {
           Line(part.left, y, part.right, y, l_.pen_width);
         });
  }

  void Silt(const Part& part) const {
    Rows(l_.y1 + kFirstRow, kRowStep, 0.0, l_.y2, l_.visible_top,
         l_.visible_bottom, [&](int n, double y) {
           const double start = part.left + (n % 2 ? kSiltShift : 0.0);
           Along(start, kSiltStep, kSiltDash, part.right,
                 [&](double x) { Line(x, y, x + kSiltDash, y, l_.pen_width); });
         });
  }

  void Sand(const Part& part) const {
    Rows(l_.y1 + kFirstRow, kRowStep, 0.0, l_.y2, l_.visible_top,
         l_.visible_bottom, [&](int n, double y) {
           const double start =
               part.left + (n % 2 ? kSandEvenStart : kSandOddStart);
           Along(start, kSandStep, kSandStroke, part.right, [&](double x) {
             Line(x, y, x + kSandStroke, y - kSandStroke, l_.pen_width + 1);
           });
         });
  }

  void Gravel(const Part& part) const {
    const double p = l_.gravel_step;
    Rows(l_.y1 + kGravelFirstRow, l_.gravel_row_step, kGravelRadius, l_.y2,
         l_.visible_top, l_.visible_bottom, [&](int n, double y) {
           const double start =
               part.left + kGravelStart + (n % 2 ? p / 2 : 0.0);
           Along(start, p, kGravelRadius, part.right, [&](double x) {
             p_.CircleMm(x, y, kGravelRadius, PenStyle::kSolid, l_.pen_width,
                         l_.color);
           });
         });
  }

 private:
  void Line(double x1, double y1, double x2, double y2, int width) const {
    p_.PenLineMm(x1, y1, x2, y2, PenStyle::kSolid, width, l_.color);
  }

  const MmPainter& p_;
  const CompositionBarLayout& l_;
};

}  // namespace

void DrawCompositionBar(const MmPainter& painter, const Composition& c,
                        const CompositionBarLayout& l) {
  const double total = c.clay + c.silt + c.sand + c.gravel;
  if (!(total > 0)) return;
  if (!(std::fabs(l.to - l.from) >= kNarrowestRange)) return;
  // Percentages adding up past the scale stay inside the figure.
  const double lo = std::min(l.x1, l.x2), hi = std::max(l.x1, l.x2);
  const auto edge = [&](double v) {
    return std::clamp(LinearMap(v, l.from, l.to, l.x1, l.x2), lo, hi);
  };
  const std::array<double, 5> edges = {
      l.x1, edge(c.clay), edge(c.clay + c.silt), edge(c.clay + c.silt + c.sand),
      edge(total)};
  const BarPainter bar(painter, l);
  for (int i = 0; i < 4; ++i) {
    // A scale running right to left still hatches each part from its left.
    const Part part{std::min(edges[i], edges[i + 1]),
                    std::max(edges[i], edges[i + 1])};
    if (!(part.right > part.left)) continue;
    bar.Outline(part);
    switch (i) {
      case 0:
        bar.Clay(part);
        break;
      case 1:
        bar.Silt(part);
        break;
      case 2:
        bar.Sand(part);
        break;
      default:
        bar.Gravel(part);
        break;
    }
  }
}

}  // namespace farn6
