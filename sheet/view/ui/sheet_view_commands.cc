/*
 * Registers the sheet view's commands in a CommandTable. The shared print, preview, set-up, paging
 * and PDF commands are registered from a spec with the sheet's ids. The view's own handlers open
 * the font, page footer and test format dialogs or switch the sheet form. Each handler works
 * through SheetViewHost: it edits the installation or the document, marks the document modified
 * when stored sheet data changed, and redraws. The handlers keep a raw pointer to the host, so the
 * host must outlive the table's handlers. Paging keys go to the shared page-key handler over the
 * same page source.
 */
#include "sheet/view/ui/sheet_view_commands.h"

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/font_list_dlg.h"
#include "common/ui/dialogs/page_footer_dlg.h"
#include "common/ui/id_dialog.h"
#include "common/ui/print/page_cursor.h"
#include "common/ui/print/printer_owner.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/view/sheet_font_rows.h"
#include "sheet/view/sheet_footer.h"
#include "sheet/view/test_format_editor.h"
#include "sheet/view/ui/sheet_page_source.h"
#include "sheet/view/ui/test_format_dlg.h"

namespace farn6 {

namespace {

// Fills the shared print commands with this view's ids, its PDF options, the name "Sht.pdf" as the
// untitled PDF, and the string id reported when a path cannot be saved.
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
  commands.save_failed_string = sht_string::kPathNotSaved;
  commands.pdf = SheetExportOptions();
  return commands;
}

EnterMode DialogEnterMode(SheetViewHost& host) {
  // The Enter key behaves in every dialog here as the installation's system setting says.
  return EnterModeFromSetting(host.installation().sys.enter_key_mode);
}

void Fonts(SheetViewHost& host) {
  SheetInstallation& installation = host.installation();
  // A font file that cannot be written is skipped; the font stays live.
  const FontSaver save = [&installation](int font_number, const FontSetting&) {
    return installation.SaveFont(font_number);
  };
  // The dialog edits installation.fonts directly. The fonts belong to the installation, so the
  // document is never marked modified here.
  FontListDlg dialog(kSheetFontDlgId, SheetFontRows(), installation.fonts, save,
                     host.services(), DialogEnterMode(host), host.window());
  dialog.exec();
  // The view redraws whatever the dialog's result.
  host.Redraw();
}

void PageFooter(SheetViewHost& host) {
  // The printer's paper; a device error is reported first.
  const PrinterPaper paper = host.printer_owner().printer_paper();
  // The error is shown, but the dialog still opens with the paper size that was returned.
  if (paper.error)
    ShowMessage(host.services(), *paper.error, MessageIcon::kError);
  SheetData& data = host.document().data;
  PageFooterDlg dialog(OpenFooterForm(data, paper.width_mm, paper.height_mm),
                       host.services(), DialogEnterMode(host), host.window());
  // Only OK stores the form and marks the sheet modified.
  if (dialog.exec() == QDialog::Accepted) {
    StoreFooterForm(dialog.form(), data);
    host.SetModified();
  }
  host.Redraw();
}

void TestFormats(SheetViewHost& host) {
  SheetInstallation& installation = host.installation();
  TextTable& formats = host.document().data.formats;
  // The dialog edits `formats` in place, so a copy taken before is the only way to tell afterwards
  // whether anything changed.
  const TextTable before = formats;
  const BitmapChoices bitmaps =
      ReadBitmapChoices(installation.InstallFile("Dptn.mst"));
  // Messages from reading the bitmap list are shown before the dialog opens.
  ShowMessages(host.services(), bitmaps.messages);
  TestFormatDlg dialog(formats, bitmaps.lines, installation.OpenDialogFolder(),
                       installation.InstallFile("dDflt.shw"), host.services(),
                       DialogEnterMode(host), host.window());
  dialog.exec();
  // Formats read from a file stay after Cancel: closing must ask to save.
  if (formats != before) host.SetModified();
  host.Redraw();
}

int SheetForm(SheetViewHost& host) {
  // The stored header text is parsed as a number. The form commands compare it against 0 and 1.
  return static_cast<int>(
      ParseLong(host.document().data.Header(header::kSheetForm)));
}

// Another form lays the pages out anew: page 1. The form already shown
// changes nothing, not even the page.
void SetSheetForm(SheetViewHost& host, int form) {
  if (SheetForm(host) == form) return;
  // Any form other than 0 is stored as "1". If the header holds 2, neither command shows as
  // checked and choosing either one writes.
  host.document().data.SetHeader(header::kSheetForm, form == 0 ? "0" : "1");
  host.page_cursor().SetCurrentPage(1);
  // The form is stored with the sheet: leaving without saving must ask.
  host.SetModified();
  host.Redraw();
}

CommandState FormState(SheetViewHost& host, int form) {
  // Both form commands are always enabled; the one matching the stored form shows as checked.
  return {true, SheetForm(host) == form};
}

}  // namespace

void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host) {
  RegisterSheetViewCommands(table, host, QtPrintDialogs());
}

void RegisterSheetViewCommands(CommandTable& table, SheetViewHost& host,
                               PrintDialogs dialogs) {
  // The print commands are registered first, then the view's own handlers. kForm1 stands for form
  // 0 and kForm2 for form 1.
  RegisterPrintCommands(table, host, host.page_source(), std::move(dialogs),
                        SheetPrintCommands());
  using namespace sheet_command;
  auto* h = &host;
  table.SetHandler(kFonts, [h] { Fonts(*h); });
  table.SetHandler(kPageFooter, [h] { PageFooter(*h); });
  table.SetHandler(sht_command::kTestFormats, [h] { TestFormats(*h); });
  table.SetHandler(kForm1, [h] { SetSheetForm(*h, 0); });
  table.SetHandler(kForm2, [h] { SetSheetForm(*h, 1); });
  table.SetUpdate(kForm1, [h] { return FormState(*h, 0); });
  table.SetUpdate(kForm2, [h] { return FormState(*h, 1); });
}

bool HandleSheetKey(SheetViewHost& host, int qt_key, int /*qt_modifiers*/) {
  // Modifiers are ignored, so a key pages the same with or without them.
  return HandlePageKey(host, host.page_source(), qt_key);
}

}  // namespace farn6
