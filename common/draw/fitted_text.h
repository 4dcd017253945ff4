// A text fitted to the width of its box: printed forms have fixed boxes, and
// a long name must neither cover its neighbour nor leave the paper. The
// stored text stays whole; only what is drawn changes.
#ifndef FARN6_COMMON_DRAW_FITTED_TEXT_H_
#define FARN6_COMMON_DRAW_FITTED_TEXT_H_

#include <string>
#include <string_view>

#include "common/draw/canvas.h"

namespace farn6 {

// The smallest share of the requested font height a text is shrunk to
// before it is cut.
inline constexpr int kFittedTextMinPercent = 60;

struct FittedText {
  std::string text;  // CP932: the whole text, or a start of it ending in "…"
  int height = 0;    // font height to draw it with, in device units
};

// Fits CP932 `text` into `width` device units in `font`: the whole text at
// `font.height` when it fits; else the font shrunk as far as 60 % of that
// height; else, at 60 %, the longest start of whole characters that fits
// with "…" after it (empty when not even "…" fits). On return the canvas's
// font is `font` at the fitted height, ready to draw the text; when `font`
// cannot be made the text comes back whole and the canvas is unchanged.
FittedText FitText(Canvas& canvas, const FontSpec& font, std::string_view text,
                   int width);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_FITTED_TEXT_H_
