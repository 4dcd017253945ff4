// The data-sheet program's state for one run: the sheet tables, settings,
// fonts and installation location, plus the document commands that the Qt
// shell calls. Nothing here shows anything: results carry Messages.
#ifndef FARN6_SHEET_APP_SHT_SESSION_H_
#define FARN6_SHEET_APP_SHT_SESSION_H_

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/install/font_settings.h"
#include "common/install/install_location.h"
#include "common/install/setup.h"
#include "common/install/sys_settings.h"
#include "common/text/message.h"
#include "sheet/app/sheet_data.h"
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

struct DocumentResult {
  bool ok = false;
  bool needs_save_as = false;  // Save: the document has no .shw path
  std::filesystem::path path;  // the document path after the command
  Messages messages;
};

class ShtSession {
 public:
  SheetData data;
  SysSettings sys;
  SheetFonts fonts;
  InstallLocation location;
  InstallFiles files;
  int boring_log_style = 1;  // the view's style: 0 simple, 1 JACIC

  // The document's handle: path (empty when untitled) and modified flag.
  std::filesystem::path document_path;
  bool modified = false;

  // When set, the first settings load fills the installation folder with
  // whatever of this default content it lacks.
  std::filesystem::path seed_content;

  // The JACIC soil names of WdtvxJG.mst, read with Sys.ndx.
  JacicSoilNameTable jacic_soil_names;

  // The settings load of every document update (reload false) and of the
  // set-up command (reload true).
  Messages LoadSettings(bool reload);
  // Rewrites Sys.ndx of the installation folder.
  bool SaveSettings();
  // Rewrites FontN.ndx (1..6) of the installation folder.
  bool SaveFont(int font_number);

  // A file of the installation folder, found regardless of case.
  std::filesystem::path InstallFile(std::string_view name) const;

  // Set-up dialog 141: StoreInstallSetup, then an accepted location is
  // adopted and the settings reloaded (their messages follow).
  SetupResult ApplySetup(std::string_view drive, std::string_view folder);
  static SetupFolderField NormalizeSetupFolder(std::string_view folder) {
    return farn6::NormalizeSetupFolder(folder);
  }
  static InstallLocation StandardSetup() { return farn6::StandardSetup(); }

  // Key-behaviour dialog 146 confirmed: stores both and saves Sys.ndx.
  bool ApplyKeyBehaviour(int enter_key_mode, bool scroll_to_last);

  // New: empties every table but the test formats, then the document
  // update (LoadSettings(false)); its messages are returned.
  Messages NewSheet();

  // FileV.ndx: line 1 is the initial folder of the Open dialog.
  std::filesystem::path OpenDialogFolder() const;
  // Open after the file dialog: the first line is classified counting its
  // line end; on success the folder memory is updated, the path adopted,
  // the modified flag cleared and the settings reloaded as for any update.
  DocumentResult OpenSheet(const std::filesystem::path& path);
  // Command line, recent files, dropped files: a refused file gives its
  // message and changes neither the tables nor the document path.
  DocumentResult LoadSheetFromFrameworkPath(const std::filesystem::path& path);

  // Save: to the document path when its name ends in "shw" (any case);
  // otherwise needs_save_as is set and nothing is written.
  DocumentResult SaveSheet();
  bool SaveGoesToDocumentPath() const;
  // Save As with the chosen path: a trailing "." is dropped, ".shw" added
  // when there is no extension, any other extension refused.
  DocumentResult SaveSheetAs(const std::filesystem::path& path);

  bool location_found() const { return location_found_; }
  bool sys_loaded() const { return sys_loaded_; }
  bool font_loaded(int font_number) const;

 private:
  DocumentResult FinishLoad(int version, const std::filesystem::path& path);

  bool location_found_ = false;
  bool sys_loaded_ = false;
  std::array<bool, 6> fonts_loaded_{};
};

}  // namespace farn6

#endif  // FARN6_SHEET_APP_SHT_SESSION_H_
