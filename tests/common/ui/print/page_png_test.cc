#include "common/ui/print/page_png.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

namespace farn6 {
namespace {

// A small page as the exports paint it: white, a black rule, grey edges of
// antialiased text, and optionally one pixel of something else.
QImage Page(std::function<void(QImage&)> touch = nullptr) {
  QImage page(60, 40, QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setDotsPerMeterX(3937);
  page.setDotsPerMeterY(3937);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(QPointF(3, 5.3), QPointF(57, 30.7));
  painter.end();
  if (touch) touch(page);
  return page;
}

TEST(PagePngTest, GreyPagesBecomeGreyscaleWithTheSamePixels) {
  struct Case {
    const char* name;
    std::function<void(QImage&)> touch;
    bool grey;
  };
  const Case cases[] = {
      {"black, white and grey edges", nullptr, true},
      {"one red pixel", [](QImage& p) { p.setPixel(59, 39, qRgb(255, 0, 0)); },
       false},
      // More compressed data than the encoder's output buffer holds.
      {"grey noise",
       [](QImage& p) {
         p = QImage(700, 500, QImage::Format_RGB32);
         unsigned seed = 1;
         for (int y = 0; y < p.height(); ++y) {
           for (int x = 0; x < p.width(); ++x) {
             seed = seed * 1103515245u + 12345u;
             const int v = static_cast<int>(seed >> 24);
             p.setPixel(x, y, qRgb(v, v, v));
           }
         }
         p.setDotsPerMeterX(3937);
         p.setDotsPerMeterY(3937);
       },
       true},
      // Off grey by one step in a single channel is still colour.
      {"nearly grey", [](QImage& p) { p.setPixel(0, 0, qRgb(128, 128, 129)); },
       false},
  };
  for (const Case& c : cases) {
    const QImage page = Page(c.touch);
    EXPECT_EQ(IsGreyPage(page), c.grey) << c.name;
    const QByteArray png = EncodePagePng(page);
    ASSERT_FALSE(png.isEmpty()) << c.name;
    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_FALSE(read.isNull()) << c.name;
    EXPECT_EQ(read.format() == QImage::Format_Grayscale8, c.grey) << c.name;
    EXPECT_EQ(read.dotsPerMeterX(), page.dotsPerMeterX()) << c.name;
    // Lossless either way: every pixel reads back as painted.
    ASSERT_EQ(read.size(), page.size()) << c.name;
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), page) << c.name;
  }
}

TEST(PagePngTest, TransparentPixelsKeepTheirColourImage) {
  QImage page(8, 8, QImage::Format_ARGB32);
  page.fill(qRgba(255, 255, 255, 255));
  page.setPixel(3, 3, qRgba(0, 0, 0, 0));
  EXPECT_FALSE(IsGreyPage(page));
}

}  // namespace
}  // namespace farn6
