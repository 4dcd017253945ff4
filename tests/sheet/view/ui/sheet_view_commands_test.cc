/*
 * Tests the sheet view's commands through a CommandTable registered on a FakeSheetViewHost: paging
 * by command and key, greying of previous and next, printing, preview, PDF export, paper
 * measuring, print setup, the font list and the page footer. ScriptedPrinting answers the print
 * dialogs and sends all output to a PDF in a scratch folder. pdfinfo and pdftotext are then run on
 * that file to count pages and pull out text. Page counts follow from the rows set with
 * UseColumnRows, six to a page.
 */
#include "sheet/view/ui/sheet_view_commands.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/font_list_dlg.h"
#include "common/ui/dialogs/page_footer_dlg.h"
#include "common/ui/print/page_export.h"
#include "common/ui/print/printer_owner.h"
#include "sheet/model/shw_file.h"
#include "sheet/view/sheet_font_rows.h"
#include "tests/sheet/view/ui/fake_sheet_view_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeSheetViewHost;
using testing::ScratchDir;

// Pages of a PDF as pdfinfo counts them; -1 when it cannot read the file.
int PdfPages(const fs::path& pdf) {
  // Stderr is discarded, so a missing tool or an unreadable file leaves no Pages: line and the
  // function returns -1.
  const std::string info =
      testing::ShellOutput("pdfinfo " + testing::Quoted(pdf) + " 2>/dev/null");
  const size_t at = info.find("Pages:");
  int pages = -1;
  // sscanf starts at the Pages: text itself, so the format must match that literal before it reads
  // the count.
  if (at == std::string::npos ||
      std::sscanf(info.c_str() + at, "Pages: %d", &pages) != 1)
    return -1;
  return pages;
}

// Text of a PDF as pdftotext extracts it, pages separated by form feeds,
// without the blanks (their number follows the device resolution).
std::string PdfText(const fs::path& pdf) {
  // tr deletes spaces and newlines but keeps form feeds, so pages can still be told apart.
  return testing::ShellOutput("pdftotext " + testing::Quoted(pdf) +
                              " - 2>/dev/null | tr -d ' \\n'");
}

// The print dialogs answered by the test: printing goes to a PDF file.
struct ScriptedPrinting {
  // Each callback captures this. The struct must therefore outlive the table they are registered
  // with; in the fixture it is declared before table_.
  PrintDialogs Dialogs() {
    PrintDialogs d;
    // Records how many pages were offered and points the printer at pdf. It then applies the
    // test's range and from/to, and accepts or cancels according to accept.
    d.print = [this](QPrinter& printer, int page_count, QWidget*) {
      offered_pages = page_count;
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      printer.setPrintRange(range);
      printer.setFromTo(from, to);
      return accept;
    };
    // Preview writes straight into the same PDF by calling paint on the printer, with no
    // interaction.
    d.preview = [this](QPrinter& printer,
                       const std::function<void(QPrinter&)>& paint, QWidget*) {
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      paint(printer);
    };
    // Setup leaves the printer unchanged and only reports accept.
    d.setup = [this](QPrinter&, QWidget*) { return accept; };
    return d;
  }
  fs::path pdf;
  bool accept = true;
  QPrinter::PrintRange range = QPrinter::AllPages;
  int from = 0, to = 0;
  int offered_pages = 0;
};

class SheetViewCommandsTest : public ::testing::Test {
 protected:
  SheetViewCommandsTest() {
    // The lambdas read pdf when they are called, so it must be set before any command runs.
    printing_.pdf = out_ / "print.pdf";
    RegisterSheetViewCommands(table_, host_, printing_.Dialogs());
  }
  ScratchDir out_;
  FakeSheetViewHost host_;
  ScriptedPrinting printing_;
  CommandTable table_;
};

TEST_F(SheetViewCommandsTest, PagingCommandsAndKeysStayWithinThePages) {
  constexpr int kNone = 0;
  constexpr int kPrev = sheet_command::kPreviousPage;
  constexpr int kNext = sheet_command::kNextPage;
  struct Step {
    const char* what;
    int column_rows;
    int page_before;
    int command;  // or kNone for a key
    int key;
    bool key_used;
    int page_after;
    bool redraw;
  };
  // 7 rows make 2 pages, 13 make 3 and 1 makes 1. Each step sets the rows and the page first, so a
  // page beyond the end, such as 3 of 2, is showing before the command or key runs.
  const Step steps[] = {
      {"next to the last page", 7, 1, kNext, 0, false, 2, true},
      {"page down on the last page", 7, 2, kNone, Qt::Key_PageDown, true, 2,
       true},
      {"up arrow", 7, 2, kNone, Qt::Key_Up, true, 1, true},
      {"page up on page 1", 7, 1, kNone, Qt::Key_PageUp, true, 1, true},
      {"down arrow", 13, 2, kNone, Qt::Key_Down, true, 3, true},
      {"home is the view's", 13, 3, kNone, Qt::Key_Home, false, 3, false},
      {"previous", 13, 3, kPrev, 0, false, 2, true},
      // Rows deleted: the page beyond the end goes back to page 1.
      {"any key after shrinking", 7, 3, kNone, Qt::Key_A, false, 1, true},
      {"previous after shrinking", 7, 3, kPrev, 0, false, 1, true},
      {"next after shrinking", 1, 2, kNext, 0, false, 1, true},
  };
  for (const Step& s : steps) {
    host_.UseColumnRows(s.column_rows);
    host_.SetCurrentPage(s.page_before);
    const int redraws = host_.redraws();
    if (s.command != kNone) {
      EXPECT_TRUE(table_.Execute(s.command)) << s.what;
    } else {
      // HandleSheetKey reports whether the view used the key. Home is left to the view and causes
      // no redraw, while an unused A still brings page 3 of 2 back to 1 with a redraw.
      EXPECT_EQ(HandleSheetKey(host_, s.key, Qt::NoModifier), s.key_used)
          << s.what;
    }
    EXPECT_EQ(host_.current_page(), s.page_after) << s.what;
    // Only whether some redraw happened is compared, not how many.
    EXPECT_EQ(host_.redraws() > redraws, s.redraw) << s.what;
  }
}

TEST_F(SheetViewCommandsTest, PreviousAndNextAreGreyedAtTheEnds) {
  struct Case {
    int column_rows;
    int page;
    bool previous;
    bool next;
  };
  // 0 rows give (0 - 1) / 6 + 1 = 1 page in integer division, so page 1 is both first and last.
  const Case cases[] = {
      {0, 1, false, false},  // an empty sheet is one page
      {7, 1, false, true},  {13, 2, true, true}, {13, 3, true, false},
      {7, 3, true, true},  // beyond the end: both go back to page 1
  };
  for (const Case& c : cases) {
    host_.UseColumnRows(c.column_rows);
    host_.SetCurrentPage(c.page);
    EXPECT_EQ(table_.State(sheet_command::kPreviousPage).enabled, c.previous)
        << c.column_rows << " rows, page " << c.page;
    EXPECT_EQ(table_.State(sheet_command::kNextPage).enabled, c.next)
        << c.column_rows << " rows, page " << c.page;
  }
  host_.UseColumnRows(7);
  host_.SetCurrentPage(2);
  // On page 2 of 2, running the greyed next command returns false and the page does not move.
  EXPECT_FALSE(table_.Execute(sheet_command::kNextPage));
  EXPECT_EQ(host_.current_page(), 2);
}

TEST_F(SheetViewCommandsTest, PrintDrawsTheChosenPagesAndTheViewKeepsTheLast) {
  struct Case {
    QPrinter::PrintRange range;
    int from, to;
    int shown_before;
    int pages_printed;
    int page_after;
  };
  // 13 rows are 3 pages. All pages prints 3 and ends on 3. Range 1-2 from page 3 prints 2 and ends
  // on 2. Range 2-9 is cut to 2-3, printing 2 and ending on 3. Current page 2 prints page 2 alone.
  const Case cases[] = {
      {QPrinter::AllPages, 0, 0, 1, 3, 3},
      {QPrinter::PageRange, 1, 2, 3, 2, 2},
      {QPrinter::PageRange, 2, 9, 1, 2, 3},  // clipped to the sheet
      {QPrinter::CurrentPage, 0, 0, 2, 1, 2},
  };
  host_.UseColumnRows(13);
  for (const Case& c : cases) {
    // The file is removed first so a PDF left by the previous case cannot be counted.
    fs::remove(printing_.pdf);
    printing_.range = c.range;
    printing_.from = c.from;
    printing_.to = c.to;
    host_.SetCurrentPage(c.shown_before);
    EXPECT_TRUE(table_.Execute(sheet_command::kPrint));
    // The dialog is always offered the sheet's 3 pages, whatever range is then chosen.
    EXPECT_EQ(printing_.offered_pages, 3);
    EXPECT_EQ(PdfPages(printing_.pdf), c.pages_printed)
        << c.from << "-" << c.to;
    EXPECT_EQ(host_.current_page(), c.page_after) << c.from << "-" << c.to;
    // The cursor's printing state is cleared once the command returns.
    EXPECT_FALSE(host_.page_cursor().printing());
  }
  EXPECT_TRUE(host_.scripted().messages().empty());

  // Cancelled in the print dialog: nothing printed, the view stays.
  fs::remove(printing_.pdf);
  // With accept false the print dialog cancels, so no PDF appears and page 1 stays shown.
  printing_.accept = false;
  host_.SetCurrentPage(1);
  table_.Execute(sheet_command::kPrint);
  EXPECT_FALSE(fs::exists(printing_.pdf));
  EXPECT_EQ(host_.current_page(), 1);
}

TEST_F(SheetViewCommandsTest, PreviewDrawsEveryPageAndLeavesTheViewWhereItWas) {
  host_.UseColumnRows(13);
  host_.SetCurrentPage(2);
  EXPECT_TRUE(table_.Execute(sheet_command::kPrintPreview));
  // Preview paints all 3 pages into the PDF while the view stays on page 2.
  EXPECT_EQ(PdfPages(printing_.pdf), 3);
  EXPECT_EQ(host_.current_page(), 2);
}

TEST_F(SheetViewCommandsTest, PdfOutputWritesEveryPageToTheChosenFile) {
  host_.UseColumnRows(13);
  const fs::path pdf = out_ / "sheet.pdf";
  // The queued path answers the save-file question; exactly one question is asked, for saving,
  // with the PDF filter.
  host_.scripted().QueuePath(pdf);
  EXPECT_TRUE(table_.Execute(sheet_command::kExportPdf));
  ASSERT_EQ(host_.scripted().file_questions().size(), 1u);
  const auto& asked = host_.scripted().file_questions()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.desc.filter, "PDF (*.pdf)");
  EXPECT_EQ(PdfPages(pdf), 3);
  EXPECT_TRUE(host_.scripted().messages().empty());

  // Cancelled: nothing written, nothing said.
  host_.scripted().Clear();
  // Clear emptied the path queue, so the file question is answered with no file.
  table_.Execute(sheet_command::kExportPdf);
  EXPECT_TRUE(host_.scripted().messages().empty());

  // A folder that does not exist: the failure is reported with the path.
  const fs::path nowhere = out_ / "missing" / "sheet.pdf";
  // The missing folder is not created, and the message must contain both the could-not-save text
  // and the full path.
  host_.scripted().QueuePath(nowhere);
  table_.Execute(sheet_command::kExportPdf);
  ASSERT_EQ(host_.scripted().messages().size(), 1u);
  EXPECT_NE(host_.scripted().messages()[0].text.find("保存できませんでした"),
            std::string::npos);
  EXPECT_NE(host_.scripted().messages()[0].text.find(nowhere.string()),
            std::string::npos);
  EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(SheetViewCommandsTest, PrintedToAFileReadsLikeTheExport) {
  ASSERT_TRUE(
      ReadSheetFile(testing::SourceDir() / "samples" / "alluvial_jacic.shw",
                    host_.document().data, true)
          .ok());
  // The sample fills the host's document, and printing it gives 4 pages.
  ASSERT_TRUE(table_.Execute(sheet_command::kPrint));
  const fs::path exported = out_ / "export.pdf";
  ASSERT_TRUE(
      ExportToFile(host_.page_source(), exported, SheetExportOptions()).ok);
  const std::string printed = PdfText(printing_.pdf);
  EXPECT_EQ(PdfPages(printing_.pdf), 4);
  // Search and copy in a reader find 土 and ～, not the radical or the
  // other wave that share their glyphs.
  EXPECT_NE(printed.find("土質試験結果一覧表"), std::string::npos);
  EXPECT_EQ(printed.find("⼟"), std::string::npos);
  EXPECT_EQ(printed.find("〜"), std::string::npos);
  EXPECT_NE(printed.find("2.00～2.80"), std::string::npos);
  // Both carry the same characters page by page (their order in the
  // extraction follows sub-pixel positions, which differ with resolution).
  auto pages = [](std::string text) {
    // Each form feed ends a page. That page's characters are sorted so only which characters
    // appear is compared, and any text after the last form feed is dropped.
    std::vector<std::u32string> out;
    std::u32string page;
    // Decoding to UTF-32 makes each CJK character one element, so sorting never splits a
    // multi-byte sequence.
    for (char32_t c : QString::fromStdString(text).toStdU32String()) {
      if (c == U'\f') {
        std::sort(page.begin(), page.end());
        out.push_back(page);
        page.clear();
      } else {
        page += c;
      }
    }
    return out;
  };
  EXPECT_EQ(pages(printed), pages(PdfText(exported)));
}

TEST_F(SheetViewCommandsTest, PrinterPaperIsMeasuredInWholeMillimetres) {
  // A high-resolution PDF printer on A4 portrait gives a known page to measure without any
  // physical printer.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  PrinterPaper paper = MeasurePrinterPaper(printer);
  EXPECT_FALSE(paper.error.has_value());
  // 210 x 297 mm come out of the device units truncated, as the footer's
  // paper checks expect.
  EXPECT_GE(paper.width_mm, 209);
  EXPECT_LE(paper.width_mm, 210);
  EXPECT_GE(paper.height_mm, 296);
  EXPECT_LE(paper.height_mm, 297);
  // Landscape swaps the sides, so the width is now the long side, at least 296, and the height at
  // most 210.
  printer.setPageOrientation(QPageLayout::Landscape);
  paper = MeasurePrinterPaper(printer);
  EXPECT_GE(paper.width_mm, 296);
  EXPECT_LE(paper.height_mm, 210);
}

TEST(SheetPaperTest, ThePaperChosenInPrinterSetUpIsTheViewsPaper) {
  FakeSheetViewHost host;
  CommandTable table;
  // chosen and accept are captured by reference, so changing them between Execute calls changes
  // what the setup dialog does.
  QPageSize chosen(QPageSize::Letter);
  bool accept = false;
  PrintDialogs dialogs;
  dialogs.setup = [&](QPrinter& printer, QWidget*) {
    if (accept) printer.setPageSize(chosen);
    return accept;
  };
  RegisterSheetViewCommands(table, host, dialogs);
  // Paper() is read again after each setup because the page source asks the printer owner every
  // time.
  PaperMm paper = host.page_source().Paper();
  double width = paper.width, height = paper.height;
  const double default_width = width, default_height = height;

  // Cancelled: the paper stays.
  ASSERT_TRUE(table.Execute(sheet_command::kPrintSetup));
  paper = host.page_source().Paper();
  width = paper.width;
  height = paper.height;
  EXPECT_EQ(width, default_width);
  EXPECT_EQ(height, default_height);

  // Letter is 215.9 x 279.4 mm: whole millimetres, truncated.
  accept = true;
  const int redraws = host.redraws();
  // An accepted setup redraws the view, and the paper becomes Letter truncated: 215.9 becomes 215
  // and 279.4 becomes 279.
  ASSERT_TRUE(table.Execute(sheet_command::kPrintSetup));
  EXPECT_GT(host.redraws(), redraws);
  paper = host.page_source().Paper();
  width = paper.width;
  height = paper.height;
  EXPECT_EQ(width, 215);
  EXPECT_EQ(height, 279);

  // Back to A4 for the tests that follow in this process.
  chosen = QPageSize(QPageSize::A4);
  ASSERT_TRUE(table.Execute(sheet_command::kPrintSetup));
  paper = host.page_source().Paper();
  width = paper.width;
  height = paper.height;
  // The expected A4 is measured from the host's own printer, so the comparison holds however the
  // device rounds. The near check keeps the height within 1 mm of 297.
  const PrinterPaper a4 = MeasurePrinterPaper(host.printer_owner().printer());
  EXPECT_EQ(width, a4.width_mm);
  EXPECT_EQ(height, a4.height_mm);
  EXPECT_NEAR(height, 297, 1);
}

// The font command: the six fonts and their files.
namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WhenModalOpens;

// Font number n reads row n - 1 of SheetFontRows(), so font 6 is row 5, shown from fonts[5].
QString SizeBox(const FontListDlg& d, int font_number) {
  return d.Control<QLineEdit>(SheetFontRows()[font_number - 1].size_id)->text();
}

void ClickFontButton(FontListDlg& d, int font_number) {
  QTest::mouseClick(
      d.Control<QPushButton>(SheetFontRows()[font_number - 1].button_id),
      Qt::LeftButton);
}

class SheetFontsCommandTest : public ::testing::Test {
 protected:
  // The font command edits host_.installation().fonts and writes their files into the install
  // folder.
  SheetFontsCommandTest() { RegisterSheetViewCommands(table_, host_); }
  // The dialog as the command opens it, saving nothing.
  FontListDlg OpenDialog() {
    return FontListDlg(
        kSheetFontDlgId, SheetFontRows(), host_.installation().fonts,
        [](int, const FontSetting&) { return false; }, host_.services(),
        EnterMode::kStandard);
  }
  fs::path FontFile(int n) const {
    return host_.InstallFolder() / ("Font" + std::to_string(n) + ".ndx");
  }
  FakeSheetViewHost host_;
  CommandTable table_;
};

TEST_F(SheetFontsCommandTest, ShowsTheSixFontsWithTheirIds) {
  host_.installation().fonts[2].size = 8.0;
  host_.installation().fonts[5].size = 10.5;
  FontListDlg dlg = OpenDialog();
  dlg.show();
  // Waits 20 ms for the shown dialog to settle before its texts, ids and picture are checked.
  QTest::qWait(20);
  EXPECT_EQ(dlg.windowTitle(), "フォント");
  EXPECT_EQ(dlg.objectName(), "dialog154");
  EXPECT_EQ(testing::ActionsAndControlsWithoutId(dlg), QStringList());
  // 8.0 reads 8 and 10.5 reads 11 in the whole-point column, with the exact value in parentheses.
  EXPECT_EQ(SizeBox(dlg, 3), "  8     (8.0)");
  EXPECT_EQ(SizeBox(dlg, 6), " 11     (10.5)");
  EXPECT_EQ(
      dlg.Control<QLineEdit>(1002)->text(),
      QString::fromStdString(Cp932ToUtf8(host_.installation().fonts[2].face)));
  for (const FontRow& row : SheetFontRows())
    EXPECT_TRUE(dlg.Control<QPushButton>(row.button_id)
                    ->text()
                    .startsWith(QString::fromUtf8("　")))
        << row.button_id;
  // The screenshot must be written for the test to pass.
  EXPECT_TRUE(testing::SaveScreenshot(dlg, "dlg154_fonts"));
}

TEST_F(SheetFontsCommandTest, ChosenFontIsShownAndOkWritesTheFontFiles) {
  ASSERT_EQ(host_.services().ChooseFont({}), std::nullopt);  // empty script
  const double dpi = OpenDialog().screen_dpi_y();
  // The expected box text is valid only at 96 dpi, read from a temporary dialog, so other screens
  // skip the test.
  if (dpi != 96) GTEST_SKIP() << "the cases assume a 96 dpi screen";
  host_.scripted().QueueFont(
      FontSetting{10.5, Sjis("ＭＳ ゴシック"), Rgb(255, 0, 0), 1});
  // The dialog opens inside Execute, so this callback is set first. It chooses font 3 and clicks
  // control 1 to accept.
  WhenModalOpens<FontListDlg>([](FontListDlg& dlg) {
    ClickFontButton(dlg, 3);
    EXPECT_EQ(SizeBox(dlg, 3), " 11     (10.5)");
    EXPECT_EQ(dlg.Control<QLineEdit>(1002)->text(), "ＭＳ ゴシック");
    QTest::mouseClick(dlg.Control<QPushButton>(1), Qt::LeftButton);
  });
  EXPECT_TRUE(table_.Execute(sheet_command::kFonts));
  // Font3.ndx receives the size, face, colour and last field in CP932, one per CRLF line.
  EXPECT_EQ(ReadWholeFile(FontFile(3)),
            Sjis("10.5\r\nＭＳ ゴシック\r\n255\r\n1\r\n"));
  EXPECT_EQ(host_.installation().fonts[2].face, Sjis("ＭＳ ゴシック"));
  EXPECT_GT(host_.redraws(), 0);
  EXPECT_TRUE(host_.scripted().messages().empty());
}

// The page-footer command: the dialog over header fields 71 to 79.
using testing::WhenModalOpens;

// The warning for 300 mm is shown, yet the distance and the other footer fields are still stored
// and the document is marked modified.
TEST(PageFooterCommandTest, CommandWarnsOffThePaperAndStillStoresTheDistance) {
  FakeSheetViewHost host;
  CommandTable table;
  RegisterSheetViewCommands(table, host);
  WhenModalOpens<PageFooterDlg>([](PageFooterDlg& dlg) {
    dlg.Control<QLineEdit>(1002)->setText("1");
    dlg.Control<QRadioButton>(1022)->setChecked(true);
    dlg.Control<QLineEdit>(1048)->setText("300");
    QTest::mouseClick(dlg.Control<QPushButton>(1), Qt::LeftButton);
  });
  EXPECT_TRUE(table.Execute(sheet_command::kPageFooter));
  const auto& messages = host.scripted().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "フッタ表示位置が用紙外の可能性があります \n( 300 mm)");
  // data refers to the document, so the last check sees the header after the cancelled second run.
  const SheetData& data = host.document().data;
  EXPECT_EQ(data.Header(header::kFooterTop), "300");
  EXPECT_EQ(data.Header(header::kFooterVerticalMode), "0");
  EXPECT_EQ(data.Header(header::kFooterFirstPage), "1");
  EXPECT_EQ(data.Header(header::kFooterHorizontalMode), "1");
  EXPECT_TRUE(host.modified());
  EXPECT_GT(host.redraws(), 0);

  // Cancel after a change asks; Yes leaves the header as it was.
  host.scripted().Clear();
  host.scripted().QueueAnswer(Answer::kYes);
  WhenModalOpens<PageFooterDlg>([](PageFooterDlg& dlg) {
    // One typed digit marks the dialog changed, so reject must ask before closing.
    QTest::keyClicks(dlg.Control<QLineEdit>(1048), "5");
    dlg.reject();
  });
  table.Execute(sheet_command::kPageFooter);
  ASSERT_EQ(host.scripted().messages().size(), 1u);
  EXPECT_EQ(host.scripted().messages()[0].buttons, Buttons::kYesNo);
  // Yes to the Yes/No question discards the edit, and the distance stays 300.
  EXPECT_EQ(data.Header(header::kFooterTop), "300");
}

}  // namespace
}  // namespace farn6
