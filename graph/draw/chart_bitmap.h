// A .bmp file drawn into a millimetre rectangle: item-name pictures centred
// in their box, soil-pattern pictures tiled down a boring-column cell.
#ifndef FARN6_GRAPH_DRAW_CHART_BITMAP_H_
#define FARN6_GRAPH_DRAW_CHART_BITMAP_H_

#include <filesystem>
#include <string>
#include <string_view>

#include "common/draw/canvas.h"
#include "common/draw/primitives.h"

namespace farn6 {

enum class BitmapPlacement {
  kCentred,  // one copy scaled to the width, centred vertically
  kTiled,    // copies scaled to the width, one below the other from the top
};

// The rectangle (x, y) w × h mm: one unit right of the mapped x, at the
// mapped y, trunc(w × px) − 1 wide and trunc(h × py) high. The bitmap keeps
// its proportions at that width. False when the file cannot be read.
bool DrawBitmapInRect(const MmPainter& painter, const std::string& path,
                      double x, double y, double w, double h, RasterOp op,
                      BitmapPlacement placement);

// The picture named `name` (CP932) in the item-name picture folder (a
// native path: NativePath of the setting), "<name>.bmp" in any ASCII case,
// centred and copied into its box.
bool DrawItemPicture(const MmPainter& painter,
                     const std::filesystem::path& folder, std::string_view name,
                     double x, double y, double w, double h);

}  // namespace farn6

#endif  // FARN6_GRAPH_DRAW_CHART_BITMAP_H_
