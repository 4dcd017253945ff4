// The least a Qt program pays to write a page like ours: one A4 PDF page
// at 600 dpi with 100 lines and one line of IPA Mincho text. The export
// benchmark runs it beside `sht --export` to tell start-up and drawing we
// add from what Qt itself costs.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: farn6_pdf_floor OUT.pdf\n");
    return 1;
  }
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter(&writer);
  painter.setPen(QPen(Qt::black, 2));
  for (int i = 0; i < 100; ++i) {
    const int y = 300 + i * 60;
    painter.drawLine(300, y, 4600, y);
  }
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(80);
  painter.setFont(font);
  painter.drawText(
      QPointF(300, 200),
      QString::fromUtf8("土質試験結果一覧表 Soil test 0123456789"));
  painter.end();
  return QFile::exists(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
