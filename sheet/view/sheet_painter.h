// What the sheet's drawing code paints with: the millimetre mapping of the
// summary sheet (origin at the left margin and top margin + 5 mm), the six
// sheet fonts and the text placements of the form (plain, spread, vertical
// spread, bitmap in a box).
#ifndef FARN6_SHEET_VIEW_SHEET_PAINTER_H_
#define FARN6_SHEET_VIEW_SHEET_PAINTER_H_

#include <string>
#include <string_view>

#include "common/draw/canvas.h"
#include "common/draw/fitted_text.h"
#include "common/draw/primitives.h"
#include "common/install/font_settings.h"
#include "common/text/message.h"

namespace farn6 {

class SheetPainter {
 public:
  // Margins in mm from the paper's top-left corner; the sheet origin is at
  // (left_margin, top_margin + 5).
  SheetPainter(Canvas& canvas, const SheetFonts& fonts, double left_margin,
               double top_margin);
  ~SheetPainter();
  SheetPainter(const SheetPainter&) = delete;
  SheetPainter& operator=(const SheetPainter&) = delete;

  Canvas& canvas() { return canvas_; }
  const MmPainter& mm() const { return mm_; }

  // Moves the origin (the page footer measures from the paper's edges).
  void SetMargins(double left_margin, double top_margin);
  double left_margin() const { return left_margin_; }
  double top_margin() const { return top_margin_; }

  // Font n (1 to 6) at `scale` times its size. A font that cannot be made
  // keeps the previous one and leaves a message (once per font).
  void SelectFont(int n, double scale = 1.0);
  // One character of the current font in mm.
  double char_width() const { return char_width_; }
  double char_height() const { return char_height_; }

  void Line(double x1, double y1, double x2, double y2, int width,
            ColorRef color);
  void DashedLine(double x1, double y1, double x2, double y2, int dash, int gap,
                  int width, ColorRef color);

  // Fills the band x1..x2, y1..y2 with the paper's white: what was drawn
  // there (a row line) no longer shows through a value laid over it.
  void ClearBand(double x1, double y1, double x2, double y2);

  // Text at a point with the given alignment.
  void Text(double x, double y, std::string_view text, HAlign h = HAlign::kLeft,
            VAlign v = VAlign::kTop);
  // Text with its top-left at x, vertically centred in the band y1..y2.
  void TextCentredIn(double x, double y1, double y2, std::string_view text,
                     HAlign h = HAlign::kLeft);
  // The texts of the form are fitted to their boxes: shrunk down to 60 %,
  // then cut with "…"; the stored text stays whole.
  // Text at a point fitted to `width` mm (its extent from x by `h`).
  void FittedText(double x, double y, double width, std::string_view text,
                  HAlign h = HAlign::kLeft, VAlign v = VAlign::kTop);
  // The same vertically centred in the band y1..y2 at its fitted size.
  void FittedTextCentredIn(double x, double y1, double y2, double width,
                           std::string_view text, HAlign h = HAlign::kLeft);
  // Spread over x1..x2; a text wider than the span is fitted to it.
  void Spread(double x1, double x2, double y1, double y2,
              std::string_view text);
  // Spread down y1..y2, a line a character; more characters than the
  // lines of the span are shrunk, then cut.
  void SpreadVertical(double x1, double x2, double y1, double y2,
                      std::string_view text);
  // A .bmp fitted to the box's width, aspect kept, centred vertically; a
  // file that cannot be read draws nothing.
  void BitmapInBox(double x1, double y1, double x2, double y2,
                   const std::string& path);

  const Messages& messages() const { return messages_; }

  // Device point of a sheet millimetre point.
  DevPoint ToDevice(double x, double y) const;

 private:
  // `text` fitted to `width` mm in the current font; the canvas is left at
  // the fitted height until RestoreFont.
  farn6::FittedText Fit(std::string_view text, double width);
  void RestoreFont();
  // The current font's share `height` (device units) in mm.
  double HeightMm(int height) const;

  Canvas& canvas_;
  MmPainter mm_;
  FontSpec font_;  // the current font as selected
  const SheetFonts& fonts_;
  double left_margin_ = 0;
  double top_margin_ = 0;
  double char_width_ = 0;
  double char_height_ = 0;
  bool font_failed_[6] = {};
  Messages messages_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_SHEET_PAINTER_H_
