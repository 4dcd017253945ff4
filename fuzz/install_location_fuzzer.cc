// The installation-folder logic over any marker file, stored path, folder
// memory and set-up entry: a drive-letter path never leaves its drive's
// folder (so nothing is ever written outside $VELGRIN_ROOT), a folder
// memory reads back as written, and an accepted set-up is what the marker
// gives back.
//
// Input: the marker file, a stored path, a folder-memory file and the
// set-up's drive and folder (first line drive, rest folder), separated by
// fuzz::kPartSeparator. $VELGRIN_ROOT is the harness's scratch folder.
#include <filesystem>
#include <string>
#include <system_error>

#include "common/install/install_context.h"
#include "common/install/install_location.h"
#include "common/install/setup.h"
#include "common/text/ascii.h"
#include "fuzz/fuzz_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

constexpr size_t kParts = 4;

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  const fs::path p = path.lexically_normal();
  const fs::path f = folder.lexically_normal();
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty()) continue;  // a trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return true;
}

fs::path DriveFolder(char letter) {
  return VelgrinRoot() / std::string(1, AsciiUpper(letter));
}

// Drive-letter form: "X:..." or "\..." (drive C:).
bool IsDriveForm(std::string_view path, char& letter) {
  if (path.size() >= 2 && path[1] == ':' && IsAsciiLetter(path[0])) {
    letter = path[0];
    return true;
  }
  if (!path.empty() && path[0] == '\\') {
    letter = kWindowsDrive[0];
    return true;
  }
  return false;
}

void CheckLocation() {
  const InstallLocation location = FindInstallLocation();
  fuzz::Check(location.drive.size() == 1 && IsAsciiLetter(location.drive[0]),
              "the installation drive is no letter");
  fuzz::Check(IsInside(location.NativeRoot(), DriveFolder(location.drive[0])),
              "the installation folder leaves its drive");
}

void CheckStoredPath(std::string_view stored) {
  const fs::path native = NativePath(stored);
  char letter = 0;
  if (IsDriveForm(stored, letter)) {
    fuzz::Check(IsInside(native, DriveFolder(letter)),
                "a stored path leaves its drive");
  }
  WindowsPath(native);
}

void CheckFolderMemory(std::string_view bytes) {
  const FolderMemory read =
      ReadFolderMemory(fuzz::WriteScratchFile("FileV.ndx", bytes));
  const fs::path copy = fuzz::ScratchDir() / "FileW.ndx";
  if (!WriteFolderMemory(copy, read)) return;
  const FolderMemory again = ReadFolderMemory(copy);
  fuzz::Check(again.folder == read.folder && again.carried == read.carried,
              "a folder memory does not read back as written");
}

void CheckSetup(std::string_view entry, std::string_view stored) {
  const size_t end = entry.find('\n');
  const std::string_view drive = entry.substr(0, end);
  const std::string_view folder = end == std::string_view::npos
                                      ? std::string_view()
                                      : entry.substr(end + 1);
  NormalizeSetupFolder(folder);
  const SetupResult setup = StoreInstallSetup(drive, folder);
  if (!setup.accepted) return;
  CheckLocation();
  if (setup.marker_written) {
    fuzz::Check(FindInstallLocation() == setup.location,
                "the marker does not give back the set-up");
  }
  InstallContext context;
  context.Locate(false);
  context.RememberFolder("FileV.ndx", NativePath(stored));
  context.RememberedFolder("FileV.ndx");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace farn6;
  const std::vector<std::string_view> parts =
      fuzz::SplitParts(fuzz::AsText(data, size), kParts);

  const std::filesystem::path marker = MarkerFile(kWindowsDrive);
  std::error_code ec;
  std::filesystem::create_directories(marker.parent_path(), ec);
  fuzz::Check(IsInside(marker, VelgrinRoot()), "the marker leaves the root");
  fuzz::WriteScratchFile(marker.lexically_relative(fuzz::ScratchDir()).string(),
                         parts[0]);
  CheckLocation();
  CheckStoredPath(parts[1]);
  CheckFolderMemory(parts[2]);
  CheckSetup(parts[3], parts[1]);
  return 0;
}
