// Where the installation folder is. Stored paths keep the drive-letter form
// ("D:\Work\Soil", CP932 bytes); on this system a drive is a folder: drive
// X: is $VELGRIN_ROOT/X, and VELGRIN_ROOT defaults to
// $XDG_DATA_HOME/velgrin (else ~/.local/share/velgrin). The marker file
// C:\Velgrin\Stndfr6.whr names the installation folder in one line.
#ifndef FARN6_COMMON_INSTALL_INSTALL_LOCATION_H_
#define FARN6_COMMON_INSTALL_INSTALL_LOCATION_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace farn6 {

inline constexpr std::string_view kWindowsDrive = "C:";
inline constexpr std::string_view kDefaultInstallFolder = "\\Velgrin\\Farn6";
inline constexpr std::string_view kMarkerRelative = "\\Velgrin\\Stndfr6.whr";

struct InstallLocation {
  std::string drive;   // InstallDrive: one letter
  std::string folder;  // InstallFolder: the path after the colon, "\..."

  // InstallRoot: drive + ":" + folder.
  std::string Root() const { return drive + ":" + folder; }
  // InstallRoot + "\" + name (drive-letter form).
  std::string WindowsFile(std::string_view name) const;
  // The installation folder as a native path.
  std::filesystem::path NativeRoot() const;
  // A file of the installation folder, found regardless of case.
  std::filesystem::path File(std::string_view name) const;

  friend bool operator==(const InstallLocation&,
                         const InstallLocation&) = default;
};

// The folder that stands for the drives.
std::filesystem::path VelgrinRoot();

// The marker file of a drive ("C:" gives $VELGRIN_ROOT/C/Velgrin/Stndfr6.whr).
std::filesystem::path MarkerFile(std::string_view drive = kWindowsDrive);

// Drive of the current directory: "X:" when it lies under $VELGRIN_ROOT/X,
// otherwise the Windows drive.
std::string CurrentDirectoryDrive();

// The lookup of the first settings load: the marker of the Windows drive,
// else the marker of the current directory's drive; a marker line shorter
// than 3 characters, or giving a folder shorter than 2, means the default
// folder on the Windows drive.
InstallLocation FindInstallLocation();
InstallLocation DefaultInstallLocation();

// A drive-letter path ("D:\Work\Soil\Sys.ndx", CP932) as a native path; each
// component that exists in another case is found regardless of case. A path
// already in native form ("/...") is kept; "\x" without a drive is on C:.
// A relative path ("..\sheets\b1.shw") starts from `base` when one is
// given, its ".." going up from there; without one it stays below where it
// starts.
std::filesystem::path NativePath(std::string_view windows_path,
                                 const std::filesystem::path& base = {});

// The reverse: a native path under $VELGRIN_ROOT/X becomes "X:\...", any
// other path stays native; the result is CP932.
std::string WindowsPath(const std::filesystem::path& native);

// `name` inside `dir`, matched regardless of ASCII case: an existing entry's
// real name wins, otherwise the name as given.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& dir,
                                       std::string_view name);

// Folder memory files (FileV.ndx ...): two lines, the last folder of a file
// dialog and a second line carried unchanged. Missing lines are empty.
struct FolderMemory {
  std::string folder;   // line 1
  std::string carried;  // line 2
};
FolderMemory ReadFolderMemory(const std::filesystem::path& path);
bool WriteFolderMemory(const std::filesystem::path& path,
                       const FolderMemory& memory);

// The default content of a fresh installation folder: $FARN6_RESOURCES
// /install when that is set, else the resources folder of the build.
std::filesystem::path DefaultResourceDir();
std::filesystem::path DefaultInstallContent();

struct SeedResult {
  int copied = 0;                   // files copied
  std::vector<std::string> errors;  // UTF-8 paths that could not be copied
  bool ok() const { return errors.empty(); }
};

// Copies every file and folder of `content` into `root` (created when
// missing), never overwriting an existing file, whatever its case.
SeedResult SeedInstallFolder(const std::filesystem::path& root,
                             const std::filesystem::path& content);

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_INSTALL_LOCATION_H_
