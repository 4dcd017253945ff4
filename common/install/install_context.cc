/*
 * Holds the installation location found once in a run until ApplySetup replaces it; every file and
 * folder-memory look-up resolves through whichever location is current.
 */
#include "common/install/install_context.h"

namespace farn6 {

namespace fs = std::filesystem;

void InstallContext::Locate(bool seed) {
  // Later calls return at once, so seeding can only happen on the call that first locates the
  // folder.
  if (found_) return;
  location_ = FindInstallLocation();
  found_ = true;
  // A missing folder or file is reported later, when it is looked for.
  if (seed && !seed_content.empty())
    SeedInstallFolder(location_.NativeRoot(), seed_content);
}

SetupResult InstallContext::ApplySetup(std::string_view drive,
                                       std::string_view folder) {
  SetupResult result = StoreInstallSetup(drive, folder);
  // A refused set-up leaves the previous location and found_ as they were.
  if (result.accepted) {
    location_ = result.location;
    found_ = true;
  }
  return result;
}

fs::path InstallContext::RememberedFolder(std::string_view memory_file) const {
  return NativePath(ReadFolderMemory(File(memory_file)).folder);
}

void InstallContext::RememberFolder(std::string_view memory_file,
                                    const fs::path& folder) const {
  const fs::path file = File(memory_file);
  // The memory is read first so its second line is written back unchanged.
  FolderMemory memory = ReadFolderMemory(file);
  memory.folder = WindowsPath(folder);
  WriteFolderMemory(file, memory);
}

}  // namespace farn6
