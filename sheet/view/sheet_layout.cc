/*
 * Draws the fixed form of the summary sheet through a SheetPainter, in sheet millimetres: row and
 * column lines, the title block, the heading values, the group-name column, the note line and the
 * consistency group's name. Fixed Japanese texts are written in UTF-8 and converted to CP932 by Sj
 * before they are drawn. ItemRow maps item numbers to the table rows that RowTop turns into
 * millimetres. DrawHeadingBlock selects fonts 1 and 2 itself and leaves font 2 selected, and
 * DrawConsistencyName leaves font 3 at 0.7 scale; the other functions draw in whatever font the
 * caller selected.
 */
#include "sheet/view/sheet_layout.h"

#include <string>

#include "common/text/cp932.h"

namespace farn6::sheet_layout {

namespace {

constexpr ColorRef kBlack = 0;

// Fixed texts of the form are written here in UTF-8.
std::string Sj(const char* utf8) { return Utf8ToCp932(utf8); }

// A group label with its first table row and its height in rows; fractions are allowed because
// RowTop takes a double.
struct GroupName {
  const char* text;
  double start_row;
  double rows;
};

// Each entry spans RowTop(start_row) to rows row heights further down; for example, {21.2, 2.6}
// covers rows 21.2 to 23.8.
constexpr GroupName kGroupNames[] = {
    {"一般", 3.0, 4.0},    {"粒度", 10.0, 5.0}, {" ", 17.0, 4.0},
    {"分類", 21.2, 2.6},   {"圧密", 25.0, 3.0}, {"一軸圧縮", 29.2, 3.6},
    {"せん断", 34.0, 4.0},
};

// The headings: survey title on the left, arrangement date and person in
// charge on the right of the labels at kHeadingLabelLeft.
constexpr double kTitleX = 18.0;
constexpr double kRightHeadingX = 135.0;
constexpr double kHeadingLabelLeft = 114.0;
constexpr double kHeadingGap = 1.0;
constexpr double kHeadingLine1 = 18.0;
constexpr double kHeadingLine2 = 27.5;

// Thick lines between the item groups.
constexpr int kGroupLines[] = {8, 17, 21, 24, 29, 33, 39};

// Linear search over the seven row indices of kGroupLines.
bool IsGroupLine(int i) {
  for (int g : kGroupLines) {
    if (g == i) return true;
  }
  return false;
}

}  // namespace

// Items 4 to 23 map to rows 2 to 21 (item - 2). Items 24 to 45 map to rows 23 to 44 (item - 1),
// because row 22 is the second row of item 23. Item 45 lands on row 44, which equals kTableRows,
// so it sits below the table. Item 3 and anything outside 1 to 45 give -1.
int ItemRow(int item) {
  if (item == 1) return 0;
  if (item == 2) return 1;
  if (item >= 4 && item <= 23) return item - 2;
  if (item >= 24 && item <= 45) return item - 1;
  return -1;
}

// Separators sit at the tops of rows 3 to 43. Rows in kGroupLines get solid full-width lines in
// the frame width; the others get dashed lines from the group column rightwards, in the row colour
// or in black when sys.black_row_lines is set.
void DrawFormLines(SheetPainter& painter, const SysSettings& sys) {
  const ColorRef row_color = sys.black_row_lines ? kBlack : sys.RowLineColor();
  for (int i = 3; i <= 43; ++i) {
    if (i == 22) continue;  // item 23 is one cell two rows high
    const double y = RowTop(i);
    if (IsGroupLine(i)) {
      painter.Line(kSheetLeft, y, kSheetRight, y, sys.frame_line_width, kBlack);
    } else {
      // Rows 35 and 37 start at the sub-item column, leaving the shear group's name cells
      // undivided.
      const double x1 = (i == 35 || i == 37) ? kSubItemLeft : kGroupColumnRight;
      painter.DashedLine(x1, y, kSheetRight, y, sys.row_line_dash,
                         sys.row_line_gap, sys.row_line_width, row_color);
    }
  }
  // Full-width frame lines at the table top, the top of row 2, the table bottom and the footer
  // line.
  for (double y : {kTableTop, RowTop(2), kTableBottom, kFooterLine}) {
    painter.Line(kSheetLeft, y, kSheetRight, y, sys.frame_line_width, kBlack);
  }
  // The group column's right edge runs from row 2 to the table bottom; the sub-item edge runs only
  // through rows 34 to 38.
  painter.Line(kGroupColumnRight, RowTop(2), kGroupColumnRight, kTableBottom,
               sys.column_line_width, kBlack);
  painter.Line(kSubItemLeft, RowTop(34), kSubItemLeft, RowTop(39),
               sys.column_line_width, kBlack);
  // k = 0 to 5 gives x = 42, 65, 88, 111, 134 and 157 mm.
  for (int k = 0; k <= 5; ++k) {
    const double x = kDataLeft + kDataColumnWidth * k;
    painter.Line(x, kTableTop, x, kTableBottom, sys.column_line_width, kBlack);
  }
}

void DrawHeadingBlock(SheetPainter& painter, const SheetData& data,
                      const SysSettings& sys) {
  // The title is spread in an 8 mm band centred on sys.title_position; the optional frame uses the
  // same band.
  const double title_y = sys.title_position;
  painter.SelectFont(1);
  painter.Spread(49.0, 133.0, title_y - 4, title_y + 4,
                 Sj("土質試験結果一覧表（基礎地盤）"));
  // The frame is drawn only when the header field is exactly "1".
  if (data.Header(header::kTitleFrame) == "1") {
    for (double y : {title_y - 4, title_y + 4}) {
      painter.Line(kSheetLeft, y, kSheetRight, y, sys.frame_line_width, kBlack);
    }
    for (double x : {34.0, 147.0}) {
      painter.Line(x, title_y - 4, x, title_y + 4, sys.column_line_width,
                   kBlack);
    }
  }
  for (auto [x1, x2] : {std::pair{16.0, 110.0}, std::pair{133.0, 180.0}}) {
    painter.DashedLine(x1, 20.0, x2, 20.0, sys.title_rule_dash,
                       sys.title_rule_gap, sys.title_rule_width, kBlack);
  }
  painter.SelectFont(2);
  const double h = painter.char_height();
  // Each label ends half a character height above its line; for a 4 mm font, 20 - 6 = 14, so the
  // label spans 14 to 18 mm.
  const double top20 = 20.0 - 1.5 * h;
  const double top30 = 30.0 - 1.5 * h;
  painter.Spread(1.0, 15.0, top20, top20 + h, Sj("調査件名"));
  painter.Spread(114.0, 132.0, top20, top20 + h, Sj("整理年月日"));
  painter.Spread(114.0, 132.0, top30, top30 + h, Sj("整理担当者"));
}

void DrawHeadings(SheetPainter& painter, const SheetData& data, bool form1,
                  double company_right) {
  // The survey title runs up to the label of the arrangement date, the date
  // and the person in charge up to the sheet's right edge.
  const double title_width = kHeadingLabelLeft - kHeadingGap - kTitleX;
  // The title box is 114 - 1 - 18 = 95 mm wide; the date and the engineer boxes are 180 - 135 = 45
  // mm wide.
  const double right_width = kSheetRight - kRightHeadingX;
  painter.FittedText(kTitleX, kHeadingLine1, title_width,
                     data.Header(header::kTitle1), HAlign::kLeft,
                     VAlign::kBaseline);
  if (!data.Header(header::kTitle2).empty()) {
    painter.FittedText(kTitleX, kHeadingLine2, title_width,
                       data.Header(header::kTitle2), HAlign::kLeft,
                       VAlign::kBaseline);
  }
  // Left-pads to two bytes with spaces: "5" becomes " 5", "" becomes two spaces, and "12" is
  // unchanged.
  auto right2 = [](const std::string& s) {
    return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
  };
  const std::string date = data.Header(header::kEra) +
                           right2(data.Header(header::kYear)) + Sj("年") +
                           right2(data.Header(header::kMonth)) + Sj("月") +
                           right2(data.Header(header::kDay)) + Sj("日");
  painter.FittedText(kRightHeadingX, kHeadingLine1, right_width, date,
                     HAlign::kLeft, VAlign::kBaseline);
  painter.FittedText(kRightHeadingX, kHeadingLine2, right_width,
                     data.Header(header::kEngineer), HAlign::kLeft,
                     VAlign::kBaseline);
  // The company box runs from the sheet's left edge to company_right, so it can end short of a
  // footer that shares its line.
  if (form1) {
    painter.FittedText(kSheetLeft, kCompanyTop, company_right - kSheetLeft,
                       data.Header(header::kCompany));
  }
}

void DrawGroupColumn(SheetPainter& painter, const SheetData& data, bool form1) {
  auto spread_rows = [&](const std::string& text, double start, double rows) {
    painter.SpreadVertical(kSheetLeft, kGroupColumnRight, RowTop(start),
                           RowTop(start) + rows * kRowHeight, text);
  };
  if (form1) {
    for (const GroupName& g : kGroupNames) {
      spread_rows(Sj(g.text), g.start_row, g.rows);
    }
  }
  // The vertical heading is drawn on every form, over rows 39.8 to 43.2.
  spread_rows(data.Header(header::kVerticalHeading), 39.8, 3.4);
}

void DrawNoteLine(SheetPainter& painter, const SheetData& data, bool form1) {
  if (form1) painter.Text(1.0, 255.3, Sj("特記事項"));
  painter.FittedText(
      kGroupColumnRight, kNoteBaseline, kSheetRight - kGroupColumnRight,
      data.Header(header::kSheetNote), HAlign::kLeft, VAlign::kBaseline);
}

void DrawConsistencyName(SheetPainter& painter) {
  // The name is drawn at 0.7 of font 3's size into a fixed millimetre band, and that font stays
  // selected.
  painter.SelectFont(3, 0.7);
  painter.SpreadVertical(kSheetLeft, kGroupColumnRight, 116.35227272727273,
                         136.16250000000002, Sj("コンシステンシ｜特性"));
}

}  // namespace farn6::sheet_layout
