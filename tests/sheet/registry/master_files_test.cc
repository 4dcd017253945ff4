/*
 * Tests the readers and writers of the master files: the soil name master and the simple list read
 * from it, JACIC group lists, the pattern colour index and the ground class list. Each test builds
 * a file from Sjis-encoded lines in a scratch folder, or takes a shipped master. It then reads the
 * file, writes it back and compares the records or the raw bytes. The checks cover lines that are
 * headings rather than records, fields holding commas and quotes, records that get longer on
 * writing, rows past the register limits, and records the writer must refuse.
 */
#include "sheet/registry/master_files.h"

#include <gtest/gtest.h>

#include <filesystem>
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
  // All four names would be misread as headings or markers if the reader looked at single bytes
  // without regard to two-byte characters.
  return {Sjis("ローム"), Sjis("黒ボク"), Sjis("ソイル"), Sjis("有機質土")};
}

TEST(SoilNameMasterTest, TrailBytesAreNoHeadings) {
  // The first heading carries the file number, 1000, in its third field.
  std::string file = Sjis("[土質], ,1000,") + "\r\n";
  for (const std::string& name : TrailByteNames()) {
    // Each record is name, symbol, line-drawing pattern and bitmap pattern, each followed by a
    // comma.
    file += name + ",X,100.2,60.1,\r\n";
  }
  // "{岩}" is a brace heading and "[終了]" ends the list. The simple list counts the brace heading as
  // a name, but neither list keeps the end marker as a record.
  file += Sjis("{岩}") + "\r\n" + Sjis("[終了]") + "\r\n";
  ScratchDir dir;
  WriteWholeFile(dir / "WdtvxCC.mst", file);

  const SimpleSoilNameList simple = ReadSimpleSoilNames(dir / "WdtvxCC.mst");
  ASSERT_EQ(simple.names.size(), TrailByteNames().size() + 1);  // + "{岩}"
  for (size_t i = 0; i < TrailByteNames().size(); ++i) {
    EXPECT_EQ(simple.names[i].name, TrailByteNames()[i]);
    // The simple list keeps the bitmap pattern as text.
    EXPECT_EQ(simple.names[i].pattern, "60.1");
  }

  const SoilNameMaster master = ReadSoilNameMaster(dir / "WdtvxCC.mst");
  ASSERT_EQ(master.records.size(), TrailByteNames().size() + 2);
  EXPECT_TRUE(master.records.front().heading);
  EXPECT_TRUE(master.records.back().heading);
  for (size_t i = 1; i <= TrailByteNames().size(); ++i) {
    EXPECT_FALSE(master.records[i].heading) << i;
    // The text "60.1" is parsed as pattern 60 with mark 1.
    EXPECT_EQ(master.records[i].bitmap, (PatternNumber{60, 1}));
  }
  // The formatter gives back the file byte for byte.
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
  // The file number comes from the first group heading.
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
  // Only the heading row is one; the other two rows begin with numbers.
  EXPECT_TRUE(list.rows[0].IsHeading());
  EXPECT_FALSE(list.rows[1].IsHeading());
  EXPECT_FALSE(list.rows[2].IsHeading());
  // A number whose second byte is "[" is still no heading.
  PatternColourRow with_trail;
  with_trail.number = Sjis("ー");
  EXPECT_FALSE(with_trail.IsHeading());
}

// Texts that the field reader would split or shorten if written verbatim.
std::vector<std::string> AwkwardFields() {
  return {"a,b", "5\"", "\"q\"", ",", "x$$y", Sjis("砂,礫\"混り\"")};
}

TEST(MasterWritersTest, CommasAndQuotesReadBack) {
  ScratchDir dir;
  for (const std::string& text : AwkwardFields()) {
    SCOPED_TRACE(text);
    // A class pair whose name and symbol are the same awkward text, next to a plain one.
    const std::vector<GroundClass> classes = {{text, text}, {"b", "B"}};
    ASSERT_TRUE(WriteGroundClasses(dir / "B.mst", classes));
    EXPECT_EQ(ReadGroundClasses(dir / "B.mst").classes, classes);

    SoilNameMaster master;
    master.records = {
        {false, text, text, PatternNumber{12, 1}, PatternNumber{34, 2}},
        {false, "c", "C", std::nullopt, PatternNumber{5, 0}}};
    ASSERT_TRUE(WriteSoilNameMaster(dir / "W.mst", master));
    const SoilNameMaster back = ReadSoilNameMaster(dir / "W.mst");
    EXPECT_EQ(back.records, master.records);
    const SimpleSoilNameList simple = ReadSimpleSoilNames(dir / "W.mst");
    ASSERT_EQ(simple.names.size(), 2u);
    EXPECT_EQ(simple.names[0].name, text);
    EXPECT_EQ(simple.names[0].pattern, "34.2");

    const std::vector<PatternColourRow> rows = {
        {"5", "0x0000ff", "0x0000ff", text, text}, {"6", "", "", "", ""}};
    ASSERT_TRUE(WritePatternColours(dir / "P.ndx", rows));
    EXPECT_EQ(ReadPatternColours(dir / "P.ndx").rows, rows);
  }
  // Files written before the quoting read as they always did.
  WriteWholeFile(dir / "B.mst", "a b,X\r\n\"c,d\",Y\r\n");
  EXPECT_EQ(ReadGroundClasses(dir / "B.mst").classes,
            (std::vector<GroundClass>{{"a b", "X"}, {"c,d", "Y"}}));
}

// "12" and "34" are written back as "12.0" and "34.0": the record outgrows
// the old 79-byte line of the register and the 89-byte line of the loader.
TEST(SoilNameMasterTest, LongRecordsReadWhole) {
  const std::string name(70, 'n');
  const std::string file = Sjis("[第1群], ,1000,") + "\r\n" + name +
                           ",S,12,34,\r\n" + Sjis("[終了]") + "\r\n";
  // The line as read is within 79 bytes; only the writer's ".0" makes it longer.
  ASSERT_LE(file.find("\r\n", file.find(name)) - file.find(name), 79u);
  ScratchDir dir;
  WriteWholeFile(dir / "WdtvxJG.mst", file);
  SoilNameMaster master = ReadSoilNameMaster(dir / "WdtvxJG.mst");
  ASSERT_TRUE(WriteSoilNameMaster(dir / "WdtvxJG.mst", master));
  // A second write and read checks that the lengthened record is itself read and written whole.
  ASSERT_TRUE(WriteSoilNameMaster(dir / "WdtvxJG.mst",
                                  ReadSoilNameMaster(dir / "WdtvxJG.mst")));

  master = ReadSoilNameMaster(dir / "WdtvxJG.mst");
  ASSERT_EQ(master.records.size(), 2u);
  EXPECT_EQ(master.records[1].name, name);
  // "12" is read as pattern 12 with 0 marks.
  EXPECT_EQ(master.records[1].line_drawing, (PatternNumber{12, 0}));
  EXPECT_EQ(master.records[1].bitmap, (PatternNumber{34, 0}));
  EXPECT_EQ(ReadSimpleSoilNames(dir / "WdtvxJG.mst").names.at(0).pattern,
            "34.0");
  JacicSoilNameTable table;
  // The JACIC loader reads the long record whole: one entry each in the bitmap and line-drawing
  // tables, with codes 34 and 12.
  ASSERT_FALSE(LoadJacicSoilNameTable(dir / "WdtvxJG.mst", table));
  ASSERT_EQ(table.bitmap.entries.size(), 1u);
  EXPECT_EQ(table.bitmap.entries[0].code, 34);
  EXPECT_EQ(table.line_drawing.entries[0].code, 12);
}

// Rows that would come back as something else are refused, and nothing is
// written.
TEST(SoilNameMasterTest, RowsThatWouldNotReadBackAreRefused) {
  // A plain record that writes and reads back unchanged.
  const SoilNameRecord good{false, "a", "A", PatternNumber{1, 0},
                            PatternNumber{2, 0}};
  struct Case {
    const char* what;
    SoilNameRecord record;
  };
  const std::vector<Case> cases = {
      {"bracket in a name", {false, "a[b", "A", {}, PatternNumber{2, 0}}},
      {"brace in a symbol", {false, "a", "{A", {}, PatternNumber{2, 0}}},
      {"end marker", {false, Sjis("[終了]"), "", {}, {}}},
      {"line break", {false, "a\nb", "A", {}, PatternNumber{2, 0}}},
      {"marks beyond a digit", {false, "a", "A", {}, PatternNumber{2, 12}}},
      {"heading without bracket", {true, "title", "", {}, {}}},
      {"heading that ends the file", {true, Sjis("[終了]"), "", {}, {}}},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SoilNameMaster master;
    // The bad record sits between two good ones, so the reported row is 1.
    master.records = {good, c.record, good};
    EXPECT_EQ(UnwritableSoilNameRow(master), std::optional<size_t>(1))
        << c.what;
    EXPECT_FALSE(WriteSoilNameMaster(dir / "W.mst", master)) << c.what;
    // The refusal comes before the file is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "W.mst")) << c.what;
  }
  SoilNameMaster fine;
  fine.records = {good, good};
  // With no bad row the check gives no row.
  EXPECT_EQ(UnwritableSoilNameRow(fine), std::nullopt);
}

TEST(SoilNameMasterTest, HeadingsRoundTripExactly) {
  const std::vector<std::string> lines = {
      Sjis("[第1群], ,1000,"), "a,A,1.0,2.0,", Sjis("[第2群], ,7,"),
      "b,B,3.0,4.0,",          "{x},,,,",      "y, ,1[,",
      "c,C,5.0,6.0,",          Sjis("[終了]"), "after"};
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  ScratchDir dir;
  WriteWholeFile(dir / "W.mst", file);
  const SoilNameMaster master = ReadSoilNameMaster(dir / "W.mst");
  // Seven records: three bracket headings or brace headings, the "y" heading and three soil
  // records. The end marker and the "after" line are not records.
  ASSERT_EQ(master.records.size(), 7u);
  // The register shows a heading's title; the rest of its line is kept.
  EXPECT_EQ(master.records[0].name, Sjis("[第1群]"));
  EXPECT_EQ(master.records[2].name, Sjis("[第2群]"));
  EXPECT_EQ(master.records[4].name, "{x},,,,");
  EXPECT_TRUE(master.records[5].heading);  // its bracket is after the comma
  EXPECT_EQ(master.records[5].name, "y, ,1[,");
  EXPECT_EQ(FormatSoilNameMaster(master), file);

  // A heading moved to the top gets the file number once.
  SoilNameMaster moved = master;
  // These swaps put "{x}" at the top; "[第1群]", which held the file number, moves down to the sixth
  // place.
  std::swap(moved.records[0], moved.records[4]);
  std::swap(moved.records[4], moved.records[5]);
  moved.records[0].tail.clear();
  moved.records[0].name = Sjis("[新]");
  ASSERT_TRUE(WriteSoilNameMaster(dir / "W.mst", moved));
  const std::string written = ReadWholeFile(dir / "W.mst");
  // The file number follows the top heading even though its tail was cleared.
  EXPECT_EQ(written.substr(0, written.find("\r\n")), Sjis("[新], ,1000,"));
  EXPECT_EQ(FormatSoilNameMaster(ReadSoilNameMaster(dir / "W.mst")), written);
}

// The register shows 256 rows (330 classes); the rest of a larger file and
// the end line are written back, not dropped.
TEST(MasterWritersTest, RowsPastTheLimitAreKept) {
  ScratchDir dir;
  std::string soil = Sjis("[土質], ,1000,") + "\r\n";
  // 300 records, more than kMaxSoilNameRows.
  for (int i = 0; i < 300; ++i) {
    soil += "n" + std::to_string(i) + ",S,1.0,2.0,\r\n";
  }
  soil += Sjis("[終了]") + "\r\n" + "note\r\n";
  WriteWholeFile(dir / "W.mst", soil);
  const SoilNameMaster master = ReadSoilNameMaster(dir / "W.mst");
  // Only the first kMaxSoilNameRows records become rows; the rest are kept aside for writing.
  EXPECT_EQ(master.records.size(), static_cast<size_t>(kMaxSoilNameRows));
  ASSERT_TRUE(WriteSoilNameMaster(dir / "W.mst", master));
  // The rows past the limit, the end line and the "note" after it are all written back.
  EXPECT_EQ(ReadWholeFile(dir / "W.mst"), soil);

  std::string classes;
  for (int i = 0; i < kMaxClasses + 10; ++i) {
    classes += "c" + std::to_string(i) + ",S\r\n";
  }
  WriteWholeFile(dir / "B.mst", classes);
  const GroundClassList list = ReadGroundClasses(dir / "B.mst");
  EXPECT_EQ(list.classes.size(), static_cast<size_t>(kMaxClasses));
  // For classes the rows past the limit are passed back explicitly as list.rest.
  ASSERT_TRUE(WriteGroundClasses(dir / "B.mst", list.classes, list.rest));
  EXPECT_EQ(ReadWholeFile(dir / "B.mst"), classes);
}

// The writers accept every shipped master and give back its bytes, so a
// save in the registers changes nothing that was not edited.
TEST(MasterWritersTest, ShippedMastersWriteBackUnchanged) {
  const std::filesystem::path install =
      testing::SourceDir() / "resources" / "install";
  ScratchDir dir;
  const GroundClassList classes = ReadGroundClasses(install / "B.mst");
  ASSERT_FALSE(classes.classes.empty());
  ASSERT_TRUE(WriteGroundClasses(dir / "B.mst", classes.classes));
  // Writing the classes without a rest gives the shipped bytes, so the shipped list fits within
  // the limit.
  EXPECT_EQ(ReadWholeFile(dir / "B.mst"), ReadWholeFile(install / "B.mst"));
  EXPECT_EQ(ReadGroundClasses(dir / "B.mst").classes, classes.classes);

  for (const char* name : {"WdtvxJG.mst", "WdtvxCC.mst"}) {
    const SoilNameMaster master = ReadSoilNameMaster(install / name);
    ASSERT_FALSE(master.records.empty()) << name;
    ASSERT_TRUE(WriteSoilNameMaster(dir / name, master)) << name;
    EXPECT_EQ(ReadWholeFile(dir / name), ReadWholeFile(install / name));
    const SoilNameMaster back = ReadSoilNameMaster(dir / name);
    EXPECT_EQ(back.records, master.records) << name;
    // The lines after the end marker come back too.
    EXPECT_EQ(back.trailer, master.trailer) << name;
  }

  const PatternColourList colours = ReadPatternColours(install / "PtnvcJG.ndx");
  ASSERT_FALSE(colours.rows.empty());
  ASSERT_TRUE(WritePatternColours(dir / "PtnvcJG.ndx", colours.rows));
  EXPECT_EQ(ReadWholeFile(dir / "PtnvcJG.ndx"),
            ReadWholeFile(install / "PtnvcJG.ndx"));
}

}  // namespace
}  // namespace farn6
