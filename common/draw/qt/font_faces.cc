#include "common/draw/qt/font_faces.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "common/qt/qt_text.h"

namespace farn6 {

namespace {

// Width variants, case and blanks folded away: "ＭＳ　Ｐ明朝" and
// "ms p明朝" both become "msp明朝".
QString FoldFaceName(const QString& face) {
  QString folded = face.normalized(QString::NormalizationForm_KC).toLower();
  folded.remove(QChar(' '));
  folded.remove(QChar('_'));
  folded.remove(QChar('-'));
  return folded;
}

bool IsGothic(const QString& f) {
  return f.contains(QStringLiteral("ゴシック")) ||
         f.contains(QStringLiteral("gothic")) ||
         f.contains(QStringLiteral("meiryo")) ||
         f.contains(QStringLiteral("メイリオ"));
}

bool IsMincho(const QString& f) {
  return f.contains(QStringLiteral("明朝")) ||
         f.contains(QStringLiteral("mincho"));
}

// "P" right before the style word, or a face that only exists
// proportional (UI Gothic, Meiryo), means the proportional IPA face.
bool IsProportional(const QString& f) {
  return f.contains(QStringLiteral("pゴシック")) ||
         f.contains(QStringLiteral("pgothic")) ||
         f.contains(QStringLiteral("p明朝")) ||
         f.contains(QStringLiteral("pmincho")) ||
         f.contains(QStringLiteral("uigothic")) ||
         f.contains(QStringLiteral("uiゴシック")) ||
         f.contains(QStringLiteral("meiryo")) ||
         f.contains(QStringLiteral("メイリオ"));
}

QString Resolve(const QString& face) {
  if (!face.isEmpty() && QFontDatabase::hasFamily(face)) {
    // The stored name may be a localized alias ("IPA明朝"); the database
    // answers for those too.
    return face;
  }
  const QString folded = FoldFaceName(face);
  if (IsGothic(folded)) {
    return IsProportional(folded) ? QStringLiteral("IPAPGothic")
                                  : QStringLiteral("IPAGothic");
  }
  if (IsMincho(folded)) {
    return IsProportional(folded) ? QStringLiteral("IPAPMincho")
                                  : QStringLiteral("IPAMincho");
  }
  return QString::fromLatin1(kFallbackFontFamily);
}

}  // namespace

QString FontFamilyFor(std::string_view face_cp932) {
  // Every text run asks, so answers are kept per stored name.
  static QMutex mutex;
  static QHash<QByteArray, QString> cache;
  const QByteArray key(face_cp932.data(),
                       static_cast<qsizetype>(face_cp932.size()));
  QMutexLocker lock(&mutex);
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  const QString family = Resolve(FromCp932(face_cp932).trimmed());
  cache.insert(key, family);
  return family;
}

}  // namespace farn6
