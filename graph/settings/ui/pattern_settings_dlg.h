// Dialog 169 "設定 > 柱状図模様": how the soil chart's boring column draws
// soil patterns (drawn figures, bitmaps or both, pen width, black and
// white) and where its bitmaps lie, for each style of soil names.
#ifndef FARN6_GRAPH_SETTINGS_UI_PATTERN_SETTINGS_DLG_H_
#define FARN6_GRAPH_SETTINGS_UI_PATTERN_SETTINGS_DLG_H_

#include <string>

#include "common/ui/id_dialog.h"
#include "graph/settings/graph_settings.h"
#include "graph/settings/pattern_settings_form.h"

namespace farn6 {

class PatternSettingsDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 169;
  static constexpr int kJacicMaster = 1001, kSimpleMaster = 1002;
  static constexpr int kPenWidth = 1012, kJacicBlackWhite = 1018;
  static constexpr int kVectorOnly = 1022, kVectorFirst = 1023,
                       kBitmapFirst = 1102, kBitmapOnly = 1024;
  static constexpr int kSimpleBlackWhite = 1039, kStandard = 1046;
  static constexpr int kJacicFolder = 1111, kSimpleFolder = 1113;
  static constexpr int kMixedQuality = 1118;

  // `install_root`: the installation folder in drive-letter form.
  PatternSettingsDlg(const GraphSettings& settings, std::string install_root,
                     UiServices& services, EnterMode enter_mode,
                     QWidget* parent = nullptr);

  // The settings as OK stored them (the opening ones until then).
  const GraphSettings& settings() const { return settings_; }

  void accept() override;

 private:
  void ShowForm(const PatternSettingsForm& form);
  PatternSettingsForm ReadForm() const;

  GraphSettings settings_;
  std::string install_root_;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_UI_PATTERN_SETTINGS_DLG_H_
