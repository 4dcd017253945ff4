#include "sheet/view/ui/sheet_view_commands.h"

#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/id_dialog.h"
#include "common/ui/print/printer_owner.h"
#include "common/ui/services.h"
#include "sheet/app/sheet_document.h"
#include "sheet/view/page_footer.h"
#include "sheet/view/ui/page_footer_dlg.h"
#include "sheet/view/ui/sheet_font_dlg.h"
#include "sheet/view/ui/sheet_page_source.h"

namespace farn6 {

namespace {

constexpr int kSaveFailed = 4015;  // "%1\n保存できませんでした"

void Show(UiServices& services, const Message& message, MessageIcon icon) {
  services.Message(Utf8ToCp932(MessageText(message)), Buttons::kOk, icon);
}

PrintCommandSpec SheetPrintCommands() {
  using namespace sheet_command;
  PrintCommandSpec commands;
  commands.previous_page = kPreviousPage;
  commands.next_page = kNextPage;
  commands.print_setup = kPrintSetup;
  commands.print = kPrint;
  commands.print_preview = kPrintPreview;
  commands.export_pdf = kExportPdf;
  commands.untitled_pdf = "Sht.pdf";
  commands.save_failed_string = kSaveFailed;
  commands.pdf = SheetExportOptions();
  return commands;
}

EnterMode DialogEnterMode(SheetViewHost& host) {
  return EnterModeFromSetting(host.installation().sys.enter_key_mode);
}

void Fonts(SheetViewHost& host) {
  SheetFontDlg dialog(host.installation(), host.services(),
                      DialogEnterMode(host), host.window());
  dialog.exec();
  host.Redraw();
}

void PageFooter(SheetViewHost& host) {
  // The printer's paper; a device error is reported first.
  const PrinterPaper paper = host.printer_owner().printer_paper();
  if (paper.error) Show(host.services(), *paper.error, MessageIcon::kError);
  SheetData& data = host.document().data;
  PageFooterDlg dialog(OpenFooterForm(data, paper.width_mm, paper.height_mm),
                       host.services(), DialogEnterMode(host), host.window());
  if (dialog.exec() == QDialog::Accepted) {
    StoreFooterForm(dialog.form(), data);
    host.SetModified();
  }
  host.Redraw();
}

}  // namespace

void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host) {
  RegisterSheetViewCommands(table, host, QtPrintDialogs());
}

void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host,
                               PrintDialogs dialogs) {
  RegisterPrintCommands(table, host, host.page_source(), std::move(dialogs),
                        SheetPrintCommands());
  using namespace sheet_command;
  auto* h = &host;
  table.SetHandler(kFonts, [h] { Fonts(*h); });
  table.SetHandler(kPageFooter, [h] { PageFooter(*h); });
}

bool HandleSheetKey(SheetViewHost& host, int qt_key, int /*qt_modifiers*/) {
  return HandlePageKey(host, host.page_source(), qt_key);
}

}  // namespace farn6
