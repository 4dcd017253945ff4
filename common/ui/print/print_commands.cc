/*
 * Connects a page source to a window's page and print commands: previous and next page, print,
 * preview, page set-up, PDF export and the page keys. Each handler works on the host's PageCursor
 * and PrinterOwner. A print run goes through PrintPages, which marks the cursor as printing for
 * each page; meanwhile moves, keys and the print, preview and set-up commands do nothing.
 * Afterwards PrintPages corrects any PDF file the printer wrote. RegisterPrintCommands binds host
 * and source by pointer, so both must outlive the table's handlers.
 */
#include "common/ui/print/print_commands.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "common/draw/qt/pdf_unicode_fix.h"
#include "common/draw/qt/qpainter_canvas.h"
#include "common/install/safe_file.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/print/page_cursor.h"
#include "common/ui/print/page_source.h"
#include "common/ui/print/printer_owner.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {

// Shows the wait cursor while pages are drawn.
class WaitCursor {
 public:
  // Restored in the destructor, so any return while drawing also gives the cursor back.
  WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Printing to a file (print dialog, preview to PDF) writes through Qt's
// PDF engine, whose text maps name shared glyphs by the wrong character
// (土 as the radical ⼟, ～ as 〜): the file gets the same correction as an
// export. A file that cannot be corrected stays as Qt wrote it.
// The file is read as needed and corrected beside itself, never held in
// memory whole.
void FixPrintedPdf(const QPrinter& printer, const DrawnText& drawn) {
  // Only PDF output names a file to correct. A real printer or an empty file name leaves nothing
  // to do.
  if (printer.outputFormat() != QPrinter::PdfFormat) return;
  const std::string path = printer.outputFileName().toStdString();
  if (path.empty()) return;
  std::error_code why;
  StagedFile fixed;
  // The corrected copy is staged beside the printed file and replaces it only when the correction
  // succeeds. Otherwise nothing is committed.
  if (!fixed.Open(path, why)) return;
  std::string error;
  if (FixPdfFileToUnicode(path, fixed.temporary(), drawn, &error)) {
    fixed.Commit(why);
  }
}

// Shows why the pages cannot be printed or exported; true when they can.
bool PagesAccepted(PrintHost& host, const PageSource& source) {
  // The refusal appears as an error message, and the caller stops before any dialog opens.
  const std::optional<Message> refused = source.Refusal();
  if (!refused) return true;
  ShowMessage(host.services(), *refused, MessageIcon::kError);
  return false;
}

bool Printing(PrintHost& host) { return host.page_cursor().printing(); }

// The printer's paper; a device error is reported first.
void ReportPaperError(PrintHost& host) {
  // Only reports: the caller goes on to the print dialog or preview either way.
  const PrinterPaper& paper = host.printer_owner().printer_paper();
  if (paper.error)
    ShowMessage(host.services(), *paper.error, MessageIcon::kError);
}

void MovePage(PrintHost& host, const PageSource& source, bool forward) {
  PageCursor& cursor = host.page_cursor();
  // Checked here too, so no redraw is asked for during a print run.
  if (cursor.printing()) return;
  if (forward) {
    cursor.Next(source.PageCount());
  } else {
    cursor.Previous(source.PageCount());
  }
  host.Redraw();
}

CommandState PreviousState(PrintHost& host) {
  // Disabled on page 1 and while printing; the second field stays false.
  return {!Printing(host) && host.page_cursor().current_page() > 1, false};
}

CommandState NextState(PrintHost& host, const PageSource& source) {
  // A page beyond the end goes back to page 1, which is a move too.
  return {!Printing(host) &&
              host.page_cursor().current_page() != source.PageCount(),
          false};
}

void Print(PrintHost& host, const PageSource& source,
           const PrintDialogs& dialogs, const PrintCommandSpec& commands) {
  if (Printing(host) || !PagesAccepted(host, source)) return;
  ReportPaperError(host);
  PrinterOwner& owner = host.printer_owner();
  QPrinter& printer = owner.printer();
  const int count = source.PageCount();
  if (!dialogs.print(printer, count, host.window())) return;
  owner.MarkChosen();
  // A PDF printed to a file carries the title and creator an export gives
  // it: the file's name and the program.
  const QString out = printer.outputFileName();
  // Printing to a file names the document after that file without its last extension, so
  // "plan.v2.pdf" becomes "plan.v2". Otherwise the document takes the open document's stem.
  printer.setDocName(out.isEmpty() ? QString::fromStdString(
                                         host.document_file().stem().string())
                                   : QFileInfo(out).completeBaseName());
  printer.setCreator(QString::fromStdString(commands.pdf.creator));
  int from = 1;
  int to = count;
  // PageRange with a start of 0 means no range was entered, so every page prints. Otherwise the
  // range is clamped to 1..count, and an end below the start becomes the start: from 3 to 1 of 5
  // pages prints page 3 alone.
  switch (printer.printRange()) {
    case QPrinter::PageRange:
      if (printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(count, std::max(from, printer.toPage()));
      }
      break;
    case QPrinter::CurrentPage:
      // The shown page is clamped into the document in case the count changed since it was shown.
      from = to = std::clamp(host.page_cursor().current_page(), 1, count);
      break;
    default:
      break;
  }
  // PrintPages moves the cursor to each printed page, so without the reset below the view ends on
  // the last printed page.
  if (!PrintPages(printer, source, host.page_cursor(), from, to)) {
    ShowMessage(host.services(), Message::Numbered(common_string::kPrintFailed),
                MessageIcon::kError);
  }
  if (commands.first_page_after_print) host.page_cursor().SetCurrentPage(1);
  host.Redraw();
}

void Preview(PrintHost& host, const PageSource& source,
             const PrintDialogs& dialogs, const PrintCommandSpec& commands) {
  if (Printing(host) || !PagesAccepted(host, source)) return;
  ReportPaperError(host);
  PrinterOwner& owner = host.printer_owner();
  // The preview draws every page whenever it likes; the view keeps showing
  // the page it showed before.
  PageCursor& cursor = host.page_cursor();
  // Remembered because the preview's painting moves the cursor through every page.
  const int shown = cursor.current_page();
  dialogs.preview(
      owner.printer(),
      [&](QPrinter& printer) {
        // Runs whenever the dialog asks for pages, each time over the whole document.
        PrintPages(printer, source, cursor, 1, source.PageCount());
      },
      host.window());
  // Its page set-up may have changed the paper.
  owner.Remeasure();
  cursor.SetCurrentPage(commands.first_page_after_print ? 1 : shown);
  // The count is taken again after the dialog, so a remembered page past the current count goes
  // back to 1.
  cursor.UpdatePageCount(source.PageCount());
  host.Redraw();
}

void PrintSetup(PrintHost& host, const PrintDialogs& dialogs,
                const PageSource& source) {
  // A choice confirmed in the dialog marks the printer as chosen and redraws the view before the
  // paper warning appears.
  if (Printing(host)) return;
  PrinterOwner& owner = host.printer_owner();
  if (dialogs.setup(owner.printer(), host.window())) {
    owner.MarkChosen();
    host.Redraw();
    // Said once, when the paper is chosen, rather than printing a cut page
    // without a word.
    if (const auto short_paper =
            PaperTooSmall(owner.paper(), source.NeededPaper())) {
      ShowMessages(host.services(), {*short_paper});
    }
  }
}

void ExportPdfCommand(PrintHost& host, const PageSource& source,
                      const PrintCommandSpec& commands) {
  // Writes through ExportPdf with the program's export options. A failure shows the chosen file
  // name, with the system's reason as detail.
  if (!PagesAccepted(host, source)) return;
  const std::filesystem::path document = host.document_file();
  FileDialogSpec desc;
  desc.title = "PDFに出力";
  desc.filter = "PDF (*.pdf)";
  desc.default_suffix = "pdf";
  // An untitled document offers the program's untitled name. Otherwise the dialog offers the
  // document's folder and its name with .pdf.
  if (document.empty()) {
    desc.file_name = commands.untitled_pdf;
  } else {
    desc.folder = document.parent_path();
    desc.file_name = document.stem().string() + ".pdf";
  }
  const auto path = host.services().SaveFileName(desc);
  if (!path) return;
  const ExportResult result = ExportPdf(source, *path, commands.pdf);
  // Success shows nothing, and the correction's warning in result.error is not shown either.
  if (!result.ok) {
    ShowMessage(host.services(),
                Message::Numbered(commands.save_failed_string, path->string())
                    .WithDetail(result.reason),
                MessageIcon::kError);
  }
}

// Maps Qt key codes onto the cursor's keys. Every other key becomes kOther, which the cursor never
// moves on.
PageKey PageKeyOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_PageUp:
      return PageKey::kPageUp;
    case Qt::Key_PageDown:
      return PageKey::kPageDown;
    case Qt::Key_Up:
      return PageKey::kUp;
    case Qt::Key_Down:
      return PageKey::kDown;
    default:
      return PageKey::kOther;
  }
}

}  // namespace

void SizePreviewDialog(QPrintPreviewDialog& dialog) {
  // The dialog's largest size, shrunk to the screen's free area when the screen is known.
  QSize size(kDialogMaxWidth, kDialogMaxHeight);
  const QScreen* screen = dialog.screen();
  if (screen != nullptr)
    size = size.boundedTo(screen->availableGeometry().size());
  dialog.resize(size);
  // Fitted after the resize, so the page fills the width the dialog now has.
  if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
    preview->fitToWidth();
}

PrintDialogs QtPrintDialogs() {
  PrintDialogs dialogs;
  dialogs.print = [](QPrinter& printer, int page_count, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // Ranges are limited to the document's pages. The current-page and print-to-file choices are
    // enabled; Print handles the current page and FixPrintedPdf handles the file.
    dialog.setMinMax(1, page_count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
  };
  dialogs.preview = [](QPrinter& printer,
                       const std::function<void(QPrinter&)>& paint,
                       QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    // The dialog is the connection's context, so the connection ends with the dialog while the
    // paint reference captured by the lambda is still alive.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(*p); });
    SizePreviewDialog(dialog);
    dialog.exec();
  };
  dialogs.setup = [](QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  return dialogs;
}

void RegisterPrintCommands(CommandTable& table, PrintHost& host,
                           const PageSource& source, PrintDialogs dialogs,
                           const PrintCommandSpec& commands) {
  // Handlers keep raw pointers to host and source. dialogs and commands are copied into each
  // lambda.
  auto* h = &host;
  auto* s = &source;
  table.SetHandler(commands.previous_page, [h, s] { MovePage(*h, *s, false); });
  table.SetUpdate(commands.previous_page, [h] { return PreviousState(*h); });
  table.SetHandler(commands.next_page, [h, s] { MovePage(*h, *s, true); });
  table.SetUpdate(commands.next_page, [h, s] { return NextState(*h, *s); });
  table.SetHandler(commands.print, [h, s, dialogs, commands] {
    Print(*h, *s, dialogs, commands);
  });
  table.SetHandler(commands.print_preview, [h, s, dialogs, commands] {
    Preview(*h, *s, dialogs, commands);
  });
  table.SetHandler(commands.print_setup,
                   [h, dialogs, s] { PrintSetup(*h, dialogs, *s); });
  table.SetHandler(commands.export_pdf,
                   [h, s, commands] { ExportPdfCommand(*h, *s, commands); });
}

bool HandlePageKey(PrintHost& host, const PageSource& source, int qt_key) {
  PageCursor& cursor = host.page_cursor();
  if (cursor.printing()) return false;
  const PageKey key = PageKeyOf(qt_key);
  // Keys the cursor does not use return false, and the view is redrawn only if the recount moved
  // the page.
  if (key == PageKey::kOther) {
    // Every key first recounts the pages: a page beyond them goes to 1.
    const int shown = cursor.current_page();
    cursor.UpdatePageCount(source.PageCount());
    if (cursor.current_page() != shown) host.Redraw();
    return false;
  }
  // Page keys always count as used and redraw, even on the first or last page.
  cursor.Key(key, source.PageCount());
  host.Redraw();
  return true;
}

bool PrintPages(QPrinter& printer, const PageSource& source, PageCursor& cursor,
                int from, int to) {
  // An empty range prints nothing and counts as success without starting the painter. For example,
  // a range starting at 7 of 5 pages is clamped to 7 to 5.
  if (from > to) return true;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  WaitCursor wait;
  DrawnText drawn;
  // The printer's logical dpi lets PaintPage draw at true size, and drawn collects the text the
  // PDF correction needs.
  const PageDevice device{static_cast<double>(printer.logicalDpiX()),
                          static_cast<double>(printer.logicalDpiY()),
                          /*printing=*/true, &drawn};
  for (int page = from; page <= to; ++page) {
    // A failed newPage stops the run after the pages already drawn.
    if (page > from && !printer.newPage()) break;
    cursor.BeginPrintPage(page);
    // Save and restore keep one page's painter state from carrying into the next.
    painter.save();
    source.PaintPage(painter, page, device);
    painter.restore();
    cursor.EndPrintPage();
  }
  if (!painter.end()) return false;
  // Runs only after the painter has ended, when the printer's file is complete.
  FixPrintedPdf(printer, drawn);
  return true;
}

}  // namespace farn6
