#include "sheet/view/sheet_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/draw/mm_mapping.h"
#include "common/install/install_location.h"
#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "sheet/view/sheet_footer.h"
#include "sheet/view/sheet_layout.h"
#include "sheet/view/sheet_painter.h"
#include "sheet/view/value_format.h"

namespace farn6 {

namespace sl = sheet_layout;

namespace {

constexpr int kItemBar = 34;  // value "CU-" is drawn as CU with a bar
// The merged silt value's band reaches this far above and below its text.
constexpr double kSiltBandMarginMm = 0.3;
constexpr std::string_view kFullWidthDash = "\x81\x7c";  // "－"
constexpr int kNameHalfRowItems[] = {35, 37};
// Between the survey company and a page footer on its line.
constexpr double kFooterGapMm = 1.0;

bool IsMultiple(const SheetData& data) {
  return ParseLong(data.Header(header::kMultiData)) == 1;
}

int DisplayBits(const SheetData& data, int item) {
  const std::string& bits = data.formats.Get(item, format_field::kDisplayBits);
  return IsNumeric(bits) ? static_cast<int>(ParseLong(bits)) : 7;
}

// A cell or part of it, in sheet mm.
struct Box {
  double left, top, width, height;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// The data alignment and edges of an item (fields 14 to 16).
struct DataPlacement {
  int align = 0;  // 0 left, 1 spread, 2 centre
  double left = 0;
  double right = 0;
};

DataPlacement PlacementOf(const SheetData& data, int item) {
  return {static_cast<int>(
              ParseLong(data.formats.Get(item, format_field::kDataAlign))),
          ParseDouble(data.formats.Get(item, format_field::kDataLeft)),
          ParseDouble(data.formats.Get(item, format_field::kDataRight))};
}

class PageRenderer {
 public:
  PageRenderer(Canvas& canvas, const SheetData& data, const SysSettings& sys,
               const SheetFonts& fonts, int page, const RenderOptions& options)
      : painter_(canvas, fonts, sys.left_margin, sys.top_margin),
        data_(data),
        sys_(sys),
        page_(page),
        options_(options),
        form1_(!IsForm2(data, options)),
        multiple_(IsMultiple(data)),
        depth_style_(DepthStyleOf(sys)) {}

  Messages Render() {
    stack_counts_ = StackCounts(data_, page_);
    for (int j = 1; j <= sl::kDataColumns; ++j) {
      samples_[j - 1] = ColumnSamples(data_, page_, j, multiple_);
    }
    painter_.SelectFont(1);
    if (form1_ || !options_.printing) sl::DrawFormLines(painter_, sys_);
    if (form1_) sl::DrawHeadingBlock(painter_, data_, sys_);
    const double company_right = CompanyRight();
    painter_.SelectFont(2);
    sl::DrawHeadings(painter_, data_, form1_, company_right);

    painter_.SelectFont(3);
    sl::DrawGroupColumn(painter_, data_, form1_);
    DrawItemNames();
    sl::DrawNoteLine(painter_, data_, form1_);

    painter_.SelectFont(4);
    DrawValues(/*stacked_pass=*/false);
    if (multiple_) {
      painter_.SelectFont(5);
      DrawValues(/*stacked_pass=*/true);
    }
    if (form1_) sl::DrawConsistencyName(painter_);
    DrawFooter();
    return painter_.messages();
  }

 private:
  // --- item names ---------------------------------------------------------

  void DrawItemNames() {
    const int form_bit = form1_ ? 1 : 2;
    for (int k = 1; k <= 44; ++k) {
      if (k == 3 || (DisplayBits(data_, k) & form_bit) == 0) continue;
      const int row = sl::ItemRow(k);
      const double top = sl::RowTop(row);
      const double bottom = top + sl::kRowHeight;
      if (k == 23) {
        const std::string& name = data_.formats.Get(k, format_field::kName);
        size_t split = FindCp932(name, "@");
        if (split == std::string::npos) split = FindCp932(name, " ");
        if (split == std::string::npos) {
          DrawNameText(k, format_field::kName, name, top, bottom);
        } else {
          DrawNameText(k, format_field::kName, name.substr(0, split), top,
                       bottom);
          DrawNameText(k, format_field::kName, name.substr(split + 1), bottom,
                       bottom + sl::kRowHeight);
        }
      } else {
        double shift = 0;
        for (int h : kNameHalfRowItems) {
          if (h == k) shift = sl::kRowHeight / 2;
        }
        DrawNameText(k, format_field::kName,
                     data_.formats.Get(k, format_field::kName), top + shift,
                     bottom + shift);
      }
      DrawNameText(k, format_field::kVariableName,
                   data_.formats.Get(k, format_field::kVariableName), top,
                   bottom);
      DrawNameText(k, format_field::kUnit,
                   data_.formats.Get(k, format_field::kUnit), top, bottom);
    }
  }

  // One of the three texts of an item name; `field` is its first format
  // field (text, alignment, left, right).
  void DrawNameText(int item, int field, const std::string& text, double top,
                    double bottom) {
    if (text.empty()) return;
    const long align = ParseLong(
        data_.formats.Get(item, field + format_field::kAlignAfterText));
    const double left = sl::kGroupColumnRight +
                        ParseDouble(data_.formats.Get(
                            item, field + format_field::kLeftAfterText));
    const double right = sl::kGroupColumnRight +
                         ParseDouble(data_.formats.Get(
                             item, field + format_field::kRightAfterText));
    switch (align) {
      case 1:
        painter_.Spread(left, right, top, bottom, text);
        break;
      case 2:
        if (!options_.item_bitmap_folder.empty()) {
          // Bitmap names come from Windows: any case matches.
          painter_.BitmapInBox(left, top, right, bottom,
                               FindIgnoringCase(options_.item_bitmap_folder,
                                                Cp932ToUtf8(text) + ".bmp")
                                   .string());
        }
        break;
      default: {
        // Up to its right edge, or to the data when the edge is not set.
        const double box_right = right > left ? right : sl::kDataLeft;
        painter_.FittedTextCentredIn(left, top, bottom, box_right - left, text);
        break;
      }
    }
  }

  // --- values -------------------------------------------------------------

  bool UsesStackedLayout(int item) const {
    return multiple_ && item >= 4 && item <= 44 && item != 23;
  }

  void DrawValues(bool stacked_pass) {
    for (int k = 1; k <= 45; ++k) {
      if (k == 3 || (DisplayBits(data_, k) & 4) == 0) continue;
      const int count = k <= 44 ? stack_counts_[k] : 0;
      if (stacked_pass != (count >= 2)) continue;
      for (int j = 1; j <= sl::kDataColumns; ++j) {
        if (samples_[j - 1][0] < 1 && !UsesStackedLayout(k)) continue;
        if (UsesStackedLayout(k)) {
          DrawStackedCell(k, j);
        } else {
          DrawSingleCell(k, j, samples_[j - 1][0]);
        }
      }
    }
  }

  Box CellBox(int item, int column) const {
    return {sl::ColumnLeft(column), sl::RowTop(sl::ItemRow(item)),
            sl::kDataColumnWidth, sl::kRowHeight};
  }

  // The grain-size fractions are the four items up to the silt item and
  // the clay item after it. When no clay was measured and the four add up
  // to 100, the silt value stands for silt and clay together and sits on
  // the boundary between their rows.
  bool OnSiltBoundary(int item, int sample) const {
    const int silt = sys_.silt_row;
    if (item != silt || silt < 7 || silt > 43) return false;
    if (IsNumeric(data_.tests.Get(sample, silt + 1))) return false;
    double sum = 0;
    for (int f = silt - 3; f <= silt; ++f) {
      sum += ParseDouble(data_.tests.Get(sample, f));
    }
    return std::fabs(sum - 100.0) < 0.01;
  }

  // Half a row down; spread text moves by (h + 1) / 2 as the sheet always
  // placed it.
  Box SiltBox(Box box, const DataPlacement& place) const {
    if (place.align == 1) {
      box.top += (painter_.char_height() + 1) / 2;
      return box;
    }
    return Shifted(box, 0.5);
  }

  void DrawSingleCell(int item, int column, int sample) {
    Box box = CellBox(item, column);
    const DataPlacement place = PlacementOf(data_, item);
    if (item == 23) {
      const std::string& value = data_.tests.Get(sample, item);
      if (value.empty()) return;
      const auto parts = SplitItem23(value, ItemValueFormat(data_, item));
      DrawPlaced(parts[0], box, place, 1);
      if (parts.size() == 2) {
        DrawPlaced(parts[1], Shifted(box, 1.0), place, 1);
      } else if (parts.size() == 3) {
        DrawPlaced(parts[1], Shifted(box, 0.6), place, 1);
        DrawPlaced(parts[2], Shifted(box, 1.2), place, 1);
      }
      return;
    }
    const std::string text =
        FormatSampleValue(data_, depth_style_, item, sample, column);
    if (text.empty()) return;
    if (OnSiltBoundary(item, sample)) {
      box = SiltBox(box, place);
      // The value reads as one across the row line it sits on: the line
      // gives way under it, inside the cell.
      // Edge to edge, so no stub of it is left; the column lines that
      // bound the cell are drawn again over the band.
      const double mid = (box.top + box.bottom()) / 2;
      const double half = painter_.char_height() / 2 + kSiltBandMarginMm;
      painter_.ClearBand(box.left, mid - half, box.right(), mid + half);
      if (form1_ || !options_.printing) {
        for (double x : {box.left, box.right()}) {
          if (x < sl::kSheetRight - kSiltBandMarginMm)
            painter_.Line(x, mid - half, x, mid + half, sys_.column_line_width,
                          0);
        }
      }
    }
    if (item == kItemBar && DrawWithBar(text, box, place, 1, false)) return;
    DrawPlaced(text, box, place, 1);
  }

  static Box Shifted(Box box, double rows) {
    box.top += rows * sl::kRowHeight;
    return box;
  }

  // Where a value of its box is spread (x1..x2), starts (left alignment)
  // or is centred: the cell's edges, or in the stacked layout edges
  // measured against the value's own box.
  struct Span {
    double x1, x2;
  };
  static Span SpreadSpan(const Box& box, const DataPlacement& place,
                         bool stacked) {
    if (!stacked) return {box.left + place.left, box.left + place.right};
    const double x1 = box.left + place.left / 2;
    return {x1, x1 + box.width - (sl::kDataColumnWidth - place.right) / 2};
  }
  static double LeftX(const Box& box, const DataPlacement& place, int n) {
    return box.left + (n > 1 ? place.left / 3 : place.left);
  }
  static double CentreX(const Box& box, const DataPlacement& place,
                        bool stacked) {
    if (place.align == 1) {
      const Span s = SpreadSpan(box, place, stacked);
      return (s.x1 + s.x2) / 2;
    }
    return stacked ? box.left + box.width / 2
                   : box.left + (place.left + place.right) / 2;
  }

  // Places a value in its box by the item's data alignment. A cell of the
  // stacked layout (n values) measures the edges against its box.
  void DrawPlaced(const std::string& text, const Box& box,
                  const DataPlacement& place, int n, bool stacked = false) {
    if (text.empty()) return;
    switch (place.align) {
      case 1: {
        const Span s = SpreadSpan(box, place, stacked);
        painter_.Spread(s.x1, s.x2, box.top, box.bottom(), text);
        break;
      }
      case 2: {
        // Centred on its point, as wide as the box allows on both sides.
        const double x = CentreX(box, place, stacked);
        const double half = std::min(x - box.left, box.right() - x);
        painter_.FittedTextCentredIn(x, box.top, box.bottom(),
                                     2 * std::max(half, 0.0), text,
                                     HAlign::kCenter);
        break;
      }
      default: {
        const double x = LeftX(box, place, n);
        painter_.FittedTextCentredIn(x, box.top, box.bottom(), box.right() - x,
                                     text);
        break;
      }
    }
  }

  // Item 34: the text before "-" (or "－") with a line over it, two
  // characters long ("CU-" is C-U with a bar). A value with nothing before
  // the dash is drawn as it is.
  bool DrawWithBar(const std::string& text, const Box& box,
                   const DataPlacement& place, int n, bool stacked) {
    size_t dash = FindCp932(text, "-");
    if (dash == std::string::npos) dash = FindCp932(text, kFullWidthDash);
    if (dash == std::string::npos) return false;
    std::string before = text.substr(0, dash);
    const size_t first = before.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    before = before.substr(first);
    DrawPlaced(before, box, place, n, stacked);
    const double w = painter_.char_width();
    const double h = painter_.char_height();
    const double top = (box.top + box.bottom() - h) / 2;
    const double x = place.align == 0
                         ? LeftX(box, place, n)
                         : CentreX(box, place, stacked) -
                               static_cast<double>(before.size()) * w / 4;
    painter_.Line(x, top, x + 2 * w, top, sys_.column_line_width, 0);
    return true;
  }

  void DrawStackedCell(int item, int column) {
    std::vector<int> with_value;
    for (int q : samples_[column - 1]) {
      if (q >= 1 && !data_.tests.Get(q, item).empty()) with_value.push_back(q);
    }
    const int n = static_cast<int>(with_value.size());
    if (n == 0) return;
    const Box cell = CellBox(item, column);
    const DataPlacement place = PlacementOf(data_, item);
    const double qw = cell.width / 2, qh = cell.height / 2;
    std::vector<Box> boxes;
    switch (n) {
      case 1:
        boxes = {cell};
        break;
      case 2:
        boxes = {{cell.left, cell.top, qw, qh},
                 {cell.left + qw, cell.top + qh, qw, qh}};
        break;
      case 3:
        boxes = {{cell.left, cell.top, qw, qh},
                 {cell.left + qw, cell.top, qw, qh},
                 {cell.left + qw / 2, cell.top + qh, qw, qh}};
        break;
      default:
        boxes = {{cell.left, cell.top, qw, qh},
                 {cell.left + qw, cell.top, qw, qh},
                 {cell.left, cell.top + qh, qw, qh},
                 {cell.left + qw, cell.top + qh, qw, qh}};
        break;
    }
    for (int i = 0; i < n; ++i) {
      const int q = with_value[i];
      const std::string text =
          FormatSampleValue(data_, depth_style_, item, q, column);
      Box box = boxes[i];
      if (n == 1 && OnSiltBoundary(item, q)) box = SiltBox(box, place);
      if (item == kItemBar && DrawWithBar(text, box, place, n, true)) continue;
      DrawPlaced(text, box, place, n, /*stacked=*/true);
    }
  }

  // --- footer -------------------------------------------------------------

  // The survey company shares its line with a page footer placed beside
  // it: it ends a millimetre short of the footer's left edge.
  double CompanyRight() {
    const std::string text = ComposeFooterText(data_, page_);
    if (!form1_ || text.empty()) return sl::kSheetRight;
    painter_.SelectFont(2);
    const DevPoint company = painter_.ToDevice(sl::kSheetLeft, sl::kCompanyTop);
    const int company_bottom =
        company.y + static_cast<int>(painter_.char_height() *
                                     painter_.canvas().DpiY() / kMmPerInch);
    painter_.SelectFont(6);
    const FooterPlacement place = PlaceFooter(data_);
    painter_.SetMargins(0, place.from_paper_top ? 0 : sys_.top_margin);
    const DevPoint at = painter_.ToDevice(place.x, place.y);
    const TextSize size = painter_.canvas().MeasureText(text);
    painter_.SetMargins(sys_.left_margin, sys_.top_margin);
    const int left = place.centred ? at.x - size.width / 2 : at.x;
    const bool same_line =
        at.y < company_bottom && company.y < at.y + size.height;
    if (!same_line || left <= company.x) return sl::kSheetRight;
    const double left_mm =
        left / (painter_.canvas().DpiX() / kMmPerInch) - sys_.left_margin;
    return std::min(sl::kSheetRight, left_mm - kFooterGapMm);
  }

  void DrawFooter() {
    const std::string text = ComposeFooterText(data_, page_);
    if (text.empty()) return;
    painter_.SelectFont(6);
    const FooterPlacement place = PlaceFooter(data_);
    const double top_margin = place.from_paper_top ? 0 : sys_.top_margin;
    painter_.SetMargins(0, top_margin);
    painter_.Text(place.x, place.y, text,
                  place.centred ? HAlign::kCenter : HAlign::kLeft,
                  VAlign::kTop);
    painter_.SetMargins(sys_.left_margin, sys_.top_margin);
  }

  SheetPainter painter_;
  const SheetData& data_;
  const SysSettings& sys_;
  const int page_;
  const RenderOptions& options_;
  const bool form1_;
  const bool multiple_;
  const DepthStyle depth_style_;
  std::array<int, 45> stack_counts_{};
  std::array<std::array<int, 4>, sl::kDataColumns> samples_{};
};

}  // namespace

bool IsForm2(const SheetData& data, const RenderOptions& options) {
  if (options.form == 1) return false;
  if (options.form == 2) return true;
  return ParseLong(data.Header(header::kSheetForm)) == 1;
}

std::array<int, 4> ColumnSamples(const SheetData& data, int page, int column,
                                 bool multiple) {
  std::array<int, 4> samples{};
  const int fields = multiple ? 4 : 1;
  if (data.UsedColumnRows() == 0) {
    if (page != 1) return samples;
    for (int f = 0; f < fields; ++f) {
      samples[f] = multiple ? 4 * column - 3 + f : column;
    }
    return samples;
  }
  const int row = (page - 1) * sl::kDataColumns + column;
  if (row < 1 || row > SheetData::kColumns) return samples;
  for (int f = 0; f < fields; ++f) {
    const long q = ParseLong(data.columns.Get(row, f + 1));
    samples[f] = q >= 1 && q <= SheetData::kSamples ? static_cast<int>(q) : 0;
  }
  return samples;
}

std::array<int, 45> StackCounts(const SheetData& data, int page) {
  std::array<int, 45> counts{};
  if (!IsMultiple(data)) return counts;
  std::array<std::array<int, 4>, sl::kDataColumns> samples;
  for (int j = 1; j <= sl::kDataColumns; ++j) {
    samples[j - 1] = ColumnSamples(data, page, j, true);
  }
  for (int k = 4; k <= 44; ++k) {
    if (k == 23) continue;
    for (const auto& column : samples) {
      int count = 0;
      for (int q : column) {
        if (q >= 1 && !data.tests.Get(q, k).empty()) ++count;
      }
      if (count > 1) {
        counts[k] = count;
        break;
      }
    }
  }
  return counts;
}

Messages RenderSheetPage(Canvas& canvas, const SheetData& data,
                         const SysSettings& sys, const SheetFonts& fonts,
                         int page, const RenderOptions& options) {
  // A paper smaller than the form cuts it: nothing lands beyond the paper.
  const bool clip = options.paper_width_mm > 0 && options.paper_height_mm > 0;
  if (clip) {
    canvas.PushClip(
        {0, 0, ClampDevice(options.paper_width_mm * canvas.DpiX() / kMmPerInch),
         ClampDevice(options.paper_height_mm * canvas.DpiY() / kMmPerInch)});
  }
  Messages messages =
      PageRenderer(canvas, data, sys, fonts, page, options).Render();
  if (clip) canvas.PopClip();
  return messages;
}

FormExtentMm SheetFormExtent(const SysSettings& sys) {
  // The sheet's origin is the left margin and the top margin plus 5 mm.
  return {sys.left_margin + sl::kSheetRight,
          sys.top_margin + 5 + sl::kFooterLine};
}

}  // namespace farn6
