/*
 * Drives GrfMainWindow through its commands, menus, keys, drag and drop and dialogs.
 * ScriptedUiServices answers message boxes and file choosers from queued answers and paths, and
 * records the messages shown and files asked for, so tests read back what the user would have
 * seen. MakeWindow puts the recent-file list and install content under a scratch folder with a
 * VELGRIN_ROOT of its own, then starts the window on an optional document; Document writes a
 * document of any kind in the program's own saved form. A dialog is answered by a callback
 * registered before the command that opens it, either WhenModalOpens or, for a dialog opened from
 * inside another, WhenShown.
 */
#include "graph/app/ui/grf_main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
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
#include <memory>
#include <string>
#include <vector>

#include "common/install/install_location.h"
#include "common/text/line_reader.h"
#include "common/ui/dialogs/about_dlg.h"
#include "common/ui/dialogs/help_dlg.h"
#include "common/ui/dialogs/key_behaviour_dlg.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/dialogs/setup_dlg.h"
#include "common/ui/page_view.h"
#include "common/ui/recent_files.h"
#include "common/ui/scripted_ui_services.h"
#include "graph/app/ui/grf_commands.h"
#include "graph/gather/ui/chart_files_dlg.h"
#include "graph/gather/ui/condition_dlg.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/graph_file.h"
#include "graph/scatter/scatter_layout.h"
#include "graph/scatter/ui/scatter_items_dlg.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/id_walker.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/scratch_sheet_host.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::Sjis;
using testing::WhenModalOpens;
using testing::WriteWholeFile;

// Two overloads: one for UTF-8 literals, one for paths, which go through std::string.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
QString Q(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// Each test gets its own scratch folder, drive root, message strings and scripted services; the
// window is made separately by MakeWindow.
class GrfWindowTest : public ::testing::Test {
 protected:
  // dir_ is declared before env_, so the scratch path exists when VELGRIN_ROOT is set from it.
  GrfWindowTest() : env_("VELGRIN_ROOT", (dir_ / "drives").string()) {}

  // Start's result is kept in started_ rather than asserted, because some tests expect a refused
  // start document and still use the window returned.
  std::unique_ptr<GrfMainWindow> MakeWindow(const QString& start = {}) {
    GrfWindowOptions options;
    options.services = &services_;
    options.recent_settings_file = Q(dir_ / "recent.ini");
    options.seed_content = testing::SourceDir() / "resources" / "install";
    auto window = std::make_unique<GrfMainWindow>(std::move(options));
    started_ = window->Start(start);
    return window;
  }
  // The install folder under drive C of the scratch root, where the tests expect Sys2.ndx, the
  // Fntz files and Help2.txt.
  fs::path InstallFolder() const {
    return dir_ / "drives" / "C" / "Velgrin" / "Farn6";
  }
  // A small document of `kind`, its tables marked so a round trip shows.
  fs::path Document(const std::string& name, ChartKind kind) {
    GraphTables t;
    t.soil.SetSetting(1, Sjis("調査件名"));
    t.soil.SetSetting(39, Sjis("調査株式会社"));
    // The label places every settings load fills in when missing.
    for (int line = 25; line <= 28; ++line)
      t.soil.SetSetting(line, line == 25 ? "1" : "2");
    t.soil.layers.Set(1, 1, "2.50");
    t.soil.items.Set(1, 1, "49");
    // A data block as the soil chart stores it: the "$$Z1" marker, one file row and one sample
    // row.
    t.soil.data = {"$$Z1", "C:\\a.shw,x,1,,,,1", "1.15,12"};
    t.scatter.settings.Set(1, 1, "30");
    t.scatter.files.Set(1, 1, "C:\\b.shw");
    t.scatter.data = {"$$Z1", "1.0,2.0", "$$END"};
    t.histogram.settings.Set(6, 1, "5");
    t.histogram.class_counts[3] = 7;
    t.histogram.data = {"$$Z1", "3.5", "$$END"};
    // Every layout field present, as a saved document has them.
    ApplyScatterLayoutDefaults(t.scatter);
    ApplyHistogramLayoutDefaults(t.histogram);
    // As the program itself would have saved it.
    GraphTables saved;
    EXPECT_TRUE(
        ReadGraphDocumentText(FormatGraphDocument(t, kind), saved, kind, false)
            .ok());
    const fs::path path = dir_ / name;
    WriteWholeFile(path, FormatGraphDocument(saved, kind));
    return path;
  }
  // The texts of every message the scripted services have shown since the last Clear.
  std::vector<std::string> MessageTexts() const {
    return testing::ShownTexts(services_);
  }

  testing::ScopedGrfStrings strings_;
  testing::ScratchDir dir_;
  testing::ScopedEnv env_;
  ScriptedUiServices services_;
  // Whether Start took the document it was given.
  bool started_ = false;
};

// A menu as the user sees it: its title, and for each item its id, read from the action's object
// name, with its text.
struct ShownMenu {
  QString title;
  std::vector<std::pair<int, QString>> items;
};
// Separators and hidden actions are skipped, so the list matches the menu as drawn.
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

// Each item's text carries its shortcut after a tab; the ids and texts are compared menu by menu
// so a failure names the menu.
TEST_F(GrfWindowTest, MenusCarryTheProgramsIdsAndTexts) {
  auto window = MakeWindow();
  const std::vector<ShownMenu> expected = {
      {Q("ﾌｧｲﾙ(&F)"),
       {{57600, Q("新規作成(&N)\tCtrl+N")},
        {57601, Q("開く(&O)...\tCtrl+O")},
        {57603, Q("上書き保存(&S)\tCtrl+S")},
        {57604, Q("名前を付けて保存(&A)...")},
        {57607, Q("印刷(&P)...\tCtrl+P")},
        {32900, Q("PDFに出力(&D)...")},
        {57609, Q("印刷ﾌﾟﾚﾋﾞｭｰ(&V)")},
        {57606, Q("ﾌﾟﾘﾝﾀの設定(&R)...")},
        {57616, Q("最近使ったﾌｧｲﾙ")},
        {57665, Q("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}}},
      {Q("土性図(&D)"),
       {{32776, Q("縮尺 書式(&S)")},
        {32771, Q("グラフ項目と目盛り(&K)")},
        {130, Q("ファイル指定と見出し(&F)")},
        {32793, Q("ページ(&P)")}}},
      {Q("散布図(&P)"),
       {{32772, Q("グラフ項目 見出し 書式(&K)")},
        {140, Q("ファイル指定(&F)")},
        {32794, Q("ページ(&P)")}}},
      {Q("ヒストグラム(&G)"),
       {{32773, Q("グラフ項目 見出し 書式(&K)")},
        {171, Q("ファイル指定(&F)")},
        {32795, Q("ページ(&P)")}}},
      {Q("表示(&V)"), {{59392, Q("ﾂｰﾙ ﾊﾞｰ(&T)")}, {59393, Q("ｽﾃｰﾀｽ ﾊﾞｰ(&S)")}}},
      {Q("設定(&S)"),
       {{32777, Q("土性図様式(&D)")},
        {32778, Q("散布図様式(&P)")},
        {32779, Q("ヒストグラム様式(&G)")},
        {32780, Q("マージン 登録名(&Y)")},
        {32786, Q("柱状図模様(&T)")},
        {32781, Q("フォント(&F)")},
        {32792, Q("キーの動作(&E)")},
        {32787, Q("セットアップ(&S)")}}},
      {Q("ﾍﾙﾌﾟ(&H)"),
       {{57664, Q("ﾊﾞｰｼﾞｮﾝ情報(&A)")}, {32774, Q("操作＆ヘルプ(&H)")}}},
  };
  const auto shown = ShownMenus(*window);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t m = 0; m < expected.size(); ++m) {
    EXPECT_EQ(shown[m].title, expected[m].title);
    EXPECT_EQ(shown[m].items, expected[m].items)
        << expected[m].title.toStdString();
  }
}

// Separators appear as "|" in the toolbar list, and every other toolbar action must have an icon.
TEST_F(GrfWindowTest, ToolBarAcceleratorsPromptsAndStatusBar) {
  auto window = MakeWindow();
  QStringList bar;
  for (QAction* a : window->tool_bar()->actions())
    bar << (a->isSeparator() ? "|" : a->objectName());
  EXPECT_EQ(bar,
            QStringList({"57600", "57601", "57603", "|", "57607", "57664", "|",
                         "8001", "8002", "8003", "|", "8004", "8005"}));
  for (QAction* a : window->tool_bar()->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
  }
  // Some commands carry two shortcuts, and the order given here is the order the action returns
  // them.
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
  // PortableText keeps the key names the same on every platform.
  for (const auto& [id, keys] : accelerators) {
    QStringList shown;
    for (const QKeySequence& key : window->CommandAction(id)->shortcuts())
      shown << key.toString(QKeySequence::PortableText);
    EXPECT_EQ(shown, keys) << id;
  }
  // Prompts: the status text, and the tool tip after the line break.
  const std::vector<std::tuple<int, const char*, const char*>> prompts = {
      {8001, "土性図", "土性図"},
      {8002, "散布図", "散布図"},
      {8003, "ヒストグラム", "度数分布図"},
      {8004, "前のページへ", "前頁"},
      {8005, "次のページへ", "次頁"},
      {32793, "土性図下部に頁記入", "ページ"},
      {32780, "マージン  調査業者名", "マージン 登録名"},
      {32781, "表示印刷活字の書体、サイズ", "フォント"},
      {32792, "Enterキーに対する動作応答", "キーの動作"},
      {32774, "操作案内", "操作＆ヘルプ"},
  };
  // The status tip is the prompt's first part and the tool tip its part after the line break, as
  // the expected pairs show.
  for (const auto& [id, status, tip] : prompts) {
    EXPECT_EQ(window->CommandAction(id)->statusTip(), Q(status)) << id;
    EXPECT_EQ(window->CommandAction(id)->toolTip(), Q(tip)) << id;
  }
  // No command in the table is left without a prompt.
  for (int id : window->command_table().Ids())
    EXPECT_FALSE(window->command_table().Find(id)->prompt.empty()) << id;

  // The status bar panes are found by their ids as object names, 0 included.
  for (int id : {0, 59142, 59137, 59138, 59139})
    EXPECT_NE(window->statusBar()->findChild<QLabel*>(QString::number(id)),
              nullptr)
        << id;
  // With no document, the message pane shows the paging hint and the title has no file name.
  EXPECT_EQ(window->message_pane()->text(), Q("土性図は↓↑キーで改頁"));
  EXPECT_EQ(window->windowTitle(), Q("土性図2［グラフ］Grf6"));
  // Every action and control carries an id as its object name; any without one is listed in the
  // failure.
  EXPECT_TRUE(testing::ActionsAndControlsWithoutId(*window).isEmpty())
      << testing::ActionsAndControlsWithoutId(*window).join(", ").toStdString();
}

// The commands of charts and dialogs still to come show greyed; the edit
// keys have nothing to do; the rest work.
TEST_F(GrfWindowTest, LaterCommandsAreGreyedTheOthersWork) {
  // Each menu's aboutToShow is emitted first, so anything tied to a menu opening has run before
  // the enabled states are read.
  auto window = MakeWindow();
  for (QAction* top : window->menuBar()->actions())
    emit top->menu()->aboutToShow();
  // The edit commands have no handler here and so are disabled.
  for (int id : {57643, 57635, 57634, 57637, 57680, 57681}) {
    EXPECT_FALSE(window->command_table().HasHandler(id)) << id;
    EXPECT_FALSE(window->CommandAction(id)->isEnabled()) << id;
  }
  for (int id : {57600, 57601, 57603, 57604, 57607, 32900, 57609, 57606, 57665,
                 59392, 59393, 32792, 32787, 57664, 32774, 8001,  8002,  8003,
                 130,   140,   171,   32772, 32773, 32771, 32776, 32786})
    EXPECT_TRUE(window->CommandAction(id)->isEnabled()) << id;
}

TEST_F(GrfWindowTest, ChartKindSwitchKeepsThePageAndPagingNeedsPages) {
  auto window = MakeWindow();
  // Only the button of the chart shown is checked.
  auto checked = [&] {
    std::vector<bool> on;
    for (int id : {8001, 8002, 8003})
      on.push_back(window->CommandAction(id)->isChecked());
    return on;
  };
  EXPECT_EQ(window->chart_kind(), ChartKind::kSoilChart);
  EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
  // The soil chart's page is kept across a switch: the scatter plot shows its one page as 1/1
  // while current_page stays 2, and returning to the soil chart finds page 2 again.
  window->SetCurrentPage(2);  // as a soil chart turned to page 2
  window->ExecuteCommand(8002);
  EXPECT_EQ(window->chart_kind(), ChartKind::kScatter);
  EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(window->current_page(), 2);
  // The one page of the scatter plot is drawn and counted as 1/1.
  EXPECT_EQ(window->ShownPage(), 1);
  EXPECT_EQ(window->page_pane()->text(), "1/1");
  window->ExecuteCommand(8003);
  window->ExecuteCommand(8001);
  EXPECT_EQ(window->chart_kind(), ChartKind::kSoilChart);
  EXPECT_EQ(window->current_page(), 2);

  // Every chart has one page yet: the page buttons stay greyed, and on the
  // scatter plot a page key only brings the page back to 1.
  for (int id : {8004, 8005})
    EXPECT_FALSE(window->CommandAction(id)->isEnabled()) << id;
  // On the scatter plot a page key brings current_page back to 1 without changing the chart shown.
  window->ExecuteCommand(8002);
  window->show();
  window->page_view()->setFocus();
  QTest::keyClick(window->page_view(), Qt::Key_Down);
  EXPECT_EQ(window->current_page(), 1);
  EXPECT_EQ(window->chart_kind(), ChartKind::kScatter);
  for (int id : {8004, 8005})
    EXPECT_FALSE(window->CommandAction(id)->isEnabled()) << id;
}

// A boring 35.5 m deep at 1/100 is two pages: the keys and the page
// buttons turn them and stop at either end; printing starts at the start
// depth and ends on page 1.
TEST_F(GrfWindowTest, SoilChartPagesByDepthWithKeysAndButtons) {
  // Scale 100 and a bottom layer at 35.50 m. Page 2 starting at 20 m means each page spans 20 m
  // here, so 35.5 m needs two pages, 0 to 20 and 20 to 40.
  GraphTables t;
  t.soil.Clear();
  t.soil.SetSetting(21, "100");
  t.soil.layers.Set(1, 1, "35.50");
  t.soil.layers.Set(1, 5, "1");
  const fs::path path = dir_ / "deep.gfd";
  WriteWholeFile(path, FormatSoilChartDocument(t.soil));
  auto window = MakeWindow(Q(path));
  ASSERT_TRUE(started_);
  ASSERT_EQ(window->page_source().PageCount(), 2);
  window->show();
  window->page_view()->setFocus();
  // Checks the page number together with the depth at the top of the soil chart page.
  const auto at = [&](int page, double top) {
    EXPECT_EQ(window->current_page(), page);
    EXPECT_DOUBLE_EQ(window->soil_chart_page_top(), top);
  };
  // RefreshCommands runs before the check so the enabled state follows the page just turned to.
  const auto enabled = [&](int id) {
    window->RefreshCommands();
    return window->CommandAction(id)->isEnabled();
  };
  at(1, 0);
  EXPECT_FALSE(enabled(8004));
  EXPECT_TRUE(enabled(8005));
  // PageUp on the first page and PageDown on the last leave the page as it is.
  QTest::keyClick(window->page_view(), Qt::Key_PageUp);
  at(1, 0);
  QTest::keyClick(window->page_view(), Qt::Key_Down);
  at(2, 20);
  QTest::keyClick(window->page_view(), Qt::Key_PageDown);
  at(2, 20);
  EXPECT_TRUE(enabled(8004));
  EXPECT_FALSE(enabled(8005));
  QTest::keyClick(window->page_view(), Qt::Key_Up);
  at(1, 0);
  window->ExecuteCommand(8005);
  at(2, 20);
  window->ExecuteCommand(8004);
  at(1, 0);

  // A start depth of 10 m after the scale dialog: page 1 starts there.
  window->document().tables.soil.SetSetting(22, "10");
  // A setting edited directly is taken up only once SoilChartPagingChanged is called. With a start
  // of 10 m the pages begin at 10 and 30; 30 + 20 = 50 still covers 35.5 m, so there are still two
  // pages.
  window->SoilChartPagingChanged();
  at(1, 10);
  EXPECT_EQ(window->page_source().PageCount(), 2);
  window->ExecuteCommand(8005);
  at(2, 30);

  // Painting a printed page puts the screen back to the start depth.
  QImage sheet(100, 100, QImage::Format_RGB32);
  QPainter painter(&sheet);
  // Page 2 is painted for printing at 72 dpi; afterwards the screen's page top is back at 10, the
  // start depth, not page 2's 30.
  window->page_source().PaintPage(painter, 2, {72, 72, /*printing=*/true});
  EXPECT_DOUBLE_EQ(window->soil_chart_page_top(), 10);
}

// A confirmed file dialog gathers and shows its chart; a cancelled one
// leaves the chart shown alone.
TEST_F(GrfWindowTest, FileDialogsGatherAndShowTheirChart) {
  auto window = MakeWindow();
  HistogramTables& histogram = window->document().tables.histogram;
  histogram.files.Set(
      1, 1, (testing::SourceDir() / "samples" / "terrace_simple.shw").string());
  histogram.settings.Set(6, 1, "52");  // the mean depth
  histogram.settings.Set(7, 1, "0");   // classes of 1 m down to 20 m
  histogram.settings.Set(7, 2, "20");
  histogram.settings.Set(7, 3, "1");
  // A cancelled dialog gathers nothing and leaves the soil chart shown.
  WhenModalOpens<ChartFilesDlg>([](ChartFilesDlg& d) { d.reject(); });
  window->ExecuteCommand(grf_command::kHistogramFiles);
  EXPECT_EQ(window->chart_kind(), ChartKind::kSoilChart);
  EXPECT_TRUE(histogram.data.empty());

  // The histogram's file dialog has resource id 171; accepting it gathers the data and switches to
  // the histogram.
  WhenModalOpens<ChartFilesDlg>([](ChartFilesDlg& d) {
    EXPECT_EQ(d.resource_id(), 171);
    d.accept();
  });
  window->ExecuteCommand(grf_command::kHistogramFiles);
  EXPECT_EQ(window->chart_kind(), ChartKind::kHistogram);
  ASSERT_FALSE(histogram.data.empty());
  EXPECT_EQ(histogram.data.front(), "$$Z1");
  // The classes are counted from the new data at once.
  int samples = 0;
  // Sample lines are those without a "$$" marker; their count must equal the total in files row 0,
  // cell 14.
  for (const std::string& line : histogram.data)
    samples += line.find("$$") == std::string::npos;
  EXPECT_GT(samples, 0);
  EXPECT_EQ(histogram.files.Get(0, 14), std::to_string(samples));
  // Classes of 1 from 0 to 20 give 21 boundaries.
  EXPECT_EQ(histogram.settings.Get(7, 4), "21");  // boundaries 0 .. 20
}

// Only a change asks before it is lost: a dialog's OK that changed the
// document, or a gathering; New, Open and closing then ask the usual
// question. New empties only the chart shown, its plotted data too.
TEST_F(GrfWindowTest, NewOpenAndExitAskOnlyAfterAChange) {
  // Opening a second document replaces the first without a question, because nothing was changed.
  // The soil tables copied here are later expected to be left alone by the scatter plot's New.
  auto window = MakeWindow(Q(Document("soil.gfd", ChartKind::kSoilChart)));
  ASSERT_TRUE(started_);
  const fs::path plot = Document("plot.gfs", ChartKind::kScatter);
  services_.QueuePath(plot);
  window->ExecuteCommand(57601);
  ASSERT_EQ(window->chart_kind(), ChartKind::kScatter);
  const SoilChartTables soil = window->document().tables.soil;
  ASSERT_EQ(soil.Setting(1), Sjis("調査件名"));
  EXPECT_FALSE(window->document().modified);
  EXPECT_TRUE(services_.messages().empty());  // nothing to lose yet

  // A dialog cancelled, or confirmed without a change, changes nothing.
  WhenModalOpens<ScatterItemsDlg>([](ScatterItemsDlg& d) { d.reject(); });
  window->ExecuteCommand(grf_command::kScatterItems);
  WhenModalOpens<ScatterItemsDlg>([](ScatterItemsDlg& d) { d.accept(); });
  window->ExecuteCommand(grf_command::kScatterItems);
  EXPECT_FALSE(window->document().modified);
  // An OK that changed the layout does.
  WhenModalOpens<ScatterItemsDlg>([](ScatterItemsDlg& d) {
    d.Control<QLineEdit>(scatter_items_id::kTopMargin)->setText("35");
    d.accept();
  });
  window->ExecuteCommand(grf_command::kScatterItems);
  EXPECT_TRUE(window->document().modified);
  EXPECT_TRUE(window->isWindowModified());

  // The save question names the document's file.
  const std::string question = "plot.gfs への変更を保存しますか?";
  services_.Clear();
  // Each question is cancelled in turn: New keeps the changed margin of 35, Open stops before its
  // file chooser, and the close event is ignored. That is three questions, all the same.
  services_.QueueAnswer(Answer::kCancel);
  window->ExecuteCommand(57600);  // New, cancelled
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{question});
  EXPECT_EQ(services_.messages()[0].buttons, Buttons::kYesNoCancel);
  EXPECT_EQ(window->document().tables.scatter.settings.Get(1, 1), "35");
  services_.QueueAnswer(Answer::kCancel);
  window->ExecuteCommand(57601);  // Open, cancelled before its chooser
  EXPECT_TRUE(services_.file_questions().empty());
  QCloseEvent close;
  services_.QueueAnswer(Answer::kCancel);
  QApplication::sendEvent(window.get(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_EQ(MessageTexts().size(), 3u);

  // Not saved: New empties the scatter plot, its data and its path.
  services_.Clear();
  services_.QueueAnswer(Answer::kNo);
  window->ExecuteCommand(57600);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
  const ScatterTables& scatter = window->document().tables.scatter;
  EXPECT_EQ(scatter.files.Get(1, 1), "");
  EXPECT_TRUE(scatter.data.empty());
  // New puts the scatter layout back to its defaults and drops the files, data, path and modified
  // flag; the soil tables are untouched.
  EXPECT_EQ(scatter.settings.Get(1, 1), "30");  // the layout's default
  EXPECT_EQ(window->document().tables.soil, soil);
  EXPECT_TRUE(window->document().path.empty());
  EXPECT_FALSE(window->document().modified);
  // A new document is titled "無題".
  EXPECT_EQ(window->windowTitle(), Q("無題[*] - 土性図2 ［グラフ］"));

  // The soil chart's New keeps the company name of the settings and drops
  // the plotted data with the heading.
  services_.Clear();
  // After New the document is unmodified, so the soil chart's New asks nothing.
  window->ExecuteCommand(8001);
  window->ExecuteCommand(57600);
  EXPECT_TRUE(services_.messages().empty());
  EXPECT_EQ(window->document().tables.soil.Setting(1), "");
  EXPECT_TRUE(window->document().tables.soil.data.empty());
  EXPECT_EQ(window->document().tables.soil.layers.Get(0, 1), "0");
  EXPECT_EQ(window->document().tables.soil.Setting(39),
            window->installation().settings.company_name);

  // A gathering changes the document, even one that left a file out.
  HistogramTables& histogram = window->document().tables.histogram;
  // The first file does not exist; the Cancel queued below answers the missing-file question, and
  // gathering goes on with the second file.
  histogram.files.Set(1, 1, (dir_ / "gone.shw").string());
  histogram.files.Set(
      2, 1, (testing::SourceDir() / "samples" / "terrace_simple.shw").string());
  histogram.settings.Set(6, 1, "52");
  services_.QueueAnswer(Answer::kCancel);  // the missing file: go on
  WhenModalOpens<ChartFilesDlg>([](ChartFilesDlg& d) { d.accept(); });
  window->ExecuteCommand(grf_command::kHistogramFiles);
  EXPECT_FALSE(histogram.data.empty());
  EXPECT_TRUE(window->document().modified);
  // Saved, it no longer asks.
  services_.QueuePath(dir_ / "h.gfh");
  window->ExecuteCommand(57604);
  EXPECT_FALSE(window->document().modified);
  services_.Clear();
  QCloseEvent after_save;
  QApplication::sendEvent(window.get(), &after_save);
  EXPECT_TRUE(after_save.isAccepted());
  EXPECT_TRUE(services_.messages().empty());
}

// The layout defaults fill every empty field when a document is loaded,
// so the items dialogs open filled in; a document that has them all opens
// and saves byte for byte (the round trip below).
TEST_F(GrfWindowTest, LoadingFillsTheLayoutDefaults) {
  const fs::path sparse = dir_ / "sparse.gfs";
  // Only the first field of the first settings line is given; everything else must come from the
  // layout defaults.
  WriteWholeFile(sparse, "$$_GPKAPRA300\r\n$$M\r\n25,,,,\r\n$$F\r\n$$S\r\n");
  auto window = MakeWindow(Q(sparse));
  ASSERT_TRUE(started_);
  const TextTable& s = window->document().tables.scatter.settings;
  EXPECT_EQ(s.Get(1, 1), "25");  // kept
  EXPECT_EQ(s.Get(1, 2), "40");
  EXPECT_EQ(s.Get(1, 3), "80");
  EXPECT_EQ(s.Get(1, 4), "100");
  EXPECT_EQ(s.Get(17, 1), Sjis("散布図と1次回帰"));
  // The histogram tables get their defaults too, though a scatter plot was opened, and filling
  // them does not count as a change.
  EXPECT_EQ(window->document().tables.histogram.settings.Get(1, 4), "120");
  EXPECT_FALSE(window->document().modified);
  // The items dialog opens with them and its OK is taken as it stands.
  WhenModalOpens<ScatterItemsDlg>([](ScatterItemsDlg& d) {
    EXPECT_EQ(d.Control<QLineEdit>(scatter_items_id::kHeight)->text(), "80");
    d.accept();
    EXPECT_FALSE(d.isVisible());
  });
  window->ExecuteCommand(grf_command::kScatterItems);
  EXPECT_TRUE(services_.messages().empty());
}

TEST_F(GrfWindowTest, OpenAndSaveRoundTripEachKindByteForByte) {
  const ChartKind kinds[] = {ChartKind::kSoilChart, ChartKind::kScatter,
                             ChartKind::kHistogram};
  const char* names[] = {"a.gfd", "b.gfs", "c.gfh"};
  auto window = MakeWindow();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    // Document writes the program's own form, so saving what was opened must give the same bytes.
    const fs::path original = Document(names[i], kinds[i]);
    const std::string bytes = ReadWholeFile(original);
    services_.QueuePath(original);
    window->ExecuteCommand(57601);
    EXPECT_EQ(window->chart_kind(), kinds[i]);
    EXPECT_EQ(window->document().path, original);
    EXPECT_EQ(window->windowTitle(),
              Q(names[i]) + Q("[*] - 土性図2 ［グラフ］"));
    // The Open dialog offered this chart's documents first.
    const auto& asked = services_.file_questions().back();
    EXPECT_FALSE(asked.save);
    EXPECT_NE(asked.desc.filter.find("*.gfd *.gfs *.gfh"), std::string::npos);

    // Save As writes a copy and makes it the document's path; the chooser's default suffix is the
    // extension without its dot.
    const fs::path copy = dir_ / ("copy_" + std::string(names[i]));
    services_.QueuePath(copy);
    window->ExecuteCommand(57604);
    EXPECT_EQ(ReadWholeFile(copy), bytes);
    EXPECT_EQ(window->document().path, copy);
    EXPECT_EQ(services_.file_questions().back().desc.default_suffix,
              fs::path(names[i]).extension().string().substr(1));

    // With the copy removed, Save must write it again at the document's path, with the same bytes.
    fs::remove(copy);
    window->ExecuteCommand(57603);  // Save writes in place
    EXPECT_EQ(ReadWholeFile(copy), bytes);
  }
  // A wrong extension is refused and nothing is written.
  services_.Clear();
  // The histogram, the last kind opened, is shown, so a .gfd name is refused with the histogram's
  // extension message and no file is written.
  services_.QueuePath(dir_ / "wrong.gfd");
  window->ExecuteCommand(57604);
  EXPECT_FALSE(fs::exists(dir_ / "wrong.gfd"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "ヒストグラムは拡張子を gfh(GFH)にして下さい"});
  // The recent-file list holds what was opened and saved.
  EXPECT_TRUE(window->CommandAction(57616)->isEnabled());
}

TEST_F(GrfWindowTest, CommandLineDropsAndRefusedFiles) {
  const fs::path histogram = Document("start.gfh", ChartKind::kHistogram);
  auto window = MakeWindow(Q(histogram));
  EXPECT_TRUE(started_);
  EXPECT_EQ(window->chart_kind(), ChartKind::kHistogram);
  EXPECT_EQ(window->document().tables.histogram.class_counts[3], 7);
  EXPECT_EQ(window->windowTitle(), Q("start.gfh[*] - 土性図2 ［グラフ］"));

  // A dropped file opens through the same path; another file is refused
  // and changes nothing.
  const fs::path notes = dir_ / "notes.gfd";
  WriteWholeFile(notes, "just notes\r\n");
  services_.Clear();
  // A .gfd file that is not a document is refused with one message, and the histogram already open
  // stays as it was.
  EXPECT_FALSE(window->OpenDocumentFile(Q(notes)));
  EXPECT_EQ(window->chart_kind(), ChartKind::kHistogram);
  EXPECT_EQ(window->document().path, histogram);
  EXPECT_EQ(services_.messages().size(), 1u);
  // Graph documents of every kind are taken when dragged in, others not.
  const fs::path dropped = Document("dropped.GFD", ChartKind::kSoilChart);
  struct Case {
    fs::path file;
    bool accepted;
  } cases[] = {{dropped, true},
               {Document("d.gfs", ChartKind::kScatter), true},
               {dir_ / "readme.txt", false}};
  for (const Case& c : cases) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Q(c.file))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // Acceptance is cleared before sending, so the result shows only what the window decided.
    enter.setAccepted(false);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_EQ(enter.isAccepted(), c.accepted) << c.file;
  }
  QMimeData mime;
  // Dropping opens the file as Open would, and puts it first in the recent-file list.
  mime.setUrls({QUrl::fromLocalFile(Q(dropped))});
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_EQ(window->chart_kind(), ChartKind::kSoilChart);
  EXPECT_EQ(window->document().path, dropped);
  EXPECT_EQ(window->recent_files().files().front(), Q(dropped));

  // A refused start document leaves the window with its title for no document.
  auto refused = MakeWindow(Q(notes));
  EXPECT_FALSE(started_);
  EXPECT_EQ(refused->windowTitle(), Q("土性図2［グラフ］Grf6"));
}

TEST_F(GrfWindowTest, SetupMovesTheFolderAndReloadsEverySetting) {
  auto window = MakeWindow();
  const fs::path work = dir_ / "drives" / "D" / "Work";
  fs::create_directories(work);
  std::string sys2;
  for (int line = 0; line <= 80; ++line)
    sys2 += std::string(line == 67 ? "21" : "") + "\r\n";
  WriteWholeFile(work / "Sys2.ndx", sys2);
  WriteWholeFile(work / "Fntz1.ndx", "30\r\nX\r\n0\r\n0\r\n");
  // The drive field starts on "C" and takes one letter; a lower-case "d" ends up as drive "D". The
  // button with object name "1" is OK.
  WhenModalOpens<SetupDlg>([](SetupDlg& dialog) {
    EXPECT_EQ(dialog.resource_id(), 141);
    EXPECT_EQ(dialog.Control<QLineEdit>(1001)->text(), "C");
    EXPECT_EQ(dialog.Control<QLineEdit>(1001)->maxLength(), 1);
    dialog.Control<QLineEdit>(1001)->setText("d");
    dialog.Control<QLineEdit>(1002)->setText("\\Work");
    EXPECT_TRUE(testing::SaveScreenshot(dialog, "grf_setup_141"));
    dialog.Control<QPushButton>(1)->click();
  });
  window->ExecuteCommand(32787);
  EXPECT_EQ(window->installation().location(),
            (InstallLocation{"D", "\\Work"}));
  // The marker file records the new folder as drive and path.
  EXPECT_EQ(ReadWholeFile(MarkerFile()), "D:\\Work\r\n");
  // After the move every setting and font is read again from the new folder.
  EXPECT_EQ(window->installation().settings.top_margin, 21);
  EXPECT_DOUBLE_EQ(window->installation().fonts[0].size, 30);
}

TEST_F(GrfWindowTest, KeyBehaviourIsStoredInTheGraphSettings) {
  auto window = MakeWindow();
  WhenModalOpens<KeyBehaviourDlg>([](KeyBehaviourDlg& dialog) {
    EXPECT_EQ(dialog.resource_id(), 149);
    // No list-scroll choice here: Sys2.ndx alone holds it.
    EXPECT_EQ(dialog.findChild<QWidget*>("1026"), nullptr);
    EXPECT_TRUE(dialog.Control<QRadioButton>(1023)->isChecked());
    dialog.Control<QRadioButton>(1102)->click();
    EXPECT_TRUE(testing::SaveScreenshot(dialog, "grf_key_behaviour_149"));
    dialog.Control<QPushButton>(1)->click();
  });
  window->ExecuteCommand(32792);
  EXPECT_EQ(window->installation().settings.enter_key_mode, 2);
  const auto lines = ReadLines(InstallFolder() / "Sys2.ndx");
  ASSERT_TRUE(lines);
  ASSERT_GT(lines->size(), 55u);
  EXPECT_EQ((*lines)[55], "2");
}

TEST_F(GrfWindowTest, HelpListsHelp2AndSaysWhenItIsMissing) {
  auto window = MakeWindow();
  // Help2.txt has three lines, and the help list shows one row for each.
  WriteWholeFile(InstallFolder() / "Help2.txt",
                 Sjis("操作の手引き\r\n土性図\r\n散布図\r\n"));
  int rows = 0;
  WhenModalOpens<HelpDlg>([&](HelpDlg& dialog) {
    EXPECT_EQ(dialog.resource_id(), 148);
    rows = dialog.list()->count();
    EXPECT_EQ(dialog.list()->objectName(), "1012");
    EXPECT_NE(dialog.findChild<QPushButton*>("1127"), nullptr);
    EXPECT_TRUE(testing::SaveScreenshot(dialog, "grf_help_148"));
    dialog.accept();
  });
  window->ExecuteCommand(32774);
  EXPECT_EQ(rows, 3);

  // Without Help2.txt one message names the missing file; a dialog callback is still registered in
  // case the dialog opens anyway.
  fs::remove(InstallFolder() / "Help2.txt");
  services_.Clear();
  WhenModalOpens<HelpDlg>([](HelpDlg& dialog) { dialog.accept(); });
  window->ExecuteCommand(32774);
  ASSERT_EQ(services_.messages().size(), 1u);
  EXPECT_NE(services_.messages()[0].text.find("Help2.txt"), std::string::npos);
}

TEST_F(GrfWindowTest, AboutBoxShowsTheVersion) {
  auto window = MakeWindow();
  QStringList labels;
  // All label texts are gathered so the version and the program title can be found among them.
  WhenModalOpens<AboutDlg>([&](AboutDlg& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
      labels << label->text();
    EXPECT_TRUE(testing::SaveScreenshot(dialog, "grf_about_100"));
    dialog.accept();
  });
  window->ExecuteCommand(57664);
  EXPECT_TRUE(labels.contains(Q("Version 6  R004")))
      << labels.join("|").toStdString();
  EXPECT_TRUE(labels.contains(Q("土性図2［グラフ］Grf6")));
}

// The host the settings dialogs use answers from the window's own parts.
TEST_F(GrfWindowTest, SettingsHostAnswersFromTheWindow) {
  auto window = MakeWindow(Q(Document("plot.gfs", ChartKind::kScatter)));
  // The window is its own settings host: the host hands out references to the window's
  // installation and document, so edits through the host reach the window's data.
  GraphSettingsHost& host = *window;
  EXPECT_EQ(&host.settings(), &window->installation().settings);
  EXPECT_EQ(&host.fonts(), &window->installation().fonts);
  EXPECT_EQ(&host.soil_chart(), &window->document().tables.soil);
  EXPECT_GT(host.paper_width_mm(), 0);
  EXPECT_GT(host.paper_height_mm(), 0);
  // Frame 30 (set) + the default height 80; the histogram's defaults.
  EXPECT_DOUBLE_EQ(host.frame_bottom_mm(ChartKind::kScatter), 110);
  EXPECT_DOUBLE_EQ(host.frame_bottom_mm(ChartKind::kHistogram), 110);
  host.ShowChart(ChartKind::kHistogram);
  EXPECT_EQ(window->chart_kind(), ChartKind::kHistogram);
  // Font 7 sits at index 6; SaveFont takes the 1-based number and writes Fntz7.ndx, which begins
  // with the new size.
  host.fonts()[6].size = 9.5;
  ASSERT_TRUE(host.SaveFont(7));
  EXPECT_EQ(ReadWholeFile(InstallFolder() / "Fntz7.ndx").substr(0, 5),
            "9.5\r\n");
  host.settings().top_margin = 12;
  ASSERT_TRUE(host.SaveSettings());
  EXPECT_EQ((*ReadLines(InstallFolder() / "Sys2.ndx"))[67], "12");
}

TEST_F(GrfWindowTest, WindowShowsTheChart) {
  auto window = MakeWindow(Q(Document("soil.gfd", ChartKind::kSoilChart)));
  window->resize(1000, 760);
  window->show();
  QTest::qWait(50);
  // The page view carries its id as object name, and the single soil chart page counts as 1/1.
  EXPECT_EQ(window->page_view()->objectName(), "59648");
  EXPECT_EQ(window->page_pane()->text(), "1/1");
  EXPECT_TRUE(testing::SaveScreenshot(*window, "grf_main_window"));
}

// Runs `act` on the first dialog D shown from now on, however many event
// loops come and go before it opens (a dialog opened by another's OK).
template <class D>
void WhenShown(std::function<void(D&)> act, int tries = 500) {
  // Every 10 ms it looks for a visible top-level widget of type D and acts on the first found.
  // Otherwise it schedules itself again with one fewer try, so 500 tries wait about five seconds
  // before giving up without a failure.
  QTimer::singleShot(10, [act, tries] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<D*>(widget);
      if (dialog != nullptr && dialog->isVisible()) {
        act(*dialog);
        return;
      }
    }
    if (tries > 0) WhenShown<D>(act, tries - 1);
  });
}

// A laptop of 1366 x 768 keeps 700 px for a dialog below its title bar and
// above the task bar: every dialog of the program fits.
TEST_F(GrfWindowTest, EveryDialogFitsALaptopScreen) {
  constexpr int kMostHeight = 700, kMostWidth = 1366;
  auto window = MakeWindow();
  struct Size {
    std::string name;
    int width = 0, height = 0;
  };
  std::vector<Size> sizes;
  // Records a dialog's size under its name and saves its screenshot.
  auto measure = [&sizes](QDialog& d, const std::string& name) {
    sizes.push_back({name, d.width(), d.height()});
    EXPECT_TRUE(testing::SaveScreenshot(d, "fit_" + name));
  };
  // The scatter plot's file dialog also opens its two condition dialogs, so two more sizes are
  // recorded than there are commands.
  const int commands[] = {
      grf_command::kSoilChartFiles,
      grf_command::kScatterFiles,
      grf_command::kHistogramFiles,
      grf_command::kGraphItems,
      grf_command::kScaleFormat,
      grf_command::kSoilChartFooter,
      grf_command::kScatterItems,
      grf_command::kScatterFooter,
      grf_command::kHistogramItems,
      grf_command::kHistogramFooter,
      grf_command::kSoilChartStyle,
      grf_command::kScatterStyle,
      grf_command::kHistogramStyle,
      grf_command::kMargins,
      grf_command::kBoringPatterns,
      grf_command::kFonts,
      grf_command::kKeyBehaviour,
      32787,  // set-up
      32774,
      57664,  // help, about
  };
  for (int id : commands) {
    bool opened = false;
    WhenModalOpens<QDialog>([&, id](QDialog& d) {
      opened = true;
      measure(d, std::to_string(id));
      // Each condition dialog's callback is registered before its button is clicked, because the
      // click runs that dialog modally and returns only after it closes.
      if (id == grf_command::kScatterFiles) {
        // The two condition dialogs it opens.
        WhenModalOpens<CommonConditionDlg>([&](CommonConditionDlg& c) {
          measure(c, "131");
          c.reject();
        });
        d.findChild<QPushButton*>(
             QString::number(ChartFilesDlg::kCommonCondition))
            ->click();
        WhenModalOpens<FileConditionDlg>([&](FileConditionDlg& c) {
          measure(c, "144");
          c.reject();
        });
        d.findChild<QPushButton*>(
             QString::number(ChartFilesDlg::kFileCondition))
            ->click();
      }
      d.reject();
    });
    window->ExecuteCommand(id);
    EXPECT_TRUE(opened) << id;
  }
  // One size is recorded for each command plus the two condition dialogs.
  EXPECT_EQ(sizes.size(), std::size(commands) + 2);
  for (const Size& size : sizes) {
    EXPECT_LE(size.height, kMostHeight) << size.name;
    EXPECT_LE(size.width, kMostWidth) << size.name;
  }
}

// From a fresh start to a scatter plot of three sheets with their
// regression lines, counting every click: 12 actions.
TEST_F(GrfWindowTest, AScatterPlotOfThreeSheetsInTwelveActions) {
  auto window = MakeWindow();
  const fs::path samples = testing::SourceDir() / "samples";
  int actions = 0;
  // The three queued paths answer the file chooser opened by the dialog's open button.
  services_.QueuePaths({samples / "terrace_simple.shw",
                        samples / "alluvial_jacic.shw",
                        samples / "reclaimed_multi.shw"});
  // WhenShown is used for both dialogs, because the items dialog opens only after the file
  // dialog's OK, inside the same command.
  WhenShown<ChartFilesDlg>([&](ChartFilesDlg& d) {
    d.findChild<QPushButton*>(QString::number(ChartFilesDlg::kOpen))->click();
    // 開く, then in the chooser the first sheet, Shift and the third, 開く.
    actions += 4;
    d.findChild<QPushButton*>("1")->click();  // OK
    actions += 1;
  });
  // "変数Ｙ、Ｘが 指定されていません ... いま開きますか？": はい.
  services_.QueueAnswer(Answer::kYes);
  WhenShown<ScatterItemsDlg>([&](ScatterItemsDlg& d) {
    actions += 1;  // はい
    // Clicks the row of variable `number`, one-based, in the pick list; the row is scrolled into
    // view first so its rectangle lies inside the viewport.
    auto pick = [&d](int number) {
      RowListWidget* list = d.pick_list();
      const QModelIndex index = list->model()->index(number - 1, 0);
      list->scrollTo(index);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualRect(index).center());
    };
    pick(49);  // X: the N value
    // A focus event on the Y field makes the next pick go to Y instead of X.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(d.Control(scatter_items_id::kYVariable), &focus);
    pick(52);  // Y: the mean depth
    actions += 3;
    d.findChild<QPushButton*>("1")->click();  // OK
    actions += 1;
  });
  // These two actions are counted before the command runs, because both dialogs open and close
  // inside ExecuteCommand.
  actions += 2;  // the menu 散布図, then ファイル指定
  window->ExecuteCommand(grf_command::kScatterFiles);

  EXPECT_EQ(actions, 12);
  EXPECT_EQ(window->chart_kind(), ChartKind::kScatter);
  const ScatterTables& scatter = window->document().tables.scatter;
  // The picked variables are stored in settings rows 6 and 2.
  EXPECT_EQ(scatter.settings.Get(6, 1), "49");
  EXPECT_EQ(scatter.settings.Get(2, 1), "52");
  // Each of the three sheets has its regression line turned on and a fit filled in, and its own
  // $$Z marker appears in the data.
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(scatter.files.Get(row, 8), "1");  // its regression line
    EXPECT_NE(scatter.files.Get(row, 15), "");  // fitted
    EXPECT_NE(std::find(scatter.data.begin(), scatter.data.end(),
                        "$$Z" + std::to_string(row)),
              scatter.data.end());
  }
  EXPECT_TRUE(window->document().modified);
  window->resize(1000, 760);
  window->show();
  QTest::qWait(50);
  EXPECT_TRUE(testing::SaveScreenshot(*window, "grf_first_scatter_plot"));
}

}  // namespace
}  // namespace farn6
