/*
 * Builds the sheet's font dialog over `fonts_`, the six font settings taken from the session. Each
 * entry of SheetFontRows gets a row with a button, read-only face and size fields, and a
 * description. A button calls ChooseFont with its row number, which asks the services for a font,
 * stores it with TakeChosenFont, marks the dialog changed and redraws every row with Refresh. Only
 * accept hands `fonts_` to ApplySheetFonts.
 */
#include "sheet/view/ui/sheet_font_dlg.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/qt/qt_text.h"
#include "common/ui/services.h"
#include "sheet/app/sht_session.h"
#include "sheet/view/font_dialog_model.h"
#include "sheet/view/sheet_font_form.h"

namespace farn6 {

namespace {}  // namespace

SheetFontDlg::SheetFontDlg(ShtSession& session, UiServices& services,
                           EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("フォント"), services, enter_mode,
               parent),
      session_(session),
      fonts_(session.fonts) {
  auto* group = new QGroupBox(QString::fromUtf8("表示・印刷に使う文字"));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  // The first column's heading is empty because it sits above the buttons.
  const char* headings[] = {"", "書体", "サイズ (pt)", "使われる所"};
  for (int c = 0; c < 4; ++c) {
    auto* heading = new QLabel(QString::fromUtf8(headings[c]));
    heading->setStyleSheet("color: palette(dark);");
    grid->addWidget(heading, 0, c);
  }
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  int row = 1;
  int description_width = 0;
  for (const SheetFontRow& r : SheetFontRows()) {
    auto* button =
        WithId(new QPushButton(QString::fromUtf8(r.label)), r.button_id);
    button->setAutoDefault(false);
    button->setToolTip(QString::fromUtf8("書体、サイズ、色、下線を選びます"));
    // The row number is copied so each button's lambda keeps its own value; rows start at 1, which
    // is the font number ChooseFont expects.
    const int number = row;
    connect(button, &QPushButton::clicked, this,
            [this, number] { ChooseFont(number); });
    auto* face = WithId(new QLineEdit, r.face_id);
    face->setReadOnly(true);
    face->setFocusPolicy(Qt::NoFocus);
    face->setMinimumWidth(170);
    auto* size = WithId(new QLineEdit, r.size_id);
    size->setReadOnly(true);
    size->setFocusPolicy(Qt::NoFocus);
    size->setFont(fixed);
    // The width fits a sample string in the fixed font, plus 12 pixels of room.
    size->setMinimumWidth(
        size->fontMetrics().horizontalAdvance(QString(" 99     (99.9) ")) + 12);
    grid->addWidget(button, row, 0);
    grid->addWidget(face, row, 1);
    grid->addWidget(size, row, 2);
    auto* where = new QLabel(QString::fromUtf8(r.description));
    grid->addWidget(where, row, 3);
    // Room beyond the text so that the longest description stays clear of
    // the frame whatever the fallback font measures.
    description_width = std::max(description_width, where->sizeHint().width());
    ++row;
  }
  grid->setColumnMinimumWidth(3, description_width + 16);
  // The face column takes any spare width.
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(MakeOkCancelRow());
  // The fields are filled before the dialog is first shown.
  Refresh();
}

// This logical vertical dpi is passed to TakeChosenFont.
double SheetFontDlg::screen_dpi_y() const { return logicalDpiY(); }

void SheetFontDlg::ChooseFont(int font_number) {
  // Numbers outside 1–6 are ignored, since `fonts_` is indexed by number − 1.
  if (font_number < 1 || font_number > 6) return;
  FontSetting& font = fonts_[font_number - 1];
  const auto chosen = services().ChooseFont(font);
  // A cancelled choice leaves the setting unchanged and does not mark the dialog changed.
  if (!chosen) return;
  TakeChosenFont(font, chosen->face, chosen->size, chosen->color,
                 chosen->underline != 0, screen_dpi_y());
  MarkChanged();
  Refresh();
}

void SheetFontDlg::accept() {
  // The fonts are applied to the session before the base class closes the dialog.
  ApplySheetFonts(session_, fonts_);
  IdDialog::accept();
}

void SheetFontDlg::Refresh() {
  for (int n = 1; n <= 6; ++n) {
    const SheetFontRow& r = SheetFontRows()[n - 1];
    const FontSetting& font = fonts_[n - 1];
    auto* face = Control<QLineEdit>(r.face_id);
    // The face is stored as CP932 and converted for display.
    face->setText(FromCp932(font.face));
    // The face shows in the font's colour and underline.
    QPalette palette = face->palette();
    palette.setColor(
        QPalette::Text,
        QColor(RedOf(font.color), GreenOf(font.color), BlueOf(font.color)));
    face->setPalette(palette);
    QFont shown = face->font();
    shown.setUnderline(font.underline != 0);
    face->setFont(shown);
    // The cursor goes to position 0 so a long face name shows its beginning.
    face->setCursorPosition(0);
    Control<QLineEdit>(r.size_id)->setText(
        QString::fromStdString(FontSizeLabel(font.size)));
  }
}

}  // namespace farn6
