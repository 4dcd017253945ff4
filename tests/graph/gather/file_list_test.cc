#include "graph/gather/file_list.h"

#include <gtest/gtest.h>

#include "common/text/common_string_ids.h"
#include "graph/model/grf_string_ids.h"
#include "graph/model/plot_file_fields.h"
#include "tests/graph/gather/gather_fixture.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::SheetText;
using testing::Sjis;

TEST(FileListTest, OkPacksRowsInUse) {
  TextTable files(10, 17);
  files.At(0, 1) = "all data";  // row 0 is the all-data row
  files.Set(1, 1, "a.shw");
  files.Set(1, 6, "2");
  files.Set(2, 1, "x");  // one character: not in use
  files.Set(2, 10, "legend");
  files.Set(3, 1, "c.shw");
  files.Set(3, 10, "third");
  EXPECT_EQ(FilesInUse(files), 2);
  EXPECT_TRUE(PackFileList(files).empty());
  EXPECT_EQ(files.Get(0, 1), "all data");
  EXPECT_EQ(files.Get(1, 1), "a.shw");
  EXPECT_EQ(files.Get(1, 6), "2");
  EXPECT_EQ(files.Get(2, 1), "c.shw");
  EXPECT_EQ(files.Get(2, 10), "third");
  for (int row = 3; row <= 10; ++row)
    EXPECT_FALSE(files.RowHasAnyField(row)) << row;

  TextTable none(10, 7);
  none.Set(4, 2, "stray");
  const Messages messages = PackFileList(none);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].id, common_string::kNoData);
  EXPECT_FALSE(none.RowHasAnyField(4));
}

TEST(FileListTest, ExaminingAChosenFile) {
  const std::string long_title(30, 'L');
  struct Case {
    const char* what;
    std::map<int, std::string> header;
    ChartKind kind;
    const char* survey;
  } cases[] = {
      {"soil chart joins with a blank",
       {{1, Sjis("河川改修")}, {2, Sjis("（左岸）")}},
       ChartKind::kSoilChart,
       "河川改修 （左岸）"},
      {"scatter appends directly",
       {{1, Sjis("河川改修")}, {2, Sjis("（左岸）")}},
       ChartKind::kScatter,
       "河川改修（左岸）"},
      {"no second line",
       {{1, Sjis("河川改修")}},
       ChartKind::kSoilChart,
       "河川改修"},
      {"a long first line keeps alone",
       {{1, long_title}, {2, "more"}},
       ChartKind::kHistogram,
       "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int, std::string> header = c.header;
    header[5] = "No.12";
    header[13] = "+2.35";
    header[18] = Sjis("自然");
    header[19] = "1.10";
    header[32] = "30.45";
    const ExaminedFile file =
        ExamineSheetText(SheetText(header, {}, {}, true), c.kind);
    EXPECT_EQ(file.kind, ExaminedKind::kSheet);
    EXPECT_EQ(ExaminedFileStringId(file, c.kind), 0);
    EXPECT_EQ(file.survey, Sjis(c.survey));
    EXPECT_EQ(file.style, 1);
    EXPECT_EQ(file.point, "No.12");
    EXPECT_EQ(file.elevation, "+2.35");
    EXPECT_EQ(file.water_level, "1.10");
    EXPECT_EQ(file.depth, "30.45");
    EXPECT_EQ(file.condition, Sjis("自然"));
  }
  EXPECT_EQ(ExamineSheetText(SheetText({}, {}, {}), ChartKind::kScatter).style,
            0);
}

TEST(FileListTest, FilesThatAreNoDataSheet) {
  const ExaminedFile csv =
      ExamineSheetText("P-1,1.0,1.5\r\n", ChartKind::kScatter);
  EXPECT_EQ(csv.kind, ExaminedKind::kNoMagic);
  EXPECT_EQ(ExaminedFileStringId(csv, ChartKind::kScatter),
            grf_string::kAskExternalFile);
  EXPECT_EQ(ExaminedFileStringId(csv, ChartKind::kHistogram),
            grf_string::kAskExternalFile);
  EXPECT_EQ(ExaminedFileStringId(csv, ChartKind::kSoilChart),
            grf_string::kNotASummarySheet);
  const ExaminedFile missing =
      ExamineSheetText(std::nullopt, ChartKind::kSoilChart);
  EXPECT_EQ(ExaminedFileStringId(missing, ChartKind::kSoilChart),
            grf_string::kNoFile);

  ExaminedFile external = csv;
  AcceptAsExternalFile(external);
  TextTable files(10, 17);
  SetPlotFileRow(files, 2, "/data/ext.csv", external);
  EXPECT_EQ(files.Get(2, plot_file_field::kSurveyName), Sjis("外部ファイル"));
  EXPECT_TRUE(IsExternalFileRow(files, 2));
  EXPECT_FALSE(IsExternalFileRow(files, 1));
}

}  // namespace
}  // namespace farn6
