// A canvas that keeps every call made on it, in device units, so tests can
// read back exactly what a page or chart drew: lines with their pens, texts
// with their font, colour and alignment, shapes, bitmaps and clips.
#ifndef FARN6_COMMON_DRAW_RECORDING_CANVAS_H_
#define FARN6_COMMON_DRAW_RECORDING_CANVAS_H_

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/draw/canvas.h"

namespace farn6 {

class RecordingCanvas : public Canvas {
 public:
  struct LineCall {
    DevPoint from, to;
    Pen pen;
    int seq = 0;  // position among all recorded calls
  };
  struct TextCall {
    DevPoint at;
    std::string text;  // CP932
    FontSpec font;
    ColorRef color = 0;
    HAlign h = HAlign::kLeft;
    VAlign v = VAlign::kTop;
    int seq = 0;
  };
  struct ShapeCall {
    enum class Kind { kEllipse, kArc, kRectangle, kPolygon };
    Kind kind = Kind::kEllipse;
    DevRect bounds;                // ellipse, arc, rectangle
    std::vector<DevPoint> points;  // polygon; start and end of an arc
    Pen pen;
    Brush brush;
    int seq = 0;
  };
  struct BitmapCall {
    DevRect dest;
    std::string path;
    RasterOp op = RasterOp::kCopy;
    int seq = 0;
  };

  explicit RecordingCanvas(double dpi = 254.0, bool printing = false)
      : dpi_x_(dpi), dpi_y_(dpi), printing_(printing) {}
  RecordingCanvas(double dpi_x, double dpi_y, bool printing)
      : dpi_x_(dpi_x), dpi_y_(dpi_y), printing_(printing) {}

  double DpiX() const override { return dpi_x_; }
  double DpiY() const override { return dpi_y_; }
  bool IsPrinting() const override { return printing_; }
  void Line(DevPoint from, DevPoint to, const Pen& pen) override;
  void Ellipse(const DevRect& bounds, const Pen& pen,
               const Brush& brush) override;
  void Arc(const DevRect& bounds, DevPoint start, DevPoint end,
           const Pen& pen) override;
  void Rectangle(const DevRect& rect, const Pen& pen,
                 const Brush& brush) override;
  void Polygon(const std::vector<DevPoint>& points, const Pen& pen,
               const Brush& brush) override;
  bool SetFont(const FontSpec& font) override;
  void SetTextColor(ColorRef color) override { color_ = color; }
  void SetTextAlign(HAlign h, VAlign v) override {
    h_ = h;
    v_ = v;
  }
  void Text(DevPoint at, std::string_view text) override;
  // Half the font height a byte, the font height high.
  TextSize MeasureText(std::string_view text) override;
  int WrappedText(const DevRect& rect, std::string_view text,
                  bool draw) override;
  void PushClip(const DevRect& rect) override;
  void PopClip() override;
  // Clips pushed and not popped yet.
  int clip_depth() const { return clip_depth_; }
  bool Bitmap(const DevRect& dest, const std::string& path,
              RasterOp op) override;
  TextSize BitmapSize(const std::string& path) override;

  const FontSpec& current_font() const { return font_; }
  int calls() const { return seq_; }

  std::vector<LineCall> lines;
  std::vector<TextCall> texts;
  std::vector<ShapeCall> shapes;
  std::vector<BitmapCall> bitmaps;
  std::vector<FontSpec> fonts;  // every font made
  std::vector<DevRect> clips;   // every clip pushed
  // Faces SetFont refuses (to test the "Can't create font" path).
  std::set<std::string> refused_faces;
  // What BitmapSize answers for every file ({0, 0}: unreadable).
  TextSize bitmap_size;

 private:
  double dpi_x_, dpi_y_;
  bool printing_;
  FontSpec font_;
  ColorRef color_ = 0;
  HAlign h_ = HAlign::kLeft;
  VAlign v_ = VAlign::kTop;
  int clip_depth_ = 0;
  int seq_ = 0;
};

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_RECORDING_CANVAS_H_
