// The renderer over any sheet, Sys.ndx and font files: every page drawn to
// the recording canvas without harm, and within a bounded number of drawing
// calls (settings from a file must not make a page endless).
//
// Input: the sheet, then Sys.ndx, then Font1.ndx to Font6.ndx, separated
// by fuzz::kPartSeparator; a missing part reads as an empty file.
#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "common/install/settings_files.h"
#include "common/text/line_reader.h"
#include "fuzz/fuzz_support.h"
#include "sheet/model/shw_file.h"
#include "sheet/view/sheet_renderer.h"

namespace farn6 {
namespace {

constexpr int kFontFiles = 6;
constexpr size_t kParts = 2 + kFontFiles;
// A full page draws about a thousand calls, some thirty thousand with every
// dash and gap one pixel; far more means a setting flooded a line with
// strokes.
constexpr int kMaxCallsPerPage = 100000;
constexpr std::string_view kInstallRoot = "C:\\Velgrin\\Farn6";

void RenderPage(const SheetData& sheet, const SysSettings& sys,
                const SheetFonts& fonts, int page,
                const RenderOptions& options) {
  RecordingCanvas canvas;
  RenderSheetPage(canvas, sheet, sys, fonts, page, options);
  fuzz::Check(canvas.calls() <= kMaxCallsPerPage,
              "a page made too many drawing calls");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace farn6;
  const std::vector<std::string_view> parts =
      fuzz::SplitParts(fuzz::AsText(data, size), kParts);

  SheetData sheet;
  ReadSheetText(parts[0], sheet, false);
  SysSettings sys = ParseSysSettings(SplitLines(parts[1]));
  ApplySysFixUps(sys, kInstallRoot);
  SheetFonts fonts;
  for (int i = 0; i < kFontFiles; ++i) {
    fonts[i] = ParseFontSetting(SplitLines(parts[2 + i]), i + 1);
  }

  // On screen in the sheet's own form, every page; on paper in both forms.
  const int pages = sheet.PageCount();
  for (int page = 1; page <= pages; ++page) {
    RenderPage(sheet, sys, fonts, page, {});
  }
  RenderPage(sheet, sys, fonts, 1, {.printing = true, .form = 1});
  RenderPage(sheet, sys, fonts, pages, {.printing = true, .form = 2});
  return 0;
}
