// A preview box of the soil-name registers: the figure the pattern library
// draws for a number, or a pattern bitmap tiled down the box, filling its
// width so the figure reads at a glance.
#ifndef FARN6_SHEET_REGISTRY_UI_PATTERN_PREVIEW_WIDGET_H_
#define FARN6_SHEET_REGISTRY_UI_PATTERN_PREVIEW_WIDGET_H_

#include <QFrame>
#include <QImage>

#include "sheet/registry/pattern_register.h"

namespace farn6 {

class PatternPreviewWidget : public QFrame {
  Q_OBJECT

 public:
  explicit PatternPreviewWidget(QWidget* parent = nullptr);

  void SetPreview(PatternPreview preview);
  const PatternPreview& preview() const { return preview_; }
  // False while a bitmap preview names a file Qt could not read.
  bool bitmap_loaded() const { return !image_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PatternPreview preview_;
  QImage image_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_UI_PATTERN_PREVIEW_WIDGET_H_
