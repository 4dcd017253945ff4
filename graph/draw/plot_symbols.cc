/*
 * Reads and checks symbol sizes, turns a two-byte CP932 symbol character into its number, and
 * draws symbols through an MmPainter in millimetres. DrawPlotSymbol picks the shape by number.
 * Outline shapes are pen lines or a circle in mm. The disc and the solid triangle go straight to
 * the device canvas as one filled figure.
 */
#include "graph/draw/plot_symbols.h"

#include <algorithm>
#include <cmath>

#include "common/text/records.h"

namespace farn6 {

namespace {

// Apex at y − r, base along y + r; it is the inverted triangle's three lines mirrored.
void Triangle(const MmPainter& p, double x, double y, double r, int width,
              ColorRef color) {
  p.PenLineMm(x - r, y + r, x + r, y + r, PenStyle::kSolid, width, color);
  p.PenLineMm(x, y - r, x - r, y + r, PenStyle::kSolid, width, color);
  p.PenLineMm(x, y - r, x + r, y + r, PenStyle::kSolid, width, color);
}

// One filled figure, whatever its size; with the pen switched off it is not
// drawn, as its outline and hatching were not.
void SolidTriangle(const MmPainter& p, double x, double y, double r, int width,
                   ColorRef color) {
  if (width <= 0) return;
  const MmMapping& m = p.mapping();
  // Same three corners as Triangle, turned into device points so the canvas fills them as one
  // polygon.
  p.canvas().Polygon({m.ToDevice(x, y - r), m.ToDevice(x + r, y + r),
                      m.ToDevice(x - r, y + r)},
                     {PenStyle::kSolid, width, color}, Brush::Solid(color));
}

}  // namespace

double PlotSymbolSize(std::string_view text) {
  const double size = ParseDouble(text);
  // A NaN from ParseDouble must be caught first, since clamp would pass it through; otherwise 12
  // becomes 10 and −1 becomes 0.
  if (std::isnan(size)) return kMinPlotSymbolSize;
  return std::clamp(size, kMinPlotSymbolSize, kMaxPlotSymbolSize);
}

bool IsAcceptedPlotSymbolSize(std::string_view text) {
  // A negative IsNumericText result accepts the text at once, with no parse or range check.
  if (IsNumericText(text) < 0) return true;
  if (!IsNumeric(text)) return false;
  const double size = ParseDouble(text);
  return size >= kMinPlotSymbolSize && size <= kMaxPlotSymbolSize;
}

int PlotSymbolNumber(std::string_view cp932) {
  // Every symbol is one two-byte CP932 character, so text of any other length cannot match.
  if (cp932.size() != 2) return 0;
  // Stepping in pairs means a match can only start on a character boundary; the pair at byte
  // offset k is symbol k / 2 + 1, so offset 4 gives 3.
  for (size_t k = 0; k + 1 < kPlotSymbolChars.size(); k += 2) {
    if (kPlotSymbolChars.substr(k, 2) == cp932)
      return static_cast<int>(k / 2) + 1;
  }
  return 0;
}

void DrawPlotSymbol(const MmPainter& p, int number, double x, double y,
                    double r, int width, ColorRef color) {
  // Both coordinates are tested against the same upper limit before anything is drawn.
  if (x > kPlotPositionLimit || y > kPlotPositionLimit) return;
  switch (number) {
    case plot_symbol::kDisc: {
      const MmMapping& m = p.mapping();
      const DevPoint c = m.ToDevice(x, y);
      // The radius is converted with the Y scale alone and used on both axes, so the disc is round
      // in device pixels.
      const int radius = m.LengthY(r);
      // Filled even with the pen switched off: the dot is its fill.
      p.canvas().Ellipse(
          {c.x - radius, c.y - radius, c.x + radius, c.y + radius},
          {PenStyle::kSolid, width, color}, Brush::Solid(color));
      break;
    }
    case plot_symbol::kCircle:
      p.CircleMm(x, y, r, PenStyle::kSolid, width, color);
      break;
    case plot_symbol::kCross:
      p.PenLineMm(x - r, y - r, x + r, y + r, PenStyle::kSolid, width, color);
      p.PenLineMm(x - r, y + r, x + r, y - r, PenStyle::kSolid, width, color);
      break;
    case plot_symbol::kSolidTriangle:
      SolidTriangle(p, x, y, r, width, color);
      break;
    case plot_symbol::kTriangle:
      Triangle(p, x, y, r, width, color);
      break;
    case plot_symbol::kInvertedTriangle:
      // Base along y − r, apex at y + r: Triangle turned over.
      p.PenLineMm(x - r, y - r, x + r, y - r, PenStyle::kSolid, width, color);
      p.PenLineMm(x, y + r, x - r, y - r, PenStyle::kSolid, width, color);
      p.PenLineMm(x, y + r, x + r, y - r, PenStyle::kSolid, width, color);
      break;
    // Number 6, 0 from an unknown character, and any other value draw nothing.
    default:
      break;
  }
}

}  // namespace farn6
