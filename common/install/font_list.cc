#include "sheet/view/sheet_font_form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/install/settings_files.h"

namespace farn6 {

const std::array<SheetFontRow, 6>& SheetFontRows() {
  static const std::array<SheetFontRow, 6> rows = {{
      {1067, "　タイトル", 1000, 1010, "最上部のタイトル"},
      {1068, "　見出し", 1001, 1011, "調査件名、整理年月日など"},
      {1131, "　試験名", 1002, 1021, "シート左側の項目名、試験名"},
      {1132, "　データ", 1003, 1013, "試験データの標準単一表示"},
      {1080, "　複数データ", 1004, 1014,
       "ひとつのデータ枠内に複数データを表示する時"},
      {1085, "　ページ", 1005, 1029, "フッタ ページ部分"},
  }};
  return rows;
}

int ChooserHeight(double size_points, double screen_dpi_y) {
  return static_cast<int>(size_points * screen_dpi_y / 72.0);
}

double SizeFromHeight(int height, double screen_dpi_y) {
  if (screen_dpi_y <= 0) return 0;
  return std::abs(height) * 72.0 / screen_dpi_y;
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

int WriteSheetFonts(const std::filesystem::path& folder,
                    const SheetFonts& fonts) {
  int written = 0;
  for (int n = 1; n <= 6; ++n) {
    if (WriteFontSetting(folder / FontFileName(n), fonts[n - 1])) ++written;
  }
  return written;
}

}  // namespace farn6
