// Text copied out of an exported PDF must read as what was drawn. The PDF
// writer names each embedded glyph by the lowest code point the font maps
// to it, so a glyph shared by 土 and the Kangxi radical ⼟, or by ～ and 〜,
// comes out as the radical or the wrong wave. This rewrites the fonts'
// ToUnicode maps with the characters that were really drawn.
#ifndef FARN6_COMMON_DRAW_QT_PDF_UNICODE_FIX_H_
#define FARN6_COMMON_DRAW_QT_PDF_UNICODE_FIX_H_

#include <filesystem>
#include <string>

#include "common/draw/qt/qpainter_canvas.h"

namespace farn6 {

// `in` is read as needed and the corrected file written to `out`, so that a
// long document is never held in memory whole. False (with `*error`) when
// a file cannot be read or written; the caller keeps `in` then.
bool FixPdfFileToUnicode(const std::filesystem::path& in,
                         const std::filesystem::path& out,
                         const DrawnText& drawn, std::string* error);

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_QT_PDF_UNICODE_FIX_H_
