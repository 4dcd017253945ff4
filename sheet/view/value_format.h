// The text of one value in its cell of the summary sheet, formatted by the
// item's row of the test formats (width, decimals, type).
#ifndef FARN6_SHEET_VIEW_VALUE_FORMAT_H_
#define FARN6_SHEET_VIEW_VALUE_FORMAT_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/install/sys_settings.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// The numeric part of an item's format.
struct ValueFormat {
  int width = 8;     // total characters (bytes)
  int decimals = 0;  // digits after the point
  int type = 0;      // 0 text, 1 integer, 2 real
};

// Width: 8 when the data right edge (field 16) is not numeric, else field 17
// (at least 1). Decimals field 18, type field 13.
ValueFormat ItemValueFormat(const SheetData& data, int item);

// How item 2's depth range is written.
struct DepthStyle {
  bool negative = false;     // "-%s～-%s"
  bool prefix_gl = false;    // "GL" in front, first data column only
  bool parentheses = false;  // "(...)"
};
DepthStyle DepthStyleOf(const SysSettings& sys);

// Right-aligned in `width` bytes; never cut.
std::string PadLeft(std::string_view text, int width);

// A value of an ordinary item: numeric values by type, anything else (and a
// lone "-") as text right-aligned in width - decimals (at least 1). Empty
// stays empty.
std::string FormatItemValue(std::string_view value, const ValueFormat& format);

// Item 2: top and bottom depth as "%.2f" joined by the wave dash.
std::string FormatDepthRange(std::string_view top, std::string_view bottom,
                             const ValueFormat& format, const DepthStyle& style,
                             bool first_column);

// Item 23: split at the first "@" (or, when there is none, at the first
// blank) into at most three parts; part one is right-aligned in the width.
std::vector<std::string> SplitItem23(std::string_view value,
                                     const ValueFormat& format);

// The text of item `item` for sample row `sample` in data column `column`
// (1 to 6); empty when the sample has no value. Item 23 gives its first
// part; use SplitItem23 for the others.
std::string FormatSampleValue(const SheetData& data, const DepthStyle& style,
                              int item, int sample, int column);

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_VALUE_FORMAT_H_
