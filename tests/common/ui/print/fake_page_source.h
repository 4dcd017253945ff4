// A page source for the print and export tests: every page a 10 mm black
// square 10 mm from the paper's corner, and a record of what was painted.
#ifndef FARN6_TESTS_COMMON_UI_PRINT_FAKE_PAGE_SOURCE_H_
#define FARN6_TESTS_COMMON_UI_PRINT_FAKE_PAGE_SOURCE_H_

#include <QPainter>
#include <functional>
#include <optional>
#include <vector>

#include "common/ui/print/page_source.h"

namespace farn6::testing {

class FakePageSource : public PageSource {
 public:
  static constexpr double kSquareMm = 10;

  struct Painted {
    int page;
    PageDevice device;
  };

  FakePageSource(int pages, PaperMm paper) : pages_(pages), paper_(paper) {}

  int PageCount() const override { return pages_; }
  PaperMm Paper() const override { return paper_; }
  PaperMm NeededPaper() const override { return needed_; }
  void set_needed(PaperMm needed) { needed_ = needed; }
  std::optional<Message> Refusal() const override { return refusal_; }
  void set_refusal(Message refusal) { refusal_ = std::move(refusal); }
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override {
    painted_.push_back({page, device});
    if (during_paint_) during_paint_(page);
    const double mm_x = device.dpi_x / 25.4, mm_y = device.dpi_y / 25.4;
    painter.fillRect(QRectF(kSquareMm * mm_x, kSquareMm * mm_y,
                            kSquareMm * mm_x, kSquareMm * mm_y),
                     Qt::black);
  }

  void set_pages(int pages) { pages_ = pages; }
  // Runs while each page is painted (the print run is then under way).
  void set_during_paint(std::function<void(int page)> act) {
    during_paint_ = std::move(act);
  }
  std::vector<int> painted_pages() const {
    std::vector<int> pages;
    for (const Painted& p : painted_) pages.push_back(p.page);
    return pages;
  }
  const std::vector<Painted>& painted() const { return painted_; }
  void Forget() { painted_.clear(); }

 private:
  int pages_;
  PaperMm paper_;
  PaperMm needed_;
  std::optional<Message> refusal_;
  std::function<void(int)> during_paint_;
  mutable std::vector<Painted> painted_;
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_COMMON_UI_PRINT_FAKE_PAGE_SOURCE_H_
