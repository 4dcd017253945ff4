// The set-up of the installation folder: the drive and folder the user
// typed are checked and the marker file is rewritten to name them. The
// program reloads its settings from the new folder afterwards.
#ifndef FARN6_COMMON_INSTALL_SETUP_H_
#define FARN6_COMMON_INSTALL_SETUP_H_

#include <string>
#include <string_view>

#include "common/install/install_location.h"
#include "common/text/message.h"

namespace farn6 {

struct SetupResult {
  bool accepted = false;        // drive and folder valid and stored
  bool marker_written = false;  // the marker file now names them
  InstallLocation location;     // the new location when accepted
  Messages messages;            // refusal or write failure
};

// The folder field of the set-up dialog after it loses the focus.
struct SetupFolderField {
  std::string folder;  // with a leading "\" added when missing
  bool empty = false;  // one character or none: string 4007
};

// The drive is upper-cased and must be one letter, the folder at least two
// characters (a leading "\" is added) and short enough to survive the
// marker line. When accepted, the marker file of the Windows drive is
// rewritten atomically; a failed write still accepts the location.
SetupResult StoreInstallSetup(std::string_view drive, std::string_view folder);

SetupFolderField NormalizeSetupFolder(std::string_view folder);

// "標準の設定": the Windows drive letter and the default folder.
InstallLocation StandardSetup();

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_SETUP_H_
