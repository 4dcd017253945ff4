#include "common/install/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// ".farn6-<pid>-XXXXXX.tmp": at most 25 bytes whatever the target's name,
// and the writer's process id tells a killed writer's leftovers apart.
constexpr std::string_view kTempPrefix = ".farn6-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kTempRandom = "XXXXXX";  // filled in by mkstemp
constexpr size_t kMaxPidDigits = 10;                // pid_t is 32 bits
constexpr mode_t kWriteBits = 0222;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kModeBits = 07777;

std::error_code LastError() { return {errno, std::generic_category()}; }

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

// The writer's process id when `name` is one of our temporary files,
// otherwise nothing.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) {
    return std::nullopt;
  }
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  // "<pid>-XXXXXX"
  if (name.size() < kTempRandom.size() + 2) return std::nullopt;
  const std::string_view random = name.substr(name.size() - kTempRandom.size());
  name.remove_suffix(kTempRandom.size());
  if (name.back() != '-') return std::nullopt;
  name.remove_suffix(1);
  for (char c : random) {
    if (!IsAsciiAlnum(c)) return std::nullopt;
  }
  if (name.empty() || name.size() > kMaxPidDigits || name.front() == '0') {
    return std::nullopt;
  }
  long long pid = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  if (pid > INT_MAX) return std::nullopt;
  return static_cast<pid_t>(pid);
}

bool ProcessRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The file a write replaces (a link's target), or nothing with the reason.
std::optional<fs::path> ResolveTarget(const fs::path& path,
                                      std::error_code& why) {
  std::error_code ec;
  fs::path target = path;
  // Replace what a link points at, not the link itself.
  if (fs::is_symlink(target, ec)) {
    target = fs::weakly_canonical(target, why);
    if (why) return std::nullopt;
  }
  if (fs::is_directory(target, ec)) {
    why = std::make_error_code(std::errc::is_a_directory);
    return std::nullopt;
  }
  // A file the user made read-only is not replaced: the rename would get
  // past what writing into the file itself could not.
  struct stat existing;
  if (::stat(target.c_str(), &existing) == 0 &&
      ((existing.st_mode & kWriteBits) == 0 ||
       ::access(target.c_str(), W_OK) != 0)) {
    why = std::make_error_code(std::errc::permission_denied);
    return std::nullopt;
  }
  return target;
}

// A new, empty temporary file beside `target`: its open descriptor and
// name, or nothing.
std::optional<std::pair<int, std::string>> MakeTemporary(const fs::path& target,
                                                         std::error_code& why) {
  std::string temp =
      (FolderOf(target) /
       (std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
        std::string(kTempRandom) + std::string(kTempSuffix)))
          .string();
  const int fd = ::mkstemps(temp.data(), static_cast<int>(kTempSuffix.size()));
  if (fd < 0) {
    why = LastError();
    return std::nullopt;
  }
  return std::make_pair(fd, std::move(temp));
}

// Gives the open temporary file the mode the target has (or a new file's)
// and flushes it to disk when `flush` says so; closes it either way.
bool FinishTemporary(int fd, const fs::path& target, bool flush,
                     std::error_code& why) {
  bool ok = true;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    ok = ::fchmod(fd, st.st_mode & kModeBits) == 0;
  } else {
    // A new file gets the usual mode (mkstemps makes it 0600).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ::fchmod(fd, kNewFileMode & ~mask) == 0;
  }
  ok = ok && (!flush || ::fsync(fd) == 0);
  if (!ok) why = LastError();
  if (::close(fd) != 0 && ok) {
    why = LastError();
    ok = false;
  }
  return ok;
}

// The bytes in a new temporary file beside `target`, flushed to disk when
// `flush` says so, and with the mode the target has (or a new file's); its
// name, or nothing.
std::optional<std::string> WriteTemporary(const fs::path& target,
                                          std::string_view bytes, bool flush,
                                          std::error_code& why) {
  std::optional<std::pair<int, std::string>> temp = MakeTemporary(target, why);
  if (!temp) return std::nullopt;
  const auto& [fd, name] = *temp;
  if (!WriteAll(fd, bytes)) {
    why = LastError();
    ::close(fd);
    ::unlink(name.c_str());
    return std::nullopt;
  }
  if (!FinishTemporary(fd, target, flush, why)) {
    ::unlink(name.c_str());
    return std::nullopt;
  }
  return temp->second;
}

struct Pending {
  const fs::path* path;
  std::string_view bytes;
};

// Flushes every file written on the file system that holds `folder`.
bool SyncFileSystemOf(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::syncfs(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteAllAtomically(const std::vector<Pending>& files, std::error_code& why,
                        size_t* failed, FlushMode flush) {
  why.clear();
  std::vector<fs::path> targets;
  std::vector<std::string> temps;
  std::vector<fs::path> folders;
  const auto fail = [&](size_t index, size_t first_temp) {
    for (size_t t = first_temp; t < temps.size(); ++t) {
      ::unlink(temps[t].c_str());
    }
    if (failed) *failed = index;
    return false;
  };
  for (size_t i = 0; i < files.size(); ++i) {
    const std::optional<fs::path> target = ResolveTarget(*files[i].path, why);
    if (!target) return fail(i, 0);
    const fs::path folder = FolderOf(*target);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      RemoveStaleTemporaryFiles(folder);
      folders.push_back(folder);
    }
    std::optional<std::string> temp = WriteTemporary(
        *target, files[i].bytes, flush == FlushMode::kEachFile, why);
    if (!temp) return fail(i, 0);
    targets.push_back(*target);
    temps.push_back(std::move(*temp));
  }
  // Every file is on disk before the first rename, so a crash never leaves
  // a target with missing bytes.
  if (flush == FlushMode::kOnceForAll && !folders.empty()) {
    for (const fs::path& folder : folders) {
      if (!SyncFileSystemOf(folder)) {
        why = LastError();
        return fail(0, 0);
      }
    }
  }
  for (size_t i = 0; i < temps.size(); ++i) {
    if (::rename(temps[i].c_str(), targets[i].c_str()) != 0) {
      why = LastError();
      return fail(i, i);
    }
  }
  for (const fs::path& folder : folders) SyncFolder(folder);
  return true;
}

}  // namespace

void RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  const std::time_t now = std::time(nullptr);
  const auto seconds = [](std::chrono::minutes age) {
    return static_cast<std::time_t>(
        std::chrono::duration_cast<std::chrono::seconds>(age).count());
  };
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return;
    const fs::path& entry = it->path();
    const std::optional<pid_t> writer =
        TemporaryWriter(entry.filename().string());
    if (!writer) continue;
    struct stat st;
    if (::lstat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid()) {
      continue;
    }
    const std::time_t untouched = now - st.st_mtime;
    const bool stale = untouched > seconds(kStaleTemporaryAge) ||
                       (untouched > seconds(kOrphanedTemporaryAge) &&
                        !ProcessRunning(*writer));
    if (stale) ::unlink(entry.c_str());
  }
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)) {
  other.temporary_.clear();
}

StagedFile::~StagedFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool StagedFile::Open(const fs::path& path, std::error_code& why) {
  why.clear();
  const std::optional<fs::path> target = ResolveTarget(path, why);
  if (!target) return false;
  RemoveStaleTemporaryFiles(FolderOf(*target));
  std::optional<std::pair<int, std::string>> temp = MakeTemporary(*target, why);
  if (!temp) return false;
  ::close(temp->first);
  target_ = *target;
  temporary_ = temp->second;
  return true;
}

bool StagedFile::Write(std::string_view bytes, std::error_code& why) {
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) {
    why = LastError();
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (!ok) why = LastError();
  if (::close(fd) != 0 && ok) {
    why = LastError();
    ok = false;
  }
  return ok;
}

bool StagedFile::Flush(std::error_code& why) {
  const int fd = ::open(temporary_.c_str(), O_RDWR);
  if (fd < 0) {
    why = LastError();
    return false;
  }
  return FinishTemporary(fd, target_, /*flush=*/true, why);
}

bool StagedFile::Rename(std::error_code& why) {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    why = LastError();
    return false;
  }
  temporary_.clear();
  SyncFolder(FolderOf(target_));
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code why;
  return WriteFileAtomically(path, bytes, why);
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes,
                         std::error_code& why) {
  return WriteAllAtomically({{&path, bytes}}, why, nullptr,
                            FlushMode::kEachFile);
}

bool WriteFilesAtomically(const std::vector<FileToWrite>& files,
                          std::error_code& why, size_t* failed,
                          FlushMode flush) {
  std::vector<Pending> pending;
  pending.reserve(files.size());
  for (const FileToWrite& file : files)
    pending.push_back({&file.path, file.bytes});
  return WriteAllAtomically(pending, why, failed, flush);
}

}  // namespace farn6
