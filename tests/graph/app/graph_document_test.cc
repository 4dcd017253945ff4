/*
 * Exercises GraphDocument, which holds the tables of all three chart kinds with the current kind,
 * path and modified flag, through Open, LoadFromFrameworkPath, SaveAs, Save and New. The fixture
 * points VELGRIN_ROOT at a scratch folder whose top folders act as drive letters, so the
 * installation folder and its FileV.ndx, whose first line remembers the folder last opened, sit
 * under C there. Open takes the kind from the file and records its folder, while
 * LoadFromFrameworkPath leaves that record alone. A refused load or failed save leaves path, kind
 * and tables as they were.
 */
#include "graph/app/graph_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// A document over a scratch drives folder; the installation folder is the
// default C:\Velgrin\Farn6.
class GraphDocumentTest : public ::testing::Test {
 protected:
  GraphDocumentTest() : env_("VELGRIN_ROOT", drives_.path().string()) {
    // The tests write and read FileV.ndx here, so the folder must exist first.
    fs::create_directories(Install());
  }
  fs::path Install() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6";
  }
  fs::path Docs() const { return docs_.path(); }

  // A small document of `kind` on disk, its title in its first settings.
  fs::path WriteDocument(const fs::path& path, ChartKind kind,
                         const std::string& title) {
    GraphTables t;
    // The title goes into every kind's settings so whichever kind is written carries it; the class
    // count checks that histogram counts survive the file too.
    t.soil.SetSetting(1, title);
    t.scatter.settings.Set(16, 1, title);
    t.histogram.settings.Set(16, 1, title);
    t.histogram.class_counts[2] = 5;
    WriteWholeFile(path, FormatGraphDocument(t, kind));
    return path;
  }

  // Members are built in this order: the scratch folders exist before env_ sets VELGRIN_ROOT to
  // drives_, and the variable is set before install_ and doc_ are made. Destruction runs
  // backwards, so the variable is restored before the folders go.
  ScratchDir drives_, docs_;
  ScopedEnv env_;
  InstallContext install_;
  GraphDocument doc_{install_};
};

TEST_F(GraphDocumentTest, OpenFollowsTheKindOfTheFileAndRemembersItsFolder) {
  // An older folder on the first line, and a second line that Open must carry over untouched.
  WriteWholeFile(Install() / "FileV.ndx", "X:\\old\r\ncarried line\r\n");
  fs::create_directories(drives_.path() / "D" / "Charts");
  const fs::path file =
      WriteDocument(drives_.path() / "D" / "Charts" / "h1.GFH",
                    ChartKind::kHistogram, Sjis("度数"));
  // Set before opening a histogram, to show that the other kinds' tables are kept.
  doc_.tables.soil.SetSetting(1, "kept");

  const GraphDocumentResult r = doc_.Open(file);
  ASSERT_TRUE(r.ok) << MessageText(r.messages.front());
  EXPECT_EQ(doc_.kind, ChartKind::kHistogram);
  EXPECT_EQ(doc_.path, file);
  EXPECT_EQ(doc_.tables.histogram.settings.Get(16, 1), Sjis("度数"));
  EXPECT_EQ(doc_.tables.histogram.class_counts[2], 5);
  EXPECT_EQ(doc_.tables.soil.Setting(1), "kept");  // another kind's tables
  // The scratch folder D is written back as drive D:, and only the first line changes.
  EXPECT_EQ(ReadWholeFile(Install() / "FileV.ndx"),
            "D:\\Charts\r\ncarried line\r\n");
  EXPECT_EQ(doc_.OpenStartFolder(), drives_.path() / "D" / "Charts");
  EXPECT_TRUE(doc_.SaveGoesToDocumentPath());  // "GFH" in any case
}

TEST_F(GraphDocumentTest, RefusedFilesNeverBecomeTheDocument) {
  const fs::path good =
      WriteDocument(Docs() / "good.gfd", ChartKind::kSoilChart, "good");
  ASSERT_TRUE(doc_.Open(good).ok);
  // Snapshots are taken after a good open; each refused case below must leave them unchanged.
  const std::string memory = ReadWholeFile(Install() / "FileV.ndx");
  const SoilChartTables soil = doc_.tables.soil;
  WriteWholeFile(Docs() / "notes.gfd", "just some notes\r\n");
  // 60 bytes and CR LF: only the framework's count takes it.
  WriteWholeFile(Docs() / "long.gfs",
                 "$$_GPKAPRA300" + std::string(47, 'x') + "\r\n$$M\r\n");
  // framework chooses LoadFromFrameworkPath instead of Open; id is the one message expected.
  struct Case {
    fs::path path;
    bool framework;
    int id;
  } cases[] = {
      {Docs() / "notes.gfd", false, grf_string::kNotAGraphFile},
      {Docs() / "notes.gfd", true, grf_string::kNotAGraphFile},
      {Docs() / "long.gfs", false, grf_string::kNotAGraphFile},
      {Docs() / "missing.gfd", false, grf_string::kFileNotFound},
      {Docs() / "missing.gfd", true, grf_string::kFileNotFound},
      {Docs(), false, grf_string::kPathIsFolder},  // said as it is
  };
  for (const Case& c : cases) {
    const GraphDocumentResult r =
        c.framework ? doc_.LoadFromFrameworkPath(c.path) : doc_.Open(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    ASSERT_EQ(r.messages.size(), 1u) << c.path;
    EXPECT_EQ(r.messages[0].id, c.id) << c.path;
    EXPECT_EQ(doc_.path, good);
    EXPECT_EQ(doc_.kind, ChartKind::kSoilChart);
    EXPECT_EQ(doc_.tables.soil, soil);
  }
  EXPECT_EQ(ReadWholeFile(Install() / "FileV.ndx"), memory);

  // The framework's loading counts the first line without its end and
  // leaves the folder memory alone.
  ASSERT_TRUE(doc_.LoadFromFrameworkPath(Docs() / "long.gfs").ok);
  // The file is taken as a scatter plot once its 60-byte first line is accepted.
  EXPECT_EQ(doc_.kind, ChartKind::kScatter);
  EXPECT_EQ(ReadWholeFile(Install() / "FileV.ndx"), memory);
}

TEST_F(GraphDocumentTest, SaveAsTakesOnlyTheExtensionOfTheChart) {
  // A name with no extension or a bare dot gets the chart's own ("b." becomes "b.gfd"), an
  // upper-case one is kept as typed, a scatter plot also takes .txt, and any other is refused with
  // its message and no file.
  struct Case {
    ChartKind kind;
    std::string chosen;
    std::string written;  // empty: refused
    std::string message;
  } cases[] = {
      {ChartKind::kSoilChart, "a", "a.gfd", ""},
      {ChartKind::kSoilChart, "b.", "b.gfd", ""},
      {ChartKind::kSoilChart, "c.GFD", "c.GFD", ""},
      {ChartKind::kSoilChart, "d.gfs", "",
       "土性図グラフは拡張子を gfd(GFD)にして下さい"},
      {ChartKind::kScatter, "e", "e.gfs", ""},
      {ChartKind::kScatter, "f.TXT", "f.TXT", ""},
      {ChartKind::kScatter, "g.gfd", "",
       "散布図は拡張子を gfs(GFS)にして下さい"},
      {ChartKind::kHistogram, "h.gfh", "h.gfh", ""},
      {ChartKind::kHistogram, "i.txt", "",
       "ヒストグラムは拡張子を gfh(GFH)にして下さい"},
  };
  testing::ScopedGrfStrings strings;
  for (const Case& c : cases) {
    doc_.kind = c.kind;
    // Cleared each time so a refusal can be seen to leave no path.
    doc_.path.clear();
    const GraphDocumentResult r = doc_.SaveAs(Docs() / c.chosen);
    if (c.written.empty()) {
      EXPECT_FALSE(r.ok) << c.chosen;
      ASSERT_EQ(r.messages.size(), 1u) << c.chosen;
      EXPECT_EQ(MessageText(r.messages[0]), c.message);
      EXPECT_FALSE(fs::exists(Docs() / c.chosen)) << c.chosen;
      EXPECT_TRUE(doc_.path.empty());
      continue;
    }
    ASSERT_TRUE(r.ok) << c.chosen;
    EXPECT_EQ(doc_.path, Docs() / c.written);
    const std::string bytes = ReadWholeFile(Docs() / c.written);
    // The file holds exactly what FormatGraphDocument makes of the tables for that kind.
    EXPECT_EQ(bytes, FormatGraphDocument(doc_.tables, c.kind)) << c.chosen;
  }
}

TEST_F(GraphDocumentTest, SaveGoesToThePathOnlyForTheChartsExtension) {
  // A scatter plot saved as .txt: the next Save asks for a name again.
  doc_.kind = ChartKind::kScatter;
  ASSERT_TRUE(doc_.SaveAs(Docs() / "plot.txt").ok);
  GraphDocumentResult r = doc_.Save();
  EXPECT_FALSE(r.ok);
  // Save refuses a .txt path and asks for Save As rather than writing there.
  EXPECT_TRUE(r.needs_save_as);

  // Untitled.
  doc_.path.clear();
  EXPECT_TRUE(doc_.Save().needs_save_as);

  // Switching the chart shown changes which document Save writes.
  ASSERT_TRUE(doc_.SaveAs(Docs() / "plot.gfs").ok);
  doc_.tables.scatter.settings.Set(1, 1, "40");
  r = doc_.Save();
  ASSERT_TRUE(r.ok);
  // Save wrote the changed setting to the .gfs path, in the scatter document's format.
  EXPECT_EQ(ReadWholeFile(Docs() / "plot.gfs"),
            FormatScatterDocument(doc_.tables.scatter));
  doc_.kind = ChartKind::kSoilChart;
  // The soil chart's extension does not match plot.gfs, so Save asks for a name again.
  EXPECT_TRUE(doc_.Save().needs_save_as);
}

TEST_F(GraphDocumentTest, SaveFailureKeepsTheOldFileAndPath) {
  const fs::path target = Docs() / "sub";
  // A folder at the chosen name makes the write fail.
  fs::create_directories(target / "x.gfd");  // a folder where the file goes
  const GraphDocumentResult r = doc_.SaveAs(target / "x.gfd");
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].id, grf_string::kSaveFailed);
  EXPECT_TRUE(doc_.path.empty());
  // The folder is still there, so the failed save removed nothing.
  EXPECT_TRUE(fs::is_directory(target / "x.gfd"));
}

// New empties the chart shown with its plotted data (a new chart shows
// nothing under an empty heading); the other charts stay.
TEST_F(GraphDocumentTest, NewEmptiesOnlyTheChartShown) {
  doc_.tables.soil.SetSetting(1, "soil");
  doc_.tables.soil.data = {"$$Z1"};
  doc_.tables.scatter.settings.Set(1, 1, "30");
  doc_.tables.histogram.class_counts[0] = 4;
  doc_.tables.histogram.data = {"$$Z1", "3.5", "$$END"};
  doc_.path = Docs() / "x.gfd";
  doc_.modified = true;
  doc_.kind = ChartKind::kHistogram;
  doc_.New();
  EXPECT_TRUE(doc_.path.empty());
  EXPECT_FALSE(doc_.modified);
  EXPECT_EQ(doc_.tables.histogram.class_counts[0], 0);
  EXPECT_TRUE(doc_.tables.histogram.data.empty());
  EXPECT_EQ(doc_.tables.scatter.settings.Get(1, 1), "30");
  EXPECT_EQ(doc_.tables.soil.data.size(), 1u);
  doc_.kind = ChartKind::kSoilChart;
  doc_.New();
  EXPECT_EQ(doc_.tables.soil.Setting(1), "");
  // New fills the soil layers with starting values, so this cell reads "0" rather than being
  // empty.
  EXPECT_EQ(doc_.tables.soil.layers.Get(0, 1), "0");
  EXPECT_TRUE(doc_.tables.soil.data.empty());
}

// Open lists the chart's own kind first, then all three graph extensions, then every file; Save
// offers two entries, with the chart's own first.
TEST(GraphDocumentFiltersTest, DialogsOfferTheChartsKindFirst) {
  const auto open = GraphOpenFilters(ChartKind::kScatter);
  ASSERT_EQ(open.size(), 3u);
  EXPECT_EQ(open[0], (FileFilter{"散布図(*.gfs)", "*.gfs;"}));
  EXPECT_EQ(open[1].second, "*.gfd;*.gfs;*.gfh");
  EXPECT_EQ(open[2], (FileFilter{"すべて(*.*)", "*.*"}));
  const auto save = GraphSaveFilters(ChartKind::kSoilChart);
  ASSERT_EQ(save.size(), 2u);
  EXPECT_EQ(save[0], (FileFilter{"土性図グラフ(*.gfd)", "*.gfd;"}));
  EXPECT_EQ(GraphOpenFilters(ChartKind::kSoilChart)[0].second, "*.gfd");
}

}  // namespace
}  // namespace farn6
