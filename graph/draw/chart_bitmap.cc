#include "graph/draw/chart_bitmap.h"

#include <algorithm>
#include <cmath>

#include "common/install/install_location.h"
#include "common/text/cp932.h"

namespace farn6 {

namespace {

// Draws `copy` (a whole scaled bitmap) but lets only `visible` show: the
// top rows of the bitmap in the part of the rectangle that is left.
void ClippedCopy(Canvas& canvas, const DevRect& copy, const DevRect& visible,
                 const std::string& path, RasterOp op) {
  canvas.PushClip(visible);
  canvas.Bitmap(copy, path, op);
  canvas.PopClip();
}

void Tile(Canvas& canvas, const std::string& path, RasterOp op, int left,
          int top, int width, int height, int copy_height, int source_rows) {
  // A copy flatter than one unit cannot be tiled: nothing is drawn.
  if (copy_height < 1) return;
  const int right = left + width;
  if (copy_height >= height) {
    ClippedCopy(canvas, {left, top, right, top + copy_height},
                {left, top, right, top + height}, path, op);
    return;
  }
  const int copies = height / copy_height;
  int y = top;
  for (int i = 0; i < copies; ++i, y += copy_height) {
    canvas.Bitmap({left, y, right, y + copy_height}, path, op);
  }
  const int rest = height - copies * copy_height;
  // Less than one source row of the next copy is not worth a stroke.
  if (static_cast<double>(rest) / copy_height * source_rows >= 1) {
    ClippedCopy(canvas, {left, y, right, y + copy_height},
                {left, y, right, y + rest}, path, op);
  }
}

}  // namespace

bool DrawBitmapInRect(const MmPainter& painter, const std::string& path,
                      double x, double y, double w, double h, RasterOp op,
                      BitmapPlacement placement) {
  Canvas& canvas = painter.canvas();
  const TextSize size = canvas.BitmapSize(path);
  if (size.width <= 0 || size.height <= 0) return false;
  const MmMapping& m = painter.mapping();
  const DevPoint at = m.ToDevice(x, y);
  const int left = at.x + 1;
  const int top = at.y;
  const int width = m.LengthX(w) - 1;
  const int height = m.LengthY(h);
  if (width <= 0 || height <= 0) return true;
  const int copy_height =
      ClampDevice(static_cast<double>(width) / size.width * size.height);
  if (placement == BitmapPlacement::kCentred) {
    const int down = std::max(0, (height - copy_height) / 2);
    canvas.Bitmap({left, top + down, left + width, top + down + copy_height},
                  path, op);
    return true;
  }
  Tile(canvas, path, op, left, top, width, height, copy_height, size.height);
  return true;
}

bool DrawItemPicture(const MmPainter& painter,
                     const std::filesystem::path& folder, std::string_view name,
                     double x, double y, double w, double h) {
  if (name.empty() || folder.empty()) return false;
  // Picture names come from Windows: any case matches.
  const std::filesystem::path path =
      FindIgnoringCase(folder, Cp932ToUtf8(name) + ".bmp");
  return DrawBitmapInRect(painter, path.string(), x, y, w, h, RasterOp::kCopy,
                          BitmapPlacement::kCentred);
}

}  // namespace farn6
