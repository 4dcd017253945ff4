#include "sheet/app/ui/sht_main_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "common/qt/qt_text.h"
#include "common/text/common_string_ids.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "common/ui/page_view.h"
#include "common/ui/qt_ui_services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/model/column_assignment.h"

namespace farn6 {

namespace {

namespace fs = std::filesystem;

// The window title is the first field of the document template string.
QString TemplateWindowTitle() {
  const std::string& text = LoadString(common_string::kDocumentTemplate);
  return FromUtf8(text.substr(0, text.find('\n')));
}

FrameSpec ShtFrameSpec(const ShtWindowOptions& options) {
  FrameSpec desc;
  desc.app_title = FromUtf8(LoadString(common_string::kAppTitle));
  desc.window_title = TemplateWindowTitle();
  desc.idle_message = QString::fromUtf8(ShtMainWindow::kViewPrompt);
  desc.drop_suffixes = {"shw", "jsf"};
  desc.recent_settings_file = options.recent_settings_file;
  return desc;
}

fs::path ToPath(const QString& path) { return fs::path(path.toStdString()); }

}  // namespace

const char ShtMainWindow::kStartCaption[] = "土性図1［データシート］Sht 6";
const char ShtMainWindow::kViewPrompt[] =
    "PageUp(RollUp), PageDown(RollDown) または↑↓ｷｰで改ページ";

ShtWindowParts::ShtWindowParts(UiServices* services)
    : ui_services_ptr_(services),
      sheet_pages_(document_.data, installation_.sys, installation_.fonts,
                   [this] { return printer_owner_.paper(); }) {
  if (!ui_services_ptr_) {
    own_services_ = std::make_unique<QtUiServices>(
        FromUtf8(LoadString(common_string::kAppTitle)));
    ui_services_ptr_ = own_services_.get();
  }
}

ShtWindowParts::~ShtWindowParts() = default;

ShtMainWindow::ShtMainWindow(ShtWindowOptions options, QWidget* parent)
    : ShtWindowParts(options.services),
      MainWindowBase(command_table_, *ui_services_ptr_, ShtFrameSpec(options),
                     parent) {
  if (own_services_) own_services_->set_parent(this);
  installation_.context.seed_content = options.seed_content;
  setWindowIcon(ProgramIcon());
  setWindowTitle(QString::fromUtf8(kStartCaption));

  view_ = new PageView(this);
  view_->setObjectName(QString::number(framework_id::kPaneFirst));
  view_->SetPaintCallback(
      [this](QPainter& painter, double dpi_x, double dpi_y) {
        sheet_pages_.PaintPage(painter, pages_.current_page(),
                               {dpi_x, dpi_y, /*printing=*/false});
      });
  view_->SetKeyCallback([this](int key, int modifiers) {
    if (!HandleSheetKey(*this, key, modifiers)) return false;
    RefreshCommands();  // the page buttons follow the page
    ShowPageStatus();
    return true;
  });
  setCentralWidget(view_);

  RegisterCommands(std::move(options.print_dialogs));
  BuildFrame(ShtMenus(), ShtToolBar());
  Redraw();
}

ShtMainWindow::~ShtMainWindow() = default;

void ShtMainWindow::RegisterCommands(
    std::optional<PrintDialogs> print_dialogs) {
  for (const CommandSpec& desc : ShtCommandSpecs()) command_table_.Add(desc);
  if (print_dialogs) {
    RegisterSheetViewCommands(command_table_, *this, std::move(*print_dialogs));
  } else {
    RegisterSheetViewCommands(command_table_, *this);
  }
  RegisterInstallationCommands(command_table_, installation_host_,
                               ShtInstallationCommands());
  RegisterEntryCommands(command_table_, *this);
  RegisterRegistryCommands(command_table_, *this);
  RegisterDeliveryCommands(command_table_, *this,
                           installation_.context.seed_content / "Dtd");
}

bool ShtMainWindow::Start(const QString& path) {
  bool ok = true;
  if (path.isEmpty()) {
    NewDocument();
  } else {
    ok = LoadDocument(path);
    if (ok) NoteDocumentPath(path);
  }
  // A new sheet shows the start-up caption until the document next
  // changes; an opened file shows its name at once. Either way a change
  // shows its mark.
  if (!ok || path.isEmpty())
    setWindowTitle(QString::fromUtf8(kStartCaption) + "[*]");
  RefreshCommands();
  return ok;
}

void ShtMainWindow::Redraw() {
  const PaperMm paper = sheet_pages_.Paper();
  view_->SetPaperSizeMm(paper.width, paper.height);
  view_->viewport()->update();
  ShowPageStatus();
}

void ShtMainWindow::ShowPageStatus() {
  ShowPageNumber(pages_.current_page(), sheet_pages_.PageCount());
  // A sample in no column prints nowhere; say so where the pages are
  // counted.
  const int unplaced = UnplacedSampleCount(document_.data);
  if (unplaced > 0 && page_pane()) {
    page_pane()->setText(
        page_pane()->text() + "  " +
        FromUtf8(FormatMessage(LoadString(sht_string::kSamplesNotShown),
                               std::to_string(unplaced))));
  }
}

void ShtMainWindow::SetModified() {
  document_.modified = true;
  RefreshModifiedMark();
}

void ShtMainWindow::SheetReplaced() {
  // Read from a delivery: a new sheet that is not saved anywhere yet.
  document_.path.clear();
  document_.modified = true;
  DocumentUpdated(document_.LoadSettings(false));
  RefreshModifiedMark();
}

void ShtMainWindow::DocumentUpdated(const Messages& messages) {
  pages_.SetCurrentPage(1);
  ShowMessages(services(), messages);
  Redraw();
  UpdateFrameTitle();
}

bool ShtMainWindow::DocumentModified() const { return document_.modified; }

QString ShtMainWindow::DocumentPath() const {
  return FromUtf8(document_.path.string());
}

void ShtMainWindow::NewDocument() { DocumentUpdated(document_.New()); }

void ShtMainWindow::OpenDocumentCommand() {
  FileDialogSpec desc;
  desc.title = "開く";
  desc.folder = installation_.OpenDialogFolder();
  desc.filter = "土性図1データシート(*.shw);;旧Ver.2形式(d*.jsf);;すべて(*)";
  desc.default_suffix = "shw";
  // The sheet is not marked modified here: a cancelled or refused choice
  // changes nothing, and a false mark would ask to save unchanged work.
  const auto chosen = services().OpenFileName(desc);
  if (!chosen) return;
  DocumentResult result = document_.Open(*chosen);
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return;
  }
  DocumentUpdated(result.messages);
  NoteDocumentPath(FromUtf8(result.path.string()));
}

bool ShtMainWindow::LoadDocument(const QString& path) {
  const bool was_modified = document_.modified;
  DocumentResult result = document_.LoadFromFrameworkPath(ToPath(path));
  if (!result.ok) {
    // A refused file changes nothing, not even the modified flag.
    document_.modified = was_modified;
    ShowMessages(services(), result.messages);
    return false;
  }
  DocumentUpdated(result.messages);
  return true;
}

bool ShtMainWindow::SaveDocument() {
  DocumentResult result = document_.Save();
  if (result.needs_save_as) return SaveDocumentAs();
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return false;
  }
  UpdateFrameTitle();
  RefreshCommands();
  return true;
}

bool ShtMainWindow::SaveDocumentAs() {
  FileDialogSpec desc;
  desc.title = "名前を付けて保存";
  if (!document_.path.empty()) {
    desc.folder = document_.path.parent_path();
    // An old version-2 file is saved as a .shw beside it.
    fs::path name = document_.path.filename();
    if (!document_.SaveGoesToDocumentPath()) name.replace_extension(".shw");
    desc.file_name = name.string();
  }
  desc.filter = "土性図1 データシート(*.shw);;すべて(*)";
  // Lets the chooser confirm overwriting the name that is really written.
  desc.default_suffix = "shw";
  const auto chosen = services().SaveFileName(desc);
  if (!chosen) return false;
  DocumentResult result = document_.SaveAs(*chosen);
  if (!result.ok) {
    ShowMessages(services(), result.messages);
    return false;
  }
  NoteDocumentPath(FromUtf8(result.path.string()));
  RefreshCommands();
  return true;
}

}  // namespace farn6
