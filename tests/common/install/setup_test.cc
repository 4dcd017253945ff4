/*
 * Tests storing the install drive and folder. StoreInstallSetup validates them, writes the root
 * and CRLF to the marker under the drives folder and reports messages, and FindInstallLocation
 * reads the marker back. The fixture points VELGRIN_ROOT at a scratch folder for each test.
 */
#include "common/install/setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/common/install/scoped_env.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

class SetupTest : public ::testing::Test {
 protected:
  // drives_ is declared before env_, so it is built first and its path is ready for env_; on
  // teardown, the variable is restored before the scratch folder goes.
  SetupTest() : env_("VELGRIN_ROOT", drives_.path().string()) {}
  fs::path Marker() const {
    return drives_.path() / "C" / "Velgrin" / "Stndfr6.whr";
  }
  testing::ScratchDir drives_;
  testing::ScopedEnv env_;
};

TEST_F(SetupTest, ValidatesAndWritesTheMarker) {
  const std::string bad_drive = "ドライブ名が異常です";
  const std::string bad_folder = "フォルダ名またはドライブ名が異常です";
  // A drive must be one letter, and lower case is upper-cased in the root. "\\" alone gives the
  // drive message, while an 81-character folder or one holding a line break gives the folder
  // message.
  struct Case {
    std::string drive, folder;
    bool accepted;
    std::string root;     // the installation folder afterwards
    std::string message;  // first message, UTF-8
  } cases[] = {
      {"d", "\\Work\\Soil", true, "D:\\Work\\Soil", ""},
      {"E", "Work", true, "E:\\Work", ""},  // leading "\" added
      {"AB", "\\Work", false, "", bad_drive},
      {"1", "\\Work", false, "", bad_drive},
      {"", "\\Work", false, "", bad_drive},
      {"D", "\\", false, "", bad_drive},
      {"D", "\\" + std::string(80, 'x'), false, "", bad_folder},
      {"D", "\\a\r\nb", false, "", bad_folder},
  };
  for (const auto& c : cases) {
    // The marker is reset each time, so a rejected case can be seen to leave it untouched.
    WriteWholeFile(Marker(), "F:\\Before\r\n");
    const SetupResult r = StoreInstallSetup(c.drive, c.folder);
    EXPECT_EQ(r.accepted, c.accepted) << c.drive << c.folder;
    if (c.accepted) {
      EXPECT_TRUE(r.marker_written);
      EXPECT_TRUE(r.messages.empty());
      EXPECT_EQ(r.location.Root(), c.root);
      EXPECT_EQ(ReadWholeFile(Marker()), c.root + "\r\n");
      EXPECT_EQ(FindInstallLocation().Root(), c.root);
    } else {
      ASSERT_FALSE(r.messages.empty());
      EXPECT_EQ(MessageText(r.messages[0]), c.message);
      EXPECT_EQ(ReadWholeFile(Marker()), "F:\\Before\r\n");
    }
  }
}

TEST_F(SetupTest, AMarkerThatCannotBeWrittenStillAcceptsTheLocation) {
  // A folder at the marker path makes the write fail; the location is still accepted, with the
  // folder message.
  fs::create_directories(Marker());
  const SetupResult r = StoreInstallSetup("D", "\\Soil");
  EXPECT_TRUE(r.accepted);
  EXPECT_FALSE(r.marker_written);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(MessageText(r.messages[0]), "フォルダ名またはドライブ名が異常です");
  EXPECT_EQ(r.location.Root(), "D:\\Soil");
}

// Text of two or more characters gets a leading backslash when it lacks one; one character or
// nothing is kept as typed and flagged empty.
TEST(SetupFolderTest, LeavingTheFieldAddsTheBackslashOrFindsItEmpty) {
  struct Case {
    const char* typed;
    const char* folder;
    bool empty;
  } cases[] = {
      {"Work\\Soil", "\\Work\\Soil", false},
      {"\\Work", "\\Work", false},
      {"ab", "\\ab", false},
      {"x", "x", true},
      {"\\", "\\", true},
      {"", "", true},
  };
  for (const Case& c : cases) {
    const SetupFolderField field = NormalizeSetupFolder(c.typed);
    EXPECT_EQ(field.folder, c.folder) << c.typed;
    EXPECT_EQ(field.empty, c.empty) << c.typed;
  }
  EXPECT_EQ(StandardSetup(), (InstallLocation{"C", "\\Velgrin\\Farn6"}));
}

}  // namespace
}  // namespace farn6
