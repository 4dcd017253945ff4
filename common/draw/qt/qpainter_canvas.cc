#include "common/draw/qt/qpainter_canvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QLineF>
#include <QList>
#include <QPaintEngine>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "common/draw/pen_width.h"
#include "common/draw/qt/canvas_bitmaps.h"
#include "common/draw/qt/font_faces.h"
#include "common/qt/qt_text.h"

namespace farn6 {

namespace {

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QRect ToQRect(const DevRect& r) {
  return QRect(
      QPoint(std::min(r.left, r.right), std::min(r.top, r.bottom)),
      QPoint(std::max(r.left, r.right) - 1, std::max(r.top, r.bottom) - 1));
}

QPen ToQPen(const Pen& pen) {
  if (pen.width <= 0 || pen.style == PenStyle::kNull) return QPen(Qt::NoPen);
  QPen q(ToQColor(pen.color));
  q.setWidth(pen.width);
  q.setCapStyle(Qt::FlatCap);
  q.setJoinStyle(Qt::MiterJoin);
  switch (pen.style) {
    case PenStyle::kDash:
      q.setStyle(Qt::DashLine);
      break;
    case PenStyle::kDot:
      q.setStyle(Qt::DotLine);
      break;
    case PenStyle::kDashDot:
      q.setStyle(Qt::DashDotLine);
      break;
    case PenStyle::kDashDotDot:
      q.setStyle(Qt::DashDotDotLine);
      break;
    default:
      q.setStyle(Qt::SolidLine);
      break;
  }
  return q;
}

QBrush ToQBrush(const Brush& brush) {
  switch (brush.kind) {
    case Brush::Kind::kSolid:
      return QBrush(ToQColor(brush.color));
    case Brush::Kind::kHatch: {
      Qt::BrushStyle style = Qt::HorPattern;
      switch (brush.hatch) {
        case HatchStyle::kHorizontal:
          style = Qt::HorPattern;
          break;
        case HatchStyle::kVertical:
          style = Qt::VerPattern;
          break;
        case HatchStyle::kForwardDiagonal:
          style = Qt::FDiagPattern;
          break;
        case HatchStyle::kBackwardDiagonal:
          style = Qt::BDiagPattern;
          break;
        case HatchStyle::kCross:
          style = Qt::CrossPattern;
          break;
        case HatchStyle::kDiagonalCross:
          style = Qt::DiagCrossPattern;
          break;
      }
      return QBrush(ToQColor(brush.color), style);
    }
    case Brush::Kind::kNone:
      break;
  }
  return Qt::NoBrush;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, double dpi_x, double dpi_y,
                               bool printing)
    : painter_(painter), dpi_x_(dpi_x), dpi_y_(dpi_y), printing_(printing) {
  painter_.save();
  painter_.setBackgroundMode(Qt::TransparentMode);
  // Lines sit on whole device pixels like the window system draws them;
  // only text is smoothed.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  family_ = QString::fromLatin1(kFallbackFontFamily);
  font_.setFamilies({family_});
  font_.setPixelSize(12);
}

QPainterCanvas::~QPainterCanvas() {
  while (clip_depth_ > 0) PopClip();
  painter_.restore();
}

Pen QPainterCanvas::DevicePen(const Pen& pen) const {
  Pen device = pen;
  device.width = DevicePenWidth(pen.width, dpi_y_);
  return device;
}

void QPainterCanvas::UsePen(const Pen& pen) {
  if (pen_is_current_ && current_pen_ == pen) return;
  painter_.setPen(ToQPen(pen));
  current_pen_ = pen;
  pen_is_current_ = true;
}

void QPainterCanvas::UseTextPen() {
  painter_.setPen(text_color_);
  pen_is_current_ = false;
}

namespace {

// The window system leaves out a line's last pixel and centres its width
// on the pixel row or column: an odd width sits on the pixel centre, and
// a flat cap ends the stroke at the end point.
QLineF PixelLine(DevPoint from, DevPoint to, int width) {
  const double off = width % 2 ? 0.5 : 0.0;
  if (from.y == to.y) {
    return QLineF(QPointF(from.x, from.y + off), QPointF(to.x, to.y + off));
  }
  if (from.x == to.x) {
    return QLineF(QPointF(from.x + off, from.y), QPointF(to.x + off, to.y));
  }
  return QLineF(QPointF(from.x + off, from.y + off),
                QPointF(to.x + off, to.y + off));
}

// Equal strokes at an equal step along one row or column, as a dashed
// rule is drawn: the stroke length and the step (both signed the same way),
// or nothing.
struct DashRun {
  int length;
  int step;
};

std::optional<DashRun> RegularRun(const std::vector<DevLine>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const DevLine& first = lines.front();
  const bool across = first.from.y == first.to.y;
  const bool down = first.from.x == first.to.x;
  if (across == down) return std::nullopt;
  const auto along = [across](DevPoint p) { return across ? p.x : p.y; };
  const auto beside = [across](DevPoint p) { return across ? p.y : p.x; };
  const long long length =
      static_cast<long long>(along(first.to)) - along(first.from);
  const long long step =
      static_cast<long long>(along(lines[1].from)) - along(first.from);
  if (length == 0 || (length > 0) != (step > 0) ||
      std::llabs(step) <= std::llabs(length) ||
      std::llabs(step) > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const DevLine& line = lines[i];
    if (beside(line.from) != beside(first.from) ||
        beside(line.to) != beside(first.from) ||
        static_cast<long long>(along(line.to)) - along(line.from) != length ||
        static_cast<long long>(along(line.from)) - along(first.from) !=
            step * static_cast<long long>(i)) {
      return std::nullopt;
    }
  }
  return DashRun{static_cast<int>(length), static_cast<int>(step)};
}

}  // namespace

void QPainterCanvas::Line(DevPoint from, DevPoint to, const Pen& stored) {
  const Pen pen = DevicePen(stored);
  if (pen.width <= 0 || pen.style == PenStyle::kNull) return;
  UsePen(pen);
  painter_.drawLine(PixelLine(from, to, pen.width));
}

void QPainterCanvas::Lines(const std::vector<DevLine>& lines,
                           const Pen& stored) {
  const Pen pen = DevicePen(stored);
  if (pen.width <= 0 || pen.style == PenStyle::kNull || lines.empty()) return;
  // In a PDF a dashed rule is one line with a dash pattern: the same
  // dashes, in a fraction of the page's bytes. Pixel devices keep drawing
  // each stroke, so their pixels stay those of single lines.
  const QPaintEngine* engine = painter_.paintEngine();
  const std::optional<DashRun> run =
      engine && engine->type() == QPaintEngine::Pdf &&
              pen.style == PenStyle::kSolid
          ? RegularRun(lines)
          : std::nullopt;
  if (run) {
    QPen dashed = ToQPen(pen);
    // The pattern is in pen widths; the PDF gets it back in device units.
    const double width = pen.width;
    dashed.setDashPattern(
        {std::abs(run->length) / width,
         (std::abs(run->step) - std::abs(run->length)) / width});
    painter_.setPen(dashed);
    pen_is_current_ = false;
    painter_.drawLine(
        PixelLine(lines.front().from, lines.back().to, pen.width));
    return;
  }
  UsePen(pen);
  // One drawLines call: the PDF writer strokes them as one path.
  QList<QLineF> qlines;
  qlines.reserve(static_cast<qsizetype>(lines.size()));
  for (const DevLine& line : lines) {
    qlines.push_back(PixelLine(line.from, line.to, pen.width));
  }
  painter_.drawLines(qlines);
}

void QPainterCanvas::Ellipse(const DevRect& b, const Pen& stored,
                             const Brush& brush) {
  const Pen pen = DevicePen(stored);
  UsePen(pen);
  painter_.setBrush(ToQBrush(brush));
  painter_.drawEllipse(ToQRect(b));
}

void QPainterCanvas::Arc(const DevRect& b, DevPoint start, DevPoint end,
                         const Pen& stored) {
  const Pen pen = DevicePen(stored);
  const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
  const double a0 =
      std::atan2(cy - start.y, start.x - cx) * 180 / std::numbers::pi;
  const double a1 = std::atan2(cy - end.y, end.x - cx) * 180 / std::numbers::pi;
  double span = a1 - a0;
  // Same start and end direction: the full circle.
  if (span <= 0) span += 360;
  UsePen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawArc(ToQRect(b), static_cast<int>(std::lround(a0 * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void QPainterCanvas::Rectangle(const DevRect& r, const Pen& stored,
                               const Brush& brush) {
  const Pen pen = DevicePen(stored);
  UsePen(pen);
  painter_.setBrush(ToQBrush(brush));
  painter_.drawRect(ToQRect(r));
}

void QPainterCanvas::Polygon(const std::vector<DevPoint>& points,
                             const Pen& stored, const Brush& brush) {
  const Pen pen = DevicePen(stored);
  QPolygon poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& p : points) poly << QPoint(p.x, p.y);
  UsePen(pen);
  painter_.setBrush(ToQBrush(brush));
  painter_.drawPolygon(poly);
}

bool QPainterCanvas::SetFont(const FontSpec& desc) {
  if (desc.height <= 0) return false;
  family_ = FontFamilyFor(desc.face);
  QFont f;
  // The IPA face behind any family keeps Japanese glyphs available when a
  // Latin-only face is installed under the stored name.
  QStringList families{family_};
  if (family_ != QLatin1String(kFallbackFontFamily)) {
    families << QString::fromLatin1(kFallbackFontFamily);
  }
  f.setFamilies(families);
  f.setPixelSize(desc.height);
  f.setUnderline(desc.underline);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  font_ = f;
  metrics_.reset();
  raw_font_.reset();
  font_is_current_ = false;
  escapement_ = desc.escapement;
  return true;
}

void QPainterCanvas::SetTextColor(ColorRef color) {
  text_color_ = ToQColor(color);
}

void QPainterCanvas::SetTextAlign(HAlign h, VAlign v) {
  h_align_ = h;
  v_align_ = v;
}

void QPainterCanvas::Record(const QString& text) {
  if (drawn_ == nullptr) return;
  QSet<char32_t>& set = drawn_->by_family[family_];
  for (char32_t c : text.toUcs4()) set.insert(c);
}

const QFontMetricsF& QPainterCanvas::Metrics() {
  if (!metrics_) metrics_.emplace(font_, painter_.device());
  return *metrics_;
}

namespace {

// Widths of texts already measured, by font, size and device: centred and
// right-aligned texts are measured before they are drawn, and headings,
// item names and units repeat on every page. Bounded; cleared when full.
class AdvanceCache {
 public:
  qreal Width(const QFont& font, int dpi, const QFontMetricsF& metrics,
              const QString& text) {
    Key key{font.key(), dpi, text};
    if (const auto it = widths_.constFind(key); it != widths_.constEnd()) {
      return *it;
    }
    if (widths_.size() >= kMaxEntries) widths_.clear();
    const qreal width = metrics.horizontalAdvance(text);
    widths_.insert(std::move(key), width);
    return width;
  }

 private:
  static constexpr qsizetype kMaxEntries = 8192;
  struct Key {
    QString font;
    int dpi;
    QString text;
    friend bool operator==(const Key&, const Key&) = default;
    friend size_t qHash(const Key& k, size_t seed) {
      return qHashMulti(seed, k.font, k.dpi, k.text);
    }
  };
  QHash<Key, qreal> widths_;
};

}  // namespace

qreal QPainterCanvas::TextWidth(const QString& text) {
  // Painting happens on one thread; each gets its own cache all the same.
  thread_local AdvanceCache cache;
  const QPaintDevice* device = painter_.device();
  return cache.Width(font_, device ? device->logicalDpiY() : 0, Metrics(),
                     text);
}

void QPainterCanvas::Text(DevPoint at, std::string_view text) {
  if (text.empty()) return;
  const QString s = FromCp932(text);
  Record(s);
  if (!font_is_current_) {
    painter_.setFont(font_);
    font_is_current_ = true;
  }
  UseTextPen();
  const QFontMetricsF& m = Metrics();
  double x = 0, y = 0;
  if (h_align_ == HAlign::kCenter) x -= TextWidth(s) / 2;
  if (h_align_ == HAlign::kRight) x -= TextWidth(s);
  if (v_align_ == VAlign::kTop) y += m.ascent();
  if (v_align_ == VAlign::kBottom) y -= m.descent();
  if (escapement_ == 0) {
    painter_.drawText(QPointF(at.x + x, at.y + y), s);
    return;
  }
  // Escapement turns the text counter-clockwise about its reference point.
  painter_.save();
  pen_is_current_ = false;
  painter_.translate(at.x, at.y);
  painter_.rotate(-escapement_ / 10.0);
  painter_.drawText(QPointF(x, y), s);
  painter_.restore();
  font_is_current_ = false;
}

const QRawFont& QPainterCanvas::RawFont() {
  if (!raw_font_) raw_font_.emplace(QRawFont::fromFont(font_));
  return *raw_font_;
}

void QPainterCanvas::Texts(const std::vector<PlacedText>& texts) {
  // One glyph run for the characters of a spread text rather than a call
  // (and a shaping) each. Anything a single glyph of the font cannot show
  // exactly as Text would is drawn text by text.
  const auto one_by_one = [&] { Canvas::Texts(texts); };
  if (escapement_ != 0 || font_.underline() || font_.strikeOut() ||
      h_align_ != HAlign::kLeft) {
    return one_by_one();
  }
  const QRawFont& raw = RawFont();
  if (!raw.isValid()) return one_by_one();
  const QFontMetricsF& m = Metrics();
  double dy = 0;
  if (v_align_ == VAlign::kTop) dy = m.ascent();
  if (v_align_ == VAlign::kBottom) dy = -m.descent();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  QString all;
  for (const PlacedText& t : texts) {
    const QString s = FromCp932(t.text);
    const QList<quint32> g = raw.glyphIndexesForString(s);
    if (g.size() != 1 || g.front() == 0) return one_by_one();
    glyphs.push_back(g.front());
    positions.push_back(QPointF(t.at.x, t.at.y + dy));
    all += s;
  }
  if (glyphs.isEmpty()) return;
  Record(all);
  if (!font_is_current_) {
    painter_.setFont(font_);
    font_is_current_ = true;
  }
  UseTextPen();
  QGlyphRun run;
  run.setRawFont(raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter_.drawGlyphRun(QPointF(0, 0), run);
}

TextSize QPainterCanvas::MeasureText(std::string_view text) {
  const QFontMetricsF& m = Metrics();
  return {static_cast<int>(std::ceil(TextWidth(FromCp932(text)))),
          static_cast<int>(std::ceil(m.height()))};
}

int QPainterCanvas::WrappedText(const DevRect& r, std::string_view text,
                                bool draw) {
  const QRect rect(QPoint(r.left, r.top), QPoint(r.right - 1, 1 << 20));
  painter_.setFont(font_);
  font_is_current_ = true;
  UseTextPen();
  const QString s = FromCp932(text);
  const QRect needed =
      painter_.boundingRect(rect, Qt::TextWordWrap | Qt::TextWrapAnywhere, s);
  if (draw) {
    Record(s);
    painter_.drawText(rect, Qt::TextWordWrap | Qt::TextWrapAnywhere, s);
  }
  return needed.height();
}

void QPainterCanvas::PushClip(const DevRect& r) {
  painter_.save();
  ++clip_depth_;
  painter_.setClipRect(
      ToQRect(r), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void QPainterCanvas::PopClip() {
  if (clip_depth_ == 0) return;
  --clip_depth_;
  painter_.restore();
  pen_is_current_ = false;
  font_is_current_ = false;
}

bool QPainterCanvas::Bitmap(const DevRect& dest, const std::string& path,
                            RasterOp op) {
  const QRect target = ToQRect(dest);
  QPaintEngine* engine = painter_.paintEngine();
  // A PDF engine claims raster operations but draws the image over what is
  // below; only the painting of pixels combines them.
  const bool raster_and = op == RasterOp::kAnd && engine &&
                          engine->hasFeature(QPaintEngine::RasterOpModes) &&
                          engine->type() == QPaintEngine::Raster;
  // Elsewhere (PDF, SVG) the white of a pattern must not hide what is
  // below: only its dark pixels are drawn.
  const BitmapForm form = op != RasterOp::kAnd ? BitmapForm::kAsRead
                          : raster_and         ? BitmapForm::kDarkestFirst
                                               : BitmapForm::kDarkOnly;
  const QImage image = CanvasBitmap(path, target.size(), form);
  if (image.isNull()) return false;
  if (target.isEmpty()) return true;
  // A PDF would keep each copy as a JPEG, smearing one-pixel strokes.
  const bool lossless =
      painter_.testRenderHint(QPainter::LosslessImageRendering);
  painter_.setRenderHint(QPainter::LosslessImageRendering, true);
  if (raster_and) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter_.drawImage(target, image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    painter_.drawImage(target, image);
  }
  painter_.setRenderHint(QPainter::LosslessImageRendering, lossless);
  return true;
}

TextSize QPainterCanvas::BitmapSize(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  if (!size.isValid()) return {};
  return {size.width(), size.height()};
}

}  // namespace farn6
