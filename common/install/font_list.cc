/*
 * Converts between sizes in points and pixel heights on the screen at 72 points an inch, formats
 * the size box text and stores what the chooser and the dialog hand back. A changed size goes
 * through ChosenHeight and then ApplyChosenFont, so the stored size is what a whole-pixel height
 * stands for.
 */
#include "common/install/font_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace farn6 {

namespace {
constexpr double kPointsPerInch = 72.0;
}  // namespace

int ChooserHeight(double size_points, double screen_dpi_y) {
  // Truncates, where ChosenHeight rounds: 11 points at 96 dpi is 14.67, so this gives 14 and
  // ChosenHeight gives 15.
  return static_cast<int>(size_points * screen_dpi_y / kPointsPerInch);
}

double SizeFromHeight(int height, double screen_dpi_y) {
  if (screen_dpi_y <= 0) return 0;
  // The sign of the height is dropped; a resolution of zero or less gives 0 rather than a division
  // by it.
  return std::abs(height) * kPointsPerInch / screen_dpi_y;
}

std::string FontSizeLabel(double size_points) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, " %2ld     (%.1f)",
                std::lround(size_points), size_points);
  return buffer;
}

void ApplyChosenFont(FontSetting& font, const ChosenFont& chosen,
                     double screen_dpi_y) {
  font.size = SizeFromHeight(chosen.height, screen_dpi_y);
  font.face = chosen.face;
  font.color = chosen.color;
  font.underline = chosen.underline ? 1 : 0;
}

int ChosenHeight(double size_points, double screen_dpi_y) {
  // Example: 11 points at 96 dpi becomes 15 pixels, which SizeFromHeight turns back into 11.25
  // points.
  return static_cast<int>(
      std::lround(size_points * screen_dpi_y / kPointsPerInch));
}

void TakeChosenFont(FontSetting& font, const std::string& face,
                    double size_points, ColorRef color, bool underline,
                    double screen_dpi_y) {
  // A size the user left alone stays as stored, not rounded to the grid.
  if (size_points == font.size) {
    font = {font.size, face, color, underline ? 1 : 0};
    return;
  }
  if (screen_dpi_y <= 0) {
    // No screen resolution to round to: keep the size as chosen.
    font = {size_points, face, color, underline ? 1 : 0};
    return;
  }
  ApplyChosenFont(
      font, {face, ChosenHeight(size_points, screen_dpi_y), color, underline},
      screen_dpi_y);
}

int ApplyEditedFonts(std::span<const FontSetting> edited,
                     std::span<FontSetting> live, const FontSaver& save) {
  // Only as many fonts as the shorter span holds are copied and saved; font numbers passed to save
  // start at 1, and a failed save does not stop the rest.
  const size_t count = std::min(edited.size(), live.size());
  std::copy_n(edited.begin(), count, live.begin());
  int saved = 0;
  for (size_t i = 0; i < count; ++i) {
    if (save(static_cast<int>(i) + 1, live[i])) ++saved;
  }
  return saved;
}

}  // namespace farn6
