// Item-name pictures: a variable name or unit drawn in strokes of our own
// (no font needed, so the pictures come out the same everywhere) the way a
// soil report sets it: the symbol full size with the rest as a subscript
// (ρt, D50, Uc′), and in units a digit after a letter as a superscript
// (g/cm3, kN/㎡).
#ifndef FARN6_COMMON_DRAW_ITEM_PICTURE_H_
#define FARN6_COMMON_DRAW_ITEM_PICTURE_H_

#include <string_view>

#include "common/draw/bmp_file.h"

namespace farn6 {

// Black strokes on white, 112 pixels high with the baseline at the same
// height in every picture, as wide as the text. Characters without a
// stroke glyph are left as a gap.
RgbImage DrawItemPicture(std::string_view cp932);

// True when every character of the text has a stroke glyph.
bool ItemPictureCanDraw(std::string_view cp932);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_ITEM_PICTURE_H_
