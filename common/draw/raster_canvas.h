// A canvas that paints into an RgbImage with integer arithmetic only (no
// anti-aliasing, no floating point), so the same calls give the same pixels
// on every machine. It draws what the soil patterns need: lines, ellipse
// and arc outlines, rectangles and polygons (outline, solid fill) and
// clips; text and bitmaps are not drawn.
#ifndef FARN6_COMMON_DRAW_RASTER_CANVAS_H_
#define FARN6_COMMON_DRAW_RASTER_CANVAS_H_

#include <vector>

#include "common/draw/bmp_file.h"
#include "common/draw/canvas.h"

namespace farn6 {

class RasterCanvas : public Canvas {
 public:
  // A white image of `width` × `height` pixels at `dpi`.
  RasterCanvas(int width, int height, double dpi);

  const RgbImage& image() const { return image_; }

  double DpiX() const override { return dpi_; }
  double DpiY() const override { return dpi_; }
  bool IsPrinting() const override { return true; }
  // A pen of width w stamps a w × w square (its top-left corner half the
  // width up and left) at every point of the one-pixel path; dashed styles
  // are drawn solid.
  void Line(DevPoint from, DevPoint to, const Pen& pen) override;
  void Ellipse(const DevRect& bounds, const Pen& pen,
               const Brush& brush) override;
  void Arc(const DevRect& bounds, DevPoint start, DevPoint end,
           const Pen& pen) override;
  void Rectangle(const DevRect& rect, const Pen& pen,
                 const Brush& brush) override;
  void Polygon(const std::vector<DevPoint>& points, const Pen& pen,
               const Brush& brush) override;
  bool SetFont(const FontSpec&) override { return true; }
  void SetTextColor(ColorRef) override {}
  void SetTextAlign(HAlign, VAlign) override {}
  void Text(DevPoint, std::string_view) override {}
  TextSize MeasureText(std::string_view) override { return {}; }
  int WrappedText(const DevRect&, std::string_view, bool) override { return 0; }
  void PushClip(const DevRect& rect) override;
  void PopClip() override;
  bool Bitmap(const DevRect&, const std::string&, RasterOp) override {
    return false;
  }
  TextSize BitmapSize(const std::string&) override { return {}; }

 private:
  void Plot(int x, int y, ColorRef c);
  void Stamp(int x, int y, const Pen& pen);
  // Points of the outline of the ellipse in `bounds`; `keep` filters them.
  template <typename Keep>
  void EllipsePoints(const DevRect& bounds, const Pen& pen, Keep keep);

  RgbImage image_;
  double dpi_;
  std::vector<DevRect> clips_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_RASTER_CANVAS_H_
