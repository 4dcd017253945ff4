// Millimetres on the paper plane (x right, y down) to integer device units,
// and back. Every coordinate is truncated toward zero and held within
// ±32767, the range a device context takes.
#ifndef FARN6_COMMON_DRAW_MM_MAPPING_H_
#define FARN6_COMMON_DRAW_MM_MAPPING_H_

#include "common/draw/canvas.h"

namespace farn6 {

inline constexpr double kMmPerInch = 25.4;
inline constexpr int kDeviceLimit = 32767;

// trunc(v) within ±32767.
int ClampDevice(double v);

class MmMapping {
 public:
  // device = (origin + v) × dpi / 25.4: the summary sheet, whose origin is
  // the margins (plus its fixed 5 mm) from the paper's corner.
  static MmMapping FromDpi(double dpi_x, double dpi_y, double origin_x_mm,
                           double origin_y_mm);
  // device = scale × (origin + v) + offset, the scale in device units per
  // mm and the offset in device units: the charts' mapping.
  static MmMapping Linear(double scale_x, double scale_y, double origin_x_mm,
                          double origin_y_mm, double offset_x, double offset_y);

  MmMapping() = default;

  DevPoint ToDevice(double x, double y) const {
    return {DeviceX(x), DeviceY(y)};
  }
  int DeviceX(double x) const;
  int DeviceY(double y) const;
  // A length (radius, width): trunc(scale × mm).
  int LengthX(double mm) const;
  int LengthY(double mm) const;
  // Back to millimetres; 0 when the scale is 0.0001 or less.
  double ToMmX(double device_x) const;
  double ToMmY(double device_y) const;

  // Device units per millimetre.
  double scale_x() const { return num_x_ / den_; }
  double scale_y() const { return num_y_ / den_; }

 private:
  double num_x_ = kMmPerInch, num_y_ = kMmPerInch;
  double den_ = kMmPerInch;
  double origin_x_ = 0, origin_y_ = 0;
  double offset_x_ = 0, offset_y_ = 0;
};

}  // namespace farn6

#endif  // FARN6_COMMON_DRAW_MM_MAPPING_H_
