#include "common/draw/qt/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include "common/draw/qt/font_faces.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;

TEST(FontFacesTest, StoredFacesResolveToInstalledJapaneseFamilies) {
  struct Case {
    const char* face_utf8;
    const char* family;
  };
  const Case cases[] = {
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ　明朝", "IPAMincho"},  // full-width blank
      {"MS 明朝", "IPAMincho"},
      {"MS Mincho", "IPAMincho"},
      {"ms mincho", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS PMincho", "IPAPMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"MS Gothic", "IPAGothic"},
      {"ＭＳゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS PGothic", "IPAPGothic"},
      {"MS UI Gothic", "IPAPGothic"},
      {"IPAGothic", "IPAGothic"},
      {"IPAPMincho", "IPAPMincho"},
      // Not installed and not a known face: Mincho, never a Latin font.
      {"HGS創英角ﾎﾟｯﾌﾟ体", "IPAMincho"},
      {"Arial Unicode MS Nowhere", "IPAMincho"},
      {"", "IPAMincho"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FontFamilyFor(Sjis(c.face_utf8)).toStdString(), c.family)
        << c.face_utf8;
  }
}

TEST(FontFacesTest, EveryMappedFamilyIsInstalledWithJapaneseGlyphs) {
  for (const char* family :
       {"IPAMincho", "IPAPMincho", "IPAGothic", "IPAPGothic"}) {
    ASSERT_TRUE(QFontDatabase::hasFamily(family)) << family;
    QFont font(family);
    font.setPixelSize(20);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), family);
    const QRawFont raw = QRawFont::fromFont(font);
    EXPECT_TRUE(raw.supportsCharacter(QChar(0x571F))) << family;  // 土
    EXPECT_TRUE(raw.supportsCharacter(QChar(0xFF5E))) << family;  // ～
  }
}

// A white image at 254 dpi (ten units a mm) to draw on.
QImage Paper(int w = 40, int h = 20) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool Black(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

TEST(QPainterCanvasTest, LinesCoverTheirPixelsButNotTheEndPoint) {
  struct Case {
    const char* name;
    DevPoint from, to;
    int width;
    std::vector<DevPoint> inked, blank;
  };
  const Case cases[] = {
      {"horizontal, one pixel",
       {2, 5},
       {10, 5},
       1,
       {{2, 5}, {9, 5}},
       {{10, 5}, {1, 5}, {5, 4}, {5, 6}}},
      {"vertical, one pixel",
       {3, 2},
       {3, 9},
       1,
       {{3, 2}, {3, 8}},
       {{3, 9}, {2, 5}, {4, 5}}},
      {"horizontal, two pixels",
       {2, 10},
       {12, 10},
       2,
       {{2, 9}, {2, 10}, {11, 9}},
       {{12, 10}, {5, 8}, {5, 11}}},
      {"width 0 draws nothing", {2, 5}, {10, 5}, 0, {}, {{2, 5}, {5, 5}}},
  };
  for (const auto& c : cases) {
    QImage image = Paper();
    {
      QPainter painter(&image);
      QPainterCanvas canvas(painter, 254, 254, false);
      canvas.Line(c.from, c.to, {PenStyle::kSolid, c.width, 0});
    }
    for (const DevPoint& p : c.inked) {
      EXPECT_TRUE(Black(image, p.x, p.y))
          << c.name << " at " << p.x << "," << p.y;
    }
    for (const DevPoint& p : c.blank) {
      EXPECT_FALSE(Black(image, p.x, p.y))
          << c.name << " at " << p.x << "," << p.y;
    }
  }
}

TEST(QPainterCanvasTest, TextSitsBelowItsTopPointInItsColour) {
  QImage image = Paper(120, 60);
  DrawnText drawn;
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter, 96, 96, false);
    canvas.set_drawn_text(&drawn);
    ASSERT_TRUE(canvas.SetFont({Sjis("ＭＳ 明朝"), 40, 0, false}));
    canvas.SetTextColor(Rgb(255, 0, 0));
    canvas.SetTextAlign(HAlign::kLeft, VAlign::kTop);
    canvas.Text({10, 10}, Sjis("土"));
  }
  // Ink only inside the character cell below and right of the point, red.
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qGray(p) > 200) continue;
      ++inked;
      EXPECT_GE(x, 10);
      EXPECT_GE(y, 10);
      EXPECT_LT(x, 52);
      EXPECT_LT(y, 52);
      EXPECT_GT(qRed(p), qGreen(p));
    }
  }
  EXPECT_GT(inked, 40);
  EXPECT_TRUE(drawn.by_family.value("IPAMincho").contains(U'土'));
}

TEST(QPainterCanvasTest, RefusesFontsWithoutHeightAndKeepsThePrevious) {
  QImage image = Paper();
  QPainter painter(&image);
  QPainterCanvas canvas(painter, 96, 96, false);
  ASSERT_TRUE(canvas.SetFont({"MS Gothic", 14, 0, false}));
  EXPECT_FALSE(canvas.SetFont({"MS Mincho", 0, 0, false}));
  EXPECT_EQ(canvas.font().families().front().toStdString(), "IPAGothic");
  EXPECT_EQ(canvas.font().pixelSize(), 14);
}

}  // namespace
}  // namespace farn6
