// A canvas that keeps the lines and texts drawn on it, for the sheet tests.
#ifndef FARN6_TESTS_SHEET_VIEW_CANVAS_LOG_H_
#define FARN6_TESTS_SHEET_VIEW_CANVAS_LOG_H_

#include <set>
#include <string>
#include <vector>

#include "common/draw/canvas.h"

namespace farn6::testing {

// Records the Line and Text calls and the bitmap requests so that tests can inspect what was
// drawn; ellipses, arcs, rectangles, polygons, wrapped text and clipping are accepted and dropped.
class CanvasLog : public Canvas {
 public:
  struct LineCall {
    DevPoint from, to;
    Pen pen;
  };
  // Each record captures the font, colour and alignment in effect when Text was called, so a later
  // SetFont or SetTextAlign leaves earlier records unchanged.
  struct TextCall {
    DevPoint at;
    std::string text;
    FontSpec font;
    ColorRef color;
    HAlign h;
    VAlign v;
  };

  // At the default 254 dpi one millimetre is 254 / 25.4 = 10 device units.
  explicit CanvasLog(double dpi = 254.0, bool printing = false)
      : dpi_(dpi), printing_(printing) {}

  double DpiX() const override { return dpi_; }
  double DpiY() const override { return dpi_; }
  bool IsPrinting() const override { return printing_; }
  void Line(DevPoint from, DevPoint to, const Pen& pen) override {
    lines.push_back({from, to, pen});
  }
  void Ellipse(const DevRect&, const Pen&, const Brush&) override {}
  void Arc(const DevRect&, DevPoint, DevPoint, const Pen&) override {}
  void Rectangle(const DevRect&, const Pen&, const Brush&) override {}
  void Polygon(const std::vector<DevPoint>&, const Pen&,
               const Brush&) override {}
  // A face listed in refused_faces is rejected with false and the current font stays as it was, so
  // a test can make a font fail.
  bool SetFont(const FontSpec& font) override {
    if (refused_faces.count(font.face)) return false;
    font_ = font;
    return true;
  }
  void SetTextColor(ColorRef color) override { color_ = color; }
  void SetTextAlign(HAlign h, VAlign v) override {
    h_ = h;
    v_ = v;
  }
  void Text(DevPoint at, std::string_view text) override {
    texts.push_back({at, std::string(text), font_, color_, h_, v_});
  }
  TextSize MeasureText(std::string_view text) override {
    // Width is half the font height per byte, not per character: six bytes at height 35 measure 6
    // * 35 / 2 = 105 wide and 35 high.
    return {static_cast<int>(text.size()) * font_.height / 2, font_.height};
  }
  int WrappedText(const DevRect&, std::string_view, bool) override {
    return 0;
  }
  void PushClip(const DevRect&) override {}
  void PopClip() override {}
  // Every request is recorded, including failing ones; success is reported only when bitmap_size
  // has been given a positive width.
  bool Bitmap(const DevRect& dest, const std::string& path,
              RasterOp) override {
    bitmaps.push_back({dest, path});
    return bitmap_size.width > 0;
  }
  TextSize BitmapSize(const std::string&) override { return bitmap_size; }

  std::vector<LineCall> lines;
  std::vector<TextCall> texts;
  std::vector<std::pair<DevRect, std::string>> bitmaps;
  std::set<std::string> refused_faces;
  // Returned by BitmapSize for every path.
  TextSize bitmap_size;

 private:
  double dpi_;
  bool printing_;
  // Current text state, copied into each TextCall until it is changed.
  FontSpec font_;
  ColorRef color_ = 0;
  HAlign h_ = HAlign::kLeft;
  VAlign v_ = VAlign::kTop;
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_VIEW_CANVAS_LOG_H_
