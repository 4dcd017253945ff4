// Saving without risk to the previous file: the bytes go to a temporary
// file in the same folder, are flushed to disk, and the temporary file is
// renamed over the target.
#ifndef FARN6_COMMON_INSTALL_SAFE_FILE_H_
#define FARN6_COMMON_INSTALL_SAFE_FILE_H_

#include <filesystem>
#include <string_view>

namespace farn6 {

// False on any failure; the old file is then untouched and the temporary
// file removed. A symbolic link is followed, so the linked file is replaced.
// An existing target keeps its permission bits; a read-only one is not
// replaced (false).
bool WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view bytes);

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_SAFE_FILE_H_
