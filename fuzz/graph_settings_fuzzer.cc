// Sys2.ndx and the font files Fntz<n>.ndx: any bytes read without harm;
// what was read writes and reads back to the same file; what the drawing
// takes stays in its ranges.
#include <string>

#include "common/install/settings_files.h"
#include "common/text/line_reader.h"
#include "fuzz/fuzz_support.h"
#include "graph/settings/graph_fonts.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {
namespace {

// Reads, writes and reads again, then compares the two written texts rather than the input, since
// the input may hold lines or spacing the writer does not keep; only a text that already came from
// the writer must come back unchanged.
void CheckSettings(std::string_view input) {
  GraphSettings read;
  ParseGraphSettings(SplitLines(input), read);
  const std::string written = FormatGraphSettings(read);
  GraphSettings again;
  ParseGraphSettings(SplitLines(written), again);
  fuzz::Check(FormatGraphSettings(again) == written,
              "Sys2.ndx does not read back as written");

  // Loading from a file is expected to give the same settings as parsing the bytes and then
  // clamping them, so every range check below runs on clamped values.
  GraphSettings clamped = read;
  ClampGraphSettings(clamped);
  GraphSettings from_file;
  // An empty result from LoadGraphSettings is taken as a successful read.
  fuzz::Check(
      LoadGraphSettings(fuzz::WriteScratchFile("Sys2.ndx", input), from_file)
          .empty(),
      "Sys2.ndx not read");
  fuzz::Check(from_file == clamped, "Sys2.ndx reads otherwise from a file");
  for (const int width :
       {from_file.soil_frame_width, from_file.grid5_width,
        from_file.scatter_grid2_width, from_file.histogram_bar_width,
        from_file.soil_symbol_width}) {
    fuzz::Check(width >= 0 && width <= kMaxGraphLineWidth,
                "a line width out of range");
  }
  for (const int decimals : {from_file.histogram_mean_decimals,
                             from_file.scatter_correlation_decimals}) {
    fuzz::Check(decimals >= 0 && decimals <= kMaxGraphDecimals,
                "decimals out of range");
  }
  // The index chooses from a list of four entries, so only 0 to 3 are valid.
  for (const int index :
       {from_file.scatter_nvalue_limit, from_file.histogram_nvalue_limit}) {
    fuzz::Check(index >= 0 && index <= 3, "an N-value limit out of its list");
  }
  for (const std::string* colour :
       {&from_file.grid5_colour, &from_file.grid1_colour}) {
    fuzz::Check(GraphColor(*colour) <= 0xFFFFFF, "a colour beyond 24 bits");
  }
}

// Each font number reads the same bytes, starting from that font's unread defaults, so a field the
// input lacks keeps its default; the ranges must hold after parsing alone, with no clamp step.
void CheckFont(std::string_view input) {
  for (int n = 1; n <= kGraphFontCount; ++n) {
    FontSetting font = UnreadGraphFonts()[n - 1];
    ParseGraphFont(SplitLines(input), n, font);
    fuzz::Check(font.size >= 1 && font.size <= 100, "a font size out of range");
    fuzz::Check(!font.face.empty(), "a font without a face");
    fuzz::Check(font.color <= 0xFFFFFF, "a font colour beyond 24 bits");
    // Written once, the file reads back to what it says.
    const std::string written = FormatFontSetting(font);
    FontSetting again = UnreadGraphFonts()[n - 1];
    ParseGraphFont(SplitLines(written), n, again);
    fuzz::Check(FormatFontSetting(again) == written,
                "a font file does not read back as written");
  }
}

}  // namespace
}  // namespace farn6

// Every input goes through both the settings check and the font check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  farn6::CheckSettings(farn6::fuzz::AsText(data, size));
  farn6::CheckFont(farn6::fuzz::AsText(data, size));
  return 0;
}
