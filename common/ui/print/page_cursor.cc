/*
 * Keeps the shown page inside the document. Every move first passes the current page count through
 * UpdatePageCount. While BeginPrintPage has set the printing flag, Previous, Next and Key refuse
 * and report no redraw.
 */
#include "common/ui/print/page_cursor.h"

namespace farn6 {

int PageCursor::UpdatePageCount(int page_count) {
  page_count_ = page_count;
  // Only a page past the end resets. With page 7 shown and a recount to 5 pages, page 1 becomes
  // current.
  if (current_page_ > page_count_) current_page_ = 1;
  return page_count_;
}

void PageCursor::Reset(int page_count) {
  current_page_ = 1;
  UpdatePageCount(page_count);
}

bool PageCursor::Previous(int page_count) {
  if (printing_) return false;
  UpdatePageCount(page_count);
  if (current_page_ > 1) --current_page_;
  return true;
}

bool PageCursor::Next(int page_count) {
  if (printing_) return false;
  UpdatePageCount(page_count);
  if (current_page_ < page_count_) ++current_page_;
  return true;
}

bool PageCursor::Key(PageKey key, int page_count) {
  if (printing_) return false;
  UpdatePageCount(page_count);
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
      return false;
  }
  return false;
}

void PageCursor::BeginPrintPage(int page) {
  printing_ = true;
  current_page_ = page;
}

void PageCursor::EndPrintPage() { printing_ = false; }

}  // namespace farn6
