/*
 * Tests ConvertSheetFile, which reads a sheet file of an older or the current version and writes
 * it as a current-version sheet at another path, taking the formats table from a separate sheet
 * file when one is given. A version-2 text is built in memory, converted, and read back with
 * ReadSheetFile to check header, layer, test and format values. A current-version file must come
 * out byte for byte the same. Every failing input or output, and every attempt to convert a file
 * over itself, must leave no regular file at the output and name the offending path in the error,
 * with the system's reason at the end.
 */
#include "sheet/app/convert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;

std::string Version2Text() {
  std::string t = "$Z36\r\n" + Sjis("旧件名") + "\r\n";
  for (int i = 2; i <= 36; ++i) t += (i == 23 ? "1" : "") + std::string("\r\n");
  t += "$A\r\n2.50\r\n" + Sjis("粘土") + "\r\n\r\n\r\n600.2\r\n\r\n";
  t += "$B\r\n";
  for (int i = 1; i <= 46; ++i)
    t += (i == 2 ? "1.00" : i == 1 ? "T-1" : "") + std::string("\r\n");
  return t;
}

TEST(ConvertTest, OldVersionBecomesCurrentWithFormats) {
  ScratchDir dir;
  WriteWholeFile(dir / "d1.jsf", Version2Text());
  SheetData formats_sheet;
  formats_sheet.formats.Set(1, 1, Sjis("試料番号"));
  ASSERT_TRUE(WriteSheetFile(dir / "formats.shw", formats_sheet));

  // The third argument names the file whose formats table is copied into the output.
  const ConvertResult r =
      ConvertSheetFile(dir / "d1.jsf", dir / "out.shw", dir / "formats.shw");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.warning.empty());
  SheetData back;
  ASSERT_EQ(ReadSheetFile(dir / "out.shw", back, true).version,
            kSheetVersionCurrent);
  EXPECT_EQ(back.Header(1), Sjis("旧件名"));
  EXPECT_EQ(back.Header(header::kTotalDepth), "2.50");
  // Layer field 7 is never set in the version-2 text, yet it reads back as "247".
  EXPECT_EQ(back.layers.Get(1, 7), "247");
  EXPECT_EQ(back.tests.Get(1, 1), "T-1");
  EXPECT_EQ(back.formats.Get(1, 1), Sjis("試料番号"));
  // The output starts with the current version's 14-character signature and CR LF, 16 bytes in
  // all.
  EXPECT_EQ(ReadWholeFile(dir / "out.shw").substr(0, 16), "$$_SHJKAPRA300\r\n");

  // Without a formats file the formats stay empty and a warning says so.
  const ConvertResult bare =
      ConvertSheetFile(dir / "d1.jsf", dir / "bare.shw", dir / "none.shw");
  ASSERT_TRUE(bare.ok);
  EXPECT_NE(bare.warning.find("none.shw"), std::string::npos);
  SheetData bare_back;
  ASSERT_TRUE(ReadSheetFile(dir / "bare.shw", bare_back, true).ok());
  EXPECT_EQ(bare_back.formats.Get(1, 1), "");
}

TEST(ConvertTest, CurrentVersionIsRewrittenUnchanged) {
  ScratchDir dir;
  SheetData d;
  d.SetHeader(1, Sjis("表題,カンマ"));
  d.layers.Set(1, 1, "1.00");
  ASSERT_TRUE(WriteSheetFile(dir / "in.shw", d));
  ASSERT_TRUE(ConvertSheetFile(dir / "in.shw", dir / "out.shw").ok);
  EXPECT_EQ(ReadWholeFile(dir / "out.shw"), ReadWholeFile(dir / "in.shw"));
}

// Each case fails at a different step: an input that is not a sheet, an input that does not exist,
// an output whose folder does not exist, and an output path already taken by a directory.
TEST(ConvertTest, FailuresWriteNothing) {
  ScratchDir dir;
  WriteWholeFile(dir / "notes.txt", "not a sheet\r\n");
  WriteWholeFile(dir / "d1.jsf", Version2Text());
  fs::create_directories(dir / "taken.shw");
  struct Case {
    fs::path in, out;
    std::string error_holds;
  } cases[] = {
      {dir / "notes.txt", dir / "o1.shw", "notes.txt"},
      {dir / "missing.shw", dir / "o2.shw", "missing.shw"},
      {dir / "d1.jsf", dir / "no" / "folder.shw", "folder.shw"},
      {dir / "d1.jsf", dir / "taken.shw", "taken.shw"},
  };
  for (const auto& c : cases) {
    const ConvertResult r = ConvertSheetFile(c.in, c.out, dir / "none.shw");
    EXPECT_FALSE(r.ok) << c.in;
    EXPECT_NE(r.error.find(c.error_holds), std::string::npos) << r.error;
    // is_regular_file rather than exists, so the pre-made taken.shw directory passes here and is
    // checked separately as left in place.
    EXPECT_FALSE(fs::is_regular_file(c.out)) << c.out;
  }
  EXPECT_TRUE(fs::is_directory(dir / "taken.shw"));

  // An old file written over itself would lose the lines the current
  // version has no field for: refused, the file kept as it was.
  for (const fs::path& out : {dir / "d1.jsf", dir / "." / "d1.jsf"}) {
    const ConvertResult r = ConvertSheetFile(dir / "d1.jsf", out);
    EXPECT_FALSE(r.ok) << out;
    EXPECT_NE(r.error.find("d1.jsf"), std::string::npos) << r.error;
  }
  EXPECT_EQ(ReadWholeFile(dir / "d1.jsf"), Version2Text());
}

// A write that fails says why after the message and the file.
TEST(ConvertTest, WriteFailureSaysWhy) {
  ScratchDir dir;
  WriteWholeFile(dir / "d1.jsf", Version2Text());
  fs::create_directories(dir / "taken.shw");
  struct Case {
    fs::path out;
    std::errc why;
  } cases[] = {
      {dir / "taken.shw", std::errc::is_a_directory},
      {dir / "no" / "folder.shw", std::errc::no_such_file_or_directory},
      {dir / (std::string(252, 'n') + ".shw"), std::errc::filename_too_long},
  };
  for (const auto& c : cases) {
    const ConvertResult r =
        ConvertSheetFile(dir / "d1.jsf", c.out, dir / "none.shw");
    EXPECT_FALSE(r.ok) << c.out;
    // The error must end with ": ", the output path, ": " and the system message for the expected
    // errc, so the reason comes after the message text and the file name.
    EXPECT_TRUE(r.error.ends_with(": " + c.out.string() + ": " +
                                  std::make_error_code(c.why).message()))
        << r.error;
  }
}

}  // namespace
}  // namespace farn6
