/*
 * Connects the two delivery commands to a DeliveryHost. Reading asks to save, picks a boring file,
 * and finds its summary or asks for one. A DeliveryReader then fills a cleared copy of the current
 * sheet, and that copy replaces the document only when the reader succeeds. Writing picks a
 * folder, confirms writing into a non-empty one, and writes the current sheet through
 * WriteDelivery. Both show errors as messages and otherwise end with the report dialog.
 */
#include "sheet/delivery/ui/delivery_commands.h"

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/delivery/delivery_import.h"
#include "sheet/delivery/delivery_write_string_ids.h"
#include "sheet/delivery/delivery_writer.h"
#include "sheet/delivery/ui/delivery_report_dlg.h"
#include "sheet/delivery/ui/summary_pdf.h"

#ifndef FARN6_VERSION
#define FARN6_VERSION "6.3"
#endif

namespace farn6 {

namespace fs = std::filesystem;
namespace ids = delivery_write_string;

namespace {

constexpr char kXmlFilter[] = "電子納品XML (*.XML *.xml);;すべて(*)";

// The dialog is modal, so this returns only once the user closes it.
void ShowReport(DeliveryHost& host, const Messages& lines) {
  DeliveryReportDlg dialog(lines, host.services(), host.window());
  dialog.exec();
}

// The name the report gives the sheet: its file name, or "無題".
std::string SheetName(const SheetDocument& document) {
  if (!document.path.empty()) return document.path.filename().string();
  return LoadString(common_string::kUntitled);
}

void ReadDelivery(DeliveryHost& host, const DeliveryReader& reader) {
  if (!host.AskToSaveChanges()) return;
  FileDialogSpec desc;
  desc.title = "ボーリング交換用データ";
  desc.filter = kXmlFilter;
  const std::optional<fs::path> boring = host.services().OpenFileName(desc);
  if (!boring) return;
  // The summary the delivery's folders and index files pair it with.
  std::optional<fs::path> summary = FindSoilTestSummary(*boring).path;
  // The question is asked only when no summary was found. A No, or a cancelled file dialog, leaves
  // summary empty, and the boring file is then read alone.
  if (!summary &&
      host.services().Message(Utf8ToCp932(LoadString(ids::kChooseSummary)),
                              Buttons::kYesNo,
                              MessageIcon::kQuestion) == Answer::kYes) {
    desc.title = "土質試験結果一覧表データ";
    // The same desc is reused, so the XML filter stays and the dialog opens in the boring file's
    // folder.
    desc.folder = boring->parent_path();
    summary = host.services().OpenFileName(desc);
  }
  // A new sheet as New makes it, filled only when the file is accepted.
  SheetDocument& document = host.document();
  // Working on a copy keeps the open sheet unchanged when the reader refuses the file.
  SheetData sheet = document.data;
  sheet.ClearForNewSheet();
  const DeliveryReadResult result = reader(*boring, summary, sheet);
  if (!result.ok) {
    ShowMessages(host.services(), result.errors);
    return;
  }
  // The copy is moved in only after success, and only then is the host told.
  document.data = std::move(sheet);
  host.SheetReplaced();
  ShowReport(host, result.report);
}

void WriteDeliveryCommand(DeliveryHost& host, const fs::path& dtd_folder) {
  FileDialogSpec desc;
  desc.title = "電子納品XMLの書き出し";
  if (!host.document().path.empty())
    desc.folder = host.document().path.parent_path();
  const std::optional<fs::path> folder = host.services().ChooseFolder(desc);
  if (!folder) return;
  // Any answer but Yes to the non-empty-folder question cancels before anything is written.
  if (IsNonEmptyFolder(*folder) &&
      host.services().Message(
          Utf8ToCp932(FormatString(ids::kFolderNotEmpty, folder->string())),
          Buttons::kYesNo, MessageIcon::kQuestion) != Answer::kYes) {
    return;
  }
  const SheetData& data = host.document().data;
  DeliveryOptions options;
  options.dtd_folder = dtd_folder;
  options.software = std::string("sht ") + FARN6_VERSION;
  // There is one sheet, so the index is ignored. The data is captured by reference and stays valid
  // through WriteDelivery.
  options.summary_pdf = [&](size_t) {
    return SummaryPdfBytes(data, host.installation());
  };
  const DeliveryResult result =
      WriteDelivery({{SheetName(host.document()), &data}}, *folder, options);
  if (!result.ok) {
    ShowMessages(host.services(), result.errors);
    return;
  }
  ShowReport(host, result.report);
}

// The delivery readers, composing pattern codes from the installation's
// JACIC soil names as the layer dialog does.
DeliveryReader InstallationReader(SheetInstallation& installation) {
  // The reader keeps a reference to the installation, so the installation must outlive the
  // registered handlers.
  return [&installation](const fs::path& boring,
                         const std::optional<fs::path>& summary,
                         SheetData& sheet) {
    const DeliveryImport made = ImportDelivery(
        boring, summary, installation.jacic_soil_names.bitmap, sheet);
    DeliveryReadResult result;
    result.ok = made.ok;
    // ImportDelivery gives plain text, which is wrapped as literal messages for the dialogs.
    if (!made.ok) result.errors.push_back(Message::Literal(made.error));
    for (const std::string& line : made.report.Lines())
      result.report.push_back(Message::Literal(line));
    return result;
  };
}

}  // namespace

void RegisterDeliveryCommands(CommandTable& table, DeliveryHost& host,
                              const fs::path& dtd_folder,
                              DeliveryReader reader) {
  // Each handler keeps its own copy of reader and dtd_folder, but only a reference to host.
  if (!reader) reader = InstallationReader(host.installation());
  table.SetHandler(delivery_command::kRead,
                   [&host, reader] { ReadDelivery(host, reader); });
  table.SetHandler(delivery_command::kWrite, [&host, dtd_folder] {
    WriteDeliveryCommand(host, dtd_folder);
  });
}

}  // namespace farn6
