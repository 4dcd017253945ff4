// The single-document main window of both programs, built from a
// CommandTable: menu bar, tool bar with drawn glyphs, five-pane status bar
// with command prompts, the recent-file list, dropped files, the caption
// and the save question before a document is dropped. The program supplies
// the document through the hooks below.
#ifndef FARN6_COMMON_UI_MAIN_WINDOW_BASE_H_
#define FARN6_COMMON_UI_MAIN_WINDOW_BASE_H_

#include <QMainWindow>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/tool_glyphs.h"

class QLabel;
class QMimeData;
class QMenu;
class QToolBar;

namespace farn6 {

class CommandTable;
class RecentFileList;
class UiServices;

// Command ids the framework itself handles.
namespace framework_id {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileRecent1 = 57616;  // .. 57619
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelp = 57670;
inline constexpr int kViewToolBar = 59392;    // also the tool bar's id
inline constexpr int kViewStatusBar = 59393;  // also the status bar's id
inline constexpr int kPaneFirst = 59648;      // the view
// Status-bar panes.
inline constexpr int kMessagePane = 0;
inline constexpr int kIndicatorKana = 59142;
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;
inline constexpr int kPagePane = 59143;  // "3/4": the page shown
}  // namespace framework_id

// The lock keys in an X11 key event's state.
struct X11LockState {
  bool caps = false;
  bool num = false;
};
X11LockState X11LocksOf(quint32 state);

struct MenuEntry {
  enum class Kind { kCommand, kSeparator, kSubmenu, kRecentFiles };
  Kind kind = Kind::kCommand;
  int id = 0;
  std::string title;  // UTF-8, submenus
  std::vector<MenuEntry> items;

  static MenuEntry Command(int id) { return {Kind::kCommand, id, {}, {}}; }
  static MenuEntry Separator() { return {Kind::kSeparator, 0, {}, {}}; }
  static MenuEntry Submenu(std::string title, std::vector<MenuEntry> items) {
    return {Kind::kSubmenu, 0, std::move(title), std::move(items)};
  }
  // The four recent-file entries, ids `first_id` .. `first_id` + 3; while
  // the list is empty the first shows its own (greyed) menu text.
  static MenuEntry RecentFiles(int first_id) {
    return {Kind::kRecentFiles, first_id, {}, {}};
  }
};

struct MenuSpec {
  std::string title;  // UTF-8, "&" marks the mnemonic
  std::vector<MenuEntry> items;
};

// id 0 is a separator.
struct ToolBarEntry {
  int id = 0;
  ToolGlyph glyph = ToolGlyph::kNone;
};

struct FrameSpec {
  QString app_title;             // message-box caption and the profile's name
  QString window_title;          // shown after the document title
  QString idle_message;          // the message pane when no prompt shows
  QStringList drop_suffixes;     // files that may be dropped ("shw", ...)
  QString recent_settings_file;  // empty: the user's settings
};

class MainWindowBase : public QMainWindow {
  Q_OBJECT

 public:
  MainWindowBase(CommandTable& commands, UiServices& services, FrameSpec desc,
                 QWidget* parent = nullptr);
  ~MainWindowBase() override;

  CommandTable& commands() { return commands_; }
  UiServices& ui_services() { return services_; }
  RecentFileList& recent_files() { return *recent_; }
  const FrameSpec& frame_spec() const { return spec_; }

  // The action of command `id` (objectName = id), or null.
  QAction* CommandAction(int id) const;
  QToolBar* tool_bar() const { return tool_bar_; }
  QLabel* message_pane() const { return message_pane_; }
  // Shows "page/count" in the status bar; nothing without pages.
  void ShowPageNumber(int page, int count);
  QLabel* page_pane() const { return page_pane_; }

  // Runs a command as the menu would, then updates the commands' states.
  bool ExecuteCommand(int id);
  // Enable and check states of every command from its update.
  void RefreshCommands();

  // The framework's load path (command line, recent files, dropped files):
  // asks to save a modified document, then loads; a loaded file enters the
  // recent-file list.
  bool OpenDocumentFile(const QString& path);
  // The save question for a modified document: true when the caller may go
  // on (saved, or the user chose not to save).
  bool SaveModified();
  // "document - window title" from the document's path.
  void UpdateFrameTitle();
  // The document title: its file name, or "無題".
  QString DocumentTitle() const;
  // Shows the document's modified state in the caption (once it names the
  // document).
  void RefreshModifiedMark();

 protected:
  // Builds actions for every command of the table, the menus, the tool bar
  // and the status bar, and gives the framework's commands (new, open, save,
  // save as, recent files, exit, tool-bar and status-bar toggles) their
  // handlers. Call once, after the table holds every CommandSpec.
  void BuildFrame(const std::vector<MenuSpec>& menus,
                  const std::vector<ToolBarEntry>& tool_bar);

  // The document, as the program keeps it.
  virtual bool DocumentModified() const = 0;
  virtual QString DocumentPath() const = 0;
  // New after the save question.
  virtual void NewDocument() = 0;
  // The Open command after the save question (chooser, load, messages).
  virtual void OpenDocumentCommand() = 0;
  // Loads `path` through the framework's load path; false when refused
  // (the program has shown why and kept its document).
  virtual bool LoadDocument(const QString& path) = 0;
  // Save and Save As: false when nothing was saved.
  virtual bool SaveDocument() = 0;
  virtual bool SaveDocumentAs() = 0;

  // A document was loaded or saved under `path`: recent list and caption.
  void NoteDocumentPath(const QString& path);

  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* MakeAction(int id);
  void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
  void RefreshActions(const QList<QAction*>& actions);
  void RefreshRecentActions();
  void OpenRecent(int index);
  void RegisterFrameworkCommands();
  void BuildStatusBar();
  QString DroppableFile(const QMimeData* mime) const;
  void SetIndicator(QLabel* pane, bool on);

  CommandTable& commands_;
  UiServices& services_;
  FrameSpec spec_;
  std::unique_ptr<RecentFileList> recent_;
  std::map<int, QAction*> actions_;
  std::vector<int> recent_ids_;
  QToolBar* tool_bar_ = nullptr;
  QLabel* message_pane_ = nullptr;
  QLabel* page_pane_ = nullptr;
  QLabel* caps_pane_ = nullptr;
  QLabel* num_pane_ = nullptr;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_MAIN_WINDOW_BASE_H_
