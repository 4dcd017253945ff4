// Searching and cutting CP932 byte texts on character boundaries: "@", "[",
// "\" and many other single bytes are also trail bytes of double-byte
// characters, so a plain byte search finds them inside another character.
#ifndef FARN6_COMMON_TEXT_CP932_CHARS_H_
#define FARN6_COMMON_TEXT_CP932_CHARS_H_

#include <string_view>

namespace farn6 {

// Position of `needle` starting at a character boundary at or after byte
// `from`; npos when absent.
size_t FindCp932(std::string_view text, std::string_view needle,
                 size_t from = 0);

// True when `text` ends in the whole character(s) `suffix`: a trail byte
// that merely equals the end of `suffix` does not count.
bool Cp932EndsWith(std::string_view text, std::string_view suffix);

// The longest start of `text` of at most `max_bytes` that ends on a
// character boundary.
std::string_view Cp932Prefix(std::string_view text, size_t max_bytes);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_CP932_CHARS_H_
