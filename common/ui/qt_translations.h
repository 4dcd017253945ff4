// Qt's own dialogs (font, colour, files, printing, message boxes) in the
// user's language: Japanese for a Japanese locale and for a machine whose
// locale was never set, since the programs are made for Japanese offices.
#ifndef FARN6_COMMON_UI_QT_TRANSLATIONS_H_
#define FARN6_COMMON_UI_QT_TRANSLATIONS_H_

#include <QLocale>
#include <QString>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace farn6 {

// The language Qt's dialogs speak for `system`: the locale itself, or
// Japanese when it is the unset "C" locale.
QLocale DialogLocale(const QLocale& system);

// Installs Qt's translations for `locale` into `app` from `folder` (Qt's
// translation folder when empty) and makes the locale the default. Returns
// the installed translators, owned by `app`; none when Qt has no
// translation for the language (its dialogs then stay in English).
std::vector<QTranslator*> InstallQtTranslations(QCoreApplication& app,
                                                const QLocale& locale,
                                                const QString& folder = {});

}  // namespace farn6

#endif  // FARN6_COMMON_UI_QT_TRANSLATIONS_H_
