// The settings files: any bytes read as Sys.ndx and as a font file without
// harm; a settings file written from what was read reads back to the same
// file; values the drawing takes from them stay in a drawable range.
#include <string>
#include <vector>

#include "common/install/settings_files.h"
#include "common/text/line_reader.h"
#include "fuzz/fuzz_support.h"

namespace farn6 {
namespace {

constexpr int kFontFiles = 6;
// Line widths, dashes and gaps are device pixels; beyond the device range
// no stroke can be drawn.
constexpr int kMaxStroke = 32767;

void CheckSys(std::string_view input) {
  const SysSettings read = ParseSysSettings(SplitLines(input));
  const std::string written = FormatSysSettings(read);
  fuzz::Check(
      FormatSysSettings(ParseSysSettings(SplitLines(written))) == written,
      "Sys.ndx does not read back as written");

  SysSettings from_file;
  fuzz::Check(
      ReadSysSettings(fuzz::WriteScratchFile("Sys.ndx", input), from_file),
      "Sys.ndx not read");
  fuzz::Check(FormatSysSettings(from_file) == written,
              "Sys.ndx reads otherwise from a file");

  for (const int value :
       {read.frame_line_width, read.column_line_width, read.title_rule_width,
        read.title_rule_dash, read.title_rule_gap, read.row_line_width,
        read.row_line_dash, read.row_line_gap}) {
    fuzz::Check(value >= 0 && value <= kMaxStroke,
                "a line width, dash or gap out of range");
  }
}

void CheckFont(std::string_view input, int font_number) {
  const FontSetting read = ParseFontSetting(SplitLines(input), font_number);
  fuzz::Check(read.size >= 1 && read.size <= 100, "font size out of range");
  const std::string written = FormatFontSetting(read);
  const FontSetting again = ParseFontSetting(SplitLines(written), font_number);
  fuzz::Check(FormatFontSetting(again) == written,
              "a font file does not read back as written");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  farn6::fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = farn6::fuzz::AsText(data, size);
  farn6::CheckSys(input);
  for (int n = 1; n <= farn6::kFontFiles; ++n) farn6::CheckFont(input, n);
  return 0;
}
