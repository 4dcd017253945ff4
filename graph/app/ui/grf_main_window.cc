#include "graph/app/ui/grf_main_window.h"

#include <QStringList>
#include <algorithm>

#include "common/qt/qt_text.h"
#include "common/text/common_string_ids.h"
#include "common/text/string_table.h"
#include "common/ui/page_view.h"
#include "common/ui/qt_ui_services.h"
#include "common/ui/show_messages.h"
#include "graph/app/chart_results.h"
#include "graph/app/graph_page.h"
#include "graph/app/ui/grf_commands.h"
#include "graph/gather/regather.h"
#include "graph/model/grf_string_ids.h"
#include "graph/soilchart/graph_items_file.h"

namespace farn6 {

namespace {

namespace fs = std::filesystem;

// The window title is the first field of the document template string.
QString TemplateWindowTitle() {
  const std::string& text = LoadString(common_string::kDocumentTemplate);
  return FromUtf8(text.substr(0, text.find('\n')));
}

FrameSpec GrfFrameSpec(const GrfWindowOptions& options) {
  FrameSpec desc;
  desc.app_title = FromUtf8(LoadString(common_string::kAppTitle));
  desc.window_title = TemplateWindowTitle();
  desc.idle_message = FromUtf8(LoadString(grf_string::kIdlePrompt));
  desc.drop_suffixes = {"gfd", "gfs", "gfh"};
  desc.recent_settings_file = options.recent_settings_file;
  return desc;
}

// A Qt file-dialog filter from (description, "*.a;*.b") pairs.
std::string QtFilter(const std::vector<FileFilter>& filters) {
  QStringList parts;
  for (const auto& [description, patterns] : filters) {
    QStringList globs = FromUtf8(patterns).split(';', Qt::SkipEmptyParts);
    parts << FromUtf8(description) + " (" + globs.join(' ') + ")";
  }
  return parts.join(";;").toStdString();
}

PrintCommandSpec GrfPrintCommands() {
  using namespace grf_command;
  PrintCommandSpec commands;
  commands.previous_page = kPreviousPage;
  commands.next_page = kNextPage;
  commands.print_setup = kPrintSetup;
  commands.print = kPrint;
  commands.print_preview = kPrintPreview;
  commands.export_pdf = kExportPdf;
  commands.untitled_pdf = "Grf.pdf";
  commands.save_failed_string = grf_string::kPathNotSaved;
  commands.pdf = GraphExportOptions();
  commands.first_page_after_print = true;
  return commands;
}

}  // namespace

const char GrfMainWindow::kCaption[] = "土性図2［グラフ］Grf6";

GrfWindowParts::GrfWindowParts(UiServices* services)
    : ui_services_ptr_(services),
      graph_pages_(document_, installation_.settings, installation_.fonts,
                   [this] { return printer_owner_.paper(); }) {
  if (!ui_services_ptr_) {
    own_services_ = std::make_unique<QtUiServices>(
        FromUtf8(LoadString(common_string::kAppTitle)));
    ui_services_ptr_ = own_services_.get();
  }
  graph_pages_.set_installation(&installation_);
}

GrfWindowParts::~GrfWindowParts() = default;

GrfMainWindow::GrfMainWindow(GrfWindowOptions options, QWidget* parent)
    : GrfWindowParts(options.services),
      MainWindowBase(command_table_, *ui_services_ptr_, GrfFrameSpec(options),
                     parent) {
  if (own_services_) own_services_->set_parent(this);
  installation_.context.seed_content = options.seed_content;
  setWindowIcon(ProgramIcon());
  setWindowTitle(QString::fromUtf8(kCaption));

  view_ = new PageView(this);
  view_->setObjectName(QString::number(framework_id::kPaneFirst));
  view_->SetPaintCallback(
      [this](QPainter& painter, double dpi_x, double dpi_y) {
        // The file dialog can replace the boring layers without a
        // gathering; the analysis is cheap and idempotent.
        installation_.AnalyseSoilNames(document_.tables.soil);
        graph_pages_.PaintPage(painter, ShownPage(),
                               {dpi_x, dpi_y, /*printing=*/false});
      });
  graph_pages_.SetSoilChartScreen(&soil_pages_);
  view_->SetKeyCallback([this](int key, int /*modifiers*/) {
    if (document_.kind == ChartKind::kSoilChart) {
      if (!SoilChartPageKey(key)) return false;
      RefreshCommands();
      return true;
    }
    // The scatter plot and the histogram have one page, so their keys
    // only bring the page back to 1.
    if (!HandlePageKey(*this, graph_pages_, key)) return false;
    RefreshCommands();
    return true;
  });
  setCentralWidget(view_);

  RegisterCommands(std::move(options.print_dialogs));
  BuildFrame(GrfMenus(), GrfToolBar());
  Redraw();
}

GrfMainWindow::~GrfMainWindow() = default;

void GrfMainWindow::RegisterCommands(
    std::optional<PrintDialogs> print_dialogs) {
  for (const CommandSpec& desc : GrfCommandSpecs()) command_table_.Add(desc);
  RegisterPrintCommands(
      command_table_, *this, graph_pages_,
      print_dialogs ? std::move(*print_dialogs) : QtPrintDialogs(),
      GrfPrintCommands());
  RegisterChartCommands();
  RegisterInstallationCommands(command_table_, installation_host_,
                               GrfInstallationCommands());
  RegisterGraphSettingsCommands(command_table_, *this);
  RegisterChartDataCommands(command_table_, *this);
  RegisterPlotItemsCommands(command_table_, *this);
  RegisterSoilChartCommands(command_table_, *this);
  MarkChangesOfDocumentCommands();
}

void GrfMainWindow::MarkChangesOfDocumentCommands() {
  using namespace grf_command;
  for (int id : {kScaleFormat, kGraphItems, kSoilChartFiles, kSoilChartFooter,
                 kScatterItems, kScatterFiles, kScatterFooter, kHistogramItems,
                 kHistogramFiles, kHistogramFooter}) {
    std::function<void()> run = command_table_.Handler(id);
    if (!run) continue;
    command_table_.SetHandler(id, [this, run] {
      // A copy is cheap beside a dialog, and it catches every change,
      // including the buttons that change the tables before OK.
      const GraphTables before = document_.tables;
      run();
      if (!(document_.tables.soil == before.soil &&
            document_.tables.scatter == before.scatter &&
            document_.tables.histogram == before.histogram))
        document_.modified = true;
      RefreshModifiedMark();
    });
  }
}

void GrfMainWindow::RegisterChartCommands() {
  using namespace grf_command;
  const std::pair<int, ChartKind> kinds[] = {
      {kSoilChart, ChartKind::kSoilChart},
      {kScatter, ChartKind::kScatter},
      {kHistogram, ChartKind::kHistogram}};
  for (const auto& [id, kind] : kinds) {
    command_table_.SetHandler(id, [this, kind] { ShowChart(kind); });
    command_table_.SetUpdate(id, [this, kind] {
      return CommandState{true, document_.kind == kind};
    });
  }
  // The page buttons serve the soil chart, and only where there is a page
  // to go to; the other charts are one page.
  const auto soil_paging = [this] {
    return ComputeSoilChartPaging(document_.tables.soil);
  };
  const auto paged = [this] {
    return !pages_.printing() && document_.kind == ChartKind::kSoilChart;
  };
  command_table_.SetHandler(kPreviousPage, [this] {
    if (MoveSoilChartPage(/*next=*/false, PageMove::kButton)) RefreshCommands();
  });
  command_table_.SetHandler(kNextPage, [this] {
    if (MoveSoilChartPage(/*next=*/true, PageMove::kButton)) RefreshCommands();
  });
  command_table_.SetUpdate(kPreviousPage, [this, paged, soil_paging] {
    return CommandState{paged() && soil_pages_.CanPrevious(soil_paging()),
                        false};
  });
  command_table_.SetUpdate(kNextPage, [this, paged, soil_paging] {
    return CommandState{paged() && soil_pages_.CanNext(soil_paging()), false};
  });
}

bool GrfMainWindow::MoveSoilChartPage(bool next, PageMove move) {
  if (pages_.printing()) return false;
  if (document_.kind != ChartKind::kSoilChart) {
    // One page: the commands only bring it back to 1.
    pages_.SetCurrentPage(1);
    Redraw();
    return false;
  }
  const SoilChartPaging paging = ComputeSoilChartPaging(document_.tables.soil);
  const bool moved =
      next ? soil_pages_.Next(paging, move) : soil_pages_.Previous(paging);
  pages_.SetCurrentPage(soil_pages_.page());
  Redraw();
  return moved;
}

bool GrfMainWindow::SoilChartPageKey(int qt_key) {
  if (pages_.printing()) return false;
  switch (qt_key) {
    case Qt::Key_PageUp:
    case Qt::Key_Up:
      MoveSoilChartPage(/*next=*/false, PageMove::kKey);
      return true;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
      MoveSoilChartPage(/*next=*/true, PageMove::kKey);
      return true;
    default:
      return false;
  }
}

bool GrfMainWindow::Start(const QString& path) {
  bool ok = true;
  if (path.isEmpty()) {
    NewDocument();
  } else {
    ok = LoadDocument(path);
    if (ok) NoteDocumentPath(path);
  }
  // An opened file shows its name; otherwise the program's caption.
  if (!ok || path.isEmpty()) setWindowTitle(QString::fromUtf8(kCaption));
  RefreshCommands();
  return ok;
}

void GrfMainWindow::Redraw() {
  const PaperMm paper = graph_pages_.Paper();
  view_->SetPaperSizeMm(paper.width, paper.height);
  view_->viewport()->update();
  ShowPageNumber(ShownPage(), graph_pages_.PageCount());
}

int GrfMainWindow::ShownPage() const {
  // The cursor keeps a soil chart's page while another chart is shown, so
  // that switching back finds it; a chart of fewer pages shows its last.
  return std::clamp(pages_.current_page(), 1,
                    std::max(1, graph_pages_.PageCount()));
}

int GrfMainWindow::paper_width_mm() {
  return printer_owner_.printer_paper().width_mm;
}

int GrfMainWindow::paper_height_mm() {
  return printer_owner_.printer_paper().height_mm;
}

double GrfMainWindow::frame_bottom_mm(ChartKind kind) {
  return FooterReferenceY(document_.tables, kind);
}

void GrfMainWindow::ShowChart(ChartKind kind) {
  // The page stays: switching back shows the same page again.
  document_.kind = kind;
  Redraw();
  RefreshCommands();
}

void GrfMainWindow::DataGathered(ChartKind kind) {
  Messages messages;
  // The gathering refilled the boring layers.
  if (kind == ChartKind::kSoilChart)
    installation_.AnalyseSoilNames(document_.tables.soil);
  if (kind == ChartKind::kScatter)
    messages =
        ComputeScatterResults(document_.tables.scatter, installation_.settings);
  else if (kind == ChartKind::kHistogram)
    messages = ComputeHistogramResults(document_.tables.histogram,
                                       installation_.settings);
  // Even the same data again: the chart was made anew.
  document_.modified = true;
  ShowChart(kind);
  ShowMessages(services(), messages);
}

void GrfMainWindow::Regather(ChartKind kind) {
  SheetSource source;
  source.document_folder = document_folder();
  const RegatherResult result = farn6::Regather(document_.tables, kind, source);
  ShowMessages(services(), result.messages);
  if (result.gathered)
    DataGathered(kind);
  else
    Redraw();
}

void GrfMainWindow::SoilChartPagingChanged() {
  soil_pages_.ShowFirstPage(
      ComputeSoilChartPaging(document_.tables.soil).start);
  pages_.SetCurrentPage(soil_pages_.page());
  Redraw();
  RefreshCommands();
}

void GrfMainWindow::DocumentUpdated(const Messages& messages) {
  Messages all = messages;
  const Messages loaded = installation_.LoadSettings(/*force=*/false);
  all.insert(all.end(), loaded.begin(), loaded.end());
  // A new chart gets the factory graph items; an opened one keeps its own.
  const Messages items = LoadDefaultGraphItems(
      installation_.InstallFile(kDefaultSoilChartFile), document_.tables.soil,
      /*always=*/false);
  all.insert(all.end(), items.begin(), items.end());
  installation_.FillChartDefaults(document_.tables.soil);
  document_.ApplyLayoutDefaults();
  installation_.AnalyseSoilNames(document_.tables.soil);
  pages_.Reset(graph_pages_.PageCount());
  soil_pages_.DocumentUpdated();
  ShowMessages(services(), all);
  Redraw();
  UpdateFrameTitle();
}

QString GrfMainWindow::DocumentPath() const {
  return FromUtf8(document_.path.string());
}

void GrfMainWindow::NewDocument() {
  document_.New();
  DocumentUpdated({});
}

void GrfMainWindow::OpenDocumentCommand() {
  FileDialogSpec desc;
  desc.title = "開く";
  desc.folder = document_.OpenStartFolder();
  desc.filter = QtFilter(GraphOpenFilters(document_.kind));
  const auto chosen = services().OpenFileName(desc);
  if (!chosen) return;
  GraphDocumentResult result = document_.Open(*chosen);
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return;
  }
  DocumentUpdated(result.messages);
  NoteDocumentPath(FromUtf8(result.path.string()));
}

bool GrfMainWindow::LoadDocument(const QString& path) {
  GraphDocumentResult result =
      document_.LoadFromFrameworkPath(fs::path(path.toStdString()));
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return false;
  }
  DocumentUpdated(result.messages);
  return true;
}

bool GrfMainWindow::SaveDocument() {
  GraphDocumentResult result = document_.Save();
  if (result.needs_save_as) return SaveDocumentAs();
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return false;
  }
  NoteDocumentPath(FromUtf8(result.path.string()));
  RefreshCommands();
  return true;
}

bool GrfMainWindow::SaveDocumentAs() {
  FileDialogSpec desc;
  desc.title = "名前を付けて保存";
  if (!document_.path.empty()) {
    desc.folder = document_.path.parent_path();
    desc.file_name = document_.path.filename().string();
  }
  desc.filter = QtFilter(GraphSaveFilters(document_.kind));
  // Lets the chooser confirm overwriting the name that is really written.
  desc.default_suffix = std::string(GraphExtension(document_.kind));
  const auto chosen = services().SaveFileName(desc);
  if (!chosen) return false;
  GraphDocumentResult result = document_.SaveAs(*chosen);
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return false;
  }
  NoteDocumentPath(FromUtf8(result.path.string()));
  RefreshCommands();
  return true;
}

}  // namespace farn6
