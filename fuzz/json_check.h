// A strict check of JSON text (RFC 8259) with UTF-8 strings, for the
// harnesses of commands that print JSON.
#ifndef FARN6_FUZZ_JSON_CHECK_H_
#define FARN6_FUZZ_JSON_CHECK_H_

#include <string_view>

namespace farn6::fuzz {

// True when `text` is one JSON value, blanks around it allowed.
bool IsJson(std::string_view text);

}  // namespace farn6::fuzz

#endif  // FARN6_FUZZ_JSON_CHECK_H_
