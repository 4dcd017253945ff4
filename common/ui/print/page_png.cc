#include "common/ui/print/page_png.h"

#include <QBuffer>
#include <cstdint>
#include <cstring>

namespace farn6 {

std::optional<QImage> GreyscaleIfGrey(const QImage& page) {
  if (page.format() != QImage::Format_RGB32 &&
      page.format() != QImage::Format_ARGB32 &&
      page.format() != QImage::Format_ARGB32_Premultiplied) {
    return std::nullopt;
  }
  // Only opaque pages: a grey value cannot carry transparency.
  const bool check_alpha = page.format() != QImage::Format_RGB32;
  QImage grey(page.size(), QImage::Format_Grayscale8);
  if (grey.isNull()) return std::nullopt;
  const int width = page.width();
  for (int y = 0; y < page.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    uchar* out = grey.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const QRgb p = in[x];
      const int r = qRed(p);
      if (qGreen(p) != r || qBlue(p) != r) return std::nullopt;
      if (check_alpha && qAlpha(p) != 255) return std::nullopt;
      out[x] = static_cast<uchar>(r);
    }
  }
  grey.setDotsPerMeterX(page.dotsPerMeterX());
  grey.setDotsPerMeterY(page.dotsPerMeterY());
  return grey;
}

QByteArray EncodePagePng(const QImage& page) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const std::optional<QImage> grey = GreyscaleIfGrey(page);
  if (!(grey ? *grey : page).save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace farn6
