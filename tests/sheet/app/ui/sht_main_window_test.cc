/*
 * Drives the sheet program's main window in this process, through the ShtWindowTest fixture. The
 * fixture points VELGRIN_ROOT at a scratch `drives` folder and hands the window a
 * ScriptedUiServices. Tests queue answers and file paths on it and read back the messages and file
 * questions the window produced. Commands run by id through ExecuteCommand, which exercises open,
 * save, close, recent files, dropped files, form switching and the setup and key dialogs. Dialogs
 * that really open are handled by WhenModal, which acts on the modal dialog from the event loop
 * once it appears. Menus, tool bar, accelerators, prompts and control ids are compared with fixed
 * expected tables.
 */
#include "sheet/app/ui/sht_main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <system_error>

#include "common/install/install_location.h"
#include "common/text/line_reader.h"
#include "common/ui/dialogs/help_dlg.h"
#include "common/ui/dialogs/key_behaviour_dlg.h"
#include "common/ui/dialogs/page_footer_dlg.h"
#include "common/ui/dialogs/setup_dlg.h"
#include "common/ui/page_view.h"
#include "common/ui/print/print_commands.h"
#include "common/ui/recent_files.h"
#include "common/ui/scripted_ui_services.h"
#include "sheet/app/ui/sht_commands.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/id_walker.h"
#include "tests/support/scratch_sheet_host.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WriteWholeFile;

// Converts UTF-8 text, which the Japanese literals need, and paths to QString.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
QString Q(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// Runs `act` on the modal dialog of type D as soon as it is open.
template <class D>
void WhenModal(std::function<void(D&)> act) {
  // `tries` counts the looks, at most 400, each 5 ms after the last. The function refers to itself
  // only through a weak pointer, so it keeps no reference cycle; a retry is scheduled only while
  // the shared function still exists.
  auto tries = std::make_shared<int>(0);
  auto attempt = std::make_shared<std::function<void()>>();
  *attempt = [act, tries, weak = std::weak_ptr(attempt)] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      act(*dialog);
      return;
    }
    if (++*tries < 400)
      if (auto next = weak.lock()) QTimer::singleShot(5, *next);
  };
  // The first look is deferred to the event loop, so it can run after the caller goes on to open
  // the dialog.
  QTimer::singleShot(0, [attempt] { (*attempt)(); });
}

// Each test gets a scratch folder, VELGRIN_ROOT pointed at its `drives` folder, and one set of
// scripted UI services shared by every window the test makes.
class ShtWindowTest : public ::testing::Test {
 protected:
  // `env_` is built from `dir_`, which works because `dir_` is declared first and so is
  // constructed first.
  ShtWindowTest() : env_("VELGRIN_ROOT", (dir_ / "drives").string()) {}

  // Every window made by one test shares `services_` and the same recent.ini, so a later window
  // sees the recent files of an earlier one. The result of Start is kept in `started_` for the
  // test to check.
  std::unique_ptr<ShtMainWindow> MakeWindow(const QString& start = {}) {
    ShtWindowOptions options;
    options.services = &services_;
    options.recent_settings_file = Q(dir_ / "recent.ini");
    options.seed_content = testing::SourceDir() / "resources" / "install";
    auto window = std::make_unique<ShtMainWindow>(std::move(options));
    started_ = window->Start(start);
    return window;
  }
  // A copy of the bundled sample boring under `name`.
  fs::path Sheet(const std::string& name) {
    const fs::path path = dir_ / name;
    // overwrite_existing lets a test copy over a file of the same name.
    fs::copy_file(testing::SourceDir() / "samples" / "alluvial_jacic.shw", path,
                  fs::copy_options::overwrite_existing);
    return path;
  }
  fs::path NotASheet(const std::string& name) {
    const fs::path path = dir_ / name;
    WriteWholeFile(path, "just some text\r\n");
    return path;
  }
  fs::path InstallFolder() const {
    // The folder that seeding fills under the `C` drive when no marker names another.
    return dir_ / "drives" / "C" / "Velgrin" / "Farn6";
  }
  std::vector<std::string> MessageTexts() const {
    return testing::ShownTexts(services_);
  }

  testing::ScratchDir dir_;
  testing::ScopedEnv env_;
  ScriptedUiServices services_;
  bool started_ = false;
};

// Menus as the window shows them: title, then (id, text) per visible item.
struct ShownMenu {
  QString title;
  std::vector<std::pair<int, QString>> items;
};
// Separators and hidden items are left out. Each id is the action's objectName read as a number,
// so a name that is not numeric shows as 0.
std::vector<ShownMenu> ShownMenus(QMainWindow& window) {
  std::vector<ShownMenu> menus;
  for (QAction* top : window.menuBar()->actions()) {
    ShownMenu shown{top->text(), {}};
    for (QAction* a : top->menu()->actions())
      if (!a->isSeparator() && a->isVisible())
        shown.items.emplace_back(a->objectName().toInt(), a->text());
    menus.push_back(shown);
  }
  return menus;
}

TEST_F(ShtWindowTest, MenusCarryTheProgramsIdsAndTexts) {
  auto window = MakeWindow();
  // Whole vectors are compared per menu, so an item that is added, missing, renamed or moved fails
  // the test.
  const std::vector<ShownMenu> expected = {
      {Q("ﾌｧｲﾙ(&F)"),
       {{57600, Q("新規作成(&N)\tCtrl+N")},
        {57601, Q("開く(&O)...\tCtrl+O")},
        {57603, Q("上書き保存(&S)\tCtrl+S")},
        {57604, Q("名前を付けて保存(&A)...")},
        {9700, Q("電子納品XMLの読み込み…")},
        {9701, Q("電子納品XMLの書き出し…")},
        {57607, Q("印刷(&P)...\tCtrl+P")},
        {32900, Q("PDFに出力(&D)...")},
        {57609, Q("印刷ﾌﾟﾚﾋﾞｭｰ(&V)")},
        {57606, Q("ﾌﾟﾘﾝﾀの設定(&R)...")},
        {57616, Q("最近使ったﾌｧｲﾙ")},
        {57665, Q("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}}},
      {Q("データ(&A)"),
       {{32771, Q("見出し(&M)")},
        {32786, Q("土質名 JACIC版(&J)")},
        {32788, Q("土質名 ｼﾝﾌﾟﾙ版(&C)")},
        {32773, Q("Ｎ値(&N)")},
        {32774, Q("試験データ 列順(&S)")},
        {32797, Q("試験データ 行順(&L)")},
        {32775, Q("試験名と書式(&F)")},
        {32770, Q("データの記入ページと列(&O)")},
        {32798, Q("ページ(&P)")}}},
      {Q("表示(&V)"),
       {{59392, Q("ﾂｰﾙ ﾊﾞｰ(&T)")},
        {59393, Q("ｽﾃｰﾀｽ ﾊﾞｰ(&S)")},
        {32792, Q("様式１")},
        {32793, Q("様式２")}}},
      {Q("設定(&S)"),
       {{32776, Q("様式 線種(&Y)")},
        {32782, Q("登録 技術者名(&1)")},
        {32789, Q("登録 地盤材料の分類名(&2)")},
        {32795, Q("登録 JACIC版土質名(&3)")},
        {32784, Q("登録 シンプル版土質名(&4)")},
        {32778, Q("フォント(&F)")},
        {32796, Q("キーの動作、入力画面オプション(&E)")},
        {32783, Q("セットアップ(&U)")}}},
      {Q("ﾍﾙﾌﾟ(&H)"),
       {{57664, Q("ﾊﾞｰｼﾞｮﾝ情報(&A)")}, {57670, Q("操作＆ヘルプ(&H)")}}},
  };
  const auto shown = ShownMenus(*window);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t m = 0; m < expected.size(); ++m) {
    EXPECT_EQ(shown[m].title, expected[m].title);
    EXPECT_EQ(shown[m].items, expected[m].items)
        << expected[m].title.toStdString();
  }
}

TEST_F(ShtWindowTest, AcceleratorsToolBarAndPrompts) {
  auto window = MakeWindow();
  const std::vector<std::pair<int, QStringList>> accelerators = {
      {57600, {"Ctrl+N"}},
      {57601, {"Ctrl+O"}},
      {57603, {"Ctrl+S"}},
      {57607, {"Ctrl+P"}},
      {57643, {"Ctrl+Z", "Alt+Backspace"}},
      {57635, {"Ctrl+X", "Shift+Del"}},
      {57634, {"Ctrl+C", "Ctrl+Ins"}},
      {57637, {"Ctrl+V", "Shift+Ins"}},
      {57680, {"F6"}},
      {57681, {"Shift+F6"}},
  };
  // Shortcuts are compared in PortableText form and in order, so the first key of each command is
  // the one shown in the menu.
  for (const auto& [id, keys] : accelerators) {
    QAction* action = window->CommandAction(id);
    ASSERT_NE(action, nullptr) << id;
    QStringList shown;
    for (const QKeySequence& key : action->shortcuts())
      shown << key.toString(QKeySequence::PortableText);
    EXPECT_EQ(shown, keys) << id;
  }
  // The edit keys and pane switching have nothing to do.
  for (int id : {57643, 57635, 57634, 57637, 57680, 57681})
    EXPECT_FALSE(window->CommandAction(id)->isEnabled()) << id;

  QStringList bar;
  for (QAction* a : window->tool_bar()->actions())
    bar << (a->isSeparator() ? "|" : a->objectName());
  // Separators show as "|" in the expected list.
  EXPECT_EQ(bar, QStringList({"57600", "57601", "57603", "|", "57607", "57664",
                              "|", "4040", "4041"}));
  for (QAction* a : window->tool_bar()->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    // The first size each icon offers must be 16x15, the same as the bar's icon size.
    EXPECT_EQ(a->icon().availableSizes().front(), QSize(16, 15));
  }
  EXPECT_EQ(window->tool_bar()->iconSize(), QSize(16, 15));

  // Prompts: status text, and the tool tip after the line break.
  EXPECT_EQ(window->CommandAction(4040)->statusTip(), Q("前のページへ"));
  EXPECT_EQ(window->CommandAction(4040)->toolTip(), Q("前頁"));
  EXPECT_EQ(window->CommandAction(4041)->statusTip(), Q("次のページへ"));
  EXPECT_EQ(window->CommandAction(32792)->statusTip(),
            Q("試験名、罫線ほかすべて印刷、白紙への印刷用。"));
  EXPECT_EQ(window->CommandAction(32793)->statusTip(),
            Q("中身のみ印刷、規定の用紙に印刷用。"));
  EXPECT_EQ(window->CommandAction(32783)->statusTip(),
            Q("このプログラムのインストール先の表示、確認"));
  EXPECT_EQ(window->CommandAction(32796)->statusTip(),
            Q("Enterキーに対する動作応答"));
  // The check covers every command in the table, not only those on menus or the tool bar.
  for (int id : window->command_table().Ids())
    EXPECT_FALSE(window->command_table().Find(id)->prompt.empty()) << id;

  // Five panes: the message pane and four indicators.
  for (int id : {0, 59142, 59137, 59138, 59139})
    EXPECT_NE(window->statusBar()->findChild<QLabel*>(QString::number(id)),
              nullptr)
        << id;
  EXPECT_EQ(window->message_pane()->text(), Q(ShtMainWindow::kViewPrompt));
}

// Every command of every menu has its handler; none is greyed for want of
// one.
TEST_F(ShtWindowTest, EveryMenuCommandHasItsHandler) {
  auto window = MakeWindow();
  for (QAction* top : window->menuBar()->actions()) {
    // aboutToShow is emitted so each menu brings its items up to date before they are checked.
    emit top->menu()->aboutToShow();
    for (QAction* action : top->menu()->actions()) {
      if (action->isSeparator() || action->menu()) continue;
      const int id = action->objectName().toInt();
      if (id >= 57616 && id <= 57619) continue;  // the recent-file entries
      EXPECT_TRUE(window->command_table().HasHandler(id))
          << id << " " << action->text().toStdString();
    }
  }
  for (int id : {57600, 57601, 57603, 57604, 57665, 59392, 59393, 32792, 32793,
                 32783, 32796, 57664, 57670, 32770, 32797, 32774, 32771, 32773,
                 32786, 32788, 32795, 32784, 32775, 32782, 32789, 32776})
    EXPECT_TRUE(window->CommandAction(id)->isEnabled()) << id;
  // With no recent file, the first recent entry is shown greyed.
  EXPECT_FALSE(
      window->CommandAction(57616)->isEnabled());  // no recent file yet
}

// Every file below `folder` with its bytes.
std::map<fs::path, std::string> FolderBytes(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // A file that cannot be read counts as empty.
    if (entry.is_regular_file())
      files[entry.path()] = ReadFileBytes(entry.path()).value_or("");
  }
  return files;
}

// Each dialog of the menus opened on a sheet and cancelled: nothing in the
// sheet or the installation folder changes, and nothing crashes.
TEST_F(ShtWindowTest, OpeningEveryDialogAndCancellingChangesNothing) {
  const fs::path sheet = Sheet("walk.shw");
  auto window = MakeWindow(Q(sheet));
  window->show();
  const std::string sheet_bytes = ReadFileBytes(sheet).value_or("");
  const auto installed = FolderBytes(InstallFolder());
  // Whatever modal dialog is open is cancelled. Each fits a 1366 x 768
  // screen with its title bar and the task bar.
  QTimer closer;
  int closed = 0;
  // Checks each modal dialog's size and minimum size against the screen limits, then rejects it.
  // This runs every 20 ms for as long as the command loop below runs.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog =
            qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      const std::string title = dialog->windowTitle().toStdString();
      EXPECT_LE(dialog->width(), kDialogMaxWidth) << title;
      EXPECT_LE(dialog->height(), kDialogMaxHeight) << title;
      EXPECT_LE(dialog->minimumSizeHint().height(), kDialogMaxHeight) << title;
      EXPECT_LE(dialog->minimumSizeHint().width(), kDialogMaxWidth) << title;
      dialog->reject();
      ++closed;
    }
  });
  closer.start(20);
  // The commands of the menus that open a dialog; more than 20 of the 25 must have shown one for
  // `closed` to pass.
  const int dialogs[] = {57601, 57604, 57609, 57606, 57607, 32900, 32770,
                         32797, 32774, 32771, 32773, 32786, 32788, 32778,
                         32798, 32783, 32796, 57664, 57670, 32775, 32776,
                         32782, 32789, 32795, 32784};
  for (int id : dialogs) {
    SCOPED_TRACE(id);
    window->ExecuteCommand(id);
    EXPECT_FALSE(window->document().modified);
    EXPECT_EQ(window->document().path, sheet);
  }
  closer.stop();
  EXPECT_GT(closed, 20);
  EXPECT_EQ(ReadFileBytes(sheet).value_or(""), sheet_bytes);
  const auto after = FolderBytes(InstallFolder());
  // Only files that existed before are compared, so files the commands added do not fail the test,
  // but a changed or removed one does.
  for (const auto& [path, bytes] : installed) {
    auto found = after.find(path);
    ASSERT_NE(found, after.end()) << path;
    EXPECT_EQ(found->second, bytes) << path;
  }
}

TEST_F(ShtWindowTest, EveryActionAndControlHasItsId) {
  auto window = MakeWindow();
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(*window).isEmpty())
      << testing::ActionsAndControlsWithoutId(*window).join(", ").toStdString();
}

TEST_F(ShtWindowTest, CaptionAtStartThenTheDocumentTitle) {
  auto window = MakeWindow();
  EXPECT_TRUE(started_);
  EXPECT_EQ(window->windowTitle(), Q("土性図1［データシート］Sht 6[*]"));
  // Choosing the other form marks the document as changed, and the caption's [*] mark shows it.
  window->ExecuteCommand(32793);  // the mark follows from the start
  EXPECT_TRUE(window->isWindowModified());
  // New on a changed sheet asks first; the queued No drops the change.
  services_.QueueAnswer(Answer::kNo);  // New: do not save
  window->ExecuteCommand(57600);
  EXPECT_EQ(window->windowTitle(), Q("無題[*] - 土性図1 ［データシート］"));
  services_.QueuePath(Sheet("boring.shw"));
  window->ExecuteCommand(57601);
  EXPECT_EQ(window->windowTitle(),
            Q("boring.shw[*] - 土性図1 ［データシート］"));
  EXPECT_FALSE(window->isWindowModified());
  window->ExecuteCommand(32793);  // a change shows in the caption
  EXPECT_TRUE(window->isWindowModified());
}

TEST_F(ShtWindowTest, OpenAdoptsAGoodFileAndRefusesOthersWithoutChange) {
  auto window = MakeWindow();
  const fs::path good = Sheet("boring.shw");
  services_.QueuePath(good);
  window->ExecuteCommand(57601);
  EXPECT_EQ(window->document().path, good);
  EXPECT_FALSE(window->document().modified);
  EXPECT_EQ(window->recent_files().files(), QStringList{Q(good)});
  const std::string header1 = window->document().data.Header(1);
  ASSERT_FALSE(header1.empty());
  // The Open dialog starts in the folder of the last opened file.
  ASSERT_EQ(services_.file_questions().size(), 1u);

  // The recorded messages and questions are cleared between steps, so each check sees only what
  // the next command produced.
  services_.Clear();
  services_.QueuePath(NotASheet("notes.shw"));
  window->ExecuteCommand(57601);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"土性図データファイルではありません\n"});
  EXPECT_EQ(window->document().path, good);
  EXPECT_EQ(window->document().data.Header(1), header1);
  EXPECT_EQ(window->recent_files().files(), QStringList{Q(good)});
  // The second Open's chooser starts in the folder of the good file opened before.
  EXPECT_EQ(services_.file_questions()[0].desc.folder, good.parent_path());
  // Nothing changed, so nothing asks to be saved.
  EXPECT_FALSE(window->document().modified);

  // A cancelled choice loads nothing.
  services_.Clear();
  // No path is queued, so the file choice comes back empty.
  window->ExecuteCommand(57601);
  EXPECT_TRUE(services_.messages().empty());
  EXPECT_EQ(window->document().path, good);
}

TEST_F(ShtWindowTest, OpenAsksToSaveAModifiedSheetFirst) {
  auto window = MakeWindow();
  window->SetModified();
  services_.QueueAnswer(Answer::kCancel);
  window->ExecuteCommand(57601);
  EXPECT_EQ(services_.messages().size(), 1u);
  EXPECT_EQ(services_.messages()[0].text, "無題 への変更を保存しますか?");
  // Cancel at the save question stops Open before the file chooser is shown.
  EXPECT_TRUE(services_.file_questions().empty());  // cancelled: no chooser
}

TEST_F(ShtWindowTest, SaveAsWritesAShwAndFailuresKeepTheSheetModified) {
  struct Case {
    std::string chosen;  // relative to the scratch folder
    bool saved;
    std::string written;  // the file that must exist afterwards
    std::string message;
  } cases[] = {
      {"first", true, "first.shw", ""},
      {"second.SHW", true, "second.SHW", ""},
      {"third.", true, "third.shw", ""},
      {"fourth.txt", false, "", "拡張子を shw(SHW)にして下さい"},
      {"no-such-folder/fifth.shw", false, "",
       "保存できませんでした\n" +
           std::make_error_code(std::errc::no_such_file_or_directory)
               .message()},
  };
  for (const Case& c : cases) {
    auto window = MakeWindow();
    services_.Clear();
    window->SetModified();
    services_.QueuePath(dir_ / c.chosen);
    window->ExecuteCommand(57604);
    // The document stays modified exactly when the save failed.
    EXPECT_EQ(window->document().modified, !c.saved) << c.chosen;
    if (c.saved) {
      EXPECT_TRUE(fs::exists(dir_ / c.written)) << c.chosen;
      EXPECT_EQ(window->document().path, dir_ / c.written);
      EXPECT_EQ(window->recent_files().files().front(), Q(dir_ / c.written));
      EXPECT_TRUE(services_.messages().empty()) << c.chosen;
    } else {
      EXPECT_TRUE(window->document().path.empty()) << c.chosen;
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message})
          << c.chosen;
    }
  }
}

TEST_F(ShtWindowTest, SaveWritesInPlaceAndAFailureSaysSo) {
  auto window = MakeWindow();
  const fs::path path = Sheet("boring.shw");
  services_.QueuePath(path);
  window->ExecuteCommand(57601);
  window->document().data.SetHeader(1, Sjis("改訂"));
  window->SetModified();
  window->ExecuteCommand(57603);
  EXPECT_FALSE(window->document().modified);
  EXPECT_NE(ReadWholeFile(path).find(Sjis("改訂") + "\r\n"), std::string::npos);

  // Untitled: Save goes through Save As.
  window->ExecuteCommand(57600);
  services_.Clear();
  window->ExecuteCommand(57603);
  ASSERT_EQ(services_.file_questions().size(), 1u);
  // The question asked is a save question, as Save As asks.
  EXPECT_TRUE(services_.file_questions()[0].save);

  // The file's folder vanished: the save fails and the sheet stays modified.
  services_.QueuePath(dir_ / "gone" / "x.shw");
  fs::create_directories(dir_ / "gone");
  window->ExecuteCommand(57604);
  // The Save As into `gone` must succeed first, so the later failure comes from the removed folder
  // alone.
  ASSERT_FALSE(window->document().modified);
  fs::remove_all(dir_ / "gone");
  window->SetModified();
  services_.Clear();
  window->ExecuteCommand(57603);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{
                "保存できませんでした\n" +
                std::make_error_code(std::errc::no_such_file_or_directory)
                    .message()});
  EXPECT_TRUE(window->document().modified);
}

TEST_F(ShtWindowTest, ExitAsksAboutAModifiedSheet) {
  struct Case {
    const char* name;
    Answer answer;
    bool queue_path;
    bool closes;
    bool saved;
  } cases[] = {
      {"cancel", Answer::kCancel, false, false, false},
      {"no", Answer::kNo, false, true, false},
      {"yes", Answer::kYes, true, true, true},
      {"yes, save as cancelled", Answer::kYes, false, false, false},
  };
  for (const Case& c : cases) {
    auto window = MakeWindow();
    window->show();
    window->SetModified();
    services_.Clear();
    services_.QueueAnswer(c.answer);
    const fs::path target = dir_ / (std::string("exit-") + c.name + ".shw");
    if (c.queue_path) services_.QueuePath(target);
    // close() returns whether the window closed, which the question's answer decides.
    EXPECT_EQ(window->close(), c.closes) << c.name;
    EXPECT_EQ(fs::exists(target), c.saved) << c.name;
    ASSERT_FALSE(services_.messages().empty());
    // The question always offers Yes, No and Cancel.
    EXPECT_EQ(services_.messages()[0].buttons, Buttons::kYesNoCancel);
  }
  // An unchanged sheet closes without a question.
  auto window = MakeWindow();
  window->show();
  services_.Clear();
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(services_.messages().empty());
}

TEST_F(ShtWindowTest, RecentFilesPersistHoldFourAndLoseFilesThatNoLongerOpen) {
  std::vector<fs::path> sheets;
  {
    auto window = MakeWindow();
    for (int i = 1; i <= 5; ++i) {
      sheets.push_back(Sheet("s" + std::to_string(i) + ".shw"));
      services_.QueuePath(sheets.back());
      window->ExecuteCommand(57601);
    }
    // Five opens keep only the four newest, newest first.
    EXPECT_EQ(
        window->recent_files().files(),
        QStringList({Q(sheets[4]), Q(sheets[3]), Q(sheets[2]), Q(sheets[1])}));
  }
  // A new window reads the list back from the shared recent.ini.
  auto window = MakeWindow();
  ASSERT_EQ(window->recent_files().files().size(), 4);
  // The entry's text is "&1 " plus the path with every "&" doubled, so no character of the path
  // becomes a mnemonic.
  EXPECT_EQ(window->CommandAction(57616)->text(),
            "&1 " + Q(sheets[4]).replace("&", "&&"));
  EXPECT_TRUE(window->CommandAction(57619)->isVisible());

  // The third entry opens as the command line would.
  window->ExecuteCommand(57618);
  EXPECT_EQ(window->document().path, sheets[2]);
  EXPECT_EQ(window->recent_files().files().front(), Q(sheets[2]));

  // An entry that has become something else is refused and leaves the list.
  NotASheet("s2.shw");
  const int index = window->recent_files().files().indexOf(Q(sheets[1]));
  ASSERT_GE(index, 0);
  services_.Clear();
  // Runs whichever entry now holds that path, found from its index in the list.
  window->ExecuteCommand(57616 + index);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"土性図データファイルではありません\n"});
  EXPECT_FALSE(window->recent_files().files().contains(Q(sheets[1])));
  // The refused entry leaves the open document unchanged.
  EXPECT_EQ(window->document().path, sheets[2]);
}

TEST_F(ShtWindowTest, CommandLineFileOpensAndARefusedOneFailsStartUp) {
  const fs::path good = Sheet("start.shw");
  {
    auto window = MakeWindow(Q(good));
    EXPECT_TRUE(started_);
    EXPECT_EQ(window->document().path, good);
    EXPECT_EQ(window->windowTitle(),
              Q("start.shw[*] - 土性図1 ［データシート］"));
    // Not the Open command: its folder memory stays as it was.
    EXPECT_FALSE(fs::exists(InstallFolder() / "FileV.ndx"));
  }
  services_.Clear();
  // This second window shares recent.ini with the first, which explains the recent entry checked
  // below.
  auto window = MakeWindow(Q(NotASheet("bad.shw")));
  EXPECT_FALSE(started_);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"土性図データファイルではありません\n"});
  EXPECT_TRUE(window->document().path.empty());
  // The refused file is not added; only the sheet from the first window remains.
  EXPECT_EQ(window->recent_files().files(), QStringList{Q(good)});
}

TEST_F(ShtWindowTest, DroppedSheetsOpenOtherFilesAreNotTaken) {
  auto window = MakeWindow();
  struct Case {
    fs::path file;
    bool accepted;
  } cases[] = {{Sheet("dropped.shw"), true},
               {Sheet("dOLD.JSF"), true},
               {NotASheet("readme.txt"), false}};
  for (const Case& c : cases) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Q(c.file))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // Starts as not accepted, so a true result can only come from the window.
    enter.setAccepted(false);
    QApplication::sendEvent(window.get(), &enter);
    // A .shw file and an uppercase .JSF file are taken on drag enter, but a .txt file is not.
    EXPECT_EQ(enter.isAccepted(), c.accepted) << c.file;
  }
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(Q(cases[0].file))});
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_EQ(window->document().path, cases[0].file);
  EXPECT_EQ(window->recent_files().files().front(), Q(cases[0].file));
}

TEST_F(ShtWindowTest, AnOldFileIsSavedAsAShwBesideIt) {
  const fs::path old = dir_ / "d001.jsf";
  // A version-2 file holding only its 36 header lines, all empty.
  std::string text = "$Z36\r\n";
  for (int line = 1; line <= 36; ++line) text += "\r\n";
  WriteWholeFile(old, text);
  auto window = MakeWindow(Q(old));
  ASSERT_TRUE(started_);
  window->ExecuteCommand(57603);  // Save of a .jsf goes through Save As
  ASSERT_EQ(services_.file_questions().size(), 1u);
  EXPECT_TRUE(services_.file_questions()[0].save);
  // The save question proposes the old file's own folder and its name with ".shw".
  EXPECT_EQ(services_.file_questions()[0].desc.folder, dir_.path());
  EXPECT_EQ(services_.file_questions()[0].desc.file_name, "d001.shw");
}

// Another form starts at page 1; opening the View menu or choosing the
// form already shown leaves the page where it is.
TEST_F(ShtWindowTest, OnlyAnotherSheetFormReturnsToPageOne) {
  auto window = MakeWindow();
  window->SetCurrentPage(3);
  window->ExecuteCommand(32793);
  // Header 31 holds the form: "1" after 32793 and "0" after 32792.
  EXPECT_EQ(window->document().data.Header(31), "1");
  EXPECT_EQ(window->current_page(), 1);
  EXPECT_TRUE(window->document().modified);

  QMenu* view_menu = nullptr;
  for (QAction* top : window->menuBar()->actions())
    if (top->text() == Q("表示(&V)")) view_menu = top->menu();
  ASSERT_NE(view_menu, nullptr);
  window->SetCurrentPage(3);
  emit view_menu->aboutToShow();
  EXPECT_EQ(window->current_page(), 3);
  EXPECT_FALSE(window->CommandAction(32792)->isChecked());
  EXPECT_TRUE(window->CommandAction(32793)->isChecked());
  // The document is marked unchanged here so the next step shows that choosing the form already
  // shown does not mark it again.
  window->document().modified = false;
  window->ExecuteCommand(32793);
  EXPECT_EQ(window->current_page(), 3);
  EXPECT_FALSE(window->document().modified);

  window->ExecuteCommand(32792);
  EXPECT_EQ(window->document().data.Header(31), "0");
  EXPECT_EQ(window->current_page(), 1);
  EXPECT_TRUE(window->document().modified);
  emit view_menu->aboutToShow();
  EXPECT_TRUE(window->CommandAction(32792)->isChecked());
  EXPECT_FALSE(window->CommandAction(32793)->isChecked());

  // Other commands do not reset the page.
  window->SetCurrentPage(2);
  // 59393 toggles the status bar, which was shown and is now hidden.
  window->ExecuteCommand(59393);
  EXPECT_EQ(window->current_page(), 2);
  EXPECT_TRUE(window->statusBar()->isHidden());
}

TEST_F(ShtWindowTest, NewKeepsTheTestFormatsAndEmptiesTheRest) {
  auto window = MakeWindow();
  services_.QueuePath(Sheet("boring.shw"));
  window->ExecuteCommand(57601);
  // The first format item of the opened sheet must survive New.
  const std::string item = window->document().data.formats.Get(1, 1);
  ASSERT_FALSE(window->document().data.Header(1).empty());
  window->ExecuteCommand(57600);
  EXPECT_TRUE(window->document().data.Header(1).empty());
  EXPECT_EQ(window->document().data.formats.Get(1, 1), item);
  EXPECT_TRUE(window->document().path.empty());
}

TEST_F(ShtWindowTest, SetupRefusesBadDrivesAndWritesTheMarker) {
  struct Case {
    QString drive, folder;
    bool accepted;
  } cases[] = {
      {"1", "\\Work\\Soil", false},
      {"", "\\Work\\Soil", false},
      {"d", "\\Work\\Soil", true},
  };
  for (const Case& c : cases) {
    auto window = MakeWindow();
    const InstallLocation before = window->installation().location();
    services_.Clear();
    // Fills the drive and folder fields and clicks button 1 once the dialog is open.
    WhenModal<SetupDlg>([&](SetupDlg& dialog) {
      dialog.Control<QLineEdit>(SetupDlg::kDrive)->setText(c.drive);
      dialog.Control<QLineEdit>(SetupDlg::kFolder)->setText(c.folder);
      dialog.Control<QPushButton>(1)->click();
    });
    window->ExecuteCommand(32783);
    const auto texts = MessageTexts();
    const bool refused = std::find(texts.begin(), texts.end(),
                                   "ドライブ名が異常です") != texts.end();
    EXPECT_EQ(refused, !c.accepted) << c.drive.toStdString();
    if (c.accepted) {
      EXPECT_EQ(window->installation().location(),
                (InstallLocation{"D", "\\Work\\Soil"}));
      // The marker file holds the drive, a colon and the folder, ended by CRLF.
      EXPECT_EQ(ReadWholeFile(MarkerFile()), "D:\\Work\\Soil\r\n");
    } else {
      EXPECT_EQ(window->installation().location(), before);
    }
  }
}

TEST_F(ShtWindowTest, KeyBehaviourIsStoredAndSaved) {
  auto window = MakeWindow();
  WhenModal<KeyBehaviourDlg>([](KeyBehaviourDlg& dialog) {
    // The first time, the dialog opens with the next-control choice checked.
    EXPECT_TRUE(dialog.Control<QRadioButton>(KeyBehaviourDlg::kNextControl)
                    ->isChecked());
    dialog.Control<QRadioButton>(KeyBehaviourDlg::kConfirmOnly)->click();
    dialog.Control<QCheckBox>(KeyBehaviourDlg::kScrollToLast)->click();
    dialog.Control<QPushButton>(1)->click();
  });
  window->ExecuteCommand(32796);
  // The confirm-only choice is stored as mode 2.
  EXPECT_EQ(window->installation().sys.enter_key_mode, 2);
  EXPECT_EQ(window->installation().sys.scroll_to_last, 1);
  const auto lines = ReadLines(window->installation().InstallFile("Sys.ndx"));
  ASSERT_TRUE(lines);
  ASSERT_GT(lines->size(), 69u);
  EXPECT_EQ((*lines)[67], "2");
  EXPECT_EQ((*lines)[69], "1");

  // Cancel after a change asks, and keeps the stored choice.
  services_.Clear();
  WhenModal<KeyBehaviourDlg>([](KeyBehaviourDlg& dialog) {
    EXPECT_TRUE(dialog.Control<QRadioButton>(KeyBehaviourDlg::kConfirmOnly)
                    ->isChecked());
    dialog.Control<QRadioButton>(KeyBehaviourDlg::kStandardEnter)->click();
    // Button 2 after a change brings the confirm question. The test's scripted services answer it,
    // and the stored mode stays 2.
    dialog.Control<QPushButton>(2)->click();
  });
  window->ExecuteCommand(32796);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{
                "データが変更されましたが、キャンセルしてよいのですか？"});
  EXPECT_EQ(window->installation().sys.enter_key_mode, 2);
}

// The choice of dialog 146 reaches the dialogs opened after it: Enter in a
// field of the page-footer dialog closes it, moves on or does nothing.
TEST_F(ShtWindowTest, TheChosenEnterKeyBehaviourGovernsLaterDialogs) {
  struct Case {
    int choice;
    // Standard Enter closes the footer dialog, next-control moves focus within it, and
    // confirm-only does neither.
    bool closes, moves_focus;
  } cases[] = {
      {KeyBehaviourDlg::kStandardEnter, true, false},
      {KeyBehaviourDlg::kNextControl, false, true},
      {KeyBehaviourDlg::kConfirmOnly, false, false},
  };
  auto window = MakeWindow();
  for (const Case& c : cases) {
    WhenModal<KeyBehaviourDlg>([&](KeyBehaviourDlg& dialog) {
      dialog.Control<QRadioButton>(c.choice)->click();
      dialog.Control<QPushButton>(1)->click();
    });
    window->ExecuteCommand(32796);
    bool ran = false, open = false, moved = false;
    WhenModal<PageFooterDlg>([&](PageFooterDlg& dialog) {
      ran = true;
      QLineEdit* field = nullptr;
      // Takes the first enabled and visible line edit of the dialog.
      for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (!field && edit->isEnabled() && edit->isVisible()) field = edit;
      // The dialog is made active so setFocus can take effect. If no field holds focus, the case
      // fails and the dialog is closed so the command can return.
      QApplication::setActiveWindow(&dialog);
      if (field) field->setFocus();
      if (!field || !field->hasFocus()) {
        ADD_FAILURE() << "no field to type in";
        dialog.ClearChanged();
        dialog.reject();
        return;
      }
      QWidget* const focused = dialog.focusWidget();
      QTest::keyClick(field, Qt::Key_Return);
      open = dialog.isVisible();
      // Focus counts as moved only if the dialog is still open after Enter.
      moved = open && dialog.focusWidget() != focused;
      if (open) {
        // The changed mark is cleared before the dialog is rejected.
        dialog.ClearChanged();
        dialog.reject();
      }
    });
    window->ExecuteCommand(32798);
    ASSERT_TRUE(ran) << c.choice;
    EXPECT_EQ(open, !c.closes) << c.choice;
    EXPECT_EQ(moved, c.moves_focus) << c.choice;
  }
}

TEST_F(ShtWindowTest, OperatingHelpListsTheInstalledHelpText) {
  auto window = MakeWindow();
  int rows = 0;
  WhenModal<HelpDlg>([&](HelpDlg& dialog) {
    rows = dialog.list()->count();
    dialog.accept();
  });
  window->ExecuteCommand(57670);
  const auto bytes = ReadFileBytes(InstallFolder() / "Help.txt");
  ASSERT_TRUE(bytes);
  // The list shows one row for each line HelpListLines takes from the installed Help.txt, and more
  // than three rows in all.
  EXPECT_EQ(rows, static_cast<int>(HelpListLines(*bytes).size()));
  EXPECT_GT(rows, 3);
}

TEST_F(ShtWindowTest, PageViewPaintsTheCurrentPageAndPagesWithKeys) {
  const fs::path multi = dir_ / "multi.shw";
  fs::copy_file(testing::SourceDir() / "samples" / "reclaimed_multi.shw",
                multi);
  auto window = MakeWindow(Q(multi));
  window->resize(900, 700);
  window->show();
  PageView* view = window->page_view();
  EXPECT_EQ(view->objectName(), "59648");
  // The paper width is checked only to be larger than 100 mm.
  EXPECT_GT(view->paper_width_mm(), 100);
  // The status bar says which page of how many is shown.
  const QString count = window->page_pane()->text().section('/', 1);
  ASSERT_GT(count.toInt(), 1);
  EXPECT_EQ(window->page_pane()->text(), "1/" + count);
  view->setFocus();
  // PageDown in the focused view moves to page 2, and the pane follows.
  QTest::keyClick(view, Qt::Key_PageDown);
  EXPECT_EQ(window->current_page(), 2);
  EXPECT_EQ(window->page_pane()->text(), "2/" + count);
}

// The window with a sheet, every menu and the tool-bar glyphs enlarged,
// normal and greyed; pictures are written when asked for.
TEST_F(ShtWindowTest, MenusAndGlyphsHaveSomethingToShow) {
  auto window = MakeWindow(Q(Sheet("alluvial.shw")));
  window->resize(1100, 800);
  window->show();
  QTest::qWait(50);
  EXPECT_TRUE(testing::SaveScreenshot(*window, "sht_main_window"));
  // Room for glyph slots 20 pixels apart in two rows, normal above and greyed below, all drawn at
  // four times size.
  QImage glyphs(15 * 20 * 4, 2 * 20 * 4, QImage::Format_ARGB32);
  glyphs.fill(QColor(240, 240, 240));
  {
    QPainter p(&glyphs);
    p.scale(4, 4);
    // Every glyph from 1 up to kHistogram must have an icon.
    for (int g = 1; g <= static_cast<int>(ToolGlyph::kHistogram); ++g) {
      const QIcon icon = ToolGlyphIcon(static_cast<ToolGlyph>(g));
      EXPECT_FALSE(icon.isNull()) << g;
      p.drawPixmap(g * 20, 2, icon.pixmap(QSize(16, 15)));
      p.drawPixmap(g * 20, 22, icon.pixmap(QSize(16, 15), QIcon::Disabled));
    }
  }
  EXPECT_TRUE(testing::SaveScreenshot(glyphs, "glyphs"));
  const QList<QAction*> tops = window->menuBar()->actions();
  for (QAction* top : tops) {
    QMenu* menu = top->menu();
    // aboutToShow lets each menu bring its entries up to date before it is sized, checked for
    // items and captured.
    emit menu->aboutToShow();
    menu->adjustSize();
    EXPECT_FALSE(menu->actions().isEmpty()) << top->text().toStdString();
    EXPECT_TRUE(testing::SaveScreenshot(
        *menu, "menu_" + std::to_string(tops.indexOf(top))));
  }
}

}  // namespace
}  // namespace farn6
