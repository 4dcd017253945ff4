/*
 * Exercises ChooseBoreLogFile against scratch folders. VELGRIN_ROOT points at one scratch folder,
 * which holds FileW.ndx, the memory of the last bore-log folder. Three small bore-log files sit in
 * another folder. Each Choose queues one answer for the scripted open-file dialog and runs the
 * chooser. The tests then inspect the recorded dialog, the messages and the memory file.
 * Cancelling, refused files and the import kind decide whether the memory is read, rewritten or
 * left alone.
 */
#include "sheet/entry/ui/bore_log_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ui/scripted_ui_services.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::WriteWholeFile;

// An installation folder over scratch drives, bore-log files in a folder
// of their own.
class BoreLogChooserTest : public ::testing::Test {
 protected:
  // drives_ is declared before env_, so drives_ is built by the time its path is handed to env_.
  BoreLogChooserTest() : env_("VELGRIN_ROOT", drives_.path().string()) {
    fs::create_directories(Memory().parent_path());
    fs::create_directories(Logs());
    WriteWholeFile(Logs() / "b.jkw", "$$_JKAPRA500\r\n$$A\r\n1.00,a\r\n");
    WriteWholeFile(Logs() / "b.qbw", "$$_JAKAP100\r\n$$A\r\n1.00,a\r\n");
    // This is the file the tests below expect to be refused as not a bore-log file.
    WriteWholeFile(Logs() / "b.shw", "$$_SHCKAPRA300\r\n$$Z\r\n");
  }
  fs::path Memory() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6" / "FileW.ndx";
  }
  fs::path Logs() const { return files_.path() / "logs"; }

  std::optional<BoreLogFile> Choose(std::optional<fs::path> answer,
                                    const BoreLogImport& import) {
    // A nullopt answer plays the user cancelling the dialog.
    services_.QueuePath(std::move(answer));
    return ChooseBoreLogFile(services_, installation_, import);
  }

  ScratchDir drives_;
  ScratchDir files_;
  ScopedEnv env_;
  InstallContext installation_;
  ScriptedUiServices services_;
};

TEST_F(BoreLogChooserTest, CancelChangesNothing) {
  // Cancelling returns nothing, shows no message and writes no memory file.
  EXPECT_FALSE(Choose(std::nullopt, BoreLogImport::Heading(true)));
  EXPECT_TRUE(services_.messages().empty());
  EXPECT_FALSE(fs::exists(Memory()));
  ASSERT_EQ(services_.file_questions().size(), 1u);
  const FileDialogSpec& asked = services_.file_questions()[0].desc;
  // The chooser asks an open question, not a save question.
  EXPECT_FALSE(services_.file_questions()[0].save);
  EXPECT_TRUE(asked.folder.empty());  // no FileW.ndx yet
  EXPECT_EQ(asked.default_suffix, "qbw");
  EXPECT_EQ(asked.filter,
            "Qbore v1 (*.qbw);;JACIC版v5-7、シンプル版v5-7 (*.jkw *.skw);;"
            "すべて(*.*)");
}

TEST_F(BoreLogChooserTest, EachImportOffersItsSuffixAndFilter) {
  const struct {
    BoreLogImport import;
    const char* suffix;
    bool all_kinds;
  } cases[] = {
      {BoreLogImport::Heading(true), "qbw", true},
      {BoreLogImport::Heading(false), "skw", true},
      {BoreLogImport::JacicLayers(), "qbw", true},
      {BoreLogImport::NValuesOrSamples(), "qbw", true},
      {BoreLogImport::SimpleLayers(), "jkw", false},
  };
  for (const auto& c : cases) {
    // Clearing first leaves only this case's question to inspect.
    services_.Clear();
    Choose(std::nullopt, c.import);
    ASSERT_EQ(services_.file_questions().size(), 1u);
    const FileDialogSpec& asked = services_.file_questions()[0].desc;
    EXPECT_EQ(asked.default_suffix, c.suffix);
    // Only the simple-layer import leaves the Qbore entry out and defaults to jkw. Every filter
    // keeps the jkw/skw and all-files entries.
    EXPECT_EQ(asked.filter.starts_with("Qbore v1 (*.qbw);;"), c.all_kinds)
        << asked.filter;
    EXPECT_TRUE(asked.filter.find("(*.jkw *.skw);;すべて(*.*)") !=
                std::string::npos)
        << asked.filter;
  }
}

TEST_F(BoreLogChooserTest, RefusedFilesShowWhyAndChangeNothing) {
  // The memory is preset so each case can show it stays byte for byte the same.
  WriteWholeFile(Memory(), "/nowhere\r\nkept\r\n");
  const struct {
    fs::path path;
    BoreLogImport import;
    std::string shown;
  } cases[] = {
      {Logs() / "none.qbw", BoreLogImport::Heading(true),
       "ファイルが見つかりません\n( " + (Logs() / "none.qbw").string() + " )"},
      {Logs() / "b.shw", BoreLogImport::Heading(true),
       "柱状図データファイルではありません"},
      // A Qbore file where only versions 5-7 are taken.
      {Logs() / "b.qbw", BoreLogImport::SimpleLayers(),
       "柱状図データファイルではありません"},
  };
  for (const auto& c : cases) {
    services_.Clear();
    // Each refusal returns nothing and shows exactly one message. A missing file is named in
    // parentheses, while a file of the wrong kind gets the not-a-bore-log text.
    EXPECT_FALSE(Choose(c.path, c.import)) << c.path;
    ASSERT_EQ(services_.messages().size(), 1u) << c.path;
    EXPECT_EQ(services_.messages()[0].text, c.shown);
    EXPECT_EQ(ReadWholeFile(Memory()), "/nowhere\r\nkept\r\n");
  }
}

TEST_F(BoreLogChooserTest, FolderMemoryOpensTheDialogAndRemembersTheChoice) {
  const fs::path earlier = files_.path() / "earlier";
  fs::create_directories(earlier);
  // The first memory line holds the folder; the lines after it must survive any rewrite.
  WriteWholeFile(Memory(), earlier.string() + "\r\nkept\r\n");

  // N-values and samples read the memory but leave it as it was.
  std::optional<BoreLogFile> file =
      Choose(Logs() / "b.qbw", BoreLogImport::NValuesOrSamples());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->kind, BoreLogKind::kQbore);
  // The dialog opens in the remembered folder.
  EXPECT_EQ(services_.file_questions()[0].desc.folder, earlier);
  EXPECT_EQ(ReadWholeFile(Memory()), earlier.string() + "\r\nkept\r\n");

  // The heading and layer imports remember the folder of the file read.
  file = Choose(Logs() / "b.jkw", BoreLogImport::SimpleLayers());
  // The jkw file's single data line gives one layer, and only the first memory line changes, to
  // the logs folder.
  ASSERT_TRUE(file);
  EXPECT_EQ(file->layers.size(), 1u);
  EXPECT_EQ(ReadWholeFile(Memory()), Logs().string() + "\r\nkept\r\n");
  services_.Clear();
  Choose(std::nullopt, BoreLogImport::Heading(true));
  // The next dialog opens where the last file was read.
  EXPECT_EQ(services_.file_questions()[0].desc.folder, Logs());
  EXPECT_TRUE(services_.messages().empty());

  // Found whatever the case of its name.
  fs::rename(Memory(), Memory().parent_path() / "FILEW.NDX");
  services_.Clear();
  Choose(std::nullopt, BoreLogImport::Heading(true));
  // The memory is still read after its name changes to upper case.
  EXPECT_EQ(services_.file_questions()[0].desc.folder, Logs());
}

}  // namespace
}  // namespace farn6
