#include "graph/soilchart/boring_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/draw/patterns/soil_patterns.h"
#include "common/install/install_location.h"
#include "common/text/records.h"
#include "graph/draw/chart_bitmap.h"
#include "graph/draw/chart_clip.h"
#include "graph/draw/chart_marks.h"
#include "graph/draw/depth_label.h"
#include "graph/draw/label_room.h"
#include "graph/draw/linear_map.h"
#include "graph/soilchart/chart_depth.h"
#include "graph/soilchart/soil_chart_layout.h"
#include "graph/soilchart/soil_name_analysis.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

namespace {

// Columns of the boring, mm.
constexpr double kDepthLeft = 1.0;
constexpr double kPatternLeft = 8.3, kPatternRight = 16.7;
constexpr double kNameLeft = 16.7, kNameRight = 26.0;
constexpr double kMaterialLeft = 26.0, kMaterialRight = 36.0;
constexpr double kClipLeft = 0.0;
constexpr double kDepthLabelX = 4.65;
constexpr double kWaterMarkX = 7.3;
// The water mark reaches from the top of its triangle to its lowest line.
constexpr double kWaterMarkAbove = 2.0, kWaterMarkBelow = 0.8;
constexpr double kDepthLabelGap = 0.2;  // mm clear of the water mark
constexpr double kSameMm = 1e-9;
// The leader's bends, mm from the name column's edges.
constexpr double kLeaderIn = 17.3, kLeaderOut = 25.0;
// A cell is laid out 8.2 mm wide, not the column's 8.4: its halves meet at
// 12.4, and the half boundary line starts at the column's own middle.
constexpr double kCellWidth = 8.2;
constexpr double kCellMiddle = kPatternLeft + kCellWidth / 2;
constexpr double kHalfBoundaryLeft = 12.5;
// A cell is drawn down to this far below the page only: what lies beyond is
// clipped anyway, and a thick layer on a short page stays cheap.
constexpr double kDrawnBelowPage = 2.0;

// Attribute bits of a layer (field 7).
constexpr long kBottomLineBit = 1;
constexpr long kLeaderBit = 2;
constexpr long kPatternBoundaryBit = 4;
constexpr long kHalfBoundaryInRunBit = 16;
constexpr long kDepthLabelBit = 64;
constexpr long kNameBit = 128;
constexpr long kAuxiliaryNameBit = 256;

enum class BoundaryMark { kNone, kFull, kRightHalf };

enum class PatternMode { kVectorOnly, kVectorFirst, kBitmapFirst, kBitmapOnly };
enum class Attempt { kVector, kBitmap };

enum class CodeClass { kNothing, kOverlay, kWhole, kAlternation, kCompound };

struct Classified {
  CodeClass kind = CodeClass::kNothing;
  long figure = 0;  // overlay figure type
};

constexpr long kOverlayFigure = 10000, kOverlayFigureCrossed = 10001;
constexpr long kLastOverlayFigure = 10004;

// The digit at `place` times `place`; the small addend keeps a code read
// from text from falling just short of a whole number.
long PlaceValue(long code, long place) {
  const double c = static_cast<double>(code);
  const double p = static_cast<double>(place);
  return static_cast<long>(p * std::floor(c / p + 0.0000001) -
                           10 * p * std::floor(c / (10 * p) + 0.0000001));
}

Classified ClassOf(long code, bool jacic) {
  if (jacic) {
    if (code >= kOverlayFigure && code <= kLastOverlayFigure)
      return {CodeClass::kOverlay, code};
    const long ten_thousands = PlaceValue(code, 10000) / 10000;
    if (ten_thousands == 1) return {CodeClass::kWhole, 0};
    if (ten_thousands == 9) return {CodeClass::kAlternation, 0};
    if (code >= 0) return {CodeClass::kCompound, 0};
    return {};
  }
  if ((code >= 800 && code <= 809) || (code >= 850 && code <= 859))
    return {CodeClass::kOverlay, kOverlayFigure};
  if ((code >= 810 && code <= 819) || (code >= 860 && code <= 869))
    return {CodeClass::kOverlay, kOverlayFigureCrossed};
  if (code >= 0 && code <= 9999) return {CodeClass::kWhole, 0};
  return {};
}

// The percentage of an alternation's first member; 50 outside 1 to 99.
int Percentage(std::string_view text) {
  const long p = ParseLong(text);
  return p >= 1 && p <= 99 ? static_cast<int>(p) : 50;
}

long Bits(const TextTable& layers, int row) {
  return ParseLong(layers.Get(row, layer_field::kAttributes));
}

class Column {
 public:
  Column(const MmPainter& painter, const BoringColumnInput& in)
      : painter_(painter),
        in_(in),
        layers_(in.soil.layers),
        pattern_width_(std::max(1, in.settings.pattern_line_width + 1)),
        separator_width_(in.settings.soil_separator_width) {}

  void Draw();

 private:
  struct Area {
    double left, right;
  };
  // What a cell's drawing calls reported, last one counting.
  struct Result {
    bool any_call = false;
    bool drawn = false;
    void Report(bool ok) {
      any_call = true;
      drawn = ok;
    }
  };
  struct Cell {
    int row;
    double top, bottom;
    int variant = 0;
  };

  double Y(double depth) const {
    return LinearMap(depth, in_.page_top, in_.page_bottom, kGraphTopY,
                     kGraphBottomY);
  }
  double DepthOf(int row) const {
    return row < 1
               ? 0.0
               : ChartDepth(layers_.Get(row, layer_field::kDepth)).value_or(0);
  }
  // A layer ends the column where its depth is no chart depth, as the
  // paging counts it.
  bool Present(int row) const {
    return ChartDepth(layers_.Get(row, layer_field::kDepth)).has_value();
  }
  const std::string& Name(int row) const {
    return layers_.Get(row, layer_field::kName);
  }
  const std::string& Auxiliary(int row) const {
    return layers_.Get(row, layer_field::kAuxiliaryName);
  }
  bool InPage(double y) const { return y >= kGraphTopY && y <= kGraphBottomY; }

  ColorRef ColourOf(long type) const;
  std::string BitmapPath(long number) const;

  bool DrawCell(int row, double top, double bottom);
  bool TryAttempt(Attempt attempt, Cell& cell, bool& found_code);
  void DrawCode(Attempt attempt, long code, Area area, double f, bool halved,
                bool second, Cell& cell, Result& result, long half_mark_row);
  void DrawComponent(Attempt attempt, long type, double x, double share,
                     bool halved, const Cell& cell, Result& result);
  void DrawOverlay(Attempt attempt, long figure, long code, Cell& cell,
                   Result& result);
  int RowAboveNamed(int row) const;

  double DrawName(int row, double bottom);
  void DrawDepthLabel(int row, double y);
  // Where the water-level mark stands on this page, if it does.
  std::optional<double> WaterY() const;

  const MmPainter& painter_;
  const BoringColumnInput& in_;
  const TextTable& layers_;
  const int pattern_width_;
  const int separator_width_;
  std::array<BoundaryMark, SoilChartTables::kLayers + 1> marks_{};
  double name_next_ = 0;
  // The depth column's labels, and the water mark among them.
  LabelRoom depth_labels_{kGraphTopY, kGraphBottomY, kDepthLabelGap};
  std::optional<double> water_y_;
};

ColorRef Column::ColourOf(long type) const {
  if (in_.settings.jacic_black_white != 0 || in_.resources.colours == nullptr)
    return 0;
  const auto it = in_.resources.colours->find(type);
  return it == in_.resources.colours->end() ? 0 : it->second;
}

std::string Column::BitmapPath(long number) const {
  const bool jacic = in_.resources.jacic;
  std::string path = jacic ? in_.settings.jacic_pattern_folder
                           : in_.settings.simple_pattern_folder;
  if ((jacic ? in_.settings.jacic_black_white
             : in_.settings.simple_black_white) != 0)
    path += "01";
  char name[32];
  std::snprintf(name, sizeof name, "\\%c%ld.BMP", jacic ? 'J' : 'C', number);
  return NativePath(path + name).string();
}

void Column::DrawComponent(Attempt attempt, long type, double x, double share,
                           bool halved, const Cell& cell, Result& result) {
  if (type < 1) return;
  if (!(cell.top < kGraphBottomY && cell.bottom > kGraphTopY)) return;
  const double fill = halved ? share / 2 : share;
  // Patterns and tiles run from the top: cutting the bottom keeps them.
  const double bottom = std::min(cell.bottom, kGraphBottomY + kDrawnBelowPage);
  if (attempt == Attempt::kVector) {
    result.Report(DrawPattern(painter_, type, x, cell.top, x + kCellWidth,
                              bottom, fill, pattern_width_, ColourOf(type),
                              cell.variant) == 1);
  } else {
    result.Report(DrawBitmapInRect(painter_, BitmapPath(type), x, cell.top,
                                   kCellWidth, bottom - cell.top,
                                   RasterOp::kAnd, BitmapPlacement::kTiled));
  }
}

// One code in its area: `f` is its own percentage share, `second` draws
// the separator line after each component, `half_mark_row` (0: none) gets
// the half boundary mark after each component.
void Column::DrawCode(Attempt attempt, long code, Area area, double f,
                      bool halved, bool second, Cell& cell, Result& result,
                      long half_mark_row) {
  auto component = [&](long type, double x, double share) {
    DrawComponent(attempt, type, x, share, halved, cell, result);
    if (type < 1) return;
    if (second) {
      painter_.PenLineMm(x, cell.top, x, cell.bottom, PenStyle::kSolid,
                         pattern_width_, 0);
    }
    if (half_mark_row > 0) marks_[half_mark_row] = BoundaryMark::kRightHalf;
  };
  const long base = PlaceValue(code, 1000) + PlaceValue(code, 100);
  const long tens = PlaceValue(code, 10);
  const long units = PlaceValue(code, 1);
  Classified c = ClassOf(code, in_.resources.jacic);
  // Only a layer's first code starts an overlay; elsewhere it is a pattern.
  if (c.kind == CodeClass::kOverlay) c.kind = CodeClass::kWhole;
  switch (c.kind) {
    case CodeClass::kWhole:
      component(code, area.left, 1.0);
      break;
    case CodeClass::kCompound:
      if (tens != 0 && in_.settings.mixed_quality_switch != 1) cell.variant = 1;
      component(base, area.left, 1.0);
      component(tens, area.left, 1.0);
      component(units, area.left, 1.0);
      break;
    case CodeClass::kAlternation: {
      component(base, area.left, f);
      const double width = area.right - area.left;
      component((tens + units) * 100, area.right - width * (1 - f), 1 - f);
      break;
    }
    case CodeClass::kNothing:
    case CodeClass::kOverlay:
      break;
  }
}

// The nearest earlier row with a soil name; 0 when there is none.
int Column::RowAboveNamed(int row) const {
  for (int r = row - 1; r >= 1; --r) {
    if (!Name(r).empty()) return r;
  }
  return 0;
}

void Column::DrawOverlay(Attempt attempt, long figure, long code, Cell& cell,
                         Result& result) {
  const int row = cell.row;
  int above = 0;
  int last = row;
  bool has_base = false;
  long base = 0;
  if (Auxiliary(row).empty()) {
    above = RowAboveNamed(row);
  } else {
    const std::string& field = layers_.Get(
        row, attempt == Attempt::kVector ? layer_work_field::kAuxiliaryCode
                                         : layer_field::kAuxiliaryPattern);
    base = IsNumeric(field) ? ParseLong(field) : 0;
    has_base = base >= 0;
    const bool alone = !in_.resources.jacic && code >= 850 && code <= 869;
    if (alone) {
      above = row - 1;
    } else if (ParseLong(in_.soil.Setting(soil_line::kTopsoilSplit)) >= 1) {
      above = RowAboveNamed(row);
    } else {
      auto same = [&](int r) {
        return Name(r) == Name(row) && !Auxiliary(r).empty();
      };
      above = row - 1;
      while (above >= 1 && (same(above) || Name(above).empty())) --above;
      for (int r = row + 1; r <= SoilChartTables::kLayers && Present(r); ++r) {
        if (Name(r).empty()) continue;
        if (!same(r)) break;
        last = r;
      }
    }
  }
  above = std::max(above, 0);
  const double run_top = Y(DepthOf(above));
  const double run_bottom = Y(DepthOf(last));
  const ColorRef colour = ColourOf(figure);
  if (!has_base) {
    DrawPattern(painter_, figure, kPatternLeft, run_top, kPatternRight,
                run_bottom, 1.0, pattern_width_, colour, 0);
    result.Report(true);
    return;
  }
  painter_.PenLineMm(kCellMiddle, run_top, kCellMiddle, run_bottom,
                     PenStyle::kSolid, pattern_width_, 0);
  result.Report(DrawPattern(painter_, figure, kPatternLeft, run_top,
                            kCellMiddle, run_bottom, 1.0, pattern_width_,
                            colour, 0) == 1);
  const bool half_marks =
      (Bits(layers_, row) & kHalfBoundaryInRunBit) != 0 && row != last;
  const double f =
      Percentage(layers_.Get(row, layer_field::kAuxiliaryPercent)) / 100.0;
  DrawCode(attempt, base, {kCellMiddle, kPatternRight}, f, /*halved=*/true,
           /*second=*/false, cell, result, half_marks ? row : 0);
}

bool Column::TryAttempt(Attempt attempt, Cell& cell, bool& found_code) {
  const int row = cell.row;
  const bool vector = attempt == Attempt::kVector;
  const long first = ParseLong(layers_.Get(
      row, vector ? layer_work_field::kNameCode : layer_field::kPattern));
  const long second =
      ParseLong(layers_.Get(row, vector ? layer_work_field::kAuxiliaryCode
                                        : layer_field::kAuxiliaryPattern));
  if (first < 1) return false;
  found_code = true;
  Result result;
  const Classified c = ClassOf(first, in_.resources.jacic);
  if (c.kind == CodeClass::kNothing) return false;
  if (c.kind == CodeClass::kOverlay) {
    DrawOverlay(attempt, c.figure, first, cell, result);
    return result.drawn;
  }
  const double f1 = Percentage(layers_.Get(row, layer_field::kPercent)) / 100.0;
  const double f2 =
      Percentage(layers_.Get(row, layer_field::kAuxiliaryPercent)) / 100.0;
  if (second < 1) {
    DrawCode(attempt, first, {kPatternLeft, kPatternRight}, f1, false, false,
             cell, result, 0);
  } else {
    DrawCode(attempt, first, {kPatternLeft, kCellMiddle}, f1, true, false, cell,
             result, 0);
    DrawCode(attempt, second, {kCellMiddle, kPatternRight}, f2, true, true,
             cell, result, 0);
  }
  return result.drawn;
}

bool Column::DrawCell(int row, double top, double bottom) {
  static constexpr std::array<Attempt, 2> kVectorThenBitmap = {
      Attempt::kVector, Attempt::kBitmap};
  static constexpr std::array<Attempt, 2> kBitmapThenVector = {
      Attempt::kBitmap, Attempt::kVector};
  // Simple-style names have no line-drawing codes: always bitmaps.
  const PatternMode mode = in_.resources.jacic
                               ? static_cast<PatternMode>(std::clamp(
                                     in_.settings.pattern_mode, 0, 3))
                               : PatternMode::kBitmapOnly;
  std::vector<Attempt> attempts;
  switch (mode) {
    case PatternMode::kVectorOnly:
      attempts = {Attempt::kVector};
      break;
    case PatternMode::kVectorFirst:
      attempts.assign(kVectorThenBitmap.begin(), kVectorThenBitmap.end());
      break;
    case PatternMode::kBitmapFirst:
      attempts.assign(kBitmapThenVector.begin(), kBitmapThenVector.end());
      break;
    case PatternMode::kBitmapOnly:
      attempts = {Attempt::kBitmap};
      break;
  }
  bool found_code = false;
  Cell cell{row, top, bottom};
  for (Attempt attempt : attempts) {
    if (TryAttempt(attempt, cell, found_code)) break;
  }
  return found_code;
}

void Column::DrawDepthLabel(int row, double y) {
  // A boundary above the page labels nothing.
  if (y < kGraphTopY) return;
  DepthLabelOptions options;
  options.elevation =
      ParseLong(in_.soil.Setting(soil_line::kLayerElevations)) != 0;
  options.ground_elevation = in_.ground_elevation;
  const std::string label = DepthLabel(DepthOf(row), options);
  if (label.empty()) return;
  // On its line; below it where the page's top or a label or the water
  // mark leaves no room above; past the water mark when that is at the
  // same depth.
  const double h = in_.char_height_mm;
  std::vector<double> tops = {y - h, y};
  if (water_y_) {
    tops.push_back(*water_y_ + kWaterMarkBelow + kDepthLabelGap);
    tops.push_back(*water_y_ - kWaterMarkAbove - kDepthLabelGap - h);
  }
  const std::optional<LabelSpan> span = depth_labels_.PlaceFirst(tops, h);
  if (!span) return;
  painter_.canvas().SetTextAlign(HAlign::kCenter, VAlign::kTop);
  painter_.TextMm(kDepthLabelX, span->lo, label);
}

// Places the layer's soil name in its column and returns the text's bottom.
double Column::DrawName(int row, double bottom) {
  const long bits = Bits(layers_, row);
  std::string text;
  if ((bits & kNameBit) != 0) text = Name(row);
  if ((bits & kAuxiliaryNameBit) != 0 && !Auxiliary(row).empty()) {
    const std::string& separator = layers_.Get(row, layer_field::kSeparator);
    text += separator + Auxiliary(row);
    if (separator == "(") text += ")";
    if (separator == "\x81\x69") text += "\x81\x6a";  // （ ）
  }
  const MmMapping& m = painter_.mapping();
  Canvas& canvas = painter_.canvas();
  auto rect_at = [&](double top) {
    const DevPoint top_left = m.ToDevice(kNameLeft, top);
    return DevRect{top_left.x + 1, top_left.y + 1, m.DeviceX(kNameRight) - 1,
                   top_left.y + 1};
  };
  double height = 0;
  if (!text.empty()) {
    const int units = canvas.WrappedText(rect_at(name_next_), text, false);
    height = m.ToMmY(m.DeviceY(0) + units) - m.ToMmY(m.DeviceY(0));
  }
  const double top =
      name_next_ + height <= bottom ? bottom - height : name_next_;
  // Written only within the graph area: brought down below its top, lifted
  // above its bottom, and not at all for a layer above the page.
  double shown = std::max(top, kGraphTopY);
  if (shown + height > kGraphBottomY) shown = kGraphBottomY - height;
  const bool lifted = shown < top;
  const bool visible = bottom > kGraphTopY && shown >= kGraphTopY &&
                       (!lifted || shown >= name_next_ - kSameMm);
  if (!text.empty() && visible) {
    DevRect rect = rect_at(shown);
    rect.bottom = rect.top + m.LengthY(height) + 1;
    canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
    canvas.WrappedText(rect, text, true);
  }
  const double text_bottom = top + height;
  // The leader reaches the name where it is written.
  const double underline = visible ? shown + height : text_bottom;
  if ((bits & kLeaderBit) != 0) {
    painter_.PenLineMm(kNameLeft, bottom, kLeaderIn, underline,
                       PenStyle::kSolid, separator_width_, 0);
    painter_.PenLineMm(kLeaderIn, underline, kLeaderOut, underline,
                       PenStyle::kSolid, separator_width_, 0);
    painter_.PenLineMm(kLeaderOut, underline, kNameRight, bottom,
                       PenStyle::kSolid, separator_width_, 0);
  }
  return text_bottom;
}

void Column::Draw() {
  double cell_top = Y(0);
  name_next_ = Y(0);
  water_y_ = WaterY();
  if (water_y_) {
    depth_labels_.Take(
        {*water_y_ - kWaterMarkAbove, *water_y_ + kWaterMarkBelow});
  }
  std::vector<int> drawn_rows;
  for (int row = 1; row <= SoilChartTables::kLayers && Present(row); ++row) {
    if (!IsNumeric(layers_.Get(row, layer_field::kPattern))) continue;
    drawn_rows.push_back(row);
    const double bottom = Y(DepthOf(row));
    const long bits = Bits(layers_, row);
    marks_[row] = BoundaryMark::kNone;
    bool found_code = false;
    {
      ChartClip clip(painter_, kPatternLeft, kGraphTopY, kPatternRight,
                     kGraphBottomY);
      found_code = DrawCell(row, cell_top, bottom);
    }
    ChartClip clip(painter_, kClipLeft, kGraphTopY, kMaterialRight,
                   kGraphBottomY);
    if (InPage(bottom) && (bits & kBottomLineBit) != 0) {
      painter_.PenLineMm(kDepthLeft, bottom, kPatternLeft, bottom,
                         PenStyle::kSolid, separator_width_, 0);
      if (in_.soil.Setting(soil_line::kUnderlineToMaterial) == "1") {
        painter_.PenLineMm(kMaterialLeft, bottom, kMaterialRight, bottom,
                           PenStyle::kSolid, separator_width_, 0);
      }
    }
    if ((bits & kDepthLabelBit) != 0) DrawDepthLabel(row, bottom);
    const double text_bottom = DrawName(row, bottom);
    if (InPage(bottom) && (bits & kPatternBoundaryBit) != 0)
      marks_[row] = BoundaryMark::kFull;
    // A layer without code or name is covered by the next drawn cell.
    if (found_code || !Name(row).empty()) {
      cell_top = bottom;
      name_next_ = text_bottom;
    }
  }
  for (int row : drawn_rows) {
    const double y = Y(DepthOf(row));
    if (!InPage(y) || marks_[row] == BoundaryMark::kNone) continue;
    const double left =
        marks_[row] == BoundaryMark::kFull ? kPatternLeft : kHalfBoundaryLeft;
    painter_.PenLineMm(left, y, kPatternRight, y, PenStyle::kSolid,
                       separator_width_, 0);
  }
  if (water_y_) {
    DrawWaterLevelMark(painter_, kWaterMarkX, *water_y_,
                       in_.settings.soil_symbol_width, separator_width_);
  }
}

std::optional<double> Column::WaterY() const {
  // The water level is relative to the ground, negative below it.
  const std::string& water = in_.soil.Setting(soil_line::kWaterLevel);
  if (!IsNumeric(water)) return std::nullopt;
  const double depth = -ParseDouble(water);
  if (!(in_.page_top - 0.5 < depth && depth < in_.page_bottom + 0.5))
    return std::nullopt;
  return Y(depth);
}

}  // namespace

void DrawBoringColumn(const MmPainter& painter, const BoringColumnInput& in) {
  Column(painter, in).Draw();
}

}  // namespace farn6
