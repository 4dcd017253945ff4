#include "common/install/setup.h"

#include <system_error>

#include "common/install/safe_file.h"
#include "common/text/ascii.h"
#include "common/text/common_string_ids.h"
#include "common/text/line_reader.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {}  // namespace

SetupFolderField NormalizeSetupFolder(std::string_view folder) {
  SetupFolderField field{std::string(folder), false};
  if (folder.size() <= 1) {
    field.empty = true;
  } else if (folder[0] != '\\') {
    field.folder = "\\" + field.folder;
  }
  return field;
}

InstallLocation StandardSetup() { return DefaultInstallLocation(); }

SetupResult StoreInstallSetup(std::string_view drive, std::string_view folder) {
  SetupResult result;
  const std::string letter = AsciiUpper(drive);
  // One letter only: "AB" would make a marker line that names no drive.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z' ||
      folder.size() < 2) {
    result.messages.push_back(Message::Numbered(common_string::kBadDrive));
    return result;
  }
  std::string path(folder);
  if (path[0] != '\\') path = "\\" + path;
  // The marker line is read back at most 79 characters long and as one
  // line; a folder that would not survive that is refused unchanged.
  if (letter.size() + 1 + path.size() > kMarkerLineMax ||
      path.find_first_of("\r\n") != std::string::npos) {
    result.messages.push_back(Message::Numbered(common_string::kBadFolder));
    return result;
  }
  result.accepted = true;
  result.location = {letter, path};

  const fs::path marker = MarkerFile(kWindowsDrive);
  std::error_code ec;
  fs::create_directories(marker.parent_path(), ec);
  result.marker_written =
      WriteFileAtomically(marker, letter + ":" + path + "\r\n");
  if (!result.marker_written) {
    result.messages.push_back(Message::Numbered(common_string::kBadFolder));
  }
  return result;
}

}  // namespace farn6
