#include "common/install/safe_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::WriteWholeFile;

// Entries of a folder other than `keep`: a leftover temporary file shows.
int OtherEntries(const fs::path& dir, const fs::path& keep) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename() != keep.filename()) ++n;
  }
  return n;
}

TEST(SafeFileTest, WritesReplacesAndKeepsPermissions) {
  ScratchDir dir;
  const fs::path file = dir / "Sys.ndx";
  ASSERT_TRUE(WriteFileAtomically(file, "first\r\n"));
  EXPECT_EQ(ReadWholeFile(file), "first\r\n");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(file).permissions(),
            static_cast<fs::perms>(0666 & ~mask));

  fs::permissions(file, static_cast<fs::perms>(0640));
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(ReadWholeFile(file), "");
  EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
  EXPECT_EQ(OtherEntries(dir.path(), file), 0);
}

TEST(SafeFileTest, LinkedFileIsReplacedAndTheLinkStays) {
  ScratchDir dir;
  WriteWholeFile(dir / "real.shw", "old");
  fs::create_symlink(dir / "real.shw", dir / "link.shw");
  ASSERT_TRUE(WriteFileAtomically(dir / "link.shw", "new"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.shw"));
  EXPECT_EQ(ReadWholeFile(dir / "real.shw"), "new");
}

TEST(SafeFileTest, FailuresLeaveNothingBehind) {
  ScratchDir dir;
  // The target is a folder.
  fs::create_directories(dir / "sheet.shw" / "inner");
  EXPECT_FALSE(WriteFileAtomically(dir / "sheet.shw", "x"));
  EXPECT_TRUE(fs::is_directory(dir / "sheet.shw" / "inner"));
  // The folder is missing, or is a file.
  EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "a.shw", "x"));
  WriteWholeFile(dir / "plain", "p");
  EXPECT_FALSE(WriteFileAtomically(dir / "plain" / "a.shw", "x"));
  EXPECT_EQ(ReadWholeFile(dir / "plain"), "p");
  EXPECT_EQ(OtherEntries(dir.path(), dir / "sheet.shw"), 1);  // "plain"
}

// A read-only file stays as it is, even where renaming over it would work
// (a writable folder, or running as the superuser).
TEST(SafeFileTest, ReadOnlyFileIsNotReplaced) {
  ScratchDir dir;
  const fs::path file = dir / "kept.shw";
  WriteWholeFile(file, "protected");
  fs::permissions(file, static_cast<fs::perms>(0444));
  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadWholeFile(file), "protected");
  EXPECT_EQ(OtherEntries(dir.path(), file), 0);
  fs::permissions(file, static_cast<fs::perms>(0644));
  EXPECT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadWholeFile(file), "new");
}

// A write that fails part way (here the file-size limit; a full disk acts
// the same) keeps the previous file whole and removes the temporary file.
TEST(SafeFileTest, FailedWriteKeepsThePreviousFile) {
  ScratchDir dir;
  const fs::path file = dir / "sheet.shw";
  const std::string previous = "previous content\r\n";
  WriteWholeFile(file, previous);

  struct rlimit old_limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = WriteFileAtomically(file, std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadWholeFile(file), previous);
  EXPECT_EQ(OtherEntries(dir.path(), file), 0);
}

}  // namespace
}  // namespace farn6
