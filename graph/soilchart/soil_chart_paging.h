// The soil chart cut into pages of one depth span that may overlap: how
// deep the chart goes, how many pages it has and where each starts, and the
// page the window shows with how the page keys and buttons move it.
#ifndef FARN6_GRAPH_SOILCHART_SOIL_CHART_PAGING_H_
#define FARN6_GRAPH_SOILCHART_SOIL_CHART_PAGING_H_

#include <optional>

#include "common/text/message.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

inline constexpr int kDefaultDepthScale = 100;
// Metres one page spans at 1/100.
inline constexpr double kSpanAt100 = 20.0;
// What the chart draws below its deepest N value and sample bottom.
inline constexpr double kBelowNValue = 0.2;
inline constexpr double kBelowSample = 1.0;

// The largest depth scale dialog 134 accepts; a document's larger scale is
// held there.
inline constexpr int kMaxDepthScale = 500;
// Print and export take at most this many pages: a longer chart is refused
// with its page count rather than filling a disk.
inline constexpr int kMaxPrintedPages = 1000;

// n of 1/n as the drawing uses it: a whole number, 100 when not above 0.
int DepthScale(const SoilChartTables& soil);
// A: the display start depth, whole metres within the chart's depths.
double SoilChartStartDepth(const SoilChartTables& soil);
// O: the page overlap, whole metres, negative read as 0.
int SoilChartOverlapDepth(const SoilChartTables& soil);

// The deepest point the chart must show, from the boring layers and the
// gathered records alone, so a chart exported without a window pages like
// the screen: the last present layer's bottom, the deepest N-value depth
// drawn plus 0.2 m and the deepest sample bottom plus 1.0 m. Depths beyond
// the chart's range (-1 to 3000 m) count for nothing.
double SoilChartBottomDepth(const SoilChartTables& soil);

struct SoilChartPaging {
  int scale = kDefaultDepthScale;  // n
  double span = kSpanAt100;        // S = 0.2 n metres
  double start = 0;                // A, the top of page 1 when printed
  int overlap = 0;                 // O
  double bottom = 0;               // M
  int page_count = 1;

  double step() const { return span - overlap; }  // T
  // A step of zero or less (an overlap not smaller than the span) cannot
  // page: the chart then has one page and the keys stay where they are.
  bool can_page() const { return step() > 0; }
  // The top of printed page `page` (1-based): A + (page - 1) T.
  double PageTop(int page) const;
};

// Every page whose top lies above M, at least one: a start depth below the
// data gives one page, and a chart ending exactly at a page boundary gets
// no empty page after it.
SoilChartPaging ComputeSoilChartPaging(const SoilChartTables& soil);

// Why the chart can be neither printed nor exported: more pages than
// kMaxPrintedPages (the message names the count). Nothing when it can.
std::optional<Message> SoilChartPagesRefusal(const SoilChartPaging& paging);

// How a "next page" was asked for: the keys count the page up to the last
// one, the tool-bar button moves page and depth together.
enum class PageMove { kKey, kButton };

// The page the window shows: its number p and top depth D0. D0 need not be
// a printed page's top: a document opens at depth 0 whatever the start.
class SoilChartPageState {
 public:
  int page() const { return page_; }
  double page_top() const { return page_top_; }

  // A new or opened document: depth 0, page 1.
  void DocumentUpdated();
  // The scale and format confirmed, or printing begun: page 1 at `start`.
  void ShowFirstPage(double start);

  // True when the shown page changed.
  bool Next(const SoilChartPaging& paging, PageMove move);
  bool Previous(const SoilChartPaging& paging);
  // Whether Next / Previous would move anything (the page buttons).
  bool CanNext(const SoilChartPaging& paging) const;
  bool CanPrevious(const SoilChartPaging& paging) const;

 private:
  // A page beyond the count (the chart got shorter) reads as page 1.
  void Recount(const SoilChartPaging& paging);

  int page_ = 1;
  double page_top_ = 0;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SOILCHART_SOIL_CHART_PAGING_H_
