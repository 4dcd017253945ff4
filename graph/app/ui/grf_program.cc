#include "graph/app/ui/grf_program.h"

#include <memory>

#include "common/text/message.h"
#include "common/ui/print/export_command.h"
#include "common/ui/print/printer_owner.h"
#include "graph/app/graph_document.h"
#include "graph/app/ui/graph_page_source.h"
#include "graph/settings/graph_installation.h"

namespace farn6 {

namespace {

constexpr const char* kExportUsage =
    "usage: grf --export OUT DOC [--page N] [--dpi N]\n"
    "  DOC: a .gfd, .gfs or .gfh graph document\n"
    "  OUT ending .pdf: every page (or page N) in one PDF at true size\n"
    "  OUT ending .png or .svg: one file a page, OUT-1.png, OUT-2.png ...\n";

// The document read as the window reads it, drawn on A4: the printer
// system stays out of a file that never goes near it.
struct GraphPagesFromFile {
  GraphPagesFromFile()
      : pages(document, installation.settings, installation.fonts, A4Paper) {
    pages.set_installation(&installation);
  }
  GraphInstallation installation;
  GraphDocument document{installation.context};
  GraphPageSource pages;
};

void AddTexts(const Messages& messages, std::vector<std::string>& texts) {
  for (const Message& m : messages) texts.push_back(MessageText(m));
}

OpenedPages OpenGraph(const std::filesystem::path& file,
                      const std::filesystem::path& seed_content) {
  OpenedPages opened;
  auto graph = std::make_shared<GraphPagesFromFile>();
  graph->installation.context.seed_content = seed_content;
  const GraphDocumentResult loaded =
      graph->document.LoadFromFrameworkPath(file);
  if (!loaded.ok) {
    AddTexts(loaded.messages, opened.refusal);
    return opened;
  }
  // The same installation folder, settings and fonts as the window.
  AddTexts(graph->installation.LoadSettings(/*force=*/false), opened.warnings);
  graph->installation.FillChartDefaults(graph->document.tables.soil);
  graph->installation.AnalyseSoilNames(graph->document.tables.soil);
  opened.pages = std::shared_ptr<const PageSource>(graph, &graph->pages);
  return opened;
}

}  // namespace

const char kGrfUsage[] =
    "usage:\n"
    "  grf [DOC]                          start the program, opening DOC "
    "(.gfd, .gfs or .gfh)\n"
    "  grf --export OUT DOC [--page N] [--dpi N]\n"
    "                                     OUT.pdf: every page in one PDF at "
    "true size;\n"
    "                                     OUT.png / OUT.svg: one file per page "
    "(OUT-1.png, ...)\n"
    "  grf --convert IN OUT               read IN and write it as Save As "
    "does\n"
    "                                     (OUT ends in the extension of IN's "
    "kind)\n"
    "  grf --info DOC                     the document's kind, files, "
    "variables and results\n"
    "                                     as JSON on standard output\n"
    "  grf --regather DOC [--out NEW]     read DOC's data sheets again and "
    "save it\n"
    "                                     (over DOC, or as NEW); exit 3 when "
    "a listed\n"
    "                                     file could not be read: DOC is "
    "kept, NEW lacks it\n"
    "  grf --new soil OUT.gfd SHEET.shw   the soil chart of one boring, "
    "gathered\n"
    "  grf --new scatter OUT.gfs --y VAR --x VAR [--log x|y|xy] SHEET.shw...\n"
    "                                     Y against X over up to 10 sheets, "
    "fitted\n"
    "  grf --new histogram OUT.gfh --var VAR [--from A --to B --step W] "
    "SHEET.shw...\n"
    "                                     classes of VAR (8 to 20 round ones "
    "without a range)\n"
    "                                     VAR: a number 0-53, a name or a "
    "symbol (7, 自然含水比,\n"
    "                                     wn, Ｎ値, N, 深度)\n"
    "  Outputs starting with \"-\" are refused; write ./-x for such a "
    "file.\n"
    "  grf --version | --help\n";

int RunGraphExportCommand(const std::vector<std::string>& args,
                          const std::function<void()>& prepare) {
  ExportProgram program;
  program.name = "grf";
  program.usage = kExportUsage;
  program.export_options = GraphExportOptions();
  program.open = [&prepare](const std::filesystem::path& file) {
    if (prepare) prepare();
    return OpenGraph(file, SeedContent());
  };
  return RunPageExport(program, args);
}

}  // namespace farn6
