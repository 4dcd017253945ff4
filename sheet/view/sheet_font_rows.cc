#include "sheet/view/sheet_font_rows.h"

namespace farn6 {

const std::array<FontRow, 6>& SheetFontRows() {
  // Built once, on the first call, and shared by every caller afterwards.
  static const std::array<FontRow, 6> rows = {{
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

}  // namespace farn6
