// The data-sheet program's main window: the sheet's page view, every
// command of the program, the document commands of the sheet document, and
// the set-up, key-behaviour, help and about dialogs.
#ifndef FARN6_SHEET_APP_UI_SHT_MAIN_WINDOW_H_
#define FARN6_SHEET_APP_UI_SHT_MAIN_WINDOW_H_

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/ui/command_table.h"
#include "common/ui/main_window_base.h"
#include "common/ui/print/page_cursor.h"
#include "common/ui/print/printer_owner.h"
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/app/ui/sht_installation_host.h"
#include "sheet/delivery/ui/delivery_commands.h"
#include "sheet/entry/ui/entry_commands.h"
#include "sheet/registry/ui/registry_commands.h"
#include "sheet/view/ui/sheet_page_source.h"
#include "sheet/view/ui/sheet_view_commands.h"

namespace farn6 {

class PageView;
class QtUiServices;

struct ShtWindowOptions {
  UiServices* services = nullptr;  // null: the desktop's dialogs
  QString recent_settings_file;    // empty: the user's settings
  // Default content that fills what the installation folder lacks.
  std::filesystem::path seed_content;
  // Print, preview and printer set-up; unset: Qt's dialogs.
  std::optional<PrintDialogs> print_dialogs;
};

// Owns what the window base refers to, so it exists before the base.
struct ShtWindowParts {
  explicit ShtWindowParts(UiServices* services);
  ~ShtWindowParts();
  std::unique_ptr<QtUiServices> own_services_;
  UiServices* ui_services_ptr_;
  CommandTable command_table_;
  SheetInstallation installation_;
  SheetDocument document_{installation_};
  PrinterOwner printer_owner_;
  SheetPageSource sheet_pages_;
};

class ShtMainWindow : private ShtWindowParts,
                      public MainWindowBase,
                      public SheetViewHost,
                      public EntryHost,
                      public RegistryHost,
                      public DeliveryHost {
 public:
  // "土性図1［データシート］Sht 6": the caption until the first document
  // change after start-up.
  static const char kStartCaption[];
  static const char kViewPrompt[];

  explicit ShtMainWindow(ShtWindowOptions options = {},
                         QWidget* parent = nullptr);
  ~ShtMainWindow() override;

  // Start-up: an empty path makes a new sheet, otherwise the file is loaded
  // as from the recent-file list. False when the file was refused.
  bool Start(const QString& path);

  PageView* page_view() const { return view_; }
  CommandTable& command_table() { return command_table_; }

  // SheetViewHost, EntryHost, RegistryHost and DeliveryHost
  SheetDocument& document() override { return document_; }
  SheetInstallation& installation() override { return installation_; }
  const PageSource& page_source() override { return sheet_pages_; }
  UiServices& services() override { return *ui_services_ptr_; }
  QWidget* window() override { return this; }
  PageCursor& page_cursor() override { return pages_; }
  PrinterOwner& printer_owner() override { return printer_owner_; }
  std::filesystem::path document_file() override { return document_.path; }
  void Redraw() override;
  void SetModified() override;
  bool AskToSaveChanges() override { return SaveModified(); }
  void SheetReplaced() override;

  int current_page() const { return pages_.current_page(); }
  void SetCurrentPage(int page) { pages_.SetCurrentPage(page); }

 protected:
  bool DocumentModified() const override;
  QString DocumentPath() const override;
  void NewDocument() override;
  void OpenDocumentCommand() override;
  bool LoadDocument(const QString& path) override;
  bool SaveDocument() override;
  bool SaveDocumentAs() override;

 private:
  void RegisterCommands(std::optional<PrintDialogs> print_dialogs);
  // After New, Open and loads: page 1, the paper, messages, repaint.
  void DocumentUpdated(const Messages& messages);
  // The page shown and the page count, and the samples no page shows.
  void ShowPageStatus();

  PageView* view_ = nullptr;
  PageCursor pages_;
  ShtInstallationHost installation_host_{
      document_, installation_, *ui_services_ptr_, this, [this] { Redraw(); }};
};

}  // namespace farn6

#endif  // FARN6_SHEET_APP_UI_SHT_MAIN_WINDOW_H_
