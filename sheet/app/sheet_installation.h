// What the data-sheet program reads from the installation folder: Sys.ndx,
// the six font files and the soil-name master, with the folder itself.
// Loaded once per run and again after set-up; saved by the settings
// dialogs. Nothing here shows anything: results carry Messages.
#ifndef FARN6_SHEET_APP_SHEET_INSTALLATION_H_
#define FARN6_SHEET_APP_SHEET_INSTALLATION_H_

#include <array>
#include <filesystem>
#include <string_view>

#include "common/install/font_settings.h"
#include "common/install/install_context.h"
#include "common/install/sys_settings.h"
#include "common/text/message.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

// Native paths of the files in the installation folder, rebuilt at every
// settings load (names matched regardless of case).
struct InstallFiles {
  std::filesystem::path sys;                     // Sys.ndx
  std::filesystem::path engineers;               // M.mst
  std::filesystem::path material_classes;        // B.mst
  std::filesystem::path remarks;                 // Kjn.mst
  std::filesystem::path jacic_soil;              // WdtvxJG.mst
  std::filesystem::path simple_soil;             // WdtvxCC.mst
  std::filesystem::path jacic_pattern_numbers;   // PtnvcJG.ndx
  std::filesystem::path jacic_pattern_bitmaps;   // PtnbpJG.ndx
  std::filesystem::path simple_pattern_bitmaps;  // PtnbpCC.ndx
};

class SheetInstallation {
 public:
  InstallContext context;
  SysSettings sys;
  SheetFonts fonts;
  InstallFiles files;
  // The JACIC soil names of WdtvxJG.mst, read with Sys.ndx.
  JacicSoilNameTable jacic_soil_names;

  // A file of the installation folder, found regardless of case.
  std::filesystem::path InstallFile(std::string_view name) const {
    return context.File(name);
  }
  const InstallLocation& location() const { return context.location(); }

  // Everything is read again at the next load (set-up's reload).
  void Forget();
  // Finds (and on the first look-up seeds) the folder and rebuilds `files`.
  void LocateFiles();
  // Sys.ndx with its fix-ups and the soil-name master, when not loaded.
  Messages LoadSys();
  // The font files not loaded yet; only a missing Font1.ndx is reported.
  Messages LoadFonts();

  // Rewrites Sys.ndx of the installation folder.
  bool SaveSettings();
  // Rewrites FontN.ndx (1..6) of the installation folder.
  bool SaveFont(int font_number);

  // Key-behaviour dialog 146 confirmed: stores both and saves Sys.ndx.
  bool ApplyKeyBehaviour(int enter_key_mode, bool scroll_to_last);

  // FileV.ndx: line 1 is the initial folder of the Open dialog.
  std::filesystem::path OpenDialogFolder() const;

  bool sys_loaded() const { return sys_loaded_; }
  bool font_loaded(int font_number) const;

 private:
  bool sys_loaded_ = false;
  std::array<bool, 6> fonts_loaded_{};
};

}  // namespace farn6

#endif  // FARN6_SHEET_APP_SHEET_INSTALLATION_H_
