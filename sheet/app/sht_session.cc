/*
 * Holds a whole run in one object. The installation location is found on first need, tracked by
 * location_found_. LoadSettings then rebuilds the file paths and reads Sys.ndx, the soil names and
 * the fonts only while their flags say they are missing. Each document command that adopts a file
 * or empties the tables ends in LoadSettings(false), while set-up moves the location, writes the
 * marker file and reloads with the flags cleared. Saves touch document_path and modified only
 * after a successful write.
 */
#include "sheet/app/sht_session.h"

#include <system_error>

#include "common/install/safe_file.h"
#include "common/install/settings_files.h"
#include "common/text/ascii.h"
#include "common/text/common_string_ids.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/shw_file.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// These messages are given as literal text rather than by string id.
constexpr std::string_view kBadDrive = "ドライブ名が異常です";
constexpr std::string_view kBadFolder = "フォルダ名またはドライブ名が異常です";
constexpr std::string_view kBadExtension = "拡張子を shw(SHW)にして下さい";

// Compares the last three characters of the file name in any case, so "x.SHW" and even "noshw"
// pass, and names shorter than three characters fail.
bool EndsWithShw(const fs::path& path) {
  const std::string name = path.filename().string();
  if (name.size() < 3) return false;
  return AsciiLower(name.substr(name.size() - 3)) == "shw";
}

void Append(Messages& to, Messages from) {
  for (auto& m : from) to.push_back(std::move(m));
}

}  // namespace

bool ShtSession::font_loaded(int font_number) const {
  // Numbers outside 1..6 give false without indexing the array.
  return font_number >= 1 && font_number <= 6 && fonts_loaded_[font_number - 1];
}

fs::path ShtSession::InstallFile(std::string_view name) const {
  return location.File(name);
}

Messages ShtSession::LoadSettings(bool reload) {
  Messages messages;
  // A non-numeric style is rewritten as "1" first, so an empty header line gives style 1.
  if (!IsNumeric(data.Header(header::kBoringLogStyle))) {
    data.SetHeader(header::kBoringLogStyle, "1");
  }
  boring_log_style =
      static_cast<int>(ParseLong(data.Header(header::kBoringLogStyle)));

  // A reload clears both kinds of flag, so everything below is read again from wherever location
  // now points.
  if (reload) {
    sys_loaded_ = false;
    fonts_loaded_.fill(false);
  }

  // Finding and seeding happen once per run. ApplySetup sets location_found_ itself, so a location
  // chosen in set-up is not replaced here.
  if (!location_found_) {
    location = FindInstallLocation();
    location_found_ = true;
    // A missing folder or file is reported below as it is looked for.
    if (!seed_content.empty())
      SeedInstallFolder(location.NativeRoot(), seed_content);
  }

  // The paths are rebuilt on every call because set-up may have moved the folder since the last
  // one.
  files.sys = InstallFile("Sys.ndx");
  files.engineers = InstallFile("M.mst");
  files.material_classes = InstallFile("B.mst");
  files.remarks = InstallFile("Kjn.mst");
  files.jacic_soil = InstallFile("WdtvxJG.mst");
  files.simple_soil = InstallFile("WdtvxCC.mst");
  files.jacic_pattern_numbers = InstallFile("PtnvcJG.ndx");
  files.jacic_pattern_bitmaps = InstallFile("PtnbpJG.ndx");
  files.simple_pattern_bitmaps = InstallFile("PtnbpCC.ndx");

  // This is tested before Sys.ndx is read, so the shipped formats are considered only on the first
  // load or after a reload, and only for a sheet whose first format has no name.
  if (!sys_loaded_ && data.formats.Get(1, format_field::kName).empty()) {
    const fs::path defaults = InstallFile("dDflt.shw");
    if (!ReadFormatSection(defaults, data.formats)) {
      messages.push_back(
          Message::Numbered(sht_string::kDefaultsNotFound, defaults.string()));
    }
  }

  if (!sys_loaded_) {
    if (!ReadSysSettings(files.sys, sys)) {
      messages.push_back(
          Message::Numbered(common_string::kFileNotFound, files.sys.string()));
    }
    // The fix-ups run and the flag is set even when Sys.ndx was missing, so the missing file is
    // reported once until the next reload.
    ApplySysFixUps(sys, location.Root());
    // This follows the read so that the company name is available, and a sheet that names a
    // company keeps it.
    if (data.Header(header::kCompany).empty()) {
      data.SetHeader(header::kCompany, sys.company_name);
    }
    sys_loaded_ = true;
    if (auto missing =
            LoadJacicSoilNameTable(files.jacic_soil, jacic_soil_names))
      messages.push_back(std::move(*missing));
  }

  for (int n = 1; n <= 6; ++n) {
    // Each font is marked loaded even when its file failed, and only a failure of font 1 becomes a
    // message.
    if (fonts_loaded_[n - 1]) continue;
    const fs::path path = InstallFile(FontFileName(n));
    if (!ReadFontSetting(path, n, fonts[n - 1]) && n == 1) {
      messages.push_back(
          Message::Numbered(common_string::kFileNotFound, path.string()));
    }
    fonts_loaded_[n - 1] = true;
  }
  return messages;
}

bool ShtSession::SaveSettings() {
  // Finds the folder without seeding it, unlike LoadSettings.
  if (!location_found_) {
    location = FindInstallLocation();
    location_found_ = true;
  }
  return WriteSysSettings(InstallFile("Sys.ndx"), sys);
}

bool ShtSession::SaveFont(int font_number) {
  // A number outside 1..6 writes nothing and returns false.
  if (font_number < 1 || font_number > 6) return false;
  return WriteFontSetting(InstallFile(FontFileName(font_number)),
                          fonts[font_number - 1]);
}

SetupFolderField ShtSession::NormalizeSetupFolder(std::string_view folder) {
  SetupFolderField field{std::string(folder), false};
  if (folder.size() <= 1) {
    field.empty = true;
  } else if (folder[0] != '\\') {
    field.folder = "\\" + field.folder;
  }
  return field;
}

SetupResult ShtSession::ApplySetup(std::string_view drive,
                                   std::string_view folder) {
  SetupResult result;
  // The drive is upper-cased before the checks, so "d" is accepted as "D". The folder must have at
  // least two characters.
  const std::string letter = AsciiUpper(drive);
  // One letter only: "AB" would make a marker line that names no drive.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z' ||
      folder.size() < 2) {
    result.messages.push_back(Message::Literal(std::string(kBadDrive)));
    return result;
  }
  std::string path(folder);
  // A folder without a leading backslash gets one. For example, drive "d" with folder "Farn" gives
  // the marker line "D:\Farn" followed by CR LF.
  if (path[0] != '\\') path = "\\" + path;
  // The marker line is read back at most 79 characters long and as one
  // line; a folder that would not survive that is refused unchanged.
  if (letter.size() + 1 + path.size() > kMarkerLineMax ||
      path.find_first_of("\r\n") != std::string::npos) {
    result.messages.push_back(Message::Literal(std::string(kBadFolder)));
    return result;
  }
  // Accepted is set before the marker is written. The new location holds for this run even when
  // the write fails, and marker_written tells the caller whether it was stored.
  result.accepted = true;
  location = {letter, path};
  location_found_ = true;

  const fs::path marker = MarkerFile(kWindowsDrive);
  std::error_code ec;
  // The error code is not checked here; only the result of the write is reported.
  fs::create_directories(marker.parent_path(), ec);
  result.marker_written =
      WriteFileAtomically(marker, letter + ":" + path + "\r\n");
  if (!result.marker_written) {
    result.messages.push_back(Message::Literal(std::string(kBadFolder)));
  }
  // The reload runs even after a failed marker write, with the flags cleared, so the settings come
  // from the new folder.
  Append(result.messages, LoadSettings(true));
  return result;
}

bool ShtSession::ApplyKeyBehaviour(int enter_key_mode, bool scroll_to_last) {
  // The settings change in memory even if the save that follows fails.
  sys.enter_key_mode = enter_key_mode;
  sys.scroll_to_last = scroll_to_last ? 1 : 0;
  return SaveSettings();
}

Messages ShtSession::NewSheet() {
  // LoadSettings(false) does not clear the loaded flags, so after the first load nothing already
  // read is read again here.
  data.ClearForNewSheet();
  document_path.clear();
  modified = false;
  return LoadSettings(false);
}

fs::path ShtSession::OpenDialogFolder() const {
  // The folder is stored in Windows form and is turned back into a native path.
  return NativePath(ReadFolderMemory(InstallFile("FileV.ndx")).folder);
}

DocumentResult ShtSession::FinishLoad(int version, const fs::path& path) {
  (void)version;
  DocumentResult result;
  std::error_code ec;
  // When the path cannot be made absolute, it is kept as given.
  fs::path absolute = fs::absolute(path, ec);
  document_path = ec ? path : absolute;
  modified = false;
  result.ok = true;
  result.path = document_path;
  result.messages = LoadSettings(false);
  return result;
}

DocumentResult ShtSession::OpenSheet(const fs::path& path) {
  // The location is found before reading so that FileV.ndx below resolves inside the installation
  // folder.
  if (!location_found_) {
    location = FindInstallLocation();
    location_found_ = true;
  }
  SheetReadResult read = ReadSheetFile(path, data, /*count_line_end=*/true);
  if (!read.ok()) {
    DocumentResult result;
    // A refused file leaves document_path and modified as they were, and the result carries the
    // reader's messages.
    result.path = document_path;
    result.messages = std::move(read.messages);
    return result;
  }
  DocumentResult result = FinishLoad(read.version, path);
  const fs::path memory_file = InstallFile("FileV.ndx");
  // Reads the memory, changes only its folder and writes it back, so the rest of the file is kept.
  // The folder stored is the parent of the absolute document path.
  FolderMemory memory = ReadFolderMemory(memory_file);
  memory.folder = WindowsPath(document_path.parent_path());
  WriteFolderMemory(memory_file, memory);  // a lost memory costs nothing
  return result;
}

DocumentResult ShtSession::LoadSheetFromFrameworkPath(const fs::path& path) {
  // There is no location step and no folder memory here. FinishLoad's settings load finds the
  // location if it is still unknown.
  SheetReadResult read = ReadSheetFile(path, data, /*count_line_end=*/false);
  if (!read.ok()) {
    DocumentResult result;
    result.path = document_path;
    result.messages = std::move(read.messages);
    return result;
  }
  return FinishLoad(read.version, path);
}

bool ShtSession::SaveGoesToDocumentPath() const {
  return !document_path.empty() && EndsWithShw(document_path);
}

DocumentResult ShtSession::SaveSheet() {
  DocumentResult result;
  // Filled first so that a refusal still reports the current path.
  result.path = document_path;
  if (!SaveGoesToDocumentPath()) {
    result.needs_save_as = true;
    return result;
  }
  if (!WriteSheetFile(document_path, data)) {
    result.messages.push_back(Message::Numbered(sht_string::kSaveFailed));
    return result;
  }
  modified = false;
  result.ok = true;
  return result;
}

DocumentResult ShtSession::SaveSheetAs(const fs::path& chosen) {
  DocumentResult result;
  result.path = document_path;
  std::string text = chosen.string();
  // A trailing dot is dropped, so "report." becomes "report" and then gets ".shw".
  if (!text.empty() && text.back() == '.') text.pop_back();
  fs::path path(text);
  if (path.filename().empty()) {
    result.messages.push_back(Message::Numbered(sht_string::kSaveFailed));
    return result;
  }
  const std::string extension = path.extension().string();
  if (extension.empty()) {
    path += ".shw";
  } else if (extension.size() != 4 || !EndsWithShw(path)) {
    result.messages.push_back(Message::Literal(std::string(kBadExtension)));
    return result;
  }
  // This call gives no reason, so a failed write shows the save message without detail.
  if (!WriteSheetFile(path, data)) {
    result.messages.push_back(Message::Numbered(sht_string::kSaveFailed));
    return result;
  }
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  // The document path changes only after a successful write, so a failed Save As keeps the old
  // document.
  document_path = ec ? path : absolute;
  modified = false;
  result.ok = true;
  result.path = document_path;
  return result;
}

}  // namespace farn6
