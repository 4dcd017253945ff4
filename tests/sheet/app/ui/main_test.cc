// The sht program run as a process: its options and its refusal to start a
// window without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "sheet/entry/bore_log_file.h"
#include "sheet/model/shw_file.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::Sjis;

// Result of one run of the program. `exit_code` stays -1 unless the process ended normally, so a
// crash never passes as exit 0 or 1. Both streams are decoded as UTF-8, which lets the Japanese
// messages be matched as QString.
struct ShtRun {
  int exit_code = -1;
  QString out;
  QString err;
};

// Starts the program named by FARN6_SHT_BINARY as a separate process. VELGRIN_ROOT points at the
// scratch `drives` folder and XDG_CONFIG_HOME at `config`, so any installation folder or settings
// it makes stay in the scratch folder. That is why the tests can show that nothing was seeded by
// checking that `drives` does not exist. `in_dir` sets the working folder to the scratch folder,
// so relative names such as ./-x.shw are resolved there.
ShtRun RunSht(const QStringList& args, const testing::ScratchDir& dir,
              bool with_display = true, bool in_dir = false) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELGRIN_ROOT", QString::fromStdString((dir / "drives").string()));
  env.insert("XDG_CONFIG_HOME",
             QString::fromStdString((dir / "config").string()));
  // Without these three variables Qt is given no display and no platform choice, which is the case
  // the window-start refusal is tested against.
  if (!with_display) {
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
  }
  QProcess process;
  process.setProcessEnvironment(env);
  if (in_dir)
    process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
  process.start(FARN6_SHT_BINARY, args);
  // Waits at most 60 seconds for the program to finish.
  process.waitForFinished(60000);
  // Only a normal exit reports its code; a crash becomes -1.
  return {
      process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
      QString::fromUtf8(process.readAllStandardOutput()),
      QString::fromUtf8(process.readAllStandardError())};
}

// A small version-2 sheet: a title, one layer.
std::string Version2Sheet() {
  // The version-2 layout starts with "$Z36" and 36 header lines, all CRLF-ended. Only the first
  // header line is filled, with the title in Shift JIS. It is followed by one "$A" layer of two
  // "1.50" values, a soil name and three empty lines, closed by "$".
  std::string text = "$Z36\r\n";
  for (int line = 1; line <= 36; ++line)
    text += (line == 1 ? Sjis("河川改修地質調査") : std::string()) + "\r\n";
  text += "$A\r\n1.50\r\n1.50\r\n" + Sjis("粘土") + "\r\n\r\n\r\n\r\n$\r\n";
  return text;
}

// --version must print exactly "sht 6.3" and exit 0, --help must name each option with its
// argument shape, and an unknown option exits 1 naming itself on stderr.
TEST(ShtCommandLineTest, VersionAndHelp) {
  testing::ScratchDir dir;
  const ShtRun version = RunSht({"--version"}, dir);
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "sht 6.3\n");
  const ShtRun help = RunSht({"--help"}, dir);
  EXPECT_EQ(help.exit_code, 0);
  for (const char* option :
       {"--convert IN OUT", "--import OUT.shw BORELOG", "--export OUT",
        "--pattern TYPE OUT", "--legend OUT", "--seed", "--version"})
    EXPECT_TRUE(help.out.contains(option)) << option;
  const ShtRun unknown = RunSht({"--frobnicate"}, dir);
  EXPECT_EQ(unknown.exit_code, 1);
  EXPECT_TRUE(unknown.err.contains("--frobnicate"));
}

// Qt takes its own options (-platform ...); any other word starting with
// "-" is refused before a window opens.
TEST(ShtCommandLineTest, UnknownOptionsAreRefused) {
  testing::ScratchDir dir;
  // Each case pairs a command line with the option the error must name. The second case shows that
  // Qt's own "-platform offscreen" is taken, yet the stray "-x" after it is still refused.
  const struct {
    QStringList args;
    QString named;
  } cases[] = {
      {{"-x"}, "-x"},
      {{"-platform", "offscreen", "-x"}, "-x"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"sheet.shw", "--frobnicate"}, "--frobnicate"},
  };
  for (const auto& c : cases) {
    const ShtRun run = RunSht(c.args, dir);
    EXPECT_EQ(run.exit_code, 1) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("unknown option " + c.named))
        << run.err.toStdString();
    // The message names only the stray word, never the Qt options taken before it.
    EXPECT_FALSE(run.err.contains("-platform")) << run.err.toStdString();
  }
  // No `drives` folder means each refusal came before the installation folder was seeded.
  EXPECT_FALSE(fs::exists(dir / "drives"));
}

TEST(ShtCommandLineTest, RefusedExportWritesNothing) {
  testing::ScratchDir dir;
  const QString sheet = QString::fromStdString(
      (testing::SourceDir() / "samples" / "terrace_simple.shw").string());
  const QString out = QString::fromStdString((dir / "out.pdf").string());
  // The cases cover no arguments, no input, a .doc output, a dpi of 5, an unknown --colour, a
  // missing input and a device given as input.
  const QStringList cases[] = {
      {"--export"},
      {"--export", out},
      {"--export", QString::fromStdString((dir / "out.doc").string()), sheet},
      {"--export", out, sheet, "--dpi", "5"},
      {"--export", out, sheet, "--colour"},
      {"--export", out, QString::fromStdString((dir / "none.shw").string())},
      {"--export", out, "/dev/zero"},
  };
  for (const QStringList& args : cases) {
    const ShtRun run = RunSht(args, dir);
    EXPECT_EQ(run.exit_code, 1) << args.join(' ').toStdString();
    EXPECT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
    EXPECT_FALSE(fs::exists(dir / "drives")) << args.join(' ').toStdString();
    // Checked after every case, so any case that leaves out.pdf behind fails here.
    EXPECT_FALSE(fs::exists(dir / "out.pdf"));
  }
}

TEST(ShtCommandLineTest, ConvertRefusesDevicesAndHugeFiles) {
  testing::ScratchDir dir;
  const fs::path huge = dir / "huge.shw";
  testing::WriteWholeFile(huge, "$$_SHCKAPRA300\r\n$$Z\r\n");
  // The file keeps a valid sheet header but is padded with zero bytes to one byte past
  // kMaxReadFileBytes. The refusal therefore has to come from the size, not from the content.
  fs::resize_file(huge, kMaxReadFileBytes + 1);
  // /dev/zero has no end, so reading it whole would never finish without a limit; both inputs must
  // be refused with their path named on stderr.
  for (const fs::path& in : {fs::path("/dev/zero"), huge}) {
    const ShtRun run =
        RunSht({"--convert", QString::fromStdString(in.string()),
                QString::fromStdString((dir / "out.shw").string())},
               dir);
    EXPECT_EQ(run.exit_code, 1) << in;
    EXPECT_TRUE(run.err.contains(QString::fromStdString(in.string())))
        << run.err.toStdString();
    EXPECT_FALSE(fs::exists(dir / "out.shw")) << in;
  }
}

// Converts a version-2 .jsf sheet and checks that the output is in the current layout.
TEST(ShtCommandLineTest, ConvertWritesTheCurrentVersion) {
  testing::ScratchDir dir;
  testing::WriteWholeFile(dir / "d001.jsf", Version2Sheet());
  const ShtRun run =
      RunSht({"--convert", QString::fromStdString((dir / "d001.jsf").string()),
              QString::fromStdString((dir / "out.shw").string())},
             dir);
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  const std::string out = ReadWholeFile(dir / "out.shw");
  // rfind with start position 0 can only match at offset 0, so this is a starts-with test on the
  // output. The output must begin with the current header marker, then "$$Z", then the title.
  EXPECT_EQ(
      out.rfind("$$_SHCKAPRA300\r\n$$Z\r\n" + Sjis("河川改修地質調査") + "\r\n",
                0),
      0u);
  // The layer's lines come back joined by commas on one "$$A" line, so "1.50", "1.50" and the soil
  // name appear as "1.50,1.50,粘土,".
  EXPECT_NE(out.find("$$A\r\n1.50,1.50," + Sjis("粘土") + ","),
            std::string::npos);
  // The test formats come from the shipped defaults: item 1 is named.
  const size_t formats = out.find("$$F\r\n");
  ASSERT_NE(formats, std::string::npos);
  // `formats + 5` skips the five bytes of "$$F\r\n" to the first byte of the first format line. A
  // comma there would mean its name field is empty.
  EXPECT_NE(out[formats + 5], ',');
}

TEST(ShtCommandLineTest, ConvertRefusesWhatIsNotASheetAndWritesNothing) {
  testing::ScratchDir dir;
  testing::WriteWholeFile(dir / "notes.txt", "hello\r\n");
  // A plain text file and a file that does not exist are both refused with a message, and no
  // output is created.
  for (const fs::path& in : {dir / "notes.txt", dir / "missing.shw"}) {
    const ShtRun run =
        RunSht({"--convert", QString::fromStdString(in.string()),
                QString::fromStdString((dir / "out.shw").string())},
               dir);
    EXPECT_EQ(run.exit_code, 1) << in;
    EXPECT_FALSE(run.err.isEmpty()) << in;
    EXPECT_FALSE(fs::exists(dir / "out.shw")) << in;
  }
  // --convert with a single path has no output and must fail.
  const ShtRun missing_out = RunSht({"--convert", "only-one"}, dir);
  EXPECT_EQ(missing_out.exit_code, 1);
}

TEST(ShtCommandLineTest, WithoutADisplayTheWindowIsNotStarted) {
  testing::ScratchDir dir;
  // Started with no arguments and no display, the program refuses to open the window. Its message
  // points to --export and --convert, which work without one.
  const ShtRun run = RunSht({}, dir, /*with_display=*/false);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.err.contains("--export")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("--convert"));
}

// The window is a program of its own that sht starts with the same words:
// its refusals come back through sht, under sht's name.
TEST(ShtCommandLineTest, TheWindowProgramGetsTheWords) {
  testing::ScratchDir dir;
  struct Case {
    QStringList args;
    const char* error;
  };
  // Each refusal of the window program comes back with the "sht:" prefix and a usage text.
  const Case cases[] = {
      {{"a.shw", "b.shw"}, "sht: one file at most"},
      {{"-x"}, "sht: unknown option -x"},
  };
  for (const Case& c : cases) {
    const ShtRun run = RunSht(c.args, dir);
    EXPECT_EQ(run.exit_code, 1) << c.error;
    EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("usage:")) << c.error;
  }
}

TEST(ShtCommandLineTest, SeedFillsTheInstallationFolderOnce) {
  testing::ScratchDir dir;
  // With no marker file, seeding goes to Velgrin/Farn6 under the `C` drive folder of VELGRIN_ROOT.
  const fs::path folder = dir / "drives" / "C" / "Velgrin" / "Farn6";
  const ShtRun first = RunSht({"--seed"}, dir);
  EXPECT_EQ(first.exit_code, 0) << first.err.toStdString();
  ASSERT_TRUE(fs::exists(folder / "Sys.ndx"));
  // Overwrites the seeded Sys.ndx so the second --seed can be checked for leaving existing files
  // alone.
  testing::WriteWholeFile(folder / "Sys.ndx", "mine\r\n");
  const ShtRun second = RunSht({"--seed"}, dir);
  EXPECT_EQ(second.exit_code, 0);
  // The second --seed succeeds but keeps the edited file byte for byte.
  EXPECT_EQ(ReadWholeFile(folder / "Sys.ndx"), "mine\r\n");
}

// ".." in the marker stops at the drive's folder, so seeding stays inside
// the drives whatever the marker says.
TEST(ShtCommandLineTest, SeedStaysInsideTheDrives) {
  testing::ScratchDir dir;
  // The marker file in drives/C/Velgrin names the installation folder as a drive path.
  const fs::path marker = dir / "drives" / "C" / "Velgrin" / "Stndfr6.whr";
  fs::create_directories(marker.parent_path());
  // Two ".." steps from the drive root would leave the drive. The expected result, drives/C/x,
  // shows that they stop at the drive's folder.
  testing::WriteWholeFile(marker, "C:\\..\\..\\x\r\n");
  const ShtRun run = RunSht({"--seed"}, dir);
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(fs::exists(dir / "drives" / "C" / "x" / "Sys.ndx"));
  // Nothing besides `drives` and `config` may appear in the scratch folder, so nothing was written
  // above the drives.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_TRUE(entry.path().filename() == "drives" ||
                entry.path().filename() == "config")
        << entry.path();
  }
}

QString Arg(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// Each sample bore log becomes a sheet that reads back with every sample
// in its own column and the style of its kind.
TEST(ShtCommandLineTest, ImportMakesASheetOfEachBoreLogKind) {
  // One case per bore-log extension, each with the value expected in the boring-log style header:
  // "1" for .qbw and .jkw, "0" for .skw.
  const struct {
    const char* name;
    const char* style;
  } cases[] = {{"alluvial_boring.qbw", "1"},
               {"reclaimed_boring.jkw", "1"},
               {"terrace_boring.skw", "0"}};
  for (const auto& c : cases) {
    // A fresh scratch folder per case keeps each output and each seeding separate from the others.
    testing::ScratchDir dir;
    const fs::path bore_log = testing::SourceDir() / "samples" / c.name;
    const ShtRun run =
        RunSht({"--import", Arg(dir / "out.shw"), Arg(bore_log)}, dir);
    ASSERT_EQ(run.exit_code, 0) << c.name << run.err.toStdString();
    // A successful import prints nothing on stderr, not even a warning.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    // The bore log is parsed in this process to get the values the sheet must carry.
    const BoreLogFile file = ParseBoreLogText(ReadWholeFile(bore_log));
    SheetData sheet;
    ASSERT_TRUE(ReadSheetFile(dir / "out.shw", sheet, true).ok()) << c.name;
    EXPECT_EQ(sheet.Header(header::kBoringLogStyle), c.style) << c.name;
    EXPECT_EQ(sheet.Header(header::kMultiData), "0");
    EXPECT_EQ(sheet.Header(header::kTitle1), file.heading.title);
    EXPECT_EQ(sheet.Header(header::kElevation), file.heading.elevation);
    // The water-level header is the first water entry of the bore log with a leading "-".
    EXPECT_EQ(sheet.Header(header::kWaterLevel), "-" + file.water[0][0]);
    EXPECT_EQ(sheet.LayerCount(), static_cast<int>(file.layers.size()));
    // The sheet's row 1, column 2 is matched against the file's [0][1], which fits 1-based sheet
    // rows and columns against 0-based file vectors.
    EXPECT_EQ(sheet.nvalues.Get(1, 2), file.nvalues[0][1]);
    // Test formats and company as a new sheet has them.
    EXPECT_FALSE(sheet.formats.Get(1, format_field::kName).empty());
    EXPECT_FALSE(sheet.Header(header::kCompany).empty());

    const int samples = static_cast<int>(file.samples.size());
    EXPECT_EQ(sheet.UsedColumnRows(), samples) << c.name;
    for (const BoreLogSampleRow& sample : file.samples) {
      // `found` holds the last row whose sample number, top and bottom depth match and whose data
      // number is "1". A value of 0 means the sample has no column of its own.
      int found = 0;
      for (int row = 1; row <= samples; ++row) {
        if (sheet.tests.Get(row, test_field::kSampleNumber) == sample[2] &&
            sheet.tests.Get(row, test_field::kDepth) == sample[0] &&
            sheet.tests.Get(row, test_field::kDepthBottom) == sample[1] &&
            sheet.tests.Get(row, test_field::kDataNumber) == "1")
          found = row;
      }
      EXPECT_NE(found, 0) << c.name << " " << sample[2];
    }
    // Depths must strictly increase from row to row, so the samples are sorted by depth; two
    // samples at the same depth would fail here.
    for (int row = 2; row <= samples; ++row)
      EXPECT_LT(ParseDouble(sheet.tests.Get(row - 1, test_field::kDepth)),
                ParseDouble(sheet.tests.Get(row, test_field::kDepth)));
  }
}

TEST(ShtCommandLineTest, RefusedImportWritesNothing) {
  testing::ScratchDir dir;
  const fs::path bore_log =
      testing::SourceDir() / "samples" / "reclaimed_boring.jkw";
  const fs::path own_copy = dir / "copy.jkw";
  fs::copy_file(bore_log, own_copy);
  // A file that merely contains a header-like line after other text must still be refused as not a
  // bore log.
  testing::WriteWholeFile(dir / "notes.jkw", "notes\r\n$$_JKAPRA500\r\n");
  // A folder named like a sheet cannot be written, so it is refused as existing, and even with
  // --force the write fails.
  fs::create_directories(dir / "folder.shw");
  const fs::path out = dir / "out.shw";
  const struct {
    QStringList args;
    QString said;
  } cases[] = {
      {{"--import"}, "--import needs"},
      {{"--import", Arg(out)}, "--import needs"},
      {{"--import", Arg(out), Arg(bore_log), "extra"}, "--import needs"},
      {{"--import", Arg(out), Arg(dir / "none.qbw")},
       "ファイルが見つかりません\n( " + Arg(dir / "none.qbw") + " )"},
      {{"--import", Arg(out), Arg(dir / "notes.jkw")},
       "柱状図データファイルではありません"},
      {{"--import", Arg(out), "/dev/zero"}, "ファイルが見つかりません"},
      {{"--import", Arg(dir / "no" / "out.shw"), Arg(bore_log)}, "OUT"},
      {{"--import", Arg(dir / "folder.shw"), Arg(bore_log)}, "exists"},
      {{"--import", Arg(dir / "folder.shw"), Arg(bore_log), "--force"}, "OUT"},
      {{"--import", Arg(own_copy), Arg(own_copy)}, "exists"},
      {{"--import", Arg(own_copy), Arg(own_copy), "--force"}, "OUT"},
  };
  for (const auto& c : cases) {
    const ShtRun run = RunSht(c.args, dir);
    EXPECT_EQ(run.exit_code, 1) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
    // The checks on `out`, the `no` folder and `drives` run for every case, so any refusal that
    // leaves a partial file or seeded folder fails here.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(dir / "no"));
    EXPECT_FALSE(fs::exists(dir / "drives")) << c.args.join(' ').toStdString();
  }
  EXPECT_EQ(ReadWholeFile(own_copy), ReadWholeFile(bore_log));
}

// A sheet that exists is replaced only with --force, and an output named
// like an option is never written: a file that really starts with "-" is
// named ./-x.
TEST(ShtCommandLineTest, ImportAndConvertKeepExistingSheetsAndOptions) {
  testing::ScratchDir dir;
  const fs::path bore_log =
      testing::SourceDir() / "samples" / "reclaimed_boring.jkw";
  const fs::path version2 = dir / "d001.jsf";
  testing::WriteWholeFile(version2, Version2Sheet());
  const fs::path sheet = dir / "tested.shw";
  // The content is not a sheet, so any overwrite would show as a change of bytes.
  const std::string kept = "a sheet of twenty tested samples";
  testing::WriteWholeFile(sheet, kept);
  const struct {
    QStringList args;
    // An empty `said` marks a case that must succeed and write the file named by `written`.
    QString said;  // empty: written
    const char* written;
  } cases[] = {
      {{"--import", Arg(sheet), Arg(bore_log)}, "exists", nullptr},
      {{"--convert", Arg(version2), Arg(sheet)}, "exists", nullptr},
      {{"--import", "--help", Arg(bore_log)}, "looks like an option", nullptr},
      {{"--import", "-x.shw", Arg(bore_log), "--force"}, "./-x.shw", nullptr},
      {{"--convert", Arg(version2), "--help"}, "looks like an option", nullptr},
      {{"--convert", Arg(version2), "-"}, "looks like an option", nullptr},
      {{"--import", "./-x.shw", Arg(bore_log)}, "", "-x.shw"},
      {{"--convert", Arg(version2), "./-y.shw"}, "", "-y.shw"},
  };
  for (const auto& c : cases) {
    const std::string words = c.args.join(' ').toStdString();
    // Runs inside the scratch folder, so the relative outputs "-x.shw" and "./-y.shw" are created
    // there.
    const ShtRun run = RunSht(c.args, dir, true, /*in_dir=*/true);
    if (c.written) {
      EXPECT_EQ(run.exit_code, 0) << words << run.err.toStdString();
      SheetData read;
      // A written file must read back as a sheet.
      EXPECT_TRUE(ReadSheetFile(dir / c.written, read, true).ok()) << words;
      continue;
    }
    EXPECT_EQ(run.exit_code, 1) << words;
    EXPECT_TRUE(run.err.contains(c.said)) << words << run.err.toStdString();
    EXPECT_EQ(ReadWholeFile(sheet), kept) << words;
    // None of the option-like names may have been created as files, and no seeding may have
    // happened.
    for (const char* name : {"--help", "-x.shw", "-", "drives"})
      EXPECT_FALSE(fs::exists(dir / name)) << words << " wrote " << name;
  }
  // --force replaces, in either place on the line.
  ASSERT_EQ(
      RunSht({"--import", "--force", Arg(sheet), Arg(bore_log)}, dir).exit_code,
      0);
  SheetData imported;
  ASSERT_TRUE(ReadSheetFile(sheet, imported, true).ok());
  // The imported sheet has at least one sample column, so it replaced the kept text.
  EXPECT_GT(imported.UsedColumnRows(), 0);
  // --force given after the paths; the convert replaces the imported sheet.
  EXPECT_EQ(RunSht({"--convert", Arg(version2), Arg(sheet), "--force"}, dir)
                .exit_code,
            0);
}

QString Path(const testing::ScratchDir& dir, const char* name) {
  return QString::fromStdString((dir / name).string());
}

// One figure at true size in its colour from the installation's table.
TEST(ShtCommandLineTest, PatternDrawsOneFigureAtTrueSize) {
  testing::ScratchDir dir;
  const struct {
    QStringList args;
    const char* out;
    // A width and height of 0 mark PDF or SVG output, where only the file's existence is checked.
    int width, height;  // pixels of a PNG; 0 for other kinds
  } cases[] = {
      {{"--pattern", "1100", Path(dir, "ash.png")}, "ash.png", 48, 118},
      {{"--pattern", "600", Path(dir, "clay.png"), "--size", "20x10", "--dpi",
        "254", "--fill=0.5"},
       "clay.png",
       200,
       100},
      {{"--pattern", "6900", Path(dir, "shell.svg"), "--variant", "-1"},
       "shell.svg",
       0,
       0},
      {{"--pattern", "10000", Path(dir, "fill.pdf")}, "fill.pdf", 0, 0},
  };
  for (const auto& c : cases) {
    const ShtRun run = RunSht(c.args, dir);
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    ASSERT_TRUE(fs::exists(dir / c.out)) << c.out;
    if (c.width == 0) continue;
    const QImage image(Path(dir, c.out));
    EXPECT_EQ(image.width(), c.width) << c.out;
    EXPECT_EQ(image.height(), c.height) << c.out;
  }
  // Volcanic ash in its magenta (0xa000a0), nothing else but white.
  const QImage ash(Path(dir, "ash.png"));
  int coloured = 0;
  for (int y = 0; y < ash.height(); ++y) {
    for (int x = 0; x < ash.width(); ++x) {
      const QColor c = ash.pixelColor(x, y);
      if (c == Qt::white) continue;
      ++coloured;
      EXPECT_EQ(c.green(), 0) << x << "," << y;
      EXPECT_EQ(c.red(), c.blue()) << x << "," << y;
    }
  }
  EXPECT_GT(coloured, 100);
  // Half the clay's width stays white.
  const QImage clay(Path(dir, "clay.png"));
  // With --fill=0.5 the figure covers at most half of the 200-pixel width. Every column from 102
  // on, two past the half-way column 100, must be pure white.
  for (int y = 0; y < clay.height(); ++y) {
    for (int x = 102; x < clay.width(); ++x) {
      ASSERT_EQ(clay.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
  }
}

TEST(ShtCommandLineTest, LegendPrintsEveryPatternOnA4Pages) {
  testing::ScratchDir dir;
  const ShtRun png = RunSht({"--legend", Path(dir, "legend.png")}, dir);
  ASSERT_EQ(png.exit_code, 0) << png.err.toStdString();
  int pages = 0;
  // Counts pages legend-1.png, legend-2.png and so on, stopping at the first number that is
  // missing, so the page files must be numbered without gaps from 1.
  while (fs::exists(dir / ("legend-" + std::to_string(pages + 1) + ".png"))) {
    const QImage page(
        Path(dir, ("legend-" + std::to_string(++pages) + ".png").c_str()));
    EXPECT_EQ(page.width(), 1240);  // A4 at 150 dpi
    EXPECT_EQ(page.height(), 1754);
  }
  // Every pattern does not fit on one page, so there must be at least two pages.
  EXPECT_GE(pages, 2);
  const ShtRun pdf = RunSht({"--legend", Path(dir, "legend.pdf")}, dir);
  ASSERT_EQ(pdf.exit_code, 0) << pdf.err.toStdString();
  // The PDF legend is checked only for the "%PDF-" signature at its start.
  EXPECT_EQ(ReadWholeFile(dir / "legend.pdf").substr(0, 5), "%PDF-");
}

TEST(ShtCommandLineTest, RefusedPatternOrLegendWritesNothing) {
  testing::ScratchDir dir;
  const QString png = Path(dir, "out.png");
  const struct {
    QStringList args;
    const char* says;
  } cases[] = {
      {{"--pattern", "9", png}, "unknown pattern type 9"},
      {{"--pattern", "abc", png}, "unknown pattern type abc"},
      {{"--pattern", "-100", png}, "unknown pattern type -100"},
      {{"--pattern", "100"}, "needed"},
      {{"--pattern", "100", Path(dir, "out.doc")}, ".pdf, .png or .svg"},
      {{"--pattern", "100", png, "--size", "0x5"}, "--size"},
      {{"--pattern", "100", png, "--size", "8"}, "--size"},
      {{"--pattern", "100", png, "--size", "8x2000"}, "--size"},
      {{"--pattern", "100", png, "--fill", "1.5"}, "--fill"},
      {{"--pattern", "100", png, "--fill", "nan"}, "--fill"},
      {{"--pattern", "100", png, "--variant", "x"}, "--variant"},
      {{"--pattern", "100", png, "--dpi", "5"}, "--dpi"},
      {{"--pattern", "100", png, "--dpi"}, "needs a value"},
      {{"--pattern", "100", png, "--colour", "1"}, "unknown option --colour"},
      {{"--legend"}, "one output file"},
      {{"--legend", png, Path(dir, "two.png")}, "one output file"},
      {{"--legend", Path(dir, "out.txt")}, ".pdf, .png or .svg"},
      {{"--legend", png, "--dpi", "0"}, "--dpi"},
      {{"--legend", png, "--size", "8x20"}, "unknown option --size"},
  };
  for (const auto& c : cases) {
    const ShtRun run = RunSht(c.args, dir);
    const std::string at = c.args.join(' ').toStdString();
    EXPECT_EQ(run.exit_code, 1) << at;
    EXPECT_TRUE(run.err.contains(c.says))
        << at << ": " << run.err.toStdString();
    EXPECT_FALSE(fs::exists(dir / "drives")) << at;
    // The scratch folder must stay completely empty, so a refused command leaves no partial output
    // and seeds nothing.
    EXPECT_TRUE(fs::is_empty(dir.path())) << at;
  }
  // --help after --pattern prints the pattern options and exits 0.
  const ShtRun help = RunSht({"--pattern", "--help"}, dir);
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.out.contains("--size WxH"));
}

}  // namespace
}  // namespace farn6
