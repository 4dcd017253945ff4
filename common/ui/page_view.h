// A scrolling view that shows one page of paper at true size: the paper
// (white, on grey) is mapped with the screen's physical dots per inch, and a
// paint callback draws the page with the painter's origin at the paper's
// top-left corner. Keys go to a key callback first (paging).
#ifndef FARN6_COMMON_UI_PAGE_VIEW_H_
#define FARN6_COMMON_UI_PAGE_VIEW_H_

#include <QAbstractScrollArea>
#include <QMetaObject>
#include <QSize>
#include <functional>

class QScreen;

namespace farn6 {

class PageView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using PaintCallback =
      std::function<void(QPainter& painter, double dpi_x, double dpi_y)>;
  // True when the key was used; the view then repaints.
  using KeyCallback = std::function<bool(int qt_key, int qt_modifiers)>;

  // Grey border around the paper, in screen pixels.
  static constexpr int kPaperMargin = 12;

  explicit PageView(QWidget* parent = nullptr);

  void SetPaintCallback(PaintCallback callback) {
    paint_ = std::move(callback);
  }
  void SetKeyCallback(KeyCallback callback) { key_ = std::move(callback); }
  void SetPaperSizeMm(double width_mm, double height_mm);
  double paper_width_mm() const { return paper_width_mm_; }
  double paper_height_mm() const { return paper_height_mm_; }

  // Scroll sizes in screen pixels: the scrolled area is at least `total`
  // (and always holds the paper); `page` and `line` are the steps.
  void SetScrollSizes(QSize total, QSize page, QSize line);

  double dpi_x() const { return dpi_x_; }
  double dpi_y() const { return dpi_y_; }
  // Re-reads the resolution of the screen the view is on.
  void UpdateResolution();
  // The paper in viewport coordinates at the current scroll position.
  QRect PaperRect() const;
  QSize ContentSize() const;

  // The resolution that gives true size: the physical one when the screen
  // reports a plausible value, else the logical one.
  static double TrueSizeDpi(double physical_dpi, double logical_dpi);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateScrollBars();
  void FollowScreenOf(QWidget* top_level);

  PaintCallback paint_;
  KeyCallback key_;
  double paper_width_mm_ = 210;
  double paper_height_mm_ = 297;
  double dpi_x_ = 96;
  double dpi_y_ = 96;
  QSize total_{907, 1360};
  QSize page_step_{113, 170};
  QSize line_step_{28, 42};
  QMetaObject::Connection screen_connection_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_PAGE_VIEW_H_
