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
#include "sheet/app/sheet_document.h"
#include "sheet/app/sheet_installation.h"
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
  std::optional<SheetPrintDialogs> print_dialogs;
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
};

class ShtMainWindow : private ShtWindowParts,
                      public MainWindowBase,
                      public SheetViewHost {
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

  // SheetViewHost
  SheetDocument& document() override { return document_; }
  SheetInstallation& installation() override { return installation_; }
  UiServices& services() override { return *ui_services_ptr_; }
  QWidget* window() override { return this; }
  int current_page() const override { return current_page_; }
  void SetCurrentPage(int page) override { current_page_ = page; }
  void Redraw() override;
  void SetModified() override;

  // The commands of this window that open dialogs.
  void RunSetup();
  void RunKeyBehaviour();
  void RunHelp();
  void RunAbout();

 protected:
  bool DocumentModified() const override;
  QString DocumentPath() const override;
  void NewDocument() override;
  void OpenDocumentCommand() override;
  bool LoadDocument(const QString& path) override;
  bool SaveDocument() override;
  bool SaveDocumentAs() override;

 private:
  void RegisterCommands(std::optional<SheetPrintDialogs> print_dialogs);
  void SetSheetForm(int form);
  int SheetForm() const;
  // After New, Open and loads: page 1, the paper, messages, repaint.
  void DocumentUpdated(const Messages& messages);

  PageView* view_ = nullptr;
  int current_page_ = 1;
};

}  // namespace farn6

#endif  // FARN6_SHEET_APP_UI_SHT_MAIN_WINDOW_H_
