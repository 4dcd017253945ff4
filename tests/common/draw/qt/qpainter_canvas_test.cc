#include "common/draw/qt/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/draw/qt/font_faces.h"
#include "common/text/cp932.h"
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

// A 20 x 10 mm PDF page at 600 dpi with what `draw` puts on it.
void WritePdf(const std::filesystem::path& path,
              const std::function<void(QPainterCanvas&)>& draw) {
  QPdfWriter writer(QString::fromStdString(path.string()));
  writer.setResolution(600);
  writer.setPageLayout(
      QPageLayout(QPageSize(QSizeF(20, 10), QPageSize::Millimeter),
                  QPageLayout::Portrait, QMarginsF()));
  QPainter painter(&writer);
  QPainterCanvas canvas(painter, 600, 600, true);
  draw(canvas);
}

// The page's pixels at 600 dpi, one byte a pixel.
std::string RasterOf(const std::filesystem::path& pdf) {
  const std::string command =
      "pdftoppm -r 600 -gray '" + pdf.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"),
                                             pclose);
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
    out.append(buffer, n);
  }
  return out;
}

std::vector<DevLine> Dashes(DevPoint from, int dx, int dy, int step_x,
                            int step_y, int count) {
  std::vector<DevLine> lines;
  for (int i = 0; i < count; ++i) {
    const DevPoint a{from.x + i * step_x, from.y + i * step_y};
    lines.push_back({a, {a.x + dx, a.y + dy}});
  }
  return lines;
}

// A dashed rule in a PDF is one line with a dash pattern when its strokes
// are regular; it must print on the same device pixels as the strokes drawn
// one by one, and anything irregular is drawn as it is.
TEST(QPainterCanvasTest, LinesInAPdfPrintOnTheSamePixelsAsSingleLines) {
  struct Case {
    const char* name;
    std::vector<DevLine> lines;
    int width;
    bool smaller;  // written as one dashed line
  };
  std::vector<DevLine> uneven = Dashes({20, 100}, 3, 0, 6, 0, 40);
  uneven[20].from.x += 1;
  uneven[20].to.x += 1;
  std::vector<DevLine> two_rows = Dashes({20, 100}, 3, 0, 6, 0, 40);
  two_rows.back().from.y = two_rows.back().to.y = 101;
  const Case cases[] = {
      {"across, two pixels", Dashes({20, 100}, 3, 0, 6, 0, 60), 2, true},
      {"across, one pixel", Dashes({17, 80}, 5, 0, 8, 0, 50), 1, true},
      {"down, three pixels", Dashes({200, 10}, 0, 4, 0, 7, 30), 3, true},
      {"right to left", Dashes({400, 150}, -3, 0, -9, 0, 40), 2, true},
      {"uneven step", uneven, 2, false},
      {"two rows", two_rows, 2, false},
      {"slanted", Dashes({20, 20}, 3, 3, 6, 6, 20), 2, false},
  };
  testing::ScratchDir dir;
  for (const Case& c : cases) {
    const Pen pen{PenStyle::kSolid, c.width, 0};
    WritePdf(dir / "run.pdf",
             [&](QPainterCanvas& canvas) { canvas.Lines(c.lines, pen); });
    WritePdf(dir / "single.pdf", [&](QPainterCanvas& canvas) {
      for (const DevLine& line : c.lines) canvas.Line(line.from, line.to, pen);
    });
    const std::string run = RasterOf(dir / "run.pdf");
    ASSERT_FALSE(run.empty()) << c.name << ": pdftoppm";
    EXPECT_TRUE(run == RasterOf(dir / "single.pdf")) << c.name;
    const auto run_size = std::filesystem::file_size(dir / "run.pdf");
    const auto single_size = std::filesystem::file_size(dir / "single.pdf");
    EXPECT_EQ(run_size + 100 < single_size, c.smaller)
        << c.name << ": " << run_size << " vs " << single_size;
  }
}

// Widths are remembered across canvases: the same text in another face,
// size or on another device must still measure as that font measures it.
TEST(QPainterCanvasTest, RememberedWidthsFollowTheFontAndTheDevice) {
  struct Case {
    const char* face;
    int height;
    int dots_per_metre;
  };
  const Case cases[] = {
      {"IPAPMincho", 20, 3937}, {"IPAPMincho", 40, 3937},
      {"IPAPGothic", 20, 3937}, {"IPAPMincho", 20, 23622},
      {"IPAPMincho", 20, 3937},  // measured again: the first one's width
  };
  const std::string text = "Wiii " + Sjis("土質試験");
  for (const Case& c : cases) {
    QImage image = Paper();
    image.setDotsPerMeterX(c.dots_per_metre);
    image.setDotsPerMeterY(c.dots_per_metre);
    QPainter painter(&image);
    QPainterCanvas canvas(painter, 100, 100, false);
    ASSERT_TRUE(canvas.SetFont({c.face, c.height, 0, false}));
    const QFontMetricsF fresh(canvas.font(), &image);
    const int expected = static_cast<int>(
        std::ceil(fresh.horizontalAdvance(QString::fromUtf8("Wiii 土質試験"))));
    EXPECT_EQ(canvas.MeasureText(text).width, expected)
        << c.face << " " << c.height << " at " << c.dots_per_metre;
  }
}

// The characters of a spread text drawn together land on the pixels they
// take drawn one by one, in every alignment and font the canvas may have.
TEST(QPainterCanvasTest, PlacedTextsDrawAsTheirSingleTexts) {
  struct Case {
    const char* name;
    std::string text;  // CP932, one piece a character
    HAlign h;
    VAlign v;
    bool underline;
  };
  const Case cases[] = {
      {"kanji from the top", Sjis("土質試験"), HAlign::kLeft, VAlign::kTop,
       false},
      {"latin on the baseline", "N-1 (kN)", HAlign::kLeft, VAlign::kBaseline,
       false},
      {"centred", Sjis("整理年月日"), HAlign::kCenter, VAlign::kTop, false},
      {"underlined", Sjis("深度"), HAlign::kLeft, VAlign::kBottom, true},
      // A byte CP932 does not define: no glyph of the font shows it.
      {"undefined byte", Sjis("土") + "\xA0" + Sjis("質"), HAlign::kLeft,
       VAlign::kTop, false},
  };
  testing::ScratchDir dir;
  for (const Case& c : cases) {
    std::vector<PlacedText> placed;
    size_t p = 0;
    for (int i = 0; p < c.text.size(); ++i) {
      const size_t n = std::max<size_t>(1, Cp932CharLength(c.text, p));
      placed.push_back(
          {{10 + i * 37, 12 + (i % 2)}, std::string_view(c.text).substr(p, n)});
      p += n;
    }
    const auto draw = [&](bool together) {
      QImage image = Paper(240, 60);
      QPainter painter(&image);
      QPainterCanvas canvas(painter, 254, 254, true);
      EXPECT_TRUE(canvas.SetFont({Sjis("ＭＳ 明朝"), 30, 0, c.underline}));
      canvas.SetTextAlign(c.h, c.v);
      if (together) {
        canvas.Texts(placed);
      } else {
        for (const PlacedText& t : placed) canvas.Text(t.at, t.text);
      }
      painter.end();
      return image;
    };
    const QImage together = draw(true);
    EXPECT_TRUE(together == draw(false)) << c.name;
    EXPECT_FALSE(together == Paper(240, 60)) << c.name << ": nothing drawn";
    // And in a PDF, where the glyphs are the embedded font's.
    const auto write = [&](const std::filesystem::path& pdf, bool together) {
      WritePdf(pdf, [&](QPainterCanvas& canvas) {
        EXPECT_TRUE(canvas.SetFont({Sjis("ＭＳ 明朝"), 30, 0, c.underline}));
        canvas.SetTextAlign(c.h, c.v);
        if (together) {
          canvas.Texts(placed);
        } else {
          for (const PlacedText& t : placed) canvas.Text(t.at, t.text);
        }
      });
    };
    write(dir / "together.pdf", true);
    write(dir / "single.pdf", false);
    EXPECT_TRUE(RasterOf(dir / "together.pdf") == RasterOf(dir / "single.pdf"))
        << c.name;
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

// A pattern bitmap shrunk for a boring column keeps its one-pixel strokes
// (a plain resample drops most rows of a 10-row tile put into 4) and is
// ANDed onto what is there.
TEST(QPainterCanvasTest, AndBitmapsShrinkDarkestFirst) {
  testing::ScratchDir dir;
  QImage tile(200, 10, QImage::Format_RGB32);
  tile.fill(Qt::white);
  for (int x = 0; x < 200; ++x) tile.setPixel(x, 7, qRgb(0, 0, 0));
  const std::string path = (dir / "C1.bmp").string();
  ASSERT_TRUE(tile.save(QString::fromStdString(path), "BMP"));

  QImage image = Paper(100, 10);
  for (int y = 0; y < 10; ++y) image.setPixel(99, y, qRgb(0, 0, 0));
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter, 254, 254, false);
    ASSERT_TRUE(canvas.Bitmap({0, 0, 100, 4}, path, RasterOp::kAnd));
  }
  for (int x = 0; x < 99; ++x) {
    int inked = 0;
    for (int y = 0; y < 4; ++y) inked += Black(image, x, y) ? 1 : 0;
    EXPECT_EQ(inked, 1) << x;  // the stroke, one row
  }
  for (int y = 0; y < 10; ++y) EXPECT_TRUE(Black(image, 99, y)) << y;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// A pattern tiled down a tall cell is one lossless image in the PDF, drawn
// once a copy, and its white still lets what lies below show.
TEST(QPainterCanvasTest, TiledBitmapIsOneLosslessImageOfAPdf) {
  testing::ScratchDir dir;
  QImage tile(64, 8, QImage::Format_RGB32);
  tile.fill(Qt::white);
  for (int x = 0; x < 64; ++x) tile.setPixel(x, 0, qRgb(0, 0, 0));
  const std::string path = (dir / "C2.bmp").string();
  ASSERT_TRUE(tile.save(QString::fromStdString(path), "BMP"));
  const std::filesystem::path pdf = dir / "tiles.pdf";
  WritePdf(pdf, [&](QPainterCanvas& canvas) {
    // A rule across every copy, drawn first.
    canvas.Line({200, 0}, {200, 236}, Pen{PenStyle::kSolid, 4, 0});
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(
          canvas.Bitmap({0, i * 6, 400, i * 6 + 6}, path, RasterOp::kAnd));
    }
  });
  const std::string bytes = testing::ReadWholeFile(pdf);
  // The picture and the mask of its white, once each; the page's drawing
  // is compressed, so its uses are not counted here.
  EXPECT_EQ(Count(bytes, "/Subtype /Image"), 2u);
  EXPECT_EQ(Count(bytes, "DCTDecode"), 0u);
  // The raster is a PGM: "P5", its width and height, 255, then a byte a
  // pixel.
  const std::string raster = RasterOf(pdf);
  int width = 0, height = 0;
  ASSERT_EQ(std::sscanf(raster.c_str(), "P5 %d %d", &width, &height), 2);
  size_t pixels = 0;
  for (int line = 0; line < 3; ++line) pixels = raster.find('\n', pixels) + 1;
  ASSERT_EQ(raster.size() - pixels, static_cast<size_t>(width * height));
  const auto grey = [&](int x, int y) {
    return static_cast<unsigned char>(
        raster[pixels + static_cast<size_t>(y * width + x)]);
  };
  EXPECT_LT(grey(100, 0), 128);  // a stroke
  EXPECT_GT(grey(100, 3), 200);  // white between the strokes
  EXPECT_LT(grey(200, 3), 128);  // the rule shows through
}

}  // namespace
}  // namespace farn6
