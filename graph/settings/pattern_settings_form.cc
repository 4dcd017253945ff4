#include "graph/settings/pattern_settings_form.h"

#include <algorithm>

namespace farn6 {

namespace {

constexpr std::string_view kStandardJacicFolder = "\\Velgrin\\Farn6\\Jbptn";
constexpr std::string_view kStandardSimpleFolder = "\\Velgrin\\Farn6\\Cbptn";
constexpr size_t kDriveLength = 2;  // "E:"

std::string InstallFile(std::string_view root, std::string_view name) {
  return std::string(root) + "\\" + std::string(name);
}

}  // namespace

PatternSettingsForm OpenPatternSettingsForm(const GraphSettings& settings,
                                            std::string_view install_root) {
  PatternSettingsForm form;
  form.jacic_black_white = settings.jacic_black_white == 1;
  form.mode = std::clamp(settings.pattern_mode, 0, 3);
  form.pen_width_index =
      std::clamp(settings.pattern_line_width, 0, kPatternPenWidths - 1);
  form.mixed_quality = settings.mixed_quality_switch == 1;
  form.jacic_folder = settings.jacic_pattern_folder;
  form.simple_black_white = settings.simple_black_white == 1;
  form.simple_folder = settings.simple_pattern_folder;
  form.jacic_master = InstallFile(install_root, "WdtvxJG.mst");
  form.simple_master = InstallFile(install_root, "WdtvxCC.mst");
  return form;
}

void ApplyStandardPatternSettings(PatternSettingsForm& form,
                                  std::string_view install_root) {
  const std::string drive(install_root.substr(0, kDriveLength));
  form.jacic_folder = drive + std::string(kStandardJacicFolder);
  form.simple_folder = drive + std::string(kStandardSimpleFolder);
  form.mode = static_cast<int>(PatternModeChoice::kVectorOnly);
  form.jacic_black_white = false;
  form.simple_black_white = false;
  form.mixed_quality = false;
  form.pen_width_index = 0;
}

void StorePatternSettingsForm(const PatternSettingsForm& form,
                              GraphSettings& settings) {
  settings.jacic_black_white = form.jacic_black_white ? 1 : 0;
  settings.pattern_mode = std::clamp(form.mode, 0, 3);
  settings.pattern_line_width =
      std::clamp(form.pen_width_index, 0, kPatternPenWidths - 1);
  settings.mixed_quality_switch = form.mixed_quality ? 1 : 0;
  settings.jacic_pattern_folder = form.jacic_folder;
  settings.simple_black_white = form.simple_black_white ? 1 : 0;
  settings.simple_pattern_folder = form.simple_folder;
}

}  // namespace farn6
