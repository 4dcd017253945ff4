#include "sheet/view/sheet_painter.h"

#include <algorithm>
#include <cmath>

#include "common/text/records.h"

namespace farn6 {

namespace {

constexpr double kMmPerInch = 25.4;
// The fixed distance between the top margin and the sheet's origin.
constexpr double kSheetTopOffset = 5.0;

int ClampDevice(double v) {
  return static_cast<int>(std::clamp(std::trunc(v), -32767.0, 32767.0));
}

// Byte positions of the characters of a CP932 text.
template <typename F>
void ForEachChar(std::string_view text, F f) {
  size_t p = 0;
  while (p < text.size()) {
    const size_t n = IsLeadByte(static_cast<unsigned char>(text[p])) &&
                             p + 1 < text.size()
                         ? 2
                         : 1;
    f(p, text.substr(p, n));
    p += n;
  }
}

}  // namespace

SheetPainter::SheetPainter(Canvas& canvas, const SheetFonts& fonts,
                           double left_margin, double top_margin)
    : canvas_(canvas), fonts_(fonts) {
  SetMargins(left_margin, top_margin);
}

SheetPainter::~SheetPainter() = default;

void SheetPainter::SetMargins(double left_margin, double top_margin) {
  left_margin_ = left_margin;
  top_margin_ = top_margin;
}

DevPoint SheetPainter::ToDevice(double x, double y) const {
  return {ClampDevice((left_margin_ + x) * canvas_.DpiX() / kMmPerInch),
          ClampDevice((top_margin_ + kSheetTopOffset + y) * canvas_.DpiY() /
                      kMmPerInch)};
}

void SheetPainter::SelectFont(int n, double scale) {
  if (n < 1 || n > 6) return;
  const FontSetting& f = fonts_[n - 1];
  const double size = f.size * scale;
  const int height = static_cast<int>(canvas_.DpiY() * size / 72.0);
  const int width = static_cast<int>(canvas_.DpiX() * size / 72.0);
  if (!canvas_.SetFont({f.face, height, 0, false})) {
    if (!font_failed_[n - 1]) {
      font_failed_[n - 1] = true;
      messages_.push_back(Message::Literal("Can't create font"));
    }
    return;
  }
  canvas_.SetTextColor(f.color);
  char_height_ = height / (canvas_.DpiY() / kMmPerInch);
  char_width_ = width / (canvas_.DpiX() / kMmPerInch);
}

void SheetPainter::Line(double x1, double y1, double x2, double y2, int width,
                        ColorRef color) {
  if (width <= 0) return;
  canvas_.Line(ToDevice(x1, y1), ToDevice(x2, y2),
               {PenStyle::kSolid, width, color});
}

void SheetPainter::DashedLine(double x1, double y1, double x2, double y2,
                              int dash, int gap, int width, ColorRef color) {
  if (width <= 0) return;
  const DevPoint a = ToDevice(x1, y1);
  const DevPoint b = ToDevice(x2, y2);
  const Pen pen{PenStyle::kSolid, width, color};
  if (gap <= 0) {
    canvas_.Line(a, b, pen);
    return;
  }
  if (dash <= 0) return;
  const int sx = (b.x > a.x) - (b.x < a.x);
  const int sy = (b.y > a.y) - (b.y < a.y);
  const int dx = dash * sx, dy = dash * sy;
  const int gx = gap * sx, gy = gap * sy;
  DevPoint p = a;
  for (int i = 0; i < 1000002; ++i) {
    const bool short_x = sx != 0 && (sx > 0 ? p.x < b.x - dx : p.x > b.x - dx);
    const bool short_y = sy != 0 && (sy > 0 ? p.y < b.y - dy : p.y > b.y - dy);
    if (!short_x && !short_y) break;
    canvas_.Line(p, {p.x + dx, p.y + dy}, pen);
    p.x += dx + gx;
    p.y += dy + gy;
  }
}

void SheetPainter::Text(double x, double y, std::string_view text, HAlign h,
                        VAlign v) {
  if (text.empty()) return;
  canvas_.SetTextAlign(h, v);
  canvas_.Text(ToDevice(x, y), text);
}

void SheetPainter::TextCentredIn(double x, double y1, double y2,
                                 std::string_view text, HAlign h) {
  Text(x, (y1 + y2 - char_height_) / 2, text, h, VAlign::kTop);
}

void SheetPainter::Spread(double x1, double x2, double y1, double y2,
                          std::string_view text) {
  if (text.empty()) return;
  const double w = char_width_, h = char_height_;
  if (x2 - x1 < w) x2 = x1 + w;
  const double n = static_cast<double>(text.size());
  const double step = n < 3 ? (x2 - x1) / 2 : (x2 - x1 - w) / (n - 2);
  const double top = (y1 + y2 - h) / 2;
  canvas_.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  ForEachChar(text, [&](size_t p, std::string_view c) {
    canvas_.Text(ToDevice(x1 + static_cast<double>(p) * step, top), c);
  });
}

void SheetPainter::SpreadVertical(double x1, double x2, double y1, double y2,
                                  std::string_view text) {
  if (text.empty()) return;
  const double w = char_width_, h = char_height_;
  const double span = std::max(y2 - y1, h);
  const double n = static_cast<double>(text.size());
  const double step = n < 3 ? span / 2 : (span - h) / (n - 2);
  const double x = (x1 + x2 - w) / 2;
  canvas_.SetTextAlign(HAlign::kLeft, VAlign::kTop);
  ForEachChar(text, [&](size_t p, std::string_view c) {
    canvas_.Text(ToDevice(x, y1 + static_cast<double>(p) * step), c);
  });
}

void SheetPainter::BitmapInBox(double x1, double y1, double x2, double y2,
                               const std::string& path) {
  const TextSize size = canvas_.BitmapSize(path);
  if (size.width <= 0 || size.height <= 0) return;
  const DevPoint a = ToDevice(x1, y1);
  const DevPoint b = ToDevice(x2, y2);
  const int width = b.x - a.x;
  if (width <= 0) return;
  const int height = static_cast<int>(std::lround(
      static_cast<double>(width) * size.height / size.width));
  const int top = (a.y + b.y - height) / 2;
  canvas_.Bitmap({a.x, top, b.x, top + height}, path, RasterOp::kCopy);
}

}  // namespace farn6
