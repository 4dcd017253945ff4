// The pattern bitmaps we ship: what the generator draws from the masters,
// byte for byte, and every pattern number of the soil-name masters resolving
// to a drawn figure or a shipped bitmap.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/draw/bmp_file.h"
#include "common/draw/patterns/soil_patterns.h"
#include "common/install/install_location.h"
#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/registry/master_files.h"
#include "sheet/registry/pattern_bitmap_set.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;

// The committed install content, which serves both as the generator's input and as the output it
// must reproduce.
fs::path Install() { return testing::SourceDir() / "resources" / "install"; }

// Folders missing under a root are skipped, so their files show up as differences in the set
// comparisons.
const char* const kFolders[] = {"Jbptn", "Jbptn01", "Cbptn", "Cbptn01",
                                "Dbptn"};

// Relative paths of the .bmp files under the bitmap folders of `root`.
std::set<std::string> BitmapFiles(const fs::path& root) {
  // Every entry of each folder, recorded as "folder/file" with forward slashes, so sets from two
  // roots compare equal on any platform.
  std::set<std::string> names;
  for (const char* folder : kFolders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& e : fs::directory_iterator(root / folder)) {
      names.insert((fs::path(folder) / e.path().filename()).generic_string());
    }
  }
  return names;
}

bool Shipped(const std::string& folder, const std::string& file) {
  return fs::is_regular_file(Install() / folder / file);
}

// Set equality catches both extra and missing files; the loop then compares each file byte for
// byte.
TEST(PatternBitmapsTest, GeneratorReproducesTheShippedFiles) {
  ScratchDir out;
  std::string error;
  ASSERT_TRUE(WritePatternBitmaps(Install(), out.path(), error)) << error;
  const std::set<std::string> made = BitmapFiles(out.path());
  ASSERT_FALSE(made.empty());
  // Neither a stale file left behind nor one never committed.
  EXPECT_EQ(BitmapFiles(Install()), made)
      << "regenerate: make_pattern_bitmaps resources/install";
  for (const std::string& name : made) {
    EXPECT_TRUE(ReadWholeFile(Install() / name) ==
                ReadWholeFile(out.path() / name))
        << name << " differs; regenerate with make_pattern_bitmaps";
  }
}

TEST(PatternBitmapsTest, ShippedBitmapsAreWholePeriodsInTheirColours) {
  std::vector<std::string> missing;
  const auto files = PatternBitmapFiles(Install(), missing);
  // The stream after an expectation is only evaluated on failure, so front() is read only when
  // missing is not empty.
  EXPECT_TRUE(missing.empty()) << missing.front();
  for (const PatternBitmapFile& f : files) {
    if (!f.picture.empty()) continue;  // item pictures are no patterns
    const std::string name = f.name.generic_string();
    SCOPED_TRACE(name);
    int64_t seam = -1;
    // seam reports how far stacked copies of the drawn bitmap fail to continue the figure; 0 means
    // they join seamlessly.
    const RgbImage drawn = DrawPatternBitmap(f.layers, &seam);
    // Copies stacked downwards continue the figure: one period down, the
    // figure repeats every pixel.
    EXPECT_EQ(seam, 0);
    const auto shipped = DecodeBmp(ReadWholeFile(Install() / f.name));
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->width, kPatternBitmapWidthPx);
    // White ground (layers are combined with AND) and some figure on it.
    std::set<ColorRef> colours(shipped->pixels.begin(), shipped->pixels.end());
    EXPECT_TRUE(colours.count(Rgb(255, 255, 255)));
    EXPECT_GE(colours.size(), 2u);
    // Paths containing "01/" lie in the Jbptn01 or Cbptn01 folders, and their bitmaps must hold
    // exactly the two colours 0 and white.
    if (name.find("01/") != std::string::npos) {
      EXPECT_EQ(colours, (std::set<ColorRef>{0, Rgb(255, 255, 255)}));
    }
  }
}

// Traced: 94447 is 90000 + 4447, so its members are 44 × 100 = 4400 and 47 × 100 = 4700. 1634
// splits into base 1600, quality 30 and mixture 4. 0 and -1 give no layers.
TEST(PatternBitmapsTest, JacicCodesBreakIntoTheColumnsFigures) {
  const struct {
    long code;
    std::vector<long> types;
    std::vector<int> variants;
  } cases[] = {
      {10002, {10002}, {0}},
      {10092, {10092}, {0}},
      {94447, {4400, 4700}, {0, 0}},
      {90205, {200, 500}, {0, 0}},
      {503, {500, 3}, {0, 0}},
      {1634, {1600, 30, 4}, {1, 1, 1}},
      {630, {600, 30}, {1, 1}},
      {0, {}, {}},
      {-1, {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<long> types;
    std::vector<int> variants;
    for (const PatternLayer& l : JacicCodeLayers(c.code)) {
      types.push_back(l.type);
      variants.push_back(l.variant);
    }
    EXPECT_EQ(types, c.types) << c.code;
    EXPECT_EQ(variants, c.variants) << c.code;
  }
  // An alternation's members take a half each, side by side.
  const auto pair = JacicCodeLayers(92134);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].start, 0.0);
  EXPECT_EQ(pair[1].start, 0.5);
  EXPECT_EQ(pair[0].fill + pair[1].fill, 1.0);
}

TEST(PatternBitmapsTest, EveryJacicNumberResolves) {
  JacicSoilNameTable table;
  ASSERT_FALSE(LoadJacicSoilNameTable(Install() / "WdtvxJG.mst", table));
  ASSERT_FALSE(table.bitmap.entries.empty());
  for (const auto* list : {&table.line_drawing, &table.bitmap}) {
    // Both numberings must map to drawable figures, but only the bitmap numbering needs shipped
    // bitmap files.
    const bool bitmaps = list == &table.bitmap;
    for (const JacicEntry& e : list->entries) {
      const auto layers = JacicCodeLayers(e.code);
      EXPECT_FALSE(layers.empty()) << Cp932ToUtf8(e.name);
      for (const PatternLayer& l : layers) {
        const std::string at = Cp932ToUtf8(e.name) + " " +
                               std::to_string(e.code) + " -> " +
                               std::to_string(l.type);
        EXPECT_TRUE(IsDrawnPattern(l.type)) << at;
        // The bitmap numbering needs J<type>.bmp in both folders, overlay
        // figures aside: those are always drawn.
        if (!bitmaps || (l.type >= 10000 && l.type <= 10004)) continue;
        const std::string file = "J" + std::to_string(l.type) + ".bmp";
        EXPECT_TRUE(Shipped("Jbptn", file)) << at;
        EXPECT_TRUE(Shipped("Jbptn01", file)) << at;
      }
    }
  }
}

TEST(PatternBitmapsTest, EverySimpleNumberResolves) {
  const SimpleSoilNameList names =
      ReadSimpleSoilNames(Install() / "WdtvxCC.mst");
  ASSERT_TRUE(names.found);
  int bitmaps = 0, overlays = 0;
  for (const SimpleSoilName& n : names.names) {
    const std::string at = Cp932ToUtf8(n.name) + " " + n.pattern;
    ASSERT_TRUE(IsNumeric(n.pattern)) << at;
    const long number = static_cast<long>(ParseDouble(n.pattern));
    // Numbers below 1 draw nothing, so they need neither a figure nor a bitmap.
    if (number < 1) continue;  // draws nothing by design
    if (IsSimpleOverlay(number)) {
      // 800s draw figure 10000, 810s figure 10001.
      EXPECT_TRUE(IsDrawnPattern(number % 50 < 10 ? 10000 : 10001)) << at;
      ++overlays;
      continue;
    }
    const std::string file = "C" + std::to_string(number) + ".bmp";
    EXPECT_TRUE(Shipped("Cbptn", file)) << at;
    EXPECT_TRUE(Shipped("Cbptn01", file)) << at;
    EXPECT_FALSE(SimpleNumberCodes(number).empty()) << at;
    ++bitmaps;
  }
  EXPECT_GT(bitmaps, 30);
  EXPECT_GT(overlays, 3);
}

TEST(PatternBitmapsTest, EveryItemPictureIsShipped) {
  const NameList items = ReadItemBitmapList(Install() / "Dptn.mst");
  ASSERT_TRUE(items.found);
  int pictures = 0;
  for (const std::string& line : items.names) {
    // Every line must split into an entry whose bitmap exists as Dbptn/<bitmap>.bmp.
    const auto entry = SplitItemBitmapEntry(line);
    ASSERT_TRUE(entry) << Cp932ToUtf8(line);
    EXPECT_TRUE(Shipped("Dbptn", entry->bitmap + ".bmp")) << Cp932ToUtf8(line);
    ++pictures;
  }
  EXPECT_GT(pictures, 30);
}

TEST(PatternBitmapsTest, FirstRunSeedsTheBitmapFolders) {
  ScratchDir root;
  // Seeding a new root must copy the same set of bitmap files as shipped, each byte for byte.
  ASSERT_TRUE(SeedInstallFolder(root.path(), Install()).ok());
  const std::set<std::string> shipped = BitmapFiles(Install());
  EXPECT_EQ(BitmapFiles(root.path()), shipped);
  for (const std::string& name : shipped) {
    EXPECT_TRUE(ReadWholeFile(root.path() / name) ==
                ReadWholeFile(Install() / name))
        << name;
  }
}

TEST(PatternBitmapsTest, MissingMastersAreNamed) {
  // An empty root yields no pattern files and four missing masters. The generator fails, names
  // PtnvcJG.ndx in its error and creates no output folder.
  ScratchDir empty;
  std::vector<std::string> missing;
  EXPECT_TRUE(PatternBitmapFiles(empty.path(), missing).empty());
  EXPECT_EQ(missing.size(), 4u);
  std::string error;
  EXPECT_FALSE(WritePatternBitmaps(empty.path(), empty / "out", error));
  EXPECT_NE(error.find("PtnvcJG.ndx"), std::string::npos);
  EXPECT_FALSE(fs::exists(empty / "out"));
}

}  // namespace
}  // namespace farn6
