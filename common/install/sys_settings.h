// Sys.ndx: the data-sheet program's settings, one value per line (lines 0
// to 70). Named settings are parsed into fields; every other line is carried
// through load and save unchanged.
#ifndef FARN6_COMMON_INSTALL_SYS_SETTINGS_H_
#define FARN6_COMMON_INSTALL_SYS_SETTINGS_H_

#include <array>
#include <string>

#include "common/color.h"

namespace farn6 {

struct SysSettings {
  static constexpr int kLines = 71;

  // Carried lines exactly as read (CP932); named lines are kept in the
  // fields below and take precedence when writing.
  std::array<std::string, kLines> raw;

  int title_position = 5;                    // line 9, mm
  int silt_row = 0;                          // line 21
  int black_row_lines = 0;                   // line 22
  std::string row_line_colour = "0x808080";  // line 23
  int frame_line_width = 2;                  // line 31, device pixels
  int column_line_width = 1;                 // line 32
  int title_rule_width = 2;                  // line 33
  int title_rule_dash = 2;                   // line 34
  int title_rule_gap = 2;                    // line 35
  int row_line_width = 1;                    // line 36
  int row_line_dash = 1;                     // line 37
  int row_line_gap = 1;                      // line 38
  int depth_negative = 0;                    // line 53
  int depth_prefix_gl = 0;                   // line 54
  int depth_parentheses = 0;                 // line 55
  int top_margin = 5;                        // line 57, mm
  int left_margin = 5;                       // line 58, mm
  std::string company_name;  // line 59, CP932 ("株式会社" by default)
  // Lines 61-63: folders as stored, drive-letter form (CP932); NativePath()
  // of common/install/install_location.h turns them into native paths.
  std::string simple_pattern_folder;  // line 61
  std::string jacic_pattern_folder;   // line 62
  std::string item_bitmap_folder;     // line 63
  // Lines 64-66: master paths, set to the installation folder at each load.
  std::string jacic_soil_master;   // line 64, WdtvxJG.mst
  std::string simple_soil_master;  // line 65, WdtvxCC.mst
  std::string remark_master;       // line 66, Kjn.mst
  int enter_key_mode = 1;          // line 67: 0 standard, 1 next, 2 swallow
  int scroll_to_last = 0;          // line 69

  // RowLineColour parsed with automatic base ("0x808080" or decimal);
  // 0x808080 when empty or not a number.
  ColorRef RowLineColor() const;
};

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_SYS_SETTINGS_H_
