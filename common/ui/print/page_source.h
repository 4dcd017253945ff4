// What print, preview, the page view and the exports draw: numbered pages
// on a paper of known size, painted at true size on any device.
#ifndef FARN6_COMMON_UI_PRINT_PAGE_SOURCE_H_
#define FARN6_COMMON_UI_PRINT_PAGE_SOURCE_H_

#include <optional>

#include "common/text/message.h"

class QPainter;

namespace farn6 {

struct DrawnText;

struct PaperMm {
  double width = 0;
  double height = 0;
};

// The device a page is painted on: its dots per inch, whether it is paper
// (printer, preview, exported file) and where the drawn characters go.
struct PageDevice {
  double dpi_x = 0;
  double dpi_y = 0;
  bool printing = false;
  DrawnText* drawn = nullptr;  // may be null
};

// What to tell the user when `paper` is smaller than the `needed` paper of
// the pages in either direction; nothing when it holds them (or nothing is
// needed).
std::optional<Message> PaperTooSmall(PaperMm paper, PaperMm needed);

class PageSource {
 public:
  virtual ~PageSource() = default;
  // One page at least: an empty document still shows its frame.
  virtual int PageCount() const = 0;
  virtual PaperMm Paper() const = 0;
  // The least paper the pages need; zero when any will do. A smaller
  // paper cuts them, which the user is told when choosing it.
  virtual PaperMm NeededPaper() const { return {}; }
  // Why the pages can be neither printed nor exported (a chart of more
  // pages than paper should take); nothing when they can. The view still
  // shows them.
  virtual std::optional<Message> Refusal() const { return std::nullopt; }
  // Paints `page` (1-based); the painter's origin is the paper's top-left
  // corner.
  virtual void PaintPage(QPainter& painter, int page,
                         const PageDevice& device) const = 0;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PRINT_PAGE_SOURCE_H_
