// Which installed font family draws a face name stored in the settings.
// The stored names are those of the Windows Japanese faces; here the IPA
// fonts stand in for them. The stored name itself is never changed.
#ifndef FARN6_COMMON_DRAW_QT_FONT_FACES_H_
#define FARN6_COMMON_DRAW_QT_FONT_FACES_H_

#include <QString>
#include <string_view>

namespace farn6 {

// The family for a stored face name (CP932 bytes): an installed family of
// that name as it is; the usual Japanese faces ("ＭＳ 明朝", "MS Gothic",
// "ＭＳ Ｐゴシック" ...) their IPA counterpart; anything else IPAMincho, so
// Japanese text never falls to a font without Japanese glyphs.
QString FontFamilyFor(std::string_view face_cp932);

// The family every unknown face ends in.
inline constexpr const char* kFallbackFontFamily = "IPAMincho";

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_QT_FONT_FACES_H_
