// The graph program's main window: the chart shown in the page view, every
// command of the program, the document commands of the graph document, the
// chart-kind switch and paging, and the set-up, key-behaviour, help and
// about dialogs. The settings dialogs reach it through GraphSettingsHost,
// the file dialogs through ChartDataHost, the plots' items dialogs through
// PlotItemsHost, the soil chart's dialogs through SoilChartHost.
#ifndef FARN6_GRAPH_APP_UI_GRF_MAIN_WINDOW_H_
#define FARN6_GRAPH_APP_UI_GRF_MAIN_WINDOW_H_

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/ui/command_table.h"
#include "common/ui/main_window_base.h"
#include "common/ui/print/page_cursor.h"
#include "common/ui/print/print_commands.h"
#include "common/ui/print/printer_owner.h"
#include "graph/app/graph_document.h"
#include "graph/app/ui/graph_page_source.h"
#include "graph/app/ui/grf_installation_host.h"
#include "graph/gather/ui/chart_data_host.h"
#include "graph/scatter/ui/plot_items_commands.h"
#include "graph/settings/graph_installation.h"
#include "graph/settings/ui/graph_settings_host.h"
#include "graph/soilchart/soil_chart_paging.h"
#include "graph/soilchart/ui/soil_chart_commands.h"

namespace farn6 {

class PageView;
class QtUiServices;

struct GrfWindowOptions {
  UiServices* services = nullptr;  // null: the desktop's dialogs
  QString recent_settings_file;    // empty: the user's settings
  // Default content that fills what the installation folder lacks.
  std::filesystem::path seed_content;
  // Print, preview and printer set-up; unset: Qt's dialogs.
  std::optional<PrintDialogs> print_dialogs;
};

// Owns what the window base refers to, so it exists before the base.
struct GrfWindowParts {
  explicit GrfWindowParts(UiServices* services);
  ~GrfWindowParts();
  std::unique_ptr<QtUiServices> own_services_;
  UiServices* ui_services_ptr_;
  CommandTable command_table_;
  GraphInstallation installation_;
  GraphDocument document_{installation_.context};
  PrinterOwner printer_owner_;
  GraphPageSource graph_pages_;
};

class GrfMainWindow : private GrfWindowParts,
                      public MainWindowBase,
                      public PrintHost,
                      public GraphSettingsHost,
                      public ChartDataHost,
                      public PlotItemsHost,
                      public SoilChartHost {
 public:
  // "土性図2［グラフ］Grf6": the caption until a document is named.
  static const char kCaption[];

  explicit GrfMainWindow(GrfWindowOptions options = {},
                         QWidget* parent = nullptr);
  ~GrfMainWindow() override;

  // Start-up: an empty path makes a new document, otherwise the file is
  // loaded as from the recent-file list. False when the file was refused.
  bool Start(const QString& path);

  PageView* page_view() const { return view_; }
  CommandTable& command_table() { return command_table_; }
  GraphDocument& document() { return document_; }
  GraphInstallation& installation() override { return installation_; }
  const PageSource& page_source() const { return graph_pages_; }
  ChartKind chart_kind() const { return document_.kind; }
  int current_page() const { return pages_.current_page(); }
  // The page drawn and counted in the status bar: the current page within
  // the chart's pages.
  int ShownPage() const;
  void SetCurrentPage(int page) { pages_.SetCurrentPage(page); }

  // PrintHost and GraphSettingsHost
  UiServices& services() override { return *ui_services_ptr_; }
  QWidget* window() override { return this; }
  PageCursor& page_cursor() override { return pages_; }
  PrinterOwner& printer_owner() override { return printer_owner_; }
  std::filesystem::path document_file() override { return document_.path; }
  void Redraw() override;
  GraphSettings& settings() override { return installation_.settings; }
  bool SaveSettings() override { return installation_.SaveSettings(); }
  GraphFonts& fonts() override { return installation_.fonts; }
  bool SaveFont(int font_number) override {
    return installation_.SaveFont(font_number);
  }
  SoilChartTables& soil_chart() override { return document_.tables.soil; }
  int paper_width_mm() override;
  int paper_height_mm() override;
  double frame_bottom_mm(ChartKind kind) override;
  void ShowChart(ChartKind kind) override;
  std::string install_root() override {
    return installation_.location().Root();
  }
  // ChartDataHost
  GraphTables& tables() override { return document_.tables; }
  const InstallContext& install_context() override {
    return installation_.context;
  }
  void DataGathered(ChartKind kind) override;
  std::filesystem::path document_folder() override {
    return document_.path.parent_path();
  }
  // PlotItemsHost
  ScatterTables& scatter_tables() override { return document_.tables.scatter; }
  HistogramTables& histogram_tables() override {
    return document_.tables.histogram;
  }
  void Regather(ChartKind kind) override;
  // SoilChartHost
  void SoilChartPagingChanged() override;
  // The soil chart's shown page top depth (m).
  double soil_chart_page_top() const { return soil_pages_.page_top(); }

 protected:
  // Changed by a dialog or a gathering since it was made, loaded or saved.
  bool DocumentModified() const override { return document_.modified; }
  QString DocumentPath() const override;
  void NewDocument() override;
  void OpenDocumentCommand() override;
  bool LoadDocument(const QString& path) override;
  bool SaveDocument() override;
  bool SaveDocumentAs() override;

 private:
  void RegisterCommands(std::optional<PrintDialogs> print_dialogs);
  void RegisterChartCommands();
  // The chart menus' dialogs mark the document changed when their OK (or
  // a gathering) changed its tables.
  void MarkChangesOfDocumentCommands();
  // After New, Open and loads: settings, page 1, messages, repaint.
  void DocumentUpdated(const Messages& messages);
  // The soil chart's page keys and buttons; true when the page changed.
  bool MoveSoilChartPage(bool next, PageMove move);
  // A key of the view while the soil chart is shown; false for other keys.
  bool SoilChartPageKey(int qt_key);

  PageView* view_ = nullptr;
  PageCursor pages_;
  // The soil chart's shown page and depth; `pages_` follows its number.
  SoilChartPageState soil_pages_;
  GrfInstallationHost installation_host_{
      document_, installation_, *ui_services_ptr_, this, [this] { Redraw(); }};
};

}  // namespace farn6

#endif  // FARN6_GRAPH_APP_UI_GRF_MAIN_WINDOW_H_
