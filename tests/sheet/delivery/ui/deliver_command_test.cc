// `sht --deliver`: the words it accepts and refuses, and a whole delivery
// with the summaries' PDFs, valid against the shipped DTDs.
#include "sheet/delivery/ui/deliver_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/install/install_location.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"
#include "tests/support/xml_query.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// The DTD folder passed to RunDeliverCommand. Passing a folder without the DTDs, such as dir_,
// makes the command refuse before anything is written.
fs::path Dtds() { return testing::SourceDir() / "resources/install/Dtd"; }
std::string Sample(const char* name) {
  return (testing::SourceDir() / "samples" / name).string();
}

class DeliverCommandTest : public ::testing::Test {
 protected:
  // root_ is declared before env_, so it exists when env_ points VELGRIN_ROOT at its drives
  // folder. FindInstallLocation then resolves inside the scratch folder, and the install folder is
  // seeded there before each test.
  DeliverCommandTest() : env_("VELGRIN_ROOT", (root_ / "drives").string()) {
    EXPECT_TRUE(SeedInstallFolder(FindInstallLocation().NativeRoot(),
                                  DefaultInstallContent())
                    .ok());
  }
  // The fixture never creates this folder, so finding it after a run shows that the command wrote
  // something.
  std::string Out() const { return (dir_ / "out").string(); }

  ScratchDir root_;
  testing::ScopedEnv env_;
  ScratchDir dir_;
};

TEST_F(DeliverCommandTest, WritesEveryFileWithTheSummaryPdfs) {
  ASSERT_EQ(RunDeliverCommand({Out(), Sample("alluvial_jacic.shw"),
                               Sample("terrace_simple.shw")},
                              Dtds()),
            0);
  const fs::path out = Out();
  // TEST holds the summary DTD plus one PDF and one XML per sheet, numbered in the order the
  // sheets were given.
  EXPECT_EQ(
      testing::FileNames(out / "TEST"),
      (std::vector<std::string>{"ST0400.DTD", "STB0001.PDF", "STB0001.XML",
                                "STB0002.PDF", "STB0002.XML"}));
  for (const char* pdf : {"TEST/STB0001.PDF", "TEST/STB0002.PDF"}) {
    // This needs pdfinfo on the PATH. Each PDF must report a page count and an A4 page size.
    const std::string info =
        testing::ShellOutput("pdfinfo " + testing::Quoted(out / pdf));
    EXPECT_NE(info.find("Pages:"), std::string::npos) << pdf;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  }
  // BORING.XML at the root, and each DATA and TEST XML, must validate against the DTD copied
  // beside it. DtdComplaints returns empty text when it finds no complaint.
  EXPECT_EQ(testing::DtdComplaints(out / "BRG0200.DTD", out / "BORING.XML"),
            "");
  for (const char* n : {"0001", "0002"}) {
    EXPECT_EQ(testing::DtdComplaints(
                  out / "DATA/BED0400.DTD",
                  out / "DATA" / ("BED" + std::string(n) + ".XML")),
              "");
    EXPECT_EQ(testing::DtdComplaints(
                  out / "TEST/ST0400.DTD",
                  out / "TEST" / ("STB" + std::string(n) + ".XML")),
              "");
  }
}

TEST_F(DeliverCommandTest, RefusedWordsAndFoldersWriteNothing) {
  const std::string full = (dir_ / "full").string();
  fs::create_directory(full);
  testing::WriteWholeFile(fs::path(full) / "keep.txt", "mine");
  const std::string file = (dir_ / "plain.txt").string();
  testing::WriteWholeFile(file, "x");
  const std::string sheet = Sample("alluvial_jacic.shw");
  // The refused cases are: no words, no sheet, an option-like word in place of the output, an
  // unknown option, a missing sheet, a file that is not a sheet, a folder with files but no
  // --force, and a file given as the output.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {Out()},
      {"-out", sheet},
      {Out(), sheet, "--unknown"},
      {Out(), (dir_ / "missing.shw").string()},
      {Out(), file},  // not a data sheet
      {full, sheet},  // holds files: needs --force
      {file, sheet},  // the output is a file
  };
  for (const auto& args : refused) {
    std::string words;
    for (const std::string& a : args) words += a + " ";
    // Each refusal must return 1 and leave Out() uncreated. The joined words only label a failure.
    EXPECT_EQ(RunDeliverCommand(args, Dtds()), 1) << words;
    EXPECT_FALSE(fs::exists(Out())) << words;
  }
  // The refusals must leave the full folder and the plain file untouched.
  EXPECT_EQ(testing::FileNames(full), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(testing::ReadWholeFile(file), "x");
  // A missing DTD refuses the delivery before anything is written.
  EXPECT_EQ(RunDeliverCommand({Out(), sheet}, dir_.path()), 1);
  EXPECT_FALSE(fs::exists(Out()));
  // --force writes beside what the folder holds.
  EXPECT_EQ(RunDeliverCommand({full, sheet, "--force"}, Dtds()), 0);
  // The delivery files land beside keep.txt, which survives.
  EXPECT_EQ(testing::FileNames(full),
            (std::vector<std::string>{"BORING.XML", "BRG0200.DTD", "DATA",
                                      "TEST", "keep.txt"}));
}

}  // namespace
}  // namespace farn6
