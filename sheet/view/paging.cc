/*
 * Paging keeps the current page and the page count. Every move first refreshes the count from the
 * sheet, and while a page prints all moves are refused so the view stays on the printed page.
 */
#include "sheet/view/paging.h"

namespace farn6 {

int Paging::UpdatePageCount(const SheetData& data) {
  page_count_ = data.PageCount();
  // For example, on page 4 when the count drops from 5 to 3, the view returns to page 1.
  if (current_page_ > page_count_) current_page_ = 1;
  return page_count_;
}

void Paging::Reset(const SheetData& data) {
  current_page_ = 1;
  UpdatePageCount(data);
}

bool Paging::Previous(const SheetData& data) {
  if (printing_) return false;
  UpdatePageCount(data);
  if (current_page_ > 1) --current_page_;
  // Returns true even when the page is already at an end and did not change.
  return true;
}

bool Paging::Next(const SheetData& data) {
  if (printing_) return false;
  UpdatePageCount(data);
  if (current_page_ < page_count_) ++current_page_;
  return true;
}

bool Paging::Key(PageKey key, const SheetData& data) {
  if (printing_) return false;
  UpdatePageCount(data);
  switch (key) {
    case PageKey::kPageUp:
    case PageKey::kUp:
      if (current_page_ >= 2) --current_page_;
      return true;
    case PageKey::kPageDown:
    case PageKey::kDown:
      if (current_page_ < page_count_) ++current_page_;
      return true;
    case PageKey::kOther:
      // Other keys return false so the caller does no redraw.
      return false;
  }
  return false;
}

void Paging::BeginPrintPage(int page) {
  printing_ = true;
  current_page_ = page;
}

void Paging::EndPrintPage() { printing_ = false; }

void Paging::SetPaperMm(int width, int height) {
  paper_width_mm_ = width;
  paper_height_mm_ = height;
}

std::optional<Message> Paging::MeasurePaper(double physical_width,
                                            double physical_height,
                                            double dpi_x, double dpi_y) {
  if (dpi_x <= 0 || dpi_y <= 0) {
    SetPaperMm(kDefaultPaperWidthMm, kDefaultPaperHeightMm);
    return Message::Literal("ハードウェア、デバイスエラー");
  }
  // Converts device units to millimetres and truncates: 2480 units at 300 dpi gives 209.97, stored
  // as 209.
  SetPaperMm(static_cast<int>(physical_width * 25.4 / dpi_x),
             static_cast<int>(physical_height * 25.4 / dpi_y));
  return std::nullopt;
}

}  // namespace farn6
