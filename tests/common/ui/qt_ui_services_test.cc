#include "common/ui/qt_ui_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QTimer>
#include <optional>

#include "common/draw/qt/font_faces.h"
#include "common/install/font_list.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

// Presses OK in every standard font or colour dialog that opens while
// `run` goes on, picking `pick` in the font dialog first when given.
template <class Run>
void AcceptingStandardDialogs(Run run, std::optional<QFont> pick = {}) {
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [pick] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible()) continue;
      if (auto* font = qobject_cast<QFontDialog*>(widget)) {
        if (pick) font->setCurrentFont(*pick);
        font->accept();
      }
      if (auto* colour = qobject_cast<QColorDialog*>(widget)) colour->accept();
    }
  });
  timer.start(10);
  run();
}

// OK in the chooser without touching anything gives back the font as it
// was stored, even a face the machine lacks and a size off the pixel grid.
TEST(QtUiServicesTest, FontChooserOkWithoutEditsKeepsTheStoredFont) {
  QtUiServices services(QStringLiteral("test"));
  const FontSetting cases[] = {
      {11.0, testing::Sjis("ＭＳ 明朝"), 0, 0},  // not installed
      {7.0, "IPAMincho", 255, 1},
      {10.5, testing::Sjis("ＭＳ ゴシック"), 0x808080, 0},
  };
  for (const FontSetting& stored : cases) {
    std::optional<FontSetting> chosen;
    AcceptingStandardDialogs([&] { chosen = services.ChooseFont(stored); });
    ASSERT_TRUE(chosen.has_value()) << stored.face;
    EXPECT_EQ(chosen->face, stored.face);
    EXPECT_DOUBLE_EQ(chosen->size, stored.size);
    EXPECT_EQ(chosen->color, stored.color);
    EXPECT_EQ(chosen->underline, stored.underline);
    // And the font dialog's step stores it unchanged.
    FontSetting kept = stored;
    TakeChosenFont(kept, chosen->face, chosen->size, chosen->color,
                   chosen->underline != 0, 96);
    EXPECT_EQ(kept, stored) << stored.face;
  }
}

// A face and size the user picks are taken, the size through the pixel
// grid of the screen.
TEST(QtUiServicesTest, FontChooserTakesAPickedFaceAndSize) {
  QtUiServices services(QStringLiteral("test"));
  QFont gothic(QStringLiteral("IPAGothic"));
  gothic.setPointSizeF(14);
  std::optional<FontSetting> chosen;
  AcceptingStandardDialogs(
      [&] {
        chosen = services.ChooseFont({11.0, "IPAMincho", 0, 0});
      },
      gothic);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->face, "IPAGothic");
  EXPECT_DOUBLE_EQ(chosen->size, 14.0);
}

// The chooser opens on the face the sheet draws with, and the colour step
// after it says what it is for.
TEST(QtUiServicesTest, FontChooserShowsTheDrawnFaceAndNamesTheColourStep) {
  QtUiServices services(QStringLiteral("test"));
  QString shown_face, colour_title;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible()) continue;
      if (auto* font = qobject_cast<QFontDialog*>(widget)) {
        shown_face = font->currentFont().family();
        font->accept();
      }
      if (auto* colour = qobject_cast<QColorDialog*>(widget)) {
        colour_title = colour->windowTitle();
        colour->accept();
      }
    }
  });
  timer.start(10);
  const auto chosen =
      services.ChooseFont({11.0, testing::Sjis("ＭＳ 明朝"), 0, 0});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(shown_face, FontFamilyFor(testing::Sjis("ＭＳ 明朝")));
  EXPECT_TRUE(shown_face.contains(QStringLiteral("Mincho")))
      << shown_face.toStdString();
  EXPECT_EQ(colour_title, QString::fromUtf8("文字の色"));
  EXPECT_EQ(chosen->face, testing::Sjis("ＭＳ 明朝"));
}

}  // namespace
}  // namespace farn6
