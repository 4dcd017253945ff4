// Line input for the text files of the programs: CR LF and LF line ends,
// and a last line without any end.
#ifndef FARN6_COMMON_TEXT_LINE_READER_H_
#define FARN6_COMMON_TEXT_LINE_READER_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farn6 {

// The files the programs read are kilobytes. Anything larger is none of
// theirs, and reading it whole (a device, a huge log) would exhaust memory.
inline constexpr std::uintmax_t kMaxReadFileBytes = std::uintmax_t{64} << 20;

enum class FileToRead { kOk, kMissing, kNotAFile, kTooLarge };

// Whether `path` (links followed) is a regular file of at most
// kMaxReadFileBytes.
FileToRead CheckFileToRead(const std::filesystem::path& path);

// The whole file as bytes; nullopt when it cannot be opened or read, or
// CheckFileToRead refuses it.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Lines of `bytes` without their ends (a CR LF pair or a lone LF). A final
// line end does not start another line; an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view bytes);

// Each line as read, its end (CR LF or LF) still attached.
std::vector<std::string> SplitLinesKeepingEnds(std::string_view bytes);

// `line` without a trailing CR LF pair, else without a trailing LF.
std::string_view StripLineEnd(std::string_view line);

// The lines of a file (see SplitLines); nullopt when it cannot be opened.
std::optional<std::vector<std::string>> ReadLines(
    const std::filesystem::path& path);

// The first line of a file, at most 79 bytes, without its end; empty when
// the file cannot be opened or the line is empty.
inline constexpr size_t kMarkerLineMax = 79;
std::string ReadMarkerLine(const std::filesystem::path& path);

}  // namespace farn6

#endif  // FARN6_COMMON_TEXT_LINE_READER_H_
