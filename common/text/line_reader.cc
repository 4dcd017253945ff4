#include "common/text/line_reader.h"

#include <fstream>

#include "common/text/cp932_chars.h"

namespace farn6 {

FileToRead CheckFileToRead(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return FileToRead::kMissing;
  if (!std::filesystem::is_regular_file(status)) return FileToRead::kNotAFile;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return FileToRead::kMissing;
  return size > kMaxReadFileBytes ? FileToRead::kTooLarge : FileToRead::kOk;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  // Checked before opening: opening a pipe would wait for a writer.
  if (CheckFileToRead(path) != FileToRead::kOk) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // read() turns a failing read into badbit, where an istreambuf_iterator
  // would throw.
  std::string bytes;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    // The file may have grown since it was measured.
    if (bytes.size() > kMaxReadFileBytes) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::vector<std::string> SplitLinesKeepingEnds(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    const size_t end = lf == std::string_view::npos ? bytes.size() : lf + 1;
    lines.emplace_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines = SplitLinesKeepingEnds(bytes);
  for (auto& line : lines) line.resize(StripLineEnd(line).size());
  return lines;
}

std::string_view StripLineEnd(std::string_view line) {
  if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") {
    return line.substr(0, line.size() - 2);
  }
  if (!line.empty() && line.back() == '\n') {
    return line.substr(0, line.size() - 1);
  }
  return line;
}

std::optional<std::vector<std::string>> ReadLines(
    const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

std::string ReadMarkerLine(const std::filesystem::path& path) {
  if (CheckFileToRead(path) == FileToRead::kNotAFile) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // The rest of a long line is never needed: two bytes past the limit hold
  // a CR and tell whether the last kept byte starts a double-byte character.
  constexpr size_t kBytesNeeded = kMarkerLineMax + 2;
  std::string line;
  bool whole = false;
  for (char c; !whole && line.size() < kBytesNeeded;) {
    whole = !in.get(c) || c == '\n';
    if (!whole) line.push_back(c);
  }
  if (whole && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMarkerLineMax) {
    // Never keep half of a double-byte character.
    line.resize(Cp932Prefix(line, kMarkerLineMax).size());
  }
  return line;
}

}  // namespace farn6
