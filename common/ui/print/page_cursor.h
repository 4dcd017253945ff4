// The page a window shows, how the page keys and the previous/next commands
// move it, and the printing run that it follows meanwhile.
#ifndef FARN6_COMMON_UI_PRINT_PAGE_CURSOR_H_
#define FARN6_COMMON_UI_PRINT_PAGE_CURSOR_H_

namespace farn6 {

enum class PageKey { kPageUp, kPageDown, kUp, kDown, kOther };

// Every move first recounts the pages (`page_count` is the document's
// count at that moment), so a page beyond them goes back to 1.
class PageCursor {
 public:
  int current_page() const { return current_page_; }
  int page_count() const { return page_count_; }
  bool printing() const { return printing_; }

  int UpdatePageCount(int page_count);
  void SetCurrentPage(int page) { current_page_ = page; }

  // A new or opened document: back to page 1.
  void Reset(int page_count);

  // Commands "previous page" and "next page"; true when the view must be
  // redrawn (false while printing).
  bool Previous(int page_count);
  bool Next(int page_count);

  // A key pressed in the view; true when the view must be redrawn.
  bool Key(PageKey key, int page_count);

  // Printing page `page`: the view follows the printed page, so after a
  // print run the last printed page stays current.
  void BeginPrintPage(int page);
  void EndPrintPage();

 private:
  int current_page_ = 1;
  int page_count_ = 1;
  bool printing_ = false;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_PAGE_CURSOR_H_
