// "様式 線種": the rule widths and dashes, the row-separator colour, depth
// notation, silt row, margins and default company name the summary sheet
// is drawn with. OK hands the settings to a store that saves Sys.ndx; when
// that fails the dialog stays open with the edits.
#ifndef FARN6_SHEET_REGISTRY_UI_LINE_STYLE_DLG_H_
#define FARN6_SHEET_REGISTRY_UI_LINE_STYLE_DLG_H_

#include <functional>

#include "common/install/sys_settings.h"
#include "common/text/message.h"
#include "common/ui/id_dialog.h"
#include "sheet/registry/line_style_editor.h"

namespace farn6 {

class CommandTable;
class RegistryHost;

class LineStyleDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 172;
  static constexpr int kTitleRuleWidth = 1106, kTitleRuleDash = 1107,
                       kTitleRuleGap = 1108, kFrameLineWidth = 1095,
                       kColumnLineWidth = 1096, kRowLineWidth = 1103,
                       kRowLineDash = 1104, kRowLineGap = 1105,
                       kColourLines = 1022, kBlackLines = 1023,
                       kColourCode = 1130, kChooseColour = 1067,
                       kDepthNegative = 1026, kDepthPrefixGL = 1034,
                       kDepthParentheses = 1027, kSiltRow = 1126,
                       kTopMargin = 1119, kLeftMargin = 1118,
                       kTitlePosition = 1000, kCompanyName = 1085,
                       kStandard = 1046, kBlackAndWhite = 1045;

  // Saves the accepted settings; the messages of a failure keep the dialog
  // open.
  using Store = std::function<Messages(const SysSettings&)>;

  LineStyleDlg(const SysSettings& settings, Store store, UiServices& services,
               EnterMode enter_mode, QWidget* parent = nullptr);

  // Refused fields and a failed store keep the dialog open.
  void accept() override;

 private:
  void ShowForm();
  void ReadForm();
  void ShowModes();
  void ShowColour();
  void ChooseColour();
  template <class Change>
  void Edit(Change change);

  SysSettings settings_;
  Store store_;
  LineStyleEditor editor_;
  bool showing_ = false;
};

// Command 32776: the dialog over the installation's settings; after it
// closes the silt-row warning and a redraw.
void RegisterLineStyleCommand(CommandTable& table, RegistryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_UI_LINE_STYLE_DLG_H_
