/*
 * Converts sheet millimetres to device units through MmPainter, with the origin at the left margin
 * and 5 mm below the top margin, and draws lines, text, spread text and bitmaps there. SelectFont
 * makes one of six fonts on the canvas and records it in font_ together with its character size in
 * millimetres. The fitting paths (FittedText, FittedTextCentredIn, Spread, SpreadVertical) may put
 * a smaller font on the canvas and then call RestoreFont to put font_ back, so later calls see the
 * selected size again. Font failures collect in messages_.
 */
#include "sheet/view/sheet_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/text/cp932.h"

#include "common/text/common_string_ids.h"

namespace farn6 {

namespace {

// The fixed distance between the top margin and the sheet's origin.
constexpr double kSheetTopOffset = 5.0;

}  // namespace

// mm_ starts with a default mapping, and SetMargins replaces it with one built from the canvas
// DPI.
SheetPainter::SheetPainter(Canvas& canvas, const SheetFonts& fonts,
                           double left_margin, double top_margin)
    : canvas_(canvas), mm_(canvas, MmMapping()), fonts_(fonts) {
  SetMargins(left_margin, top_margin);
}

SheetPainter::~SheetPainter() = default;

// Rebuilds the whole mapping, so a caller that moves the origin for the footer has to call it
// again with the sheet margins afterwards.
void SheetPainter::SetMargins(double left_margin, double top_margin) {
  left_margin_ = left_margin;
  top_margin_ = top_margin;
  mm_.set_mapping(MmMapping::FromDpi(canvas_.DpiX(), canvas_.DpiY(),
                                     left_margin,
                                     top_margin + kSheetTopOffset));
}

DevPoint SheetPainter::ToDevice(double x, double y) const {
  return mm_.mapping().ToDevice(x, y);
}

// Indices outside 1 to 6 are ignored. Points become device units as dpi * size / 72, truncated; at
// 600 dpi a 10 pt font gives 83. char_height_ is that height divided by device units per mm. The
// width comes from the same size, so both match unless the X and Y DPI differ. On failure, font_
// and the character sizes keep the previous font.
void SheetPainter::SelectFont(int n, double scale) {
  if (n < 1 || n > 6) return;
  const FontSetting& f = fonts_[n - 1];
  const double size = f.size * scale;
  const int height = static_cast<int>(canvas_.DpiY() * size / 72.0);
  const int width = static_cast<int>(canvas_.DpiX() * size / 72.0);
  if (!MakeFont(canvas_, f.color, height, f.face)) {
    if (!font_failed_[n - 1]) {
      font_failed_[n - 1] = true;
      messages_.push_back(Message::Numbered(common_string::kCantCreateFont));
    }
    return;
  }
  font_ = {f.face, height, 0, false};
  char_height_ = height / (canvas_.DpiY() / kMmPerInch);
  char_width_ = width / (canvas_.DpiX() / kMmPerInch);
}

// A negative width is clamped to 0 before conversion; FitText measures with font_, not with
// whatever the canvas holds.
farn6::FittedText SheetPainter::Fit(std::string_view text, double width) {
  const int device_width =
      static_cast<int>(std::max(0.0, width) * canvas_.DpiX() / kMmPerInch);
  return FitText(canvas_, font_, text, device_width);
}

void SheetPainter::RestoreFont() { canvas_.SetFont(font_); }

// Scales the selected character height by a fitted height; a fitted 50 against a selected 83 gives
// about 60 % of char_height_. With no font made (height 0), it returns char_height_ unchanged.
double SheetPainter::HeightMm(int height) const {
  return font_.height > 0 ? char_height_ * height / font_.height : char_height_;
}

// Empty text returns before Fit, so the canvas font is never changed for nothing.
void SheetPainter::FittedText(double x, double y, double width,
                              std::string_view text, HAlign h, VAlign v) {
  if (text.empty()) return;
  const farn6::FittedText fitted = Fit(text, width);
  Text(x, y, fitted.text, h, v);
  RestoreFont();
}

// Centres by the fitted height: a 3 mm fitted text in the band 30 to 35 gets its top at 31.
void SheetPainter::FittedTextCentredIn(double x, double y1, double y2,
                                       double width, std::string_view text,
                                       HAlign h) {
  if (text.empty()) return;
  const farn6::FittedText fitted = Fit(text, width);
  Text(x, (y1 + y2 - HeightMm(fitted.height)) / 2, fitted.text, h,
       VAlign::kTop);
  RestoreFont();
}

void SheetPainter::Line(double x1, double y1, double x2, double y2, int width,
                        ColorRef color) {
  mm_.PenLineMm(x1, y1, x2, y2, PenStyle::kSolid, width, color);
}

void SheetPainter::DashedLine(double x1, double y1, double x2, double y2,
                              int dash, int gap, int width, ColorRef color) {
  mm_.DashLineMm(x1, y1, x2, y2, dash, gap, width, color);
}

// The null pen leaves no outline, so only the white fill covers what is beneath.
void SheetPainter::ClearBand(double x1, double y1, double x2, double y2) {
  const DevPoint a = ToDevice(x1, y1), b = ToDevice(x2, y2);
  canvas_.Rectangle({a.x, a.y, b.x, b.y}, Pen{PenStyle::kNull, 0, 0},
                    Brush::Solid(Rgb(255, 255, 255)));
}

// The alignment set here stays on the canvas for later output.
void SheetPainter::Text(double x, double y, std::string_view text, HAlign h,
                        VAlign v) {
  if (text.empty()) return;
  canvas_.SetTextAlign(h, v);
  mm_.TextMm(x, y, text);
}

// Centres by the full selected height, since no fitting is done.
void SheetPainter::TextCentredIn(double x, double y1, double y2,
                                 std::string_view text, HAlign h) {
  Text(x, (y1 + y2 - char_height_) / 2, text, h, VAlign::kTop);
}

// Both device points use y1, so only the x span is compared with the text's measured width in the
// current canvas font.
void SheetPainter::Spread(double x1, double x2, double y1, double y2,
                          std::string_view text) {
  if (text.empty()) return;
  const DevPoint a = ToDevice(x1, y1), b = ToDevice(x2, y1);
  if (canvas_.MeasureText(text).width <= b.x - a.x) {
    mm_.SpreadText(x1, x2, y1, y2, char_width_, char_height_, text);
    return;
  }
  // The character pitch passed to SpreadText shrinks by the same share as the fitted font.
  const farn6::FittedText fitted = Fit(text, x2 - x1);
  const double share =
      font_.height > 0 ? static_cast<double>(fitted.height) / font_.height : 1;
  mm_.SpreadText(x1, x2, y1, y2, char_width_ * share, char_height_ * share,
                 fitted.text);
  RestoreFont();
}

// The text is split into CP932 characters, one per line. max(1, ...) keeps the loop moving when a
// length of 0 is reported.
void SheetPainter::SpreadVertical(double x1, double x2, double y1, double y2,
                                  std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string_view> chars;
  for (size_t p = 0; p < text.size();) {
    const size_t n = std::max<size_t>(1, Cp932CharLength(text, p));
    chars.push_back(text.substr(p, n));
    p += n;
  }
  const double span = y2 - y1;
  const double count = static_cast<double>(chars.size());
  // It draws at full size when the characters fit, or when no font exists to scale.
  if (count * char_height_ <= span || font_.height <= 0) {
    mm_.SpreadTextVertical(x1, x2, y1, y2, char_width_, char_height_, text);
    return;
  }
  // Shrunk until the characters fit the lines of the span, down to 60 %;
  // below that only the first ones are drawn and "…" ends them.
  const int min_height =
      std::max(1, (font_.height * kFittedTextMinPercent + 99) / 100);
  // The height scales with how much the span falls short: 8 characters of 3.5 mm in a 20 mm span
  // give 83 * 20 / 28, which is 59.
  int height = static_cast<int>(font_.height * span / (count * char_height_));
  std::string shown(text);
  // Below the minimum (rounded up by the +99), as many lines as fit at that height are kept: the
  // first lines - 1 characters plus the ellipsis.
  if (height < min_height) {
    height = min_height;
    const int lines = std::max(1, static_cast<int>(span / HeightMm(height)));
    shown.clear();
    for (int i = 0; i + 1 < lines && i < static_cast<int>(chars.size()); ++i)
      shown += chars[static_cast<size_t>(i)];
    shown += "\x81\x63";  // "…"
  }
  FontSpec small = font_;
  small.height = height;
  // If the smaller font cannot be set, nothing is drawn.
  if (!canvas_.SetFont(small)) return;
  const double share = static_cast<double>(height) / font_.height;
  mm_.SpreadTextVertical(x1, x2, y1, y2, char_width_ * share,
                         char_height_ * share, shown);
  RestoreFont();
}

// The height follows the box's device width and the bitmap's aspect ratio, and the result is
// centred on the box's middle. A 200 by 50 bitmap in a 100-unit-wide box is 25 high. A bitmap that
// comes out taller than the box extends equally above and below it.
void SheetPainter::BitmapInBox(double x1, double y1, double x2, double y2,
                               const std::string& path) {
  const TextSize size = canvas_.BitmapSize(path);
  if (size.width <= 0 || size.height <= 0) return;
  const DevPoint a = ToDevice(x1, y1);
  const DevPoint b = ToDevice(x2, y2);
  const int width = b.x - a.x;
  if (width <= 0) return;
  const int height = static_cast<int>(
      std::lround(static_cast<double>(width) * size.height / size.width));
  const int top = (a.y + b.y - height) / 2;
  canvas_.Bitmap({a.x, top, b.x, top + height}, path, RasterOp::kCopy);
}

}  // namespace farn6
