#include "common/text/line_reader.h"

#include <fstream>

#include "common/text/cp932_chars.h"

namespace farn6 {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // read() turns a failing read (a folder opened as a file) into badbit,
  // where an istreambuf_iterator would throw.
  std::string bytes;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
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
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMarkerLineMax) {
    // Never keep half of a double-byte character.
    line.resize(Cp932Prefix(line, kMarkerLineMax).size());
  }
  return line;
}

}  // namespace farn6
