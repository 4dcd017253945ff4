// Every file we ship — the default installation content and the samples —
// read through the program's own readers without loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/install/settings_files.h"
#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "graph/model/graph_file.h"
#include "graph/settings/graph_font_rows.h"
#include "graph/settings/graph_settings.h"
#include "sheet/app/convert.h"
#include "sheet/model/shw_file.h"
#include "sheet/registry/master_files.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;

// Checks that the shipped installation files and samples are read by the program's own readers and
// written back byte for byte. It also checks that every line is CP932 with CR LF and within its
// reader's length, that the sample sheets hold physically consistent values, and that the masters,
// settings, fonts and default soil chart match what the program writes and expects. Install and
// Samples give the two folders under the source tree, and SampleFiles lists one sample kind in
// sorted order so failures always come out in the same order. NValueFromStages, AtAsBlank,
// BoreLogKind and the help-column walk repeat the program's own rules so that the file contents
// can be checked against them.
fs::path Install() { return testing::SourceDir() / "resources" / "install"; }
fs::path Samples() { return testing::SourceDir() / "samples"; }

// Keeps only entries whose extension, dot included, equals the argument exactly. The result is
// sorted because directory iteration order is unspecified.
std::vector<fs::path> SampleFiles(const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(Samples())) {
    if (e.path().extension() == extension) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Short alias so that the consistency formulas below stay readable.
double Num(const std::string& text) { return ParseDouble(text); }

// For example, n = 3 gives "Fntz3.ndx".
std::string GraphFontFile(int n) { return "Fntz" + std::to_string(n) + ".ndx"; }

// A two-line class name as B.mst holds it: the "@" (a whole character, not
// the second byte of "機") becomes the half-width space.
std::string AtAsBlank(std::string_view name) {
  std::string out(name);
  // Steps by whole CP932 characters, so a '@' byte that is the trail byte of a double-byte
  // character is never taken. Only the first '@' is replaced: "X@Y@" becomes "X Y@".
  for (size_t i = 0; i < out.size(); i += Cp932CharLength(out, i)) {
    if (out[i] == '@') {
      out[i] = ' ';
      break;
    }
  }
  return out;
}

// The N-value of three 10 cm stages, each a blow count or blows/cm for a
// stage that stopped short: "%2d" of the blows over 30 cm, else
// "%2d/%d" of blows and penetration.
std::string NValueFromStages(const std::string& s1, const std::string& s2,
                             const std::string& s3) {
  // Empty stages add neither blows nor depth. A stage without a slash counts as a full 10 cm, and
  // "30/" with nothing after the slash also counts 10 cm. For example, "20", "30/5" and "" give 50
  // blows over 15 cm, so the result is "50/15".
  long blows = 0, cm = 0;
  for (const std::string& stage : {s1, s2, s3}) {
    if (stage.empty()) continue;
    const size_t slash = stage.find('/');
    if (slash == std::string::npos) {
      blows += ParseLong(stage);
      cm += 10;
    } else {
      blows += ParseLong(stage.substr(0, slash));
      const std::string after = stage.substr(slash + 1);
      cm += after.empty() ? 10 : ParseLong(after);
    }
  }
  char text[32];
  // A full 30 cm gives the blow count alone, padded to two columns: "7", "8" and "9" give 24 over
  // 30 cm, so the result is "24", and a total of 5 would give " 5".
  if (cm == 30) {
    std::snprintf(text, sizeof text, "%2ld", blows);
  } else {
    std::snprintf(text, sizeof text, "%2ld/%ld", blows, cm);
  }
  return text;
}

// Every line ends in CR LF, is valid CP932 and fits the reader's limit.
TEST(ShippedFilesTest, LinesAreCp932CrLfAndFitTheirReaders) {
  // Each file is paired with the longest line, CR LF excluded, that the reader for that file
  // accepts.
  std::vector<std::pair<fs::path, size_t>> files = {
      {Install() / "Help.txt", 199},   {Install() / "M.mst", 79},
      {Install() / "B.mst", 99},       {Install() / "Kjn.mst", 99},
      {Install() / "Dptn.mst", 119},   {Install() / "WdtvxJG.mst", 79},
      {Install() / "WdtvxCC.mst", 79}, {Install() / "PtnvcJG.ndx", 99},
      {Install() / "Sys.ndx", 159},    {Install() / "dDflt.shw", 400},
      {Install() / "Sys2.ndx", 159},   {Install() / "dSiken.shw", 400},
      {Install() / "Help2.txt", 199},  {Install() / "dDflt.gfd", 1020},
  };
  for (int n = 1; n <= 6; ++n)
    files.push_back({Install() / FontFileName(n), 79});
  for (int n = 1; n <= kGraphFontCount; ++n)
    files.push_back({Install() / GraphFontFile(n), 79});
  // Current and old sheet samples share a limit of 400, and the bore-log samples share a limit of
  // 399.
  for (const char* ext : {".shw", ".jsf"}) {
    for (const fs::path& p : SampleFiles(ext)) files.push_back({p, 400});
  }
  for (const char* ext : {".jkw", ".skw", ".qbw"}) {
    for (const fs::path& p : SampleFiles(ext)) files.push_back({p, 399});
  }
  for (const auto& [path, limit] : files) {
    const std::string bytes = ReadWholeFile(path);
    // An empty or missing file fails here instead of passing with no lines to check.
    ASSERT_FALSE(bytes.empty()) << path;
    const std::vector<std::string> lines = SplitLinesKeepingEnds(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      // Each line must hold at least its CR LF, which also keeps the substr below from starting
      // before the line. The last line must end in CR LF as well.
      ASSERT_GE(line.size(), 2u) << path << ":" << i + 1;
      EXPECT_EQ(line.substr(line.size() - 2), "\r\n") << path << ":" << i + 1;
      EXPECT_LE(line.size() - 2, limit) << path << ":" << i + 1;
    }
    // Invalid bytes would come back as private-use characters.
    const std::string utf8 = Cp932ToUtf8(bytes);
    // Converting to UTF-8 and back must give the same bytes, so no byte is lost or replaced in
    // either direction.
    EXPECT_EQ(Utf8ToCp932(utf8), bytes) << path;
    EXPECT_EQ(utf8.find("\xEF\x9E"), std::string::npos) << path;
    EXPECT_EQ(utf8.find("\xEF\x9F"), std::string::npos) << path;
  }
}

// Expected facts about one sample sheet. The style and multi fields are compared as parsed
// numbers, and min_pages is a lower bound.
struct SheetExpectation {
  std::string name;
  int style;  // header line 20
  int multi;  // header line 11
  int min_pages;
  bool has_layers;
};

TEST(ShippedFilesTest, SheetsReadAndWriteBackByteForByte) {
  const SheetExpectation expected[] = {
      {"alluvial_jacic.shw", 1, 0, 4, true},
      {"terrace_simple.shw", 0, 0, 2, true},
      {"reclaimed_multi.shw", 1, 1, 3, true},
  };
  std::set<std::string> listed;
  for (const auto& e : expected) listed.insert(e.name);
  // Every .shw in the samples folder must appear in the expected list, so a new sample added
  // without an expectation fails.
  for (const fs::path& p : SampleFiles(".shw")) {
    EXPECT_TRUE(listed.count(p.filename().string())) << "untested " << p;
  }
  for (const auto& e : expected) {
    const fs::path path = Samples() / e.name;
    SheetData d;
    // The current samples must read as the current version; the old-version files are the .jsf
    // samples tested further down.
    ASSERT_EQ(ReadSheetFile(path, d, true).version, kSheetVersionCurrent)
        << path;
    EXPECT_EQ(ParseLong(d.Header(header::kBoringLogStyle)), e.style) << path;
    EXPECT_EQ(ParseLong(d.Header(header::kMultiData)), e.multi) << path;
    EXPECT_GE(d.PageCount(), e.min_pages) << path;
    EXPECT_EQ(d.LayerCount() > 0, e.has_layers) << path;
    // Writing the parsed sheet must reproduce the file exactly, which shows the reader kept every
    // field.
    EXPECT_EQ(WriteSheetText(d), ReadWholeFile(path)) << path;
  }
  // The default formats: all 46 items, the first two named, no other data.
  SheetData defaults;
  const fs::path dflt = Install() / "dDflt.shw";
  ASSERT_TRUE(ReadSheetFile(dflt, defaults, true).ok());
  EXPECT_EQ(WriteSheetText(defaults), ReadWholeFile(dflt));
  EXPECT_EQ(defaults.formats.Get(1, 1), Sjis("試料番号"));
  EXPECT_EQ(defaults.formats.Get(2, 1), Sjis("深さ"));
  EXPECT_EQ(defaults.LayerCount(), 0);
  EXPECT_EQ(defaults.UsedColumnRows(), 0);
  // Reads only the format section into a table of its own, then requires it to agree field by
  // field with the full read of the same file.
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  ASSERT_TRUE(ReadFormatSection(dflt, formats));
  for (int r = 1; r <= SheetData::kItems; ++r) {
    for (int f = 1; f <= SheetData::kFormatFields; ++f) {
      EXPECT_EQ(formats.Get(r, f), defaults.formats.Get(r, f));
    }
    EXPECT_TRUE(IsNumeric(formats.Get(r, 13))) << "item " << r;  // data type
    EXPECT_TRUE(IsNumeric(formats.Get(r, 19))) << "item " << r;  // display
  }
}

// The samples are what an engineer would recognise as a real boring.
TEST(ShippedFilesTest, SampleValuesArePhysicallyConsistent) {
  std::set<std::string> class_names;
  // Class names are compared with sample column 23 after AtAsBlank, so they must be stored in that
  // blank-for-'@' form.
  for (const GroundClass& c : ReadGroundClasses(Install() / "B.mst").classes) {
    class_names.insert(c.name);
  }
  // Maps each simple soil name to its pattern, for the style-0 layer check at the end.
  std::map<std::string, std::string> simple_patterns;
  for (const SimpleSoilName& n :
       ReadSimpleSoilNames(Install() / "WdtvxCC.mst").names) {
    simple_patterns[n.name] = n.pattern;
  }
  for (const fs::path& path : SampleFiles(".shw")) {
    SheetData d;
    ASSERT_TRUE(ReadSheetFile(path, d, true).ok()) << path;
    const std::string where = path.filename().string();
    const auto& t = d.tests;
    double previous_depth = -1;
    int rows = 0;
    for (int r = 1; r <= SheetData::kSamples; ++r) {
      // Only rows with a numeric top depth in column 2 count as samples. Depths may repeat between
      // rows but may not decrease, and each top (column 2) must lie above its bottom (column 3),
      // which in turn lies within the total depth.
      if (!IsNumeric(t.Get(r, 2))) continue;
      ++rows;
      const std::string at = where + " sample " + t.Get(r, 1);
      EXPECT_GE(Num(t.Get(r, 2)), previous_depth) << at;
      previous_depth = Num(t.Get(r, 2));
      EXPECT_LT(Num(t.Get(r, 2)), Num(t.Get(r, 3))) << at;
      EXPECT_LE(Num(t.Get(r, 3)), Num(d.Header(header::kTotalDepth))) << at;
      // ρd = ρt / (1 + w), e = ρs / ρd - 1, Sr = w ρs / e, at most 100 %.
      if (IsNumeric(t.Get(r, 4))) {
        // For example, w = 25 % and ρd = 1.5 require ρt = 1.875. With ρs = 2.65 this gives e =
        // 2.65 / 1.5 − 1 ≈ 0.767 and Sr = 0.25 × 2.65 / 0.767 × 100 ≈ 86.4 %.
        const double rt = Num(t.Get(r, 4)), rd = Num(t.Get(r, 5));
        const double rs = Num(t.Get(r, 6)), w = Num(t.Get(r, 7)) / 100;
        const double e = Num(t.Get(r, 8)), sr = Num(t.Get(r, 9));
        EXPECT_NEAR(rd * (1 + w), rt, 0.003) << at;
        EXPECT_NEAR(rs / rd - 1, e, 0.01) << at;
        EXPECT_NEAR(w * rs / e * 100, sr, 0.6) << at;
        EXPECT_LE(sr, 100.0) << at;
      }
      // Grain fractions add up to 100 %.
      if (IsNumeric(t.Get(r, 12))) {
        // Column 12 decides whether grading data exists, and then columns 10 to 14 are summed.
        // Each value may be rounded, hence the 0.15 tolerance.
        double sum = 0;
        for (int f = 10; f <= 14; ++f) sum += Num(t.Get(r, f));
        EXPECT_NEAR(sum, 100.0, 0.15) << at;
      }
      // Ip = wL - wP; IL = (w - wP) / Ip.
      if (IsNumeric(t.Get(r, 19))) {
        // For example, wL = 50 and wP = 30 require Ip = 20, and a water content of 40 then gives
        // IL = (40 − 30) / 20 = 0.5.
        const double wl = Num(t.Get(r, 19)), wp = Num(t.Get(r, 20));
        EXPECT_NEAR(Num(t.Get(r, 21)), wl - wp, 0.051) << at;
        EXPECT_NEAR(Num(t.Get(r, 22)), (Num(t.Get(r, 7)) - wp) / (wl - wp),
                    0.006)
            << at;
      }
      if (!t.Get(r, 23).empty()) {
        const std::string name = AtAsBlank(t.Get(r, 23));
        EXPECT_TRUE(class_names.count(name))
            << at << " class " << Cp932ToUtf8(name);
      }
    }
    // Each sheet must hold at least one sample row with a depth.
    EXPECT_GT(rows, 0) << where;

    // Layers and N-values go down; stacked specimens share their depth.
    for (int r = 2; r <= d.LayerCount(); ++r) {
      // Layer depths in column 1 must rise strictly. The N-value loop runs only until the first
      // row without a numeric depth.
      EXPECT_LT(Num(d.layers.Get(r - 1, 1)), Num(d.layers.Get(r, 1))) << where;
    }
    for (int r = 2; IsNumeric(d.nvalues.Get(r, 1)); ++r) {
      EXPECT_LT(Num(d.nvalues.Get(r - 1, 1)), Num(d.nvalues.Get(r, 1)))
          << where;
    }
    // The N-value is what the N-value dialog makes of the blow counts.
    for (int r = 1; IsNumeric(d.nvalues.Get(r, 1)); ++r) {
      // Columns 3 to 5 hold the three stage texts, and column 2 must equal the text rebuilt from
      // them.
      EXPECT_EQ(d.nvalues.Get(r, 2),
                NValueFromStages(d.nvalues.Get(r, 3), d.nvalues.Get(r, 4),
                                 d.nvalues.Get(r, 5)))
          << where << " N-value at " << d.nvalues.Get(r, 1);
    }
    // Each column row lists up to four sample row numbers stacked together. Every listed sample
    // must have a depth equal to that of the first one, and a specimen in place f > 1 must carry f
    // in sample column 48.
    for (int c = 1; c <= d.UsedColumnRows(); ++c) {
      const int first = static_cast<int>(ParseLong(d.columns.Get(c, 1)));
      for (int f = 1; f <= 4; ++f) {
        if (d.columns.Get(c, f).empty()) continue;
        const int row = static_cast<int>(ParseLong(d.columns.Get(c, f)));
        ASSERT_TRUE(IsNumeric(t.Get(row, 2))) << where << " column " << c;
        EXPECT_EQ(t.Get(row, 2), t.Get(first, 2)) << where << " column " << c;
        if (f > 1) {
          EXPECT_EQ(t.Get(row, 48), std::to_string(f)) << where;
        }
      }
    }
    // Only style-0 sheets are checked here: each layer's name (column 2) must be a simple soil
    // name, and its pattern (column 5) must be the one WdtvxCC.mst gives that name.
    if (ParseLong(d.Header(header::kBoringLogStyle)) == 0) {
      for (int r = 1; r <= d.LayerCount(); ++r) {
        const std::string& name = d.layers.Get(r, 2);
        ASSERT_TRUE(simple_patterns.count(name)) << where << " " << r;
        EXPECT_EQ(d.layers.Get(r, 5), simple_patterns[name])
            << where << " " << r;
      }
    }
  }
}

TEST(ShippedFilesTest, OldVersionFilesReadAndConvert) {
  const std::vector<fs::path> files = SampleFiles(".jsf");
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    // Every old-version sample is required to have a file name beginning with 'd'.
    EXPECT_EQ(path.filename().string()[0], 'd') << path;
    SheetData d;
    // A .jsf sample must read as version 2 and still yield a title, layers, test data in column 2,
    // a numeric first N-value and column 8 filled on every layer.
    ASSERT_EQ(ReadSheetFile(path, d, true).version, kSheetVersion2) << path;
    EXPECT_FALSE(d.Header(1).empty()) << path;
    EXPECT_GT(d.LayerCount(), 0) << path;
    EXPECT_GT(d.TestDataCount(2), 0) << path;
    EXPECT_TRUE(IsNumeric(d.nvalues.Get(1, 2))) << path;
    for (int r = 1; r <= d.LayerCount(); ++r) {
      EXPECT_FALSE(d.layers.Get(r, 8).empty()) << path << " layer " << r;
    }
    ScratchDir dir;
    // Conversion takes its formats from dDflt.shw. The output must read as the current version,
    // carry the standard first item name and keep header 1 unchanged.
    const ConvertResult r =
        ConvertSheetFile(path, dir / "out.shw", Install() / "dDflt.shw");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.warning.empty()) << r.warning;
    SheetData back;
    ASSERT_EQ(ReadSheetFile(dir / "out.shw", back, true).version,
              kSheetVersionCurrent);
    EXPECT_EQ(back.formats.Get(1, 1), Sjis("試料番号"));
    EXPECT_EQ(back.Header(1), d.Header(1));
  }
}

TEST(ShippedFilesTest, MastersReadAndWriteBackUnchanged) {
  const fs::path m = Install() / "M.mst";
  const NameList engineers = ReadEngineers(m);
  ASSERT_TRUE(engineers.found);
  EXPECT_FALSE(engineers.names.empty());
  // Each master must come back byte for byte when formatted from what was read.
  EXPECT_EQ(FormatEngineers(engineers.names), ReadWholeFile(m));

  const fs::path b = Install() / "B.mst";
  const GroundClassList classes = ReadGroundClasses(b);
  ASSERT_TRUE(classes.found);
  EXPECT_EQ(FormatGroundClasses(classes.classes), ReadWholeFile(b));
  for (const GroundClass& c : classes.classes) {
    EXPECT_FALSE(c.symbol.empty()) << Cp932ToUtf8(c.name);
    // An entry that equals itself after ClassForEntry was not shortened by the register's limits,
    // and a class name may split into at most two lines.
    EXPECT_EQ(ClassForEntry(c), c) << Cp932ToUtf8(c.name);  // nothing cut
    EXPECT_LE(SplitClassName(c.name).size(), 2u);
  }

  for (const char* name : {"Kjn.mst", "Dptn.mst"}) {
    // Kjn.mst and Dptn.mst each go through their own reader. The count of names must equal the
    // file's line count, so no line was dropped or merged.
    const NameList list = std::string(name) == "Kjn.mst"
                              ? ReadNValueRemarks(Install() / name)
                              : ReadItemBitmapList(Install() / name);
    ASSERT_TRUE(list.found) << name;
    EXPECT_EQ(list.names.size(),
              SplitLines(ReadWholeFile(Install() / name)).size())
        << name;
  }
  for (const std::string& line :
       ReadItemBitmapList(Install() / "Dptn.mst").names) {
    // Every Dptn.mst entry must split into parts and name a bitmap.
    const auto entry = SplitItemBitmapEntry(line);
    ASSERT_TRUE(entry.has_value()) << Cp932ToUtf8(line);
    EXPECT_FALSE(entry->bitmap.empty());
  }

  for (const char* name : {"WdtvxJG.mst", "WdtvxCC.mst"}) {
    const SoilNameMaster master = ReadSoilNameMaster(Install() / name);
    ASSERT_TRUE(master.found) << name;
    EXPECT_EQ(FormatSoilNameMaster(master), ReadWholeFile(Install() / name))
        << name;
    // What the register asks of a row it saves: a name used once, a "り"
    // modifier below 10, a "質" modifier from 10 to 90.
    std::set<std::string> names;
    const std::string ri = Sjis("り"), shitsu = Sjis("質");
    auto ends_with = [](const std::string& s, const std::string& tail) {
      return s.size() >= tail.size() &&
             s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const SoilNameRecord& r : master.records) {
      // Heading records are skipped. Every other record needs a bitmap number, a name not seen
      // earlier in the same master, and numbers within the limits given below.
      if (r.heading) continue;
      const std::string at = std::string(name) + " " + Cp932ToUtf8(r.name);
      ASSERT_TRUE(r.bitmap.has_value()) << at;
      EXPECT_TRUE(names.insert(r.name).second) << "twice: " << at;
      // Both the line-drawing and the bitmap number are checked where present, so a name ending in
      // "り" must stay below 10 in both.
      for (const auto& number : {r.line_drawing, r.bitmap}) {
        if (!number) continue;
        if (ends_with(r.name, ri)) {
          EXPECT_LT(number->number, 10) << at;
        }
        if (ends_with(r.name, shitsu)) {
          EXPECT_TRUE(number->number >= 10 && number->number <= 90) << at;
        }
      }
    }
  }
  const SimpleSoilNameList simple =
      ReadSimpleSoilNames(Install() / "WdtvxCC.mst");
  // The simple name list must hold more than 20 names.
  EXPECT_GT(simple.names.size(), 20u);

  const fs::path ptn = Install() / "PtnvcJG.ndx";
  const PatternColourList colours = ReadPatternColours(ptn);
  ASSERT_TRUE(colours.found);
  // The pattern colours must round-trip, and every row that is not a heading must hold a colour
  // text that ParseColour accepts.
  EXPECT_EQ(FormatPatternColours(colours.rows), ReadWholeFile(ptn));
  for (const PatternColourRow& row : colours.rows) {
    if (!row.IsHeading()) {
      EXPECT_TRUE(ParseColour(row.colour).has_value());
    }
  }

  // The JACIC table: three groups (the figures its codes draw are checked
  // in pattern_codes_test).
  JacicSoilNameTable table;
  // The load is expected to return false on the shipped file. Both of its lists must then carry
  // the soil-name file number and have groups 1 to 3 non-empty.
  EXPECT_FALSE(LoadJacicSoilNameTable(Install() / "WdtvxJG.mst", table));
  for (const JacicSoilNameList* list : {&table.line_drawing, &table.bitmap}) {
    EXPECT_EQ(list->file_number, kSoilNameFileNumber);
    for (int g = 1; g <= 3; ++g) EXPECT_GT(list->GroupSize(g), 0) << g;
  }
}

// The graph program ships the styles' standard settings: a first chart
// shows its symbols, grids and statistics (widths of 0 draw nothing).
TEST(ShippedFilesTest, GraphSettingsAreTheStandardStyles) {
  const fs::path sys2 = Install() / "Sys2.ndx";
  GraphSettings s;
  // An empty result from the loader is taken as a clean load, and the formatted settings must
  // equal the file.
  ASSERT_TRUE(LoadGraphSettings(sys2, s).empty());
  EXPECT_EQ(FormatGraphSettings(s), ReadWholeFile(sys2));
  for (int width : {s.soil_symbol_width, s.scatter_symbol_width,
                    s.soil_polyline_width, s.histogram_bar_width, s.grid5_width,
                    s.scatter_grid2_width, s.histogram_grid2_width})
    EXPECT_GE(width, 1);
  EXPECT_EQ(s.scatter_coefficient_decimals, 4);
  EXPECT_EQ(s.scatter_correlation_decimals, 4);
  EXPECT_EQ(s.histogram_mean_decimals, 4);
  // The shipped limit setting is 1, which the comment ties to 50 blows.
  EXPECT_EQ(s.scatter_nvalue_limit, 1);  // 50 blows
  EXPECT_EQ(GraphColorText(GraphColor(s.grid5_colour)), "0x666666");
  // What a missing file gives stays the thinner set.
  EXPECT_EQ(GraphSettings().scatter_symbol_width, 0);
}

TEST(ShippedFilesTest, SettingsReadAndWriteBackUnchanged) {
  const fs::path sys = Install() / "Sys.ndx";
  SysSettings s;
  ASSERT_TRUE(ReadSysSettings(sys, s));
  // The system settings round-trip, and a few shipped values are pinned: silt on row 13, the
  // company name and a visible frame line.
  EXPECT_EQ(FormatSysSettings(s), ReadWholeFile(sys));
  EXPECT_EQ(s.silt_row, 13);
  EXPECT_EQ(s.company_name, Sjis("株式会社"));
  EXPECT_GT(s.frame_line_width, 0);
  for (int n = 1; n <= 6; ++n) {
    const fs::path path = Install() / FontFileName(n);
    FontSetting font;
    ASSERT_TRUE(ReadFontSetting(path, n, font)) << path;
    EXPECT_EQ(FormatFontSetting(font), ReadWholeFile(path)) << path;
    // Font 5 prints stacked values. Converted from points to mm, its size must fit half a 5.08 mm
    // row: 7 pt gives about 2.47 mm and passes, while 7.5 pt gives about 2.65 mm and fails. The
    // other fonts must keep their default size.
    if (n == 5) {
      // Stacked values: two lines of them fit one row (5.08 mm).
      EXPECT_LE(font.size * 25.4 / 72, 5.079545454545455 / 2) << path;
    } else {
      EXPECT_EQ(font.size, DefaultFontSize(n)) << path;
    }
  }
}

// Declared ahead so that the test can stand before the helper it calls.
void ExpectHelpDescriptionsLineUp(const std::vector<std::string>& lines);

// The help dialogs show Help.txt and Help2.txt in a fixed-pitch face, where
// a CP932 byte is one column: within a section every description starts in
// one column, on its label's line and on the lines continuing it.
TEST(ShippedFilesTest, HelpDescriptionsLineUp) {
  for (const char* name : {"Help.txt", "Help2.txt"}) {
    SCOPED_TRACE(name);
    // ReadLines is dereferenced directly, so a help file that cannot be read stops the test there.
    ExpectHelpDescriptionsLineUp(*ReadLines(Install() / name));
  }
}

void ExpectHelpDescriptionsLineUp(const std::vector<std::string>& lines) {
  // Byte offsets serve as columns, since in the fixed-pitch face one byte is one column. The
  // ideographic blank counts as two columns and an ASCII space as one.
  const std::string wide_blank = Sjis("　");
  auto is_blank = [&](const std::string& s, size_t i) {
    return s[i] == ' ' || s.compare(i, 2, wide_blank) == 0;
  };
  auto blank_length = [&](const std::string& s, size_t i) {
    return s[i] == ' ' ? 1 : 2;
  };
  int sections_with_columns = 0;
  std::string section;
  std::set<size_t> starts;
  // A section may hold at most one description column. Sections that have exactly one are counted,
  // and the set is cleared for the next section.
  auto close_section = [&] {
    EXPECT_LE(starts.size(), 1u) << Cp932ToUtf8(section);
    sections_with_columns += starts.size() == 1;
    starts.clear();
  };
  for (const std::string& line : lines) {
    // A line starting with "■" opens a new section. Lines before the first such line fall into an
    // unnamed section that is closed there.
    if (line.rfind(Sjis("■"), 0) == 0) {
      close_section();
      section = line;
      continue;
    }
    // Only lines indented by one ideographic blank are entries. Index 2 is the first column after
    // that blank.
    if (line.rfind(wide_blank, 0) != 0) continue;
    size_t i = 2;
    if (i < line.size() && is_blank(line, i)) {
      // A continuation: blanks up to the description.
      while (i < line.size() && is_blank(line, i)) i += blank_length(line, i);
      // A continuation line records where its text resumes, which must match the column its
      // label's description started in.
      if (i < line.size()) starts.insert(i);
      continue;
    }
    // A label, then a gap of two or more columns, then its description.
    while (i < line.size()) {
      if (is_blank(line, i)) {
        size_t j = i;
        while (j < line.size() && is_blank(line, j)) j += blank_length(line, j);
        if (j - i >= 2 && j < line.size()) {
          starts.insert(j);
          break;
        }
        i = j;
      } else {
        i += Cp932CharLength(line, i);
      }
    }
  }
  // The last section has no following "■" line, so it is closed here, and at least four sections
  // must show a column.
  close_section();
  EXPECT_GE(sections_with_columns, 4);
}

// The graph program's fonts are shipped as its font dialog's standard.
TEST(ShippedFilesTest, GraphFontsAreTheStandard) {
  // Each graph font file must hold exactly four lines, parse to the standard font of the same
  // number and format back to the same bytes.
  const std::vector<FontSetting> standard = StandardGraphFonts();
  for (int n = 1; n <= kGraphFontCount; ++n) {
    const fs::path path = Install() / GraphFontFile(n);
    const std::vector<std::string> lines = *ReadLines(path);
    ASSERT_EQ(lines.size(), 4u) << path;
    const FontSetting font = ParseFontSetting(lines, n);
    EXPECT_EQ(font, standard[n - 1]) << path;
    EXPECT_EQ(FormatFontSetting(font), ReadWholeFile(path)) << path;
  }
}

// dDflt.gfd is a soil chart the graph reader takes whole; its graph items
// name the tests by the names the shipped data sheets give them.
TEST(ShippedFilesTest, DefaultSoilChartReadsBackWithKnownTestNames) {
  const fs::path path = Install() / "dDflt.gfd";
  GraphTables tables;
  // The reader is given the scatter kind, yet it must report the kind held in the file, a soil
  // chart, and the formatted tables must equal the file.
  const GraphReadResult read =
      ReadGraphDocumentFile(path, tables, ChartKind::kScatter, false);
  ASSERT_TRUE(read.ok()) << path;
  EXPECT_EQ(*read.kind, ChartKind::kSoilChart);
  const SoilChartTables& soil = tables.soil;
  EXPECT_EQ(FormatSoilChartDocument(soil), ReadWholeFile(path));

  std::vector<fs::path> sheets = SampleFiles(".shw");
  ASSERT_FALSE(sheets.empty());
  for (const fs::path& sheet_path : sheets) {
    SheetData sheet;
    ASSERT_EQ(ReadSheetFile(sheet_path, sheet, true).version,
              kSheetVersionCurrent);
    int used = 0;
    // Field 1 of an item holds a quantity number. Quantity 49 is the N-value with its fixed name,
    // and numbers 1 to 46 index a format row, whose name must equal the item's field 4 in every
    // sample sheet. Exactly 13 items are in use.
    for (int item = 1; item <= SoilChartTables::kItems; ++item) {
      const std::string& number = soil.items.Get(item, 1);
      if (number.empty()) continue;
      ++used;
      const long quantity = ParseLong(number);
      const std::string& name = soil.items.Get(item, 4);
      if (quantity == 49) {
        EXPECT_EQ(name, Sjis("Ｎ値"));
        continue;
      }
      ASSERT_GE(quantity, 1) << item;
      ASSERT_LE(quantity, 46) << item;
      EXPECT_EQ(name, sheet.formats.Get(quantity, 1))
          << sheet_path << " item " << item;
    }
    EXPECT_EQ(used, 13);
  }
  // Items sharing a scale carry the scale of the item they share it with.
  const std::pair<int, int> shared[] = {{5, 4}, {6, 4}, {11, 10}};
  // Fields 18 to 20 hold the scale, and these must be copied from the defining item: items 5 and 6
  // from 4, and 11 from 10.
  for (const auto& [item, defining] : shared) {
    for (int field = 18; field <= 20; ++field)
      EXPECT_EQ(soil.items.Get(item, field), soil.items.Get(defining, field))
          << item;
  }
  // Every heading fits its figure: the unit's right end within the width.
  for (int item = 3; item <= SoilChartTables::kItems; ++item) {
    // Items 1 and 2 and unused items are skipped. Field 15 must not exceed field 23.
    if (soil.items.Get(item, 1).empty()) continue;
    EXPECT_LE(ParseDouble(soil.items.Get(item, 15)),
              ParseDouble(soil.items.Get(item, 23)))
        << item;
  }
}

// What the bore-log import needs of a file: the kind from the first line
// and the sections it reads.
int BoreLogKind(std::string_view first_line) {
  // Only the first 99 characters are searched, and the markers are tried in order. A line holding
  // none of them gives 0, which matches no sample kind.
  const std::string_view head = first_line.substr(0, 99);
  if (head.find("$$_JAKAP1") != std::string_view::npos) return 510;
  if (head.find("$$_JKAPRA5") != std::string_view::npos) return 501;
  if (head.find("$$_CKAPRA5") != std::string_view::npos) return 500;
  return 0;
}

TEST(ShippedFilesTest, BoreLogFilesHaveTheirKindAndSections) {
  // Each bore-log extension must give the matching kind from its first line.
  const std::map<std::string, int> kinds = {
      {".qbw", 510}, {".jkw", 501}, {".skw", 500}};
  for (const auto& [extension, kind] : kinds) {
    const std::vector<fs::path> files = SampleFiles(extension);
    ASSERT_FALSE(files.empty()) << extension;
    for (const fs::path& path : files) {
      const std::vector<std::string> lines = *ReadLines(path);
      EXPECT_EQ(BoreLogKind(lines.at(0)), kind) << path;
      // Section -> data lines, as the section reader counts them.
      std::map<char, std::vector<std::string>> sections;
      char letter = 0;
      for (const std::string& line : lines) {
        // Any line containing "$$" is a marker, and the byte after it names the section that the
        // following lines belong to. A bare "$$" keeps the previous letter, and lines before any
        // marker fall under letter 0.
        if (line.find("$$") != std::string::npos) {
          if (line.size() > 2) letter = line[2];
          continue;
        }
        sections[letter].push_back(line);
      }
      const auto& heading = sections['Z'];
      // The Z heading needs at least 49 lines because indices 0, 12 and 48 are read. The W
      // section's first field must be numeric.
      ASSERT_GE(heading.size(), 49u) << path;
      EXPECT_FALSE(heading[0].empty()) << path;     // title
      EXPECT_TRUE(IsNumeric(heading[12])) << path;  // elevation
      EXPECT_TRUE(IsNumeric(heading[48])) << path;  // topsoil switch
      ASSERT_FALSE(sections['W'].empty()) << path;
      EXPECT_TRUE(IsNumeric(CsvField(sections['W'][0], 1).field)) << path;

      double bottom = 0;
      for (const std::string& line : sections['A']) {
        // Layer depths in section A must rise strictly from 0, and each line must have exactly 10
        // commas, that is 11 fields. After the loop, bottom holds the deepest layer.
        const double depth = Num(CsvField(line, 1).field);
        EXPECT_GT(depth, bottom) << path;
        bottom = depth;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10) << path;
      }
      EXPECT_GT(sections['A'].size(), 2u) << path;
      // Section C needs more than five lines, each with a numeric second field and a depth above
      // the last layer's bottom.
      ASSERT_GT(sections['C'].size(), 5u) << path;
      for (const std::string& line : sections['C']) {
        EXPECT_TRUE(IsNumeric(CsvField(line, 2).field)) << path;
        EXPECT_LT(Num(CsvField(line, 1).field), bottom) << path;
      }
      ASSERT_FALSE(sections['E'].empty()) << path;
      for (const std::string& line : sections['E']) {
        // Each E line is a range from field 1 to field 2 within the bore bottom, and field 3 must
        // read with status 1.
        const double top = Num(CsvField(line, 1).field);
        EXPECT_LT(top, Num(CsvField(line, 2).field)) << path;
        EXPECT_LE(Num(CsvField(line, 2).field), bottom) << path;
        EXPECT_EQ(CsvField(line, 3).status, 1) << path;
      }
    }
  }
}

}  // namespace
}  // namespace farn6
