// A soil chart drawn on the recording canvas at 254 dpi (10 device units a
// millimetre, margins 5 mm), with helpers that find what was drawn.
#ifndef FARN6_TESTS_GRAPH_SOILCHART_SOIL_CHART_FIXTURE_H_
#define FARN6_TESTS_GRAPH_SOILCHART_SOIL_CHART_FIXTURE_H_

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "graph/draw/chart_mapping.h"
#include "graph/soilchart/soil_chart_items.h"
#include "graph/soilchart/soil_chart_page.h"

namespace farn6::testing {

// Line widths that tell the soil chart's pens apart.
inline constexpr int kSeparatorWidth = 1;
inline constexpr int kFrameWidth = 2;
inline constexpr int kPolylineWidth = 3;
inline constexpr int kSymbolWidth = 4;

struct SoilChartFixture {
  SoilChartFixture() {
    for (int n = 1; n <= kGraphFontCount; ++n) {
      fonts[n - 1].face = "F" + std::to_string(n);
      fonts[n - 1].size = 8;  // 2.8 mm at 254 dpi
    }
    settings.soil_separator_width = kSeparatorWidth;
    settings.soil_frame_width = kFrameWidth;
    settings.soil_polyline_width = kPolylineWidth;
    settings.soil_symbol_width = kSymbolWidth;
  }

  Messages Draw(double page_top = 0) {
    return DrawSoilChart(canvas, {.soil = soil,
                                  .settings = settings,
                                  .fonts = fonts,
                                  .column = {},
                                  .page_top = page_top});
  }

  DevPoint At(double x, double y) const { return mapping.ToDevice(x, y); }

  // Item k: a filled circle of half size 1 mm on from..to, joined or not.
  void SetItem(int k, int quantity, const char* from, const char* to,
               bool join = true) {
    namespace f = item_field;
    soil.items.Set(k, f::kNumber, std::to_string(quantity));
    soil.items.Set(k, f::kSymbol, "1");
    soil.items.Set(k, f::kSymbolSize, "1");
    soil.items.Set(k, f::kJoin, join ? "1" : "0");
    soil.items.Set(k, f::kFrom, from);
    soil.items.Set(k, f::kTo, to);
  }

  // A sample record from `top` to `bottom` m (mean halfway), no N value,
  // every grain fraction and item value "_" unless `fields` says otherwise.
  static std::string Record(double top, double bottom,
                            const std::map<int, std::string>& fields = {}) {
    std::vector<std::string> f(27, "_");
    f[1] = f[2] = "";
    f[3] = "";
    f[4] = Fixed(top);
    f[5] = Fixed(bottom);
    f[6] = Fixed((top + bottom) / 2);
    f[12] = f[13] = f[14] = "";
    for (const auto& [n, v] : fields) f[static_cast<size_t>(n)] = v;
    std::string line;
    for (int n = 1; n <= 26; ++n) {
      if (n > 1) line += ",";
      line += f[static_cast<size_t>(n)];
    }
    return line;
  }
  static std::string Fixed(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
  }

  // A data block of one file: "$$Z", its file row, the records.
  void AddFile(const std::vector<std::string>& records,
               const std::string& elevation = "") {
    soil.data.push_back("$$Z" + std::to_string(++files_));
    soil.data.push_back("f.shw,survey,B-1,," + elevation + ",30,1");
    soil.data.insert(soil.data.end(), records.begin(), records.end());
  }

  // Centres of the filled circles (plot symbol 1), device units.
  std::vector<DevPoint> Discs() const {
    std::vector<DevPoint> out;
    for (const auto& s : canvas.shapes) {
      if (s.kind != RecordingCanvas::ShapeCall::Kind::kEllipse ||
          s.brush.kind != Brush::Kind::kSolid) {
        continue;
      }
      out.push_back({(s.bounds.left + s.bounds.right) / 2,
                     (s.bounds.top + s.bounds.bottom) / 2});
    }
    return out;
  }

  std::vector<RecordingCanvas::LineCall> LinesOfWidth(int width) const {
    std::vector<RecordingCanvas::LineCall> out;
    for (const auto& l : canvas.lines) {
      if (l.pen.width == width) out.push_back(l);
    }
    return out;
  }

  std::vector<RecordingCanvas::TextCall> TextsOf(
      const std::string& text) const {
    std::vector<RecordingCanvas::TextCall> out;
    for (const auto& t : canvas.texts) {
      if (t.text == text) out.push_back(t);
    }
    return out;
  }

  bool HasLine(double x1, double y1, double x2, double y2, int width) const {
    const DevPoint a = At(x1, y1), b = At(x2, y2);
    for (const auto& l : canvas.lines) {
      if (l.pen.width == width && l.from == a && l.to == b) return true;
    }
    return false;
  }

  SoilChartTables soil;
  GraphSettings settings;
  GraphFonts fonts{};
  MmMapping mapping = ChartMapping(ChartDevice::FromDpi(254, 254), {5, 5});
  RecordingCanvas canvas{254};

 private:
  int files_ = 0;
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_GRAPH_SOILCHART_SOIL_CHART_FIXTURE_H_
