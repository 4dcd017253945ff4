/*
 * Validates JSON by recursive descent over one shared cursor `i_`. Document skips blanks, reads
 * one value and then requires the cursor to sit at the end of the text. Value picks a reader from
 * the first character, and Object and Array call Value again with depth + 1, so nesting past
 * kMaxDepth is refused instead of growing the stack. On failure each reader simply returns false
 * and leaves the cursor wherever it stopped.
 */
#include "fuzz/json_check.h"

namespace farn6::fuzz {

namespace {

// Nesting beyond this is no output of ours.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  bool Document() {
    Blanks();
    if (!Value(0)) return false;
    Blanks();
    return i_ == s_.size();
  }

 private:
  // Depth starts at 0 for the outer value, so a scalar inside 65 nested arrays reaches Value(65)
  // and is refused, while 64 levels pass.
  bool Value(int depth) {
    if (depth > kMaxDepth || i_ >= s_.size()) return false;
    switch (s_[i_]) {
      case '{':
        return Object(depth);
      case '[':
        return Array(depth);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      // Number also refuses every character that cannot start a value, because it needs at least
      // one digit.
      default:
        return Number();
    }
  }

  bool Object(int depth) {
    ++i_;
    Blanks();
    if (Take('}')) return true;
    // After a comma the loop demands a quoted key, so a trailing comma such as {"a":1,} fails.
    for (;;) {
      Blanks();
      if (i_ >= s_.size() || s_[i_] != '"' || !String()) return false;
      Blanks();
      if (!Take(':')) return false;
      Blanks();
      if (!Value(depth + 1)) return false;
      Blanks();
      if (Take('}')) return true;
      if (!Take(',')) return false;
    }
  }

  bool Array(int depth) {
    ++i_;
    Blanks();
    if (Take(']')) return true;
    for (;;) {
      Blanks();
      if (!Value(depth + 1)) return false;
      Blanks();
      if (Take(']')) return true;
      if (!Take(',')) return false;
    }
  }

  bool String() {
    ++i_;
    while (i_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++i_ >= s_.size()) return false;
        const char e = s_[i_++];
        if (e == 'u') {
          for (int k = 0; k < 4; ++k) {
            if (i_ >= s_.size() || !IsHex(s_[i_++])) return false;
          }
        } else if (std::string_view("\"\\/bfnrt").find(e) ==
                   std::string_view::npos) {
          return false;
        }
        continue;
      }
      if (!Utf8Character()) return false;
    }
    // Reaching the end without a closing quote is an unterminated string.
    return false;
  }

  // One UTF-8 character at i_: shortest form, no surrogates, at most
  // U+10FFFF.
  bool Utf8Character() {
    const auto c = static_cast<unsigned char>(s_[i_]);
    int more = 0;
    unsigned value = 0, least = 0;
    if (c < 0x80) {
      ++i_;
      return true;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1, value = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, value = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      // Lead bytes F5 to F7 pass the mask, but for F5 the value starts at 5 << 18 = 0x140000,
      // above 0x10FFFF, and is refused.
      more = 3, value = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    ++i_;
    for (int k = 0; k < more; ++k, ++i_) {
      if (i_ >= s_.size()) return false;
      const auto t = static_cast<unsigned char>(s_[i_]);
      if ((t & 0xC0) != 0x80) return false;
      value = (value << 6) | (t & 0x3F);
    }
    return value >= least && value <= 0x10FFFF &&
           !(value >= 0xD800 && value <= 0xDFFF);
  }

  // Taking a lone 0 means in "01" only the zero is read, and the stray 1 then fails in the caller.
  bool Number() {
    Take('-');
    if (Take('0')) {
      // no leading zeros
    } else if (!Digits()) {
      return false;
    }
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }

  bool Digits() {
    const size_t start = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    return i_ > start;
  }

  bool Word(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  bool Take(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  void Blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' ||
                              s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }

  static bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
           (c >= 'A' && c <= 'F');
  }

  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace

// Text made only of blanks fails, because Value finds no character.
bool IsJson(std::string_view text) { return Parser(text).Document(); }

}  // namespace farn6::fuzz
