/*
 * Checks the command-line export front end, RunPageExport, as a program drives it. ChartProgram
 * builds an ExportProgram with its own --kind option and an open callback that reads the input
 * file. RunWith runs one export and captures stdout and stderr. Each test passes an argument list
 * and checks the exit status, the text of both streams, how often the input was opened and which
 * files appear in the output scratch folder. Inputs hold "ok" or "no", so opening yields either a
 * two-page fake source or a refusal, with one warning either way.
 */
#include "common/ui/print/export_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/common/ui/print/fake_page_source.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakePageSource;
using testing::ScratchDir;

// Handed to the program as its usage text. The tests expect it verbatim on stdout for --help and
// appended after each argument error on stderr.
constexpr char kUsage[] = "usage: grf --export OUT FILE [--kind 1|2|3]\n";

// A program with an option of its own; its files hold "ok" or are refused.
class ChartProgram {
 public:
  ChartProgram() {
    program_.name = "grf";
    program_.usage = kUsage;
    program_.export_options.creator = "grf";
    program_.export_options.document = "chart";
    // The handler gets the parsed number, or nothing when none was parsed. It returns an error
    // text or nullopt, and kind_ changes only on success.
    program_.options.push_back(
        {"--kind", [this](std::optional<int> n) -> std::optional<std::string> {
           // The returned text is printed after the program name, as the "own option refused" case
           // expects for --kind=7.
           if (!n || *n < 1 || *n > 3) return "--kind must be 1, 2 or 3";
           kind_ = *n;
           return std::nullopt;
         }});
    // Counts every call, so tests can check that argument errors stop before any input is opened.
    // The warning is pushed before the content check, so accepted and refused inputs both report
    // it. A refused input gets a refusal and no pages.
    program_.open = [this](const fs::path& input) {
      ++opened_;
      OpenedPages opened;
      opened.warnings.push_back("settings are old");
      if (testing::ReadWholeFile(input) != "ok") {
        opened.refusal = {"bad", "header"};
        return opened;
      }
      // Two pages of 100 x 50 mm, so an image export to c.png yields c-1.png and c-2.png.
      opened.pages = std::make_shared<FakePageSource>(2, PaperMm{100, 50});
      return opened;
    };
  }
  const ExportProgram& program() const { return program_; }
  int kind() const { return kind_; }
  int opened() const { return opened_; }

 private:
  ExportProgram program_;
  // Last accepted --kind value; it stays 0 when no value was accepted.
  int kind_ = 0;
  // Number of open calls made by the exporter.
  int opened_ = 0;
};

// Exit status and the captured text of stdout and stderr from one run.
struct RunOutput {
  int status;
  std::string out;
  std::string err;
};

// Swaps cout's buffer for a string stream and uses gtest's stderr capture around the call. The old
// cout buffer is restored only after the run, so all program output is captured.
RunOutput RunWith(const ChartProgram& chart,
                  const std::vector<std::string>& args) {
  std::ostringstream out;
  std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
  ::testing::internal::CaptureStderr();
  const int status = RunPageExport(chart.program(), args);
  std::string err = ::testing::internal::GetCapturedStderr();
  std::cout.rdbuf(old_out);
  return {status, out.str(), err};
}

class ExportCommandTest : public ::testing::Test {
 protected:
  // Writes the two input files afresh for each test, in that test's own scratch folders.
  ExportCommandTest() {
    testing::WriteWholeFile(good_, "ok");
    testing::WriteWholeFile(bad_, "no");
  }
  // Builds a path inside the output scratch folder, which tests list afterwards to see exactly
  // what the export wrote.
  std::string Out(const char* name) const { return (out_ / name).string(); }

  ScratchDir in_;
  ScratchDir out_;
  // Declared after in_, so in_ is already constructed when these paths are built from it.
  fs::path good_ = in_ / "good.gfd";
  fs::path bad_ = in_ / "bad.gfd";
};

// --kind 3 goes to the program's own handler and --dpi=50 to the general export options, both in
// one run. The .png output becomes one file per page.
TEST_F(ExportCommandTest, WritesThePagesWithTheProgramsOwnOptions) {
  ChartProgram chart;
  const RunOutput run =
      RunWith(chart, {Out("c.png"), good_.string(), "--kind", "3", "--dpi=50"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(chart.kind(), 3);
  EXPECT_EQ(run.err, "grf: warning: settings are old\n");
  EXPECT_EQ(testing::FileNames(out_.path()),
            (std::vector<std::string>{"c-1.png", "c-2.png"}));

  // A fresh ChartProgram so the open count starts at 0. --help prints usage to stdout, succeeds
  // and opens nothing.
  ChartProgram help;
  const RunOutput usage = RunWith(help, {"--help"});
  EXPECT_EQ(usage.status, 0);
  EXPECT_EQ(usage.out, kUsage);
  EXPECT_EQ(help.opened(), 0);
}

TEST_F(ExportCommandTest, RefusalsGoToStderrAndWriteNothing) {
  const std::string usage = kUsage;
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;
    bool opened;
  };
  // Every case exits with status 1. Argument errors end with the usage text and open nothing. A
  // missing file fails before open is called, so it prints no warning. Errors found after opening,
  // such as a refused content or page 3 of 2, follow the open warning and add no usage.
  const std::vector<Case> cases = {
      {"own option refused",
       {Out("a.pdf"), good_.string(), "--kind=7"},
       "grf: --kind must be 1, 2 or 3\n" + usage,
       false},
      {"own option without value",
       {Out("a.pdf"), good_.string(), "--kind"},
       "grf: --kind needs a value\n" + usage,
       false},
      {"dpi out of range",
       {Out("a.png"), good_.string(), "--dpi", "5"},
       "grf: --dpi must be a whole number from 10 to 1200\n" + usage,
       false},
      {"no input",
       {Out("a.pdf")},
       "grf: an output file and a chart file are needed\n" + usage,
       false},
      {"unknown option",
       {Out("a.pdf"), good_.string(), "--form", "1"},
       "grf: unknown option --form\n" + usage,
       false},
      {"missing input",
       {Out("a.pdf"), (in_ / "none.gfd").string()},
       "grf: cannot open " + (in_ / "none.gfd").string() + "\n",
       false},
      {"refused input",
       {Out("a.pdf"), bad_.string()},
       "grf: warning: settings are old\ngrf: cannot read " + bad_.string() +
           ": bad header\n",
       true},
      {"page beyond the last",
       {Out("a.pdf"), good_.string(), "--page", "3"},
       "grf: warning: settings are old\n"
       "grf: page 3 does not exist (the chart has 2 pages)\n",
       true},
  };
  // A new ChartProgram per case keeps the open count per case. The output folder must stay empty
  // across all cases, since no refused run may write anything.
  for (const Case& c : cases) {
    ChartProgram chart;
    const RunOutput run = RunWith(chart, c.args);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(chart.opened(), c.opened ? 1 : 0) << c.name;
    EXPECT_TRUE(testing::FileNames(out_.path()).empty()) << c.name;
  }
}

// A file the system refuses is named with the reason after it.
TEST_F(ExportCommandTest, WriteFailureSaysWhy) {
  // A directory where the PDF should go makes the write fail. The expected text ends with the
  // system's own message for is_a_directory, so it matches the platform's wording.
  std::filesystem::create_directories(out_ / "a.pdf");
  ChartProgram chart;
  const RunOutput run = RunWith(chart, {Out("a.pdf"), good_.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "grf: warning: settings are old\ngrf: cannot write " +
                Out("a.pdf") + ": " +
                std::make_error_code(std::errc::is_a_directory).message() +
                "\n");
}

}  // namespace
}  // namespace farn6
