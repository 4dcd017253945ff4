#include "sheet/view/ui/export_command.h"

#include <memory>

#include "common/text/message.h"
#include "common/ui/print/export_command.h"
#include "common/ui/print/printer_owner.h"
#include "sheet/app/sheet_document.h"
#include "sheet/view/ui/sheet_page_source.h"

namespace farn6 {

namespace {

constexpr const char* kUsage =
    "usage: sht --export OUT FILE.shw [--page N] [--dpi N] [--form 1|2]\n"
    "  OUT ending .pdf: every page (or page N) in one PDF at true size\n"
    "  OUT ending .png or .svg: one file a page, OUT-1.png, OUT-2.png ...\n";

// The sheet read as the window reads it, with the pages drawn from it, on
// A4: looking up the default printer would load the printer system for a
// file that never goes near it.
struct SheetPagesFromFile {
  explicit SheetPagesFromFile(int form)
      : pages(document.data, installation.sys, installation.fonts, A4Paper,
              form) {}
  SheetInstallation installation;
  SheetDocument document{installation};
  SheetPageSource pages;
};

void AddTexts(const Messages& messages, std::vector<std::string>& texts) {
  for (const Message& m : messages) texts.push_back(MessageText(m));
}

OpenedPages OpenSheet(const std::filesystem::path& sheet, int form) {
  OpenedPages opened;
  auto file = std::make_shared<SheetPagesFromFile>(form);
  // The same installation folder, settings and fonts as the window.
  AddTexts(file->document.LoadSettings(false), opened.warnings);
  const DocumentResult loaded = file->document.LoadFromFrameworkPath(sheet);
  if (!loaded.ok) {
    AddTexts(loaded.messages, opened.refusal);
    return opened;
  }
  AddTexts(loaded.messages, opened.warnings);
  opened.pages = std::shared_ptr<const PageSource>(file, &file->pages);
  return opened;
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& args,
                     const std::function<void()>& prepare) {
  int form = 0;  // the sheet's own
  ExportProgram program;
  program.name = "sht";
  program.usage = kUsage;
  program.export_options = SheetExportOptions();
  program.options.push_back(
      {"--form", [&form](std::optional<int> n) -> std::optional<std::string> {
         if (!n || (*n != 1 && *n != 2)) return "--form must be 1 or 2";
         form = *n;
         return std::nullopt;
       }});
  program.open = [&form, &prepare](const std::filesystem::path& sheet) {
    if (prepare) prepare();
    return OpenSheet(sheet, form);
  };
  return RunPageExport(program, args);
}

}  // namespace farn6
