// `sht --convert IN OUT`: any sheet file that Open accepts (current version
// or version 2) written out in the current version.
#ifndef FARN6_SHEET_APP_CONVERT_H_
#define FARN6_SHEET_APP_CONVERT_H_

#include <filesystem>
#include <optional>
#include <string>

namespace farn6 {

struct ConvertResult {
  bool ok = false;
  std::string error;    // UTF-8, for stderr, when not ok
  std::string warning;  // UTF-8, e.g. a version-2 file without test formats
};

// A version-2 file carries no test formats: they come from `formats_file`
// (by default the installation's dDflt.shw) when it can be read, otherwise
// they stay empty and a warning says so. A version-2 file is never written
// over itself. Nothing is written on failure.
ConvertResult ConvertSheetFile(
    const std::filesystem::path& in, const std::filesystem::path& out,
    std::optional<std::filesystem::path> formats_file = std::nullopt);

}  // namespace farn6

#endif  // FARN6_SHEET_APP_CONVERT_H_
