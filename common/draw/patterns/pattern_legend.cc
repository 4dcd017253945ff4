/*
 * Lays the legend entries out as two-column rows on A4 pages and draws one page at a time. LayOut
 * depends only on the entries. LegendPageCount and DrawLegendPage both recompute it, so the
 * footer's page total agrees with the entries actually drawn. Page ties a canvas to a dpi mapping
 * whose origin is the paper's corner. DrawEntry draws each pattern twice, at true size and four
 * times wider, then the number, label and example beside it.
 */
#include "common/draw/patterns/pattern_legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/draw/mm_mapping.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/pen_width.h"
#include "common/draw/primitives.h"
#include "common/text/cp932.h"

namespace farn6 {

namespace {

constexpr double kMargin = 12.0;
constexpr double kTitleHeight = 12.0;  // the title and the space below it
constexpr double kFooterHeight = 8.0;
constexpr int kColumns = 2;
// (210 − 24) / 2 gives 93 mm per column.
constexpr double kColumnWidth = (kLegendPaperWidthMm - 2 * kMargin) / kColumns;
constexpr double kRowHeight = 21.0;
constexpr double kHeadingHeight = 8.0;
// The figure at true size in a box of the boring column's width, and beside
// it four times larger, where the fine marks can be told apart.
constexpr double kBoxWidth = 8.2;
constexpr double kBoxHeight = 18.0;
constexpr double kMagnified = 4.0;
constexpr double kBoxGap = 2.0;
constexpr double kTextGap = 2.5;
constexpr double kTitleText = 5.0;
constexpr double kHeadingText = 3.6;
constexpr double kNumberText = 3.4;
constexpr double kLabelText = 3.2;
constexpr double kExampleText = 2.6;
// The figures' strokes: a hairline a printer draws one or two pixels wide.
constexpr double kHairlineMm = 0.05;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kGrey = 0x606060;

struct Placed {
  int page = 1;
  size_t entry = 0;
  double x = 0, y = 0;  // top-left of its slot
};

double Top() { return kMargin + kTitleHeight; }
// The band from 24 mm to 277 mm holds 12 rows of 21 mm, so 24 patterns fit on a page without
// headings.
double Bottom() { return kLegendPaperHeightMm - kMargin - kFooterHeight; }

// Headings start a new row; a heading keeps its first row with it.
std::vector<Placed> LayOut(const std::vector<LegendEntry>& entries) {
  std::vector<Placed> placed;
  int page = 1;
  double y = Top();  // the next free line
  double row_y = Top();
  int column = kColumns;  // full: the next pattern opens a row
  const auto make_room = [&](double height) {
    // The 1e-9 tolerance lets a row ending exactly at Bottom stay on the page despite rounding
    // error.
    if (y + height > Bottom() + 1e-9 && y > Top()) {
      ++page;
      y = Top();
    }
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].heading) {
      make_room(kHeadingHeight + kRowHeight);
      placed.push_back({page, i, kMargin, y});
      y += kHeadingHeight;
      // Marking the row as full makes the next pattern open a fresh row below the heading.
      column = kColumns;
      continue;
    }
    if (column == kColumns) {
      make_room(kRowHeight);
      row_y = y;
      y += kRowHeight;
      column = 0;
    }
    placed.push_back({page, i, kMargin + column * kColumnWidth, row_y});
    ++column;
  }
  return placed;
}

class Page {
 public:
  // mapping_ is declared before painter_, so it is initialised first and can be passed to
  // painter_.
  explicit Page(Canvas& canvas)
      : canvas_(canvas),
        mapping_(MmMapping::FromDpi(canvas.DpiX(), canvas.DpiY(), 0, 0)),
        painter_(canvas_, mapping_) {}

  void Text(double x, double y, double height_mm, ColorRef color,
            const std::string& face, const std::string& text,
            HAlign h = HAlign::kLeft) {
    MakeFont(canvas_, color, mapping_.LengthY(height_mm), face);
    canvas_.SetTextAlign(h, VAlign::kTop);
    painter_.TextMm(x, y, text);
  }
  void Line(double x1, double y1, double x2, double y2, int width,
            ColorRef color) {
    painter_.PenLineMm(x1, y1, x2, y2, PenStyle::kSolid, width, color);
  }
  // The result is rounded to the nearest pixel and is at least 1. At 600 dpi, 0.1 mm gives 2.36 →
  // 2; at 96 dpi it gives 0.38 → 0, raised to 1.
  int Pixels(double mm) const {
    return std::max(
        1, static_cast<int>(std::lround(mm * canvas_.DpiY() / kMmPerInch)));
  }
  const MmPainter& painter() const { return painter_; }
  double dpi() const { return canvas_.DpiY(); }

 private:
  Canvas& canvas_;
  MmMapping mapping_;
  MmPainter painter_;
};

void Frame(Page& p, double x1, double y1, double x2, double y2) {
  const int width = p.Pixels(0.1);
  p.Line(x1, y1, x2, y1, width, kBlack);
  p.Line(x2, y1, x2, y2, width, kBlack);
  p.Line(x2, y2, x1, y2, width, kBlack);
  p.Line(x1, y2, x1, y1, width, kBlack);
}

void DrawEntry(Page& p, const LegendEntry& e, double x, double y,
               const std::string& face) {
  // The 18 mm box starts 1 mm into the slot and ends at 19 mm, inside the 21 mm row.
  const double by = y + 1.0;
  // A fine device widens every pen (DevicePenWidth): size it at that
  // resolution so it is not widened twice.
  const int pen = PatternPenWidth(PenResolution(p.dpi()));
  DrawPattern(p.painter(), e.number, x, by, x + kBoxWidth, by + kBoxHeight, 1.0,
              pen, e.color, 0);
  // The frame is drawn after the figure, so it lies on top of the figure's edge strokes.
  Frame(p, x, by, x + kBoxWidth, by + kBoxHeight);
  const double mx = x + kBoxWidth + kBoxGap;
  const double mw = kMagnified * kBoxWidth;
  DrawPattern(p.painter(), e.number, mx, by, mx + mw, by + kBoxHeight, 1.0, pen,
              e.color, 0);
  Frame(p, mx, by, mx + mw, by + kBoxHeight);

  // The text starts 45.5 mm into the 93 mm column.
  const double tx = mx + mw + kTextGap;
  char number[32];
  std::snprintf(number, sizeof number, "%ld", e.number);
  p.Text(tx, by + 1.0, kNumberText, kBlack, face, number);
  p.Text(tx, by + 6.0, kLabelText, e.color, face, e.label);
  p.Text(tx, by + 11.5, kExampleText, kGrey, face, e.example);
}

}  // namespace

int PatternPenWidth(double dpi) {
  // At 600 dpi, 0.05 mm gives 1.18 → 1; at 1200 dpi it gives 2.
  return std::max(
      1, static_cast<int>(std::lround(kHairlineMm * dpi / kMmPerInch)));
}

int LegendPageCount(const std::vector<LegendEntry>& entries) {
  const std::vector<Placed> placed = LayOut(entries);
  // With no entries the result is still one page.
  return placed.empty() ? 1 : placed.back().page;
}

void DrawLegendPage(Canvas& canvas, const std::vector<LegendEntry>& entries,
                    int page, const std::string& face) {
  Page p(canvas);
  const int pages = LegendPageCount(entries);
  p.Text(kLegendPaperWidthMm / 2, kMargin, kTitleText, kBlack, face,
         Utf8ToCp932("土質図模様の凡例"), HAlign::kCenter);
  p.Text(kLegendPaperWidthMm - kMargin, kMargin + 2, kExampleText, kGrey, face,
         Utf8ToCp932("左: 実寸 (幅 8.2 mm)　右: 4 倍"), HAlign::kRight);
  // Entries on other pages are skipped. A page number beyond the total draws only the title, the
  // note and the footer.
  for (const Placed& at : LayOut(entries)) {
    if (at.page != page) continue;
    const LegendEntry& e = entries[at.entry];
    if (e.heading) {
      p.Text(at.x, at.y + 1.5, kHeadingText, kBlack, face, e.title);
      // The rule runs to the right margin, across both columns.
      p.Line(at.x, at.y + kHeadingHeight - 1.5, kLegendPaperWidthMm - kMargin,
             at.y + kHeadingHeight - 1.5, p.Pixels(0.1), kGrey);
    } else {
      DrawEntry(p, e, at.x, at.y, face);
    }
  }
  char footer[32];
  std::snprintf(footer, sizeof footer, "%d / %d", page, pages);
  // The footer's top sits at 281 mm, inside the 8 mm band below Bottom.
  p.Text(kLegendPaperWidthMm / 2, kLegendPaperHeightMm - kMargin - 4,
         kExampleText, kGrey, face, footer, HAlign::kCenter);
}

}  // namespace farn6
