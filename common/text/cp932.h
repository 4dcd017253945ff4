// CP932 (Shift-JIS) <-> UTF-8 over glibc iconv. Bytes that are not valid
// CP932 are carried as the private-use code points U+F780..U+F7FF (0x80..0xFF)
// so that a decode followed by an encode gives the original bytes back. A
// character CP932 holds more than once (0x81E0 and 0x8790 are both "≒")
// decodes from its further codes with a variation selector after it (U+FE0E,
// then U+FE0D), which encodes back to the same code.
#ifndef FARN6_COMMON_TEXT_CP932_H_
#define FARN6_COMMON_TEXT_CP932_H_

#include <string>
#include <string_view>

namespace farn6 {

std::string Cp932ToUtf8(std::string_view cp932);
// Characters CP932 cannot hold become "?".
std::string Utf8ToCp932(std::string_view utf8);

// Byte length of the character starting at `pos` (2 for a lead byte that
// has a trail, else 1).
size_t Cp932CharLength(std::string_view text, size_t pos);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_CP932_H_
