// The grf program run as a process: its options, what each refuses, and
// its refusal to start a window without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "common/text/cp932.h"
#include "graph/model/graph_file.h"
#include "tests/support/norris_data.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WriteWholeFile;

// GrfRun holds the result of one finished run. exit_code is -1 unless the process exited normally.
// out keeps stdout as raw bytes so it can be compared exactly or parsed as JSON. err is stderr
// decoded as UTF-8 so messages, Japanese ones included, can be searched with contains.
struct GrfRun {
  int exit_code = -1;
  QByteArray out;
  QString err;
};

// Each run gets the system environment with the install root and config home moved into the
// scratch folder, so no run reads or changes the real ones. When with_display is false, DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are all removed, leaving Qt no display to use.
GrfRun RunGrf(const QStringList& args, const testing::ScratchDir& dir,
              bool with_display = true) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELGRIN_ROOT", QString::fromStdString((dir / "drives").string()));
  env.insert("XDG_CONFIG_HOME",
             QString::fromStdString((dir / "config").string()));
  if (!with_display) {
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
  }
  QProcess process;
  process.setProcessEnvironment(env);
  // Whatever a run writes by mistake lands in the scratch folder.
  process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
  // FARN6_GRF_BINARY is the path of the built program, fixed when the test is compiled.
  process.start(FARN6_GRF_BINARY, args);
  // Sixty seconds bounds each run so one hung process cannot stall the whole suite.
  process.waitForFinished(60000);
  // After a crash exitCode carries no meaning, so -1 is reported instead, a value no test expects.
  return {
      process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
      process.readAllStandardOutput(),
      QString::fromUtf8(process.readAllStandardError())};
}

// Q turns a filesystem path into the QString form that QProcess arguments and QImage need.
QString Q(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// One hand-made document of each kind, with texts a JSON writer must
// escape (a document field cannot hold a quote or a comma).
fs::path WriteDocument(const fs::path& path, ChartKind kind) {
  // One GraphTables carries the tables of all three kinds. Each test below reads back only the
  // part that matches the kind it asked FormatGraphDocument for.
  GraphTables t;
  t.soil.SetSetting(39, Sjis("調査株式会社"));
  t.soil.SetSetting(61, "-");
  t.soil.SetSetting(62, "1");
  t.soil.SetSetting(63, "-");
  t.soil.SetSetting(64, "1");
  t.soil.SetSetting(66, "4");
  t.soil.SetSetting(67, "1");
  t.soil.SetSetting(69, "105");
  // Item row 1 names variable 49 and its name. Row 2 is left empty, and --info is expected to list
  // just one item, so an empty row must be skipped.
  t.soil.items.Set(1, 1, "49");
  t.soil.items.Set(1, 4, Sjis("Ｎ値"));
  t.soil.items.Set(2, 1, "");
  // The data block holds a $$Z1 marker, then one file row (path, survey with a backslash, point,
  // four empty fields, 1), then one record. The empty trailing fields are why --info reports this
  // row's condition as null.
  t.soil.data = {"$$Z1",
                 "C:\\data\\b1.shw," + Sjis("河川\\改修") + ",No.1,,,,1",
                 "1.15,12"};
  t.scatter.settings.Set(2, 1, "12");
  t.scatter.settings.Set(6, 1, "49");
  t.scatter.files.Set(1, 1, "C:\\data\\b2.shw");
  // The backslash and the tab in this survey text must come back unchanged through --info's JSON,
  // which has to escape both.
  t.scatter.files.Set(1, 2, Sjis("道路\\拡幅\t調査"));
  t.scatter.files.Set(1, 3, "B-2");
  t.scatter.files.Set(1, 11, "49");
  t.scatter.files.Set(1, 12, "5");
  t.scatter.files.Set(1, 13, "30");
  t.scatter.data = {"$$Z1", "1.0,2.0", "$$END"};
  t.histogram.settings.Set(6, 1, "5");
  t.histogram.files.Set(1, 1, "C:\\data\\b3.shw");
  t.histogram.files.Set(1, 5, "52");
  t.histogram.data = {"$$Z1", "3.5", "$$END"};
  // As the program itself would have saved it.
  GraphTables saved;
  // Reading the hand-made text and formatting it again gives the exact bytes the program saves.
  // The --convert test relies on this when it compares its output byte for byte with this file.
  EXPECT_TRUE(
      ReadGraphDocumentText(FormatGraphDocument(t, kind), saved, kind, false)
          .ok());
  WriteWholeFile(path, FormatGraphDocument(saved, kind));
  return path;
}

// Runs --info and parses stdout as one JSON object. On a failed run or bad JSON it records a
// failure showing stderr or the raw output. The empty object returned for invalid JSON then makes
// the later field checks fail instead of crash.
QJsonObject Info(const fs::path& doc, const testing::ScratchDir& dir) {
  const GrfRun run = RunGrf({"--info", Q(doc)}, dir);
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError)
      << error.errorString().toStdString() << "\n"
      << run.out.toStdString();
  return json.object();
}

// --version must print exactly "grf 6.3" and a newline. --help must name every mode, plus exit
// status 3, which --regather uses when a listed sheet cannot be read.
TEST(GrfCommandLineTest, VersionAndHelp) {
  testing::ScratchDir dir;
  const GrfRun version = RunGrf({"--version"}, dir);
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "grf 6.3\n");
  const GrfRun help = RunGrf({"--help"}, dir);
  EXPECT_EQ(help.exit_code, 0);
  for (const char* option :
       {"grf [DOC]", "--export OUT DOC", "--convert IN OUT", "--info DOC",
        "--version", "--new soil OUT.gfd SHEET.shw", "--new scatter",
        "--new histogram", "exit 3"})
    EXPECT_TRUE(help.out.contains(option)) << option;
}

// Each kind is written, read back by --info, and checked field by field against the tables
// WriteDocument set.
TEST(GrfCommandLineTest, InfoDescribesEachKindOfDocument) {
  testing::ScratchDir dir;
  const QJsonObject soil =
      Info(WriteDocument(dir / "a.gfd", ChartKind::kSoilChart), dir);
  EXPECT_EQ(soil["kind"].toString(), "soil_chart");
  const QJsonArray soil_files = soil["files"].toArray();
  // ASSERT rather than EXPECT, so that the [0] lookups below never index an empty array.
  ASSERT_EQ(soil_files.size(), 1);
  EXPECT_EQ(soil_files[0]["path"].toString(), "C:\\data\\b1.shw");
  EXPECT_EQ(soil_files[0]["survey"].toString(),
            QString::fromUtf8("河川\\改修"));
  EXPECT_EQ(soil_files[0]["point"].toString(), "No.1");
  EXPECT_TRUE(soil_files[0]["condition"].isNull());
  // One item is expected: row 1 with number 49. The empty row 2 is dropped.
  const QJsonArray items = soil["variables"]["items"].toArray();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]["item"].toInt(), 1);
  EXPECT_EQ(items[0]["number"].toString(), "49");
  EXPECT_EQ(items[0]["name"].toString(), QString::fromUtf8("Ｎ値"));
  EXPECT_EQ(soil["results"]["pages"].toInt(), 1);
  // Its one record "1.15,12" is an N value without a sample; the file row
  // is neither.
  EXPECT_EQ(soil_files[0]["samples"].toInt(), 0);
  EXPECT_EQ(soil_files[0]["nvalues"].toInt(), 1);

  const QJsonObject scatter =
      Info(WriteDocument(dir / "b.gfs", ChartKind::kScatter), dir);
  EXPECT_EQ(scatter["kind"].toString(), "scatter");
  const QJsonArray scatter_files = scatter["files"].toArray();
  ASSERT_EQ(scatter_files.size(), 1);
  EXPECT_EQ(scatter_files[0]["survey"].toString(),
            QString::fromUtf8("道路\\拡幅\t調査"));
  EXPECT_EQ(scatter_files[0]["point"].toString(), "B-2");
  // The condition object comes from file columns 11 to 13, here key 49, from 5 and to 30.
  EXPECT_EQ(scatter_files[0]["condition"]["key"].toString(), "49");
  EXPECT_EQ(scatter_files[0]["condition"]["from"].toString(), "5");
  EXPECT_EQ(scatter_files[0]["condition"]["to"].toString(), "30");
  // y comes from settings row 2 ("12") and x from settings row 6 ("49").
  EXPECT_EQ(scatter["variables"]["y"].toString(), "12");
  EXPECT_EQ(scatter["variables"]["x"].toString(), "49");
  EXPECT_EQ(scatter_files[0]["samples"].toInt(), 1);
  // Nothing fitted yet: every result is null.
  const QJsonArray fits = scatter["results"]["files"].toArray();
  ASSERT_EQ(fits.size(), 1);
  EXPECT_TRUE(fits[0]["n"].isNull() && fits[0]["a1"].isNull());
  EXPECT_TRUE(scatter["results"]["all"]["r"].isNull());

  const QJsonObject histogram =
      Info(WriteDocument(dir / "c.gfh", ChartKind::kHistogram), dir);
  EXPECT_EQ(histogram["kind"].toString(), "histogram");
  // The histogram's condition key is file column 5 ("52"), and its variable x is settings row 6
  // ("5").
  EXPECT_EQ(histogram["files"][0]["condition"]["key"].toString(), "52");
  EXPECT_EQ(histogram["variables"]["x"].toString(), "5");
  // No scale: no classes.
  EXPECT_TRUE(histogram["results"]["boundaries"].toArray().isEmpty());
  EXPECT_TRUE(histogram["results"]["mean"].isNull());
}

// A scatter plot of water content (7) against depth (52), listing a shipped
// sample and a file that is gone.
fs::path WriteSampleScatter(const fs::path& path, const fs::path& listed) {
  // As in the --info checks, settings row 2 is y and row 6 is x. File paths are stored in CP932,
  // so each UTF-8 path is converted first. The second listed path, gone.shw, does not exist when
  // the document is written.
  ScatterTables t;
  t.settings.Set(2, 1, "7");
  t.settings.Set(6, 1, "52");
  t.files.Set(1, 1, Utf8ToCp932(listed.string()));
  t.files.Set(2, 1, Utf8ToCp932((path.parent_path() / "gone.shw").string()));
  WriteWholeFile(path, FormatScatterDocument(t));
  return path;
}

TEST(GrfCommandLineTest, RegatherReadsTheListedSheetsAgain) {
  testing::ScratchDir dir;
  const fs::path sample =
      testing::SourceDir() / "samples" / "alluvial_jacic.shw";
  const fs::path doc = WriteSampleScatter(dir / "wn.gfs", sample);
  const std::string before = ReadWholeFile(doc);

  // A listed file is gone: NEW is written without it, and the exit status
  // says so.
  const GrfRun run =
      RunGrf({"--regather", Q(doc), "--out", Q(dir / "new.gfs")}, dir);
  // Exit 3 means a partial result: NEW is written, but at least one listed sheet could not be
  // read, and stderr names it.
  EXPECT_EQ(run.exit_code, 3) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("gone.shw")) << run.err.toStdString();
  EXPECT_EQ(ReadWholeFile(doc), before);  // --out leaves DOC alone
  const QJsonObject info = Info(dir / "new.gfs", dir);
  const QJsonArray files = info["files"].toArray();
  // The unreadable file stays listed with zero samples, so both rows are present.
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0]["samples"].toInt(), 20);  // every sample has wn
  EXPECT_EQ(files[1]["samples"].toInt(), 0);
  const QJsonObject all = info["results"]["all"].toObject();
  EXPECT_EQ(all["n"].toInt(), 20);
  EXPECT_LT(all["r"].toDouble(), 0);  // wetter near the top
  // Only the first file contributes samples, so its own fitted slope must equal the fit over all
  // files exactly.
  EXPECT_EQ(info["results"]["files"][0]["a1"].toDouble(), all["a1"].toDouble());

  // Over DOC itself: DOC is kept while a listed file cannot be read, and
  // rewritten once every one can.
  EXPECT_EQ(RunGrf({"--regather", Q(doc)}, dir).exit_code, 3);
  EXPECT_EQ(ReadWholeFile(doc), before);
  fs::copy_file(sample, dir / "gone.shw");
  EXPECT_EQ(RunGrf({"--regather", Q(doc)}, dir).exit_code, 0);
  EXPECT_NE(ReadWholeFile(doc), before);
  // x.shw does not exist, so this in-place regather must also exit 3, explain itself on stderr and
  // leave the file byte for byte as it was.
  const fs::path none = WriteSampleScatter(dir / "none.gfs", dir / "x.shw");
  const std::string none_before = ReadWholeFile(none);
  const GrfRun refused = RunGrf({"--regather", Q(none)}, dir);
  EXPECT_EQ(refused.exit_code, 3);
  EXPECT_FALSE(refused.err.isEmpty());
  EXPECT_EQ(ReadWholeFile(none), none_before);
  // Usage errors exit 1, not 3: no DOC, --out without a value, or a DOC that does not exist.
  for (const QStringList& bad :
       {QStringList{"--regather"}, QStringList{"--regather", Q(doc), "--out"},
        QStringList{"--regather", Q(dir / "missing.gfs")}}) {
    EXPECT_EQ(RunGrf(bad, dir).exit_code, 1) << bad.join(' ').toStdString();
  }
}

// The external file holds one test row per reference pair. The fit --regather computes from it
// must match the certified line to about nine significant digits.
TEST(GrfCommandLineTest, RegatherGivesTheCertifiedLine) {
  // NIST StRD "Norris": y in test field 7, x in field 8 of an external file
  // of test rows, one sample a row.
  const auto& x = testing::kNorrisX;
  const auto& y = testing::kNorrisY;
  testing::ScratchDir dir;
  std::string rows;
  char line[128];
  // Each row reads "S<k>,<k>.0,<k>.5,,,,y,x" with CRLF, so y sits in field 7 and x in field 8. Row
  // 1 is "S1,1.0,1.5,,,,<y0>,<x0>". One decimal is enough to hold each reference value.
  for (size_t i = 0; i < std::size(x); ++i) {
    std::snprintf(line, sizeof line, "S%zu,%zu.0,%zu.5,,,,%.1f,%.1f\r\n", i + 1,
                  i + 1, i + 1, y[i], x[i]);
    rows += line;
  }
  WriteWholeFile(dir / "norris.csv", rows);
  ScatterTables t;
  t.settings.Set(2, 1, "7");
  t.settings.Set(6, 1, "8");
  // The single file row points at the CSV, stored in CP932 like every listed path.
  t.files.Set(1, 1, Utf8ToCp932((dir / "norris.csv").string()));
  t.files.Set(1, 3, "Ext_file");
  WriteWholeFile(dir / "norris.gfs", FormatScatterDocument(t));

  const GrfRun run = RunGrf({"--regather", Q(dir / "norris.gfs")}, dir);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QJsonObject info = Info(dir / "norris.gfs", dir);
  const QJsonObject all = info["results"].toObject()["all"].toObject();
  EXPECT_EQ(all["n"].toInt(), 36);
  // The tolerance on a0 is relative: 1e-9 times its magnitude of about 0.2623.
  EXPECT_NEAR(all["a0"].toDouble(), -0.262323073774029, 1e-9 * 0.2623);
  EXPECT_NEAR(all["a1"].toDouble(), 1.00211681802045, 1e-9);
  const double r = all["r"].toDouble();
  // r is checked through its square, which the reference gives. This also leaves the sign of r
  // unchecked.
  EXPECT_NEAR(r * r, 0.999993745883712, 1e-9);
}

TEST(GrfCommandLineTest, ConvertWritesWhatSaveAsWrites) {
  testing::ScratchDir dir;
  const fs::path in = WriteDocument(dir / "in.GFS", ChartKind::kScatter);
  // The uppercase .GFS input is still read as a scatter plot. Since WriteDocument saved canonical
  // bytes, converting to the same kind must reproduce the input exactly.
  const GrfRun same = RunGrf({"--convert", Q(in), Q(dir / "out.gfs")}, dir);
  EXPECT_EQ(same.exit_code, 0) << same.err.toStdString();
  EXPECT_EQ(ReadWholeFile(dir / "out.gfs"), ReadWholeFile(in));
  // No extension: the kind's own is added; the scatter plot takes "txt".
  EXPECT_EQ(RunGrf({"--convert", Q(in), Q(dir / "bare")}, dir).exit_code, 0);
  EXPECT_EQ(ReadWholeFile(dir / "bare.gfs"), ReadWholeFile(in));
  // A .txt output is accepted for a scatter plot. Only its existence is checked, not its content.
  EXPECT_EQ(RunGrf({"--convert", Q(in), Q(dir / "t.txt")}, dir).exit_code, 0);
  EXPECT_TRUE(fs::exists(dir / "t.txt"));
}

TEST(GrfCommandLineTest, ExportWritesEachFormat) {
  testing::ScratchDir dir;
  const fs::path doc = WriteDocument(dir / "soil.gfd", ChartKind::kSoilChart);
  // Each format must produce a file of more than 500 bytes. The PDF must also start with its
  // "%PDF-" signature.
  for (const char* name : {"page.pdf", "page.png", "page.svg"}) {
    SCOPED_TRACE(name);
    const GrfRun run = RunGrf({"--export", Q(dir / name), Q(doc)}, dir);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    ASSERT_TRUE(fs::exists(dir / name));
    EXPECT_GT(fs::file_size(dir / name), 500u);
  }
  EXPECT_EQ(ReadWholeFile(dir / "page.pdf").substr(0, 5), "%PDF-");
  // A4 at 150 dpi, with something drawn on it (the company name, the
  // footer).
  const QImage image(Q(dir / "page.png"));
  // A4 is 210 x 297 mm. At 150 dpi that is 210/25.4*150 ≈ 1240.2 and 297/25.4*150 ≈ 1753.9 pixels,
  // rounded to 1240 x 1754.
  EXPECT_EQ(image.width(), 1240);
  EXPECT_EQ(image.height(), 1754);
  EXPECT_TRUE(testing::SaveScreenshot(image, "grf_export_soil_chart"));
  // The installation folder was filled on the way.
  EXPECT_TRUE(
      fs::exists(dir / "drives" / "C" / "Velgrin" / "Farn6" / "Sys2.ndx"));

  const fs::path plot = WriteDocument(dir / "plot.gfs", ChartKind::kScatter);
  const GrfRun page1 = RunGrf(
      {"--export", Q(dir / "plot.png"), Q(plot), "--page", "1", "--dpi", "72"},
      dir);
  EXPECT_EQ(page1.exit_code, 0) << page1.err.toStdString();
  // At 72 dpi the A4 width is 210/25.4*72 ≈ 595.3, rounded to 595.
  EXPECT_EQ(QImage(Q(dir / "plot.png")).width(), 595);
}

// A boring 35.5 m deep at 1/100 is two soil-chart pages: the export writes
// both, --page picks one and --info counts them, all without a window.
TEST(GrfCommandLineTest, ExportWritesEverySoilChartPage) {
  testing::ScratchDir dir;
  SoilChartTables soil;
  soil.Clear();
  // Setting 21 holds the scale, so 100 means 1/100. Layer column 1 holds each layer's bottom
  // depth, 12.00 m and then 35.50 m.
  soil.SetSetting(21, "100");
  soil.layers.Set(1, 1, "12.00");
  soil.layers.Set(1, 5, "1");
  soil.layers.Set(2, 1, "35.50");
  soil.layers.Set(2, 5, "1");
  soil.data = {"$$Z1", "C:\\data\\b1.shw,x,No.1,,,,1"};
  const fs::path doc = dir / "deep.gfd";
  WriteWholeFile(doc, FormatSoilChartDocument(soil));

  const GrfRun run = RunGrf({"--export", Q(dir / "deep.pdf"), Q(doc)}, dir);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  // pdfinfo may be missing, and then its output is empty and the page count is not checked here.
  // --info still counts the pages at the end.
  const std::string info =
      testing::ShellOutput("pdfinfo " + testing::Quoted(dir / "deep.pdf"));
  if (!info.empty()) {
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  }

  const GrfRun page2 = RunGrf(
      {"--export", Q(dir / "p.png"), Q(doc), "--page", "2", "--dpi", "72"},
      dir);
  EXPECT_EQ(page2.exit_code, 0) << page2.err.toStdString();
  EXPECT_TRUE(fs::exists(dir / "p.png"));
  const GrfRun page3 = RunGrf(
      {"--export", Q(dir / "q.png"), Q(doc), "--page", "3", "--dpi", "72"},
      dir);
  // Only two pages exist, so asking for page 3 is refused with exit 1.
  EXPECT_EQ(page3.exit_code, 1);
  EXPECT_EQ(Info(doc, dir)["results"].toObject()["pages"].toInt(), 2);
}

TEST(GrfCommandLineTest, EveryRefusalSaysWhyAndWritesNothing) {
  testing::ScratchDir dir;
  const fs::path kAlluvial =
      testing::SourceDir() / "samples" / "alluvial_jacic.shw";
  const fs::path gfd = WriteDocument(dir / "good.gfd", ChartKind::kSoilChart);
  const fs::path notes = dir / "notes.gfd";
  WriteWholeFile(notes, "just notes\r\n");
  const fs::path out = dir / "out";
  // Each case gives the arguments, a piece of text stderr must contain, and an output name that
  // must not appear in the scratch folder.
  struct Case {
    QStringList args;
    const char* error;
    const char* not_written;  // empty: nothing to look for
  };
  // These cases cover missing operands, unreadable or non-document inputs, unwritable or wrongly
  // named outputs, bad --page and --dpi values, unknown options, and --new with an unknown
  // variable, a missing sheet, a non-sheet file or a missing folder.
  const Case cases[] = {
      {{"--info"}, "--info needs one DOC", ""},
      {{"--info", Q(dir / "missing.gfd")}, "cannot read", ""},
      {{"--info", Q(notes)}, "cannot read", ""},
      {{"--convert", Q(gfd)}, "--convert needs IN and OUT", ""},
      {{"--convert", Q(notes), Q(out) + ".gfd"}, "cannot read", "out.gfd"},
      {{"--convert", Q(gfd), Q(out) + ".gfs"}, "cannot write", "out.gfs"},
      {{"--export", Q(out) + ".pdf"}, "needed", "out.pdf"},
      {{"--export", Q(out) + ".txt", Q(gfd)}, ".pdf, .png or .svg", "out.txt"},
      {{"--export", Q(out) + ".pdf", Q(notes)}, "cannot read", "out.pdf"},
      {{"--export", Q(out) + ".png", Q(gfd), "--page", "2"}, "page", "out.png"},
      {{"--export", Q(out) + ".png", Q(gfd), "--dpi", "5"}, "--dpi", "out.png"},
      {{"--frobnicate"}, "unknown option --frobnicate", ""},
      {{"a.gfd", "b.gfd"}, "grf: one document at most", ""},
      {{"-x"}, "grf: unknown option -x", ""},
      // Outputs named like options are mistyped options, never files.
      {{"--convert", Q(gfd), "--help"}, "looks like an option", "--help.gfd"},
      {{"--regather", Q(gfd), "--out", "--help"},
       "looks like an option",
       "--help.gfd"},
      {{"--new", "soil", "-o.gfd", Q(gfd)}, "looks like an option", "-o.gfd"},
      {{"--new", "scatter", Q(out) + ".gfs", "--y", "wx", "--x", "N",
        Q(kAlluvial)},
       "7 自然含水比 (wn)",
       "out.gfs"},
      {{"--new", "soil", Q(out) + ".gfd", Q(dir / "missing.shw")},
       "missing.shw",
       "out.gfd"},
      {{"--new", "soil", Q(out) + ".gfd", Q(notes)},
       "試験結果一覧表データファイルではありません",
       "out.gfd"},
      {{"--new", "histogram", Q(dir / "no" / "h.gfh"), "--var", "wn",
        Q(kAlluvial)},
       "cannot write",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Every refusal must exit 1 and write nothing to stdout. Messages go to stderr only.
    const GrfRun run = RunGrf(c.args, dir);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    if (*c.not_written) {
      EXPECT_FALSE(fs::exists(dir.path() / c.not_written));
    }
  }
  // A final sweep finds any file starting with "out", including one written under a name no case
  // listed, for example with an extension added.
  for (const std::string& name : testing::FileNames(dir.path()))
    EXPECT_NE(name.rfind("out", 0), 0u) << name;
}

// A new user's first chart: made from sheets, exported, with its values.
TEST(GrfCommandLineTest, NewChartsExportWithTheirValues) {
  testing::ScratchDir dir;
  const fs::path samples = testing::SourceDir() / "samples";
  const QString a = Q(samples / "alluvial_jacic.shw");
  const QString r = Q(samples / "reclaimed_multi.shw");
  const QString t = Q(samples / "terrace_simple.shw");
  struct Case {
    QStringList words;
    const char* doc;
  } cases[] = {
      {{"soil", "b.gfd", a}, "b.gfd"},
      {{"scatter", "s.gfs", "--y", "wn", "--x", "深度", a, r, t}, "s.gfs"},
      {{"scatter", "n.gfs", "--y", "wn", "--x", "N", "--log", "y", a, r, t},
       "n.gfs"},
      {{"histogram", "h.gfh", "--var", "自然含水比", a, r, t}, "h.gfh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    // "--new" is put in front of each case's words.
    const GrfRun made = RunGrf(QStringList{"--new"} + c.words, dir);
    ASSERT_EQ(made.exit_code, 0) << made.err.toStdString();
    const fs::path doc = dir / c.doc;
    // A 50 dpi page keeps the export quick while still proving that the new document draws.
    const GrfRun shown = RunGrf(
        {"--export", Q(dir / "p.png"), Q(doc), "--page", "1", "--dpi", "50"},
        dir);
    ASSERT_EQ(shown.exit_code, 0) << shown.err.toStdString();
    const QImage page(Q(dir / "p.png"));
    ASSERT_FALSE(page.isNull());
    const QJsonObject info = Info(doc, dir);
    const QJsonArray files = info["files"].toArray();
    ASSERT_FALSE(files.isEmpty());
    EXPECT_GT(files[0]["samples"].toInt(), 0);
    EXPECT_FALSE(files[0]["found"].isNull());
  }
  const auto results = [&dir](const char* doc) {
    return Info(dir / doc, dir)["results"].toObject();
  };
  // The scatter plot and the histogram over the same three sheets are expected to count 79 samples
  // each. The soil chart of the first sheet is expected to fill at least two pages.
  EXPECT_EQ(results("s.gfs")["all"].toObject()["n"].toInt(), 79);
  EXPECT_EQ(results("h.gfh")["n"].toInt(), 79);
  EXPECT_GE(results("b.gfd")["pages"].toInt(), 2);
}

TEST(GrfCommandLineTest, WithoutADisplayTheWindowIsNotStarted) {
  testing::ScratchDir dir;
  // Run with no arguments and no display, the program must exit 1 rather than try to open a
  // window. Its message must point to --export and --info, which need no window.
  const GrfRun run = RunGrf({}, dir, /*with_display=*/false);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.err.contains("--export")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("--info"));
}

// The 29-byte document of one layer at 1000000 m exported 50,000 pages;
// its layer is no depth of a chart, so it exports one.
TEST(GrfCommandLineTest, ATinyDocumentOfADeepLayerExportsOnePage) {
  testing::ScratchDir dir;
  const fs::path doc = dir / "deep.gfd";
  // The document's three lines are 15 + 5 + 9 = 29 bytes. At 20 dpi, even a wrong page count stays
  // cheap to draw.
  WriteWholeFile(doc, "$$_GRKAPRA300\r\n$$A\r\n1000000\r\n");
  const GrfRun run =
      RunGrf({"--export", Q(dir / "deep.png"), Q(doc), "--dpi", "20"}, dir);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(fs::exists(dir / "deep.png"));
  // The absence of deep-1.png checks that no numbered per-page file was written next to the one
  // asked for.
  EXPECT_FALSE(fs::exists(dir / "deep-1.png"));
  EXPECT_EQ(Info(doc, dir)["results"].toObject()["pages"].toInt(), 1);
}

// More than 1000 pages (1/1 spans 0.2 m: 250 m are 1250 pages) are refused
// with their count, and nothing is written.
TEST(GrfCommandLineTest, ExportRefusesAChartOfMoreThanAThousandPages) {
  testing::ScratchDir dir;
  SoilChartTables soil;
  soil.Clear();
  // Setting 21 is 1, so the scale is 1/1. One layer down to 250 m at 0.2 m a page makes 250 / 0.2
  // = 1250 pages.
  soil.SetSetting(21, "1");
  soil.layers.Set(1, 1, "250.00");
  soil.data = {"$$Z1", "C:\\data\\b1.shw,x,No.1,,,,1"};
  const fs::path doc = dir / "long.gfd";
  WriteWholeFile(doc, FormatSoilChartDocument(soil));
  for (const char* out : {"long.pdf", "long.png", "long.svg"}) {
    SCOPED_TRACE(out);
    // Every format must be refused with exit 1, and the message must contain the page count 1250.
    const GrfRun run = RunGrf({"--export", Q(dir / out), Q(doc)}, dir);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains("1250")) << run.err.toStdString();
  }
  // --info still reports the count, because only export refuses such a chart.
  EXPECT_EQ(Info(doc, dir)["results"].toObject()["pages"].toInt(), 1250);
  // Apart from the document itself, no file whose name starts with "long" may exist, whatever name
  // an export might have used.
  for (const std::string& name : testing::FileNames(dir.path()))
    EXPECT_TRUE(name == "long.gfd" || name.rfind("long", 0) != 0) << name;
}

}  // namespace
}  // namespace farn6
