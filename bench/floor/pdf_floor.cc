// The least a Qt program pays to write a page like ours: one A4 PDF page
// at 600 dpi with 100 lines and one line of IPA Mincho text. The export
// benchmark runs it beside `sht --export` to tell start-up and drawing we
// add from what Qt itself costs. With TEXTS (UTF-8, a text a line) it also
// draws those texts, alternately in IPA Mincho and IPA Gothic: the same
// characters and fonts as the summary sheet's first page, whose embedding
// is most of what Qt spends on it.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kUsage[] = "usage: farn6_pdf_floor OUT.pdf [TEXTS]\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 ||
                    std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // An output that starts with "-" is a mistyped option, not a file to
  // write where the program happens to run ("./-x" names such a file).
  if ((argc != 2 && argc != 3) || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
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
  if (argc == 3) {
    QFile texts(QString::fromLocal8Bit(argv[2]));
    if (!texts.open(QIODevice::ReadOnly)) return 1;
    QTextStream in(&texts);
    QFont gothic(QStringLiteral("IPAGothic"));
    gothic.setPixelSize(60);
    font.setPixelSize(60);
    for (int i = 0; !in.atEnd(); ++i) {
      painter.setFont(i % 2 ? gothic : font);
      painter.drawText(QPointF(300 + (i / 100) * 1500, 400 + (i % 100) * 60),
                       in.readLine());
    }
  }
  painter.end();
  return QFile::exists(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
