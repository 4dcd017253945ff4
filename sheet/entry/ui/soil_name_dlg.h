// The soil-layer dialogs of both styles: the list of layers beside the
// entry panel with the attribute boxes, the separator, the name picks, the
// add, overwrite and delete buttons and the layer import. The JACIC and the
// simple dialog differ in their pick lists and in the alternation, symbol,
// percentage and topsoil controls, which only the JACIC style has.
#ifndef FARN6_SHEET_ENTRY_UI_SOIL_NAME_DLG_H_
#define FARN6_SHEET_ENTRY_UI_SOIL_NAME_DLG_H_

#include <QString>

#include "common/ui/id_dialog.h"
#include "sheet/entry/layer_entry.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace farn6 {

class RowListWidget;
class SheetInstallation;

class SoilNameDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kLayerList = 1019;
  static constexpr int kDepth = 1000;
  static constexpr int kColour = 1001;  // hidden: carried with the row
  static constexpr int kName = 1048;
  static constexpr int kSymbol = 1049;
  static constexpr int kPattern = 1050;
  static constexpr int kAuxiliaryName = 1051;
  static constexpr int kAuxiliaryPattern = 1052;
  static constexpr int kPercent = 1054;
  static constexpr int kAuxiliaryPercent = 1055;
  static constexpr int kAlternation = 1047;
  static constexpr int kAuxiliaryAlternation = 1053;
  static constexpr int kSeparator = 1099;
  static constexpr int kTopsoilSplit = 1130;
  static constexpr int kAdd = 1024;
  static constexpr int kOverwrite = 1045;
  static constexpr int kDelete = 1025;
  static constexpr int kImport = 1118;
  // The attribute boxes and their bits.
  static constexpr int kDepthLine = 1033, kNameLine = 1034, kPatternLine = 1035,
                       kAuxiliaryLine = 1036, kGroundLine = 1037,
                       kAuxiliaryPatternLine = 1038, kShowDepth = 1040,
                       kShowAuxiliary = 1042, kShowName = 1043;

  ~SoilNameDlg() override;

  const LayerEditor& editor() const { return editor_; }
  RowListWidget* layer_list() const { return list_; }
  // Header line 64, "常に表土分割" (JACIC style only).
  int topsoil_split() const;
  // The name that picks go to.
  NameTarget name_target() const { return target_; }

  // OK ends an open cell edit instead of closing; a depth typed into a
  // cell that is no depth keeps the dialog open.
  void accept() override;
  void reject() override;

 protected:
  // `data`'s LayerTable is read now and replaced on OK.
  SoilNameDlg(int resource_id, const QString& caption, LayerStyle style,
              SheetData& data, SheetInstallation& installation, int topsoil,
              UiServices& services, EnterMode enter_mode, QWidget* parent);

  // The pick lists' column beside the panel, filled by each style.
  QGridLayout* pick_area() const { return pick_area_; }
  LayerEditor& mutable_editor() { return editor_; }
  // After a pick: the messages shown, the panel and the row refreshed.
  void AfterPick(const Messages& messages);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanel(QGridLayout* grid);
  void ReadPanel();
  void ShowPanel();
  void PanelEdited();
  void ShowRows();

  SheetData& data_;
  SheetInstallation& installation_;
  LayerEditor editor_;
  RowListWidget* list_ = nullptr;
  QGridLayout* pick_area_ = nullptr;
  NameTarget target_ = NameTarget::kName;
  int initial_topsoil_ = 0;
};

}  // namespace farn6

#endif  // FARN6_SHEET_ENTRY_UI_SOIL_NAME_DLG_H_
