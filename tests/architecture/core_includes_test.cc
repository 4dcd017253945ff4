// The model, file formats and drawing logic must build without Qt: a core
// source that includes a Qt header fails here before it can creep in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

// Checks only the path components below the source root, so a folder named ui or qt above the root
// does not exempt anything.
bool IsQtFolder(const fs::path& relative) {
  for (const auto& part : relative) {
    if (part == "ui" || part == "qt") return true;
  }
  return false;
}

TEST(ArchitectureTest, CoreSourcesIncludeNoQtHeader) {
  const fs::path root = testing::SourceDir();
  // This matches includes such as <QWidget> or <QtCore/...>, with blanks allowed before and after
  // the #.
  const std::regex qt_include(
      R"(^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/))");
  std::vector<std::string> offenders;
  int scanned = 0;
  for (const char* top : {"common", "sheet", "graph"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& p = entry.path();
      if (!entry.is_regular_file()) continue;
      if (p.extension() != ".h" && p.extension() != ".cc") continue;
      const fs::path relative = fs::relative(p, root);
      if (IsQtFolder(relative.parent_path())) continue;
      ++scanned;
      std::ifstream in(p);
      std::string line;
      while (std::getline(in, line)) {
        if (std::regex_search(line, qt_include)) {
          offenders.push_back(relative.string() + ": " + line);
        }
      }
    }
  }
  // Guards against a wrong source folder, which would scan nothing and pass with no offenders.
  EXPECT_GT(scanned, 0);
  // The failure message lists every offending file together with its include line.
  EXPECT_TRUE(offenders.empty()) << [&] {
    std::string all;
    for (const auto& o : offenders) all += o + "\n";
    return all;
  }();
}

}  // namespace
}  // namespace farn6
