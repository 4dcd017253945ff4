#include "common/ui/print/page_png.h"

#include <zlib.h>

#include <QBuffer>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace farn6 {

bool IsGreyPage(const QImage& page) {
  if (page.format() != QImage::Format_RGB32 &&
      page.format() != QImage::Format_ARGB32 &&
      page.format() != QImage::Format_ARGB32_Premultiplied) {
    return false;
  }
  // Only opaque pages: a grey value cannot carry transparency.
  const bool check_alpha = page.format() != QImage::Format_RGB32;
  const int width = page.width();
  for (int y = 0; y < page.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    // Blue against green and red in the low byte, a missing alpha in the
    // high one, gathered over the row and looked at once: the loop has no
    // branch, so the compiler can vectorise it.
    QRgb off = 0;
    for (int x = 0; x < width; ++x) {
      const QRgb p = in[x];
      off |= ((p ^ (p >> 8)) | (p ^ (p >> 16))) & 0xFFu;
      if (check_alpha) off |= ~p & 0xFF000000u;
    }
    if (off != 0) return false;
  }
  return true;
}

namespace {

void PutU32(QByteArray& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 8), static_cast<char>(v)};
  out.append(bytes, 4);
}

void PutChunk(QByteArray& out, std::string_view type, const QByteArray& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const qsizetype start = out.size();
  out.append(type.data(), static_cast<qsizetype>(type.size()));
  out.append(data);
  const auto* crc_from =
      reinterpret_cast<const Bytef*>(out.constData() + start);
  PutU32(out, static_cast<uint32_t>(
                  crc32(0, crc_from, static_cast<uInt>(out.size() - start))));
}

// A grey 32-bit page as 8-bit grey PNG, read straight from the page (its
// blue byte) so no grey copy of a large page is held. Every row is stored as
// its difference to the row above (filter "up"): a page is mostly white with
// long rules, so the rows are mostly zeros, and the fastest compression loses
// little on them. Trying every filter on every row, as general encoders do,
// costs more than the compression itself.
QByteArray EncodeGreyPng(const QImage& page) {
  constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  constexpr unsigned char kFilterUp = 2;
  constexpr int kCompression = Z_BEST_SPEED;
  const int width = page.width(), height = page.height();
  if (width <= 0 || height <= 0) return {};

  QByteArray out(kSignature, 8);
  QByteArray header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.append("\x08\x00\x00\x00\x00", 5);  // 8 bits, grey, no interlace
  PutChunk(out, "IHDR", header);
  QByteArray density;
  PutU32(density, static_cast<uint32_t>(page.dotsPerMeterX()));
  PutU32(density, static_cast<uint32_t>(page.dotsPerMeterY()));
  density.append('\x01');  // per metre
  PutChunk(out, "pHYs", density);

  z_stream z{};
  if (deflateInit(&z, kCompression) != Z_OK) return {};
  QByteArray compressed;
  std::vector<unsigned char> row(static_cast<size_t>(width) + 1);
  std::array<unsigned char, 1 << 16> chunk;
  bool ok = true;
  for (int y = 0; y < height && ok; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    const auto* above =
        y > 0 ? reinterpret_cast<const QRgb*>(page.constScanLine(y - 1))
              : nullptr;
    row[0] = kFilterUp;
    for (int x = 0; x < width; ++x) {
      row[static_cast<size_t>(x) + 1] =
          static_cast<unsigned char>(line[x] - (above ? above[x] : 0));
    }
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
    int status = Z_OK;
    do {
      z.next_out = chunk.data();
      z.avail_out = static_cast<uInt>(chunk.size());
      status = deflate(&z, flush);
      if (status == Z_STREAM_ERROR) ok = false;
      compressed.append(reinterpret_cast<const char*>(chunk.data()),
                        static_cast<qsizetype>(chunk.size() - z.avail_out));
    } while (ok && (z.avail_out == 0 ||
                    (flush == Z_FINISH && status != Z_STREAM_END)));
  }
  deflateEnd(&z);
  if (!ok) return {};
  PutChunk(out, "IDAT", compressed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace

QByteArray EncodePagePng(const QImage& page) {
  if (IsGreyPage(page)) return EncodeGreyPng(page);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!page.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace farn6
