/*
 * Maps paper millimetres to clamped integer device units and back, in one of two forms. FromDpi
 * divides by 25.4, so the scale is dpi / 25.4 and there is no offset. Linear divides by 1, so the
 * scale is given directly and a device offset is added. Every forward result passes through
 * ClampDevice; the inverse ToMm functions skip the truncation.
 */
#include "common/draw/mm_mapping.h"

#include <algorithm>
#include <cmath>

namespace farn6 {

int ClampDevice(double v) {
  // NaN has to be caught here: clamp would pass it through, and converting NaN to int is
  // undefined. Finite values truncate toward zero, so -3.9 gives -3 and 40000.7 gives 32767.
  if (std::isnan(v)) return 0;
  return static_cast<int>(
      std::clamp(std::trunc(v), -double{kDeviceLimit}, double{kDeviceLimit}));
}

MmMapping MmMapping::FromDpi(double dpi_x, double dpi_y, double origin_x_mm,
                             double origin_y_mm) {
  MmMapping m;
  m.num_x_ = dpi_x;
  m.num_y_ = dpi_y;
  // At 254 dpi this gives 10 device units per mm.
  m.den_ = kMmPerInch;
  m.origin_x_ = origin_x_mm;
  m.origin_y_ = origin_y_mm;
  return m;
}

MmMapping MmMapping::Linear(double scale_x, double scale_y, double origin_x_mm,
                            double origin_y_mm, double offset_x,
                            double offset_y) {
  MmMapping m;
  m.num_x_ = scale_x;
  m.num_y_ = scale_y;
  m.den_ = 1.0;
  m.origin_x_ = origin_x_mm;
  m.origin_y_ = origin_y_mm;
  // Only Linear sets offsets; FromDpi keeps the default of 0.
  m.offset_x_ = offset_x;
  m.offset_y_ = offset_y;
  return m;
}

// Multiplying before dividing keeps whole millimetres on whole device
// units (40 mm at 254 dpi is 400, not 399.99...).
int MmMapping::DeviceX(double x) const {
  return ClampDevice((origin_x_ + x) * num_x_ / den_ + offset_x_);
}

int MmMapping::DeviceY(double y) const {
  return ClampDevice((origin_y_ + y) * num_y_ / den_ + offset_y_);
}

// Lengths ignore origin and offset, so a 2 mm radius at 254 dpi is 20 wherever it is drawn.
int MmMapping::LengthX(double mm) const {
  return ClampDevice(mm * num_x_ / den_);
}

int MmMapping::LengthY(double mm) const {
  return ClampDevice(mm * num_y_ / den_);
}

double MmMapping::ToMmX(double device_x) const {
  // This stops the division below from blowing up when the scale is near zero.
  if (scale_x() <= 0.0001) return 0;
  return (device_x - offset_x_) * den_ / num_x_ - origin_x_;
}

double MmMapping::ToMmY(double device_y) const {
  if (scale_y() <= 0.0001) return 0;
  return (device_y - offset_y_) * den_ / num_y_ - origin_y_;
}

}  // namespace farn6
