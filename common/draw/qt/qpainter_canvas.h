// A Canvas over a QPainter: the screen, the print preview, the printer and
// exported PDF, PNG and SVG files all draw through it. Device units are the
// painter's logical units at the device's resolution.
#ifndef FARN6_COMMON_DRAW_QT_QPAINTER_CANVAS_H_
#define FARN6_COMMON_DRAW_QT_QPAINTER_CANVAS_H_

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <optional>

#include "common/draw/canvas.h"

namespace farn6 {

// The characters drawn, per font family; the PDF export uses it to name
// each glyph by the character that was really drawn.
struct DrawnText {
  QHash<QString, QSet<char32_t>> by_family;
};

class QPainterCanvas : public Canvas {
 public:
  QPainterCanvas(QPainter& painter, double dpi_x, double dpi_y, bool printing);
  ~QPainterCanvas() override;

  // Collects every drawn character into `drawn` (may be null).
  void set_drawn_text(DrawnText* drawn) { drawn_ = drawn; }

  double DpiX() const override { return dpi_x_; }
  double DpiY() const override { return dpi_y_; }
  bool IsPrinting() const override { return printing_; }
  void Line(DevPoint from, DevPoint to, const Pen& pen) override;
  void Lines(const std::vector<DevLine>& lines, const Pen& pen) override;
  void Ellipse(const DevRect& bounds, const Pen& pen,
               const Brush& brush) override;
  void Arc(const DevRect& bounds, DevPoint start, DevPoint end,
           const Pen& pen) override;
  void Rectangle(const DevRect& rect, const Pen& pen,
                 const Brush& brush) override;
  void Polygon(const std::vector<DevPoint>& points, const Pen& pen,
               const Brush& brush) override;
  bool SetFont(const FontSpec& font) override;
  void SetTextColor(ColorRef color) override;
  void SetTextAlign(HAlign h, VAlign v) override;
  void Text(DevPoint at, std::string_view text) override;
  void Texts(const std::vector<PlacedText>& texts) override;
  TextSize MeasureText(std::string_view text) override;
  int WrappedText(const DevRect& rect, std::string_view text,
                  bool draw) override;
  void PushClip(const DevRect& rect) override;
  void PopClip() override;
  bool Bitmap(const DevRect& dest, const std::string& path,
              RasterOp op) override;
  TextSize BitmapSize(const std::string& path) override;

  const QFont& font() const { return font_; }

 private:
  void Record(const QString& text);
  // Pens are set only when they change: a dashed row is hundreds of
  // strokes with one pen.
  // The stored pen with its width on this device (see DevicePenWidth).
  Pen DevicePen(const Pen& pen) const;
  void UsePen(const Pen& pen);
  void UseTextPen();
  const QFontMetricsF& Metrics();
  const QRawFont& RawFont();
  // The advance of `text` in the current font, measured once per font,
  // size and device.
  qreal TextWidth(const QString& text);

  QPainter& painter_;
  double dpi_x_;
  double dpi_y_;
  bool printing_;
  QFont font_;
  QString family_;
  QColor text_color_ = Qt::black;
  HAlign h_align_ = HAlign::kLeft;
  VAlign v_align_ = VAlign::kTop;
  int escapement_ = 0;  // tenths of a degree
  // Metrics of font_ on this device, made once per font.
  std::optional<QFontMetricsF> metrics_;
  std::optional<QRawFont> raw_font_;
  bool font_is_current_ = false;
  Pen current_pen_;
  bool pen_is_current_ = false;
  int clip_depth_ = 0;
  DrawnText* drawn_ = nullptr;
};

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_QT_QPAINTER_CANVAS_H_
