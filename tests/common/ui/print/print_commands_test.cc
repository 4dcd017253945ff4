/*
 * Tests RegisterPrintCommands, which adds page paging, print set-up, print, preview and PDF export
 * commands to a CommandTable for a host window and a page source. FakePrintHost supplies scripted
 * UI services, a PageCursor, a PrinterOwner and the document path, and counts redraws. The fixture
 * replaces the dialogs with lambdas that write to a scratch PDF and apply the range, paper and
 * accept choice each test sets. Tests run commands by id and check pages painted, cursor, measured
 * paper, messages and files written. SizePreviewDialog and PaperTooSmall are also checked
 * directly.
 */
#include "common/ui/print/print_commands.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QString>
#include <string>
#include <system_error>
#include <vector>

#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/print/page_cursor.h"
#include "common/ui/print/printer_owner.h"
#include "common/ui/scripted_ui_services.h"
#include "tests/common/ui/print/fake_page_source.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakePageSource;
using testing::ScratchDir;

// Public members let tests set the document path and current page directly and read the redraw
// count. window() is null, so dialogs get no parent.
class FakePrintHost : public PrintHost {
 public:
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  PageCursor& page_cursor() override { return cursor_; }
  PrinterOwner& printer_owner() override { return printer_; }
  fs::path document_file() override { return document_; }
  // Counts instead of painting, so a test can tell that a command asked for a repaint.
  void Redraw() override { ++redraws_; }

  ScriptedUiServices services_;
  PageCursor cursor_;
  PrinterOwner printer_;
  fs::path document_;
  int redraws_ = 0;
};

// Ids of a program other than the sheet's.
PrintCommandSpec ChartCommands() {
  // untitled_pdf is the name offered when the document has no file, and pdf.creator is what
  // pdfinfo later reports as Creator.
  PrintCommandSpec commands;
  commands.previous_page = 101;
  commands.next_page = 102;
  commands.print_setup = 103;
  commands.print = 104;
  commands.print_preview = 105;
  commands.export_pdf = 106;
  commands.untitled_pdf = "Grf.pdf";
  commands.pdf.creator = "grf";
  commands.pdf.document = "chart";
  return commands;
}

class PrintCommandsTest : public ::testing::Test {
 protected:
  // The dialog lambdas read fixture fields when called, so tests change accept_, range_, from_,
  // to_ and chosen_ later without registering again.
  PrintCommandsTest() {
    PrintDialogs& dialogs = dialogs_;
    // Acts as the print dialog: records how many pages were offered, points the printer at the
    // scratch PDF and applies the test's range. Returning false is a cancel.
    dialogs.print = [this](QPrinter& printer, int page_count, QWidget*) {
      offered_pages_ = page_count;
      printer.setOutputFileName(QString::fromStdString(pdf_.string()));
      printer.setPrintRange(range_);
      printer.setFromTo(from_, to_);
      return accept_;
    };
    // The preview paints at once into the scratch PDF; no window is shown.
    dialogs.preview = [this](QPrinter& printer,
                             const std::function<void(QPrinter&)>& paint,
                             QWidget*) {
      printer.setOutputFileName(QString::fromStdString(pdf_.string()));
      paint(printer);
    };
    // The paper changes only on accept, so a cancelled set-up leaves the printer as it was.
    dialogs.setup = [this](QPrinter& printer, QWidget*) {
      if (accept_) printer.setPageSize(chosen_);
      return accept_;
    };
    // Registers with commands_ as the constructor sees it; a test that changes commands_ must
    // register again.
    RegisterPrintCommands(table_, host_, source_, dialogs, commands_);
  }

  PrintDialogs dialogs_;
  ScratchDir out_;
  fs::path pdf_ = out_ / "print.pdf";
  FakePrintHost host_;
  // Three pages of 100 x 50 mm.
  FakePageSource source_{3, {100, 50}};
  PrintCommandSpec commands_ = ChartCommands();
  CommandTable table_;
  bool accept_ = true;
  QPrinter::PrintRange range_ = QPrinter::AllPages;
  // from_ and to_ only matter with PageRange.
  int from_ = 0, to_ = 0;
  int offered_pages_ = 0;
  QPageSize chosen_{QPageSize::A5};
};

// A chart turns back to its first page once printing or the preview ends.
TEST_F(PrintCommandsTest, ChartsReturnToTheFirstPageAfterPrinting) {
  // The flag is set after the constructor's registration, so registering again is what applies it.
  commands_.first_page_after_print = true;
  RegisterPrintCommands(table_, host_, source_, dialogs_, commands_);
  for (int command : {commands_.print, commands_.print_preview}) {
    // Print and preview both start from page 2 and must end on page 1 with at least one redraw.
    host_.cursor_.SetCurrentPage(2);
    const int redraws = host_.redraws_;
    EXPECT_TRUE(table_.Execute(command)) << command;
    EXPECT_EQ(host_.cursor_.current_page(), 1) << command;
    EXPECT_GT(host_.redraws_, redraws) << command;
  }
}

TEST_F(PrintCommandsTest, PrintFollowsThePrintedPageAndBlocksPaging) {
  struct Case {
    QPrinter::PrintRange range;
    int from, to;
    int shown_before;
    std::vector<int> printed;
  };
  // PageRange 2 to 9 prints only pages 2 and 3, so a range past the end stops at page 3.
  // CurrentPage prints the page shown before, here 2.
  const Case cases[] = {
      {QPrinter::AllPages, 0, 0, 1, {1, 2, 3}},
      {QPrinter::PageRange, 2, 9, 1, {2, 3}},
      {QPrinter::CurrentPage, 0, 0, 2, {2}},
  };
  // While a page is drawn the view shows it and paging does nothing.
  std::vector<std::string> during;
  // Runs inside PaintPage, so these checks happen mid-print: the cursor must show that page, and
  // the page key and both paging commands must be refused. Failures are collected and checked
  // after all cases.
  source_.set_during_paint([&](int page) {
    const PageCursor& cursor = host_.page_cursor();
    if (!cursor.printing() || cursor.current_page() != page ||
        HandlePageKey(host_, source_, Qt::Key_PageDown) ||
        table_.State(commands_.next_page).enabled ||
        table_.State(commands_.previous_page).enabled) {
      during.push_back("page " + std::to_string(page) + " not guarded");
    }
  });
  for (const Case& c : cases) {
    source_.Forget();
    range_ = c.range;
    from_ = c.from;
    to_ = c.to;
    host_.cursor_.SetCurrentPage(c.shown_before);
    EXPECT_TRUE(table_.Execute(commands_.print));
    EXPECT_EQ(offered_pages_, 3);
    EXPECT_EQ(source_.painted_pages(), c.printed);
    for (const auto& p : source_.painted()) {
      EXPECT_TRUE(p.device.printing);
      EXPECT_GT(p.device.dpi_x, 0);
    }
    // After printing, the cursor rests on the last printed page.
    EXPECT_EQ(host_.cursor_.current_page(), c.printed.back());
    EXPECT_FALSE(host_.cursor_.printing());
  }
  // gtest builds the message only on failure, so front() is read only when there is an entry.
  EXPECT_TRUE(during.empty()) << during.front();
  EXPECT_TRUE(host_.services_.messages().empty());
  // The printed PDF is titled like an export: its file's name, the program.
  const std::string info =
      testing::ShellOutput("pdfinfo " + testing::Quoted(pdf_) + " 2>/dev/null");
  // The title is the PDF's file stem: print.pdf gives print.
  EXPECT_NE(info.find("Title:           print\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         grf\n"), std::string::npos) << info;

  // Cancelled: nothing drawn, the view stays.
  source_.Forget();
  // With accept_ false the print dialog cancels.
  accept_ = false;
  host_.cursor_.SetCurrentPage(1);
  table_.Execute(commands_.print);
  EXPECT_TRUE(source_.painted().empty());
  EXPECT_EQ(host_.cursor_.current_page(), 1);
}

TEST_F(PrintCommandsTest, PreviewDrawsEveryPageAndKeepsTheShownPage) {
  host_.cursor_.SetCurrentPage(2);
  EXPECT_TRUE(table_.Execute(commands_.print_preview));
  EXPECT_EQ(source_.painted_pages(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(host_.cursor_.current_page(), 2);
  EXPECT_FALSE(host_.cursor_.printing());
}

TEST_F(PrintCommandsTest, PaperIsMeasuredOncePerChoiceOfPrinter) {
  PrinterOwner& owner = host_.printer_owner();
  // The steps run in order on one owner, so each expectation depends on what the earlier steps
  // did.
  const PaperMm system = DefaultPrinterPaper();
  struct Step {
    const char* what;
    std::function<void()> act;
    double width, height;  // 0: the default printer's
  };
  const Step steps[] = {
      {"before any choice", [] {}, 0, 0},
      // A changed printer that nobody chose is not the view's paper.
      {"changed, not chosen",
       [&] { owner.printer().setPageSize(QPageSize(QPageSize::Letter)); }, 0,
       0},
      {"set-up cancelled",
       [&] {
         accept_ = false;
         table_.Execute(commands_.print_setup);
       },
       0, 0},
      // A5 is 148 x 210 mm.
      {"set-up chosen",
       [&] {
         accept_ = true;
         table_.Execute(commands_.print_setup);
       },
       148, 210},
      // Repaints do not measure the printer again; the next choice does.
      {"changed behind the owner's back",
       [&] { owner.printer().setPageSize(QPageSize(QPageSize::A4)); }, 148,
       210},
      {"measured again", [&] { owner.Remeasure(); }, 210, 297},
  };
  for (const Step& s : steps) {
    s.act();
    const PaperMm paper = owner.paper();
    // One millimetre of tolerance covers rounding when the paper is converted to millimetres.
    EXPECT_NEAR(paper.width, s.width == 0 ? system.width : s.width, 1)
        << s.what;
    EXPECT_NEAR(paper.height, s.height == 0 ? system.height : s.height, 1)
        << s.what;
  }
  // Holds after the whole sequence, set by the accepted set-up.
  EXPECT_TRUE(owner.chosen());
}

// Choosing a paper smaller than the pages need says so once, at the
// choice; a paper that holds them, or a cancelled choice, says nothing.
TEST_F(PrintCommandsTest, ChoosingAPaperTooSmallForThePagesSaysSo) {
  source_.set_needed({190, 281.5});  // the sheet with 10 mm margins
  // B5 is narrower than the 190 mm needed, so accepting it warns. A4 and A3 hold 190 x 281.5. A
  // cancelled B5 says nothing.
  const struct {
    QPageSize::PageSizeId paper;
    bool accept;
    bool told;
  } cases[] = {
      {QPageSize::B5, true, true},   // 176 x 250 mm
      {QPageSize::A4, true, false},  // 210 x 297 mm
      {QPageSize::B5, false, false},
      {QPageSize::A3, true, false},
  };
  for (const auto& c : cases) {
    // Messages are cleared per case, so each count covers one set-up.
    host_.services_.Clear();
    chosen_ = QPageSize(c.paper);
    accept_ = c.accept;
    table_.Execute(commands_.print_setup);
    EXPECT_EQ(host_.services_.messages().size(), c.told ? 1u : 0u)
        << chosen_.name().toStdString() << " "
        << (host_.services_.messages().empty()
                ? std::string()
                : host_.services_.messages()[0].text);
  }
  // The text shows the needed 281.5 mm as 282.
  EXPECT_EQ(MessageText(*PaperTooSmall({176, 250}, {190, 281.5})),
            "選んだ用紙 (176 × 250 mm) は様式 (190 × 282 mm) より小さいため、"
            "はみ出す部分は印刷されません。");
  // An empty needed size gives no message.
  EXPECT_FALSE(PaperTooSmall({210, 297}, {}).has_value());
  // Shortfalls of 0.4 mm in width and 0.5 mm in height give no message.
  EXPECT_FALSE(PaperTooSmall({189.6, 281}, {190, 281.5}).has_value());
}

TEST_F(PrintCommandsTest, PdfOutputIsNamedAfterTheDocument) {
  struct Case {
    fs::path document;
    fs::path folder;
    std::string file_name;
  };
  // With no document file the name offered is untitled_pdf with no folder. With a document it is
  // the document's folder and stem with .pdf.
  const Case cases[] = {
      {"", "", "Grf.pdf"},
      {out_ / "soil.gfd", out_.path(), "soil.pdf"},
  };
  for (const Case& c : cases) {
    host_.services_.Clear();
    host_.document_ = c.document;
    const fs::path pdf = out_ / ("out-" + c.file_name);
    // The scripted save dialog answers with this path, not the offered name, so the file must land
    // where the dialog says.
    host_.services_.QueuePath(pdf);
    EXPECT_TRUE(table_.Execute(commands_.export_pdf));
    ASSERT_EQ(host_.services_.file_questions().size(), 1u);
    const auto& asked = host_.services_.file_questions()[0];
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.desc.folder, c.folder);
    EXPECT_EQ(asked.desc.file_name, c.file_name);
    // A file that starts with %PDF- shows the export wrote a PDF at the chosen path.
    EXPECT_EQ(testing::ReadWholeFile(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_TRUE(host_.services_.messages().empty());
  }
}

// A PDF the system refuses: the program's "%1 could not be saved" names
// the file and the reason follows on its own line.
TEST_F(PrintCommandsTest, PdfWriteFailureSaysWhy) {
  // The failure text is the program's string 4015 with the path filled in. Registering again
  // applies it, and export needs no print dialogs.
  commands_.save_failed_string = 4015;
  RegisterPrintCommands(table_, host_, source_, PrintDialogs(), commands_);
  const fs::path pdf = out_ / "taken.pdf";
  // A directory where the file should go makes the write fail with is_a_directory.
  fs::create_directories(pdf);
  host_.services_.QueuePath(pdf);
  EXPECT_TRUE(table_.Execute(commands_.export_pdf));
  ASSERT_EQ(host_.services_.messages().size(), 1u);
  EXPECT_EQ(host_.services_.messages()[0].text,
            FormatMessage(LoadString(4015), pdf.string()) + "\n" +
                std::make_error_code(std::errc::is_a_directory).message());
  EXPECT_EQ(host_.services_.messages()[0].icon, MessageIcon::kError);
}

// The preview opens as large as a 1366 x 768 screen allows (or the screen
// it is on), its page fitted to the width.
TEST(PreviewDialogTest, OpensLargeAndFittedToTheWidth) {
  QPrinter printer;
  QPrintPreviewDialog dialog(&printer);
  // The expected size is kDialogMaxWidth x kDialogMaxHeight cut down to the screen's available
  // size.
  SizePreviewDialog(dialog);
  const QSize screen = dialog.screen()->availableGeometry().size();
  EXPECT_EQ(dialog.size(),
            QSize(kDialogMaxWidth, kDialogMaxHeight).boundedTo(screen));
  // The preview widget is looked up among the dialog's children to read its zoom mode.
  auto* preview = dialog.findChild<QPrintPreviewWidget*>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
}

// A chart of too many pages is neither printed, previewed nor exported:
// each command says why and paints nothing.
TEST_F(PrintCommandsTest, RefusedPagesAreNeitherPrintedNorExported) {
  // With a refusal, each of the three commands shows the message as an error and still returns
  // true as handled.
  source_.set_refusal(Message::Literal("too many pages"));
  for (int command :
       {commands_.print, commands_.print_preview, commands_.export_pdf}) {
    EXPECT_TRUE(table_.Execute(command)) << command;
  }
  ASSERT_EQ(host_.services_.messages().size(), 3u);
  for (const auto& message : host_.services_.messages()) {
    EXPECT_EQ(message.text, "too many pages");
    EXPECT_EQ(message.icon, MessageIcon::kError);
  }
  EXPECT_TRUE(source_.painted().empty());
  // The print dialog is never reached, and the output folder stays empty.
  EXPECT_EQ(offered_pages_, 0);
  EXPECT_TRUE(testing::FileNames(out_.path()).empty());
}

}  // namespace
}  // namespace farn6
