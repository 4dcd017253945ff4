#include "sheet/view/sheet_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/draw/recording_canvas.h"
#include "common/install/settings_files.h"
#include "common/text/cp932.h"
#include "sheet/model/shw_file.h"
#include "sheet/view/sheet_layout.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
namespace sl = sheet_layout;

// At 254 dpi one millimetre is ten device units.
constexpr double kDpi = 254.0;

SysSettings Margins5() {
  SysSettings sys;
  sys.left_margin = 5;
  sys.top_margin = 5;
  sys.row_line_colour = "0x808080";
  return sys;
}

SheetFonts Fonts() {
  SheetFonts fonts;
  for (int i = 0; i < 6; ++i) fonts[i].face = "F" + std::to_string(i + 1);
  return fonts;
}

// Device y of a sheet y with margins 5/5.
int DevY(double y) { return static_cast<int>((5 + 5 + y) * 10); }
int DevX(double x) { return static_cast<int>((5 + x) * 10); }

bool HasLineAt(const RecordingCanvas& log, int y) {
  return std::any_of(log.lines.begin(), log.lines.end(), [&](const auto& l) {
    return l.from.y == y && l.to.y == y;
  });
}

std::vector<RecordingCanvas::LineCall> LinesAt(const RecordingCanvas& log,
                                               int y) {
  std::vector<RecordingCanvas::LineCall> out;
  for (const auto& l : log.lines) {
    if (l.from.y == y && l.to.y == y) out.push_back(l);
  }
  return out;
}

const RecordingCanvas::TextCall* FindText(const RecordingCanvas& log,
                                          const std::string& text) {
  for (const auto& t : log.texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

// A data item laid out left-aligned 2 mm into the column, as real numbers.
void LeftAlignedItem(SheetData& data, int k, const char* name = "") {
  data.formats.Set(k, 1, name);
  data.formats.Set(k, 13, "2");
  data.formats.Set(k, 14, "0");
  data.formats.Set(k, 15, "2");
  data.formats.Set(k, 16, "20");
  data.formats.Set(k, 17, "6");
  data.formats.Set(k, 18, "1");
  data.formats.Set(k, 19, "7");
}

TEST(SheetRendererTest, TableCornerSitsAtTheMargins) {
  RecordingCanvas log(kDpi);
  SheetData data;
  RenderSheetPage(log, data, Margins5(), Fonts(), 1, {});
  // The table's top line: 6 mm from the paper's left, 40 mm from its top.
  const auto top = LinesAt(log, 400);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].from.x, 60);
  EXPECT_EQ(top[0].to.x, 1850);
  EXPECT_EQ(top[0].pen.width, 2);
  // The bottom line of the footer block and the column lines.
  EXPECT_TRUE(HasLineAt(log, DevY(268.5)));
  for (int k = 0; k <= 5; ++k) {
    const int x = DevX(42 + 23 * k);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                            [&](const auto& l) {
                              return l.from.x == x && l.to.x == x &&
                                     l.from.y == 400 && l.to.y == DevY(253.5);
                            }))
        << "column line " << k;
  }
}

// On a paper smaller than the form, everything is drawn inside a clip of
// the paper (from its corner); without a paper there is no clip. The form
// needs its right edge and footer line past the margins.
TEST(SheetRendererTest, APaperSmallerThanTheFormClipsThePage) {
  SheetData data;
  RenderOptions b5;
  b5.paper_width_mm = 182;
  b5.paper_height_mm = 257;
  RecordingCanvas log(kDpi);
  RenderSheetPage(log, data, Margins5(), Fonts(), 1, b5);
  ASSERT_EQ(log.clips.size(), 1u);
  EXPECT_EQ(log.clips[0].left, 0);
  EXPECT_EQ(log.clips[0].top, 0);
  EXPECT_EQ(log.clips[0].right, static_cast<int>(182 * kDpi / 25.4));
  EXPECT_EQ(log.clips[0].bottom, static_cast<int>(257 * kDpi / 25.4));
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.clip_depth(), 0);  // popped when the page is done

  RecordingCanvas unbounded(kDpi);
  RenderSheetPage(unbounded, data, Margins5(), Fonts(), 1, {});
  EXPECT_TRUE(unbounded.clips.empty());

  const FormExtentMm form = SheetFormExtent(Margins5());
  EXPECT_DOUBLE_EQ(form.width, 5 + sl::kSheetRight);
  EXPECT_DOUBLE_EQ(form.height, 5 + 5 + sl::kFooterLine);
  EXPECT_GT(form.width, 182 - 10);  // B5 with 10 mm margins would cut it
}

TEST(SheetRendererTest, RowSeparatorsByKind) {
  RecordingCanvas log(kDpi);
  SheetData data;
  SysSettings sys = Margins5();
  sys.row_line_dash = 3;
  sys.row_line_gap = 2;
  RenderSheetPage(log, data, sys, Fonts(), 1, {});
  struct Case {
    int i;
    const char* kind;
    int first_x;  // device x where the line starts
  };
  const Case cases[] = {
      {3, "dashed", DevX(9.0)},
      {8, "solid", DevX(1.0)},
      {22, "none", 0},
      {35, "dashed", DevX(24.5)},
      {37, "dashed", DevX(24.5)},
      {36, "dashed", DevX(9.0)},
      {39, "solid", DevX(1.0)},
  };
  for (const auto& c : cases) {
    const auto lines = LinesAt(log, DevY(sl::RowTop(c.i)));
    const std::string kind = c.kind;
    if (kind == "none") {
      EXPECT_TRUE(lines.empty()) << "row " << c.i;
      continue;
    }
    ASSERT_FALSE(lines.empty()) << "row " << c.i;
    EXPECT_EQ(lines.front().from.x, c.first_x) << "row " << c.i;
    if (kind == "solid") {
      EXPECT_EQ(lines.size(), 1u) << "row " << c.i;
      EXPECT_EQ(lines.front().pen.color, 0u);
    } else {
      EXPECT_GT(lines.size(), 100u) << "row " << c.i;
      EXPECT_EQ(lines.front().to.x - lines.front().from.x, 3);
      EXPECT_EQ(lines[1].from.x - lines.front().from.x, 5);
      EXPECT_EQ(lines.front().pen.color, Rgb(0x80, 0x80, 0x80));
    }
  }
}

TEST(SheetRendererTest, GapZeroAndBlackRowLines) {
  RecordingCanvas log(kDpi);
  SheetData data;
  SysSettings sys = Margins5();
  sys.row_line_gap = 0;
  sys.black_row_lines = 1;
  RenderSheetPage(log, data, sys, Fonts(), 1, {});
  const auto lines = LinesAt(log, DevY(sl::RowTop(3)));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].from.x, DevX(9.0));
  EXPECT_EQ(lines[0].to.x, DevX(180.0));
  EXPECT_EQ(lines[0].pen.color, 0u);
}

// Counts the lines drawn but keeps only the first few thousand, so a
// runaway stroke loop fails the test instead of exhausting memory.
class CountingCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void Line(DevPoint from, DevPoint to, const Pen& pen) override {
    if (++line_count < 5000) RecordingCanvas::Line(from, to, pen);
  }
  long long line_count = 0;
};

// A settings file with a gap of 2147483647 once overflowed the stroke loop
// and drew a million strokes on every row line; with absurd widths every
// rule became a block. Read through the real reader, the page stays small.
TEST(SheetRendererTest, AbsurdLineSettingsFromTheFileDrawABoundedPage) {
  std::vector<std::string> lines(71);
  lines[0] = "300";
  lines[31] = "2147483647";  // frame lines
  lines[33] = "99999999";    // title rule width
  lines[34] = "1";
  lines[35] = "2147483647";
  lines[36] = "1";  // row separators
  lines[37] = "1";
  lines[38] = "2147483647";
  lines[57] = "5";
  lines[58] = "5";
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  testing::ScratchDir dir;
  testing::WriteWholeFile(dir / "Sys.ndx", text);
  SysSettings sys;
  ASSERT_TRUE(ReadSysSettings(dir / "Sys.ndx", sys));

  CountingCanvas log(kDpi);
  SheetData data;
  RenderSheetPage(log, data, sys, Fonts(), 1, {});
  EXPECT_LT(log.line_count, 1000);
  // A one-unit stroke every 1 + 999 units along the row separator.
  const auto row = LinesAt(log, DevY(sl::RowTop(3)));
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].from.x, DevX(9.0));
  EXPECT_EQ(row[0].to.x, DevX(9.0) + 1);
  EXPECT_EQ(row[1].from.x, DevX(9.0) + 1000);
  int widest = 0;
  for (const auto& l : log.lines) widest = std::max(widest, l.pen.width);
  EXPECT_LE(widest, 50);
}

TEST(SheetRendererTest, PrePrintedFormHasLinesOnScreenOnly) {
  SheetData data;
  data.SetHeader(header::kSheetForm, "1");
  data.SetHeader(header::kTitle1, Sjis("件名"));
  struct Case {
    bool printing;
    bool lines;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    RecordingCanvas log(kDpi, c.printing);
    RenderOptions options;
    options.printing = c.printing;
    RenderSheetPage(log, data, Margins5(), Fonts(), 1, options);
    EXPECT_EQ(!log.lines.empty(), c.lines) << c.printing;
    // Contents are drawn either way; the printed form's texts are not.
    EXPECT_NE(FindText(log, Sjis("件名")), nullptr);
    EXPECT_EQ(FindText(log, Sjis("特")), nullptr);
  }
  // Forcing form 1 brings the form back on paper.
  RecordingCanvas log(kDpi, true);
  RenderOptions options;
  options.printing = true;
  options.form = 1;
  RenderSheetPage(log, data, Margins5(), Fonts(), 1, options);
  EXPECT_TRUE(HasLineAt(log, 400));
}

// Where the fixed texts and headings of the printed form go: the first
// character of each, its font and how it is anchored.
TEST(SheetRendererTest, HeadingsAndFixedTextsOfTheForm) {
  SheetData data;
  data.SetHeader(header::kTitle1, "TITLE1");
  data.SetHeader(header::kTitle2, "TITLE2");
  data.SetHeader(header::kEra, Sjis("平成"));
  data.SetHeader(header::kYear, "30");
  data.SetHeader(header::kMonth, "1");
  data.SetHeader(header::kDay, "5");
  data.SetHeader(header::kEngineer, "ENGINEER");
  data.SetHeader(header::kCompany, "COMPANY");
  data.SetHeader(header::kSheetNote, "NOTE");
  data.SetHeader(header::kVerticalHeading, Sjis("その他"));
  data.SetHeader(header::kTitleFrame, "1");
  SysSettings sys = Margins5();
  sys.title_position = 8;
  RecordingCanvas log(kDpi);
  RenderSheetPage(log, data, sys, Fonts(), 1, {});

  const double h = 3.5;   // 10 pt at 254 dpi, 35 units
  const double h7 = 2.4;  // the consistency name at 0.7 times: 24 units
  struct Case {
    const char* text;  // UTF-8
    double x, y;
    VAlign v;
    const char* face;
    int height;
  };
  const Case cases[] = {
      {"土", 49.0, 8 - h / 2, VAlign::kTop, "F1", 35},
      {"調", 1.0, 20 - 1.5 * h, VAlign::kTop, "F2", 35},
      {"整", 114.0, 20 - 1.5 * h, VAlign::kTop, "F2", 35},
      {"TITLE1", 18.0, 18.0, VAlign::kBaseline, "F2", 35},
      {"TITLE2", 18.0, 27.5, VAlign::kBaseline, "F2", 35},
      {"平成30年 1月 5日", 135.0, 18.0, VAlign::kBaseline, "F2", 35},
      {"ENGINEER", 135.0, 27.5, VAlign::kBaseline, "F2", 35},
      {"COMPANY", 1.0, 270.1, VAlign::kTop, "F2", 35},
      {"特記事項", 1.0, 255.3, VAlign::kTop, "F3", 35},
      {"NOTE", 9.0, 267.0, VAlign::kBaseline, "F3", 35},
      {"そ", (1 + 9 - h) / 2, sl::RowTop(39.8), VAlign::kTop, "F3", 35},
      {"粒", (1 + 9 - h) / 2, sl::RowTop(10.0), VAlign::kTop, "F3", 35},
      // Ten characters 2.4 mm high need more than the 19.8 mm band: the
      // name is shrunk to 1.9 mm (19 units) to fit it.
      {"コ", (1 + 9 - h7 * 19 / 24) / 2, 116.35227272727273, VAlign::kTop, "F3",
       19},
  };
  for (const auto& c : cases) {
    const auto* t = FindText(log, Sjis(c.text));
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->at, (DevPoint{DevX(c.x), DevY(c.y)})) << c.text;
    EXPECT_EQ(t->v, c.v) << c.text;
    EXPECT_EQ(t->font.face, c.face) << c.text;
    EXPECT_EQ(t->font.height, c.height) << c.text;
  }
  // "整理担当者" is the second text starting with its first character.
  int seiri = 0;
  for (const auto& t : log.texts) {
    if (t.text == Sjis("整") && t.at.x == DevX(114.0)) {
      EXPECT_TRUE(t.at.y == DevY(20 - 1.5 * h) || t.at.y == DevY(30 - 1.5 * h));
      ++seiri;
    }
  }
  EXPECT_EQ(seiri, 2);

  // The title frame: full-width lines 4 mm above and below the title's
  // centre and two verticals between them.
  for (double y : {4.0, 12.0}) {
    const auto at = LinesAt(log, DevY(y));
    ASSERT_EQ(at.size(), 1u) << y;
    EXPECT_EQ(at[0].from.x, DevX(1.0));
    EXPECT_EQ(at[0].to.x, DevX(180.0));
  }
  for (double x : {34.0, 147.0}) {
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                            [&](const auto& l) {
                              return l.from.x == DevX(x) &&
                                     l.from.y == DevY(4.0) &&
                                     l.to.y == DevY(12.0);
                            }))
        << x;
  }
  // The heading rules at y = 20: dashed, from x = 16 and from x = 133.
  const auto rules = LinesAt(log, DevY(20.0));
  ASSERT_GT(rules.size(), 100u);
  EXPECT_EQ(rules.front().from.x, DevX(16.0));
  EXPECT_EQ(rules.front().to.x - rules.front().from.x, sys.title_rule_dash);
  EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const auto& l) {
    return l.from.x == DevX(133.0);
  }));
  EXPECT_TRUE(std::none_of(rules.begin(), rules.end(), [&](const auto& l) {
    return l.to.x > DevX(110.0) && l.from.x < DevX(133.0);
  }));

  // Without field 2 of the title, field 1 stays at 18 mm and no frame.
  data.SetHeader(header::kTitle2, "");
  data.SetHeader(header::kTitleFrame, "0");
  RecordingCanvas plain(kDpi);
  RenderSheetPage(plain, data, sys, Fonts(), 1, {});
  EXPECT_EQ(FindText(plain, "TITLE1")->at.y, DevY(18.0));
  EXPECT_TRUE(LinesAt(plain, DevY(4.0)).empty());
}

TEST(SheetRendererTest, ItemNamesFollowTheFormBits) {
  SheetData data;
  LeftAlignedItem(data, 10, "NAME10");
  data.formats.Set(10, 19, "5");  // printed form only, data shown
  data.tests.Set(1, 2, "1.0");
  data.tests.Set(1, 10, "2.5");
  for (const char* form : {"0", "1"}) {
    RecordingCanvas log(kDpi);
    data.SetHeader(header::kSheetForm, form);
    RenderSheetPage(log, data, Margins5(), Fonts(), 1, {});
    EXPECT_EQ(FindText(log, "NAME10") != nullptr, std::string(form) == "0");
    EXPECT_NE(FindText(log, "   2.5"), nullptr) << form;
  }
}

TEST(SheetRendererTest, ValuesGoToTheirColumnsAndRows) {
  SheetData data;
  LeftAlignedItem(data, 10);
  // Column table: page 2, column 3 shows sample 5.
  data.columns.Set(9, 1, "5");
  data.tests.Set(5, 2, "3");
  data.tests.Set(5, 10, "1.25");
  RecordingCanvas log(kDpi);
  RenderSheetPage(log, data, Margins5(), Fonts(), 2, {});
  const auto* t = FindText(log, "   1.2");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->at.x, DevX(42 + 46 + 2));
  EXPECT_EQ(t->font.face, "F4");
  // Vertically centred in item 10's row (row 8).
  const double h = t->font.height / 10.0;
  EXPECT_EQ(t->at.y, DevY((2 * sl::RowTop(8) + sl::kRowHeight - h) / 2));
  // Page 1 shows none of it.
  RecordingCanvas page1(kDpi);
  RenderSheetPage(page1, data, Margins5(), Fonts(), 1, {});
  EXPECT_EQ(FindText(page1, "   1.2"), nullptr);
}

// Grain sizes in the standard rows: stone, gravel, sand, silt (item 13,
// row 11) and clay (item 14). Without clay, silt + clay is one value drawn
// across the silt/clay boundary.
TEST(SheetRendererTest, SiltValueSitsOnTheRowBoundary) {
  SheetData data;
  SysSettings sys = Margins5();
  sys.silt_row = 13;
  for (int k = 10; k <= 17; ++k) LeftAlignedItem(data, k);
  data.tests.Set(1, 2, "1");
  // Fields after clay that a wrong window would add up to 100.
  data.tests.Set(1, 15, "60");
  data.tests.Set(1, 16, "40");
  struct Case {
    const char* fractions[4];  // items 10 to 13
    const char* clay;
    const char* align;  // data alignment of item 13
    bool on_boundary;
  };
  const Case cases[] = {
      {{"0", "5", "25", "70.004"}, "", "0", true},
      {{"0", "5", "25", "70.004"}, "", "2", true},
      {{"0", "5", "25", "70.02"}, "", "0", false},  // off by more than 0.01
      {{"0", "5", "25", "70"}, "0", "0", false},    // clay was measured
      {{"", "5", "25", "70"}, "", "0", true},       // no stone is none
      {{"0", "5", "25", "70.004"}, "", "1", true},  // spread text
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) data.tests.Set(1, 10 + i, c.fractions[i]);
    data.tests.Set(1, 14, c.clay);
    data.formats.Set(13, 14, c.align);
    RecordingCanvas log(kDpi);
    RenderSheetPage(log, data, sys, Fonts(), 1, {});
    const std::string label =
        std::string(c.fractions[3]) + "/" + c.clay + "/" + c.align;
    const double row_top = sl::RowTop(11);
    const RecordingCanvas::TextCall* t = nullptr;
    for (const auto& text : log.texts) {
      // The silt value in column 1 (its first character when spread).
      if (text.at.x >= DevX(42) && text.at.x < DevX(65) &&
          text.at.y > DevY(row_top) - 30 &&
          text.at.y < DevY(row_top + 2 * sl::kRowHeight)) {
        t = &text;
        break;
      }
    }
    ASSERT_NE(t, nullptr) << label;
    const double h = t->font.height / 10.0;
    double top = row_top + (sl::kRowHeight - h) / 2;  // centred in its row
    if (c.on_boundary) {
      top = std::string(c.align) == "1"
                ? row_top + (h + 1) / 2 + (sl::kRowHeight - h) / 2
                : row_top + sl::kRowHeight - h / 2;
    }
    EXPECT_EQ(t->at.y, DevY(top)) << label;
    // On the boundary the row line gives way under the value, inside the
    // cell: a white band across the boundary, drawn after the lines and
    // before the value.
    const RecordingCanvas::ShapeCall* band = nullptr;
    for (const auto& shape : log.shapes) {
      if (shape.kind == RecordingCanvas::ShapeCall::Kind::kRectangle &&
          shape.brush == Brush::Solid(Rgb(255, 255, 255)))
        band = &shape;
    }
    if (!c.on_boundary) {
      EXPECT_EQ(band, nullptr) << label;
      continue;
    }
    ASSERT_NE(band, nullptr) << label;
    const int boundary = DevY(row_top + sl::kRowHeight);
    EXPECT_LT(band->bounds.top, boundary) << label;
    EXPECT_GT(band->bounds.bottom, boundary) << label;
    // Edge to edge, leaving no stub of the row line; the column lines at
    // both edges are drawn whole again over the band.
    EXPECT_EQ(band->bounds.left, DevX(42)) << label;
    EXPECT_EQ(band->bounds.right, DevX(42 + 23)) << label;
    for (int x : {DevX(42), DevX(42 + 23)}) {
      EXPECT_TRUE(std::any_of(
          log.lines.begin(), log.lines.end(),
          [&](const auto& l) {
            return l.from.x == x && l.to.x == x && l.seq > band->seq &&
                   std::min(l.from.y, l.to.y) <= band->bounds.top &&
                   std::max(l.from.y, l.to.y) >= band->bounds.bottom;
          }))
          << label << " column line at " << x;
    }
    EXPECT_LT(band->seq, t->seq) << label;
    for (const auto& line : log.lines) {
      if (line.from.y == boundary && line.from.x < band->bounds.right &&
          line.to.x > band->bounds.left) {
        EXPECT_LT(line.seq, band->seq) << label;
      }
    }
  }
}

// Multiple values in one cell: positions for n = 1 to 4.
TEST(SheetRendererTest, StackedValuesShareTheCell) {
  const double qw = 11.5, qh = sl::kRowHeight / 2;
  struct Case {
    int n;
    std::vector<std::pair<double, double>> boxes;  // left, top offsets
  };
  const Case cases[] = {
      {1, {{0, 0}}},
      {2, {{0, 0}, {qw, qh}}},
      {3, {{0, 0}, {qw, 0}, {qw / 2, qh}}},
      {4, {{0, 0}, {qw, 0}, {0, qh}, {qw, qh}}},
  };
  for (const auto& c : cases) {
    SheetData data;
    data.SetHeader(header::kMultiData, "1");
    LeftAlignedItem(data, 10);
    data.formats.Set(10, 15, "3");
    data.columns.Set(1, 1, "1");
    data.columns.Set(1, 2, "2");
    data.columns.Set(1, 3, "3");
    data.columns.Set(1, 4, "4");
    for (int q = 1; q <= 4; ++q) data.tests.Set(q, 2, "1");
    for (int q = 1; q <= c.n; ++q) {
      data.tests.Set(q, 10, std::to_string(q) + ".0");
    }
    EXPECT_EQ(StackCounts(data, 1)[10], c.n >= 2 ? c.n : 0);
    RecordingCanvas log(kDpi);
    RenderSheetPage(log, data, Margins5(), Fonts(), 1, {});
    for (int q = 1; q <= c.n; ++q) {
      const auto* t = FindText(log, "   " + std::to_string(q) + ".0");
      ASSERT_NE(t, nullptr) << c.n << "/" << q;
      EXPECT_EQ(t->font.face, c.n >= 2 ? "F5" : "F4");
      const double h = t->font.height / 10.0;
      const double box_h = c.n == 1 ? sl::kRowHeight : qh;
      const double left = 42 + c.boxes[q - 1].first + (c.n > 1 ? 1.0 : 3.0);
      const double top = sl::RowTop(8) + c.boxes[q - 1].second;
      EXPECT_EQ(t->at.x, DevX(left)) << c.n << "/" << q;
      EXPECT_EQ(t->at.y, DevY(top + (box_h - h) / 2)) << c.n << "/" << q;
    }
  }
}

// Item 34 (test conditions): "CU-" is drawn as CU with a bar over it, two
// characters long, in single and in multiple mode.
TEST(SheetRendererTest, Item34DrawsTheTextBeforeTheDashWithABar) {
  // One character of the 10 pt data fonts at 254 dpi: 35 units, 3.5 mm.
  const double w = 3.5;
  struct Case {
    const char* value;  // UTF-8
    const char* align;
    bool multiple;
    const char* drawn;  // UTF-8; the text left of the dash
    double bar_x;       // sheet mm; 0 for no bar
  };
  const Case cases[] = {
      {"CU-", "0", false, "CU", 44.0},
      {"CU-", "2", false, "CU", 53.0 - 2 * w / 4},
      {"ＣＵ三軸－", "2", false, "ＣＵ三軸", 53.0 - 8 * w / 4},
      {"ＣＵ三軸－", "0", true, "ＣＵ三軸", 44.0},  // the cell alone
      {"CU-", "2", true, "CU", 53.5 - 2 * w / 4},   // stacked: cell centre
      {"UU", "0", false, "    UU", 0},
      {"-", "0", false, "     -", 0},  // nothing before the dash
  };
  for (const auto& c : cases) {
    SheetData data;
    data.SetHeader(header::kMultiData, c.multiple ? "1" : "0");
    data.formats.Set(34, 13, "0");
    data.formats.Set(34, 14, c.align);
    data.formats.Set(34, 15, "2");
    data.formats.Set(34, 16, "20");
    data.formats.Set(34, 17, "6");
    data.formats.Set(34, 19, "7");
    data.columns.Set(1, 1, "1");
    data.tests.Set(1, 2, "1");
    data.tests.Set(1, 34, Sjis(c.value));
    RecordingCanvas log(kDpi);
    RenderSheetPage(log, data, Margins5(), Fonts(), 1, {});
    const auto* t = FindText(log, Sjis(c.drawn));
    ASSERT_NE(t, nullptr) << c.value << " " << c.align;
    const double top = sl::RowTop(33);
    const int text_top =
        DevY((2 * top + sl::kRowHeight - t->font.height / 10.0) / 2);
    EXPECT_EQ(t->at.y, text_top) << c.value;
    std::vector<RecordingCanvas::LineCall> bars;
    for (const auto& l : log.lines) {
      if (l.from.y == text_top && l.to.y == text_top) bars.push_back(l);
    }
    if (c.bar_x == 0) {
      EXPECT_TRUE(bars.empty()) << c.value;
      continue;
    }
    ASSERT_EQ(bars.size(), 1u) << c.value << " " << c.align;
    EXPECT_EQ(bars[0].from.x, DevX(c.bar_x)) << c.value << " " << c.align;
    EXPECT_EQ(bars[0].to.x, DevX(c.bar_x + 2 * w)) << c.value;
    EXPECT_EQ(bars[0].pen.width, Margins5().column_line_width);
  }
}

TEST(SheetRendererTest, Item23SplitsOverItsTwoRows) {
  struct Case {
    const char* value;
    std::vector<std::pair<std::string, double>> parts;  // text, rows down
  };
  const Case cases[] = {
      {"SM", {{"      SM", 0}}},
      {"SM@S-F", {{"      SM", 0}, {"S-F", 1.0}}},
      {"a@b@c", {{"       a", 0}, {"b", 0.6}, {"c", 1.2}}},
  };
  for (const auto& c : cases) {
    SheetData data;
    data.formats.Set(23, 14, "0");
    data.formats.Set(23, 15, "1");
    data.formats.Set(23, 19, "7");
    data.tests.Set(1, 2, "1");
    data.tests.Set(1, 23, c.value);
    RecordingCanvas log(kDpi);
    RenderSheetPage(log, data, Margins5(), Fonts(), 1, {});
    for (const auto& [text, rows] : c.parts) {
      const auto* t = FindText(log, text);
      ASSERT_NE(t, nullptr) << c.value << ": " << text;
      const double h = t->font.height / 10.0;
      const double top = sl::RowTop(21) + rows * sl::kRowHeight;
      EXPECT_EQ(t->at.y, DevY(top + (sl::kRowHeight - h) / 2)) << text;
    }
  }
}

TEST(SheetRendererTest, DepthRangeAndSampleNumberInTheTopBlock) {
  SheetData data;
  data.formats.Set(2, 16, "20");
  data.formats.Set(2, 17, "11");
  data.formats.Set(2, 14, "0");
  data.formats.Set(2, 19, "7");
  data.formats.Set(1, 19, "7");
  data.formats.Set(1, 17, "4");
  data.formats.Set(1, 16, "20");
  data.tests.Set(1, 1, "T1");
  data.tests.Set(1, 2, "1.5");
  data.tests.Set(1, 3, "2");
  data.tests.Set(2, 2, "3");
  SysSettings sys = Margins5();
  sys.depth_prefix_gl = 1;
  RecordingCanvas log(kDpi);
  RenderSheetPage(log, data, sys, Fonts(), 1, {});
  EXPECT_NE(FindText(log, Sjis("GL1.50～2.00")), nullptr);
  EXPECT_NE(FindText(log, Sjis("     3.00～")), nullptr);  // column 2
  const auto* number = FindText(log, "  T1");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->at.x, DevX(42));
}

TEST(SheetRendererTest, ItemNameHalfRowLowerAndBitmaps) {
  SheetData data;
  for (int k : {35, 36}) {
    data.formats.Set(k, 1, "N" + std::to_string(k));
    data.formats.Set(k, 2, "0");
    data.formats.Set(k, 3, "16");
    data.formats.Set(k, 5, "V" + std::to_string(k));
    data.formats.Set(k, 7, "20");
    data.formats.Set(k, 19, "7");
  }
  data.formats.Set(36, 9, "bmpname");
  data.formats.Set(36, 10, "2");
  data.formats.Set(36, 11, "25");
  data.formats.Set(36, 12, "31");
  RecordingCanvas log(kDpi);
  RenderOptions options;
  options.item_bitmap_folder = "/no/such/folder";
  RenderSheetPage(log, data, Margins5(), Fonts(), 1, options);
  const auto* n35 = FindText(log, "N35");
  const auto* n36 = FindText(log, "N36");
  const auto* v35 = FindText(log, "V35");
  ASSERT_TRUE(n35 && n36 && v35);
  EXPECT_EQ(
      n36->at.y - n35->at.y,
      DevY(sl::RowTop(35)) - DevY(sl::RowTop(34)) -
          (DevY(sl::RowTop(34) + sl::kRowHeight / 2) - DevY(sl::RowTop(34))));
  EXPECT_LT(v35->at.y, n35->at.y);  // the variable name stays in its row
  // The missing bitmap draws nothing and the page goes on to the footer.
  EXPECT_TRUE(log.bitmaps.empty());
  EXPECT_NE(FindText(log, Sjis("特記事項")), nullptr);

  // A readable bitmap fills the box's width, aspect kept, centred.
  RecordingCanvas with_bitmap(kDpi);
  with_bitmap.bitmap_size = {60, 20};
  RenderSheetPage(with_bitmap, data, Margins5(), Fonts(), 1, options);
  ASSERT_EQ(with_bitmap.bitmaps.size(), 1u);
  const DevRect r = with_bitmap.bitmaps[0].dest;
  EXPECT_EQ(with_bitmap.bitmaps[0].path, "/no/such/folder/bmpname.bmp");
  EXPECT_EQ(r.left, DevX(34));
  EXPECT_EQ(r.right, DevX(40));
  EXPECT_EQ(r.bottom - r.top, 20);
  EXPECT_NEAR((r.top + r.bottom) / 2.0,
              (DevY(sl::RowTop(35)) + DevY(sl::RowTop(36))) / 2.0, 1.0);

  // Bitmap files copied from Windows keep their own case.
  testing::ScratchDir folder;
  testing::WriteWholeFile(folder / "BmpName.BMP", "BM");
  options.item_bitmap_folder = folder.path().string();
  RecordingCanvas found(kDpi);
  found.bitmap_size = {60, 20};
  RenderSheetPage(found, data, Margins5(), Fonts(), 1, options);
  ASSERT_EQ(found.bitmaps.size(), 1u);
  EXPECT_EQ(found.bitmaps[0].path, (folder / "BmpName.BMP").string());
}

TEST(SheetRendererTest, AFontThatCannotBeMadeIsReportedOnce) {
  SheetData data;
  data.SetHeader(header::kTitle1, "T");
  RecordingCanvas log(kDpi);
  log.refused_faces = {"F3"};
  const Messages messages =
      RenderSheetPage(log, data, Margins5(), Fonts(), 1, {});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(MessageText(messages[0]), "Can't create font");
  EXPECT_NE(FindText(log, "T"), nullptr);  // the page is drawn anyway
}

TEST(SheetRendererTest, FooterFromThePaperOrBelowTheLine) {
  SheetData data;
  data.SetHeader(header::kFooterBefore, "-");
  data.SetHeader(header::kFooterFirstPage, "1");
  data.SetHeader(header::kFooterAfter, "-");
  data.SetHeader(header::kFooterLeft, "20");
  data.SetHeader(header::kFooterCentre, "105");
  data.SetHeader(header::kFooterTop, "280");
  data.SetHeader(header::kFooterBelowLine, "2.0");
  data.columns.Set(13, 1, "1");
  struct Case {
    const char* vertical;
    const char* horizontal;
    DevPoint at;
    HAlign align;
  };
  const Case cases[] = {
      {"0", "0", {200, (5 + 280) * 10}, HAlign::kLeft},
      {"1", "1", {1050, (5 + 5 + 267 + 2) * 10}, HAlign::kCenter},
  };
  for (const auto& c : cases) {
    data.SetHeader(header::kFooterVerticalMode, c.vertical);
    data.SetHeader(header::kFooterHorizontalMode, c.horizontal);
    RecordingCanvas log(kDpi);
    RenderSheetPage(log, data, Margins5(), Fonts(), 3, {});
    const auto* t = FindText(log, "-3-");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->at, c.at) << c.vertical;
    EXPECT_EQ(t->h, c.align);
    EXPECT_EQ(t->font.face, "F6");
  }
}

TEST(ColumnSamplesTest, EmptyColumnTableShowsTheFirstSamplesOnPageOne) {
  SheetData data;
  EXPECT_EQ(ColumnSamples(data, 1, 3, false), (std::array<int, 4>{3, 0, 0, 0}));
  EXPECT_EQ(ColumnSamples(data, 1, 3, true),
            (std::array<int, 4>{9, 10, 11, 12}));
  EXPECT_EQ(ColumnSamples(data, 2, 3, false), (std::array<int, 4>{}));
  data.columns.Set(7, 1, "12");
  data.columns.Set(7, 2, "abc");
  data.columns.Set(7, 3, "-2");
  EXPECT_EQ(ColumnSamples(data, 2, 1, true), (std::array<int, 4>{12, 0, 0, 0}));
  EXPECT_EQ(ColumnSamples(data, 1, 1, false), (std::array<int, 4>{}));
}

// The count of an item row is that of the first column holding more than
// one value; a column with one value before it does not decide.
TEST(StackCountsTest, FirstColumnWithSeveralValuesDecides) {
  SheetData data;
  data.SetHeader(header::kMultiData, "1");
  for (int f = 1; f <= 4; ++f) {
    data.columns.Set(1, f, std::to_string(f));      // samples 1-4
    data.columns.Set(2, f, std::to_string(4 + f));  // samples 5-8
    data.columns.Set(3, f, std::to_string(8 + f));  // samples 9-12
  }
  auto fill = [&](int item, int first_sample, int count) {
    for (int q = first_sample; q < first_sample + count; ++q) {
      data.tests.Set(q, item, "1");
    }
  };
  fill(10, 1, 1);  // column 1 one value, column 2 three, column 3 two
  fill(10, 5, 3);
  fill(10, 9, 2);
  fill(11, 1, 1);  // never more than one
  fill(11, 9, 1);
  fill(23, 1, 4);  // item 23 is never stacked
  fill(44, 9, 4);
  const auto counts = StackCounts(data, 1);
  EXPECT_EQ(counts[10], 3);
  EXPECT_EQ(counts[11], 0);
  EXPECT_EQ(counts[23], 0);
  EXPECT_EQ(counts[44], 4);
  // The second page has no columns; single mode never stacks.
  EXPECT_EQ(StackCounts(data, 2)[10], 0);
  data.SetHeader(header::kMultiData, "0");
  EXPECT_EQ(StackCounts(data, 1)[44], 0);
}

// A text's box as the recording canvas measures it (half the font height a
// byte), placed by its alignment; a baseline text stands on its point.
struct TextBox {
  int left, top, right, bottom;
  std::string text;
};

TextBox BoxOf(const RecordingCanvas::TextCall& t) {
  const int w = static_cast<int>(t.text.size()) * t.font.height / 2;
  const int h = t.font.height;
  int left = t.at.x;
  if (t.h == HAlign::kCenter) left -= w / 2;
  if (t.h == HAlign::kRight) left -= w;
  int top = t.at.y;
  if (t.v == VAlign::kBaseline) top -= h;
  if (t.v == VAlign::kBottom) top -= h;
  return {left, top, left + w, top + h, t.text};
}

// The longest texts a user types: every text of the form stays in its own
// box, shrunk and then cut; none covers another or leaves the sheet.
TEST(SheetRendererTest, LongestTextsStayInTheirBoxes) {
  SheetData data;
  ASSERT_TRUE(ReadSheetFile(
                  testing::SourceDir() / "resources" / "install" / "dDflt.shw",
                  data, true)
                  .ok());
  const std::string long_title = Sjis(
      "霧ヶ原川河川改修に伴う地質調査業務のうち下流左岸堤防補強区間における"
      "土質試験及び解析業務委託（その２）第３工区");
  data.SetHeader(header::kTitle1, long_title);
  data.SetHeader(header::kTitle2, long_title);
  data.SetHeader(header::kEra, Sjis("令和"));
  data.SetHeader(header::kYear, "8");
  data.SetHeader(header::kMonth, "12");
  data.SetHeader(header::kDay, "13");
  data.SetHeader(
      header::kEngineer,
      Sjis("地盤調査部 土質試験課 主任技師 調査一郎（代理 土質花子）"));
  data.SetHeader(header::kCompany, Sjis("株式会社 霧ヶ原地盤コンサルタント "
                                        "技術本部 地盤調査部 土質試験課 "
                                        "霧ヶ原市霧ヶ原町一丁目二番三号"));
  data.SetHeader(header::kSheetNote,
                 Sjis("試料は乱さない試料（固定ピストン式シンウォール"
                      "サンプラー）による。一軸圧縮試験は供試体３本の平均値、"
                      "圧密試験は段階載荷による。"));
  data.SetHeader(header::kVerticalHeading, "B-3");
  for (int q = 1; q <= 6; ++q) {
    data.tests.Set(
        q, test_field::kSampleNumber,
        Sjis("No.12-B-3-T") + std::to_string(q) + Sjis("（乱さない）"));
    data.tests.Set(q, test_field::kDepth, std::to_string(q) + ".00");
    data.tests.Set(q, test_field::kDepthBottom, std::to_string(q) + ".80");
  }
  const SysSettings sys = DefaultSysSettings();
  SheetFonts fonts;
  for (int n = 1; n <= 6; ++n) fonts[n - 1] = DefaultFontSetting(n);
  RecordingCanvas log(kDpi);
  RenderSheetPage(log, data, sys, fonts, 1, {});

  std::vector<TextBox> boxes;
  for (const auto& t : log.texts) {
    // Blanks print nothing.
    if (t.text.find_first_not_of(' ') != std::string::npos)
      boxes.push_back(BoxOf(t));
  }
  const int sheet_left = static_cast<int>((sys.left_margin + 1) * 10);
  const int sheet_right = static_cast<int>((sys.left_margin + 180) * 10);
  for (const TextBox& b : boxes) {
    EXPECT_GE(b.left, sheet_left - 1) << Cp932ToUtf8(b.text);
    EXPECT_LE(b.right, sheet_right + 1) << Cp932ToUtf8(b.text);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const TextBox& a = boxes[i];
      const TextBox& b = boxes[j];
      const bool overlap = a.left < b.right && b.left < a.right &&
                           a.top < b.bottom && b.top < a.bottom;
      EXPECT_FALSE(overlap)
          << Cp932ToUtf8(a.text) << " / " << Cp932ToUtf8(b.text);
    }
  }
  // The titles are cut with "…", the note and the company shrunk; the
  // stored texts stay whole.
  EXPECT_EQ(FindText(log, long_title), nullptr);
  int ellipses = 0;
  for (const auto& t : log.texts)
    ellipses += t.text.size() >= 2 &&
                t.text.compare(t.text.size() - 2, 2, "\x81\x63") == 0;
  EXPECT_GE(ellipses, 2);
  for (const auto& [line, font] :
       {std::pair{header::kSheetNote, 3}, std::pair{header::kCompany, 2}}) {
    const std::string& stored = data.Header(line);
    const RecordingCanvas::TextCall* drawn = nullptr;
    for (const auto& t : log.texts) {
      if (t.text.compare(0, 8, stored, 0, 8) == 0) drawn = &t;
    }
    ASSERT_NE(drawn, nullptr) << line;
    EXPECT_LT(drawn->font.height,
              static_cast<int>(kDpi * fonts[font - 1].size / 72))
        << line;
  }
  EXPECT_EQ(data.Header(header::kTitle1), long_title);
  // The half-width heading stays in its band of the group column.
  auto dev_x = [&](double x) {
    return static_cast<int>((sys.left_margin + x) * 10);
  };
  auto dev_y = [&](double y) {
    return static_cast<int>((sys.top_margin + 5 + y) * 10);
  };
  const int band_top = dev_y(sl::RowTop(39.8));
  const int band_bottom = dev_y(sl::RowTop(39.8 + 3.4));
  int heading_chars = 0;
  for (const TextBox& b : boxes) {
    if (b.text != "B" && b.text != "-" && b.text != "3") continue;
    if (b.left >= dev_x(9)) continue;
    ++heading_chars;
    EXPECT_GE(b.left, dev_x(1)) << b.text;
    EXPECT_LE(b.right, dev_x(9)) << b.text;
    EXPECT_GE(b.top, band_top - 1) << b.text;
    EXPECT_LE(b.bottom, band_bottom + 1) << b.text;
  }
  EXPECT_EQ(heading_chars, 3);
}

}  // namespace
}  // namespace farn6
