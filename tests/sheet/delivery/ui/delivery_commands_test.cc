// The File menu's delivery commands driven headless: choosers and questions
// answered from a script, the report dialog read through its controls.
#include "sheet/delivery/ui/delivery_commands.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui/command_table.h"
#include "sheet/delivery/ui/delivery_report_dlg.h"
#include "tests/support/id_walker.h"
#include "tests/support/scratch_sheet_host.h"
#include "tests/support/screenshot.h"
#include "tests/support/xml_query.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::Sjis;

// A host double built on the scratch sheet host, with no parent window. It counts save questions
// and sheet replacements. go_on is the answer to the save question, and false acts as Cancel.
class FakeDeliveryHost : public testing::ScratchSheetHost, public DeliveryHost {
 public:
  SheetDocument& document() override { return document_; }
  SheetInstallation& installation() override { return installation_; }
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  bool AskToSaveChanges() override {
    ++save_questions;
    return go_on;
  }
  void SheetReplaced() override { ++replaced; }

  bool go_on = true;
  int save_questions = 0;
  int replaced = 0;
};

class DeliveryCommandsTest : public ::testing::Test {
 protected:
  // The read and write entries go into the table before the commands are registered with the
  // source DTD folder. The tests that use the real readers pass an empty DeliveryReader.
  void Register(DeliveryReader reader) {
    table_.Add({delivery_command::kRead, "read", "", {}, false});
    table_.Add({delivery_command::kWrite, "write", "", {}, false});
    RegisterDeliveryCommands(table_, host_,
                             testing::SourceDir() / "resources/install/Dtd",
                             std::move(reader));
  }
  void OpenSample() {
    ASSERT_TRUE(host_.document()
                    .Open(testing::SourceDir() / "samples/alluvial_jacic.shw")
                    .ok);
  }
  // The report's lines, read from the dialog the command opens, which is
  // then closed with OK.
  std::string RunForReport(int command, const std::string& screenshot) {
    std::string lines;
    // RunDialogCommand runs the command and hands the dialog it opens to the callback. Every
    // action and control in the dialog must carry an id, and a screenshot is saved before button 1
    // is clicked.
    testing::RunDialogCommand<DeliveryReportDlg>(
        table_, command, [&](DeliveryReportDlg& dialog) {
          lines = dialog.Control<QPlainTextEdit>(DeliveryReportDlg::kLines)
                      ->toPlainText()
                      .toStdString();
          EXPECT_TRUE(testing::ActionsAndControlsWithoutId(dialog).isEmpty());
          testing::SaveScreenshot(dialog, screenshot);
          dialog.Control<QPushButton>(1)->click();
        });
    return lines;
  }

  FakeDeliveryHost host_;
  CommandTable table_;
  ScratchDir dir_;
};

TEST_F(DeliveryCommandsTest, WritesTheSheetIntoTheChosenFolderAndReports) {
  Register({});
  OpenSample();
  const fs::path out = dir_ / "delivery";
  fs::create_directory(out);
  // The chooser is answered with an empty folder that already exists, so no overwrite question
  // comes.
  host_.scripted().QueuePath(out);
  const std::string lines =
      RunForReport(delivery_command::kWrite, "delivery_report_dlg_write");
  // The report names the source sheet, its BED file and a layer count, then a line naming the
  // destination folder.
  EXPECT_NE(lines.find("alluvial_jacic.shw → BED0001.XML: 層 "),
            std::string::npos)
      << lines;
  EXPECT_NE(lines.find("電子納品を " + out.string() + " に書き出しました"),
            std::string::npos);
  EXPECT_EQ(
      testing::FileNames(out / "TEST"),
      (std::vector<std::string>{"ST0400.DTD", "STB0001.PDF", "STB0001.XML"}));
  EXPECT_EQ(testing::DtdComplaints(out / "DATA/BED0400.DTD",
                                   out / "DATA/BED0001.XML"),
            "");
  EXPECT_FALSE(host_.document().modified);  // writing changes no table
}

TEST_F(DeliveryCommandsTest, AFolderWithFilesIsReplacedOnlyAfterYes) {
  Register({});
  OpenSample();
  const fs::path out = dir_ / "full";
  fs::create_directory(out);
  testing::WriteWholeFile(out / "BORING.XML", "old");
  host_.scripted().QueuePath(out);
  // The folder already holds BORING.XML, so exactly one question appears, and answering No leaves
  // the old file as it was.
  host_.scripted().QueueAnswer(Answer::kNo);
  ASSERT_TRUE(table_.Execute(delivery_command::kWrite));
  EXPECT_EQ(testing::ReadWholeFile(out / "BORING.XML"), "old");
  ASSERT_EQ(testing::ShownTexts(host_.scripted()).size(), 1u);
  EXPECT_NE(testing::ShownTexts(host_.scripted())[0].find("既にファイル"),
            std::string::npos);

  // On the second pass Yes is answered, the report dialog opens, and BORING.XML is rewritten.
  host_.scripted().QueuePath(out);
  host_.scripted().QueueAnswer(Answer::kYes);
  RunForReport(delivery_command::kWrite, "delivery_report_dlg_replace");
  EXPECT_NE(testing::ReadWholeFile(out / "BORING.XML"), "old");
  // A cancelled chooser asks nothing more.
  host_.scripted().Clear();
  // With nothing queued the chooser yields no path. Execute still reports the command as run, and
  // no message is shown.
  ASSERT_TRUE(table_.Execute(delivery_command::kWrite));
  EXPECT_TRUE(host_.scripted().messages().empty());
}

TEST_F(DeliveryCommandsTest, ARefusedSheetShowsWhyAndWritesNothing) {
  Register({});
  OpenSample();
  // With the layers cleared the sheet cannot be delivered. The single message says there are no
  // soil layers, and the chosen folder is never created.
  host_.document().data.layers.Clear();
  const fs::path out = dir_ / "out";
  host_.scripted().QueuePath(out);
  ASSERT_TRUE(table_.Execute(delivery_command::kWrite));
  ASSERT_EQ(testing::ShownTexts(host_.scripted()).size(), 1u);
  EXPECT_NE(testing::ShownTexts(host_.scripted())[0].find("土層がありません"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(out));
}

// The reader as the command calls it: what it was given, and a sheet.
struct ReaderCalls {
  // Each call records the boring path and the summary path it was given, or nullopt when there was
  // none.
  std::vector<std::pair<fs::path, std::optional<fs::path>>> calls;
  bool accept = true;
  // The lambda captures this, so the ReaderCalls must outlive the registered command. When accept
  // is false it returns only an error. Otherwise it sets the station to B-9, adds one report line
  // and sets ok.
  DeliveryReader Reader() {
    return [this](const fs::path& boring, const std::optional<fs::path>& st,
                  SheetData& sheet) {
      calls.emplace_back(boring, st);
      DeliveryReadResult result;
      if (!accept) {
        result.errors.push_back(Message::Literal("not a boring file"));
        return result;
      }
      sheet.SetHeader(header::kStation, "B-9");
      result.report.push_back(Message::Literal("B-9: layers 3"));
      result.ok = true;
      return result;
    };
  }
};

TEST_F(DeliveryCommandsTest, ReadingFindsTheSummaryBesideAndReplacesTheSheet) {
  ReaderCalls reader;
  Register(reader.Reader());
  const fs::path delivery = dir_ / "d";
  fs::create_directories(delivery / "DATA");
  fs::create_directories(delivery / "TEST");
  // With DATA/BED0002.XML chosen, the command finds TEST/STB0002.XML, the summary of the same
  // number in the sibling folder, without asking.
  testing::WriteWholeFile(delivery / "DATA/BED0002.XML", "<x/>");
  testing::WriteWholeFile(delivery / "TEST/STB0002.XML", "<x/>");
  host_.scripted().QueuePath(delivery / "DATA/BED0002.XML");
  const std::string lines =
      RunForReport(delivery_command::kRead, "delivery_report_dlg_read");
  EXPECT_EQ(lines, "B-9: layers 3");
  ASSERT_EQ(reader.calls.size(), 1u);
  EXPECT_EQ(reader.calls[0].second, delivery / "TEST/STB0002.XML");
  // Reading asks to save changes once, then replaces the sheet once.
  EXPECT_EQ(host_.save_questions, 1);
  EXPECT_EQ(host_.replaced, 1);
  EXPECT_EQ(host_.document().data.Header(header::kStation), "B-9");
  // The new sheet keeps the default test formats.
  EXPECT_FALSE(host_.document().data.formats.Get(4, 1).empty());
}

TEST_F(DeliveryCommandsTest, ReadingAsksForASummaryNotFoundAndKeepsARefusal) {
  ReaderCalls reader;
  Register(reader.Reader());
  OpenSample();
  // A copy of the sheet, used to show that the refusal changed nothing.
  const SheetData before = host_.document().data;
  const fs::path boring = dir_ / "boring.xml";
  const fs::path summary = dir_ / "summary.xml";
  testing::WriteWholeFile(boring, "<x/>");
  // No: without a summary; refused: the sheet stays as it was.
  reader.accept = false;
  host_.scripted().QueuePath(boring);
  // No summary is found beside boring.xml, so the command asks whether to choose one. No sends
  // nullopt to the reader.
  host_.scripted().QueueAnswer(Answer::kNo);
  ASSERT_TRUE(table_.Execute(delivery_command::kRead));
  ASSERT_EQ(reader.calls.size(), 1u);
  EXPECT_EQ(reader.calls[0].second, std::nullopt);
  // The reader's error becomes the last shown message, the header is unchanged and no replacement
  // happens.
  EXPECT_EQ(testing::ShownTexts(host_.scripted()).back(), "not a boring file");
  EXPECT_TRUE(host_.document().data.header == before.header);
  EXPECT_EQ(host_.replaced, 0);
  // Yes: the summary chosen goes to the reader.
  reader.accept = true;
  host_.scripted().QueuePath(boring);
  host_.scripted().QueueAnswer(Answer::kYes);
  // After Yes, a second chooser supplies the summary path.
  host_.scripted().QueuePath(summary);
  RunForReport(delivery_command::kRead, "delivery_report_dlg_read2");
  EXPECT_EQ(reader.calls.back().second, summary);
  // The save question answered Cancel: nothing is chosen or read.
  host_.go_on = false;
  host_.scripted().Clear();
  ASSERT_TRUE(table_.Execute(delivery_command::kRead));
  // The script is cleared. Because go_on is false, the command stops at the save question, so no
  // file chooser is shown and the reader count stays at two.
  EXPECT_TRUE(host_.scripted().file_questions().empty());
  EXPECT_EQ(reader.calls.size(), 2u);
}

// The real readers on a delivered 4.00 boring: its summary is found in
// TEST beside DATA, and the report is the readers' lines.
TEST_F(DeliveryCommandsTest, ReadsARealDeliveryWithItsSummary) {
  Register({});
  // A real delivery whose TEST folder holds the summary, so no question appears and the real
  // readers run.
  const fs::path delivery =
      testing::SourceDir() / "tests/data/delivery/18000230652004105";
  host_.scripted().QueuePath(delivery / "DATA/BED0002.XML");
  const std::string lines =
      RunForReport(delivery_command::kRead, "delivery_report_dlg_real");
  EXPECT_NE(lines.find("層 "), std::string::npos) << lines;
  EXPECT_TRUE(host_.scripted().messages().empty());  // no summary question
  EXPECT_EQ(host_.document().data.Header(header::kStation), Sjis("R2 BV-2"));
  EXPECT_GT(host_.document().data.LayerCount(), 0);
  EXPECT_EQ(host_.replaced, 1);
}

}  // namespace
}  // namespace farn6
