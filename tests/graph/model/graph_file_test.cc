#include "graph/model/graph_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "graph/model/grf_string_ids.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ScratchDir;
using testing::Sjis;

std::string CrLf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string Repeat(const std::string& line, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + "\r\n";
  return out;
}

SoilChartTables SampleSoilChart() {
  SoilChartTables soil;
  soil.Clear();
  soil.SetSetting(1, Sjis("○○地区地盤調査"));
  soil.SetSetting(6, "2");
  soil.SetSetting(21, "200");
  soil.SetSetting(29, Sjis("特記, カンマ入り"));  // taken whole
  soil.SetSetting(30, "cost $$Z 5");  // must not open the data block
  soil.SetSetting(90, "last");
  soil.layers.Set(1, 1, "1.20");
  soil.layers.Set(1, 2, Sjis("表土"));
  soil.layers.Set(1, 11, "x");
  soil.layers.Set(1, 12, "work");  // never saved
  soil.layers.Set(2, 1, "3.50");
  soil.layers.Set(2, 3, "a,b");   // a comma inside a field
  soil.layers.Set(4, 1, "9.00");  // after a gap: not saved
  for (int r = 1; r <= 15; ++r) soil.items.Set(r, 1, std::to_string(r));
  soil.items.Set(15, 23, "25");
  soil.items.Set(3, 4, Sjis("\"含水比\""));
  soil.data = {"$$Z1",
               Sjis("C:\\d\\b1.shw,件名,No.1,1.5,10.2,15.0,1"),
               "1.15,12,S-1,1.00,1.30,1.15,9.05,_,_,_,_,_,_,_",
               "$$Z2",
               "D:\\b2.shw,x,No.2,,,,0",
               "Ndep,Nval, ,Ｄ,Ｄ,ｍ,ｈ"};
  soil.files.Set(1, 1, Sjis("C:\\d\\b1.shw"));
  soil.files.Set(1, 2, Sjis("件名"));
  soil.files.Set(1, 3, "No.1");
  soil.files.Set(1, 4, "1.5");
  soil.files.Set(1, 5, "10.2");
  soil.files.Set(1, 6, "15.0");
  soil.files.Set(1, 7, "1");
  soil.files.Set(2, 1, "D:\\b2.shw");
  soil.files.Set(2, 2, "x");
  soil.files.Set(2, 3, "No.2");
  soil.files.Set(2, 7, "0");
  return soil;
}

void FillPlot(PlotTables& plot) {
  for (int r = 1; r <= 21; ++r) plot.settings.Set(r, 1, std::to_string(r));
  plot.settings.Set(16, 1, Sjis("見出し, その1"));
  plot.files.At(0, 1) = "1";
  plot.files.At(0, 9) = "0x0000ff";
  plot.files.Set(1, 1, "C:\\a.shw");
  plot.files.Set(1, 5, Sjis("●"));
  plot.files.Set(1, 17, "0.5");
  plot.files.Set(2, 1, "C:\\b.txt");
  plot.files.Set(2, 3, "Ext_file");
  plot.conditions.Set(1, 1, "49");
  plot.conditions.Set(7, 5, "kept");
}

// The document layouts line for line, and every table back as it was.
TEST(GraphFileTest, SoilChartWritesItsLayoutAndReadsBack) {
  const SoilChartTables soil = SampleSoilChart();
  const std::string bytes = FormatSoilChartDocument(soil);
  const std::vector<std::string> lines = SplitLines(bytes);
  ASSERT_EQ(lines.size(), 1u + 1 + 1 + 90 + 1 + 2 + 1 + 15 + 6);
  EXPECT_EQ(lines[0], "$$_GRKAPRA300");
  EXPECT_EQ(lines[1], Sjis("2=柱状図描画ZNo."));
  EXPECT_EQ(lines[2], "$$M");
  EXPECT_EQ(lines[3], Sjis("○○地区地盤調査"));
  EXPECT_EQ(lines[8], "2");
  EXPECT_EQ(lines[92], "last");
  EXPECT_EQ(lines[93], "$$A");
  EXPECT_EQ(lines[94], Sjis("1.20,表土,,,,,,,,,x"));
  EXPECT_EQ(lines[95], "3.50,,a\",b\",,,,,,,,");  // quoted from the comma
  EXPECT_EQ(lines[96], "$$O");
  EXPECT_EQ(lines[97], "1,,,,,,,,,,,,,,,,,,,,,,");
  EXPECT_EQ(lines[111], "15,,,,,,,,,,,,,,,,,,,,,,25");
  EXPECT_EQ(lines[112], "$$Z1");
  EXPECT_EQ(lines[117], "Ndep,Nval, ,Ｄ,Ｄ,ｍ,ｈ");
  EXPECT_EQ(bytes.find("$$Z 5"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);

  GraphTables read;
  const GraphReadResult r = ReadGraphDocumentText(
      bytes, read, ChartKind::kHistogram, /*count_line_end=*/true);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(*r.kind, ChartKind::kSoilChart);
  SoilChartTables expected = soil;
  expected.layers.Set(1, 12, "");
  expected.layers.ClearRow(4);
  EXPECT_EQ(read.soil, expected);
  EXPECT_EQ(FormatSoilChartDocument(read.soil), bytes);
}

TEST(GraphFileTest, ScatterAndHistogramWriteTheirLayoutsAndReadBack) {
  ScatterTables scatter;
  FillPlot(scatter);
  scatter.data = {"$$Z1", "12.5,3.1", "$$Z2", "$$END"};
  const std::string gfs = FormatScatterDocument(scatter);
  const std::vector<std::string> lines = SplitLines(gfs);
  ASSERT_EQ(lines.size(), 1u + 22 + 1 + 3 + 8 + 4);
  EXPECT_EQ(lines[0], "$$_GPKAPRA300");
  EXPECT_EQ(lines[1], "$$M");
  EXPECT_EQ(lines[17], Sjis("見出し\", その1\",,,,"));
  EXPECT_EQ(lines[23], "$$F");
  EXPECT_EQ(lines[24], "1,,,,,,,,0x0000ff,,,,,,,,");  // row 0
  EXPECT_EQ(lines[26], "C:\\b.txt,,Ext_file,,,,,,,,,,,,,,");
  EXPECT_EQ(lines[27], "$$S");
  EXPECT_EQ(lines[34], ",,,,kept");
  EXPECT_EQ(lines[35], "$$Z1");
  GraphTables read;
  ASSERT_EQ(ReadGraphDocumentText(gfs, read, ChartKind::kSoilChart, true).kind,
            ChartKind::kScatter);
  EXPECT_EQ(read.scatter, scatter);
  EXPECT_EQ(FormatScatterDocument(read.scatter), gfs);

  HistogramTables histogram;
  FillPlot(histogram);
  histogram.class_counts[0] = 3;
  histogram.class_counts[50] = -1;
  histogram.data = {"$$Z1", "12.5", "$$END"};
  const std::string gfh = FormatHistogramDocument(histogram);
  const std::vector<std::string> h = SplitLines(gfh);
  EXPECT_EQ(h[0], "$$_GHKAPRA300");
  EXPECT_EQ(h[35], "$$H");
  std::string counts = "3,";
  for (int i = 1; i < 50; ++i) counts += "0,";
  EXPECT_EQ(h[36], counts + "-1,");
  EXPECT_EQ(h[37], "$$Z1");
  ASSERT_EQ(ReadGraphDocumentText(gfh, read, ChartKind::kSoilChart, true).kind,
            ChartKind::kHistogram);
  EXPECT_EQ(read.histogram, histogram);
  EXPECT_EQ(FormatHistogramDocument(read.histogram), gfh);

  // The class from the 51st boundary on is kept too.
  histogram.class_counts[51] = 9;
  const std::string all_classes = FormatHistogramDocument(histogram);
  EXPECT_EQ(SplitLines(all_classes)[36], counts + "-1,9,");
  ASSERT_EQ(
      ReadGraphDocumentText(all_classes, read, ChartKind::kSoilChart, true)
          .kind,
      ChartKind::kHistogram);
  EXPECT_EQ(read.histogram.class_counts[51], 9);
  EXPECT_EQ(FormatHistogramDocument(read.histogram), all_classes);
}

TEST(GraphFileTest, KindFromTheFirstLine) {
  const std::string long_line = "$$_GRKAPRA300" + std::string(49, 'x');
  struct Case {
    std::string first_line;
    bool count_line_end;
    std::optional<ChartKind> kind;
  } cases[] = {
      {"$$_GRKAPRA300\r\n", true, ChartKind::kSoilChart},
      {"$$_GPKAPRA300\r\n", true, ChartKind::kScatter},
      {"$$_GHKAPRA300\n", false, ChartKind::kHistogram},
      {"$$_GRKAPRA3", false, ChartKind::kSoilChart},  // without "00"
      {"old $$_GHKAPRA3 copy\r\n", true, ChartKind::kHistogram},
      // Both magics: the soil chart is tested first.
      {"$$_GPKAPRA3$$_GRKAPRA3", false, ChartKind::kSoilChart},
      {long_line, false, std::nullopt},  // 62 bytes
      {long_line.substr(0, 61), false, ChartKind::kSoilChart},
      // 60 bytes and CR LF: only the count without its end takes it.
      {long_line.substr(0, 60) + "\r\n", false, ChartKind::kSoilChart},
      {long_line.substr(0, 60) + "\r\n", true, std::nullopt},
      {"$$_SHCKAPRA300\r\n", true, std::nullopt},  // a data sheet
      {"$$_GRKAPRA2\r\n", true, std::nullopt},
      {"", true, std::nullopt},
      {"\x82\xa0\x82\xa2garbage\r\n", true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecognizeGraphDocument(c.first_line, c.count_line_end), c.kind)
        << c.first_line;
  }
}

// Whatever is refused leaves every table and the messages say why, in the
// words of the chart shown.
TEST(GraphFileTest, RefusedFileChangesNothing) {
  ScratchDir dir;
  GraphTables tables;
  tables.soil = SampleSoilChart();
  FillPlot(tables.scatter);
  FillPlot(tables.histogram);
  const GraphTables before = tables;
  struct Case {
    std::string bytes;
    ChartKind current;
    std::string message;
  } cases[] = {
      {"", ChartKind::kSoilChart, "土性図データファイルではありません\n"},
      {CrLf({"$$_SHJKAPRA300", "$$Z"}), ChartKind::kScatter,
       "散布図データファイルではありません"},
      {"\x01\x02\xff garbage", ChartKind::kHistogram,
       "ヒストグラムデータファイルではありません"},
  };
  testing::ScopedGrfStrings strings;
  for (const Case& c : cases) {
    const std::filesystem::path file = dir / "bad.gfd";
    testing::WriteWholeFile(file, c.bytes);
    const GraphReadResult r =
        ReadGraphDocumentFile(file, tables, c.current, true);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(MessageText(r.messages[0]), c.message);
  }
  const GraphReadResult missing = ReadGraphDocumentFile(
      dir / "none.gfs", tables, ChartKind::kScatter, true);
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0].id, grf_string::kFileNotFound);
  EXPECT_EQ(missing.messages[0].argument, (dir / "none.gfs").string());
  EXPECT_TRUE(tables.soil == before.soil && tables.scatter == before.scatter &&
              tables.histogram == before.histogram);
}

// Reading replaces only the kind read; files we did not write keep to the
// table sizes, and a soil chart's data block ends at the next "$$" line.
TEST(GraphFileTest, ReadingKeepsToTheTablesAndTheDataBlock) {
  GraphTables tables;
  FillPlot(tables.scatter);
  const ScatterTables scatter = tables.scatter;
  std::string gfd = CrLf({"$$_GRKAPRA3", "ignored=柱状図描画ZNo.", "$$M"}) +
                    Repeat("s", 95) + CrLf({"$$A"}) + Repeat("1.0,a", 205) +
                    CrLf({"$$O"}) + Repeat("7,b", 16);
  for (int i = 1; i <= 11; ++i) {
    gfd += CrLf({"$$Z" + std::to_string(i),
                 "file" + std::to_string(i) + ",t,p,w,e,d,1,extra", "1.15,12"});
  }
  gfd += CrLf({"$$END", "late"});
  const GraphReadResult r =
      ReadGraphDocumentText(gfd, tables, ChartKind::kScatter, false);
  ASSERT_EQ(r.kind, ChartKind::kSoilChart);
  const SoilChartTables& soil = tables.soil;
  EXPECT_EQ(soil.Setting(90), "s");
  EXPECT_EQ(soil.layers.Get(200, 2), "a");
  EXPECT_EQ(soil.layers.Get(0, 1), "0");
  EXPECT_EQ(soil.items.Get(15, 1), "7");
  EXPECT_EQ(soil.files.Get(10, 1), "file10");
  EXPECT_EQ(soil.files.Get(10, 7), "1");
  EXPECT_EQ(soil.files.Get(11, 1), "");
  ASSERT_EQ(soil.data.size(), 33u);  // "$$END" and what follows it are not
  EXPECT_EQ(soil.data.back(), "1.15,12");
  EXPECT_EQ(tables.scatter, scatter);

  // An empty layer table writes "$$A" right before "$$O".
  SoilChartTables empty;
  const std::string written = FormatSoilChartDocument(empty);
  EXPECT_NE(written.find("\r\n$$A\r\n$$O\r\n"), std::string::npos);

  // Histogram counters: the leading integers of the first line only.
  const std::string gfh =
      CrLf({"$$_GHKAPRA300", "$$H", "4,x,2.9, 7", "9,9,9", "$$Z1", "3.5"});
  ASSERT_EQ(
      ReadGraphDocumentText(gfh, tables, ChartKind::kSoilChart, true).kind,
      ChartKind::kHistogram);
  EXPECT_EQ(tables.histogram.class_counts[0], 4);
  EXPECT_EQ(tables.histogram.class_counts[1], 0);
  EXPECT_EQ(tables.histogram.class_counts[2], 2);
  EXPECT_EQ(tables.histogram.class_counts[3], 7);
  EXPECT_EQ(tables.histogram.class_counts[4], 0);
  EXPECT_EQ(tables.histogram.data, (std::vector<std::string>{"$$Z1", "3.5"}));
}

}  // namespace
}  // namespace farn6
