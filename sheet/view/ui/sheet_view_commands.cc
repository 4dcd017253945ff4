#include "sheet/view/ui/sheet_view_commands.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/id_dialog.h"
#include "common/ui/services.h"
#include "sheet/app/sht_session.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/view/page_footer.h"
#include "sheet/view/paging.h"
#include "sheet/view/ui/page_footer_dlg.h"
#include "sheet/view/ui/sheet_export.h"
#include "sheet/view/ui/sheet_font_dlg.h"
#include "sheet/view/ui/sheet_print.h"

namespace farn6 {

namespace {

void Show(UiServices& services, const Message& message, MessageIcon icon) {
  services.Message(Utf8ToCp932(MessageText(message)), Buttons::kOk, icon);
}

// The host's page in a Paging, so the paging rules apply to it.
Paging PagingAt(SheetViewHost& host) {
  Paging paging;
  paging.SetCurrentPage(host.current_page());
  return paging;
}

void MovePage(SheetViewHost& host, bool forward) {
  if (SheetPrinting()) return;
  Paging paging = PagingAt(host);
  const SheetData& data = host.session().data;
  if (forward) {
    paging.Next(data);
  } else {
    paging.Previous(data);
  }
  host.SetCurrentPage(paging.current_page());
  host.Redraw();
}

CommandState PreviousState(SheetViewHost& host) {
  return {!SheetPrinting() && host.current_page() > 1, false};
}

CommandState NextState(SheetViewHost& host) {
  const int count = host.session().data.PageCount();
  // A page beyond the end goes back to page 1, which is a move too.
  return {!SheetPrinting() && host.current_page() != count, false};
}

// The paper of the print commands; a device error is reported first.
PrinterPaper MeasurePaper(SheetViewHost& host) {
  PrinterPaper paper = MeasurePrinterPaper(SheetPrinter());
  if (paper.error) Show(host.services(), *paper.error, MessageIcon::kError);
  return paper;
}

void Print(SheetViewHost& host, const SheetPrintDialogs& dialogs) {
  if (SheetPrinting()) return;
  MeasurePaper(host);
  QPrinter& printer = SheetPrinter();
  const int count = host.session().data.PageCount();
  if (!dialogs.print(printer, count, host.window())) return;
  MarkSheetPrinterChosen();
  int from = 1;
  int to = count;
  switch (printer.printRange()) {
    case QPrinter::PageRange:
      if (printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(count, std::max(from, printer.toPage()));
      }
      break;
    case QPrinter::CurrentPage:
      from = to = std::clamp(host.current_page(), 1, count);
      break;
    default:
      break;
  }
  if (!PrintSheetPages(printer, host, from, to)) {
    Show(host.services(), Message::Literal("印刷できませんでした"),
         MessageIcon::kError);
  }
  host.Redraw();
}

void Preview(SheetViewHost& host, const SheetPrintDialogs& dialogs) {
  if (SheetPrinting()) return;
  MeasurePaper(host);
  // The preview draws every page whenever it likes; the view keeps showing
  // the page it showed before.
  const int shown = host.current_page();
  dialogs.preview(
      SheetPrinter(),
      [&host](QPrinter& printer) {
        PrintSheetPages(printer, host, 1, host.session().data.PageCount());
      },
      host.window());
  Paging paging;
  paging.SetCurrentPage(shown);
  paging.UpdatePageCount(host.session().data);
  host.SetCurrentPage(paging.current_page());
  host.Redraw();
}

void PrintSetup(SheetViewHost& host, const SheetPrintDialogs& dialogs) {
  if (SheetPrinting()) return;
  if (dialogs.setup(SheetPrinter(), host.window())) {
    MarkSheetPrinterChosen();
    host.Redraw();
  }
}

EnterMode DialogEnterMode(SheetViewHost& host) {
  return EnterModeFromSetting(host.session().sys.enter_key_mode);
}

void Fonts(SheetViewHost& host) {
  SheetFontDlg dialog(host.session(), host.services(), DialogEnterMode(host),
                      host.window());
  dialog.exec();
  host.Redraw();
}

void PageFooter(SheetViewHost& host) {
  const PrinterPaper paper = MeasurePaper(host);
  ShtSession& session = host.session();
  PageFooterDlg dialog(
      OpenFooterForm(session.data, paper.width_mm, paper.height_mm),
      host.services(), DialogEnterMode(host), host.window());
  if (dialog.exec() == QDialog::Accepted) {
    StoreFooterForm(dialog.form(), session.data);
    host.SetModified();
  }
  host.Redraw();
}

void ExportPdf(SheetViewHost& host) {
  ShtSession& session = host.session();
  FileDialogSpec desc;
  desc.title = "PDFに出力";
  desc.filter = "PDF (*.pdf)";
  desc.default_suffix = "pdf";
  if (session.document_path.empty()) {
    desc.file_name = "Sht.pdf";
  } else {
    desc.folder = session.document_path.parent_path();
    desc.file_name = session.document_path.stem().string() + ".pdf";
  }
  const auto path = host.services().SaveFileName(desc);
  if (!path) return;
  const SheetExportResult result =
      ExportSheetPdf(session, *path, SheetExportOptions{});
  if (!result.ok) {
    Show(host.services(),
         Message::Numbered(sht_string::kPathNotSaved, path->string()),
         MessageIcon::kError);
  }
}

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

SheetPrintDialogs QtSheetPrintDialogs() {
  SheetPrintDialogs dialogs;
  dialogs.print = [](QPrinter& printer, int page_count, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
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
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(*p); });
    dialog.exec();
  };
  dialogs.setup = [](QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  return dialogs;
}

void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host) {
  RegisterSheetViewCommands(table, host, QtSheetPrintDialogs());
}

void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host,
                               SheetPrintDialogs dialogs) {
  using namespace sheet_command;
  auto* h = &host;
  table.SetHandler(kPreviousPage, [h] { MovePage(*h, false); });
  table.SetUpdate(kPreviousPage, [h] { return PreviousState(*h); });
  table.SetHandler(kNextPage, [h] { MovePage(*h, true); });
  table.SetUpdate(kNextPage, [h] { return NextState(*h); });
  table.SetHandler(kPrint, [h, dialogs] { Print(*h, dialogs); });
  table.SetHandler(kPrintPreview, [h, dialogs] { Preview(*h, dialogs); });
  table.SetHandler(kPrintSetup, [h, dialogs] { PrintSetup(*h, dialogs); });
  table.SetHandler(kFonts, [h] { Fonts(*h); });
  table.SetHandler(kPageFooter, [h] { PageFooter(*h); });
  table.SetHandler(kExportPdf, [h] { ExportPdf(*h); });
}

bool HandleSheetKey(SheetViewHost& host, int qt_key, int /*qt_modifiers*/) {
  if (SheetPrinting()) return false;
  Paging paging = PagingAt(host);
  const PageKey key = PageKeyOf(qt_key);
  if (key == PageKey::kOther) {
    // Every key first recounts the pages: a page beyond them goes to 1.
    paging.UpdatePageCount(host.session().data);
    if (paging.current_page() != host.current_page()) {
      host.SetCurrentPage(paging.current_page());
      host.Redraw();
    }
    return false;
  }
  paging.Key(key, host.session().data);
  host.SetCurrentPage(paging.current_page());
  host.Redraw();
  return true;
}

}  // namespace farn6
