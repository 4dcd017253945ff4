#include "common/ui/main_window_base.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "common/qt/qt_text.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/recent_files.h"
#include "common/ui/services.h"

namespace farn6 {

namespace {

// A prompt string holds the status-bar text, then after a line break the
// tool tip.
void SplitPrompt(const std::string& prompt, QString* status, QString* tip) {
  const QString text = FromUtf8(prompt);
  const int cut = text.indexOf('\n');
  *status = cut < 0 ? text : text.left(cut);
  *tip = cut < 0 ? QString() : text.mid(cut + 1);
}

}  // namespace

MainWindowBase::MainWindowBase(CommandTable& commands, UiServices& services,
                               FrameSpec desc, QWidget* parent)
    : QMainWindow(parent),
      commands_(commands),
      services_(services),
      spec_(std::move(desc)),
      recent_(std::make_unique<RecentFileList>(spec_.app_title,
                                               spec_.recent_settings_file)) {
  setAcceptDrops(true);
  // 80 % of the screen each way, as the window always opened.
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    resize(static_cast<int>(area.width() * 0.8),
           static_cast<int>(area.height() * 0.8));
  }
  qApp->installEventFilter(this);
}

MainWindowBase::~MainWindowBase() { qApp->removeEventFilter(this); }

QAction* MainWindowBase::CommandAction(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* MainWindowBase::MakeAction(int id) {
  if (QAction* existing = CommandAction(id)) return existing;
  const CommandSpec* desc = commands_.Find(id);
  auto* action = new QAction(this);
  action->setObjectName(QString::number(id));
  if (desc) {
    action->setText(FromUtf8(desc->menu_text));
    QString status, tip;
    SplitPrompt(desc->prompt, &status, &tip);
    action->setStatusTip(status);
    if (!tip.isEmpty()) action->setToolTip(tip);
    QList<QKeySequence> keys;
    for (const std::string& key : desc->shortcuts)
      keys.append(QKeySequence(FromUtf8(key), QKeySequence::PortableText));
    action->setShortcuts(keys);
    action->setCheckable(desc->checkable);
  }
  action->setIconVisibleInMenu(false);
  connect(action, &QAction::triggered, this,
          [this, id] { ExecuteCommand(id); });
  // Window-wide, so accelerators work with the tool bar hidden too.
  addAction(action);
  actions_[id] = action;
  return action;
}

void MainWindowBase::BuildFrame(const std::vector<MenuSpec>& menus,
                                const std::vector<ToolBarEntry>& tool_bar) {
  RegisterFrameworkCommands();
  for (int id : commands_.Ids()) MakeAction(id);

  for (const MenuSpec& desc : menus) {
    QMenu* menu = menuBar()->addMenu(FromUtf8(desc.title));
    AddMenuEntries(menu, desc.items);
  }

  tool_bar_ = new QToolBar(this);
  tool_bar_->setObjectName(QString::number(framework_id::kViewToolBar));
  tool_bar_->setWindowTitle(QString::fromUtf8("標準"));
  tool_bar_->setIconSize(QSize(kToolGlyphWidth, kToolGlyphHeight));
  tool_bar_->setAllowedAreas(Qt::AllToolBarAreas);
  for (const ToolBarEntry& entry : tool_bar) {
    if (entry.id == 0) {
      tool_bar_->addSeparator();
      continue;
    }
    QAction* action = MakeAction(entry.id);
    action->setIcon(ToolGlyphIcon(entry.glyph));
    if (action->toolTip().isEmpty() || action->toolTip() == action->text())
      action->setToolTip(action->statusTip());
    tool_bar_->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, tool_bar_);

  BuildStatusBar();
  RefreshCommands();
}

void MainWindowBase::AddMenuEntries(QMenu* menu,
                                    const std::vector<MenuEntry>& entries) {
  QList<QAction*> own;
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case MenuEntry::Kind::kCommand: {
        QAction* action = MakeAction(entry.id);
        menu->addAction(action);
        own.append(action);
        break;
      }
      case MenuEntry::Kind::kSeparator:
        menu->addSeparator();
        break;
      case MenuEntry::Kind::kSubmenu:
        AddMenuEntries(menu->addMenu(FromUtf8(entry.title)), entry.items);
        break;
      case MenuEntry::Kind::kRecentFiles:
        for (int i = 0; i < RecentFileList::kSize; ++i) {
          const int id = entry.id + i;
          if (!commands_.Find(id)) {
            CommandSpec desc;
            desc.id = id;
            if (const CommandSpec* first = commands_.Find(entry.id))
              desc.prompt = first->prompt;
            commands_.Add(desc);
          }
          commands_.SetHandler(id, [this, i] { OpenRecent(i); });
          commands_.SetUpdate(id, [this, i] {
            return CommandState{i < recent_->files().size(), false};
          });
          recent_ids_.push_back(id);
          QAction* action = MakeAction(id);
          menu->addAction(action);
          own.append(action);
        }
        RefreshRecentActions();
        break;
    }
  }
  // Menus show the state of their commands as it is when they open.
  connect(menu, &QMenu::aboutToShow, this, [this, own] {
    RefreshRecentActions();
    RefreshActions(own);
  });
}

void MainWindowBase::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QString::number(framework_id::kViewStatusBar));
  message_pane_ = new QLabel(spec_.idle_message, bar);
  message_pane_->setObjectName(QString::number(framework_id::kMessagePane));
  bar->addWidget(message_pane_, 1);
  auto indicator = [&](int id, const char* text) {
    auto* pane = new QLabel(QString::fromUtf8(text), bar);
    pane->setObjectName(QString::number(id));
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance("SCRL") + 12);
    bar->addPermanentWidget(pane);
    SetIndicator(pane, false);
    return pane;
  };
  page_pane_ = new QLabel(bar);
  page_pane_->setObjectName(QString::number(framework_id::kPagePane));
  page_pane_->setAlignment(Qt::AlignCenter);
  page_pane_->setMinimumWidth(
      page_pane_->fontMetrics().horizontalAdvance("999/999") + 12);
  bar->addPermanentWidget(page_pane_);
  indicator(framework_id::kIndicatorKana, "ｶﾅ");
  caps_pane_ = indicator(framework_id::kIndicatorCaps, "CAP");
  num_pane_ = indicator(framework_id::kIndicatorNum, "NUM");
  indicator(framework_id::kIndicatorScroll, "SCRL");
}

void MainWindowBase::ShowPageNumber(int page, int count) {
  if (!page_pane_) return;
  page_pane_->setText(count > 0 ? QString("%1/%2").arg(page).arg(count)
                                : QString());
}

void MainWindowBase::SetIndicator(QLabel* pane, bool on) {
  if (!pane) return;
  // Off panes stay readable but quiet, so the bar keeps its shape.
  pane->setEnabled(on);
}

void MainWindowBase::RegisterFrameworkCommands() {
  using namespace framework_id;
  auto set = [this](int id, std::function<void()> handler) {
    if (commands_.Find(id)) commands_.SetHandler(id, std::move(handler));
  };
  set(kFileNew, [this] {
    if (SaveModified()) NewDocument();
  });
  set(kFileOpen, [this] {
    // Asked first so that opening never drops unsaved work silently.
    if (SaveModified()) OpenDocumentCommand();
  });
  set(kFileSave, [this] { SaveDocument(); });
  set(kFileSaveAs, [this] { SaveDocumentAs(); });
  set(kAppExit, [this] { close(); });
  set(kViewToolBar, [this] {
    if (tool_bar_) tool_bar_->setVisible(!tool_bar_->isVisible());
  });
  commands_.SetUpdate(kViewToolBar, [this] {
    return CommandState{true, tool_bar_ && !tool_bar_->isHidden()};
  });
  set(kViewStatusBar,
      [this] { statusBar()->setVisible(statusBar()->isHidden()); });
  commands_.SetUpdate(kViewStatusBar, [this] {
    return CommandState{true, !statusBar()->isHidden()};
  });
}

bool MainWindowBase::ExecuteCommand(int id) {
  const bool ran = commands_.Execute(id);
  RefreshCommands();
  return ran;
}

void MainWindowBase::RefreshActions(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    const int id = action->objectName().toInt();
    const CommandState state = commands_.State(id);
    action->setEnabled(state.enabled);
    if (action->isCheckable()) action->setChecked(state.checked);
  }
}

void MainWindowBase::RefreshCommands() {
  // Tool-bar and accelerator-only commands are updated after every command;
  // menu commands get their full update when their menu opens (updates may
  // have side effects that belong to opening the menu).
  QList<QAction*> full;
  for (const auto& [id, action] : actions_) {
    const bool in_menu = !action->associatedObjects().isEmpty() && [&] {
      for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenu*>(o)) return true;
      return false;
    }();
    const bool on_tool_bar = tool_bar_ && tool_bar_->actions().contains(action);
    if (!in_menu || on_tool_bar) {
      full.append(action);
    } else {
      action->setEnabled(commands_.HasHandler(id));
    }
  }
  RefreshActions(full);
  RefreshRecentActions();
  RefreshModifiedMark();
}

void MainWindowBase::RefreshModifiedMark() {
  if (windowTitle().contains("[*]")) setWindowModified(DocumentModified());
}

void MainWindowBase::RefreshRecentActions() {
  const QStringList& files = recent_->files();
  for (size_t i = 0; i < recent_ids_.size(); ++i) {
    QAction* action = CommandAction(recent_ids_[i]);
    if (!action) continue;
    const int index = static_cast<int>(i);
    if (index < files.size()) {
      action->setText(recent_->MenuText(index));
      action->setVisible(true);
      action->setEnabled(true);
    } else if (index == 0) {
      const CommandSpec* desc = commands_.Find(recent_ids_[0]);
      action->setText(desc ? FromUtf8(desc->menu_text) : QString());
      action->setVisible(true);
      action->setEnabled(false);
    } else {
      action->setVisible(false);
    }
  }
}

void MainWindowBase::OpenRecent(int index) {
  if (index < 0 || index >= recent_->files().size()) return;
  const QString path = recent_->files()[index];
  if (!SaveModified()) return;
  if (LoadDocument(path)) {
    NoteDocumentPath(path);
  } else {
    // A file that no longer opens leaves the list.
    recent_->Remove(index);
  }
  RefreshRecentActions();
}

bool MainWindowBase::OpenDocumentFile(const QString& path) {
  if (!SaveModified()) return false;
  if (!LoadDocument(path)) return false;
  NoteDocumentPath(path);
  return true;
}

void MainWindowBase::NoteDocumentPath(const QString& path) {
  if (!path.isEmpty()) recent_->Add(path);
  RefreshRecentActions();
  UpdateFrameTitle();
}

QString MainWindowBase::DocumentTitle() const {
  const QString path = DocumentPath();
  if (path.isEmpty()) return FromUtf8(LoadString(common_string::kUntitled));
  return QFileInfo(path).fileName();
}

void MainWindowBase::UpdateFrameTitle() {
  setWindowTitle(DocumentTitle() + "[*] - " + spec_.window_title);
  RefreshModifiedMark();
}

bool MainWindowBase::SaveModified() {
  if (!DocumentModified()) return true;
  const std::string question =
      FormatString(common_string::kAskToSave, DocumentTitle().toStdString());
  switch (services_.Message(Utf8ToCp932(question), Buttons::kYesNoCancel,
                            MessageIcon::kQuestion)) {
    case Answer::kYes:
      return SaveDocument();
    case Answer::kNo:
      return true;
    default:
      return false;
  }
}

void MainWindowBase::closeEvent(QCloseEvent* event) {
  if (SaveModified()) {
    event->accept();
  } else {
    event->ignore();
  }
}

QString MainWindowBase::DroppableFile(const QMimeData* mime) const {
  if (!mime || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) continue;
    const QString file = url.toLocalFile();
    const QString suffix = QFileInfo(file).suffix();
    for (const QString& allowed : spec_.drop_suffixes)
      if (suffix.compare(allowed, Qt::CaseInsensitive) == 0) return file;
  }
  return {};
}

void MainWindowBase::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppableFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void MainWindowBase::dropEvent(QDropEvent* event) {
  const QString file = DroppableFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  activateWindow();
  OpenDocumentFile(file);
  RefreshCommands();
}

bool MainWindowBase::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (press || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Under X11 every key event carries the keyboard state, locks included
    // (a press the state before it, a release the state after).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      const X11LockState locks = X11LocksOf(key->nativeModifiers());
      SetIndicator(caps_pane_, locks.caps);
      SetIndicator(num_pane_, locks.num);
      return QMainWindow::eventFilter(watched, event);
    }
  }
  if (press) {
    // Elsewhere Qt reports no lock states; typed characters reveal them.
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() == 1 && text[0].isLetter() &&
        text[0].toUpper() != text[0].toLower()) {
      const bool shift = key->modifiers() & Qt::ShiftModifier;
      SetIndicator(caps_pane_, text[0].isUpper() != shift);
    }
    if (key->modifiers() & Qt::KeypadModifier) {
      // Keypad digits mean Num Lock on, keypad movement keys mean off.
      if (text.size() == 1 && (text[0].isDigit() || text[0] == '.')) {
        SetIndicator(num_pane_, true);
      } else if (text.isEmpty()) {
        SetIndicator(num_pane_, false);
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

X11LockState X11LocksOf(quint32 state) {
  constexpr quint32 kLockMask = 1u << 1;  // Caps Lock
  constexpr quint32 kMod2Mask = 1u << 4;  // Num Lock on common keymaps
  return {(state & kLockMask) != 0, (state & kMod2Mask) != 0};
}

}  // namespace farn6
