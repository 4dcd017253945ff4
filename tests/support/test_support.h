// Helpers shared by the tests: scratch folders and CP932 literals.
#ifndef FARN6_TESTS_SUPPORT_TEST_SUPPORT_H_
#define FARN6_TESTS_SUPPORT_TEST_SUPPORT_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace farn6::testing {

// A fresh empty folder under the system temp dir, removed on destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const {
    return path_ / std::string(name);
  }

 private:
  std::filesystem::path path_;
};

// UTF-8 source text to CP932 bytes (tests write Japanese as UTF-8).
std::string Sjis(std::string_view utf8);

// The names of the files in `dir`, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& dir);

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The source tree (resources/, samples/).
std::filesystem::path SourceDir();

// Standard output of a shell command (pdfinfo, pdftotext, pdffonts); empty
// when it cannot run. Its error output is left to the terminal.
std::string ShellOutput(const std::string& command);
// A path quoted for the shell.
std::string Quoted(const std::filesystem::path& path);

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SUPPORT_TEST_SUPPORT_H_
