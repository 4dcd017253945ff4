// What may include what: common code serves both programs and so knows
// neither; the graph program reads data sheets through the sheet's model,
// reader and registries only, never through the sheet program's views,
// dialogs or shell, and those depend on nothing else of the sheet program.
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

struct Rule {
  const char* folder;                  // sources under this folder
  const char* forbidden;               // may not include below this
  std::vector<std::string> permitted;  // except below these
  // Sources below a folder of this name are not bound (the register
  // dialogs live beside the registers but belong to the sheet program).
  const char* exempt_subfolder = nullptr;
};

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::vector<std::string> Offenders(const Rule& rule) {
  const fs::path root = testing::SourceDir();
  const std::regex project_include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> offenders;
  if (!fs::exists(root / rule.folder)) return offenders;
  for (const auto& entry :
       fs::recursive_directory_iterator(root / rule.folder)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file()) continue;
    if (p.extension() != ".h" && p.extension() != ".cc") continue;
    if (rule.exempt_subfolder != nullptr &&
        p.parent_path().filename() == rule.exempt_subfolder)
      continue;
    std::ifstream in(p);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, match, project_include)) continue;
      const std::string included = match[1];
      if (!StartsWith(included, rule.forbidden)) continue;
      bool permitted = false;
      for (const std::string& prefix : rule.permitted)
        permitted = permitted || StartsWith(included, prefix);
      if (!permitted)
        offenders.push_back(fs::relative(p, root).string() + ": " + line);
    }
  }
  return offenders;
}

TEST(IncludeRulesTest, EachFolderIncludesOnlyWhatItMay) {
  const Rule rules[] = {
      {"common", "sheet/", {}},
      {"common", "graph/", {}},
      {"graph",
       "sheet/",
       {"sheet/model/", "sheet/registry/", "sheet/delivery/"}},
      // The composition root depends on the chart modules, never the reverse;
      // what they all read is the model.
      {"graph/model", "graph/", {"graph/model/"}},
      {"graph/model", "sheet/", {"sheet/model/"}},
      // What the graph program links must not drag in the sheet program.
      {"sheet/model", "sheet/", {"sheet/model/"}},
      {"sheet/registry", "sheet/", {"sheet/model/", "sheet/registry/"}, "ui"},
      {"sheet/delivery",
       "sheet/",
       {"sheet/model/", "sheet/registry/", "sheet/delivery/"},
       "ui"},
  };
  for (const Rule& rule : rules) {
    const std::vector<std::string> offenders = Offenders(rule);
    std::string all;
    for (const std::string& o : offenders) all += o + "\n";
    EXPECT_TRUE(offenders.empty())
        << rule.folder << " includes " << rule.forbidden << ":\n"
        << all;
  }
}

// Every graph module, present or future, but the composition root itself.
TEST(IncludeRulesTest, NoGraphModuleIncludesTheCompositionRoot) {
  const fs::path graph = testing::SourceDir() / "graph";
  int modules = 0;
  for (const auto& entry : fs::directory_iterator(graph)) {
    if (!entry.is_directory() || entry.path().filename() == "app") continue;
    ++modules;
    const std::string folder = "graph/" + entry.path().filename().string();
    const std::vector<std::string> offenders =
        Offenders({folder.c_str(), "graph/app/", {}});
    std::string all;
    for (const std::string& o : offenders) all += o + "\n";
    EXPECT_TRUE(offenders.empty()) << folder << " includes graph/app/:\n"
                                   << all;
  }
  EXPECT_GE(modules, 7);  // model, draw, gather and the rest were found
}

}  // namespace
}  // namespace farn6
