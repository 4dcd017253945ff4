/*
 * Reads bitmap files through QImage and keeps each result in one static map. The key is the file's
 * path, modification time and size together with the requested form, plus the target size for
 * reduced forms. A reduced form is built by ShrunkDarkestFirst and, for kDarkOnly, then passed
 * through DarkOnly. When the map reaches 256 entries it is emptied before the next image is added.
 */
#include "common/draw/qt/canvas_bitmaps.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <map>
#include <tuple>

namespace farn6 {

namespace {

// A chart uses a few dozen pattern bitmaps in two or three sizes.
constexpr size_t kKeptImages = 256;

struct Key {
  std::string path;
  qint64 modified = 0;  // ms since the epoch: an edited file is read again
  qint64 bytes = 0;
  // Left at 0 for kAsRead, so every requested size shares the one unreduced image.
  int width = 0, height = 0;
  BitmapForm form = BitmapForm::kAsRead;
  friend bool operator<(const Key& a, const Key& b) {
    return std::tie(a.path, a.modified, a.bytes, a.width, a.height, a.form) <
           std::tie(b.path, b.modified, b.bytes, b.width, b.height, b.form);
  }
};

// Only pure white, with all three channels at 0xFF, becomes fully transparent (0). Every other
// pixel keeps the colour and alpha it has after conversion to ARGB32.
QImage DarkOnly(const QImage& image) {
  QImage masked = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x) {
      if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
  }
  return masked;
}

}  // namespace

QImage ShrunkDarkestFirst(const QImage& image, QSize target) {
  const int sw = image.width(), sh = image.height();
  const int tw = std::min(target.width(), sw);
  const int th = std::min(target.height(), sh);
  // When nothing shrinks, or a target side is 0 or negative, the input is returned as it is.
  if ((tw == sw && th == sh) || tw <= 0 || th <= 0) return image;
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QImage out(tw, th, QImage::Format_RGB32);
  for (int ty = 0; ty < th; ++ty) {
    // Source rows y0 to y1 (exclusive) feed target row ty. For sw 10 and tw 4 the columns are 0–2,
    // 2–5, 5–7 and 7–10. max() keeps at least one source pixel per target pixel.
    const int y0 = static_cast<int>(static_cast<long long>(ty) * sh / th);
    const int y1 = std::max(
        y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * sh / th));
    auto* dest = reinterpret_cast<QRgb*>(out.scanLine(ty));
    for (int tx = 0; tx < tw; ++tx) {
      const int x0 = static_cast<int>(static_cast<long long>(tx) * sw / tw);
      const int x1 = std::max(
          x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * sw / tw));
      // Each channel keeps its own minimum, starting from white, so a mixed block can give a
      // colour that no single source pixel had.
      int r = 255, g = 255, b = 255;
      for (int y = y0; y < y1; ++y) {
        const auto* line =
            reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
          r = std::min(r, qRed(line[x]));
          g = std::min(g, qGreen(line[x]));
          b = std::min(b, qBlue(line[x]));
        }
      }
      dest[tx] = qRgb(r, g, b);
    }
  }
  return out;
}

QImage CanvasBitmap(const std::string& path, QSize size, BitmapForm form) {
  static std::map<Key, QImage> kept;
  const QFileInfo info(QString::fromStdString(path));
  // A path that is not a regular file returns a null image without any attempt to read it.
  if (!info.isFile()) return {};
  Key key{path, info.lastModified().toMSecsSinceEpoch(), info.size(), 0, 0,
          form};
  if (form != BitmapForm::kAsRead) {
    key.width = size.width();
    key.height = size.height();
  }
  if (const auto it = kept.find(key); it != kept.end()) return it->second;
  QImage image(QString::fromStdString(path));
  // A failed read is not kept, so the next call tries the file again.
  if (image.isNull()) return image;
  if (form != BitmapForm::kAsRead) image = ShrunkDarkestFirst(image, size);
  if (form == BitmapForm::kDarkOnly) image = DarkOnly(image);
  // The whole map is dropped rather than one entry, which keeps memory bounded at kKeptImages
  // images.
  if (kept.size() >= kKeptImages) kept.clear();
  kept.emplace(std::move(key), image);
  return image;
}

}  // namespace farn6
