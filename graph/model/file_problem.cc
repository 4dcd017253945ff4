#include "graph/model/file_problem.h"

#include <string>
#include <system_error>

#include "common/text/line_reader.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

std::string Shown(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

Message UnreadableFileMessage(const fs::path& path) {
  const std::string shown = Shown(path);
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status))
    return Message::Numbered(grf_string::kPathIsFolder, shown);
  if (fs::exists(status) && !fs::is_regular_file(status))
    return Message::Numbered(grf_string::kNotARegularFile, shown);
  if (!fs::exists(status)) {
    // A link that loops is there but leads to no file.
    std::error_code link_ec;
    if (ec && ec != std::errc::no_such_file_or_directory &&
        fs::is_symlink(fs::symlink_status(path, link_ec)))
      return Message::Numbered(grf_string::kNotARegularFile, shown);
    return Message::Numbered(grf_string::kFileNotFound, shown);
  }
  if (CheckFileToRead(path) == FileToRead::kTooLarge)
    return Message::Numbered(grf_string::kFileTooLarge,
                             std::to_string(kMaxReadFileBytes >> 20))
        .WithDetail(shown);
  return Message::Numbered(grf_string::kCannotReadFile, shown);
}

}  // namespace farn6
