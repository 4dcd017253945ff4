// The settings files: any bytes read as Sys.ndx and as a font file without
// harm; a settings file written from what was read reads back to the same
// file; what a program reads from a file stays in the drawable ranges.
#include <string>
#include <vector>

#include "common/install/settings_files.h"
#include "common/text/line_reader.h"
#include "fuzz/fuzz_support.h"

namespace farn6 {
namespace {

constexpr int kFontFiles = 6;

void CheckSys(std::string_view input) {
  const SysSettings read = ParseSysSettings(SplitLines(input));
  const std::string written = FormatSysSettings(read);
  fuzz::Check(
      FormatSysSettings(ParseSysSettings(SplitLines(written))) == written,
      "Sys.ndx does not read back as written");

  // Reading a file clamps what the drawing takes to its ranges.
  SysSettings clamped = read;
  ClampSysSettings(clamped);
  SysSettings from_file;
  fuzz::Check(
      ReadSysSettings(fuzz::WriteScratchFile("Sys.ndx", input), from_file),
      "Sys.ndx not read");
  fuzz::Check(FormatSysSettings(from_file) == FormatSysSettings(clamped),
              "Sys.ndx reads otherwise from a file");

  for (const int width :
       {from_file.frame_line_width, from_file.column_line_width,
        from_file.title_rule_width, from_file.row_line_width}) {
    fuzz::Check(width >= 0 && width <= kMaxLineWidth,
                "a line width out of range");
  }
  for (const int length : {from_file.title_rule_dash, from_file.title_rule_gap,
                           from_file.row_line_dash, from_file.row_line_gap}) {
    fuzz::Check(length >= 0 && length <= kMaxDashLength,
                "a dash or gap out of range");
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = farn6::fuzz::AsText(data, size);
  farn6::CheckSys(input);
  for (int n = 1; n <= farn6::kFontFiles; ++n) farn6::CheckFont(input, n);
  return 0;
}
