/*
 * PageView shows one page of paper at true size inside a scroll area. TrueSizeDpi picks a
 * resolution for each axis, and ContentSize and PaperRect turn the paper's millimetres into screen
 * pixels with it. Any change to the paper size, scroll sizes, resolution or viewport size runs
 * UpdateScrollBars, so the scroll ranges always follow ContentSize. paintEvent draws a grey desk,
 * a shadow and the white paper, then hands the painter to the paint callback with its origin at
 * the paper's corner. showEvent ties the view to its window's screen changes, so moving to another
 * screen re-reads the resolution.
 */
#include "common/ui/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "common/draw/mm_mapping.h"

namespace farn6 {

namespace {
constexpr double kMinPlausibleDpi = 50;
constexpr double kMaxPlausibleDpi = 600;
}  // namespace

// A physical value outside 50..600 or not finite is not trusted, so a screen that reports 0 falls
// back to its logical value, and 96 is used when that is not positive either.
double PageView::TrueSizeDpi(double physical_dpi, double logical_dpi) {
  if (std::isfinite(physical_dpi) && physical_dpi >= kMinPlausibleDpi &&
      physical_dpi <= kMaxPlausibleDpi)
    return physical_dpi;
  return logical_dpi > 0 ? logical_dpi : 96.0;
}

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  viewport()->setAutoFillBackground(false);
  // paintEvent fills the whole viewport itself, so Qt need not clear it first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Before the widget is on a screen this returns early and the 96 defaults stay; showEvent reads
  // the resolution again.
  UpdateResolution();
}

void PageView::SetPaperSizeMm(double width_mm, double height_mm) {
  if (width_mm <= 0 || height_mm <= 0) return;
  if (width_mm == paper_width_mm_ && height_mm == paper_height_mm_) return;
  paper_width_mm_ = width_mm;
  paper_height_mm_ = height_mm;
  UpdateScrollBars();
  viewport()->update();
}

void PageView::SetScrollSizes(QSize total, QSize page, QSize line) {
  total_ = total;
  page_step_ = page;
  line_step_ = line;
  UpdateScrollBars();
}

void PageView::UpdateResolution() {
  QScreen* screen = this->screen();
  if (!screen) return;
  const double x = TrueSizeDpi(screen->physicalDotsPerInchX(),
                               screen->logicalDotsPerInchX());
  const double y = TrueSizeDpi(screen->physicalDotsPerInchY(),
                               screen->logicalDotsPerInchY());
  if (x == dpi_x_ && y == dpi_y_) return;
  dpi_x_ = x;
  dpi_y_ = y;
  UpdateScrollBars();
  viewport()->update();
}

QSize PageView::ContentSize() const {
  const int paper_w =
      static_cast<int>(std::ceil(paper_width_mm_ * dpi_x_ / kMmPerInch));
  const int paper_h =
      static_cast<int>(std::ceil(paper_height_mm_ * dpi_y_ / kMmPerInch));
  return {std::max(total_.width(), paper_w + 2 * kPaperMargin),
          std::max(total_.height(), paper_h + 2 * kPaperMargin)};
}

QRect PageView::PaperRect() const {
  const int w =
      static_cast<int>(std::lround(paper_width_mm_ * dpi_x_ / kMmPerInch));
  const int h =
      static_cast<int>(std::lround(paper_height_mm_ * dpi_y_ / kMmPerInch));
  // Centred across a view wider than the paper, as a page on a desk.
  const int spare = viewport()->width() - (w + 2 * kPaperMargin);
  // Centring applies only when nothing scrolls horizontally. With a viewport 1000 wide and a paper
  // 794 wide, spare is 182 and left is 91, so the paper starts at x = 103.
  const int left =
      viewport()->width() >= ContentSize().width() && spare > 0 ? spare / 2 : 0;
  return QRect(left + kPaperMargin - horizontalScrollBar()->value(),
               kPaperMargin - verticalScrollBar()->value(), w, h);
}

void PageView::UpdateScrollBars() {
  const QSize content = ContentSize();
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0,
                                  std::max(0, content.width() - view.width()));
  verticalScrollBar()->setRange(0,
                                std::max(0, content.height() - view.height()));
  horizontalScrollBar()->setPageStep(page_step_.width());
  verticalScrollBar()->setPageStep(page_step_.height());
  horizontalScrollBar()->setSingleStep(line_step_.width());
  verticalScrollBar()->setSingleStep(line_step_.height());
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(128, 128, 132));
  const QRect paper = PaperRect();
  painter.fillRect(paper.translated(3, 3), QColor(72, 72, 76));
  painter.fillRect(paper, Qt::white);
  if (!paint_) return;
  painter.save();
  painter.translate(paper.topLeft());
  paint_(painter, dpi_x_, dpi_y_);
  painter.restore();
}

void PageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// PaperRect reads the scroll bar values itself, so the whole viewport is repainted rather than the
// pixels being moved.
void PageView::scrollContentsBy(int, int) { viewport()->update(); }

void PageView::keyPressEvent(QKeyEvent* event) {
  // A key the callback uses is consumed and repainted; other keys reach the base class, which
  // scrolls.
  if (key_ && key_(event->key(), static_cast<int>(event->modifiers()))) {
    viewport()->update();
    event->accept();
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void PageView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  FollowScreenOf(window());
  UpdateResolution();
}

void PageView::FollowScreenOf(QWidget* top_level) {
  QWindow* handle = top_level ? top_level->windowHandle() : nullptr;
  if (!handle) return;
  // Dropping the old connection keeps repeated shows from stacking several screenChanged handlers.
  QObject::disconnect(screen_connection_);
  // Another screen may have another resolution: keep the page true size.
  screen_connection_ = connect(handle, &QWindow::screenChanged, this,
                               [this](QScreen*) { UpdateResolution(); });
}

}  // namespace farn6
