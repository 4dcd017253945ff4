/*
 * Tests how Windows-style paths with drive letters map onto folders under a root, drive X: being
 * the folder X, and how native paths map back. A fixture points VELGRIN_ROOT at a scratch folder,
 * so every drive lives inside it. Marker files in a drive's Velgrin folder name the install
 * location: the C: marker is tried first, then the marker on the current directory's drive.
 * Further tests cover finding files whatever their case, the two-line folder memory file, and
 * seeding an install folder from default content without overwriting what is already there.
 */
#include "common/install/install_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScopedCurrentPath;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// A scratch folder standing for the drives: drive X: is <root>/X.
class DrivesTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir_ must stay declared before env_. Otherwise its
  // path would not exist when env_ reads it.
  DrivesTest() : env_("VELGRIN_ROOT", dir_.path().string()) {}
  fs::path Drive(char letter) const {
    return dir_.path() / std::string(1, letter);
  }
  void WriteMarker(char drive, const std::string& content) {
    const fs::path marker = Drive(drive) / "Velgrin" / "Stndfr6.whr";
    fs::create_directories(marker.parent_path());
    WriteWholeFile(marker, content);
  }

  ScratchDir dir_;
  ScopedEnv env_;
};

TEST(VelgrinRootTest, EnvironmentDecides) {
  struct Case {
    // Precedence runs as follows: a non-empty VELGRIN_ROOT is used as it stands, then
    // XDG_DATA_HOME with velgrin added, then HOME/.local/share/velgrin. An empty value is skipped
    // like an unset one.
    std::optional<std::string> root, xdg, home;
    fs::path expected;
  } cases[] = {
      {"/v/root", "/xdg", "/home/u", "/v/root"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/velgrin"},
      {"", "/xdg", "/home/u", "/xdg/velgrin"},  // empty counts as unset
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/velgrin"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/velgrin"},
  };
  for (const auto& c : cases) {
    ScopedEnv root("VELGRIN_ROOT", c.root);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(VelgrinRoot(), c.expected) << c.expected;
  }
}

TEST_F(DrivesTest, DriveLetterPathsBecomeFoldersOfTheRoot) {
  // This folder is created in a different case than the inputs below, so matching existing
  // components whatever their case is exercised.
  fs::create_directories(Drive('C') / "VELGRIN" / "farn6");
  // Drive letters map to upper-case folders whatever their case, trailing separators are dropped,
  // both slash kinds separate, and . and .. are resolved. Absolute native paths and the empty
  // string pass through unchanged.
  struct Case {
    std::string windows;
    fs::path native;
  } cases[] = {
      {"D:\\Work\\Soil", Drive('D') / "Work" / "Soil"},
      {"d:\\Work\\Soil\\", Drive('D') / "Work" / "Soil"},
      {"E:/a/b", Drive('E') / "a" / "b"},
      {"\\Velgrin", Drive('C') / "VELGRIN"},  // no drive: the Windows drive
      // Existing components are found whatever their case.
      {"C:\\Velgrin\\Farn6\\Sys.ndx",
       Drive('C') / "VELGRIN" / "farn6" / "Sys.ndx"},
      {"D:\\a\\..\\b\\.\\c", Drive('D') / "b" / "c"},
      // A trail byte 0x5C is part of its character, not a separator.
      {Sjis("D:\\表\\ソ"), Drive('D') / "表" / "ソ"},
      {"/usr/share/x", "/usr/share/x"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NativePath(c.windows), c.native) << c.windows;
  }
}

// As on Windows, where "C:\.." is "C:\": a path read from a marker or a
// folder memory never leads out of the drives.
TEST_F(DrivesTest, DotDotStopsAtTheDrive) {
  // A .. at the top of a drive stays there, even with no separator after the colon as in E:..\x.
  // With no drive and no base, a path never climbs above its start.
  struct Case {
    std::string windows;
    fs::path native;
  } cases[] = {
      {"C:\\..\\..\\x", Drive('C') / "x"},
      {"C:\\..", Drive('C')},
      {"D:\\a\\..\\..\\..\\b\\..\\c", Drive('D') / "c"},
      {"E:..\\x", Drive('E') / "x"},  // no separator after the colon
      {"F:/../../etc/x", Drive('F') / "etc" / "x"},
      {"\\..\\..\\Velgrin", Drive('C') / "Velgrin"},
      // Without a drive the path stays below where it starts.
      {"..\\..\\x", "x"},
      {"a\\..\\..\\b", "b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NativePath(c.windows), c.native) << c.windows;
  }
  // The same clamping applies to a folder read from the marker file.
  WriteMarker('C', "C:\\..\\..\\..\\Farn6\r\n");
  EXPECT_EQ(FindInstallLocation().NativeRoot(), Drive('C') / "Farn6");
}

// A document lists its sheets relative to its own folder; such a path may
// lead up out of it, as it does on Windows.
TEST_F(DrivesTest, RelativePathsStartFromTheBase) {
  // Only Sheets exists, so ..\sheets resolves to it whatever the case. With a base, .. may leave
  // the base, and more .. than there are folders above it ends at the filesystem root, giving /x.
  const fs::path base = dir_.path() / "work" / "charts";
  fs::create_directories(dir_.path() / "work" / "Sheets");
  struct Case {
    std::string windows;
    fs::path native;
  } cases[] = {
      {"..\\sheets\\b1.shw", dir_.path() / "work" / "Sheets" / "b1.shw"},
      {"b1.shw", base / "b1.shw"},
      {".\\a/b.shw", base / "a" / "b.shw"},
      {"..\\..\\..\\..\\..\\..\\..\\..\\x", "/x"},
      // Drive-letter and native paths do not depend on the base.
      {"D:\\a.shw", Drive('D') / "a.shw"},
      {"\\a.shw", Drive('C') / "a.shw"},
      {"/abs/a.shw", "/abs/a.shw"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NativePath(c.windows, base), c.native) << c.windows;
  }
}

TEST_F(DrivesTest, NativePathsBecomeDriveLetterPaths) {
  // A path under a drive folder gets its letter back, upper case even from the lower-case folder
  // c, and a bare drive ends with a backslash. Any other path is returned as its native string.
  struct Case {
    fs::path native;
    std::string windows;
  } cases[] = {
      {Drive('D') / "Work" / "Soil", "D:\\Work\\Soil"},
      {Drive('c'), "C:\\"},
      {Drive('D') / "表" / "ソ", Sjis("D:\\表\\ソ")},
      {dir_.path() / "notadrive" / "x",
       (dir_.path() / "notadrive" / "x").string()},
      {"/elsewhere/file.shw", "/elsewhere/file.shw"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsPath(c.native), c.windows) << c.native;
  }
  // Mapping to Windows form and back returns the same native path.
  EXPECT_EQ(NativePath(WindowsPath(Drive('F') / "x" / "y.shw")),
            Drive('F') / "x" / "y.shw");
}

TEST_F(DrivesTest, MarkerFileAndFallBacks) {
  // This fallback is used whenever neither marker yields a usable drive and folder.
  const InstallLocation fallback{"C", "\\Velgrin\\Farn6"};
  EXPECT_EQ(DefaultInstallLocation(), fallback);
  EXPECT_EQ(MarkerFile(), Drive('C') / "Velgrin" / "Stndfr6.whr");
  // The letter in the drive argument is upper-cased to choose the folder.
  EXPECT_EQ(MarkerFile("e:"), Drive('E') / "Velgrin" / "Stndfr6.whr");

  fs::create_directories(Drive('E') / "Work");
  // Only the first line counts, ended by CRLF, LF or the end of the file. The drive must be one
  // letter A-Z and the folder longer than one character, or that marker is rejected.
  struct Case {
    const char* what;
    std::optional<std::string> c_marker;  // nullopt: no marker on C:
    std::optional<std::string> e_marker;  // the current directory's drive
    InstallLocation expected;
  } cases[] = {
      {"marker names the folder",
       "D:\\Work\\Soil\r\n",
       std::nullopt,
       {"D", "\\Work\\Soil"}},
      {"LF and a second line",
       "D:\\Work\nC:\\Other\n",
       std::nullopt,
       {"D", "\\Work"}},
      {"no line end", "D:\\Work", std::nullopt, {"D", "\\Work"}},
      {"folder missing", "D:\r\n", std::nullopt, fallback},
      {"folder of one character", "D:\\\r\n", std::nullopt, fallback},
      {"empty marker", "", std::nullopt, fallback},
      {"empty first line", "\r\nD:\\Work\r\n", std::nullopt, fallback},
      {"no marker anywhere", std::nullopt, std::nullopt, fallback},
      // A drive must be one letter A-Z; anything else names no drive.
      {"digit drive", "1:\\Work\r\n", std::nullopt, fallback},
      {"blank drive", " :\\Work\r\n", std::nullopt, fallback},
      {"double-byte drive", Sjis("表:\\Work") + "\r\n", std::nullopt, fallback},
      {"short marker, current drive's marker",
       "D:",
       "F:\\Farn\r\n",
       {"F", "\\Farn"}},
      {"no marker, current drive's marker",
       std::nullopt,
       "F:\\Farn\r\n",
       {"F", "\\Farn"}},
      {"C marker wins over current drive's",
       "D:\\Work\r\n",
       "F:\\Farn\r\n",
       {"D", "\\Work"}},
      {"current drive's marker bad too", std::nullopt, "F\r\n", fallback},
      {"Japanese folder",
       Sjis("D:\\地盤\\表") + "\r\n",
       std::nullopt,
       {"D", Sjis("\\地盤\\表")}},
  };
  // Makes E: the current drive, whose marker the later cases fall back to.
  ScopedCurrentPath cwd(Drive('E') / "Work");
  for (const auto& c : cases) {
    // Both marker folders are cleared before each case, so a marker written for an earlier case
    // cannot decide this one.
    fs::remove_all(Drive('C') / "Velgrin");
    fs::remove_all(Drive('E') / "Velgrin");
    if (c.c_marker) WriteMarker('C', *c.c_marker);
    if (c.e_marker) WriteMarker('E', *c.e_marker);
    EXPECT_EQ(FindInstallLocation(), c.expected) << c.what;
  }
}

TEST_F(DrivesTest, CurrentDirectoryOutsideTheDrivesMeansTheWindowsDrive) {
  ScratchDir elsewhere;
  ScopedCurrentPath cwd(elsewhere.path());
  // A current directory outside the root counts as drive C:.
  EXPECT_EQ(CurrentDirectoryDrive(), "C:");
  fs::create_directories(Drive('G') / "x");
  ScopedCurrentPath cwd_g(Drive('G') / "x");
  EXPECT_EQ(CurrentDirectoryDrive(), "G:");
}

TEST_F(DrivesTest, FilesAreFoundWhateverTheirCase) {
  const InstallLocation location{"D", "\\Farn6"};
  const fs::path root = Drive('D') / "Farn6";
  fs::create_directories(root);
  EXPECT_EQ(location.NativeRoot(), root);
  EXPECT_EQ(location.Root(), "D:\\Farn6");
  EXPECT_EQ(location.WindowsFile("Sys.ndx"), "D:\\Farn6\\Sys.ndx");
  // Missing: the name as given, so a later write creates it so.
  EXPECT_EQ(location.File("Sys.ndx"), root / "Sys.ndx");
  // Once an upper-case file exists, File and FindIgnoringCase return it instead of the given
  // spelling.
  WriteWholeFile(root / "SYS.NDX", "300\r\n");
  EXPECT_EQ(location.File("Sys.ndx"), root / "SYS.NDX");
  EXPECT_EQ(FindIgnoringCase(root, "sys.Ndx"), root / "SYS.NDX");
  // An exact match wins over another spelling.
  WriteWholeFile(root / "Sys.ndx", "300\r\n");
  EXPECT_EQ(location.File("Sys.ndx"), root / "Sys.ndx");
  // A missing folder is not an error: the name is simply joined onto it.
  EXPECT_EQ(FindIgnoringCase(root / "missing-folder", "a.txt"),
            root / "missing-folder" / "a.txt");
}

TEST(FolderMemoryTest, TwoLinesSecondCarried) {
  ScratchDir dir;
  const fs::path file = dir / "FileV.ndx";
  // A missing file gives empty folder and carried lines.
  FolderMemory missing = ReadFolderMemory(file);
  EXPECT_EQ(missing.folder, "");
  EXPECT_EQ(missing.carried, "");

  WriteWholeFile(file, "D:\\Data\n");
  EXPECT_EQ(ReadFolderMemory(file).folder, "D:\\Data");
  EXPECT_EQ(ReadFolderMemory(file).carried, "");

  // The file is written with CRLF line ends, keeps the second line as given, and stores the bytes
  // from Sjis unchanged.
  ASSERT_TRUE(WriteFolderMemory(file, {Sjis("D:\\表"), "keep me"}));
  EXPECT_EQ(ReadWholeFile(file), Sjis("D:\\表") + "\r\nkeep me\r\n");
  EXPECT_EQ(ReadFolderMemory(file).carried, "keep me");
}

class SeedTest : public ::testing::Test {
 protected:
  // The default content has two files at the top and one in a subfolder, three in all, which is
  // what a fresh seed copies.
  SeedTest() {
    fs::create_directories(content_.path() / "Jbptn");
    WriteWholeFile(content_ / "Sys.ndx", "default sys");
    WriteWholeFile(content_ / "M.mst", "default engineers");
    WriteWholeFile(content_.path() / "Jbptn" / "a.bmp", "BM");
  }
  ScratchDir content_, target_;
};

TEST_F(SeedTest, FillsWhatIsMissingAndNeverOverwrites) {
  const fs::path root = target_.path() / "C" / "Velgrin" / "Farn6";
  // These user files differ in case from the defaults, and seeding must still treat them as
  // present.
  fs::create_directories(root / "JBPTN");
  WriteWholeFile(root / "SYS.NDX", "user settings");
  WriteWholeFile(root / "JBPTN" / "A.BMP", "user bitmap");

  SeedResult first = SeedInstallFolder(root, content_.path());
  EXPECT_TRUE(first.ok());
  EXPECT_EQ(first.copied, 1);  // only M.mst was missing
  EXPECT_EQ(ReadWholeFile(root / "SYS.NDX"), "user settings");
  // This passes when Sys.ndx is absent, or when it is the same file as SYS.NDX as on a
  // case-insensitive filesystem. Only a separate second copy fails it.
  EXPECT_FALSE(fs::exists(root / "Sys.ndx") &&
               !fs::equivalent(root / "Sys.ndx", root / "SYS.NDX"));
  EXPECT_EQ(ReadWholeFile(root / "JBPTN" / "A.BMP"), "user bitmap");
  EXPECT_EQ(ReadWholeFile(root / "M.mst"), "default engineers");

  WriteWholeFile(root / "M.mst", "edited");
  SeedResult again = SeedInstallFolder(root, content_.path());
  EXPECT_TRUE(again.ok());
  EXPECT_EQ(again.copied, 0);
  EXPECT_EQ(ReadWholeFile(root / "M.mst"), "edited");

  // A file removed from a folder that exists in another case comes back
  // into that folder.
  fs::remove(root / "JBPTN" / "A.BMP");
  // The missing file returns to the existing JBPTN folder under the default spelling a.bmp, and no
  // second Jbptn folder is made.
  SeedResult restored = SeedInstallFolder(root, content_.path());
  EXPECT_EQ(restored.copied, 1);
  EXPECT_EQ(ReadWholeFile(root / "JBPTN" / "a.bmp"), "BM");
  EXPECT_FALSE(fs::exists(root / "Jbptn"));
}

TEST_F(SeedTest, CreatesAFreshFolder) {
  const fs::path root = target_.path() / "D" / "New" / "Farn6";
  SeedResult result = SeedInstallFolder(root, content_.path());
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.copied, 3);
  EXPECT_EQ(ReadWholeFile(root / "Jbptn" / "a.bmp"), "BM");
}

TEST_F(SeedTest, FailuresAreReported) {
  // A missing content folder fails the seed.
  EXPECT_FALSE(SeedInstallFolder(target_ / "x", content_ / "missing").ok());
  WriteWholeFile(target_ / "file", "not a folder");
  // A file where the install folder should be fails the seed, copies nothing and is left
  // unchanged.
  const SeedResult blocked =
      SeedInstallFolder(target_ / "file", content_.path());
  EXPECT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.copied, 0);
  EXPECT_EQ(ReadWholeFile(target_ / "file"), "not a folder");
}

}  // namespace
}  // namespace farn6
