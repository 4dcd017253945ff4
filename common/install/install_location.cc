/*
 * Maps stored drive-letter paths in CP932 onto native paths under VelgrinRoot, where each drive is
 * a one-letter folder, and back again. Components are resolved regardless of ASCII case through
 * FindIgnoringCase. FindInstallLocation reads the marker file for the installation drive and
 * folder, which InstallLocation turns into native paths. Folder memories are read and written as
 * two CRLF lines, and SeedInstallFolder copies missing default content into a folder in one
 * batched write.
 */
#include "common/install/install_location.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "common/install/safe_file.h"
#include "common/text/ascii.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

bool IsDriveLetter(char c) {
  const char u = AsciiUpper(c);
  return u >= 'A' && u <= 'Z';
}

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Splits a CP932 path at "\" and "/", never at a trail byte 0x5C.
std::vector<std::string> SplitWindowsPath(std::string_view path) {
  // Starting with one empty part means a leading separator gives an empty first part, which
  // NativePath skips; "a\b" gives {"a", "b"}.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < path.size();) {
    // Stepping by whole CP932 characters keeps a two-byte character whose trail byte is 0x5C from
    // splitting the path.
    const size_t len = Cp932CharLength(path, i);
    if (len == 1 && (path[i] == '\\' || path[i] == '/')) {
      parts.emplace_back();
    } else {
      parts.back().append(path.substr(i, len));
    }
    i += len;
  }
  return parts;
}

// The drive folder ("X") of `native` below VelgrinRoot(), with the rest.
bool SplitUnderRoot(const fs::path& native, char& drive, fs::path& rest) {
  std::error_code ec;
  const fs::path root = fs::absolute(VelgrinRoot(), ec).lexically_normal();
  const fs::path full = fs::absolute(native, ec).lexically_normal();
  const fs::path relative = full.lexically_relative(root);
  if (relative.empty()) return false;
  auto it = relative.begin();
  const std::string first = it->string();
  // Example: root /r and native /r/d/Work give first "d", so drive 'D' and rest "Work"; a path
  // outside the root starts with "..", which fails the one-letter test.
  if (first.size() != 1 || !IsDriveLetter(first[0])) return false;
  drive = AsciiUpper(first[0]);
  rest.clear();
  for (++it; it != relative.end(); ++it) {
    // Empty and "." elements, such as the one a trailing separator leaves, are dropped.
    if (!it->empty() && it->string() != ".") rest /= *it;
  }
  return true;
}

// The entries of folders, each read once, found as FindIgnoringCase finds
// them: the exact name first, else the first entry equal but for case.
class FolderListings {
 public:
  std::optional<fs::path> Find(const fs::path& dir, const std::string& name) {
    const Listing& listing = Of(dir);
    if (listing.exact.contains(name)) return dir / name;
    const auto folded = listing.folded.find(AsciiUpper(name));
    if (folded == listing.folded.end()) return std::nullopt;
    return dir / folded->second;
  }

 private:
  struct Listing {
    std::unordered_set<std::string> exact;
    std::unordered_map<std::string, std::string> folded;  // first wins
  };

  const Listing& Of(const fs::path& dir) {
    const auto [it, added] = listings_.try_emplace(dir);
    // try_emplace adds an empty listing before reading, so a folder that cannot be read stays
    // cached as empty and is never listed again by this object.
    if (!added) return it->second;
    std::error_code ec;
    for (fs::directory_iterator entry(dir, ec), end; !ec && entry != end;
         entry.increment(ec)) {
      std::string name = entry->path().filename().string();
      // try_emplace keeps the first entry met for each upper-cased name, in directory iteration
      // order.
      it->second.folded.try_emplace(AsciiUpper(name), name);
      it->second.exact.insert(std::move(name));
    }
    return it->second;
  }

  std::map<fs::path, Listing> listings_;
};

}  // namespace

fs::path VelgrinRoot() {
  // VELGRIN_ROOT comes first, then XDG_DATA_HOME, then HOME; empty values count as unset, and
  // without HOME the root is /.local/share/velgrin.
  if (const char* root = NonEmptyEnv("VELGRIN_ROOT")) return root;
  if (const char* data = NonEmptyEnv("XDG_DATA_HOME")) {
    return fs::path(data) / "velgrin";
  }
  const char* home = NonEmptyEnv("HOME");
  return fs::path(home != nullptr ? home : "/") / ".local" / "share" /
         "velgrin";
}

fs::path FindIgnoringCase(const fs::path& dir, std::string_view name) {
  const fs::path exact = dir / fs::path(std::string(name));
  std::error_code ec;
  // symlink_status lets a dangling link count as existing; otherwise the folder is scanned and the
  // first entry equal but for case wins, and a failed scan leaves the name as given.
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (EqualsIgnoringAsciiCase(it->path().filename().string(), name)) {
      return it->path();
    }
  }
  return exact;
}

fs::path NativePath(std::string_view windows_path, const fs::path& base) {
  if (windows_path.empty()) return {};
  // A leading "/" marks native form, which is only converted to UTF-8, with no case matching.
  if (windows_path[0] == '/') return fs::path(Cp932ToUtf8(windows_path));
  fs::path result;
  fs::path top;
  std::string_view rest = windows_path;
  if (rest.size() >= 2 && rest[1] == ':' && IsDriveLetter(rest[0])) {
    // Example: "d:\Work" starts at VelgrinRoot()/D, and that folder becomes the floor that ".."
    // cannot climb past.
    result = VelgrinRoot() / std::string(1, AsciiUpper(rest[0]));
    top = result;
    rest.remove_prefix(2);
  } else if (rest[0] == '\\') {
    result = VelgrinRoot() / std::string(1, kWindowsDrive[0]);
    top = result;
  } else if (!base.empty()) {
    result = base;
    // With a base, ".." may climb up to the base's root path, not only to the base.
    top = base.root_path();
  }
  // ".." stops at the drive's folder, as "C:\.." is "C:\"; a path without
  // a drive or base stops where it starts.
  for (const std::string& part : SplitWindowsPath(rest)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (result != top) result = result.parent_path();
      continue;
    }
    const std::string name = Cp932ToUtf8(part);
    // The first component of a path with neither drive nor base is taken as given; every later one
    // is matched against what exists.
    result = result.empty() ? fs::path(name) : FindIgnoringCase(result, name);
  }
  return result;
}

std::string WindowsPath(const fs::path& native) {
  char drive = 0;
  fs::path rest;
  if (!SplitUnderRoot(native, drive, rest)) {
    return Utf8ToCp932(native.string());
  }
  std::string out = std::string(1, drive) + ":";
  // Example: $VELGRIN_ROOT/D gives "D:\"; $VELGRIN_ROOT/D/Work/Soil gives "D:\Work\Soil".
  if (rest.empty()) return out + "\\";
  for (const auto& part : rest) out += "\\" + Utf8ToCp932(part.string());
  return out;
}

fs::path MarkerFile(std::string_view drive) {
  return NativePath(std::string(drive.substr(0, 1)) + ":" +
                    std::string(kMarkerRelative));
}

std::string CurrentDirectoryDrive() {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  char drive = 0;
  fs::path rest;
  if (!ec && SplitUnderRoot(cwd, drive, rest))
    return std::string(1, drive) + ":";
  return std::string(kWindowsDrive);
}

InstallLocation DefaultInstallLocation() {
  return {std::string(kWindowsDrive.substr(0, 1)),
          std::string(kDefaultInstallFolder)};
}

InstallLocation FindInstallLocation() {
  std::string marker = ReadMarkerLine(MarkerFile(kWindowsDrive));
  // The current directory's marker is read when the Windows drive's marker line is shorter than 3
  // characters.
  if (marker.size() < 3)
    marker = ReadMarkerLine(MarkerFile(CurrentDirectoryDrive()));
  InstallLocation location;
  // A line that does not start with a drive letter names no drive.
  if (marker.size() >= 3 && IsDriveLetter(marker[0])) {
    location.drive = marker.substr(0, 1);
    // Example: "D:\Work\Soil" gives drive "D" and folder "\Work\Soil"; substr(2) drops the first
    // two characters as they stand.
    location.folder = marker.substr(2);
  }
  // A line such as "D:\" leaves the folder "\", too short, so the default location is used.
  if (location.drive.empty() || location.folder.size() < 2) {
    location = DefaultInstallLocation();
  }
  return location;
}

std::string InstallLocation::WindowsFile(std::string_view name) const {
  return Root() + "\\" + std::string(name);
}

fs::path InstallLocation::NativeRoot() const { return NativePath(Root()); }

fs::path InstallLocation::File(std::string_view name) const {
  return FindIgnoringCase(NativeRoot(), name);
}

FolderMemory ReadFolderMemory(const fs::path& path) {
  FolderMemory memory;
  if (auto lines = ReadLines(path)) {
    // A file that cannot be read or has no lines leaves both fields empty; lines after the second
    // are ignored.
    if (lines->size() > 0) memory.folder = (*lines)[0];
    if (lines->size() > 1) memory.carried = (*lines)[1];
  }
  return memory;
}

bool WriteFolderMemory(const fs::path& path, const FolderMemory& memory) {
  // Both lines are always written, each ending in CRLF, even when empty.
  return WriteFileAtomically(path,
                             memory.folder + "\r\n" + memory.carried + "\r\n");
}

fs::path DefaultResourceDir() {
  // The environment variable wins over the build's FARN6_RESOURCE_DIR; without either, "resources"
  // is relative to the current directory.
  if (const char* dir = NonEmptyEnv("FARN6_RESOURCES")) return dir;
#ifdef FARN6_RESOURCE_DIR
  return FARN6_RESOURCE_DIR;
#else
  return "resources";
#endif
}

fs::path DefaultInstallContent() { return DefaultResourceDir() / "install"; }

SeedResult SeedInstallFolder(const fs::path& root, const fs::path& content) {
  SeedResult result;
  std::error_code ec;
  // Content that is not a folder ends the call at once, with nothing copied and the content path
  // as the only error.
  if (!fs::is_directory(content, ec)) {
    result.errors.push_back(content.string());
    return result;
  }
  fs::create_directories(root, ec);
  // The folder is checked after create_directories because that call also returns false for a
  // folder that already exists.
  if (!fs::is_directory(root, ec)) {
    result.errors.push_back(root.string());
    return result;
  }
  std::vector<FileToWrite> missing;
  // Every export checks the folder: one listing of each folder rather than
  // a look-up of every file keeps that check cheap.
  FolderListings listings;
  fs::recursive_directory_iterator it(content, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(content);
    // Existing folders and files are matched regardless of case.
    fs::path dest = root;
    bool exists = true;
    // Components are matched through the cached listings while the path exists; once one is
    // missing, the rest are appended as given, since nothing below it can exist.
    for (const auto& part : relative) {
      if (!exists) {
        dest /= part;
        continue;
      }
      const std::optional<fs::path> found = listings.Find(dest, part.string());
      exists = found.has_value();
      dest = exists ? *found : dest / part;
    }
    std::error_code entry_ec;
    if (it->is_directory(entry_ec)) {
      if (!exists && !fs::is_directory(dest, entry_ec) &&
          !fs::create_directories(dest, entry_ec)) {
        result.errors.push_back(dest.string());
      }
      continue;
    }
    if (!it->is_regular_file(entry_ec)) continue;
    // An existing file is never overwritten, whatever the case of its name.
    if (exists) continue;
    std::optional<std::string> bytes = ReadFileBytes(it->path());
    if (bytes) {
      missing.push_back({dest, std::move(*bytes)});
    } else {
      result.errors.push_back(dest.string());
    }
  }
  // An error while walking ends the walk early and names the content folder, but the files
  // gathered so far are still written.
  if (ec) result.errors.push_back(content.string());
  // Hundreds of small files: one flush of the disk for all of them rather
  // than one each. Should the set fail, each file is tried alone so the
  // others still arrive and the failures are named.
  std::error_code why;
  if (WriteFilesAtomically(missing, why, nullptr, FlushMode::kOnceForAll)) {
    result.copied += static_cast<int>(missing.size());
    return result;
  }
  // When the batch write fails, each file is written on its own, so copied counts only the files
  // that arrive.
  for (const FileToWrite& file : missing) {
    if (WriteFileAtomically(file.path, file.bytes)) {
      ++result.copied;
    } else {
      result.errors.push_back(file.path.string());
    }
  }
  return result;
}

}  // namespace farn6
