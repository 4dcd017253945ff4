/*
 * Each drawing call appends one record to the public vector for its kind, stamped with the running
 * counter seq_, so a test can order calls that sit in different vectors. Text records take the
 * font, colour and alignment left by the last successful SetFont, SetTextColor and SetTextAlign.
 * Sizes are made up from the font height alone: half the height a byte wide and the height tall.
 * Clip calls advance the counter too, so calls() counts them.
 */
#include "common/draw/recording_canvas.h"

#include <algorithm>

namespace farn6 {

void RecordingCanvas::Line(DevPoint from, DevPoint to, const Pen& pen) {
  lines.push_back({from, to, pen, seq_++});
}

void RecordingCanvas::Ellipse(const DevRect& bounds, const Pen& pen,
                              const Brush& brush) {
  shapes.push_back({ShapeCall::Kind::kEllipse, bounds, {}, pen, brush, seq_++});
}

void RecordingCanvas::Arc(const DevRect& bounds, DevPoint start, DevPoint end,
                          const Pen& pen) {
  // An arc keeps its start and end as the two entries of points and always records Brush::None(),
  // since Arc takes no brush.
  shapes.push_back({ShapeCall::Kind::kArc,
                    bounds,
                    {start, end},
                    pen,
                    Brush::None(),
                    seq_++});
}

void RecordingCanvas::Rectangle(const DevRect& rect, const Pen& pen,
                                const Brush& brush) {
  shapes.push_back({ShapeCall::Kind::kRectangle, rect, {}, pen, brush, seq_++});
}

void RecordingCanvas::Polygon(const std::vector<DevPoint>& points,
                              const Pen& pen, const Brush& brush) {
  shapes.push_back({ShapeCall::Kind::kPolygon, {}, points, pen, brush, seq_++});
}

bool RecordingCanvas::SetFont(const FontSpec& font) {
  // A height of zero or less, or a face listed in refused_faces, is turned down before anything
  // changes, so the current font stays as it was and fonts gains nothing.
  if (font.height <= 0 || refused_faces.count(font.face)) return false;
  font_ = font;
  fonts.push_back(font);
  return true;
}

void RecordingCanvas::Text(DevPoint at, std::string_view text) {
  texts.push_back({at, std::string(text), font_, color_, h_, v_, seq_++});
}

TextSize RecordingCanvas::MeasureText(std::string_view text) {
  // Example: 6 bytes at height 20 give {60, 20}; the division truncates, so at height 5 each byte
  // counts 2.
  return {static_cast<int>(text.size()) * font_.height / 2, font_.height};
}

int RecordingCanvas::WrappedText(const DevRect& rect, std::string_view text,
                                 bool draw) {
  const int width = rect.right - rect.left;
  const int per_line = font_.height / 2;
  if (text.empty() || width <= 0 || per_line <= 0) return 0;
  // std::max keeps at least one character a line when the box is narrower than one character.
  // Example: width 100 at height 20 gives 10 a line, so 25 bytes take 3 lines and the call returns
  // 60.
  const int chars_per_line = std::max(1, width / per_line);
  const int lines =
      (static_cast<int>(text.size()) + chars_per_line - 1) / chars_per_line;
  if (draw) {
    // The whole text is recorded once at the box's top-left corner, left and top aligned, whatever
    // alignment is set.
    texts.push_back({{rect.left, rect.top},
                     std::string(text),
                     font_,
                     color_,
                     HAlign::kLeft,
                     VAlign::kTop,
                     seq_++});
  }
  return lines * font_.height;
}

void RecordingCanvas::PushClip(const DevRect& rect) {
  clips.push_back(rect);
  ++clip_depth_;
  ++seq_;
}

void RecordingCanvas::PopClip() {
  // The depth never goes below zero, and a surplus pop still counts as a call; clips keeps every
  // rectangle pushed, popped or not.
  if (clip_depth_ > 0) --clip_depth_;
  ++seq_;
}

bool RecordingCanvas::Bitmap(const DevRect& dest, const std::string& path,
                             RasterOp op) {
  // The call is recorded even when it reports failure; success depends only on bitmap_size having
  // a width.
  bitmaps.push_back({dest, path, op, seq_++});
  return bitmap_size.width > 0;
}

TextSize RecordingCanvas::BitmapSize(const std::string&) { return bitmap_size; }

}  // namespace farn6
