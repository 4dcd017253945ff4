#include "common/install/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// Names up to the folder's 255-byte limit save; the temporary name never
// grows with the target's.
TEST(SafeFileTest, NamesUpToTheLimitSave) {
  for (const size_t length : {1u, 200u, 243u, 244u, 250u, 255u}) {
    ScratchDir dir;
    const fs::path file = dir / std::string(length, 'n');
    std::error_code why;
    EXPECT_TRUE(WriteFileAtomically(file, "data", why))
        << length << ": " << why.message();
    EXPECT_EQ(ReadWholeFile(file), "data") << length;
    EXPECT_EQ(OtherEntries(dir.path(), file), 0) << length;
    // A page set of such names too.
    const fs::path other = dir / std::string(length, 'm');
    ASSERT_TRUE(WriteFilesAtomically({{file, "1"}, {other, "2"}}, why))
        << length << ": " << why.message();
    EXPECT_EQ(ReadWholeFile(other), "2") << length;
  }
}

// Each failure says why, in terms the system gives.
TEST(SafeFileTest, FailuresGiveTheReason) {
  ScratchDir dir;
  fs::create_directories(dir / "folder.shw");
  WriteWholeFile(dir / "plain", "p");
  WriteWholeFile(dir / "locked.shw", "old");
  fs::permissions(dir / "locked.shw", static_cast<fs::perms>(0444));
  struct Case {
    fs::path path;
    std::errc why;
  };
  const Case cases[] = {
      {dir / "folder.shw", std::errc::is_a_directory},
      {dir / "locked.shw", std::errc::permission_denied},
      {dir / "missing" / "a.shw", std::errc::no_such_file_or_directory},
      {dir / "plain" / "a.shw", std::errc::not_a_directory},
      {dir / std::string(256, 'n'), std::errc::filename_too_long},
  };
  for (const Case& c : cases) {
    std::error_code why;
    EXPECT_FALSE(WriteFileAtomically(c.path, "x", why)) << c.path;
    EXPECT_EQ(why, std::make_error_code(c.why))
        << c.path << ": " << why.message();
  }
  EXPECT_EQ(ReadWholeFile(dir / "locked.shw"), "old");
  EXPECT_EQ(testing::FileNames(dir.path()),
            (std::vector<std::string>{"folder.shw", "locked.shw", "plain"}));
  // A success clears an earlier reason.
  std::error_code why = std::make_error_code(std::errc::io_error);
  EXPECT_TRUE(WriteFileAtomically(dir / "new.shw", "x", why));
  EXPECT_FALSE(why);
}

// A set is replaced whole or not at all: a target that cannot be written
// anywhere in it keeps every older file byte for byte and leaves no
// temporary file.
TEST(SafeFileTest, FileSetReplacesAllOrNothing) {
  struct Case {
    const char* name;
    size_t blocked;  // index of the target that cannot be written
    bool folder;     // a folder squats on it; otherwise it is read-only
  };
  const Case cases[] = {
      {"first is a folder", 0, true},
      {"middle is a folder", 1, true},
      {"last is read-only", 2, false},
  };
  // Flushed file by file or all at once, the set behaves the same.
  for (const FlushMode flush : {FlushMode::kEachFile, FlushMode::kOnceForAll}) {
    for (const Case& c : cases) {
      ScratchDir dir;
      std::vector<FileToWrite> files;
      for (int i = 1; i <= 3; ++i) {
        const fs::path page = dir / ("p-" + std::to_string(i) + ".png");
        files.push_back({page, "new " + std::to_string(i)});
      }
      for (size_t i = 0; i < files.size(); ++i) {
        if (i == c.blocked && c.folder) {
          fs::create_directories(files[i].path);
          continue;
        }
        WriteWholeFile(files[i].path, "old " + std::to_string(i + 1));
      }
      if (!c.folder) {
        fs::permissions(files[c.blocked].path, static_cast<fs::perms>(0444));
      }
      const std::vector<std::string> before = testing::FileNames(dir.path());
      std::error_code why;
      size_t failed = 99;
      EXPECT_FALSE(WriteFilesAtomically(files, why, &failed, flush)) << c.name;
      EXPECT_EQ(failed, c.blocked) << c.name;
      EXPECT_TRUE(why) << c.name;
      for (size_t i = 0; i < files.size(); ++i) {
        if (i == c.blocked && c.folder) continue;
        EXPECT_EQ(ReadWholeFile(files[i].path), "old " + std::to_string(i + 1))
            << c.name << " " << i;
      }
      EXPECT_EQ(testing::FileNames(dir.path()), before) << c.name;
    }
    ScratchDir dir;
    WriteWholeFile(dir / "a", "old a");
    fs::create_directories(dir / "sub");
    std::error_code why;
    ASSERT_TRUE(WriteFilesAtomically(
        {{dir / "a", "new a"}, {dir / "b", "b"}, {dir / "sub" / "c", "c"}}, why,
        nullptr, flush));
    EXPECT_EQ(ReadWholeFile(dir / "a"), "new a");
    EXPECT_EQ(ReadWholeFile(dir / "b"), "b");
    EXPECT_EQ(ReadWholeFile(dir / "sub" / "c"), "c");
    EXPECT_EQ(testing::FileNames(dir.path()),
              (std::vector<std::string>{"a", "b", "sub"}));
    EXPECT_EQ(testing::FileNames(dir / "sub"), std::vector<std::string>{"c"});
  }
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// What a writer killed part way leaves behind goes at the next write into
// the folder, once it is stale; the writer's own fresh files and anything
// that only looks like ours stay.
TEST(SafeFileTest, StaleTemporaryFilesOfOursAreRemoved) {
  ScratchDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getpid());
  const auto ago = [](std::chrono::minutes age) {
    return fs::file_time_type::clock::now() - age;
  };
  const auto just_now = std::chrono::minutes(0);
  const auto recently = kOrphanedTemporaryAge + std::chrono::minutes(1);
  const auto long_ago = kStaleTemporaryAge + std::chrono::minutes(1);
  struct Case {
    std::string name;
    std::chrono::minutes age;
    bool removed;
  };
  const std::vector<Case> cases = {
      {".farn6-" + ended + "-a1B2c3.tmp", recently, true},
      {".farn6-" + running + "-a1B2c3.tmp", long_ago, true},
      {".farn6-" + ended + "-Zz9yY8.tmp", just_now, false},
      {".farn6-" + running + "-d4E5f6.tmp", recently, false},
      {"farn6-" + ended + "-a1B2c3.tmp", long_ago, false},
      {".farn6-" + ended + "-a1B2c3.tmp.bak", long_ago, false},
      {".farn6-" + ended + "-a1B2c.tmp", long_ago, false},
      {".farn6-" + ended + "-a1B2c!.tmp", long_ago, false},
      {".farn6-x" + ended + "-a1B2c3.tmp", long_ago, false},
      {".farn6--a1B2c3.tmp", long_ago, false},
      {".farn6-0" + ended + "-a1B2c3.tmp", long_ago, false},
      {".farn6-99999999999-a1B2c3.tmp", long_ago, false},
  };
  for (const Case& c : cases) {
    WriteWholeFile(dir / c.name, "leftover");
    fs::last_write_time(dir / c.name, ago(c.age));
  }
  // A folder and a link under our naming are never touched, nor what the
  // link points at.
  const fs::path folder = dir / (".farn6-" + ended + "-f0LdEr.tmp");
  fs::create_directories(folder / "inside");
  fs::last_write_time(folder, ago(long_ago));
  WriteWholeFile(dir / "target", "user");
  const fs::path link = dir / (".farn6-" + ended + "-l1Nk00.tmp");
  fs::create_symlink(dir / "target", link);
  fs::last_write_time(dir / "target", ago(long_ago));
  const struct timespec old_times[2] = {{0, UTIME_OMIT}, {1, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, link.c_str(), old_times, AT_SYMLINK_NOFOLLOW),
            0);

  ASSERT_TRUE(WriteFileAtomically(dir / "sheet.shw", "saved"));
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
  }
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(dir / "target"), "user");
  EXPECT_EQ(ReadWholeFile(dir / "sheet.shw"), "saved");
}

// A file written by another writer through its path replaces the target
// only when committed; dropped, it leaves the target and no trace.
TEST(SafeFileTest, StagedFileReplacesItsTargetOnlyWhenCommitted) {
  ScratchDir dir;
  const fs::path file = dir / "chart.pdf";
  WriteWholeFile(file, "old");
  fs::permissions(file, static_cast<fs::perms>(0640));
  std::error_code why;
  {
    StagedFile dropped;
    ASSERT_TRUE(dropped.Open(file, why)) << why.message();
    WriteWholeFile(dropped.temporary(), "half");
  }
  EXPECT_EQ(ReadWholeFile(file), "old");
  EXPECT_EQ(OtherEntries(dir.path(), file), 0);

  StagedFile staged;
  ASSERT_TRUE(staged.Open(file, why));
  EXPECT_EQ(staged.temporary().parent_path(), dir.path());
  ASSERT_TRUE(staged.Write("new", why));
  EXPECT_EQ(ReadWholeFile(file), "old");
  ASSERT_TRUE(staged.Commit(why)) << why.message();
  EXPECT_EQ(ReadWholeFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
  EXPECT_EQ(OtherEntries(dir.path(), file), 0);

  // What cannot be replaced is refused before anything is written.
  fs::create_directories(dir / "folder.pdf");
  StagedFile folder;
  EXPECT_FALSE(folder.Open(dir / "folder.pdf", why));
  EXPECT_EQ(why, std::make_error_code(std::errc::is_a_directory));
  fs::permissions(file, static_cast<fs::perms>(0444));
  StagedFile read_only;
  EXPECT_FALSE(read_only.Open(file, why));
  EXPECT_EQ(why, std::make_error_code(std::errc::permission_denied));
  EXPECT_EQ(OtherEntries(dir.path(), file), 1);  // the folder
}

}  // namespace
}  // namespace farn6
