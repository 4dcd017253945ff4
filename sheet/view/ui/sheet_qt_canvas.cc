/*
 * Implements the Canvas drawing interface over a QPainter held by reference; the canvas keeps only
 * its own text state (font, colour, alignment) and a count of open clips. Each shape call converts
 * the Pen and Brush and sets them on the painter, so they stay set after the call. Text comes in
 * as CP932 and is converted on every call. It is measured against the painter's device, so metrics
 * follow that device's resolution. PushClip and PopClip must pair: each push saves the painter
 * state and each pop restores it.
 */
#include "sheet/view/ui/sheet_qt_canvas.h"

#include <QFontDatabase>
#include <QPaintEngine>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <cmath>

#include "common/text/cp932.h"

namespace farn6 {

namespace {

// The conversion runs again on every call; nothing is cached.
QString FromCp932(std::string_view text) {
  return QString::fromStdString(Cp932ToUtf8(text));
}

// Only red, green and blue are taken, so every colour made here is fully opaque.
QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

// Transparent background mode keeps text and hatched brushes from filling behind themselves. The
// font stays IPAMincho at 12 px until SetFont succeeds.
SheetQtCanvas::SheetQtCanvas(QPainter& painter, double dpi_x, double dpi_y,
                             bool printing)
    : painter_(painter), dpi_x_(dpi_x), dpi_y_(dpi_y), printing_(printing) {
  painter_.setBackgroundMode(Qt::TransparentMode);
  font_.setFamily("IPAMincho");
  font_.setPixelSize(12);
}

QString SheetQtCanvas::FamilyFor(const std::string& face_cp932) {
  // NFKC folds full-width Latin letters into ASCII and the spaces are then dropped, so full-width
  // and half-width spellings of a face match alike.
  QString face = FromCp932(face_cp932).normalized(QString::NormalizationForm_KC);
  face.remove(' ');
  const bool proportional = face.contains("P明朝") || face.contains("Pゴシック") ||
                            face.contains("PMincho") || face.contains("PGothic");
  // Gothic is tested before Mincho, so a name containing both maps to Gothic. Example: "PGothic"
  // is proportional and Gothic, giving IPAPGothic.
  if (face.contains("ゴシック") || face.contains("Gothic", Qt::CaseInsensitive)) {
    return proportional ? "IPAPGothic" : "IPAGothic";
  }
  if (face.contains("明朝") || face.contains("Mincho", Qt::CaseInsensitive)) {
    return proportional ? "IPAPMincho" : "IPAMincho";
  }
  // A face that matches neither family is looked up unnormalized, spaces kept, among the installed
  // families.
  const QString original = FromCp932(face_cp932);
  if (QFontDatabase::families().contains(original)) return original;
  return "IPAMincho";
}

QPen SheetQtCanvas::ToQPen(const Pen& pen) const {
  // A non-positive width or the null style gives no outline. Flat caps keep line ends at the
  // endpoints instead of extending them by half the width. Styles not listed below draw solid.
  if (pen.width <= 0 || pen.style == PenStyle::kNull) return QPen(Qt::NoPen);
  QPen q(ToQColor(pen.color));
  q.setWidth(pen.width);
  q.setCapStyle(Qt::FlatCap);
  switch (pen.style) {
    case PenStyle::kDash: q.setStyle(Qt::DashLine); break;
    case PenStyle::kDot: q.setStyle(Qt::DotLine); break;
    case PenStyle::kDashDot: q.setStyle(Qt::DashDotLine); break;
    case PenStyle::kDashDotDot: q.setStyle(Qt::DashDotDotLine); break;
    default: q.setStyle(Qt::SolidLine); break;
  }
  return q;
}

QBrush SheetQtCanvas::ToQBrush(const Brush& brush) const {
  // Every hatch draws as a cross pattern. Any kind other than solid or hatch gives no fill.
  switch (brush.kind) {
    case Brush::Kind::kSolid: return QBrush(ToQColor(brush.color));
    case Brush::Kind::kHatch: return QBrush(ToQColor(brush.color), Qt::CrossPattern);
    default: return Qt::NoBrush;
  }
}

void SheetQtCanvas::Line(DevPoint from, DevPoint to, const Pen& pen) {
  // Unlike the shapes, which draw with no outline at a non-positive width, a line with such a
  // width draws nothing at all.
  if (pen.width <= 0) return;
  painter_.setPen(ToQPen(pen));
  // Odd widths sit on the pixel centre so a 1 px line stays one pixel.
  const double off = pen.width % 2 ? 0.5 : 0.0;
  // Example: width 1 gives an offset of 0.5, so (10,10) is drawn at (10.5,10.5), the centre of
  // pixel 10. Width 2 gives no offset.
  painter_.drawLine(QPointF(from.x + off, from.y + off),
                    QPointF(to.x + off, to.y + off));
}

void SheetQtCanvas::Ellipse(const DevRect& b, const Pen& pen,
                            const Brush& brush) {
  painter_.setPen(ToQPen(pen));
  painter_.setBrush(ToQBrush(brush));
  // A QRect built from two points includes both corners, so right and bottom are inclusive here.
  painter_.drawEllipse(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
}

void SheetQtCanvas::Arc(const DevRect& b, DevPoint start, DevPoint end,
                        const Pen& pen) {
  const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
  // Angles are measured from the box centre with y negated, because device y grows downward while
  // Qt's angles run counter-clockwise.
  const double a0 = std::atan2(cy - start.y, start.x - cx) * 180 / M_PI;
  double a1 = std::atan2(cy - end.y, end.x - cx) * 180 / M_PI;
  double span = a1 - a0;
  // The arc runs counter-clockwise from start to end. Example: start at 90° and end at 0° gives
  // -90, then 270. Equal angles give a full circle.
  if (span <= 0) span += 360;
  painter_.setPen(ToQPen(pen));
  painter_.setBrush(Qt::NoBrush);
  // drawArc takes sixteenths of a degree, hence the factor of 16, truncated.
  painter_.drawArc(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)),
                   static_cast<int>(a0 * 16), static_cast<int>(span * 16));
}

void SheetQtCanvas::Rectangle(const DevRect& r, const Pen& pen,
                              const Brush& brush) {
  painter_.setPen(ToQPen(pen));
  painter_.setBrush(ToQBrush(brush));
  painter_.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
}

void SheetQtCanvas::Polygon(const std::vector<DevPoint>& points,
                            const Pen& pen, const Brush& brush) {
  QPolygon poly;
  for (const auto& p : points) poly << QPoint(p.x, p.y);
  painter_.setPen(ToQPen(pen));
  painter_.setBrush(ToQBrush(brush));
  painter_.drawPolygon(poly);
}

bool SheetQtCanvas::SetFont(const FontSpec& font) {
  // A non-positive height is rejected and the previous font is kept. Only the face, the pixel
  // height and the underline are taken from the spec.
  if (font.height <= 0) return false;
  QFont f(FamilyFor(font.face));
  f.setPixelSize(font.height);
  f.setUnderline(font.underline);
  f.setStyleStrategy(QFont::PreferAntialias);
  font_ = f;
  return true;
}

void SheetQtCanvas::SetTextColor(ColorRef color) { text_color_ = ToQColor(color); }

void SheetQtCanvas::SetTextAlign(HAlign h, VAlign v) {
  h_align_ = h;
  v_align_ = v;
}

void SheetQtCanvas::Text(DevPoint at, std::string_view text) {
  if (text.empty()) return;
  const QString s = FromCp932(text);
  painter_.setFont(font_);
  painter_.setPen(text_color_);
  const QFontMetricsF m(font_, painter_.device());
  // `at` is the anchor point. Example: at x=100 with width 40, centred text starts at 80.
  double x = at.x, y = at.y;
  const double width = m.horizontalAdvance(s);
  if (h_align_ == HAlign::kCenter) x -= width / 2;
  if (h_align_ == HAlign::kRight) x -= width;
  // drawText places text on its baseline, so top alignment lowers it by the ascent and bottom
  // alignment raises it by the descent. Any other vertical value uses y as the baseline.
  if (v_align_ == VAlign::kTop) y += m.ascent();
  if (v_align_ == VAlign::kBottom) y -= m.descent();
  painter_.drawText(QPointF(x, y), s);
}

TextSize SheetQtCanvas::MeasureText(std::string_view text) {
  // Both sizes are rounded up to whole pixels. The height is the font's line height, whatever the
  // text.
  const QFontMetricsF m(font_, painter_.device());
  return {static_cast<int>(std::ceil(m.horizontalAdvance(FromCp932(text)))),
          static_cast<int>(std::ceil(m.height()))};
}

int SheetQtCanvas::WrappedText(const DevRect& r, std::string_view text,
                               bool draw) {
  // The bottom is pushed far down so that only the width limits wrapping; r.bottom is ignored. The
  // function returns the height the wrapped text needs, and with draw false it only measures.
  const QRect rect(QPoint(r.left, r.top), QPoint(r.right, 1 << 20));
  painter_.setFont(font_);
  painter_.setPen(text_color_);
  const QString s = FromCp932(text);
  const QRect needed = painter_.boundingRect(rect, Qt::TextWordWrap, s);
  if (draw) painter_.drawText(rect, Qt::TextWordWrap, s);
  return needed.height();
}

void SheetQtCanvas::PushClip(const DevRect& r) {
  painter_.save();
  ++clip_depth_;
  // Nested clips intersect with the clip already set, so they can only shrink.
  painter_.setClipRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                       painter_.hasClipping() ? Qt::IntersectClip
                                              : Qt::ReplaceClip);
}

void SheetQtCanvas::PopClip() {
  // An unmatched pop is ignored, so a painter state saved by other code is never restored here.
  if (clip_depth_ == 0) return;
  --clip_depth_;
  painter_.restore();
}

bool SheetQtCanvas::Bitmap(const DevRect& dest, const std::string& path,
                           RasterOp op) {
  // The image is read from the file on every call. An unreadable file draws nothing and returns
  // false.
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return false;
  // One is taken off right and bottom because point-built QRects are inclusive, which makes dest's
  // right and bottom exclusive.
  const QRect target(QPoint(dest.left, dest.top),
                     QPoint(dest.right - 1, dest.bottom - 1));
  // AND is used only where the paint engine supports raster ops; otherwise the image is drawn
  // normally. Afterwards the mode is set to SourceOver.
  if (op == RasterOp::kAnd && painter_.paintEngine() &&
      painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter_.drawImage(target, image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    painter_.drawImage(target, image);
  }
  return true;
}

TextSize SheetQtCanvas::BitmapSize(const std::string& path) {
  QImage image(QString::fromStdString(path));
  // An unreadable image gives an empty TextSize.
  if (image.isNull()) return {};
  return {image.width(), image.height()};
}

}  // namespace farn6
