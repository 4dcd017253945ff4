/*
 * Tests the reading and writing of .shw sheet files: a full round trip through text and file, the
 * exact line layout, the magic line chosen by boring-log style, text that must survive unchanged,
 * flattened line breaks, the first-line version check, record and section parsing, truncation at
 * table sizes, and refusals that leave the sheet untouched. V2Builder writes version-2 files to
 * check the header and sample field maps, the data numbering and the depth sort. The last tests
 * read only the format section of a file.
 */
#include "sheet/model/shw_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// Texts a careless writer or reader damages: a second byte 0x5C ("表",
// "ソ"), a second byte 0x40 ("ァ"), bytes that are no CP932 at all, and
// the characters the format itself uses.
std::vector<std::string> HardTexts() {
  return {Sjis("表"),           Sjis("ソ\\"), Sjis("ァ@x"), "\x80\xFF\xA0",
          "ends in lead \x81",  "a,b",        "q\"uote",    "$$",
          Sjis("注記$$表"),     "$",          "",           "1.25",
          Sjis("砂混りシルト"), "\"a,b\",c",  "x$$,\"$$"};
}

// Cycles through HardTexts by index modulo its size, so any table position gets some hard text.
const std::string& Hard(int i) {
  static const std::vector<std::string> texts = HardTexts();
  return texts[static_cast<size_t>(i) % texts.size()];
}

// Every table filled, every field different; key fields numeric.
SheetData FullSheet() {
  SheetData d;
  for (int i = 1; i <= SheetData::kHeaderFields; ++i) {
    // Appending the field number makes every header field differ from every other.
    d.SetHeader(i, Hard(i) + std::to_string(i));
  }
  d.SetHeader(header::kBoringLogStyle, "1");
  for (int r = 1; r <= 3; ++r) {
    for (int f = 1; f <= SheetData::kLayerFileFields; ++f) {
      d.layers.Set(r, f, Hard(r * 11 + f));
    }
    // Layer depths come out 2.50, 4.50 and 6.50; the last one becomes the total depth on writing.
    d.layers.Set(r, 1, std::to_string(r * 2) + ".50");
    for (int f = 1; f <= SheetData::kNValueFields; ++f) {
      d.nvalues.Set(r, f, Hard(r * 7 + f));
    }
    d.nvalues.Set(r, 1, std::to_string(r) + ".15");
  }
  for (int r = 1; r <= 5; ++r) {
    for (int f = 1; f <= SheetData::kTestFields; ++f) {
      d.tests.Set(r, f, Hard(r * 48 + f));
    }
    // Field 2 is the sample depth; samples get 1.00 to 5.00, so key fields hold numbers.
    d.tests.Set(r, 2, std::to_string(r) + ".00");
  }
  for (int r = 1; r <= SheetData::kItems; ++r) {
    for (int f = 1; f <= SheetData::kFormatFields; ++f) {
      d.formats.Set(r, f, Hard(r * 19 + f));
    }
  }
  for (int r = 1; r <= 8; ++r) {
    for (int f = 1; f <= SheetData::kColumnFields; ++f) {
      d.columns.Set(r, f, Hard(r + f));
    }
  }
  // Row 8 refers to sample 5, one of the filled rows.
  d.columns.Set(8, 1, "5");
  return d;
}

void ExpectSameTable(const TextTable& a, const TextTable& b, int fields,
                     const char* name) {
  for (int r = 1; r <= a.rows(); ++r) {
    for (int f = 1; f <= fields; ++f) {
      // ASSERT returns from this helper only, so each table stops at its first difference while
      // later tables are still compared.
      ASSERT_EQ(a.Get(r, f), b.Get(r, f))
          << name << " row " << r << " field " << f;
    }
  }
}

void ExpectSameSheet(const SheetData& a, const SheetData& b) {
  ExpectSameTable(a.header, b.header, 1, "header");
  ExpectSameTable(a.layers, b.layers, SheetData::kLayerFileFields, "layers");
  ExpectSameTable(a.nvalues, b.nvalues, SheetData::kNValueFields, "nvalues");
  ExpectSameTable(a.tests, b.tests, SheetData::kTestFields, "tests");
  ExpectSameTable(a.formats, b.formats, SheetData::kFormatFields, "formats");
  ExpectSameTable(a.columns, b.columns, SheetData::kColumnFields, "columns");
}

SheetData ReadBack(const std::string& bytes) {
  SheetData back;
  // Reading with the third argument true must classify the written text as the current version.
  const SheetReadResult r = ReadSheetText(bytes, back, true);
  EXPECT_EQ(r.version, kSheetVersionCurrent);
  return back;
}

TEST(ShwWriteTest, EveryTableReadsBackUnchanged) {
  SheetData sheet = FullSheet();
  const std::string bytes = WriteSheetText(sheet);
  // Writing sets the total depth from the last layer, so the sheet itself changes.
  EXPECT_EQ(sheet.Header(header::kTotalDepth), "6.50");  // last layer
  SheetData back = ReadBack(bytes);
  ExpectSameSheet(sheet, back);
  // Writing the read-back sheet reproduces the same bytes, so a second save changes nothing.
  EXPECT_EQ(WriteSheetText(back), bytes);

  ScratchDir dir;
  ASSERT_TRUE(WriteSheetFile(dir / "a.shw", sheet));
  EXPECT_EQ(ReadWholeFile(dir / "a.shw"), bytes);
  SheetData from_file;
  EXPECT_TRUE(ReadSheetFile(dir / "a.shw", from_file, false).ok());
  ExpectSameSheet(sheet, from_file);
}

TEST(ShwWriteTest, LayoutOfTheFile) {
  SheetData sheet;
  sheet.layers.Set(1, 1, "1.00");
  sheet.tests.Set(1, 2, "0.50");
  sheet.SetHeader(33, "memo\r\n");  // already ended: no second line end
  const std::string bytes = WriteSheetText(sheet);
  const std::vector<std::string> lines = SplitLinesKeepingEnds(bytes);
  for (const std::string& line : lines) {
    ASSERT_EQ(line.substr(line.size() - 2), "\r\n") << line;
  }
  const std::vector<std::string> plain = SplitLines(bytes);
  // Magic, $$Z, 100 header lines, $$A + 1, $$C, $$D + 1, $$F + 46, $$O.
  ASSERT_EQ(plain.size(), 1u + 1 + 100 + 2 + 1 + 2 + 47 + 1);
  EXPECT_EQ(plain[0], "$$_SHCKAPRA300");
  EXPECT_EQ(plain[1], "$$Z");
  EXPECT_EQ(plain[1 + 33], "memo");
  EXPECT_EQ(plain[1 + 32], "1.00");
  EXPECT_EQ(plain[102], "$$A");
  EXPECT_EQ(plain[103], "1.00" + std::string(10, ','));
  EXPECT_EQ(plain[104], "$$C");
  EXPECT_EQ(plain[105], "$$D");
  EXPECT_EQ(plain[106], ",0.50" + std::string(46, ','));
  EXPECT_EQ(plain[107], "$$F");
  for (int i = 108; i < 108 + 46; ++i)
    EXPECT_EQ(plain[i], std::string(18, ','));
  EXPECT_EQ(plain.back(), "$$O");

  // An empty column table writes no rows. Setting row 3 writes rows 1 to 3 of four fields each,
  // the first two empty, so there are three more lines.
  sheet.columns.Set(3, 2, "1");
  const std::vector<std::string> with_columns =
      SplitLines(WriteSheetText(sheet));
  ASSERT_EQ(with_columns.size(), plain.size() + 3);
  EXPECT_EQ(with_columns[with_columns.size() - 3], ",,,");
  EXPECT_EQ(with_columns.back(), ",1,,");
}

TEST(ShwWriteTest, MagicFollowsTheStyle) {
  struct Case {
    std::string style, magic;
  } cases[] = {{"1", "$$_SHJKAPRA300"}, {"0", "$$_SHCKAPRA300"},
               {"", "$$_SHCKAPRA300"},  {"abc", "$$_SHCKAPRA300"},
               {"2", "$$_SHJKAPRA300"}, {" 1", "$$_SHJKAPRA300"}};
  // Any style reading as a nonzero number, " 1" and "2" included, gives the J magic; "0", empty
  // and "abc" give the C magic.
  for (const auto& c : cases) {
    SheetData sheet;
    sheet.SetHeader(header::kBoringLogStyle, c.style);
    EXPECT_EQ(SplitLines(WriteSheetText(sheet))[0], c.magic) << c.style;
  }
}

// Faults of a plain writer: each of these used to lose data on saving.
TEST(ShwWriteTest, NoDataLostOnSaving) {
  SheetData sheet;
  // A comma in a field, "$$" in a header line and in a record.
  sheet.SetHeader(1, Sjis("河川改修 (第2期),本体工"));
  sheet.SetHeader(21, "cost $$ note");
  sheet.SetHeader(22, "after the note");
  sheet.layers.Set(1, 1, "1.20");
  sheet.layers.Set(1, 2, Sjis("砂,礫"));
  // An empty layer and N-value row in the middle of the lists.
  sheet.layers.Set(3, 1, "4.60");
  sheet.layers.Set(3, 2, Sjis("粘土"));
  sheet.layers.Set(4, 1, "9.80");
  sheet.nvalues.Set(1, 1, "1.15");
  sheet.nvalues.Set(2, 1, "abc");  // not present
  sheet.nvalues.Set(3, 1, "3.15");
  sheet.nvalues.Set(3, 7, "US$$5");
  // A gap in the samples: the column table refers to row 3 by number.
  sheet.tests.Set(1, 2, "1.00");
  sheet.tests.Set(3, 1, "P-3");
  sheet.tests.Set(3, 2, "3.00");
  sheet.columns.Set(1, 1, "3");

  // The comma, the "$$" texts and the header after "$$" come back intact. The empty layer row and
  // the N-value row with no number as depth are dropped, so later rows move up by one. Sample rows
  // are not compacted, so the column's reference to row 3 still reaches P-3.
  SheetData back = ReadBack(WriteSheetText(sheet));
  EXPECT_EQ(back.Header(1), Sjis("河川改修 (第2期),本体工"));
  EXPECT_EQ(back.Header(21), "cost $$ note");
  EXPECT_EQ(back.Header(22), "after the note");
  EXPECT_EQ(back.layers.Get(1, 2), Sjis("砂,礫"));
  EXPECT_EQ(back.LayerCount(), 3);
  EXPECT_EQ(back.layers.Get(2, 2), Sjis("粘土"));
  EXPECT_EQ(back.layers.Get(3, 1), "9.80");
  EXPECT_EQ(back.Header(header::kTotalDepth), "9.80");
  EXPECT_EQ(back.nvalues.Get(2, 1), "3.15");
  EXPECT_EQ(back.nvalues.Get(2, 7), "US$$5");
  EXPECT_EQ(back.tests.Get(3, 1), "P-3");
  EXPECT_EQ(back.tests.Get(2, 2), "");
  EXPECT_EQ(back.columns.Get(1, 1), "3");
}

// A line break inside a field (pasted text) would shift every later header
// line or start a false record: it is written as a blank.
TEST(ShwWriteTest, LineBreaksInsideFieldsStayInTheirField) {
  SheetData sheet;
  sheet.SetHeader(33, "memo line 1\r\nline 2");
  sheet.SetHeader(34, "next");
  sheet.SetHeader(100, "last");
  sheet.layers.Set(1, 1, "1.00");
  sheet.layers.Set(1, 2, "a\nb");
  sheet.layers.Set(1, 3, "c");
  sheet.layers.Set(2, 1, "2.00");
  // "\r\n" inside a field becomes two blanks and "\n" one blank, so later header lines and the
  // next layer field stay where they were.
  SheetData back = ReadBack(WriteSheetText(sheet));
  EXPECT_EQ(back.Header(33), "memo line 1  line 2");
  EXPECT_EQ(back.Header(34), "next");
  EXPECT_EQ(back.Header(100), "last");
  EXPECT_EQ(back.layers.Get(1, 2), "a b");
  EXPECT_EQ(back.layers.Get(1, 3), "c");
  EXPECT_EQ(back.LayerCount(), 2);
}

TEST(ShwClassifyTest, FirstLine) {
  // 14 characters of magic plus 16 blanks: 30 characters.
  const std::string magic30 = "$$_SHCKAPRA300" + std::string(16, ' ');
  struct Case {
    std::string line;
    bool count_line_end;
    int version;
  } cases[] = {
      {"$$_SHCKAPRA300\r\n", true, 300},
      {"$$_SHJKAPRA300\r\n", false, 300},
      {"$$_SHCKAPRA3", false, 300},
      {"$$_SHJKAPRA3\n", true, 300},
      {"xx$$_SHJKAPRA300", false, 300},
      {"$$_shckapra300", false, 0},
      {"$Z36\r\n", true, 200},
      {"$Z36", false, 200},
      {"$Z3", false, 0},
      {"", false, 0},
      {"hello world\r\n", true, 0},
      // 31 characters at most: the line end counts only for Open.
      {magic30 + "x", false, 300},
      {magic30 + "xy", false, 0},
      {magic30 + "\r\n", false, 300},
      {magic30 + "\r\n", true, 0},
      {magic30 + "\n", true, 300},
  };
  // The magic may follow other text and be cut after "3", in either letter case of the style
  // letter but not lowercase. "$Z36" means version 2. The line may hold at most 31 characters;
  // with count_line_end, "\r\n" adds two (32, refused) and "\n" one (31, accepted).
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyFirstLine(c.line, c.count_line_end), c.version)
        << "[" << c.line << "] " << c.count_line_end;
  }
}

TEST(ShwReadTest, RecordsAndSections) {
  std::string text =
      "$$_SHJKAPRA3\n"
      "$$Z\n"
      "title\n"
      "\n"
      "third\n"
      "$$A\n"
      "1.00," +
      Sjis("砂") +
      "\n"                                // fewer fields
      "\n"                                // empty row
      "3.00,a,b,c,d,e,f,g,h,i,j,k,l,m\n"  // more fields
      "$$Q\n"
      "ignored,line\n"
      "$$C\n"
      "1.15,5,1,2,2,,note\r\n"
      "2.15$$,not a marker?\n"  // "$$": a marker
      "$$O\n"
      "1,2,3,4\n"
      ",,,\n"
      "5";  // no line end
  // The stored format is set so that the test can show a current-version read clears it.
  SheetData d;
  d.formats.Set(1, 1, "kept?");
  ASSERT_EQ(ReadSheetText(text, d, false).version, 300);
  EXPECT_EQ(d.Header(1), "title");
  EXPECT_EQ(d.Header(2), "");
  EXPECT_EQ(d.Header(3), "third");
  EXPECT_EQ(d.layers.Get(1, 2), Sjis("砂"));
  EXPECT_EQ(d.layers.Get(1, 3), "");
  EXPECT_EQ(d.layers.Get(2, 1), "");
  EXPECT_EQ(d.layers.Get(3, 11), "j");
  // Data beyond field 11 of a layer row is ignored, and later fields stay empty.
  EXPECT_EQ(d.layers.Get(3, 12), "");  // work fields never come from a file
  // Rows keep their positions, and LayerCount stops at the first empty row, row 2.
  EXPECT_EQ(d.LayerCount(), 1);
  EXPECT_EQ(d.nvalues.Get(1, 7), "note");
  // The line "2.15$$,..." is taken as a section marker, so it is no record and N-value row 2 stays
  // empty.
  EXPECT_EQ(d.nvalues.Get(2, 1), "");
  EXPECT_EQ(d.columns.Get(1, 4), "4");
  // The last line is read even without a line end.
  EXPECT_EQ(d.columns.Get(3, 1), "5");
  EXPECT_EQ(d.UsedColumnRows(), 3);
  EXPECT_EQ(d.formats.Get(1, 1), "");  // a current file replaces formats
}

TEST(ShwReadTest, RowsBeyondTheTablesAreDropped) {
  std::string text = "$$_SHCKAPRA300\r\n$$Z\r\n";
  for (int i = 1; i <= 105; ++i) text += "h" + std::to_string(i) + "\r\n";
  text += "$$A\r\n";
  for (int i = 1; i <= 205; ++i) text += std::to_string(i) + ".0\r\n";
  text += "$$F\r\n";
  for (int i = 1; i <= 50; ++i) text += "item" + std::to_string(i) + "\r\n";
  SheetData d;
  ASSERT_TRUE(ReadSheetText(text, d, true).ok());
  // Header lines beyond 100, layer rows beyond 200 and format rows beyond 46 are dropped;
  // everything up to those limits is kept.
  EXPECT_EQ(d.Header(100), "h100");
  EXPECT_EQ(d.layers.Get(200, 1), "200.0");
  EXPECT_EQ(d.LayerCount(), 200);
  EXPECT_EQ(d.formats.Get(46, 1), "item46");
  EXPECT_EQ(d.layers.Get(201, 1), "");
}

TEST(ShwReadTest, RefusedOrMissingFileChangesNothing) {
  SheetData d = FullSheet();
  const SheetData before = d;
  struct Case {
    std::string content;
    int message;
  } cases[] = {{"not a sheet\r\n$$Z\r\nx\r\n", 4012},
               {"", 4012},
               {"$$_SHCKAPRA300" + std::string(20, 'x') + "\r\n", 4012}};
  for (const auto& c : cases) {
    // Each refused text, including a magic line longer than 31 characters, gives one message and
    // leaves the sheet exactly as it was.
    const SheetReadResult r = ReadSheetText(c.content, d, true);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].id, c.message);
    ExpectSameSheet(d, before);
  }
  ScratchDir dir;
  const SheetReadResult missing = ReadSheetFile(dir / "none.shw", d, true);
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0].id, 32790);
  EXPECT_NE(missing.messages[0].argument.find("none.shw"), std::string::npos);
  // A folder is refused like a file that cannot be read, and the sheet is unchanged.
  const SheetReadResult folder = ReadSheetFile(dir.path(), d, true);
  EXPECT_FALSE(folder.ok());
  ExpectSameSheet(d, before);
}

// A device would be read without end and a huge file exhausts memory: both
// are refused unread, the sheet unchanged.
TEST(ShwReadTest, DevicesAndHugeFilesAreRefused) {
  SheetData d = FullSheet();
  const SheetData before = d;
  ScratchDir dir;
  const std::string sheet = "$$_SHCKAPRA300\r\n$$Z\r\n";
  WriteWholeFile(dir / "huge.shw", sheet);
  // The file starts as a valid sheet and is padded past kMaxReadFileBytes, so only its size can
  // cause the refusal.
  std::filesystem::resize_file(dir / "huge.shw", kMaxReadFileBytes + 1);
  struct Case {
    std::filesystem::path path;
    int message;
  } cases[] = {{dir / "huge.shw", kNotASheetFileString}, {"/dev/zero", 32790}};
  for (const auto& c : cases) {
    const SheetReadResult r = ReadSheetFile(c.path, d, true);
    EXPECT_FALSE(r.ok()) << c.path;
    ASSERT_EQ(r.messages.size(), 1u) << c.path;
    EXPECT_EQ(r.messages[0].id, c.message) << c.path;
    ExpectSameSheet(d, before);
  }
}

// A version-2 file: 36 header lines, 6 lines a layer, 46 lines a sample,
// 6 lines an N-value.
struct V2Builder {
  // 36 header lines, empty unless a test sets them.
  std::vector<std::string> header = std::vector<std::string>(36);
  std::vector<std::vector<std::string>> layers, samples, nvalues;

  // Sections follow in a fixed order: $A layers, $B samples, $C N-values, then a lone "$". Each
  // record is its field lines in sequence.
  std::string Text() const {
    std::string t = "$Z36\r\n";
    for (const auto& h : header) t += h + "\r\n";
    t += "$A\r\n";
    for (const auto& l : layers)
      for (const auto& f : l) t += f + "\r\n";
    t += "$B\r\n";
    for (const auto& s : samples)
      for (const auto& f : s) t += f + "\r\n";
    t += "$C\r\n";
    for (const auto& n : nvalues)
      for (const auto& f : n) t += f + "\r\n";
    t += "$\r\n";
    return t;
  }
  // Sample lines are "L<line>" except its depth (line 2) and number.
  void AddSample(const std::string& number, const std::string& depth) {
    std::vector<std::string> s(46);
    for (int i = 1; i <= 46; ++i) s[i - 1] = "L" + std::to_string(i);
    s[0] = number;
    s[1] = depth;
    samples.push_back(s);
  }
};

TEST(ShwVersion2Test, HeaderAndSampleFieldMaps) {
  V2Builder v2;
  for (int i = 1; i <= 36; ++i) v2.header[i - 1] = "H" + std::to_string(i);
  v2.header[13] = "0";  // line 14: single data
  v2.AddSample("P-1", "1.00");
  SheetData d;
  d.formats.Set(4, 1, Sjis("湿潤密度"));
  d.SetHeader(50, "old");
  // Reading version 2 clears header fields it does not map, the old field 50 included.
  ASSERT_EQ(ReadSheetText(v2.Text(), d, true).version, 200);

  // Pairs of version-2 header line and sheet header field.
  const int header_map[][2] = {{1, 1},   {2, 2},   {3, 5},   {4, 7},   {5, 8},
                               {6, 9},   {10, 12}, {11, 13}, {12, 19}, {13, 10},
                               {15, 33}, {16, 21}, {17, 24}, {18, 14}, {19, 15},
                               {23, 20}, {31, 29}};
  for (const auto& [line, field] : header_map) {
    EXPECT_EQ(d.Header(field), "H" + std::to_string(line)) << "line " << line;
  }
  EXPECT_EQ(d.Header(11), "0");
  for (int f : {3, 4, 6, 16, 17, 18, 22, 23, 25, 50}) {
    EXPECT_EQ(d.Header(f), "") << "field " << f;
  }

  // Pairs of version-2 sample line and sheet test field; fields 47 and 48 get nothing from the
  // lines.
  const int test_map[][2] = {{3, 3},   {9, 9},   {12, 11}, {13, 12}, {14, 13},
                             {15, 14}, {16, 16}, {17, 17}, {18, 15}, {19, 18},
                             {24, 23}, {25, 24}, {26, 30}, {27, 32}, {33, 38},
                             {34, 39}, {35, 26}, {38, 29}, {39, 40}, {43, 44},
                             {45, 45}, {46, 46}};
  for (const auto& [line, field] : test_map) {
    EXPECT_EQ(d.tests.Get(1, field), "L" + std::to_string(line))
        << "line " << line;
  }
  EXPECT_EQ(d.tests.Get(1, 1), "P-1");
  for (int f : {10, 25, 31, 47, 48}) EXPECT_EQ(d.tests.Get(1, f), "") << f;
  // Dropped lines 10, 11 and 44 land nowhere.
  for (int f = 1; f <= 48; ++f) {
    for (const char* dropped : {"L10", "L11", "L44"}) {
      EXPECT_NE(d.tests.Get(1, f), dropped) << f;
    }
  }
  // A version-2 file has no format section, so the formats already in the table are kept.
  EXPECT_EQ(d.formats.Get(4, 1), Sjis("湿潤密度"));  // formats survive
}

TEST(ShwVersion2Test, LayersAndNValues) {
  V2Builder v2;
  v2.layers = {
      {"1.20", Sjis("盛土"), Sjis("礫混り砂@Bk"), Sjis("褐"), "10000.5", "201"},
      {"4.60", Sjis("シルト"), Sjis("ァイ"), "", "503", ""}};
  v2.nvalues = {{"1.15", "8", "2", "3", "3", "1"},
                {"2.15", "3", "1", "1", "1", ""}};
  SheetData d;
  ASSERT_EQ(ReadSheetText(v2.Text(), d, false).version, 200);
  EXPECT_EQ(d.layers.Get(1, 3), Sjis("礫混り砂"));
  EXPECT_EQ(d.layers.Get(1, 8), "Bk");
  EXPECT_EQ(d.layers.Get(1, 9), "5");
  EXPECT_EQ(d.layers.Get(1, 7), "247");
  EXPECT_EQ(d.layers.Get(1, 6), "201");
  // "ァ" ends in byte 0x40, the "@": no split inside the character.
  EXPECT_EQ(d.layers.Get(2, 3), Sjis("ァイ"));
  EXPECT_EQ(d.layers.Get(2, 8), "");
  EXPECT_EQ(d.layers.Get(2, 9), "");
  EXPECT_EQ(d.LayerCount(), 2);
  EXPECT_EQ(d.nvalues.Get(1, 6), "1");
  EXPECT_EQ(d.nvalues.Get(1, 7), "");
  EXPECT_EQ(d.nvalues.Get(2, 2), "3");
}

TEST(ShwVersion2Test, DataNumbersAndDepthOrder) {
  V2Builder v2;
  v2.header[13] = "1";  // line 14: several data per cell
  // Rows 1-3 share a depth; row 5 starts a new group of four.
  const char* depths[] = {"5.00", "5.00", "5.00", "2.00",
                          "5.00", "abc",  "1.00"};
  for (int i = 0; i < 7; ++i)
    v2.AddSample("S" + std::to_string(i + 1), depths[i]);
  SheetData d;
  ASSERT_EQ(ReadSheetText(v2.Text(), d, true).version, 200);
  // Data numbers: a row 4k+1 starts at 1, an equal depth adds 1, another
  // depth keeps the count. Then order by depth + 0.001 x data number; a
  // depth that is no number sorts last.
  const char* expected_numbers[] = {"S7", "S4", "S5", "S1", "S2", "S3", "S6"};
  const char* expected_data[] = {"1", "3", "1", "1", "2", "3", "1"};
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(d.tests.Get(r, 1), expected_numbers[r - 1]) << r;
    EXPECT_EQ(d.tests.Get(r, 48), expected_data[r - 1]) << r;
  }

  V2Builder single = v2;
  single.header[13] = "0";
  SheetData s;
  ASSERT_TRUE(ReadSheetText(single.Text(), s, true).ok());
  // Single-data files get no data numbers at all.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(s.tests.Get(r, 48), "") << r;
}

// The exchange sort of the old program: rows with equal keys are never
// exchanged with each other directly, yet may change places through a third.
TEST(ShwVersion2Test, ExchangeSortByDepthAndDataNumber) {
  SheetData d;
  const char* rows[][3] = {{"a", "3.0", ""}, {"b", "1.0", "2"},
                           {"c", "1.0", ""}, {"d", "1.0", "2"},
                           {"e", "", ""},    {"f", "0.5", "4"}};
  for (int r = 1; r <= 6; ++r) {
    d.tests.Set(r, 1, rows[r - 1][0]);
    d.tests.Set(r, 2, rows[r - 1][1]);
    d.tests.Set(r, 48, rows[r - 1][2]);
  }
  SortSamplesByDepth(d);
  std::string order;
  for (int r = 1; r <= 6; ++r) order += d.tests.Get(r, 1);
  // The keys are f 0.504, c 1.000, b and d 1.002, a 3.0, and e last, with no depth. d ends up
  // before b although their keys are equal.
  EXPECT_EQ(order, "fcdbae");
}

TEST(ShwFormatSectionTest, OnlyTheFormatSectionIsTaken) {
  std::string text =
      "$$_SHCKAPRA300\r\n$$Z\r\nheader\r\n$$A\r\n1.0,a\r\n$$F\r\n";
  for (int i = 1; i <= 48; ++i) {
    text += Sjis("項目") + std::to_string(i) + ",1,2.5\r\n";
  }
  text += "$$O\r\n1,2,3,4\r\n";
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  formats.Set(1, 19, "stale");
  // Only the $$F rows are taken, 46 of the 48 written. Field 19, missing from each row, is
  // cleared.
  ReadFormatSectionText(text, formats);
  EXPECT_EQ(formats.Get(1, 1), Sjis("項目1"));
  EXPECT_EQ(formats.Get(1, 3), "2.5");
  EXPECT_EQ(formats.Get(1, 19), "");
  EXPECT_EQ(formats.Get(46, 1), Sjis("項目46"));

  ScratchDir dir;
  // A missing file returns false and leaves the table as it was.
  EXPECT_FALSE(ReadFormatSection(dir / "dDflt.shw", formats));
  EXPECT_EQ(formats.Get(46, 1), Sjis("項目46"));  // unchanged
  WriteWholeFile(dir / "dDflt.shw", text);
  TextTable fresh(SheetData::kItems, SheetData::kFormatFields);
  EXPECT_TRUE(ReadFormatSection(dir / "dDflt.shw", fresh));
  EXPECT_EQ(fresh.Get(2, 2), "1");
}

// Formats taken from another sheet: only a current-version file replaces
// the table, and then whole (rows the file lacks come out empty).
TEST(ShwFormatSectionTest, FormatsOfAnotherSheetReplaceTheTableOnlyWhenRead) {
  const std::string body = "$$Z\r\n$$F\r\nnew1,1\r\nnew2,0\r\n$$O\r\n";
  struct Case {
    const char* first_line;  // nullptr: no file
    int message;             // 0 when read
  } cases[] = {
      {"$$_SHCKAPRA300", 0},
      {"$$_SHJKAPRA3", 0},
      // Longer than the Open command accepts, still within the 100 bytes.
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx$$_SHJKAPRA300", 0},
      {"$Z36", 4012},  // version 2: no formats to take
      {"$$_SHCKAPRA2", 4012},
      {"", 4012},
      {nullptr, 32790},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_line ? c.first_line : "(missing)");
    ScratchDir dir;
    const std::filesystem::path file = dir / "other.shw";
    if (c.first_line) WriteWholeFile(file, c.first_line + ("\r\n" + body));
    TextTable formats(SheetData::kItems, SheetData::kFormatFields);
    formats.Set(1, 1, "old1");
    formats.Set(46, 19, "7");
    // On success the table is replaced whole: row 46, absent from the file, comes out empty. On
    // refusal the table is unchanged.
    const Messages messages = ReadFormatsOfSheetFile(file, formats);
    if (c.message == 0) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(formats.Get(1, 1), "new1");
      EXPECT_EQ(formats.Get(2, 2), "0");
      EXPECT_EQ(formats.Get(46, 19), "");
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].id, c.message);
      EXPECT_EQ(formats.Get(1, 1), "old1");
      EXPECT_EQ(formats.Get(46, 19), "7");
    }
  }
  // The magic must lie within the first 100 bytes of the line.
  ScratchDir dir;
  // 90 bytes of x plus the 14-byte magic end past byte 100, so the file is refused.
  WriteWholeFile(dir / "late.shw",
                 std::string(90, 'x') + "$$_SHCKAPRA300\r\n" + body);
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  const Messages late = ReadFormatsOfSheetFile(dir / "late.shw", formats);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].id, 4012);
}

}  // namespace
}  // namespace farn6
