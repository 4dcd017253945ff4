#include "common/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

namespace farn6 {
namespace {

TEST(QtTranslationsTest, UnsetLocaleSpeaksJapaneseOthersKeepTheirOwn) {
  EXPECT_EQ(DialogLocale(QLocale::c()).language(), QLocale::Japanese);
  EXPECT_EQ(DialogLocale(QLocale(QLocale::Japanese)).language(),
            QLocale::Japanese);
  EXPECT_EQ(DialogLocale(QLocale(QLocale::German)).language(), QLocale::German);
}

// Qt's standard buttons read in Japanese once the translations are in; a
// folder without them leaves Qt's English.
TEST(QtTranslationsTest, StandardButtonsReadInJapanese) {
  const QLocale before;
  auto cancel_text = [] {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
  };
  EXPECT_TRUE(
      InstallQtTranslations(*qApp, QLocale(QLocale::Japanese), "/nonexistent")
          .empty());
  EXPECT_EQ(cancel_text(), "Cancel");
  const std::vector<QTranslator*> installed =
      InstallQtTranslations(*qApp, QLocale(QLocale::Japanese));
  ASSERT_FALSE(installed.empty());
  EXPECT_EQ(cancel_text(), QString::fromUtf8("キャンセル"));
  for (QTranslator* translator : installed) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace farn6
