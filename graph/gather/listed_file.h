// Where the gatherings read the files a file list names. A cell keeps the
// path as the file was chosen: drive-letter form under the drive folders
// ("D:\Soil\b1.shw", read through the drive mapping), a native path
// elsewhere, or a path relative to the document ("..\sheets\b1.shw"). A
// document copied with its sheets to another machine or drive still finds
// them: a listed file that is not where its cell says is looked for by
// name, ASCII case ignored, in the document's own folder. The cell itself
// stays as it was until the user saves.
#ifndef FARN6_GRAPH_GATHER_LISTED_FILE_H_
#define FARN6_GRAPH_GATHER_LISTED_FILE_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/message.h"

namespace farn6 {

// Where a gathering gets the listed files from.
struct SheetSource {
  // The bytes of a file; empty when it cannot be read. Unset: the disk.
  std::function<std::optional<std::string>(const std::filesystem::path&)> read;
  // Asked when a file cannot be read (string 4014 with Retry and Cancel):
  // true reads again. Unset: the file is reported and skipped.
  std::function<bool(const std::filesystem::path&)> ask_retry;
  // The folder of the document the list belongs to: relative cells start
  // there, and a file missing where its cell says is looked for there.
  // Empty for a document never saved.
  std::filesystem::path document_folder;
};

enum class SourceOutcome { kRead, kSkipped, kCancelled };

// The bytes of the file cell `cell` names, through `source`, asking to
// retry as it says. `path` receives the file read, or the one that failed.
// A file found in the document's folder instead is named in `messages`
// (9100); a file that cannot be read says why (missing, a folder, not a
// regular file, too large). kCancelled: the user cancelled the retry
// question (already shown).
SourceOutcome ReadListedFile(const SheetSource& source, std::string_view cell,
                             std::filesystem::path& path, std::string& bytes,
                             Messages& messages);

// The native path a cell (CP932) names; a relative one from
// `document_folder`.
std::filesystem::path ListedFilePath(
    std::string_view cell, const std::filesystem::path& document_folder = {});

// The file a cell leads to on the disk: the path it names, else the file of
// its name in `document_folder`; none when neither is there.
std::optional<std::filesystem::path> LocateListedFile(
    std::string_view cell, const std::filesystem::path& document_folder);

// The cell a chosen file is stored as: drive-letter form under the drive
// folders, native elsewhere (CP932).
std::string ListedFileText(const std::filesystem::path& path);

// A path as a message shows it (UTF-8).
std::string PathForMessage(const std::filesystem::path& path);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_LISTED_FILE_H_
