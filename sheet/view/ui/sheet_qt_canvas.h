// A Canvas over a QPainter for the sheet's screen, printer and file output.
#ifndef FARN6_SHEET_VIEW_UI_SHEET_QT_CANVAS_H_
#define FARN6_SHEET_VIEW_UI_SHEET_QT_CANVAS_H_

#include <QFont>
#include <QPainter>

#include "common/draw/canvas.h"

namespace farn6 {

class SheetQtCanvas : public Canvas {
 public:
  SheetQtCanvas(QPainter& painter, double dpi_x, double dpi_y, bool printing);

  double DpiX() const override { return dpi_x_; }
  double DpiY() const override { return dpi_y_; }
  bool IsPrinting() const override { return printing_; }
  void Line(DevPoint from, DevPoint to, const Pen& pen) override;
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
  TextSize MeasureText(std::string_view text) override;
  int WrappedText(const DevRect& rect, std::string_view text,
                  bool draw) override;
  void PushClip(const DevRect& rect) override;
  void PopClip() override;
  bool Bitmap(const DevRect& dest, const std::string& path,
              RasterOp op) override;
  TextSize BitmapSize(const std::string& path) override;

  // The installed family that stands for a stored face name: the usual
  // Japanese faces map to the IPA fonts, anything unknown to IPAMincho.
  static QString FamilyFor(const std::string& face_cp932);

 private:
  QPen ToQPen(const Pen& pen) const;
  QBrush ToQBrush(const Brush& brush) const;

  QPainter& painter_;
  double dpi_x_, dpi_y_;
  bool printing_;
  QFont font_;
  QColor text_color_ = Qt::black;
  HAlign h_align_ = HAlign::kLeft;
  VAlign v_align_ = VAlign::kTop;
  int clip_depth_ = 0;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_QT_CANVAS_H_
