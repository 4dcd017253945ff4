/*
 * Parses the stored row-line colour text into a 24-bit colour value.
 */
#include "common/install/sys_settings.h"

#include <cstdlib>

namespace farn6 {

ColorRef SysSettings::RowLineColor() const {
  constexpr ColorRef kGrey = 0x808080;
  size_t i = 0;
  while (i < row_line_colour.size() &&
         (row_line_colour[i] == ' ' || row_line_colour[i] == '\t')) {
    ++i;
  }
  const std::string text = row_line_colour.substr(i);
  if (text.empty()) return kGrey;
  char* end = nullptr;
  // Base 0 accepts "0x808080" or decimal; "0x1FFFFFF" is masked down to 0xFFFFFF.
  const long value = std::strtol(text.c_str(), &end, 0);
  if (end == text.c_str()) return kGrey;
  return static_cast<ColorRef>(value) & 0xFFFFFF;
}

}  // namespace farn6
