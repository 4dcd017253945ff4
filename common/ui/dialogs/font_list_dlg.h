// Dialog 154 "フォント": the six fonts of the summary sheet.
#ifndef FARN6_SHEET_VIEW_UI_SHEET_FONT_DLG_H_
#define FARN6_SHEET_VIEW_UI_SHEET_FONT_DLG_H_

#include "common/install/font_settings.h"
#include "common/ui/id_dialog.h"

namespace farn6 {

class ShtSession;

class SheetFontDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 154;

  SheetFontDlg(ShtSession& session, UiServices& services, EnterMode enter_mode,
               QWidget* parent = nullptr);

  // The fonts as edited in this run of the dialog.
  const SheetFonts& edited() const { return fonts_; }
  // The font chooser for font 1 to 6, as its button runs it.
  void ChooseFont(int font_number);
  // The screen resolution the chooser's sizes are rounded to.
  double screen_dpi_y() const;

  // OK: the edited fonts become the live ones and the font files are
  // rewritten.
  void accept() override;

 private:
  void Refresh();

  ShtSession& session_;
  SheetFonts fonts_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_SHEET_FONT_DLG_H_
