#include "graph/app/graph_command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graph/model/graph_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::WriteWholeFile;

TEST(GraphCommandLineTest, JsonStringsEscapeWhatJsonMust) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "\"\""},
      {"plain", "\"plain\""},
      {"a\"b", "\"a\\\"b\""},
      {"C:\\data", "\"C:\\\\data\""},
      {"tab\there", "\"tab\\there\""},
      {"line\r\nbreak", "\"line\\r\\nbreak\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x1f\x7f", "\"\\u001f\\u007f\""},
      {"土性図", "\"土性図\""},  // UTF-8 stays as it is
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json);
}

TEST(GraphCommandLineTest, ConvertRefusesAndWritesNothing) {
  ScratchDir dir;
  GraphTables t;
  t.histogram.class_counts[1] = 3;
  const fs::path in = dir / "h.gfh";
  WriteWholeFile(in, FormatGraphDocument(t, ChartKind::kHistogram));
  WriteWholeFile(dir / "notes.gfd", "notes\r\n");
  struct Case {
    fs::path in, out;
    const char* error;
  };
  const Case cases[] = {
      {dir / "missing.gfh", dir / "a.gfh", "cannot read"},
      {dir / "notes.gfd", dir / "b.gfd", "cannot read"},
      {in, dir / "c.gfd", "cannot write"},  // not the histogram's extension
      {in, dir / "d.txt", "cannot write"},  // only a scatter plot takes txt
  };
  for (const Case& c : cases) {
    const GraphCommandResult result = ConvertGraphDocument(c.in, c.out);
    EXPECT_FALSE(result.ok) << c.out;
    EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
    EXPECT_FALSE(fs::exists(c.out)) << c.out;
  }
  const GraphCommandResult ok = ConvertGraphDocument(in, dir / "e.");
  EXPECT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ReadWholeFile(dir / "e.gfh"), ReadWholeFile(in));
}

}  // namespace
}  // namespace farn6
