// Which page of the summary sheet is shown, how the page keys and the
// previous/next commands move it, and the paper size of the default printer.
#ifndef FARN6_SHEET_VIEW_PAGING_H_
#define FARN6_SHEET_VIEW_PAGING_H_

#include <optional>

#include "common/text/message.h"
#include "sheet/app/sheet_data.h"

namespace farn6 {

// Paper size used until a printer has been measured.
inline constexpr int kDefaultPaperWidthMm = 220;
inline constexpr int kDefaultPaperHeightMm = 280;

enum class PageKey { kPageUp, kPageDown, kUp, kDown, kOther };

class Paging {
 public:
  int current_page() const { return current_page_; }
  int page_count() const { return page_count_; }
  bool printing() const { return printing_; }
  int paper_width_mm() const { return paper_width_mm_; }
  int paper_height_mm() const { return paper_height_mm_; }

  // Recomputes the page count from the column table; a current page beyond
  // it goes back to 1.
  int UpdatePageCount(const SheetData& data);

  // The page the view shows, as the window keeps it between commands.
  void SetCurrentPage(int page) { current_page_ = page; }

  // A new or opened document, or a change of sheet form: back to page 1.
  void Reset(const SheetData& data);

  // Commands "previous page" and "next page"; true when the view must be
  // redrawn (false while printing).
  bool Previous(const SheetData& data);
  bool Next(const SheetData& data);

  // A key pressed in the view; true when the view must be redrawn.
  bool Key(PageKey key, const SheetData& data);

  // Printing page `page`: the view follows the printed page, so after a
  // print run the last printed page stays current.
  void BeginPrintPage(int page);
  void EndPrintPage();

  void SetPaperMm(int width, int height);

  // Measures the paper from a device's physical page size in device units
  // and its resolution. A device without resolution keeps the default
  // paper and gives the hardware error message.
  std::optional<Message> MeasurePaper(double physical_width,
                                      double physical_height, double dpi_x,
                                      double dpi_y);

 private:
  int current_page_ = 1;
  int page_count_ = 1;
  bool printing_ = false;
  int paper_width_mm_ = kDefaultPaperWidthMm;
  int paper_height_mm_ = kDefaultPaperHeightMm;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_PAGING_H_
