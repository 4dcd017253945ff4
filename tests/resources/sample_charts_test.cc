// The sample charts regather to themselves wherever the repository lies:
// their sheets are listed beside them, and what they carry is what the
// sheets give today.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graph/app/graph_command_line.h"
#include "graph/settings/graph_settings.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::SourceDir;

const char* const kCharts[] = {"alluvial_jacic.gfd", "water_content_depth.gfs",
                               "water_content.gfh"};
const char* const kSheets[] = {"alluvial_jacic.shw", "reclaimed_multi.shw",
                               "terrace_simple.shw"};

TEST(SampleChartsTest, EachRegathersUnchanged) {
  GraphSettings settings;
  ASSERT_TRUE(LoadGraphSettings(
                  SourceDir() / "resources" / "install" / "Sys2.ndx", settings)
                  .empty());
  // Where the repository lies, and a copy of the folder elsewhere.
  ScratchDir dir;
  fs::create_directories(dir / "copy");
  for (const char* name : kSheets)
    fs::copy_file(SourceDir() / "samples" / name, dir / "copy" / name);
  for (const char* name : kCharts) {
    SCOPED_TRACE(name);
    const fs::path sample = SourceDir() / "samples" / name;
    const std::string shipped = ReadWholeFile(sample);
    const RegatherCommandResult here =
        RegatherGraphDocument(sample, dir / name, settings);
    EXPECT_TRUE(here.ok) << here.error;
    EXPECT_EQ(here.report, "");
    EXPECT_EQ(ReadWholeFile(dir / name), shipped);

    const fs::path copy = dir / "copy" / name;
    fs::copy_file(sample, copy);
    const RegatherCommandResult there =
        RegatherGraphDocument(copy, copy, settings);
    EXPECT_TRUE(there.ok) << there.error;
    EXPECT_EQ(ReadWholeFile(copy), shipped);
  }
}

}  // namespace
}  // namespace farn6
