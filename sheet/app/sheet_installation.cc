/*
 * Keeps what has been read from the installation folder, with flags for Sys.ndx and for each of
 * the six fonts. Repeated loads read only what is still missing, until Forget clears the flags.
 * LocateFiles must run before the loads, because they read the paths it stores in files.
 */
#include "sheet/app/sheet_installation.h"

#include "common/install/settings_files.h"
#include "common/text/common_string_ids.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderMemory = "FileV.ndx";

}  // namespace

bool SheetInstallation::font_loaded(int font_number) const {
  // Numbers outside 1..6, such as 0 or 7, give false without indexing the array.
  return font_number >= 1 && font_number <= 6 && fonts_loaded_[font_number - 1];
}

void SheetInstallation::Forget() {
  sys_loaded_ = false;
  fonts_loaded_.fill(false);
}

void SheetInstallation::LocateFiles() {
  context.Locate(/*seed=*/true);
  files.sys = InstallFile("Sys.ndx");
  files.engineers = InstallFile("M.mst");
  files.material_classes = InstallFile("B.mst");
  files.remarks = InstallFile("Kjn.mst");
  files.jacic_soil = InstallFile("WdtvxJG.mst");
  files.simple_soil = InstallFile("WdtvxCC.mst");
  files.jacic_pattern_numbers = InstallFile("PtnvcJG.ndx");
  files.jacic_pattern_bitmaps = InstallFile("PtnbpJG.ndx");
  files.simple_pattern_bitmaps = InstallFile("PtnbpCC.ndx");
}

Messages SheetInstallation::LoadSys() {
  Messages messages;
  // When Sys.ndx is already loaded there is no work and no message.
  if (sys_loaded_) return messages;
  if (!ReadSysSettings(files.sys, sys)) {
    messages.push_back(
        Message::Numbered(common_string::kFileNotFound, files.sys.string()));
  }
  // The fix-ups and the loaded flag follow even when Sys.ndx could not be read. A missing file is
  // therefore reported once and not retried until Forget.
  ApplySysFixUps(sys, location().Root());
  sys_loaded_ = true;
  if (auto missing = LoadJacicSoilNameTable(files.jacic_soil, jacic_soil_names))
    messages.push_back(std::move(*missing));
  return messages;
}

Messages SheetInstallation::LoadFonts() {
  Messages messages;
  for (int n = 1; n <= 6; ++n) {
    if (fonts_loaded_[n - 1]) continue;
    const fs::path path = InstallFile(FontFileName(n));
    if (!ReadFontSetting(path, n, fonts[n - 1]) && n == 1) {
      messages.push_back(
          Message::Numbered(common_string::kFileNotFound, path.string()));
    }
    // Marked loaded even when reading failed, so a missing font is not read again until Forget.
    fonts_loaded_[n - 1] = true;
  }
  return messages;
}

bool SheetInstallation::SaveSettings() {
  // Finds the folder, without seeding it, before writing.
  context.Locate();
  return WriteSysSettings(InstallFile("Sys.ndx"), sys);
}

bool SheetInstallation::SaveFont(int font_number) {
  if (font_number < 1 || font_number > 6) return false;
  return WriteFontSetting(InstallFile(FontFileName(font_number)),
                          fonts[font_number - 1]);
}

bool SheetInstallation::ApplyKeyBehaviour(int enter_key_mode,
                                          bool scroll_to_last) {
  // The settings change in memory even if the save that follows fails.
  sys.enter_key_mode = enter_key_mode;
  sys.scroll_to_last = scroll_to_last ? 1 : 0;
  return SaveSettings();
}

fs::path SheetInstallation::OpenDialogFolder() const {
  return context.RememberedFolder(kFolderMemory);
}

}  // namespace farn6
