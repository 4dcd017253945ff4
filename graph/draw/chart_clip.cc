#include "graph/draw/chart_clip.h"

#include <algorithm>

namespace farn6 {

DevRect ChartDeviceRect(const MmMapping& mapping, double x1, double y1,
                        double x2, double y2) {
  const DevPoint a = mapping.ToDevice(x1, y1);
  const DevPoint b = mapping.ToDevice(x2, y2);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
          std::max(a.y, b.y)};
}

ChartClip::ChartClip(const MmPainter& painter, double x1, double y1, double x2,
                     double y2)
    : canvas_(&painter.canvas()) {
  canvas_->PushClip(ChartDeviceRect(painter.mapping(), x1, y1, x2, y2));
}

void ChartClip::Remove() {
  if (canvas_ == nullptr) return;
  canvas_->PopClip();
  canvas_ = nullptr;
}

}  // namespace farn6
