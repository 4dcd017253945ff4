/*
 * Tests SheetDocument together with the SheetInstallation it is built over: loading settings from
 * the installation folder, optionally seeded from the shipped content, adopting a new installation
 * location, and opening, saving, saving as and starting a new sheet. Each test points VELGRIN_ROOT
 * at a scratch folder of drive letters, so the default root C:\Velgrin\Farn6 maps to a real
 * folder, and keeps documents in a second scratch folder. Operations return message ids whose text
 * comes from the string table. The tests check both what the document holds and what is left on
 * disk after refused or failed operations.
 */
#include "sheet/app/sheet_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "common/install/settings_files.h"
#include "sheet/model/shw_file.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

// Reduces messages to their ids, in order, so a whole sequence can be compared at once.
std::vector<int> Ids(const Messages& messages) {
  std::vector<int> ids;
  for (const Message& m : messages) ids.push_back(m.id);
  return ids;
}

// A document and its installation over a scratch drives folder; the
// installation folder is the
// default C:\Velgrin\Farn6.
class DocumentTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so drives_ exists before VELGRIN_ROOT is pointed at
  // it, and install_ and doc_ are built after the variable is set; the installation folder starts
  // empty.
  DocumentTest() : env_("VELGRIN_ROOT", drives_.path().string()) {
    fs::create_directories(Install());
  }
  fs::path Install() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6";
  }
  // The shipped default content, seeded at the first settings load.
  void Seed() {
    // Must run before the first LoadSettings. Tests that skip it load from an empty installation
    // folder and get defaults plus messages.
    install_.context.seed_content =
        testing::SourceDir() / "resources" / "install";
  }
  fs::path Docs() const { return docs_.path(); }

  // A small current-version sheet on disk.
  fs::path WriteSheet(const std::string& name, const std::string& title) {
    SheetData d;
    d.SetHeader(1, title);
    d.SetHeader(header::kBoringLogStyle, "0");
    d.layers.Set(1, 1, "2.00");
    d.formats.Set(1, 1, Sjis("番号"));
    const fs::path path = Docs() / name;
    EXPECT_TRUE(WriteSheetFile(path, d));
    return path;
  }

  ScratchDir drives_, docs_;
  ScopedEnv env_;
  SheetInstallation install_;
  // doc_ is built from install_, which is declared earlier and therefore constructed first.
  SheetDocument doc_{install_};
};

TEST_F(DocumentTest, FirstLoadSeedsAndReadsEverything) {
  Seed();
  const Messages messages = doc_.LoadSettings(false);
  // The streamed front() is evaluated only when the expectation fails, that is, only when messages
  // is not empty.
  EXPECT_TRUE(messages.empty()) << MessageText(messages.front());
  EXPECT_TRUE(fs::exists(Install() / "Sys.ndx"));
  EXPECT_EQ(install_.location().Root(), "C:\\Velgrin\\Farn6");
  // Header line 20 not numeric: JACIC; line 29 from the company name.
  EXPECT_EQ(doc_.data.Header(header::kBoringLogStyle), "1");
  EXPECT_EQ(doc_.boring_log_style, 1);
  EXPECT_EQ(doc_.data.Header(header::kCompany), Sjis("株式会社"));
  EXPECT_FALSE(doc_.data.formats.Get(1, 1).empty());  // from dDflt.shw
  EXPECT_EQ(install_.sys.jacic_soil_master, "C:\\Velgrin\\Farn6\\WdtvxJG.mst");
  EXPECT_EQ(install_.files.sys, Install() / "Sys.ndx");
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(install_.font_loaded(n));
  // Both numberings of the JACIC soil names, with their three groups.
  for (const JacicSoilNameList* list : {&install_.jacic_soil_names.line_drawing,
                                        &install_.jacic_soil_names.bitmap}) {
    for (int g = 1; g <= 3; ++g) EXPECT_GT(list->GroupSize(g), 0) << g;
  }
}

TEST_F(DocumentTest, MissingFilesGiveDefaultsAndMessages) {
  // No seeding, so Font3.ndx is the only file in the installation folder.
  WriteWholeFile(Install() / "Font3.ndx", "20\r\n");
  doc_.data.SetHeader(header::kCompany, Sjis("自社"));
  doc_.data.SetHeader(header::kBoringLogStyle, "0");
  const Messages messages = doc_.LoadSettings(false);
  // The order is fixed: 4019 for dDflt.shw, then three 32790 messages for Sys.ndx, the soil master
  // and Font1.ndx. Font2.ndx is also missing but gets no message.
  EXPECT_EQ(Ids(messages), (std::vector<int>{4019, 32790, 32790, 32790}));
  EXPECT_NE(messages[0].argument.find("dDflt.shw"), std::string::npos);
  EXPECT_NE(messages[1].argument.find("Sys.ndx"), std::string::npos);
  EXPECT_NE(messages[2].argument.find("WdtvxJG.mst"), std::string::npos);
  EXPECT_NE(messages[3].argument.find("Font1.ndx"), std::string::npos);
  EXPECT_TRUE(install_.jacic_soil_names.bitmap.entries.empty());
  EXPECT_EQ(install_.sys.top_margin, 5);
  EXPECT_EQ(install_.sys.raw[56], "100.0");
  EXPECT_EQ(install_.sys.simple_pattern_folder, "C:\\Velgrin\\Farn6\\Cbptn");
  EXPECT_EQ(install_.fonts[1].size, 10);  // Font2 missing: silently default
  EXPECT_EQ(install_.fonts[2].size, 20);
  // A missing dDflt.shw leaves header values already in the document as they were, and
  // boring_log_style follows the header's "0".
  EXPECT_EQ(doc_.data.Header(header::kCompany), Sjis("自社"));  // kept
  EXPECT_EQ(doc_.boring_log_style, 0);
}

// LoadSettings(false) reads the files only on its first call in a run. LoadSettings(true) reads
// them again and picks up the changed Sys.ndx and Font1.ndx.
TEST_F(DocumentTest, SettingsAreReadOncePerRunUnlessReloaded) {
  Seed();
  doc_.LoadSettings(false);
  const int margin = install_.sys.top_margin;
  SysSettings changed = install_.sys;
  changed.top_margin = margin + 7;
  ASSERT_TRUE(WriteSysSettings(Install() / "Sys.ndx", changed));
  WriteWholeFile(Install() / "Font1.ndx", "33\r\n");

  EXPECT_TRUE(doc_.LoadSettings(false).empty());
  EXPECT_EQ(install_.sys.top_margin, margin);
  EXPECT_TRUE(doc_.LoadSettings(true).empty());
  EXPECT_EQ(install_.sys.top_margin, margin + 7);
  EXPECT_EQ(install_.fonts[0].size, 33);

  // Saving goes to the installation folder's Sys.ndx.
  ASSERT_TRUE(install_.ApplyKeyBehaviour(2, true));
  SysSettings back;
  ASSERT_TRUE(ReadSysSettings(Install() / "Sys.ndx", back));
  EXPECT_EQ(back.enter_key_mode, 2);
  EXPECT_EQ(back.scroll_to_last, 1);
  install_.fonts[3].size = 12;
  // SaveFont takes a 1-based font number, so font 4 is fonts[3]. Number 7 is outside the six fonts
  // and fails.
  ASSERT_TRUE(install_.SaveFont(4));
  EXPECT_EQ(ReadWholeFile(Install() / "Font4.ndx").substr(0, 6), "12.0\r\n");
  EXPECT_FALSE(install_.SaveFont(7));
}

// The checks and the marker are the installation's; the document's set-up
// adopts an accepted location and reloads from it, and keeps its own
// otherwise.
TEST_F(DocumentTest, SetupAdoptsAnAcceptedLocationAndReloads) {
  struct Case {
    std::string drive, folder;
    bool accepted;
  } cases[] = {
      {"d", "\\Work\\Soil", true},
      {"1", "\\Work", false},
  };
  for (const auto& c : cases) {
    SheetInstallation install;
    SheetDocument doc(install);
    const SetupResult r = doc.ApplySetup(c.drive, c.folder);
    EXPECT_EQ(r.accepted, c.accepted) << c.drive;
    if (c.accepted) {
      EXPECT_EQ(install.location().Root(), "D:\\Work\\Soil");
      EXPECT_EQ(r.location, install.location());
      EXPECT_TRUE(install.context.found());
      EXPECT_TRUE(install.sys_loaded());  // settings reloaded
      // The reload reports the empty folder's missing Sys.ndx.
      EXPECT_GT(r.messages.size(), 0u);
    } else {
      EXPECT_FALSE(install.context.found());
      EXPECT_FALSE(install.sys_loaded());
      // A refused setup leaves the installation unfound and unloaded, and reports exactly one
      // message.
      EXPECT_EQ(r.messages.size(), 1u);
    }
  }
}

TEST_F(DocumentTest, SetupWithAMarkerThatCannotBeWritten) {
  // A directory sitting where the marker file goes makes its write fail. The location is still
  // adopted and the settings are reloaded, and the first message is the folder or drive error.
  fs::create_directories(drives_.path() / "C" / "Velgrin" / "Stndfr6.whr");
  const SetupResult r = doc_.ApplySetup("D", "\\Soil");
  EXPECT_TRUE(r.accepted);
  EXPECT_FALSE(r.marker_written);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(MessageText(r.messages[0]), "フォルダ名またはドライブ名が異常です");
  EXPECT_EQ(install_.location().Root(), "D:\\Soil");
  EXPECT_TRUE(install_.sys_loaded());
}

TEST_F(DocumentTest, OpenAdoptsTheFileAndRemembersItsFolder) {
  Seed();
  doc_.LoadSettings(false);
  // The first line of FileV.ndx holds the last folder used. Open replaces only that line and
  // carries the other lines over unchanged.
  WriteWholeFile(Install() / "FileV.ndx", "X:\\old\r\ncarried line\r\n");
  fs::create_directories(drives_.path() / "D" / "Data");
  const fs::path sheet_path = drives_.path() / "D" / "Data" / "b1.shw";
  fs::copy_file(WriteSheet("tmp.shw", Sjis("件名")), sheet_path);
  // Set beforehand to show that a successful Open clears it.
  doc_.modified = true;

  const DocumentResult r = doc_.Open(sheet_path);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(doc_.path, sheet_path);
  EXPECT_FALSE(doc_.modified);
  EXPECT_EQ(doc_.data.Header(1), Sjis("件名"));
  EXPECT_EQ(ReadWholeFile(Install() / "FileV.ndx"),
            "D:\\Data\r\ncarried line\r\n");
  EXPECT_EQ(install_.OpenDialogFolder(), drives_.path() / "D" / "Data");
  EXPECT_TRUE(doc_.SaveGoesToDocumentPath());
}

// Each refused path gets exactly one message through both Open and LoadFromFrameworkPath: 4012 for
// a file that is not a sheet, and 32790 for a missing file or a directory. In every case path,
// data and FileV.ndx keep the good file's values.
TEST_F(DocumentTest, RefusedFilesNeverBecomeTheDocument) {
  Seed();
  const fs::path good = WriteSheet("good.shw", "good");
  ASSERT_TRUE(doc_.Open(good).ok);
  const std::string memory = ReadWholeFile(Install() / "FileV.ndx");
  WriteWholeFile(Docs() / "notes.shw", "just some notes\r\n");
  struct Case {
    fs::path path;
    int message;
  } cases[] = {{Docs() / "notes.shw", 4012},
               {Docs() / "missing.shw", 32790},
               {Docs(), 32790}};
  for (const auto& c : cases) {
    for (bool framework_path : {false, true}) {
      const DocumentResult r = framework_path
                                   ? doc_.LoadFromFrameworkPath(c.path)
                                   : doc_.Open(c.path);
      EXPECT_FALSE(r.ok) << c.path;
      EXPECT_EQ(Ids(r.messages), std::vector<int>{c.message}) << c.path;
      EXPECT_EQ(doc_.path, good);
      EXPECT_EQ(doc_.data.Header(1), "good");
    }
  }
  EXPECT_EQ(ReadWholeFile(Install() / "FileV.ndx"), memory);
  // A later Save still goes to the good file.
  doc_.data.SetHeader(1, "changed");
  EXPECT_TRUE(doc_.Save().ok);
  // The save went to good.shw; the refused notes.shw keeps its bytes.
  EXPECT_EQ(ReadWholeFile(Docs() / "notes.shw"), "just some notes\r\n");
}

TEST_F(DocumentTest, FrameworkPathMeasuresTheFirstLineWithoutItsEnd) {
  Seed();
  // 30 characters and CR LF: 32 with the end, so only Open refuses it.
  const std::string bytes =
      "$$_SHCKAPRA300" + std::string(16, ' ') + "\r\n$$Z\r\ntitle\r\n";
  WriteWholeFile(Docs() / "long.shw", bytes);
  EXPECT_EQ(Ids(doc_.Open(Docs() / "long.shw").messages),
            std::vector<int>{4012});
  // The framework path measures the first line without its CR LF, so 30 characters pass and the
  // header reads on.
  EXPECT_TRUE(doc_.LoadFromFrameworkPath(Docs() / "long.shw").ok);
  EXPECT_EQ(doc_.data.Header(1), "title");
  EXPECT_EQ(doc_.path, Docs() / "long.shw");
}

// Save writes only when the path ends in .shw, in any letter case. An empty path, .jsf or no
// extension asks for Save As, writes nothing and leaves modified set.
TEST_F(DocumentTest, SaveNeedsAShwPath) {
  Seed();
  struct Case {
    fs::path path;
    bool to_path;
  } cases[] = {{"", false},
               {Docs() / "d1.jsf", false},
               {Docs() / "noext", false},
               {Docs() / "B-1.SHW", true},
               {Docs() / "B-2.shw", true}};
  for (const auto& c : cases) {
    doc_.path = c.path;
    doc_.modified = true;
    const DocumentResult r = doc_.Save();
    EXPECT_EQ(r.needs_save_as, !c.to_path) << c.path;
    EXPECT_EQ(r.ok, c.to_path) << c.path;
    EXPECT_EQ(doc_.modified, !c.to_path) << c.path;
    EXPECT_EQ(fs::exists(c.path), c.to_path) << c.path;
  }
}

TEST_F(DocumentTest, SaveFailureReportsAndStaysModified) {
  doc_.data.layers.Set(1, 1, "3.00");
  fs::create_directories(Docs() / "taken.shw");
  doc_.path = Docs() / "taken.shw";
  doc_.modified = true;
  DocumentResult r = doc_.Save();
  EXPECT_FALSE(r.ok);
  // A directory at the document path makes the write fail with 4005, and modified stays set.
  EXPECT_EQ(Ids(r.messages), std::vector<int>{4005});
  EXPECT_TRUE(doc_.modified);

  // A sheet the user made read-only is refused, not replaced.
  const fs::path locked = Docs() / "locked.shw";
  WriteWholeFile(locked, "old bytes");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read |
                              fs::perms::others_read);
  doc_.path = locked;
  r = doc_.Save();
  EXPECT_EQ(Ids(r.messages), std::vector<int>{4005});
  EXPECT_EQ(ReadWholeFile(locked), "old bytes");
  EXPECT_TRUE(doc_.modified);

  const fs::path before = Docs() / "before.shw";
  doc_.path = before;
  // SaveAs into a folder that does not exist fails with 4005 and keeps the previous path.
  r = doc_.SaveAs(Docs() / "no" / "such" / "folder.shw");
  EXPECT_EQ(Ids(r.messages), std::vector<int>{4005});
  EXPECT_EQ(doc_.path, before);
  EXPECT_TRUE(doc_.modified);
}

TEST_F(DocumentTest, SaveAsExtensionRules) {
  const std::string bad = "拡張子を shw(SHW)にして下さい";
  struct Case {
    std::string chosen;
    std::string written;  // empty: refused
  } cases[] = {
      {"a", "a.shw"},         {"b.", "b.shw"},
      {"c.SHW", "c.SHW"},     {"d.Shw", "d.Shw"},
      {"e.shw.", "e.shw"},    {"f.txt", ""},
      {"g.shww", ""},         {"h.jsf", ""},
      {"i.x.shw", "i.x.shw"}, {Sjis("表.shw"), Sjis("表.shw")},
  };
  for (const auto& c : cases) {
    doc_.path = Docs() / "previous.shw";
    doc_.modified = true;
    const DocumentResult r = doc_.SaveAs(Docs() / c.chosen);
    if (c.written.empty()) {
      EXPECT_FALSE(r.ok) << c.chosen;
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(MessageText(r.messages[0]), bad);
      EXPECT_EQ(doc_.path, Docs() / "previous.shw");
      EXPECT_FALSE(fs::exists(Docs() / c.chosen));
      EXPECT_TRUE(doc_.modified);
    } else {
      EXPECT_TRUE(r.ok) << c.chosen;
      EXPECT_EQ(doc_.path, Docs() / c.written);
      EXPECT_TRUE(fs::exists(Docs() / c.written)) << c.written;
      EXPECT_FALSE(doc_.modified);
    }
  }
}

// New clears the header, layers, tests, columns, boring log header, path and modified flag. It
// keeps the formats, both the row edited here and the row loaded from x.shw, and sets the boring
// log style header back to "1".
TEST_F(DocumentTest, NewKeepsTheTestFormats) {
  Seed();
  ASSERT_TRUE(doc_.Open(WriteSheet("x.shw", "title")).ok);
  doc_.data.formats.Set(5, 1, Sjis("乾燥密度"));
  doc_.data.tests.Set(1, 2, "1.00");
  doc_.data.columns.Set(1, 1, "1");
  doc_.data.bore_log_header.Set(1, 1, "x");
  doc_.modified = true;
  doc_.New();
  EXPECT_EQ(doc_.data.formats.Get(5, 1), Sjis("乾燥密度"));
  EXPECT_EQ(doc_.data.formats.Get(1, 1), Sjis("番号"));
  EXPECT_EQ(doc_.data.Header(1), "");
  EXPECT_EQ(doc_.data.LayerCount(), 0);
  EXPECT_EQ(doc_.data.tests.Get(1, 2), "");
  EXPECT_EQ(doc_.data.UsedColumnRows(), 0);
  EXPECT_EQ(doc_.data.bore_log_header.Get(1, 1), "");
  EXPECT_TRUE(doc_.path.empty());
  EXPECT_FALSE(doc_.modified);
  EXPECT_EQ(doc_.data.Header(header::kBoringLogStyle), "1");
}

TEST_F(DocumentTest, OldVersionKeepsFormatsAndNeedsSaveAs) {
  Seed();
  doc_.LoadSettings(false);
  const std::string first_format = doc_.data.formats.Get(1, 1);
  ASSERT_FALSE(first_format.empty());
  std::string v2 = "$Z36\r\n";
  for (int i = 1; i <= 36; ++i)
    v2 += (i == 1 ? "old title" : "") + std::string("\r\n");
  WriteWholeFile(Docs() / "d1.jsf", v2);
  // An old-version file opens, but its formats come from the settings already loaded rather than
  // from the file.
  const DocumentResult r = doc_.Open(Docs() / "d1.jsf");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(doc_.data.Header(1), "old title");
  EXPECT_EQ(doc_.data.formats.Get(1, 1), first_format);
  // The path ends in .jsf, so a plain Save asks for Save As.
  EXPECT_TRUE(doc_.Save().needs_save_as);
}

// String 4005 stays as it is and the reason follows on its own line.
TEST_F(DocumentTest, SaveFailureSaysWhy) {
  fs::create_directories(Docs() / "taken.shw");
  const fs::path locked = Docs() / "locked.shw";
  WriteWholeFile(locked, "old bytes");
  // Mode 0444 gives read-only access to everyone, so the save must fail with permission denied.
  fs::permissions(locked, static_cast<fs::perms>(0444));
  struct Case {
    fs::path path;
    bool save_as;
    std::errc why;
  } cases[] = {
      {Docs() / "taken.shw", false, std::errc::is_a_directory},
      {locked, false, std::errc::permission_denied},
      {Docs() / "no" / "folder.shw", true,
       std::errc::no_such_file_or_directory},
      {Docs() / (std::string(252, 'n') + ".shw"), true,
       std::errc::filename_too_long},
  };
  for (const Case& c : cases) {
    // Save cases write to the document path; SaveAs cases start from an empty path, so the chosen
    // path is the only one in play.
    doc_.path = c.save_as ? fs::path() : c.path;
    const DocumentResult r = c.save_as ? doc_.SaveAs(c.path) : doc_.Save();
    ASSERT_EQ(Ids(r.messages), std::vector<int>{4005}) << c.path;
    const std::string reason = std::make_error_code(c.why).message();
    EXPECT_EQ(r.messages[0].detail, reason) << c.path;
    // MessageText appends the detail on its own line after the unchanged 4005 text.
    EXPECT_EQ(MessageText(r.messages[0]), "保存できませんでした\n" + reason);
  }
  // The failed save left the read-only file's bytes untouched.
  EXPECT_EQ(ReadWholeFile(locked), "old bytes");
}

}  // namespace
}  // namespace farn6
