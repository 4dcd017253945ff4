// The installation folder as one program run sees it: found once (and
// filled from the default content on the first settings load), files looked
// up in it regardless of case, the folder memories of its file dialogs, and
// the move to another folder after set-up. Both programs own one each.
#ifndef FARN6_COMMON_INSTALL_INSTALL_CONTEXT_H_
#define FARN6_COMMON_INSTALL_INSTALL_CONTEXT_H_

#include <filesystem>
#include <string_view>

#include "common/install/install_location.h"
#include "common/install/setup.h"

namespace farn6 {

class InstallContext {
 public:
  // When set, the first Locate(true) fills the installation folder with
  // whatever of this default content it lacks.
  std::filesystem::path seed_content;

  // Looks the folder up the first time only; `seed` fills it when that
  // first look-up happens here.
  void Locate(bool seed = false);
  // Set-up dialog 141: the drive and folder are checked and the marker
  // rewritten; an accepted folder holds from now on. Reloading the
  // settings from it is the program's.
  SetupResult ApplySetup(std::string_view drive, std::string_view folder);

  bool found() const { return found_; }
  const InstallLocation& location() const { return location_; }

  // A file of the installation folder, found regardless of case.
  std::filesystem::path File(std::string_view name) const {
    return location_.File(name);
  }

  // A folder memory file (FileV.ndx ...): the folder its file dialog opens
  // in, and remembering the folder of the file just chosen (a memory that
  // cannot be written costs nothing).
  std::filesystem::path RememberedFolder(std::string_view memory_file) const;
  void RememberFolder(std::string_view memory_file,
                      const std::filesystem::path& folder) const;

 private:
  InstallLocation location_;
  bool found_ = false;
};

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_INSTALL_CONTEXT_H_
