#include "graph/app/graph_command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graph/gather/gather_scatter.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "tests/common/install/scoped_env.h"
#include "tests/graph/gather/gather_fixture.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::WriteWholeFile;

// Two samples with their water contents, enough for a line.
std::string TwoSampleSheet() {
  return testing::SheetText(
      {}, {},
      {testing::TestRow("T-1", "1.00", "1.80", {{7, "38.5"}}),
       testing::TestRow("T-2", "2.00", "2.80", {{7, "30"}})});
}

// A scatter plot of water content against mean depth over `cells`.
std::string ScatterListing(const std::vector<std::string>& cells) {
  GraphTables t;
  int row = 0;
  for (const std::string& cell : cells)
    t.scatter.files.Set(++row, plot_file_field::kPath, cell);
  t.scatter.settings.Set(scatter_setting::kYAxisRow, scatter_setting::kVariable,
                         "7");
  t.scatter.settings.Set(scatter_setting::kXAxisRow, scatter_setting::kVariable,
                         "52");
  return FormatGraphDocument(t, ChartKind::kScatter);
}

GraphTables Read(const fs::path& document) {
  GraphTables t;
  EXPECT_TRUE(ReadGraphDocumentFile(document, t, ChartKind::kSoilChart,
                                    /*count_line_end=*/false)
                  .ok());
  return t;
}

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

// A document made on a Windows installation lists its sheets by drive
// letter; one saved beside its sheets may list them relative to itself.
TEST(GraphCommandLineTest, RegatherFindsDriveLetterAndRelativeCells) {
  ScratchDir dir;
  testing::ScopedEnv drives("VELGRIN_ROOT", (dir / "drives").string());
  fs::create_directories(dir / "drives" / "C" / "Survey" / "Sheets");
  fs::create_directories(dir / "sheets");
  fs::create_directories(dir / "charts");
  WriteWholeFile(dir / "drives" / "C" / "Survey" / "Sheets" / "B1.SHW",
                 TwoSampleSheet());
  WriteWholeFile(dir / "sheets" / "b2.shw", TwoSampleSheet());
  const fs::path doc = dir / "charts" / "c.gfs";
  const std::vector<std::string> cells = {"C:\\survey\\sheets\\b1.shw",
                                          "..\\sheets\\b2.shw"};
  WriteWholeFile(doc, ScatterListing(cells));

  const RegatherCommandResult result =
      RegatherGraphDocument(doc, doc, GraphSettings());
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(result.incomplete);
  EXPECT_EQ(result.report, "");
  const GraphTables t = Read(doc);
  EXPECT_EQ(t.scatter.data,
            (std::vector<std::string>{"$$Z1", "38.5,1.40", "30,2.40", "$$Z2",
                                      "38.5,1.40", "30,2.40", "$$END"}));
  // The cells stay as they were written.
  EXPECT_EQ(t.scatter.files.Get(1, plot_file_field::kPath), cells[0]);
  EXPECT_EQ(t.scatter.files.Get(2, plot_file_field::kPath), cells[1]);
}

// A folder of sheets and charts copied to another machine: the cells name
// the old places, the sheets lie beside the document, one of them named in
// another case. The regathered document is the one that was copied.
TEST(GraphCommandLineTest, AMovedFolderRegathersFromTheDocumentsFolder) {
  testing::ScopedGrfStrings strings;
  ScratchDir dir;
  const fs::path old_place = dir / "old";
  fs::create_directories(dir / "drives" / "D" / "Soil");
  fs::create_directories(old_place);
  WriteWholeFile(dir / "drives" / "D" / "Soil" / "b1.shw", TwoSampleSheet());
  WriteWholeFile(old_place / "b2.shw", TwoSampleSheet());
  const std::vector<std::string> cells = {"D:\\Soil\\b1.shw",
                                          (old_place / "b2.shw").string()};
  WriteWholeFile(old_place / "c.gfs", ScatterListing(cells));
  std::string made;
  {
    testing::ScopedEnv drives("VELGRIN_ROOT", (dir / "drives").string());
    ASSERT_TRUE(RegatherGraphDocument(old_place / "c.gfs", old_place / "c.gfs",
                                      GraphSettings())
                    .ok);
    made = ReadWholeFile(old_place / "c.gfs");
  }

  // Another machine: other drives, the folder somewhere else.
  testing::ScopedEnv drives("VELGRIN_ROOT", (dir / "elsewhere").string());
  const fs::path moved = dir / "moved";
  fs::create_directories(moved);
  fs::rename(dir / "drives" / "D" / "Soil" / "b1.shw", moved / "B1.SHW");
  fs::rename(old_place / "b2.shw", moved / "b2.shw");
  fs::rename(old_place / "c.gfs", moved / "c.gfs");
  fs::remove_all(old_place);

  const RegatherCommandResult result =
      RegatherGraphDocument(moved / "c.gfs", moved / "c.gfs", GraphSettings());
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(result.incomplete);
  // Which file was read instead is said, with the cell it stands for.
  EXPECT_NE(result.report.find((moved / "B1.SHW").string()), std::string::npos)
      << result.report;
  EXPECT_NE(result.report.find("D:\\Soil\\b1.shw"), std::string::npos);
  EXPECT_NE(result.report.find((moved / "b2.shw").string()), std::string::npos);
  EXPECT_EQ(ReadWholeFile(moved / "c.gfs"), made);
  EXPECT_EQ(Read(moved / "c.gfs").scatter.files.Get(1, plot_file_field::kPath),
            cells[0]);
}

// A sheet that cannot be read for the moment must not thin out the
// document: DOC stays as it was, NEW is written, and either way the
// caller learns it (exit 3).
TEST(GraphCommandLineTest, RegatherNeverOverwritesWithLessThanItLists) {
  testing::ScopedGrfStrings strings;
  ScratchDir dir;
  WriteWholeFile(dir / "a.shw", TwoSampleSheet());
  WriteWholeFile(dir / "b.shw", TwoSampleSheet());
  const fs::path doc = dir / "c.gfs";
  WriteWholeFile(doc, ScatterListing({(dir / "a.shw").string(),
                                      (dir / "b.shw").string()}));
  RegatherCommandResult result =
      RegatherGraphDocument(doc, doc, GraphSettings());
  ASSERT_TRUE(result.ok);
  EXPECT_FALSE(result.incomplete);
  const std::string whole = ReadWholeFile(doc);

  fs::rename(dir / "b.shw", dir / "b.away");
  result = RegatherGraphDocument(doc, doc, GraphSettings());
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.incomplete);
  EXPECT_NE(result.report.find((dir / "b.shw").string()), std::string::npos);
  EXPECT_NE(result.error.find(doc.string()), std::string::npos);
  EXPECT_EQ(ReadWholeFile(doc), whole);
  EXPECT_EQ(testing::FileNames(dir.path()),
            (std::vector<std::string>{"a.shw", "b.away", "c.gfs"}));

  result = RegatherGraphDocument(doc, dir / "new.gfs", GraphSettings());
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.incomplete);
  EXPECT_EQ(ReadWholeFile(doc), whole);
  EXPECT_EQ(Read(dir / "new.gfs").scatter.data,
            (std::vector<std::string>{"$$Z1", "38.5,1.40", "30,2.40", "$$Z2",
                                      "$$END"}));
}

// --info of a soil chart counts sample rows and N-value readings apart:
// records past a file's samples carry only an N value.
TEST(GraphCommandLineTest, InfoCountsSamplesAndNValuesApart) {
  ScratchDir dir;
  GraphTables t;
  t.soil.Clear();
  t.soil.files.Set(1, 1, (dir / "a.shw").string());
  t.soil.data = {
      "$$Z1",
      (dir / "a.shw").string() + ",S,No.1,,,,0",
      "1.15,10,T-1,1.00,1.80,1.40,_,_,_,_,_,,,",
      "2.15,,T-2,2.00,2.80,2.40,_,_,_,_,_,,,",
      "3.15,-,T-3,3.00,3.80,3.40,_,_,_,_,_,,,",
      "4.15,20, ,D,D,m,h",
      "5.15,, ,D,D,m,h",
  };
  WriteWholeFile(dir / "a.shw", TwoSampleSheet());
  const fs::path doc = dir / "c.gfd";
  WriteWholeFile(doc, FormatGraphDocument(t, ChartKind::kSoilChart));
  InstallContext install;
  GraphDocument document(install);
  ASSERT_TRUE(document.LoadFromFrameworkPath(doc).ok);
  const std::string json = GraphInfoJson(document);
  EXPECT_NE(json.find("\"found\": " + JsonString((dir / "a.shw").string()) +
                      ", \"survey\": \"S\", \"point\": \"No.1\", "
                      "\"samples\": 3, \"nvalues\": 2,"),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace farn6
