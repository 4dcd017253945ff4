#include "common/ui/tool_glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace farn6 {

namespace {

const QColor kInk(60, 60, 64);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 96, 176);
const QColor kTeal(24, 128, 120);

// Lines at half-pixel positions so 1-pixel strokes stay sharp at 1x.
QPen Ink(const QColor& color = kInk, qreal width = 1.0) {
  QPen pen(color, width);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void DrawPage(QPainter& p, qreal left, qreal top, qreal right, qreal bottom,
              qreal fold) {
  QPainterPath page;
  page.moveTo(left, top);
  page.lineTo(right - fold, top);
  page.lineTo(right, top + fold);
  page.lineTo(right, bottom);
  page.lineTo(left, bottom);
  page.closeSubpath();
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawPath(page);
  QPainterPath corner;
  corner.moveTo(right - fold, top);
  corner.lineTo(right - fold, top + fold);
  corner.lineTo(right, top + fold);
  p.setBrush(QColor(220, 220, 224));
  p.drawPath(corner);
}

void DrawTextLines(QPainter& p, qreal left, qreal right, qreal top,
                   qreal bottom, qreal step) {
  p.setPen(Ink(QColor(150, 160, 180)));
  for (qreal y = top; y <= bottom; y += step)
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

void DrawNew(QPainter& p) {
  DrawPage(p, 2.5, 0.5, 12.5, 14.5, 3);
  // A small star: something new.
  p.setPen(Ink(QColor(224, 160, 0), 1.4));
  p.drawLine(QPointF(12.5, 8.5), QPointF(15.5, 8.5));
  p.drawLine(QPointF(14, 7), QPointF(14, 10));
}

void DrawOpen(QPainter& p) {
  p.setPen(Ink(QColor(150, 105, 20)));
  p.setBrush(QColor(236, 196, 92));
  QPainterPath back;
  back.moveTo(0.5, 13.5);
  back.lineTo(0.5, 2.5);
  back.lineTo(5.5, 2.5);
  back.lineTo(6.5, 3.5);
  back.lineTo(12.5, 3.5);
  back.lineTo(12.5, 6.5);
  p.drawPath(back);
  QPainterPath front;
  front.moveTo(0.5, 13.5);
  front.lineTo(3.5, 6.5);
  front.lineTo(15.5, 6.5);
  front.lineTo(12.5, 13.5);
  front.closeSubpath();
  p.setBrush(QColor(250, 216, 120));
  p.drawPath(front);
}

void DrawSave(QPainter& p) {
  p.setPen(Ink(QColor(30, 50, 100)));
  p.setBrush(QColor(64, 104, 176));
  QPainterPath disk;
  disk.moveTo(1.5, 0.5);
  disk.lineTo(12.5, 0.5);
  disk.lineTo(14.5, 2.5);
  disk.lineTo(14.5, 14.5);
  disk.lineTo(1.5, 14.5);
  disk.closeSubpath();
  p.drawPath(disk);
  p.setBrush(kPaper);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(4, 1, 8, 5));
  p.setBrush(QColor(200, 204, 212));
  p.drawRect(QRectF(4, 9, 8, 5.5));
  p.setBrush(QColor(64, 104, 176));
  p.drawRect(QRectF(9, 10, 2, 3));
}

void DrawPrinter(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(3.5, 0.5, 8, 5));
  p.setBrush(QColor(176, 180, 188));
  p.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
  DrawTextLines(p, 5, 11, 11.5, 13.5, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 180, 60));
  p.drawRect(QRectF(12, 7, 2, 1.5));
}

void DrawPreview(QPainter& p) {
  DrawPage(p, 0.5, 0.5, 10.5, 14.5, 3);
  DrawTextLines(p, 2.5, 8.5, 5.5, 12.5, 2);
  p.setPen(Ink(kInk, 1.2));
  p.setBrush(QColor(210, 230, 250, 220));
  p.drawEllipse(QPointF(10, 8), 3.6, 3.6);
  p.setPen(Ink(kInk, 2.2));
  p.drawLine(QPointF(12.6, 10.6), QPointF(15.2, 13.8));
}

void DrawPdf(QPainter& p) {
  DrawPage(p, 1.5, 0.5, 13.5, 14.5, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 36, 36));
  p.drawRect(QRectF(0, 7, 12, 5));
  // Three white strokes stand for the lettering on the band.
  p.setPen(Ink(kPaper, 1.0));
  for (qreal x : {2.5, 5.5, 8.5})
    p.drawLine(QPointF(x, 8.5), QPointF(x + 1.5, 8.5));
  for (qreal x : {2.5, 5.5, 8.5})
    p.drawLine(QPointF(x, 10.5), QPointF(x + 1.5, 10.5));
}

void DrawRoundSign(QPainter& p, const QString& sign) {
  p.setPen(Ink(QColor(20, 60, 130)));
  p.setBrush(kBlue);
  p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(kPaper);
  p.drawText(QRectF(0.5, 0.5, 14, 14), Qt::AlignCenter, sign);
}

void DrawArrow(QPainter& p, bool forward) {
  // A page with a bold arrow across it.
  DrawPage(p, 3.5, 0.5, 12.5, 14.5, 0.01);
  QPainterPath arrow;
  if (forward) {
    arrow.moveTo(2, 5.5);
    arrow.lineTo(9, 5.5);
    arrow.lineTo(9, 2.5);
    arrow.lineTo(14.5, 7.5);
    arrow.lineTo(9, 12.5);
    arrow.lineTo(9, 9.5);
    arrow.lineTo(2, 9.5);
  } else {
    arrow.moveTo(14, 5.5);
    arrow.lineTo(7, 5.5);
    arrow.lineTo(7, 2.5);
    arrow.lineTo(1.5, 7.5);
    arrow.lineTo(7, 12.5);
    arrow.lineTo(7, 9.5);
    arrow.lineTo(14, 9.5);
  }
  arrow.closeSubpath();
  p.setPen(Ink(QColor(10, 80, 74)));
  p.setBrush(kTeal);
  p.drawPath(arrow);
}

// A frame with axes along its left and bottom edges.
void DrawAxes(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(0.5, 0.5, 15, 14));
}

void DrawSoilChart(QPainter& p) {
  DrawAxes(p);
  // The boring column: sand (dotted), clay (ruled), gravel (circles).
  p.setPen(Ink());
  p.setBrush(QColor(236, 208, 140));
  p.drawRect(QRectF(1.5, 1.5, 4, 4));
  p.setBrush(QColor(150, 170, 200));
  p.drawRect(QRectF(1.5, 5.5, 4, 4));
  p.setBrush(QColor(210, 180, 150));
  p.drawRect(QRectF(1.5, 9.5, 4, 4));
  // The N-value profile growing with depth.
  p.setPen(Ink(QColor(200, 40, 40), 1.2));
  p.drawPolyline(QPolygonF(
      {QPointF(8, 2), QPointF(9.5, 5.5), QPointF(12, 8.5), QPointF(14, 13)}));
}

void DrawScatter(QPainter& p) {
  DrawAxes(p);
  p.setPen(Ink(QColor(200, 40, 40), 1.2));
  p.drawLine(QPointF(2, 13), QPointF(14.5, 2.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  for (const QPointF& c : {QPointF(4, 10), QPointF(6, 11.5), QPointF(8, 7),
                           QPointF(10, 8), QPointF(12, 4), QPointF(13, 6)})
    p.drawEllipse(c, 1.1, 1.1);
}

void DrawHistogram(QPainter& p) {
  DrawAxes(p);
  p.setPen(Ink());
  p.setBrush(kTeal);
  const qreal heights[] = {3, 7, 11, 8, 4};
  for (int i = 0; i < 5; ++i)
    p.drawRect(QRectF(1.5 + i * 2.8, 14.5 - heights[i], 2.8, heights[i]));
}

}  // namespace

QPixmap ToolGlyphPixmap(ToolGlyph glyph, qreal scale) {
  QPixmap pixmap(qRound(kToolGlyphWidth * scale),
                 qRound(kToolGlyphHeight * scale));
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (glyph) {
    case ToolGlyph::kNone:
      break;
    case ToolGlyph::kNew:
      DrawNew(p);
      break;
    case ToolGlyph::kOpen:
      DrawOpen(p);
      break;
    case ToolGlyph::kSave:
      DrawSave(p);
      break;
    case ToolGlyph::kPrint:
      DrawPrinter(p);
      break;
    case ToolGlyph::kPreview:
      DrawPreview(p);
      break;
    case ToolGlyph::kPdf:
      DrawPdf(p);
      break;
    case ToolGlyph::kAbout:
      DrawRoundSign(p, "i");
      break;
    case ToolGlyph::kHelp:
      DrawRoundSign(p, "?");
      break;
    case ToolGlyph::kPreviousPage:
      DrawArrow(p, false);
      break;
    case ToolGlyph::kNextPage:
      DrawArrow(p, true);
      break;
    case ToolGlyph::kSoilChart:
      DrawSoilChart(p);
      break;
    case ToolGlyph::kScatter:
      DrawScatter(p);
      break;
    case ToolGlyph::kHistogram:
      DrawHistogram(p);
      break;
  }
  return pixmap;
}

QIcon ToolGlyphIcon(ToolGlyph glyph) {
  if (glyph == ToolGlyph::kNone) return {};
  QIcon icon;
  icon.addPixmap(ToolGlyphPixmap(glyph, 1.0));
  icon.addPixmap(ToolGlyphPixmap(glyph, 2.0));
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // The sheet: a ruled page.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9.5, 2.5, 21, 27));
    p.setPen(QPen(QColor(150, 160, 180), 1));
    for (int y = 8; y <= 26; y += 3) p.drawLine(QPointF(12, y), QPointF(28, y));
    p.drawLine(QPointF(19, 5), QPointF(19, 27));
    // The boring column: soil layers.
    const QColor layers[] = {QColor(150, 110, 60), QColor(230, 200, 110),
                             QColor(120, 150, 90), QColor(190, 170, 140)};
    const double tops[] = {1.5, 9, 16, 23, 30.5};
    p.setPen(QPen(kInk, 1.2));
    for (int i = 0; i < 4; ++i) {
      p.setBrush(layers[i]);
      p.drawRect(QRectF(2, tops[i], 7, tops[i + 1] - tops[i]));
    }
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace farn6
