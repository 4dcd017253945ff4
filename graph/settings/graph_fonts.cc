#include "graph/settings/graph_fonts.h"

#include <algorithm>
#include <climits>

#include "common/install/install_location.h"
#include "common/install/settings_files.h"
#include "common/text/cp932_chars.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"
#include "graph/settings/graph_settings.h"

namespace farn6 {

namespace {

constexpr int kFontFileLines = 4;
constexpr size_t kFontLineMax = 79;
constexpr double kMinFontSize = 1.0;
constexpr double kMaxFontSize = 100.0;

}  // namespace

GraphFonts UnreadGraphFonts() {
  GraphFonts fonts;
  for (FontSetting& font : fonts) font.size = 0;
  return fonts;
}

std::string GraphFontFileName(int font_number) {
  return "Fntz" + std::to_string(font_number) + ".ndx";
}

double DefaultGraphFontSize(int font_number) {
  switch (font_number) {
    case 1:
      return 11.0;
    case 2:
      return 10.0;
    default:
      return 8.0;
  }
}

void ParseGraphFont(const std::vector<std::string>& lines, int font_number,
                    FontSetting& font) {
  font.color = 0;
  font.underline = 0;
  // Only the lines present are read; the rest keep what is in memory.
  const int count = std::min<int>(kFontFileLines, lines.size());
  auto line = [&](int i) { return Cp932Prefix(lines[i], kFontLineMax); };
  if (count > 0) font.size = ParseDouble(line(0));
  if (count > 1) font.face = std::string(line(1));
  if (count > 2) font.color = GraphColor(line(2));
  if (count > 3) {
    font.underline = static_cast<int>(
        std::clamp<long>(ParseLong(line(3)), INT_MIN, INT_MAX));
  }
  if (!(font.size >= kMinFontSize && font.size <= kMaxFontSize))
    font.size = DefaultGraphFontSize(font_number);
  if (font.face.empty()) font.face = DefaultFontFace();
}

Messages LoadGraphFonts(const std::filesystem::path& folder, GraphFonts& fonts,
                        const std::array<bool, kGraphFontCount>& load) {
  Messages messages;
  for (int n = 1; n <= kGraphFontCount; ++n) {
    if (!load[n - 1]) continue;
    FontSetting& font = fonts[n - 1];
    const std::filesystem::path path =
        FindIgnoringCase(folder, GraphFontFileName(n));
    const auto lines = ReadLines(path);
    if (!lines && n == 1) {
      messages.push_back(
          Message::Numbered(grf_string::kFileNotFound, path.string()));
    }
    // A missing file keeps the size and face in memory.
    ParseGraphFont(lines ? *lines : std::vector<std::string>{}, n, font);
  }
  return messages;
}

Messages LoadGraphFonts(const std::filesystem::path& folder,
                        GraphFonts& fonts) {
  std::array<bool, kGraphFontCount> all;
  all.fill(true);
  return LoadGraphFonts(folder, fonts, all);
}

bool SaveGraphFont(const std::filesystem::path& folder, int font_number,
                   const FontSetting& font) {
  if (font_number < 1 || font_number > kGraphFontCount) return false;
  return WriteFontSetting(
      FindIgnoringCase(folder, GraphFontFileName(font_number)), font);
}

}  // namespace farn6
