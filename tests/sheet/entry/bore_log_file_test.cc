#include "sheet/entry/bore_log_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/common_string_ids.h"
#include "sheet/app/sht_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// Joins the lines with CRLF endings.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(BoreLogFileTest, KindComesFromTheFirst99BytesOfLine1) {
  // A magic counts only if it ends within the first 99 bytes. The 10-byte $$_JKAPRA5 after 89
  // spaces ends at byte 99 and matches, while after 90 spaces it ends at byte 100 and misses.
  // Matching is on a prefix, so $$_JKAPRA4 fails on its digit. Qbore is tried first, then Jacic,
  // then simple.
  const struct {
    std::string line;
    BoreLogKind kind;
  } cases[] = {
      {"$$_JAKAP100", BoreLogKind::kQbore},
      {"$$_JKAPRA500", BoreLogKind::kJacic},
      {"$$_CKAPRA500", BoreLogKind::kSimple},
      {"$$_JKAPRA5 written by another program", BoreLogKind::kJacic},
      {"x $$_CKAPRA5", BoreLogKind::kSimple},
      // Both magics: Qbore is tested first, wherever it stands.
      {"$$_JKAPRA5 $$_JAKAP1", BoreLogKind::kQbore},
      {"$$_CKAPRA5$$_JKAPRA5", BoreLogKind::kJacic},
      {std::string(89, ' ') + "$$_JKAPRA5", BoreLogKind::kJacic},
      {std::string(90, ' ') + "$$_JKAPRA5", BoreLogKind::kNone},
      {"$$_JKAPRA4", BoreLogKind::kNone},
      {"$$_SHCKAPRA300", BoreLogKind::kNone},
      {"", BoreLogKind::kNone},
  };
  // Classifying the line alone and parsing a whole text must give the same kind.
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyBoreLogLine(c.line), c.kind) << c.line;
    EXPECT_EQ(ParseBoreLogText(c.line + "\r\n$$A\r\n1.0\r\n").kind, c.kind)
        << c.line;
  }
  // Only line 1 names the kind.
  EXPECT_EQ(ParseBoreLogText("notes\r\n$$_JKAPRA500\r\n").kind,
            BoreLogKind::kNone);
}

TEST(BoreLogFileTest, SectionsInAnyOrderFillTheirRows) {
  // E rows are samples of three fields, C rows are N-values, A rows are layers of eleven fields, W
  // rows are water, and Z is the heading. Fields past a row's width, such as "surplus", are
  // dropped.
  const BoreLogFile file = ParseBoreLogText(Lines({
      "$$_JKAPRA500",
      "$$E",
      "2.00,2.80,T-1",
      "3.15,3.45,P-1,surplus",
      "$$C",
      "1.15,8,2,3,3,1," + Sjis("玉石"),
      "$$A",
      "1.20," + Sjis("盛土") + ",,,10000,,503,Bk,,,(",
      "4.60",
      "$$W",
      "1.10," + Sjis("自然水位") + ",x",
      "0.80,,,2",
      "",
      "$$Z",
      Sjis("河川改修調査"),
  }));
  EXPECT_EQ(file.kind, BoreLogKind::kJacic);
  ASSERT_EQ(file.samples.size(), 2u);
  EXPECT_EQ(file.samples[1], (BoreLogSampleRow{"3.15", "3.45", "P-1"}));
  ASSERT_EQ(file.nvalues.size(), 1u);
  EXPECT_EQ(file.nvalues[0][6], Sjis("玉石"));
  ASSERT_EQ(file.layers.size(), 2u);
  EXPECT_EQ(file.layers[0][1], Sjis("盛土"));
  EXPECT_EQ(file.layers[0][10], "(");
  // Short lines leave their missing fields empty.
  EXPECT_EQ(file.layers[1],
            (BoreLogLayerRow{"4.60", "", "", "", "", "", "", "", "", "", ""}));
  // Three fields (or none) get "3" as the fourth; a given fourth stays.
  ASSERT_EQ(file.water.size(), 3u);
  EXPECT_EQ(file.water[0],
            (BoreLogWaterRow{"1.10", Sjis("自然水位"), "x", "3"}));
  EXPECT_EQ(file.water[1], (BoreLogWaterRow{"0.80", "", "", "2"}));
  // The blank line inside $$W is a row too, which gives the third water entry.
  EXPECT_EQ(file.water[2], (BoreLogWaterRow{"", "", "", "3"}));
  EXPECT_EQ(file.heading.title, Sjis("河川改修調査"));
}

TEST(BoreLogFileTest, HeadingTakesItsLinesWholeUpToLine60) {
  // Heading lines are taken whole, commas and all, by position: index 0 title, 4 station, 11 datum
  // kind, 12 elevation, 13 latitude, 14 longitude and 48 topsoil split.
  std::vector<std::string> heading(70);
  heading[0] = "title, with a comma";
  heading[4] = "No.12";
  heading[11] = "T.P.";
  heading[12] = "+2.35";
  heading[13] = "35,41";
  heading[14] = "139";
  heading[48] = "1";
  std::string text = "$$_JAKAP100\r\n$$Z\r\n";
  for (const std::string& line : heading) text += line + "\r\n";
  BoreLogFile file = ParseBoreLogText(text);
  EXPECT_EQ(file.heading.title, "title, with a comma");
  EXPECT_EQ(file.heading.station, "No.12");
  EXPECT_EQ(file.heading.datum_kind, "T.P.");
  EXPECT_EQ(file.heading.elevation, "+2.35");
  EXPECT_EQ(file.heading.latitude, "35,41");
  EXPECT_EQ(file.heading.longitude, "139");
  EXPECT_EQ(file.heading.topsoil_split, "1");

  // A heading of fewer than 49 lines leaves the switch empty; a file
  // without one gives the title "-".
  file = ParseBoreLogText("$$_JAKAP100\r\n$$Z\r\nT\r\n\r\n\r\n\r\nS\r\n");
  EXPECT_EQ(file.heading.title, "T");
  EXPECT_EQ(file.heading.station, "S");
  EXPECT_EQ(file.heading.topsoil_split, "");
  EXPECT_EQ(ParseBoreLogText("$$_JAKAP100\r\n$$A\r\n").heading.title, "-");
}

TEST(BoreLogFileTest, RowsBeyondASectionsLimitAreIgnored) {
  // 201 layer rows and 51 water rows are written. The last row of each is dropped, so the last
  // kept rows are 200.00 and 50.
  std::string text = "$$_JKAPRA500\r\n$$A\r\n";
  for (int row = 1; row <= 201; ++row)
    text += std::to_string(row) + ".00,name\r\n";
  text += "$$W\r\n";
  for (int row = 1; row <= 51; ++row) text += std::to_string(row) + "\r\n";
  const BoreLogFile file = ParseBoreLogText(text);
  ASSERT_EQ(file.layers.size(), 200u);
  EXPECT_EQ(file.layers.back()[0], "200.00");
  ASSERT_EQ(file.water.size(), 50u);
  EXPECT_EQ(file.water.back()[0], "50");
}

// A line of any length is one row: nothing of it spills into the next.
TEST(BoreLogFileTest, ALongLineStaysOneRow) {
  const std::string long_name(5000, 'x');
  const BoreLogFile file =
      ParseBoreLogText("$$_JKAPRA500\r\n$$A\r\n1.00," + long_name +
                       "\r\n2.00,b\r\n$$Z\r\n" + long_name + "\r\n");
  ASSERT_EQ(file.layers.size(), 2u);
  // The field reader looks at the first 2600 bytes of a line.
  EXPECT_EQ(file.layers[0][1], long_name.substr(0, 2600 - 5));
  // "1.00," takes 5 bytes, leaving 2595 bytes for the name. The rest of that line is dropped
  // rather than read as a row, so the second layer is 2.00, and the heading keeps all 5000 bytes.
  EXPECT_EQ(file.layers[1][0], "2.00");
  EXPECT_EQ(file.heading.title, long_name);
}

TEST(BoreLogFileTest, DollarLinesOpenSectionsAndAreNeverData) {
  const BoreLogFile file = ParseBoreLogText(
      "$$_CKAPRA500\n$$A\n1.00,a\n$$\n2.00,b\nnote $$ inside\n3.00,c\n"
      "$$E\n1.00,1.50,T-1\n");
  // "$$" alone changes nothing; a longer line holding "$$" switches to the
  // section of its third byte ("t" here), which nobody reads.
  ASSERT_EQ(file.layers.size(), 2u);
  // 3.00,c goes to the section nobody reads, so 2.00 is the last layer, and the $$E row still
  // reaches the samples.
  EXPECT_EQ(file.layers[1][0], "2.00");
  ASSERT_EQ(file.samples.size(), 1u);
  EXPECT_EQ(file.samples[0][2], "T-1");
}

class BoreLogReadTest : public ::testing::Test {
 protected:
  // Writes the bytes to a file of that name in the scratch folder and returns its path.
  fs::path Write(std::string_view name, std::string_view bytes) {
    const fs::path path = dir_ / name;
    WriteWholeFile(path, bytes);
    return path;
  }
  ScratchDir dir_;
};

TEST_F(BoreLogReadTest, RefusalsNameWhy) {
  const fs::path simple = Write("a.skw", "$$_CKAPRA500\r\n$$A\r\n1.0\r\n");
  const fs::path qbore = Write("a.qbw", "$$_JAKAP100\r\n");
  const fs::path sheet = Write("a.shw", "$$_SHCKAPRA300\r\n$$Z\r\n");
  const fs::path empty = Write("e.jkw", "");
  const fs::path missing = dir_ / "none.jkw";
  // Message 0 means the read must succeed with no messages. Any other value means no file and
  // exactly one message with that id, and a not-found message carries the path as its argument. A
  // Qbore file is read when all kinds are accepted but refused when only versions 5 to 7 are
  // accepted. A directory counts as not found.
  const struct {
    fs::path path;
    std::span<const BoreLogKind> accepted;
    int message;  // 0: read
  } cases[] = {
      {simple, kAllBoreLogKinds, 0},
      {simple, kVersion5To7BoreLogKinds, 0},
      {qbore, kAllBoreLogKinds, 0},
      {qbore, kVersion5To7BoreLogKinds, sht_string::kNotABoreLogFile},
      {sheet, kAllBoreLogKinds, sht_string::kNotABoreLogFile},
      {empty, kAllBoreLogKinds, sht_string::kNotABoreLogFile},
      {missing, kAllBoreLogKinds, common_string::kFileNotFound},
      {dir_.path(), kAllBoreLogKinds, common_string::kFileNotFound},
  };
  // A simple-style file without N-values is no refusal.
  const BoreLogReadResult no_nvalues =
      ReadBoreLogFile(simple, kAllBoreLogKinds);
  ASSERT_TRUE(no_nvalues.file);
  EXPECT_TRUE(no_nvalues.file->nvalues.empty());
  for (const auto& c : cases) {
    const BoreLogReadResult read = ReadBoreLogFile(c.path, c.accepted);
    if (c.message == 0) {
      EXPECT_TRUE(read.file.has_value()) << c.path;
      EXPECT_TRUE(read.messages.empty()) << c.path;
      continue;
    }
    EXPECT_FALSE(read.file.has_value()) << c.path;
    ASSERT_EQ(read.messages.size(), 1u) << c.path;
    EXPECT_EQ(read.messages[0].id, c.message) << c.path;
    if (c.message == common_string::kFileNotFound) {
      EXPECT_EQ(read.messages[0].argument, c.path.string());
    }
  }
}

// The shipped samples read as the tool that made them meant.
TEST(BoreLogSamplesTest, EachKindReadsItsSections) {
  const fs::path samples = testing::SourceDir() / "samples";
  const struct {
    const char* name;
    BoreLogKind kind;
    size_t water, layers, samples;
    bool nvalues;
  } cases[] = {
      {"alluvial_boring.qbw", BoreLogKind::kQbore, 1, 9, 20, true},
      {"reclaimed_boring.jkw", BoreLogKind::kJacic, 1, 4, 19, true},
      {"terrace_boring.skw", BoreLogKind::kSimple, 2, 8, 10, true},
  };
  // Every sample must have a title other than the "-" default, an elevation and a topsoil switch.
  // Each sample row must have a name and a from-depth below its to-depth; std::stod throws on a
  // non-numeric depth, which fails the test.
  for (const auto& c : cases) {
    const BoreLogReadResult read =
        ReadBoreLogFile(samples / c.name, kAllBoreLogKinds);
    ASSERT_TRUE(read.file) << c.name;
    const BoreLogFile& file = *read.file;
    EXPECT_EQ(file.kind, c.kind) << c.name;
    EXPECT_EQ(file.water.size(), c.water) << c.name;
    EXPECT_EQ(file.layers.size(), c.layers) << c.name;
    EXPECT_EQ(file.samples.size(), c.samples) << c.name;
    EXPECT_EQ(!file.nvalues.empty(), c.nvalues) << c.name;
    EXPECT_NE(file.heading.title, "-") << c.name;
    EXPECT_FALSE(file.heading.elevation.empty()) << c.name;
    EXPECT_FALSE(file.heading.topsoil_split.empty()) << c.name;
    for (const BoreLogSampleRow& sample : file.samples) {
      EXPECT_FALSE(sample[2].empty()) << c.name;
      EXPECT_LT(std::stod(sample[0]), std::stod(sample[1])) << c.name;
    }
  }
}

}  // namespace
}  // namespace farn6
