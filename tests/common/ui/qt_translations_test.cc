/*
 * Checks that Qt's standard dialogs and buttons read in Japanese once InstallQtTranslations has
 * loaded Qt's translations into the running application, and that DialogLocale falls back to
 * Japanese only for the unset C locale. All tests share the one qApp, so each test that installs
 * translators removes and deletes them again and restores the default QLocale it copied on entry;
 * otherwise later tests would meet Japanese texts.
 */
#include "common/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

// QLocale::c() stands for no locale chosen and maps to Japanese; any real locale keeps its own
// language.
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
  // A new button box is made on each call, so the text reflects the translators installed at that
  // moment.
  auto cancel_text = [] {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
  };
  // A missing folder loads nothing and returns an empty list, so there is nothing to remove
  // afterwards.
  EXPECT_TRUE(
      InstallQtTranslations(*qApp, QLocale(QLocale::Japanese), "/nonexistent")
          .empty());
  EXPECT_EQ(cancel_text(), "Cancel");
  // The caller owns the returned translators; the loop at the end removes each from the
  // application before deleting it.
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

// Qt's standard dialogs as the user meets them, in Japanese; pictures are
// written when asked for.
TEST(QtTranslationsTest, StandardDialogsShowJapanese) {
  const QLocale before;
  const std::vector<QTranslator*> installed =
      InstallQtTranslations(*qApp, QLocale(QLocale::Japanese));
  ASSERT_FALSE(installed.empty());
  std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> dialogs;
  dialogs.emplace_back("qt_font", std::make_unique<QFontDialog>());
  dialogs.emplace_back("qt_colour", std::make_unique<QColorDialog>());
  auto files = std::make_unique<QFileDialog>();
  files->setOption(QFileDialog::DontUseNativeDialog);
  dialogs.emplace_back("qt_file", std::move(files));
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question, QStringLiteral("Sht"),
      QString::fromUtf8("上書きしますか？"),
      QMessageBox::Yes | QMessageBox::No);
  dialogs.emplace_back("qt_message", std::move(box));
  QPrinter printer;
  dialogs.emplace_back("qt_print", std::make_unique<QPrintDialog>(&printer));
  dialogs.emplace_back("qt_page_setup",
                       std::make_unique<QPageSetupDialog>(&printer));
  dialogs.emplace_back("qt_print_preview",
                       std::make_unique<QPrintPreviewDialog>(&printer));
  for (auto& [name, dialog] : dialogs) {
    dialog->show();
    // Lets the dialog lay itself out and paint before its buttons are read and the screenshot is
    // taken.
    QApplication::processEvents();
    // Some standard button of each reads in Japanese.
    bool japanese = false;
    for (const QAbstractButton* button :
         dialog->findChildren<QAbstractButton*>()) {
      // A character at U+3000 or above, where the CJK symbol and kana blocks start, counts as
      // Japanese; one in any button is enough.
      for (const QChar c : button->text())
        japanese = japanese || c.unicode() >= 0x3000;
    }
    EXPECT_TRUE(japanese) << name;
    EXPECT_TRUE(testing::SaveScreenshot(*dialog, name));
    dialog->hide();
  }
  // The print dialogs hold the printer's address, and the printer, declared after the vector,
  // would be destroyed first; clearing here ends the dialogs while it still lives.
  dialogs.clear();
  for (QTranslator* translator : installed) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace farn6
