// Reading and writing the settings files of the data-sheet program:
// Sys.ndx (71 lines) and Font1.ndx to Font6.ndx (4 lines each). Files are
// CP932 text, one value per line, CR LF line ends; writes are atomic.
#ifndef FARN6_COMMON_INSTALL_SETTINGS_FILES_H_
#define FARN6_COMMON_INSTALL_SETTINGS_FILES_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/install/font_settings.h"
#include "common/install/sys_settings.h"

namespace farn6 {

// The settings of a missing Sys.ndx. The three folders stay empty here:
// ApplySysFixUps gives them their defaults.
SysSettings DefaultSysSettings();

// Sys.ndx lines over the defaults: a missing line keeps its default.
// Integer lines are parsed when numeric, else 0; text lines are whole.
SysSettings ParseSysSettings(const std::vector<std::string>& lines);

// The ranges a settings file is held to when read. 0 keeps its meaning
// everywhere (a width of 0 switches the line off, a dash of 0 draws none, a
// gap of 0 draws solid), so negatives become 0.
inline constexpr int kMaxSiltRow = 50;  // what the line-style dialog takes
// Device pixels: 2 mm on a 600-dpi printer, far beyond any rule.
inline constexpr int kMaxLineWidth = 50;
// Device pixels: longer than any dash pattern needs, and a row line then
// takes a handful of strokes instead of a runaway loop.
inline constexpr int kMaxDashLength = 999;
// Title position and margins, mm either way: beyond the long side of A3
// nothing of the sheet is left on the paper.
inline constexpr int kMaxOffsetMm = 420;

// Holds the drawing settings within the ranges above; the flags, the Enter
// mode and the carried lines stay as read (their users already treat odd
// values safely).
void ClampSysSettings(SysSettings& settings);

// The file parsed and clamped. False when the file cannot be opened (`out`
// then holds the defaults).
bool ReadSysSettings(const std::filesystem::path& path, SysSettings& out);

// The post-load fix-ups: folders take `install_root` + "\Cbptn", "\Jbptn",
// "\Dbptn" when empty, the master paths (lines 64-66) are set to the
// installation folder, RowLineColour "0x808080" when empty, line 56
// "100.0" when it reads below 10.
void ApplySysFixUps(SysSettings& settings, std::string_view install_root);

// The 71 lines, each ended by CR LF.
std::string FormatSysSettings(const SysSettings& settings);
bool WriteSysSettings(const std::filesystem::path& path,
                      const SysSettings& settings);

// "ＭＳ 明朝" in CP932.
const std::string& DefaultFontFace();

// Font file lines: size (used when 1..100, else the default of that font),
// face ("ＭＳ 明朝" when empty), colour (decimal; black when outside
// 0..0xFFFFFF), the further integer (held within the int range).
FontSetting ParseFontSetting(const std::vector<std::string>& lines,
                             int font_number);
// False when the file cannot be opened; `out` then holds the defaults.
bool ReadFontSetting(const std::filesystem::path& path, int font_number,
                     FontSetting& out);
FontSetting DefaultFontSetting(int font_number);
// "%.1f", face, "%ld", "%d", each followed by CR LF.
std::string FormatFontSetting(const FontSetting& font);
bool WriteFontSetting(const std::filesystem::path& path,
                      const FontSetting& font);

// "Font1.ndx" ... "Font6.ndx".
std::string FontFileName(int font_number);

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_SETTINGS_FILES_H_
