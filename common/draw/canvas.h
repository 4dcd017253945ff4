// The drawing surface every page and chart is painted on, in integer device
// units (pixels of the screen, image or printer). Plain C++: the QPainter
// backend and the recording canvas used by tests implement it.
#ifndef FARN6_COMMON_DRAW_CANVAS_H_
#define FARN6_COMMON_DRAW_CANVAS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/color.h"

namespace farn6 {

struct DevPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const DevPoint&, const DevPoint&) = default;
};

struct DevRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const DevRect&, const DevRect&) = default;
};

// One straight line from `from` to `to`.
struct DevLine {
  DevPoint from;
  DevPoint to;
  friend bool operator==(const DevLine&, const DevLine&) = default;
};

// A text at its own point, one of several drawn together.
struct PlacedText {
  DevPoint at;
  std::string_view text;
};

// The stock pen styles of the window system.
enum class PenStyle { kSolid, kDash, kDot, kDashDot, kDashDotDot, kNull };

struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;  // device pixels; 0 draws nothing
  ColorRef color = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class HatchStyle {
  kHorizontal,
  kVertical,
  kForwardDiagonal,
  kBackwardDiagonal,
  kCross,
  kDiagonalCross
};

struct Brush {
  enum class Kind { kNone, kSolid, kHatch };
  Kind kind = Kind::kNone;
  ColorRef color = 0;
  HatchStyle hatch = HatchStyle::kHorizontal;
  static Brush None() { return {}; }
  static Brush Solid(ColorRef c) { return {Kind::kSolid, c, {}}; }
  static Brush Hatch(HatchStyle h, ColorRef c) { return {Kind::kHatch, c, h}; }
  friend bool operator==(const Brush&, const Brush&) = default;
};

// A font request: the face name as stored in the settings (CP932 bytes),
// the character height in device units, escapement in tenths of a degree.
struct FontSpec {
  std::string face;
  int height = 0;
  int escapement = 0;
  bool underline = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kBaseline, kBottom };

struct TextSize {
  int width = 0;
  int height = 0;
};

enum class RasterOp { kCopy, kAnd };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Pixels per inch of the device (the screen's, the image's, the printer's).
  virtual double DpiX() const = 0;
  virtual double DpiY() const = 0;
  // True when the output is paper (printer or exported file), false on screen.
  virtual bool IsPrinting() const = 0;

  virtual void Line(DevPoint from, DevPoint to, const Pen& pen) = 0;
  // Many lines of one pen, each exactly as Line draws it. A vector device
  // writes them as one figure: a dashed rule is hundreds of strokes.
  virtual void Lines(const std::vector<DevLine>& lines, const Pen& pen) {
    for (const DevLine& line : lines) Line(line.from, line.to, pen);
  }
  virtual void Ellipse(const DevRect& bounds, const Pen& pen,
                       const Brush& brush) = 0;
  // Counter-clockwise arc of the ellipse in `bounds`, from the direction of
  // `start` to the direction of `end` (both seen from the centre).
  virtual void Arc(const DevRect& bounds, DevPoint start, DevPoint end,
                   const Pen& pen) = 0;
  virtual void Rectangle(const DevRect& rect, const Pen& pen,
                         const Brush& brush) = 0;
  virtual void Polygon(const std::vector<DevPoint>& points, const Pen& pen,
                       const Brush& brush) = 0;

  // Replaces the current font; false when it cannot be made (the previous
  // font stays).
  virtual bool SetFont(const FontSpec& font) = 0;
  virtual void SetTextColor(ColorRef color) = 0;
  virtual void SetTextAlign(HAlign h, VAlign v) = 0;
  // Text in CP932 bytes at a device point, with the current font, colour and
  // alignment, on a transparent background.
  virtual void Text(DevPoint at, std::string_view text) = 0;
  // Several texts, each at its point as Text draws it: the characters of a
  // spread text. A device may draw them in one go.
  virtual void Texts(const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) Text(t.at, t.text);
  }
  virtual TextSize MeasureText(std::string_view text) = 0;
  // Word-wrapped text inside `rect`; returns the height it needs. With
  // draw false it only measures.
  virtual int WrappedText(const DevRect& rect, std::string_view text,
                          bool draw) = 0;

  // Clip to `rect` intersected with the current clip; PopClip undoes the
  // last PushClip.
  virtual void PushClip(const DevRect& rect) = 0;
  virtual void PopClip() = 0;

  // A .bmp file stretched into `dest`; false (nothing drawn) when the file
  // cannot be read.
  virtual bool Bitmap(const DevRect& dest, const std::string& path,
                      RasterOp op) = 0;
  // Pixel size of a .bmp file; {0, 0} when it cannot be read.
  virtual TextSize BitmapSize(const std::string& path) = 0;
};

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_CANVAS_H_
