#include "sheet/registry/master_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// Soil names whose second bytes are the ASCII characters the masters give a
// meaning to: "ー" ends in "[", "ボ" in "{", "ソ" in "\", "機" in "@".
std::vector<std::string> TrailByteNames() {
  return {Sjis("ローム"), Sjis("黒ボク"), Sjis("ソイル"), Sjis("有機質土")};
}

TEST(SoilNameMasterTest, TrailBytesAreNoHeadings) {
  std::string file = Sjis("[土質], ,1000,") + "\r\n";
  for (const std::string& name : TrailByteNames()) {
    file += name + ",X,100.2,60.1,\r\n";
  }
  file += Sjis("{岩}") + "\r\n" + Sjis("[終了]") + "\r\n";
  ScratchDir dir;
  WriteWholeFile(dir / "WdtvxCC.mst", file);

  const SimpleSoilNameList simple = ReadSimpleSoilNames(dir / "WdtvxCC.mst");
  ASSERT_EQ(simple.names.size(), TrailByteNames().size() + 1);  // + "{岩}"
  for (size_t i = 0; i < TrailByteNames().size(); ++i) {
    EXPECT_EQ(simple.names[i].name, TrailByteNames()[i]);
    EXPECT_EQ(simple.names[i].pattern, "60.1");
  }

  const SoilNameMaster master = ReadSoilNameMaster(dir / "WdtvxCC.mst");
  ASSERT_EQ(master.records.size(), TrailByteNames().size() + 2);
  EXPECT_TRUE(master.records.front().heading);
  EXPECT_TRUE(master.records.back().heading);
  for (size_t i = 1; i <= TrailByteNames().size(); ++i) {
    EXPECT_FALSE(master.records[i].heading) << i;
    EXPECT_EQ(master.records[i].bitmap, (PatternNumber{60, 1}));
  }
  EXPECT_EQ(FormatSoilNameMaster(master), file);
}

TEST(SoilNameMasterTest, JacicGroupsKeepTrailByteNames) {
  std::vector<std::string> lines = {Sjis("[第1群], ,1000,")};
  for (const std::string& name : TrailByteNames()) {
    lines.push_back(name + ",X,1300.2,1300.2,");
  }
  lines.push_back(Sjis("[第2群]"));
  lines.push_back(Sjis("ボ混り,-B,3.0,3.0,"));
  lines.push_back(Sjis("[第3群]"));
  lines.push_back(Sjis("ローム質,L,60.0,60.0,"));
  lines.push_back(Sjis("[終了]"));
  const JacicSoilNameList list =
      ParseJacicSoilNames(lines, JacicNumbering::kBitmap);
  EXPECT_EQ(list.file_number, 1000);
  EXPECT_EQ(list.GroupSize(1), 4);
  EXPECT_EQ(list.GroupSize(2), 1);
  EXPECT_EQ(list.GroupSize(3), 1);
  ASSERT_EQ(list.entries.size(), 6u);
  EXPECT_EQ(list.entries[0].name, Sjis("ローム"));
  EXPECT_EQ(list.entries[0].code, 1300);
  EXPECT_EQ(list.entries[0].marks, 2);
}

TEST(PatternColourTest, HeadingsAreWholeBrackets) {
  const PatternColourList list = ParsePatternColours(
      {Sjis("[土質],,,,,"), "1300,0x004000,0x004000," + Sjis("ﾛｰﾑ,ローム,"),
       "64," + std::string("0x400000,0x400000,") + Sjis("黒ボク,黒ボク,")});
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_TRUE(list.rows[0].IsHeading());
  EXPECT_FALSE(list.rows[1].IsHeading());
  EXPECT_FALSE(list.rows[2].IsHeading());
  PatternColourRow with_trail;
  with_trail.number = Sjis("ー");
  EXPECT_FALSE(with_trail.IsHeading());
}

}  // namespace
}  // namespace farn6
