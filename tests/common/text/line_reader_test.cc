#include "common/text/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;
using Lines = std::vector<std::string>;

TEST(SplitLinesTest, LineEnds) {
  struct Case {
    std::string bytes;
    Lines lines;
    Lines with_ends;
  } cases[] = {
      {"", {}, {}},
      {"a\r\nb\r\n", {"a", "b"}, {"a\r\n", "b\r\n"}},
      {"a\nb\n", {"a", "b"}, {"a\n", "b\n"}},
      {"a\r\nb", {"a", "b"}, {"a\r\n", "b"}},  // last line unended
      {"a\n\r\n\nb", {"a", "", "", "b"}, {"a\n", "\r\n", "\n", "b"}},
      {"\r\n", {""}, {"\r\n"}},
      // A lone CR is no line end; only a CR right before the LF goes.
      {"a\rb\r\r\n", {"a\rb\r"}, {"a\rb\r\r\n"}},
      // A trail byte 0x5C or 0x0A-free double-byte text stays whole.
      {Sjis("表\r\nソ"),
       {Sjis("表"), Sjis("ソ")},
       {Sjis("表\r\n"), Sjis("ソ")}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
    EXPECT_EQ(SplitLinesKeepingEnds(c.bytes), c.with_ends) << c.bytes;
  }
}

TEST(SplitLinesTest, StripLineEnd) {
  struct Case {
    std::string line, stripped;
  } cases[] = {{"x\r\n", "x"}, {"x\n", "x"}, {"x", "x"},      {"x\r", "x\r"},
               {"\n", ""},     {"", ""},     {"x\n\n", "x\n"}};
  for (const auto& c : cases) EXPECT_EQ(StripLineEnd(c.line), c.stripped);
}

TEST(ReadLinesTest, MissingFileIsNotAnEmptyFile) {
  ScratchDir dir;
  EXPECT_FALSE(ReadLines(dir / "none.txt").has_value());
  EXPECT_FALSE(ReadFileBytes(dir / "none.txt").has_value());
  EXPECT_FALSE(ReadLines(dir.path()).has_value());  // a folder
  WriteWholeFile(dir / "empty.txt", "");
  ASSERT_TRUE(ReadLines(dir / "empty.txt").has_value());
  EXPECT_TRUE(ReadLines(dir / "empty.txt")->empty());
  // Long lines are read whole.
  const std::string long_line(5000, 'x');
  WriteWholeFile(dir / "long.txt", long_line + "\r\nend");
  EXPECT_EQ(*ReadLines(dir / "long.txt"), (Lines{long_line, "end"}));
}

// Devices, pipes and folders are no files of ours, and a file past the
// limit is refused before it is read, so nothing reads without end.
TEST(ReadFileBytesTest, OnlyRegularFilesUpToTheLimit) {
  ScratchDir dir;
  const std::filesystem::path at_limit = dir / "at-limit.shw";
  const std::filesystem::path over_limit = dir / "over-limit.shw";
  WriteWholeFile(at_limit, "");
  std::filesystem::resize_file(at_limit, kMaxReadFileBytes);
  WriteWholeFile(over_limit, "");
  std::filesystem::resize_file(over_limit, kMaxReadFileBytes + 1);
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  WriteWholeFile(dir / "small.txt", "a\r\n");
  std::filesystem::create_symlink(dir / "small.txt", dir / "link.txt");
  std::filesystem::create_symlink("/dev/zero", dir / "zero.txt");
  struct Case {
    std::filesystem::path path;
    FileToRead check;
  } cases[] = {
      {over_limit, FileToRead::kTooLarge},
      {at_limit, FileToRead::kOk},
      {dir / "small.txt", FileToRead::kOk},
      {dir / "link.txt", FileToRead::kOk},
      {dir / "missing.txt", FileToRead::kMissing},
      {dir.path(), FileToRead::kNotAFile},
      {dir / "pipe", FileToRead::kNotAFile},
      {"/dev/zero", FileToRead::kNotAFile},
      {dir / "zero.txt", FileToRead::kNotAFile},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(CheckFileToRead(c.path), c.check) << c.path;
    const std::optional<std::string> bytes = ReadFileBytes(c.path);
    ASSERT_EQ(bytes.has_value(), c.check == FileToRead::kOk) << c.path;
    ASSERT_EQ(ReadLines(c.path).has_value(), bytes.has_value()) << c.path;
  }
  EXPECT_EQ(ReadFileBytes(at_limit)->size(), kMaxReadFileBytes);
  EXPECT_EQ(*ReadFileBytes(dir / "link.txt"), "a\r\n");
}

TEST(ReadMarkerLineTest, FirstLineAtMost79Bytes) {
  const std::string a79(79, 'a');
  // 78 single bytes and a double-byte character would end at byte 80: the
  // character is dropped whole, never split.
  const std::string split = std::string(78, 'a') + Sjis("表");
  struct Case {
    std::string content;
    std::string line;
  } cases[] = {
      {"D:\\Work\\Soil\r\nsecond\r\n", "D:\\Work\\Soil"},
      {"D:\\Work\\Soil\nsecond", "D:\\Work\\Soil"},
      {"D:\\Work\\Soil", "D:\\Work\\Soil"},
      {"\r\nD:\\Work\r\n", ""},
      {"", ""},
      {a79 + "\r\n", a79},
      {a79 + "bcd\r\n", a79},
      {split + "\r\n", std::string(78, 'a')},
      {std::string(77, 'a') + Sjis("表") + "x",
       std::string(77, 'a') + Sjis("表")},
      {Sjis("D:\\表\\ソ") + "\r\n", Sjis("D:\\表\\ソ")},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    WriteWholeFile(dir / "m.whr", c.content);
    EXPECT_EQ(ReadMarkerLine(dir / "m.whr"), c.line) << c.content;
  }
  EXPECT_EQ(ReadMarkerLine(dir / "missing.whr"), "");
  EXPECT_EQ(ReadMarkerLine(dir.path()), "");
  // A marker that is a device or a pipe is no marker; neither is read.
  std::filesystem::create_symlink("/dev/zero", dir / "zero.whr");
  EXPECT_EQ(ReadMarkerLine(dir / "zero.whr"), "");
  ASSERT_EQ(::mkfifo((dir / "pipe.whr").c_str(), 0600), 0);
  EXPECT_EQ(ReadMarkerLine(dir / "pipe.whr"), "");
}

}  // namespace
}  // namespace farn6
