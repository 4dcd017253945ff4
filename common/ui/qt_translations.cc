#include "common/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace farn6 {

QLocale DialogLocale(const QLocale& system) {
  if (system.language() == QLocale::C)
    return QLocale(QLocale::Japanese, QLocale::Japan);
  return system;
}

std::vector<QTranslator*> InstallQtTranslations(QCoreApplication& app,
                                                const QLocale& locale,
                                                const QString& folder) {
  QLocale::setDefault(locale);
  const QString from = folder.isEmpty()
                           ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                           : folder;
  std::vector<QTranslator*> installed;
  // "qt" gathers the modules' catalogues; qtbase alone covers the
  // widgets and print dialogs when the gathering file is missing.
  for (const char* catalogue : {"qt", "qtbase"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, QString::fromLatin1(catalogue), "_", from) &&
        QCoreApplication::installTranslator(translator)) {
      installed.push_back(translator);
      break;
    } else {
      delete translator;
    }
  }
  return installed;
}

}  // namespace farn6
