/*
 * Carries out the document commands on a sheet's tables and its path. Each command that adopts a
 * file or empties the tables ends in LoadSettings, which normalises the style header and asks the
 * shared installation for whatever it has not loaded yet. Open and LoadFromFrameworkPath both go
 * through Load. They differ only in how the first line is counted and in whether the folder memory
 * is written. Save and SaveAs write through WriteSheetFile and clear the modified flag only when
 * the write succeeds.
 */
#include "sheet/app/sheet_document.h"

#include <system_error>

#include "common/text/ascii.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderMemory = "FileV.ndx";

// Compares only the last three characters of the file name, in any case, so "a.SHW" passes and so
// does a name with no dot such as "noshw". A name shorter than three characters fails.
bool EndsWithShw(const fs::path& path) {
  const std::string name = path.filename().string();
  if (name.size() < 3) return false;
  return AsciiLower(name.substr(name.size() - 3)) == "shw";
}

void Append(Messages& to, Messages from) {
  for (auto& m : from) to.push_back(std::move(m));
}

// String 4005, then why the system refused the write.
Message SaveFailed(const std::error_code& why) {
  return Message::Numbered(sht_string::kSaveFailed).WithDetail(why.message());
}

// Falls back to the path as given when it cannot be made absolute, so an adopted document path is
// never emptied by a failed lookup.
fs::path Absolute(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute;
}

}  // namespace

Messages SheetDocument::LoadSettings(bool reload) {
  Messages messages;
  // A missing or non-numeric style is rewritten as "1" before parsing, so ParseLong always sees
  // digits. For example, an empty header line gives style 1.
  if (!IsNumeric(data.Header(header::kBoringLogStyle))) {
    data.SetHeader(header::kBoringLogStyle, "1");
  }
  boring_log_style =
      static_cast<int>(ParseLong(data.Header(header::kBoringLogStyle)));

  if (reload) installation_.Forget();
  installation_.LocateFiles();

  // This must be read after LocateFiles and before LoadSys, which marks Sys.ndx loaded. A reload
  // makes it true again, because Forget cleared the flag.
  const bool first_load = !installation_.sys_loaded();
  // The shipped formats fill only a sheet whose first format has no name, and only on a first
  // load.
  if (first_load && data.formats.Get(1, format_field::kName).empty()) {
    const fs::path defaults = installation_.InstallFile("dDflt.shw");
    if (!ReadFormatSection(defaults, data.formats)) {
      messages.push_back(
          Message::Numbered(sht_string::kDefaultsNotFound, defaults.string()));
    }
  }
  if (first_load) {
    Append(messages, installation_.LoadSys());
    // This comes after LoadSys so that the company name it read is available. A sheet that already
    // names a company keeps its own.
    if (data.Header(header::kCompany).empty()) {
      data.SetHeader(header::kCompany, installation_.sys.company_name);
    }
  }
  // Runs on every load; LoadFonts skips the fonts already read.
  Append(messages, installation_.LoadFonts());
  return messages;
}

SetupResult SheetDocument::ApplySetup(std::string_view drive,
                                      std::string_view folder) {
  SetupResult result = installation_.context.ApplySetup(drive, folder);
  // A refused set-up changes nothing, so only an accepted one reloads.
  if (result.accepted) Append(result.messages, LoadSettings(true));
  return result;
}

Messages SheetDocument::New() {
  data.ClearForNewSheet();
  path.clear();
  modified = false;
  return LoadSettings(false);
}

DocumentResult SheetDocument::Load(const fs::path& file, bool count_line_end) {
  DocumentResult result;
  SheetReadResult read = ReadSheetFile(file, data, count_line_end);
  if (!read.ok()) {
    // A refused file leaves the path and the modified flag untouched, and the result reports the
    // current path.
    result.path = path;
    result.messages = std::move(read.messages);
    return result;
  }
  path = Absolute(file);
  modified = false;
  result.ok = true;
  result.path = path;
  result.messages = LoadSettings(false);
  return result;
}

DocumentResult SheetDocument::Open(const fs::path& chosen) {
  // The folder is found before reading so that RememberFolder has somewhere to write FileV.ndx.
  // Only a successful open records its folder.
  installation_.context.Locate();
  DocumentResult result = Load(chosen, /*count_line_end=*/true);
  if (result.ok)
    installation_.context.RememberFolder(kFolderMemory, path.parent_path());
  return result;
}

DocumentResult SheetDocument::LoadFromFrameworkPath(const fs::path& loaded) {
  return Load(loaded, /*count_line_end=*/false);
}

bool SheetDocument::SaveGoesToDocumentPath() const {
  return !path.empty() && EndsWithShw(path);
}

DocumentResult SheetDocument::Save() {
  DocumentResult result;
  // Filled first so that even a refusal reports the current path.
  result.path = path;
  if (!SaveGoesToDocumentPath()) {
    result.needs_save_as = true;
    return result;
  }
  std::error_code why;
  if (!WriteSheetFile(path, data, why)) {
    result.messages.push_back(SaveFailed(why));
    return result;
  }
  modified = false;
  result.ok = true;
  return result;
}

DocumentResult SheetDocument::SaveAs(const fs::path& chosen) {
  DocumentResult result;
  result.path = path;
  std::string text = chosen.string();
  // A trailing dot is dropped first, so "report." becomes "report" and then gets ".shw".
  if (!text.empty() && text.back() == '.') text.pop_back();
  fs::path target(text);
  // A chosen path ending in a separator has no file name and fails with the bare save message.
  if (target.filename().empty()) {
    result.messages.push_back(Message::Numbered(sht_string::kSaveFailed));
    return result;
  }
  const std::string extension = target.extension().string();
  if (extension.empty()) {
    target += ".shw";
  } else if (extension.size() != 4 || !EndsWithShw(target)) {
    result.messages.push_back(Message::Numbered(sht_string::kBadExtension));
    return result;
  }
  std::error_code why;
  if (!WriteSheetFile(target, data, why)) {
    result.messages.push_back(SaveFailed(why));
    return result;
  }
  // The path and the flag change only after the write succeeded, so a failed Save As leaves the
  // old document in place.
  path = Absolute(target);
  modified = false;
  result.ok = true;
  result.path = path;
  return result;
}

}  // namespace farn6
