#include "sheet/registry/ui/pattern_preview_widget.h"

#include <QPainter>
#include <algorithm>

#include "common/draw/mm_mapping.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/draw/qt/qpainter_canvas.h"

namespace farn6 {

namespace {

// The pattern width every figure and bitmap is laid out for.
constexpr double kPatternWidthMm = 8.2;
constexpr int kPreviewWidth = 100, kPreviewHeight = 120;
// The preview's pen, in device pixels: thin, as the figure is enlarged.
constexpr int kPreviewPen = 1;

// `image` reduced by the smallest whole factor that fits `width`, each
// pixel the darkest of its block (the bitmaps are dark strokes on white).
QImage Reduced(const QImage& image, int width) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const int factor = std::max(1, (source.width() + width - 1) / width);
  if (factor == 1) return source;
  const int w = source.width() / factor, h = source.height() / factor;
  if (w <= 0 || h <= 0) return {};
  QImage reduced(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int r = 255, g = 255, b = 255;
      for (int dy = 0; dy < factor; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(
            source.constScanLine(y * factor + dy));
        for (int dx = 0; dx < factor; ++dx) {
          const QRgb p = line[x * factor + dx];
          r = std::min(r, qRed(p));
          g = std::min(g, qGreen(p));
          b = std::min(b, qBlue(p));
        }
      }
      reduced.setPixel(x, y, qRgb(r, g, b));
    }
  }
  return reduced;
}

}  // namespace

PatternPreviewWidget::PatternPreviewWidget(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setFixedSize(kPreviewWidth + 2 * frameWidth(),
               kPreviewHeight + 2 * frameWidth());
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void PatternPreviewWidget::SetPreview(PatternPreview preview) {
  preview_ = std::move(preview);
  image_ = QImage();
  if (preview_.kind == PatternPreview::Kind::kBitmapFile) {
    image_.load(QString::fromStdString(preview_.file.string()));
  }
  update();
}

void PatternPreviewWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QRect box = contentsRect();
  QPainter painter(this);
  painter.setClipRect(box);
  switch (preview_.kind) {
    case PatternPreview::Kind::kNone:
      return;
    case PatternPreview::Kind::kBitmapFile: {
      if (image_.isNull() || image_.width() <= 0) return;
      // Reduced by a whole factor to fit the box, each pixel the darkest of
      // its block, so thin strokes stay black; the height holds whole
      // periods, so the tiles meet without a seam.
      const QImage tile = Reduced(image_, box.width());
      if (tile.height() <= 0) return;
      for (int y = box.top(); y < box.bottom(); y += tile.height())
        painter.drawImage(box.left(), y, tile);
      return;
    }
    case PatternPreview::Kind::kDrawn: {
      // Device units per inch so that the pattern width fills the box.
      const double dpi = box.width() * kMmPerInch / kPatternWidthMm;
      painter.translate(box.topLeft());
      QPainterCanvas canvas(painter, dpi, dpi, false);
      const MmPainter mm(canvas, MmMapping::FromDpi(dpi, dpi, 0, 0));
      const double height_mm = box.height() * kMmPerInch / dpi;
      DrawPattern(mm, preview_.type, 0, 0, kPatternWidthMm, height_mm, 1.0,
                  kPreviewPen, preview_.colour.value_or(0), 0);
      return;
    }
  }
}

}  // namespace farn6
