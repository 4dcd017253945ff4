// ASCII letter case: file and folder names, drive letters and extensions
// compare without case, while CP932 bytes above 0x7F stay as they are.
#ifndef FARN6_COMMON_TEXT_ASCII_H_
#define FARN6_COMMON_TEXT_ASCII_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace farn6 {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The extension with its dot, in lower case: "x.PDF" gives ".pdf".
std::string LowerExtension(const std::filesystem::path& path);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_ASCII_H_
