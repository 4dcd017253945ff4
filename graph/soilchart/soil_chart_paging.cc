/*
 * Works out how the soil chart is cut into pages. The depth scale n, the span of 0.2n m, the start
 * A and the overlap O come from settings lines, and the bottom M comes from the layers and the
 * gathered records. From these it counts the pages. SoilChartPageState keeps the window's page
 * number and top depth and moves them with Next and Previous against a given paging. Each move
 * first resets a page number that lies beyond that paging's count.
 */
#include "graph/soilchart/soil_chart_paging.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/chart_depth.h"
#include "graph/soilchart/soil_chart_items.h"

namespace farn6 {

namespace {

// Record fields the depths come from.
constexpr int kNValueDepthField = 1;
constexpr int kNValueTextField = 2;
constexpr int kSampleBottomField = 5;
constexpr int kLayerDepthField = 1;

constexpr std::string_view kFileBlockMark = "$$Z";
// Depths closer than this count as equal, so that a page top computed by
// repeated steps still meets the bottom it should.
constexpr double kDepthTolerance = 1e-9;

// Bounded depths, scale and overlap keep a chart far below this; it only
// guards the conversion to a count.
constexpr double kPageCountCeiling = 1e6;

// The N values are drawn only while an active item plots them.
bool PlotsNValues(const SoilChartTables& soil) {
  // An item counts only when its "to" field is filled, and N values count only when such an item's
  // quantity is 49.
  for (int item = 1; item <= kSoilChartItems; ++item) {
    if (soil.items.Get(item, item_field::kTo).empty()) continue;
    const std::string& number = soil.items.Get(item, item_field::kNumber);
    if (IsNumeric(number) && ParseLong(number) == kNValueQuantity) return true;
  }
  return false;
}

// The layers end at the first row without a depth of the chart's range.
double LastLayerBottom(const SoilChartTables& soil) {
  double bottom = 0;
  // Stops at the first row whose depth is absent or out of the chart's range. The bottom is the
  // last valid depth before it, and 0 when the first row has none.
  for (int row = 1; row <= SoilChartTables::kLayers; ++row) {
    const std::optional<double> depth =
        ChartDepth(soil.layers.Get(row, kLayerDepthField));
    if (!depth) break;
    bottom = *depth;
  }
  return bottom;
}

}  // namespace

int DepthScale(const SoilChartTables& soil) {
  const long n = ParseLong(soil.Setting(soil_line::kDepthScale));
  // Text or "0" gives 100, and "800" is held at 500.
  if (n <= 0) return kDefaultDepthScale;
  return static_cast<int>(std::min<long>(n, kMaxDepthScale));
}

double SoilChartStartDepth(const SoilChartTables& soil) {
  return static_cast<double>(WholeMetres(soil.Setting(soil_line::kStartDepth),
                                         static_cast<long>(kMinChartDepth),
                                         static_cast<long>(kMaxChartDepth)));
}

int SoilChartOverlapDepth(const SoilChartTables& soil) {
  return static_cast<int>(WholeMetres(soil.Setting(soil_line::kOverlapDepth), 0,
                                      static_cast<long>(kMaxChartDepth)));
}

double SoilChartBottomDepth(const SoilChartTables& soil) {
  const bool nvalues = PlotsNValues(soil);
  double deepest_nvalue = 0, deepest_sample = 0;
  bool file_line_next = false;
  for (const std::string& line : soil.data) {
    // A "$$Z" line and the line after it, the file's row of the file list, carry no record depths
    // and are skipped.
    if (line.find(kFileBlockMark) != std::string::npos) {
      file_line_next = true;
      continue;
    }
    if (file_line_next) {  // the file's row of the file list
      file_line_next = false;
      continue;
    }
    if (const auto bottom =
            ChartDepth(CsvField(line, kSampleBottomField).field))
      deepest_sample = std::max(deepest_sample, *bottom);
    // An N-value depth counts only when N values are plotted and the record's N text is numeric.
    if (!nvalues || !IsNumeric(CsvField(line, kNValueTextField).field))
      continue;
    if (const auto depth = ChartDepth(CsvField(line, kNValueDepthField).field))
      deepest_nvalue = std::max(deepest_nvalue, *depth);
  }
  // With layers ending at 12 m, a deepest N value at 15.3 m and a deepest sample bottom at 14 m, M
  // = max(12, 15.5, 15) = 15.5.
  return std::max({LastLayerBottom(soil), deepest_nvalue + kBelowNValue,
                   deepest_sample + kBelowSample});
}

double SoilChartPaging::PageTop(int page) const {
  return start + (page - 1) * step();
}

SoilChartPaging ComputeSoilChartPaging(const SoilChartTables& soil) {
  SoilChartPaging paging;
  paging.scale = DepthScale(soil);
  paging.span = kSpanAt100 * paging.scale / kDefaultDepthScale;
  paging.start = SoilChartStartDepth(soil);
  paging.overlap = SoilChartOverlapDepth(soil);
  paging.bottom = SoilChartBottomDepth(soil);
  // When the chart cannot page, or M is not below A, page_count stays 1.
  if (paging.can_page() && paging.bottom > paging.start + kDepthTolerance) {
    const double pages = std::ceil(
        (paging.bottom - paging.start) / paging.step() - kDepthTolerance);
    paging.page_count =
        static_cast<int>(std::clamp(pages, 1.0, kPageCountCeiling));
  }
  return paging;
}

std::optional<Message> SoilChartPagesRefusal(const SoilChartPaging& paging) {
  // A count of exactly 1000 is still accepted. The message carries the count as text.
  if (paging.page_count <= kMaxPrintedPages) return std::nullopt;
  return Message::Numbered(grf_string::kTooManyPages,
                           std::to_string(paging.page_count));
}

void SoilChartPageState::DocumentUpdated() {
  page_ = 1;
  page_top_ = 0;
}

void SoilChartPageState::ShowFirstPage(double start) {
  page_ = 1;
  page_top_ = start;
}

void SoilChartPageState::Recount(const SoilChartPaging& paging) {
  if (page_ > paging.page_count) page_ = 1;
}

bool SoilChartPageState::CanNext(const SoilChartPaging& paging) const {
  // True while the next page's top would still lie above M.
  return paging.can_page() &&
         page_top_ + paging.step() < paging.bottom - kDepthTolerance;
}

bool SoilChartPageState::CanPrevious(const SoilChartPaging& paging) const {
  // True when either the depth can rise toward A or the page number can fall, so both may move
  // separately.
  return paging.can_page() &&
         (page_top_ > paging.start + kDepthTolerance || page_ > 1);
}

bool SoilChartPageState::Next(const SoilChartPaging& paging, PageMove move) {
  Recount(paging);
  if (!paging.can_page()) return false;
  const bool deeper = CanNext(paging);
  bool moved = false;
  // A key advances the page number up to the count even when the depth cannot go deeper. The
  // button advances it only together with the depth.
  if (move == PageMove::kKey ? page_ < paging.page_count
                             : deeper && page_ < paging.page_count) {
    ++page_;
    moved = true;
  }
  // The depth advances whenever it can, in both modes, so the number and the top depth need not
  // stay in step.
  if (deeper) {
    page_top_ += paging.step();
    moved = true;
  }
  return moved;
}

bool SoilChartPageState::Previous(const SoilChartPaging& paging) {
  Recount(paging);
  if (!paging.can_page()) return false;
  bool moved = false;
  // Never below the start: a page shown above it (depth 0 after opening)
  // has nowhere further up to go.
  if (page_top_ > paging.start + kDepthTolerance) {
    // Held at A: with a top of 10, A 0 and a step of 15, the top becomes 0, not −5.
    page_top_ = std::max(paging.start, page_top_ - paging.step());
    moved = true;
  }
  if (page_ > 1) {
    --page_;
    moved = true;
  }
  return moved;
}

}  // namespace farn6
