// Text copied out of an exported PDF must read as what was drawn. The PDF
// writer names each embedded glyph by the lowest code point the font maps
// to it, so a glyph shared by 土 and the Kangxi radical ⼟, or by ～ and 〜,
// comes out as the radical or the wrong wave. This rewrites the fonts'
// ToUnicode maps with the characters that were really drawn.
#ifndef FARN6_COMMON_DRAW_QT_PDF_UNICODE_FIX_H_
#define FARN6_COMMON_DRAW_QT_PDF_UNICODE_FIX_H_

#include <string>
#include <string_view>

#include "common/draw/qt/qpainter_canvas.h"

namespace farn6 {

// `pdf` in (read in place, not copied), the corrected file written
// straight into `*fixed`. False (with `*error`) when the file cannot be read
// or written; the caller keeps the original then.
bool FixPdfToUnicode(std::string_view pdf, const DrawnText& drawn,
                     std::string* fixed, std::string* error);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_QT_PDF_UNICODE_FIX_H_
