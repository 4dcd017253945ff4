// Saving without risk to the previous file: the bytes go to a temporary
// file in the same folder, are flushed to disk, and the temporary file is
// renamed over the target.
//
// Temporary files are named ".farn6-<process id>-<six characters>.tmp",
// short enough beside a target of any name the folder allows. Ones that a
// killed writer left behind are removed when the folder is next written.
#ifndef FARN6_COMMON_INSTALL_SAFE_FILE_H_
#define FARN6_COMMON_INSTALL_SAFE_FILE_H_

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace farn6 {

// False on any failure; the old file is then untouched and the temporary
// file removed. A symbolic link is followed, so the linked file is replaced.
// An existing target keeps its permission bits; a read-only one is not
// replaced (false).
bool WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view bytes);
// The same, with the reason of a failure in `why` (cleared on success).
bool WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view bytes, std::error_code& why);

struct FileToWrite {
  std::filesystem::path path;
  std::string bytes;
};

// A set of files that belong together (the pages of one export): every
// file is written to its temporary file first and only then are they all
// renamed, so a failure before the renames leaves every older file as it
// was. `failed` gets the index of the file that could not be written.
// How a set of files reaches the disk before the renames: each temporary
// file flushed as it is written, or all of them with one flush of their file
// system (many small files, as when a folder is filled).
enum class FlushMode { kEachFile, kOnceForAll };

bool WriteFilesAtomically(const std::vector<FileToWrite>& files,
                          std::error_code& why, size_t* failed = nullptr,
                          FlushMode flush = FlushMode::kEachFile);

// A file another writer fills by its path (the PDF writer, one page at a
// time) that replaces its target only when complete: Open makes an empty
// temporary file beside the target, Commit flushes it to disk, gives it the
// target's permissions and renames it over the target. Dropped without a
// Commit, the temporary file is removed and the target stays as it was.
// Several of them committed one after another replace a set of files
// together: every temporary file is on disk before the first rename.
class StagedFile {
 public:
  StagedFile() = default;
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;
  StagedFile(const StagedFile&) = delete;
  ~StagedFile();

  // False with the reason when `path` cannot be replaced (a folder, a
  // read-only file) or no temporary file can be made beside it.
  bool Open(const std::filesystem::path& path, std::error_code& why);
  // The file to write; empty before Open.
  const std::filesystem::path& temporary() const { return temporary_; }
  // Writes `bytes` as the temporary file's whole content.
  bool Write(std::string_view bytes, std::error_code& why);
  // The temporary file flushed and given the target's permissions.
  bool Flush(std::error_code& why);
  // Renames the flushed file over the target.
  bool Rename(std::error_code& why);
  bool Commit(std::error_code& why) { return Flush(why) && Rename(why); }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
};

// A temporary file left by a killed writer: this long untouched, or a
// while untouched when its writer is no longer running.
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};
inline constexpr std::chrono::minutes kOrphanedTemporaryAge{1};

// Removes the stale temporary files of our own naming in `folder`: only
// regular files of this user, never anything else that looks like one.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace farn6

#endif  // FARN6_COMMON_INSTALL_SAFE_FILE_H_
