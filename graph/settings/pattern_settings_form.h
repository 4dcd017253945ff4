// The boring-pattern settings (dialog 169) as its controls hold them: how
// the soil chart's boring column draws its soil patterns in each style of
// soil names, the vector pens, black-and-white display and the bitmap
// folders.
#ifndef FARN6_GRAPH_SETTINGS_PATTERN_SETTINGS_FORM_H_
#define FARN6_GRAPH_SETTINGS_PATTERN_SETTINGS_FORM_H_

#include <string>
#include <string_view>

#include "graph/settings/graph_settings.h"

namespace farn6 {

// Pattern modes of line 74, with their radio buttons.
enum class PatternModeChoice {
  kVectorOnly = 0,   // 1022 "線描のみ使用"
  kVectorFirst = 1,  // 1023 "線描優先"
  kBitmapFirst = 2,  // 1102 "ビットマップ優先"
  kBitmapOnly = 3,   // 1024 "ビットマップのみ"
};
inline constexpr int kPatternPenWidths = 3;  // combo items "1" .. "3"

struct PatternSettingsForm {
  bool jacic_black_white = false;   // 1018
  int mode = 0;                     // radio 1022, 1023, 1102, 1024
  int pen_width_index = 0;          // combo 1012: width = index + 1
  bool mixed_quality = false;       // 1118 "混り/質"
  std::string jacic_folder;         // 1111, CP932
  bool simple_black_white = false;  // 1039
  std::string simple_folder;        // 1113, CP932
  // Read-only: the soil-name masters the column derives codes from.
  std::string jacic_master;   // 1001
  std::string simple_master;  // 1002
};

// `install_root` is the installation folder in drive-letter form.
PatternSettingsForm OpenPatternSettingsForm(const GraphSettings& settings,
                                            std::string_view install_root);

// "標準の設定": the folders on the installation's drive, vector patterns
// only, every switch off, pen width "1".
void ApplyStandardPatternSettings(PatternSettingsForm& form,
                                  std::string_view install_root);

// OK: the seven settings (not the master paths). Values out of range are
// brought into it.
void StorePatternSettingsForm(const PatternSettingsForm& form,
                              GraphSettings& settings);

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_PATTERN_SETTINGS_FORM_H_
