#include "graph/model/file_problem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "common/text/line_reader.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/regather.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::WriteWholeFile;

// A folder, a pipe, a link that loops and a file beyond what the program
// reads were all "ファイルが見つかりません": each now says what it is, both
// as the document to open and as a listed data sheet.
TEST(FileProblemTest, EachUnreadableFileSaysWhy) {
  ScratchDir dir;
  fs::create_directory(dir / "folder.gfs");
  ASSERT_EQ(::mkfifo((dir / "pipe.gfs").c_str(), 0600), 0);
  fs::create_symlink(dir / "loop.gfs", dir / "loop.gfs");
  {
    WriteWholeFile(dir / "big.gfs", "$$_GPKAPRA300\r\n");
    fs::resize_file(dir / "big.gfs", kMaxReadFileBytes + 1);
  }
  struct Case {
    const char* name;
    int id;
  } cases[] = {
      {"missing.gfs", grf_string::kFileNotFound},
      {"folder.gfs", grf_string::kPathIsFolder},
      {"pipe.gfs", grf_string::kNotARegularFile},
      {"loop.gfs", grf_string::kNotARegularFile},
      {"big.gfs", grf_string::kFileTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / c.name;
    const Message said = UnreadableFileMessage(path);
    EXPECT_EQ(said.id, c.id);
    if (c.id == grf_string::kFileTooLarge) {
      EXPECT_EQ(said.argument, "64");  // the limit, MiB
      EXPECT_EQ(said.detail, path.string());
    } else {
      EXPECT_EQ(said.argument, path.string());
    }

    // As the document to open: nothing is read, and the message says why.
    GraphTables tables;
    const GraphReadResult read = ReadGraphDocumentFile(
        path, tables, ChartKind::kScatter, /*count_line_end=*/false);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.messages, Messages{said});

    // As a listed data sheet.
    tables.scatter.files.Set(1, plot_file_field::kPath, path.string());
    tables.scatter.settings.Set(scatter_setting::kYAxisRow,
                                scatter_setting::kVariable, "7");
    tables.scatter.settings.Set(scatter_setting::kXAxisRow,
                                scatter_setting::kVariable, "52");
    const RegatherResult gathered = Regather(tables, ChartKind::kScatter);
    ASSERT_EQ(gathered.files.size(), 1u);
    EXPECT_TRUE(gathered.files[0].unreadable);
    EXPECT_EQ(gathered.messages, Messages{said});
  }
}

}  // namespace
}  // namespace farn6
