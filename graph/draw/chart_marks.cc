#include "graph/draw/chart_marks.h"

#include <array>

#include "graph/draw/plot_symbols.h"

namespace farn6 {

namespace {

constexpr double kWaterSymbolSize = 1.0;
struct WaterLine {
  double half_width, drop;
};
constexpr std::array<WaterLine, 3> kWaterLines = {
    {{1.8, 0.0}, {0.8, 0.4}, {0.2, 0.8}}};

// The upper bracket's points from the left; the lower one mirrors the y.
struct BracketPoint {
  double dx, dy;
};
constexpr std::array<BracketPoint, 5> kBracket = {
    {{-2, 0.03}, {-1, -0.27}, {0, -0.37}, {1, -0.27}, {2, 0.03}}};

}  // namespace

void DrawWaterLevelMark(const MmPainter& p, double x, double y,
                        int symbol_width, int separator_width, ColorRef color) {
  DrawPlotSymbol(p, plot_symbol::kInvertedTriangle, x, y - kWaterSymbolSize,
                 kWaterSymbolSize, symbol_width, color);
  for (const WaterLine& l : kWaterLines) {
    p.PenLineMm(x - l.half_width, y + l.drop, x + l.half_width, y + l.drop,
                PenStyle::kSolid, separator_width, color);
  }
}

void DrawBracketMark(const MmPainter& p, double x, double y, BracketSide side,
                     int separator_width, ColorRef color) {
  const double sign = side == BracketSide::kUpper ? 1.0 : -1.0;
  for (size_t i = 0; i + 1 < kBracket.size(); ++i) {
    p.PenLineMm(x + kBracket[i].dx, y + sign * kBracket[i].dy,
                x + kBracket[i + 1].dx, y + sign * kBracket[i + 1].dy,
                PenStyle::kSolid, separator_width, color);
  }
}

}  // namespace farn6
