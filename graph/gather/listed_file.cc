#include "graph/gather/listed_file.h"

#include <system_error>

#include "common/install/install_location.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "graph/gather/delivery_source.h"
#include "graph/model/file_problem.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

// The last name of a cell in either form, never cut at a trail byte 0x5C.
std::string CellFileName(std::string_view cell) {
  size_t start = 0;
  for (size_t i = 0; i < cell.size();) {
    const size_t len = Cp932CharLength(cell, i);
    if (len == 1 && (cell[i] == '\\' || cell[i] == '/')) start = i + 1;
    i += len;
  }
  return Cp932ToUtf8(cell.substr(start));
}

bool OnDisk(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Where a file missing at `listed` may have moved: the file of the same
// name in the document's folder, whatever its ASCII case. Only a file that
// is not there at all is looked for: a folder or an oversized file in its
// place is reported as it is.
std::optional<fs::path> MovedFile(const SheetSource& source,
                                  std::string_view cell,
                                  const fs::path& listed) {
  if (source.document_folder.empty()) return std::nullopt;
  const std::string name = CellFileName(cell);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  if (!source.read && OnDisk(listed)) return std::nullopt;
  const fs::path candidate =
      source.read ? source.document_folder / fs::path(name)
                  : FindIgnoringCase(source.document_folder, name);
  if (candidate.lexically_normal() == listed.lexically_normal())
    return std::nullopt;
  return candidate;
}

std::optional<std::string> Read(const SheetSource& source,
                                const fs::path& path) {
  return source.read ? source.read(path) : ReadFileBytes(path);
}

// What was read at `path`: a boring file of a delivery is gathered as the
// sheet made of it.
SourceOutcome Take(const fs::path& path, std::string read, std::string& bytes,
                   Messages& messages) {
  if (IsListedDeliveryFile(path)) {
    std::optional<std::string> sheet = DeliverySheetText(path, read, messages);
    if (!sheet) return SourceOutcome::kSkipped;
    read = std::move(*sheet);
  }
  bytes = std::move(read);
  return SourceOutcome::kRead;
}

}  // namespace

SourceOutcome ReadListedFile(const SheetSource& source, std::string_view cell,
                             fs::path& path, std::string& bytes,
                             Messages& messages) {
  const fs::path listed = ListedFilePath(cell, source.document_folder);
  for (;;) {
    path = listed;
    if (std::optional<std::string> read = Read(source, listed))
      return Take(listed, std::move(*read), bytes, messages);
    if (const std::optional<fs::path> moved = MovedFile(source, cell, listed)) {
      if (std::optional<std::string> read = Read(source, *moved)) {
        path = *moved;
        messages.push_back(
            Message::Numbered(grf_string::kReadFromDocumentFolder,
                              PathForMessage(*moved))
                .WithDetail(Cp932ToUtf8(cell)));
        return Take(*moved, std::move(*read), bytes, messages);
      }
    }
    if (!source.ask_retry) {
      messages.push_back(source.read
                             ? Message::Numbered(grf_string::kFileNotFound,
                                                 PathForMessage(listed))
                             : UnreadableFileMessage(listed));
      return SourceOutcome::kSkipped;
    }
    if (!source.ask_retry(listed)) return SourceOutcome::kCancelled;
  }
}

fs::path ListedFilePath(std::string_view cell,
                        const fs::path& document_folder) {
  return NativePath(cell, document_folder);
}

std::optional<fs::path> LocateListedFile(std::string_view cell,
                                         const fs::path& document_folder) {
  const fs::path listed = ListedFilePath(cell, document_folder);
  if (listed.empty()) return std::nullopt;
  if (OnDisk(listed)) return listed;
  SheetSource disk;
  disk.document_folder = document_folder;
  const std::optional<fs::path> moved = MovedFile(disk, cell, listed);
  if (moved && OnDisk(*moved)) return moved;
  return std::nullopt;
}

std::string ListedFileText(const fs::path& path) { return WindowsPath(path); }

std::string PathForMessage(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace farn6
