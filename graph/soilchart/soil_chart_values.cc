#include "graph/soilchart/soil_chart_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "graph/draw/chart_bitmap.h"
#include "graph/draw/chart_clip.h"
#include "graph/draw/composition_bar.h"
#include "graph/draw/depth_label.h"
#include "graph/draw/label_room.h"
#include "graph/draw/linear_map.h"
#include "graph/draw/plot_symbols.h"
#include "graph/draw/scale_axis.h"
#include "graph/gather/nvalue_conversion.h"
#include "graph/soilchart/chart_depth.h"
#include "graph/soilchart/soil_chart_items.h"
#include "graph/soilchart/soil_chart_records.h"

namespace farn6 {

namespace {

namespace f = item_field;
namespace rf = record_field;

// Heading rows: 3 mm bands, their tops this far below y = 35.
constexpr double kHeadingRowsTop = 35.0;
constexpr double kHeadingBand = 3.0;
constexpr std::array<double, kSoilChartItems + 1> kHeadingOffset = {
    0, 0, 0, 14, 3, 8.5, 14, 1, 5, 14, 1, 5, 14, 1, 5, 14};
constexpr int kFirstHeadedItem = 3;

constexpr int kTestConditionsQuantity = 34;
constexpr std::array<int, 2> kConditionLabelQuantities = {35, 37};

// Items whose scale is drawn, and the line each stands on.
struct ScaleLine {
  int item;
  double y;
};
constexpr double kUpperScaleY = 47.0, kLowerScaleY = 55.0;
constexpr std::array<ScaleLine, 9> kScaleLines = {{{1, kUpperScaleY},
                                                   {3, kLowerScaleY},
                                                   {4, kLowerScaleY},
                                                   {7, kUpperScaleY},
                                                   {9, kLowerScaleY},
                                                   {10, kUpperScaleY},
                                                   {12, kLowerScaleY},
                                                   {13, kUpperScaleY},
                                                   {15, kLowerScaleY}}};

// Between a scale's end label and its figure's edge; two labels keep
// twice that apart.
constexpr double kScaleEdgeGap = 0.4;  // mm

// The sample column: marks across it, labels centred in it.
constexpr double kSampleMarkLeft = 36.0, kSampleMarkRight = 44.0;
constexpr double kSampleLabelX = 40.0;
// Ground-material names are wrapped in this column.
constexpr double kClassLeft = 26.0, kClassRight = 36.0;

// A sample is drawn while it reaches this close to the page.
constexpr double kSampleReach = 1.5;   // m
constexpr double kSameDepth = 0.0001;  // m
constexpr double kRoomAboveTop = 1.8;  // character heights
constexpr double kRoomBelowTop = 2.0;  // character heights
constexpr double kColumnLabelGap = 0;  // boxes may meet, not overlap
constexpr double kSameLine = 0.01;     // mm

// N values beyond the scale: an arrow at the right edge; lines joining
// that point stop short of it.
constexpr double kArrowLength = 4.0;
constexpr double kArrowHeadBack = 3.0, kArrowHeadRise = 0.3;
constexpr double kArrowJoinGap = 1.65;
constexpr double kZeroMarkLength = 4.0;
// A value this little beyond an edge still stands on it.
constexpr double kEdgeTolerance = 1e-6;  // mm

// Test-condition labels.
constexpr double kConditionGap = 1.0;  // mm from the point
constexpr double kBarLift = 0.1;       // character heights above the text
constexpr double kBarLength = 2.0;     // character widths
constexpr double kAutoRightShare = 0.8;

enum LabelPlace { kAutomatic = 0, kAbove = 1, kBelow = 2, kNotPrinted = 3 };
enum ConditionSide {
  kSideAuto = 0,
  kSideLeft = 1,
  kSideRight = 2,
  kSideNone = 3
};
enum ConditionPlace { kPlaceAbove = 0, kPlaceCentred = 1, kPlaceBelow = 2 };

// How a heading text is placed between its left and right ends.
enum HeadingAlign { kAlignLeft = 0, kAlignSpread = 1, kAlignPicture = 2 };

bool IsFlag(std::string_view text) { return ParseLong(text) == 1; }

// A whole number of an item; one beyond an int is no number (0).
int Number(const TextTable& items, int item, int field) {
  return ParseInt(items.Get(item, field)).value_or(0);
}

// A record's depth: a number beyond the chart's depths is none; a text that
// is no number reads as 0, as it always has.
std::optional<double> DepthField(const SoilChartRecord& r, int field) {
  const std::string& text = r.Field(field);
  if (IsNumeric(text)) return ChartDepth(text);
  return ParseDouble(text);
}

double Real(const TextTable& items, int item, int field) {
  return ParseDouble(items.Get(item, field));
}

// A heading text between `left` and `right` (mm) of the band.
void HeadingText(const MmPainter& p, const std::filesystem::path& pictures,
                 const CharSizeMm& font, double top, double left, double right,
                 int align, const std::string& text) {
  if (text.empty()) return;
  const double bottom = top + kHeadingBand;
  if (align == kAlignSpread) {
    p.SpreadText(left, right, top, bottom, font.width, font.height, text);
  } else if (align == kAlignPicture) {
    DrawItemPicture(p, pictures, text, left, top, right - left, kHeadingBand);
  } else {
    p.canvas().SetTextAlign(HAlign::kLeft, VAlign::kTop);
    p.TextMm(left, (top + bottom - font.height) / 2, text);
  }
}

// One item as the data drawing uses it.
struct PlotItem {
  bool active = false;
  int quantity = 0;
  int symbol = 0;
  double size = 0;
  bool join = false;
  ItemScale scale;
  double left = 0, right = 0;
  bool condition_label = false;
};

struct Point {
  double x = 0, y = 0;
  // How far short of this point a joining line stops, vertically.
  double join_gap = 0;
};

struct Track {
  bool first = true;
  Point previous;
};

class DataPlotter {
 public:
  DataPlotter(const MmPainter& painter, const SoilChartDataInput& in)
      : p_(painter), in_(in) {
    const TextTable& items = in.soil.items;
    for (int k = 1; k <= kSoilChartItems; ++k) {
      PlotItem& item = items_[k - 1];
      item.active = !items.Get(k, f::kTo).empty();
      item.quantity = Number(items, k, f::kNumber);
      item.symbol = Number(items, k, f::kSymbol);
      item.size = PlotSymbolSize(items.Get(k, f::kSymbolSize));
      item.join = items.Get(k, f::kJoin) == "1";
      item.scale = ScaleOfItem(items, k);
      item.left = FigureLeft(FigureOfItem(k));
      item.right = item.left + FigureWidth(FigureOfItem(k));
      item.condition_label =
          in.condition_labels &&
          std::find(kConditionLabelQuantities.begin(),
                    kConditionLabelQuantities.end(),
                    item.quantity) != kConditionLabelQuantities.end();
    }
    const SoilChartTables& soil = in.soil;
    top_label_ = ParseLong(soil.Setting(soil_line::kTopDepthLabel));
    bottom_label_ = ParseLong(soil.Setting(soil_line::kBottomDepthLabel));
    condition_side_ = ParseLong(soil.Setting(soil_line::kConditionSide));
    condition_place_ = ParseLong(soil.Setting(soil_line::kConditionPlace));
    elevations_ = ChartFlag(soil, soil_line::kSampleElevations);
    // Nothing above the graph area holds a label's room.
    previous_bottom_mark_ = kGraphTopY;
    next_free_ = in.axis.Y(0);
  }

  void Draw() {
    const std::vector<SoilChartFileBlock> blocks =
        ReadSoilChartData(in_.soil.data);
    // Labels may stand on the marks of the samples but not cross them;
    // the sample numbers have the first pick of the column, standing on
    // their bottom marks (a line higher when the bottom depth is above it).
    for (const SoilChartFileBlock& block : blocks) {
      for (const SoilChartRecord& r : block.records) {
        if (!OnPage(r)) continue;
        column_.TakeRule(in_.axis.Y(ParseDouble(r.Field(rf::kTopDepth))));
        column_.TakeRule(in_.axis.Y(ParseDouble(r.Field(rf::kBottomDepth))));
      }
    }
    const double h = in_.font.height;
    std::optional<double> previous_top;
    for (const SoilChartFileBlock& block : blocks) {
      for (const SoilChartRecord& r : block.records) {
        if (!OnPage(r)) continue;
        const double top = ParseDouble(r.Field(rf::kTopDepth));
        const bool labelled =
            !previous_top || std::fabs(top - *previous_top) >= kSameDepth;
        previous_top = top;
        if (!labelled || r.Field(rf::kSampleNumber).empty()) continue;
        const double y_bottom =
            in_.axis.Y(ParseDouble(r.Field(rf::kBottomDepth)));
        const double stand = bottom_label_ == kAbove ? y_bottom - h : y_bottom;
        if (const auto span = column_.PlaceFirst({stand - h}, h))
          numbers_[&r] = span->lo;
      }
    }
    for (const SoilChartFileBlock& block : blocks) {
      for (Track& t : tracks_) t.first = true;
      for (const SoilChartRecord& record : block.records) {
        Record(record, block.ground_elevation);
      }
    }
  }

 private:
  // A sample drawn on the page: it reaches to within kSampleReach of it.
  // Depths beyond the chart's range are no depths: such a sample is on no
  // page.
  bool OnPage(const SoilChartRecord& r) const {
    const std::optional<double> top = DepthField(r, rf::kTopDepth);
    const std::optional<double> bottom = DepthField(r, rf::kBottomDepth);
    return r.IsSample() && top && bottom && DepthField(r, rf::kMeanDepth) &&
           *bottom >= in_.axis.page_top - kSampleReach &&
           *top <= in_.axis.page_bottom() + kSampleReach;
  }

  void Record(const SoilChartRecord& r, double ground_elevation) {
    const DepthAxis& axis = in_.axis;
    const std::optional<double> mean_depth = DepthField(r, rf::kMeanDepth);
    const double top = DepthField(r, rf::kTopDepth).value_or(0);
    const double bottom = DepthField(r, rf::kBottomDepth).value_or(0);
    const bool sample = OnPage(r);
    const double y_top = axis.Y(top);
    const double y_bottom = axis.Y(bottom);
    const double y = axis.Y(mean_depth.value_or(0));
    if (sample) {
      const int separator = in_.settings.soil_separator_width;
      for (double mark : {y_top, y_bottom}) {
        p_.PenLineMm(kSampleMarkLeft, mark, kSampleMarkRight, mark,
                     PenStyle::kSolid, separator, 0);
      }
      if (!previous_top_ || std::fabs(top - *previous_top_) >= kSameDepth) {
        SampleLabels(r, top, bottom, y_top, y_bottom, ground_elevation);
      }
      previous_top_ = top;
      previous_bottom_mark_ = y_bottom;
    }
    for (int k = 1; k <= kSoilChartItems; ++k) {
      const PlotItem& item = items_[k - 1];
      if (!item.active || k == 2) continue;
      if (k == 1) {
        if (sample) CompositionBar(r, item, y_top, y_bottom);
        continue;
      }
      std::optional<Point> point;
      bool breaks = false;
      if (item.quantity == kNValueQuantity) {
        const std::string& n = r.Field(rf::kNValue);
        const std::optional<double> nvalue = NValueOf(n);
        const std::optional<double> depth = DepthField(r, rf::kNValueDepth);
        if (!nvalue || !depth) continue;
        point = NValuePoint(item, *nvalue, axis.Y(*depth));
        breaks = Cp932EndsWith(n, "_");
      } else {
        const std::string& value = r.Field(rf::kItemBase + k);
        if (!sample || !IsNumeric(value)) continue;
        point = ValuePoint(item, ParseDouble(value), y);
      }
      Join(tracks_[k - 1], item, *point, breaks);
      DrawPlotSymbol(p_, item.symbol, point->x, point->y, item.size,
                     in_.settings.soil_symbol_width, 0);
      if (item.condition_label) {
        ConditionLabel(item, *point, r.Field(rf::kTestCondition));
      }
    }
  }

  double Place(const PlotItem& item, double value) const {
    return LinearMap(value, item.scale.from, item.scale.to, item.left,
                     item.right);
  }

  Point NValuePoint(const PlotItem& item, double n, double y) {
    const ItemScale& s = item.scale;
    // A scale without width places every value at 0, off the figures.
    if (std::fabs(s.to - s.from) < kNarrowestRange) return {0, y, 0};
    // Beyond the right end of a rising scale: an arrow there.
    if (s.to > s.from && n > s.to) return EdgeArrow(item, item.right, y);
    if (n <= 0) {
      const double x = Place(item, 0);
      FigureLine(item, x, y, x + kZeroMarkLength, y,
                 in_.settings.soil_symbol_width);
      return {x, y, 0};
    }
    return {Place(item, n), y, 0};
  }

  // A value beyond its figure is read in no other: it is marked at the
  // edge it lies beyond, as an N value beyond the scale is.
  Point ValuePoint(const PlotItem& item, double value, double y) {
    const double x = Place(item, value);
    const ItemScale& s = item.scale;
    if (std::fabs(s.to - s.from) < kNarrowestRange) return {x, y, 0};
    if (x > item.right + kEdgeTolerance) return EdgeArrow(item, item.right, y);
    if (x < item.left - kEdgeTolerance) return EdgeArrow(item, item.left, y);
    return {x, y, 0};
  }

  // The arrow at an edge of the figure, pointing out of it; lines joining
  // that point stop short of it.
  Point EdgeArrow(const PlotItem& item, double x, double y) {
    const double inward = x >= item.right ? -1.0 : 1.0;
    const int width = in_.settings.soil_symbol_width;
    FigureLine(item, x, y, x + inward * kArrowLength, y, width);
    FigureLine(item, x, y, x + inward * kArrowHeadBack, y - kArrowHeadRise,
               width);
    return {x, y, kArrowJoinGap};
  }

  // A line of an item, clipped to the item's own figure within the graph
  // area's clip: no line runs on into a neighbouring figure.
  void FigureLine(const PlotItem& item, double x1, double y1, double x2,
                  double y2, int width) const {
    ChartClip clip(p_, item.left, kGraphTopY, item.right, kGraphBottomY);
    p_.PenLineMm(x1, y1, x2, y2, PenStyle::kSolid, width, 0);
  }

  // Lines run only downward within one file; a break or a file's first
  // point starts a new line.
  void Join(Track& track, const PlotItem& item, const Point& point,
            bool breaks) {
    const Point from = track.previous;
    const bool starts = breaks || track.first;
    track.first = false;
    track.previous = point;
    if (starts || !item.join || point.y <= from.y) return;
    const double y1 = from.y + from.join_gap;
    const double y2 = point.y - point.join_gap;
    if (y2 <= y1) return;
    FigureLine(item, from.x, y1, point.x, y2, in_.settings.soil_polyline_width);
  }

  // The sample number, then the top and bottom depth labels, each where
  // its placement asks or else on the other side of its line, and left out
  // when neither is free: no two labels of the column ever touch, and none
  // leaves the graph area.
  void SampleLabels(const SoilChartRecord& r, double top, double bottom,
                    double y_top, double y_bottom, double ground_elevation) {
    const double h = in_.font.height;
    if (const auto it = numbers_.find(&r); it != numbers_.end()) {
      p_.canvas().SetTextAlign(HAlign::kCenter, VAlign::kTop);
      p_.TextMm(kSampleLabelX, it->second, r.Field(rf::kSampleNumber));
    }
    DepthLabelOptions label;
    label.elevation = elevations_;
    label.ground_elevation = ground_elevation;
    const std::string top_text = DepthLabel(top, label);
    // A sample that starts where the one above ended: its top is already
    // labelled as that one's bottom.
    const bool told = last_bottom_label_ &&
                      last_bottom_label_->text == top_text &&
                      std::fabs(last_bottom_label_->y - y_top) < kSameLine;
    const double above_top = y_top - h, below_top = y_top;
    switch (top_label_) {
      case kAbove:
        if (!told) ColumnLabel({above_top, below_top}, top_text);
        break;
      case kBelow:
        if (!told) ColumnLabel({below_top, above_top}, top_text);
        break;
      case kAutomatic:
        if (told) break;
        // Above where the gap to the sample before leaves room, else below
        // where the sample is tall enough, else wherever there is room.
        if (y_top - previous_bottom_mark_ < kRoomAboveTop * h &&
            y_bottom - y_top >= kRoomBelowTop * h) {
          ColumnLabel({below_top, above_top}, top_text);
        } else {
          ColumnLabel({above_top, below_top}, top_text);
        }
        break;
      default:
        break;
    }
    const std::string bottom_text = DepthLabel(bottom, label);
    const double above_bottom = y_bottom - h, below_bottom = y_bottom;
    if (bottom_label_ == kAbove) {
      ColumnLabel({above_bottom, below_bottom}, bottom_text);
    } else if (bottom_label_ != kNotPrinted) {
      ColumnLabel({below_bottom, above_bottom}, bottom_text);
    }
    last_bottom_label_ = ColumnText{y_bottom, bottom_text};
    ClassNames(r, y_bottom);
  }

  // A label of the sample column at the first free of the tops `tops`.
  void ColumnLabel(const std::vector<double>& tops, const std::string& text) {
    if (text.empty()) return;
    const std::optional<LabelSpan> span =
        column_.PlaceFirst(tops, in_.font.height);
    if (!span) return;
    p_.canvas().SetTextAlign(HAlign::kCenter, VAlign::kTop);
    p_.TextMm(kSampleLabelX, span->lo, text);
  }

  // Each name ends on its sample's bottom mark unless the one above
  // reaches lower; then it starts where that one ends.
  void ClassNames(const SoilChartRecord& r, double y_bottom) {
    const std::string& name = r.Field(rf::kClassName);
    if (name.empty()) return;
    // "@" splits a name over lines, as on the summary sheet.
    std::string text = name;
    const size_t at = FindCp932(text, "@");
    if (at != std::string::npos) {
      const std::string rest = text.substr(at + 1);
      text.resize(at);
      if (!rest.empty()) text += "\n" + rest;
    }
    const std::string& second = r.Field(rf::kClassText);
    if (!second.empty()) text += "\n" + second;
    Canvas& canvas = p_.canvas();
    const MmMapping& m = p_.mapping();
    // One device unit inside the column's rules.
    DevRect rect = ChartDeviceRect(m, kClassLeft, 0, kClassRight, 0);
    ++rect.left;
    --rect.right;
    const int height = canvas.WrappedText(rect, text, false);
    if (height <= 0 || m.scale_y() <= 0) return;
    const double height_mm = height / m.scale_y();
    // Within the graph area: a name of a sample above the page is not
    // written, one that would run below it is lifted when it can be.
    if (y_bottom <= kGraphTopY) return;
    double top = std::max({y_bottom - height_mm, next_free_, kGraphTopY});
    if (top + height_mm > kGraphBottomY) {
      top = kGraphBottomY - height_mm;
      if (top < std::max(next_free_, kGraphTopY)) return;
    }
    rect.top = m.DeviceY(top);
    rect.bottom = rect.top + height;
    canvas.WrappedText(rect, text, true);
    next_free_ = top + height_mm;
  }

  void CompositionBar(const SoilChartRecord& r, const PlotItem& item,
                      double y_top, double y_bottom) {
    CompositionBarLayout bar;
    bar.from = item.scale.from;
    bar.to = item.scale.to;
    bar.x1 = item.left;
    bar.x2 = item.right;
    bar.y1 = y_top;
    bar.y2 = y_bottom;
    bar.gravel_step = kSampleGravelStep;
    bar.gravel_row_step = kSampleGravelRowStep;
    // Rows off the graph area are never seen: a sample of thousands of
    // metres hatches only the page.
    bar.visible_top = kGraphTopY;
    bar.visible_bottom = kGraphBottomY;
    bar.pen_width = in_.settings.pattern_line_width + 1;
    ChartClip clip(p_, item.left, kGraphTopY, item.right, kGraphBottomY);
    DrawCompositionBar(
        p_,
        {ParseDouble(r.Field(rf::kClay)), ParseDouble(r.Field(rf::kSilt)),
         ParseDouble(r.Field(rf::kSand)), ParseDouble(r.Field(rf::kGravel))},
        bar);
  }

  void ConditionLabel(const PlotItem& item, const Point& at,
                      const std::string& condition) {
    if (condition.empty() || condition_side_ == kSideNone) return;
    size_t cut = FindCp932(condition, "-");
    if (cut == std::string::npos) cut = FindCp932(condition, Utf8ToCp932("－"));
    const bool bar = cut != std::string::npos;
    const std::string text = condition.substr(0, cut);
    if (text.empty()) return;
    bool right_aligned = condition_side_ == kSideLeft;
    if (condition_side_ != kSideLeft && condition_side_ != kSideRight) {
      right_aligned = at.x > (1 - kAutoRightShare) * item.left +
                                 kAutoRightShare * item.right;
    }
    const double h = in_.font.height, w = in_.font.width;
    double text_y = at.y - kConditionGap;
    VAlign v = VAlign::kBottom;
    double bar_y = at.y - kConditionGap - (1 + kBarLift) * h;
    if (condition_place_ == kPlaceCentred) {
      text_y = at.y - 0.5 * h;
      v = VAlign::kTop;
      bar_y = text_y - kBarLift * h;
    } else if (condition_place_ == kPlaceBelow) {
      text_y = at.y + kConditionGap;
      v = VAlign::kTop;
      bar_y = text_y - kBarLift * h;
    }
    p_.canvas().SetTextAlign(right_aligned ? HAlign::kRight : HAlign::kLeft, v);
    p_.TextMm(at.x, text_y, text);
    if (!bar) return;
    const double bar_x =
        right_aligned ? at.x - static_cast<double>(text.size()) * w / 2 : at.x;
    p_.PenLineMm(bar_x, bar_y, bar_x + kBarLength * w, bar_y, PenStyle::kSolid,
                 in_.settings.soil_separator_width, 0);
  }

  const MmPainter& p_;
  const SoilChartDataInput& in_;
  std::array<PlotItem, kSoilChartItems> items_;
  std::array<Track, kSoilChartItems> tracks_;
  long top_label_ = 0, bottom_label_ = 0;
  long condition_side_ = 0, condition_place_ = 0;
  bool elevations_ = false;
  std::optional<double> previous_top_;
  double previous_bottom_mark_ = kGraphTopY;
  double next_free_ = 0;
  // The sample column's labels: numbers and depths.
  LabelRoom column_{kGraphTopY, kGraphBottomY, kColumnLabelGap};
  struct ColumnText {
    double y = 0;
    std::string text;
  };
  std::optional<ColumnText> last_bottom_label_;
  // Where each sample number is written: the top of its box.
  std::map<const SoilChartRecord*, double> numbers_;
};

}  // namespace

ItemScale ScaleOfItem(const TextTable& items, int item) {
  int source = DefiningItem(item);
  constexpr int kItem13 = 13, kItem14 = 14;
  if (item == kItem14 && items.Get(kItem13, f::kTestName).empty()) {
    source = kItem14;
  }
  if (source == 0) source = item;
  return {Real(items, source, f::kFrom), Real(items, source, f::kTo)};
}

bool DrawItemHeadings(const MmPainter& p, const TextTable& items,
                      const std::filesystem::path& pictures,
                      const CharSizeMm& font) {
  static const std::string kTest = Utf8ToCp932("試験");
  bool condition_labels = false;
  for (int k = kFirstHeadedItem; k <= kSoilChartItems; ++k) {
    const double left = FigureLeft(FigureOfItem(k));
    const double top = kHeadingRowsTop + kHeadingOffset[k];
    const int symbol = Number(items, k, f::kSymbol);
    if (symbol >= 1 && symbol <= 5) {
      const std::string_view mark =
          kPlotSymbolChars.substr(static_cast<size_t>(symbol - 1) * 2, 2);
      HeadingText(p, pictures, font, top, left + Real(items, k, f::kLegendLeft),
                  0, 0, std::string(mark));
    }
    const std::string& test = items.Get(k, f::kTestName);
    HeadingText(p, pictures, font, top, left + Real(items, k, f::kTestLeft),
                left + Real(items, k, f::kTestRight),
                IsFlag(items.Get(k, f::kTestAlign)) ? kAlignSpread : kAlignLeft,
                test);
    HeadingText(p, pictures, font, top, left + Real(items, k, f::kVariableLeft),
                left + Real(items, k, f::kVariableRight),
                Number(items, k, f::kVariableAlign),
                items.Get(k, f::kVariable));
    HeadingText(p, pictures, font, top, left + Real(items, k, f::kUnitLeft),
                left + Real(items, k, f::kUnitRight),
                Number(items, k, f::kUnitAlign), items.Get(k, f::kUnit));
    if (Number(items, k, f::kNumber) == kTestConditionsQuantity ||
        FindCp932(test, kTest) != std::string::npos) {
      condition_labels = true;
    }
  }
  return condition_labels;
}

void DrawItemScales(const MmPainter& p, const TextTable& items) {
  Canvas& canvas = p.canvas();
  const double units_per_mm = p.mapping().scale_x();
  if (units_per_mm <= 0) return;
  struct Label {
    double at = 0;  // the value's place, mm
    double y = 0;
    std::string text;
    double width = 0;
    LabelSpan figure;
    bool end = false;
  };
  std::vector<Label> labels;
  for (const ScaleLine& line : kScaleLines) {
    const double left = FigureLeft(FigureOfItem(line.item));
    const double right = left + FigureWidth(FigureOfItem(line.item));
    const double from = Real(items, line.item, f::kFrom);
    const double to = Real(items, line.item, f::kTo);
    if (!(std::fabs(to - from) >= kNarrowestRange)) continue;
    const ScaleTicks ticks =
        MakeScaleTicks(from, to, Real(items, line.item, f::kStep));
    for (size_t i = 0; i < ticks.values.size(); ++i) {
      const double v = ticks.values[i];
      Label label;
      label.at = LinearMap(v, from, to, left, right);
      label.y = line.y;
      label.text = TickLabel(v, ticks.decimals);
      label.width = canvas.MeasureText(label.text).width / units_per_mm;
      // A neighbour's scale ends on the same rule: each keeps to its side.
      label.figure = {left + kScaleEdgeGap, right - kScaleEdgeGap};
      label.end = i == 0 || i + 1 == ticks.values.size();
      labels.push_back(std::move(label));
    }
  }
  // The ends of every scale first, then the ticks between them where they
  // find room: a label that would touch another is moved or left out.
  const double figures_right =
      FigureLeft(kSoilChartFigures) + FigureWidth(kSoilChartFigures);
  LabelRoom upper(kFiguresLeft, figures_right, 2 * kScaleEdgeGap);
  LabelRoom lower(kFiguresLeft, figures_right, 2 * kScaleEdgeGap);
  canvas.SetTextAlign(HAlign::kLeft, VAlign::kBottom);
  for (bool ends : {true, false}) {
    for (const Label& l : labels) {
      if (l.end != ends) continue;
      LabelRoom& room = l.y == kUpperScaleY ? upper : lower;
      const std::optional<LabelSpan> span =
          room.PlaceNear(l.at, l.width, l.figure, kScaleEdgeGap);
      if (span) p.TextMm(span->lo, l.y, l.text);
    }
  }
  canvas.SetTextAlign(HAlign::kCenter, VAlign::kBottom);
}

void DrawSoilChartData(const MmPainter& painter, const SoilChartDataInput& in) {
  DataPlotter(painter, in).Draw();
}

}  // namespace farn6
