// A scatter page and a histogram page of a hand-made document drawn into
// an image, with every text as its box: the boxes must not overlap. With
// FARN6_SCREENSHOT_DIR set the images are written there to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/draw/bmp_file.h"
#include "common/draw/raster_canvas.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/histogram/histogram_page.h"
#include "graph/model/plot_file_fields.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/scatter/scatter_page.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

constexpr double kDpi = 150;
constexpr int kPageWidth = 1240, kPageHeight = 1754;  // A4 at 150 dpi

// Texts as grey boxes half the font height wide a byte; hatches as lines.
class BoxTextCanvas : public RasterCanvas {
 public:
  BoxTextCanvas() : RasterCanvas(kPageWidth, kPageHeight, kDpi) {}

  bool SetFont(const FontSpec& font) override {
    font_ = font;
    return true;
  }
  void SetTextAlign(HAlign h, VAlign v) override {
    h_ = h;
    v_ = v;
  }
  void Text(DevPoint at, std::string_view text) override {
    const int w = static_cast<int>(text.size()) * font_.height / 2;
    const int h = font_.height;
    DevRect r;
    if (font_.escapement == 900) {  // runs upwards from its point
      r = {at.x, at.y - w, at.x + h, at.y};
    } else {
      const int left = h_ == HAlign::kLeft     ? at.x
                       : h_ == HAlign::kCenter ? at.x - w / 2
                                               : at.x - w;
      const int top = v_ == VAlign::kTop ? at.y : at.y - h;
      r = {left, top, left + w, top + h};
    }
    boxes.push_back({r, std::string(text), h_ == HAlign::kRight});
    Rectangle(r, Pen{PenStyle::kSolid, 1, Rgb(150, 150, 150)}, Brush::None());
  }
  void Rectangle(const DevRect& rect, const Pen& pen,
                 const Brush& brush) override {
    RasterCanvas::Rectangle(rect, pen, brush);
    if (brush.kind != Brush::Kind::kHatch) return;
    PushClip(rect);
    const Pen fine{PenStyle::kSolid, 1, brush.color};
    for (int d = -(rect.bottom - rect.top); d < rect.right - rect.left;
         d += 8) {
      Line({rect.left + d, rect.bottom},
           {rect.left + d + (rect.bottom - rect.top), rect.top}, fine);
    }
    PopClip();
  }

  struct Box {
    DevRect rect;
    std::string text;
    bool right_aligned = false;  // a Y tick label
  };
  std::vector<Box> boxes;

 private:
  FontSpec font_;
  HAlign h_ = HAlign::kLeft;
  VAlign v_ = VAlign::kTop;
};

bool Overlap(const DevRect& a, const DevRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

// Cells overlapping by less than a millimetre (at 150 dpi) each way.
bool Corner(const DevRect& a, const DevRect& b) {
  constexpr int kMm = 6;
  const int dx = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int dy = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return dx < kMm && dy < kMm;
}

void ExpectNoOverlaps(const BoxTextCanvas& canvas, const std::string& page) {
  const auto& boxes = canvas.boxes;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      // The lowest Y label and the first X label share the frame's corner:
      // their half-millimetre gaps keep the glyphs, not the cells, apart.
      if (boxes[i].right_aligned != boxes[j].right_aligned &&
          Corner(boxes[i].rect, boxes[j].rect)) {
        continue;
      }
      EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
          << page << ": \"" << boxes[i].text << "\" and \"" << boxes[j].text
          << "\"";
    }
  }
}

void Save(const BoxTextCanvas& canvas, const std::string& name) {
  const char* dir = std::getenv("FARN6_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(WriteBmpFile(std::filesystem::path(dir) / (name + ".bmp"),
                           canvas.image(),
                           static_cast<int>(kDpi / 0.0254 + 0.5)));
}

GraphFonts PlotFonts() {
  GraphFonts fonts;
  const double sizes[] = {11, 10, 8, 7, 10, 8, 10};
  for (size_t k = 0; k < fonts.size(); ++k) fonts[k].size = sizes[k];
  return fonts;
}

GraphSettings PlotStyle() {
  GraphSettings s;
  s.scatter_grid2_width = s.histogram_grid2_width = 1;
  s.scatter_grid2_solid = s.histogram_grid2_solid = 2;
  s.scatter_grid2_colour = s.histogram_grid2_colour = "0xcccccc";
  s.scatter_symbol_width = 2;
  s.scatter_coefficient_decimals = s.scatter_correlation_decimals = 4;
  s.histogram_bar_width = 2;
  s.histogram_mean_decimals = s.histogram_deviation_decimals = 4;
  s.histogram_count_display = 1;
  return s;
}

void Title(TextTable& s, int row, const std::string& text,
           const char* placement) {
  s.Set(row, text_item_field::kText, text);
  s.Set(row, text_item_field::kPlacement, placement);
}

TEST(PlotPagesPictureTest, ScatterPageTextsStayApart) {
  ScatterTables t;
  TextTable& s = t.settings;
  s.Set(scatter_row::kYAxis, axis_field::kVariable, "20");
  s.Set(scatter_row::kXAxis, axis_field::kVariable, "49");
  s.Set(scatter_row::kYAxis, axis_field::kLog, "1");
  s.Set(scatter_row::kYScale, scale_field::kFrom, "0.5");
  s.Set(scatter_row::kYScale, scale_field::kTo, "1000");
  s.Set(scatter_row::kYGrid2, grid_field::kTo, "5");
  s.Set(scatter_row::kXScale, scale_field::kFrom, "0");
  s.Set(scatter_row::kXScale, scale_field::kTo, "50");
  s.Set(scatter_row::kXScale, scale_field::kStep, "10");
  s.Set(scatter_row::kXGrid1, grid_field::kFrom, "20");
  s.Set(scatter_row::kXGrid1, grid_field::kStep, "20");
  s.Set(scatter_row::kXGrid2, grid_field::kStep, "4");
  s.Set(scatter_row::kEquation, equation_field::kShowR, "1");
  s.Set(scatter_row::kEquation, equation_field::kShowN, "1");
  Title(s, plot_row::kYTitle1, Sjis("一軸圧縮強さ"), "0");
  Title(s, plot_row::kYTitle1 + 1, "qu", "0");
  Title(s, plot_row::kYTitle1 + 2, "kN/m2", "0");
  Title(s, plot_row::kXTitle1, Sjis("Ｎ値"), "0");
  Title(s, plot_row::kXTitle1 + 1, "N", "0");
  Title(s, plot_row::kXTitle1 + 2, Sjis("回"), "0");
  Title(s, plot_row::kHeading1, Sjis("○○地区 地質調査"), "0");
  ApplyScatterLayoutDefaults(t);
  s.Set(plot_row::kHeading1 + 1, text_item_field::kText,
        Sjis("散布図と1次回帰"));
  // A long Y title reads upwards, the three lines side by side.
  s.Set(scatter_row::kYAxis, axis_field::kRotateYTitles, "1");
  for (int k = 0; k < plot_row::kTitleLines; ++k) {
    s.Set(plot_row::kYTitle1 + k, text_item_field::kLeft,
          std::to_string(14 + 5 * k));
    s.Set(plot_row::kYTitle1 + k, text_item_field::kTop, "85");
  }

  namespace c = scatter_file_field;
  const struct {
    const char *symbol, *size, *polyline, *regression, *colour, *legend;
    const char *n, *r, *a0, *a1;
  } files[] = {
      {"●", "1", "0", "1", "0x0000ff", "No.1", "6", "0.9521", "0.8613",
       "0.0354"},
      {"△", "1.2", "1", "0", "0x008000", "No.2", "5", "", "", ""},
  };
  for (int k = 0; k < 2; ++k) {
    const auto& f = files[k];
    const int row = k + 1;
    t.files.Set(row, c::kPath, "b.shw");
    t.files.Set(row, c::kSymbol, Sjis(f.symbol));
    t.files.Set(row, c::kSymbolSize, f.size);
    t.files.Set(row, c::kPolylineWidth, f.polyline);
    t.files.Set(row, c::kRegressionWidth, f.regression);
    t.files.Set(row, c::kColour, f.colour);
    t.files.Set(row, c::kLegendText, f.legend);
    t.files.Set(row, c::kN, f.n);
    t.files.Set(row, c::kR, f.r);
    t.files.Set(row, c::kA0, f.a0);
    t.files.Set(row, c::kA1, f.a1);
  }
  namespace a = scatter_all_field;
  t.files.At(kAllDataRow, a::kRegressionWidth) = "2";
  t.files.At(kAllDataRow, a::kLegendText) = Sjis("全データ");
  t.files.At(kAllDataRow, a::kN) = "11";
  t.files.At(kAllDataRow, a::kR) = "0.8832";
  t.files.At(kAllDataRow, a::kA0) = "0.7904";
  t.files.At(kAllDataRow, a::kA1) = "0.0398";
  t.data = {"$$Z1", "12,4", "25,10", "40,18", "80,25", "150,33", "300,47",
            "$$Z2", "8,3",  "20,",   "35,15", "90,28", "700,60", "$$END"};

  BoxTextCanvas canvas;
  const PlotPageResult r =
      DrawScatterChart(canvas, t, PlotStyle(), PlotFonts(), {});
  EXPECT_TRUE(r.messages.empty());
  ExpectNoOverlaps(canvas, "scatter");
  Save(canvas, "scatter_page");
}

TEST(PlotPagesPictureTest, HistogramPageTextsStayApart) {
  HistogramTables t;
  TextTable& s = t.settings;
  s.Set(histogram_row::kClasses, classes_field::kVariable, "49");
  s.Set(histogram_row::kClasses, classes_field::kTwoRows, "1");
  s.Set(histogram_row::kXScale, scale_field::kFrom, "0");
  s.Set(histogram_row::kXScale, scale_field::kTo, "50");
  s.Set(histogram_row::kXScale, scale_field::kStep, "5");
  s.Set(histogram_row::kXScale, kBoundaryCountField, "11");
  s.Set(histogram_row::kYScale, scale_field::kStep, "10");
  s.Set(histogram_row::kYGrid1, grid_field::kStep, "20");
  s.Set(histogram_row::kYGrid2, grid_field::kStep, "4");
  s.Set(histogram_row::kFrequency, frequency_field::kKind, "2");
  s.Set(histogram_row::kFrequency, frequency_field::kRotateYTitles, "1");
  Title(s, plot_row::kXTitle1, Sjis("Ｎ値"), "0");
  Title(s, plot_row::kXTitle1 + 1, "N", "0");
  Title(s, plot_row::kXTitle1 + 2, Sjis("回"), "0");
  Title(s, plot_row::kHeading1, Sjis("○○地区 地質調査"), "0");
  ApplyHistogramLayoutDefaults(t);
  s.Set(plot_row::kHeading1 + 1, text_item_field::kText,
        Sjis("ヒストグラム（度数分布図）"));
  s.Set(plot_row::kYTitle1, text_item_field::kPlacement, "0");
  s.Set(plot_row::kYTitle1 + 2, text_item_field::kPlacement, "0");
  for (int row : {histogram_row::kNLabel, histogram_row::kMeanLabel,
                  histogram_row::kDeviationLabel}) {
    s.Set(row, stat_label_field::kShow, "1");
  }
  namespace a = histogram_all_field;
  t.files.At(kAllDataRow, a::kHatchPattern) = Sjis("1 ／");
  t.files.At(kAllDataRow, a::kHatchColour) = "0x808080";
  t.files.At(kAllDataRow, a::kN) = "40";
  t.files.At(kAllDataRow, a::kMean) = "18.625";
  t.files.At(kAllDataRow, a::kDeviation) = "9.8731";
  const int counts[] = {0, 3, 6, 9, 8, 5, 4, 2, 1, 1, 0, 1};
  for (size_t k = 0; k < std::size(counts); ++k) t.class_counts[k] = counts[k];

  BoxTextCanvas canvas;
  const PlotPageResult r =
      DrawHistogramChart(canvas, t, PlotStyle(), PlotFonts(), {});
  EXPECT_TRUE(r.messages.empty());
  ExpectNoOverlaps(canvas, "histogram");
  Save(canvas, "histogram_page");
}

}  // namespace
}  // namespace farn6
