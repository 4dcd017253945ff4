/*
 * Tests the scatter and histogram plot-items commands by running each one through a command table
 * against a fake host, acting on the dialog it opens and then checking what the host recorded.
 * FakePlotItemsHost points VELGRIN_ROOT at a scratch folder, loads settings from the seeded
 * installation and fills both layout tables with their defaults. It counts redraws and logs each
 * chart that is shown or regathered. Scripted UI services hand out queued file paths in order and
 * record every message and file question. The free helpers reach controls by id, treat combo boxes
 * and line edits alike, and send real clicks and focus events so that the dialogs' own handlers
 * run.
 */
#include "graph/scatter/ui/plot_items_commands.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/install/install_location.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/scripted_ui_services.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/histogram/ui/histogram_items_dlg.h"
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
using testing::Sjis;
namespace sid = scatter_items_id;
namespace hid = histogram_items_id;

// The window as the items commands see it, over a scratch installation
// filled with the default content.
class FakePlotItemsHost : public PlotItemsHost {
 public:
  // env_ is declared before installation_, so VELGRIN_ROOT already names the scratch drives when
  // the installation member is built.
  explicit FakePlotItemsHost(const fs::path& drives)
      : env_("VELGRIN_ROOT", drives.string()) {
    // The seed path is set before LoadSettings so that the load below sees it.
    installation_.context.seed_content =
        testing::SourceDir() / "resources" / "install";
    installation_.LoadSettings(/*force=*/false);
    // Both tables start from their layout defaults, and the tests compare the stored tables
    // against these starting values.
    ApplyScatterLayoutDefaults(scatter_);
    ApplyHistogramLayoutDefaults(histogram_);
  }

  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  ScatterTables& scatter_tables() override { return scatter_; }
  HistogramTables& histogram_tables() override { return histogram_; }
  GraphInstallation& installation() override { return installation_; }
  // Each call is recorded in order. The tests expect a regather only after an accepted dialog has
  // stored its values, while ShowChart and one Redraw follow even a cancelled dialog.
  void Regather(ChartKind kind) override { regathered.push_back(kind); }
  void ShowChart(ChartKind kind) override { shown.push_back(kind); }
  void Redraw() override { ++redraws; }

  ScriptedUiServices& scripted() { return services_; }
  // The texts the scripted services were asked to show, in the order they were shown.
  std::vector<std::string> Messages() const {
    return testing::ShownTexts(services_);
  }

  // Runs `command` with `act` on the dialog it opens; `act` must close it.
  template <class D>
  void Run(int command, std::function<void(D&)> act) {
    // Each run builds a fresh table, so the commands are registered against this host every time.
    CommandTable table;
    RegisterPlotItemsCommands(table, *this);
    testing::RunDialogCommand<D>(table, command, act);
  }

  // Chart kinds in call order; an empty vector means the call never happened.
  std::vector<ChartKind> shown, regathered;
  int redraws = 0;

 private:
  testing::ScopedEnv env_;
  ScriptedUiServices services_;
  GraphInstallation installation_;
  ScatterTables scatter_;
  HistogramTables histogram_;
};

class PlotItemsCommandsTest : public ::testing::Test {
 protected:
  testing::ScopedGrfStrings strings_;
  // dir_ is declared before host, so the scratch folder exists when host's initialiser forms dir_
  // / "drives". strings_ is also set up before the host.
  testing::ScratchDir dir_;
  FakePlotItemsHost host{dir_ / "drives"};
};

// The test sources hold Japanese literals as UTF-8, so they are converted explicitly before
// comparing them with widget text.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
// A combo box is read by its current text. Any other id is taken to be a line edit.
QString Text(const IdDialog& d, int id) {
  if (auto* combo = d.Control<QComboBox>(id)) return combo->currentText();
  return d.Control<QLineEdit>(id)->text();
}
// On a combo box only the edit text changes, as if typed; no list item is chosen.
void Type(IdDialog& d, int id, const char* utf8) {
  if (auto* combo = d.Control<QComboBox>(id))
    combo->setEditText(Q(utf8));
  else
    d.Control<QLineEdit>(id)->setText(Q(utf8));
}
void Click(IdDialog& d, int id) {
  // A real mouse click fires the button's click and toggle signals the same way a user's click
  // would.
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}
bool Checked(const IdDialog& d, int id) {
  return d.Control<QAbstractButton>(id)->isChecked();
}
bool Enabled(const IdDialog& d, int id) {
  return d.Control<QWidget>(id)->isEnabled();
}
// The focus entering or leaving a box, as the dialog's filter sees it.
void Focus(IdDialog& d, int id, QEvent::Type type) {
  QWidget* box = d.Control<QWidget>(id);
  // For an editable combo the event goes to its inner line edit rather than to the combo itself.
  if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
  QFocusEvent event(type, Qt::OtherFocusReason);
  QApplication::sendEvent(box, &event);
}
void ClickRow(RowListWidget* list, int row) {
  // Rows are counted from 1, so ClickRow(list, 3) clicks model row 2.
  const QModelIndex index = list->model()->index(row - 1, 0);
  // Scrolling first puts the row inside the viewport, so the centre of visualRect is a point the
  // click can reach.
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}
bool HasLabel(const QWidget& d, const char* utf8) {
  // The label text must match exactly; any label anywhere among the dialog's descendants counts.
  for (const QLabel* label : d.findChildren<QLabel*>())
    if (label->text() == Q(utf8)) return true;
  return false;
}
// The test name of variable `n` in the installation's default sheet.
std::string VariableName(FakePlotItemsHost& host, int n) {
  // The catalogue is loaded fresh from the installed sheet on each call. Stored axis titles are
  // expected to equal these names.
  VariableCatalogue catalogue;
  LoadVariableCatalogue(host.installation().InstallFile(kVariableNamesSheet),
                        catalogue);
  return catalogue.Name(n);
}

TEST_F(PlotItemsCommandsTest, ScatterOpensOnTheDefaultsAndCancelShowsTheChart) {
  // A snapshot taken before the run, used to prove that Cancel stores nothing.
  const TextTable before = host.scatter_tables().settings;
  host.installation().settings.enter_key_mode = 2;  // Enter does nothing
  host.Run<ScatterItemsDlg>(
      plot_items_command::kScatterItems, [&](ScatterItemsDlg& d) {
        EXPECT_EQ(d.windowTitle(), Q("散布図 > グラフ項目 見出し 書式"));
        EXPECT_EQ(d.enter_mode(), EnterMode::kSwallow);
        EXPECT_EQ(d.resource_id(), 139);
        EXPECT_EQ(Text(d, sid::kHeading2), Q("散布図と1次回帰"));
        EXPECT_TRUE(Checked(d, 1025));  // spread
        EXPECT_TRUE(Enabled(d, 1011));
        EXPECT_FALSE(Enabled(d, 1007));  // heading 1 left: no right edge
        const std::pair<int, const char*> boxes[] = {
            {sid::kTopMargin, "30"},
            {sid::kLeftMargin, "40"},
            {sid::kHeight, "80"},
            {sid::kWidth, "100"},
            {sid::kYTo, "100"},
            {sid::kXTo, "100"},
            // The legend below the X titles.
            {sid::kLegendTop, "126"},
            {sid::kEquationTop, "126"},
            {sid::kLegendTextTop, "126"},
            {sid::kRLabel, "r="},
            {sid::kNLabel, "n="}};
        // A failing check prints the id of the box that did not match.
        for (const auto& [id, text] : boxes)
          EXPECT_EQ(Text(d, id), Q(text)) << id;
        EXPECT_TRUE(d.Control<QLineEdit>(sid::kYDataMin)->isReadOnly());
        EXPECT_TRUE(d.Control<QLineEdit>(sid::kEquationTop)->isReadOnly());
        // Linear axes: the log fields are off.
        EXPECT_FALSE(Enabled(d, sid::kXGrid2To));
        EXPECT_TRUE(Enabled(d, sid::kXStep));
        EXPECT_EQ(d.pick_list()->row_model().row_count(), 53);
        EXPECT_TRUE(HasLabel(d, "クリックで X軸Y軸のNo 選択 →"));
        EXPECT_GT(d.Control<QComboBox>(sid::kYTitle2)->count(), 0);
        // Every action and control must carry an id. On failure the offending ones are listed.
        EXPECT_TRUE(testing::ActionsAndControlsWithoutId(d).isEmpty())
            << testing::ActionsAndControlsWithoutId(d).join(", ").toStdString();
        // The dialog is laid out to its natural size before the screenshot is taken.
        d.adjustSize();
        testing::SaveScreenshot(d, "scatter_items_dlg");
        // reject() is the Cancel path. After it the chart is still shown and redrawn once, but
        // nothing is stored, regathered or reported.
        d.reject();
      });
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kScatter});
  EXPECT_EQ(host.scatter_tables().settings, before);
  EXPECT_TRUE(host.regathered.empty());
  EXPECT_EQ(host.redraws, 1);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(PlotItemsCommandsTest, PickFillsTheAxisWhoseNumberHadTheFocusLast) {
  host.Run<ScatterItemsDlg>(
      plot_items_command::kScatterItems, [&](ScatterItemsDlg& d) {
        ClickRow(d.pick_list(), 3);  // no number focused yet: X
        EXPECT_EQ(Text(d, sid::kXVariable), Q("3"));
        EXPECT_EQ(Text(d, sid::kYVariable), Q(""));
        // Once the Y number box has had focus, the next pick goes to Y and leaves X as it was.
        Focus(d, sid::kYVariable, QEvent::FocusIn);
        ClickRow(d.pick_list(), 7);
        EXPECT_EQ(Text(d, sid::kYVariable), Q("7"));
        EXPECT_EQ(Text(d, sid::kXVariable), Q("3"));
        EXPECT_TRUE(Checked(d, 1028));  // line 1 always from the left
        d.accept();
      });
  const TextTable& s = host.scatter_tables().settings;
  EXPECT_EQ(s.Get(scatter_row::kYAxis, axis_field::kVariable), "7");
  EXPECT_EQ(s.Get(scatter_row::kXAxis, axis_field::kVariable), "3");
  // Accepting also fills the first title of each axis with the catalogue name of the picked
  // variable number.
  EXPECT_EQ(s.Get(plot_row::kYTitle1, 1), VariableName(host, 7));
  EXPECT_EQ(s.Get(plot_row::kXTitle1, 1), VariableName(host, 3));
  EXPECT_EQ(host.regathered, std::vector<ChartKind>{ChartKind::kScatter});
}

TEST_F(PlotItemsCommandsTest, LogSwitchTurnsTheAxisFieldsOverAndAsksForData) {
  host.Run<ScatterItemsDlg>(
      plot_items_command::kScatterItems, [&](ScatterItemsDlg& d) {
        // Switching X to log flips which fields are enabled, compared with the linear defaults
        // checked in the first test.
        Click(d, sid::kXLog);
        for (int on : {sid::kXEvery, sid::kXGrid2To, sid::kYStep})
          EXPECT_TRUE(Enabled(d, on)) << on;
        for (int off : {sid::kXStep, sid::kXGrid1From, sid::kXGrid1Step,
                        sid::kXGrid2Step, sid::kYEvery})
          EXPECT_FALSE(Enabled(d, off)) << off;
        // Turning on spread for X title 1 enables its right-edge box. The accepted placement is
        // then stored as "1".
        Click(d, 1031);  // X title 1 spread: its right edge opens
        EXPECT_TRUE(Enabled(d, 1055));
        d.accept();
      });
  const TextTable& s = host.scatter_tables().settings;
  EXPECT_EQ(s.Get(scatter_row::kXAxis, axis_field::kLog), "1");
  EXPECT_EQ(s.Get(scatter_row::kXGrid2, grid_field::kTo), "5");  // was empty
  EXPECT_EQ(s.Get(plot_row::kXTitle1, text_item_field::kPlacement), "1");
  EXPECT_EQ(host.regathered, std::vector<ChartKind>{ChartKind::kScatter});
}

TEST_F(PlotItemsCommandsTest, ThirdRefusedGridValueClosesWithoutStoring) {
  const TextTable before = host.scatter_tables().settings;
  bool still_open_after_two = false;
  host.Run<ScatterItemsDlg>(plot_items_command::kScatterItems,
                            [&](ScatterItemsDlg& d) {
                              Click(d, sid::kYLog);
                              Type(d, sid::kHeading1, "題");
                              // The values 0 and 10 both fall outside the refusal's range of 1 to
                              // 9. The dialog stays open after each of these refusals.
                              for (const char* typed : {"0", "10"}) {
                                Type(d, sid::kYGrid2To, typed);
                                d.accept();
                              }
                              still_open_after_two = d.isVisible();
                              // A third refused value closes the dialog without storing anything
                              // and without asking about Cancel.
                              Type(d, sid::kYGrid2To, "0");
                              d.accept();
                              // Closes the dialog only if the third refusal did not, because Run
                              // needs act to leave the dialog closed.
                              if (d.isVisible()) d.done(QDialog::Rejected);
                            });
  EXPECT_TRUE(still_open_after_two);
  const std::string refusal = "グリッド　'まで' の値は 1以上 9以下です";
  // Three refusals and no Cancel question.
  EXPECT_EQ(host.Messages(),
            (std::vector<std::string>{refusal, refusal, refusal}));
  EXPECT_EQ(host.scatter_tables().settings, before);
  EXPECT_TRUE(host.regathered.empty());
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kScatter});
}

TEST_F(PlotItemsCommandsTest, MasterComboKeepsTheNameWhenLeft) {
  host.Run<ScatterItemsDlg>(plot_items_command::kScatterItems,
                            [&](ScatterItemsDlg& d) {
                              // The master entry has the form name【code】. On leaving the box only
                              // the part before the bracket is kept, so "ρt【rho_t】" becomes "ρt".
                              Type(d, sid::kYTitle2, "ρt【rho_t】");
                              Focus(d, sid::kYTitle2, QEvent::FocusOut);
                              EXPECT_EQ(Text(d, sid::kYTitle2), Q("ρt"));
                              d.done(QDialog::Rejected);
                            });
}

TEST_F(PlotItemsCommandsTest,
       MissingVariableNameMasterIsReportedAndTheComboEmpty) {
  const fs::path master = host.installation().InstallFile("Dptn.mst");
  // The variable-name master is removed before the dialog opens. Its title combo should then come
  // up empty, and one not-found message should name the file's path.
  fs::remove(master);
  host.Run<HistogramItemsDlg>(
      plot_items_command::kHistogramItems, [&](HistogramItemsDlg& d) {
        EXPECT_EQ(d.Control<QComboBox>(hid::kXTitle2)->count(), 0);
        d.done(QDialog::Rejected);
      });
  EXPECT_EQ(host.Messages(),
            std::vector<std::string>{"ファイルが見つかりません\n( " +
                                     master.string() + " )"});
}

TEST_F(PlotItemsCommandsTest, ReadLayoutTakesOnlyAScatterDocument) {
  const fs::path other = dir_ / "docs" / "b.gfs";
  const fs::path wrong = dir_ / "docs" / "a.gfh";
  fs::create_directories(other.parent_path());
  ScatterTables source;
  ApplyScatterLayoutDefaults(source);
  // Tables hold CP932 bytes, so the heading is stored through Sjis, while the dialog shows it as
  // decoded text.
  source.settings.Set(plot_row::kHeading1, 1, Sjis("他の図"));
  source.settings.Set(plot_row::kFrame, frame_field::kWidth, "150");
  testing::WriteWholeFile(other, FormatScatterDocument(source));
  testing::WriteWholeFile(wrong, FormatHistogramDocument(HistogramTables{}));
  // Paths are served in the order they are queued. The first Read Layout gets the histogram
  // document and is refused, leaving heading 1 empty. The second gets the scatter document.
  host.scripted().QueuePath(wrong);
  host.scripted().QueuePath(other);
  host.Run<ScatterItemsDlg>(plot_items_command::kScatterItems,
                            [&](ScatterItemsDlg& d) {
                              Click(d, sid::kReadLayout);
                              EXPECT_EQ(Text(d, sid::kHeading1), Q(""));
                              Click(d, sid::kReadLayout);
                              EXPECT_EQ(Text(d, sid::kHeading1), Q("他の図"));
                              EXPECT_EQ(Text(d, sid::kWidth), Q("150"));
                              d.accept();
                            });
  EXPECT_EQ(host.Messages(),
            std::vector<std::string>{"土性図データファイルではありません\n"});
  ASSERT_EQ(host.scripted().file_questions().size(), 2u);
  // The file question for a scatter layout suggests the gfs suffix, while the histogram dialog
  // suggests gfh.
  EXPECT_EQ(host.scripted().file_questions()[0].desc.default_suffix, "gfs");
  EXPECT_EQ(host.scatter_tables().settings.Get(plot_row::kHeading1, 1),
            Sjis("他の図"));
  // The folder memory now names the folder chosen.
  const FolderMemory memory = ReadFolderMemory(
      host.installation().InstallFile(kScatterLayoutFolderMemory));
  // NativePath converts the stored folder so it can be compared as a filesystem path.
  EXPECT_EQ(NativePath(memory.folder), other.parent_path());
}

TEST_F(PlotItemsCommandsTest,
       HistogramOpensOnItsDefaultsAndPercentSetsTheAxis) {
  host.Run<HistogramItemsDlg>(
      plot_items_command::kHistogramItems, [&](HistogramItemsDlg& d) {
        EXPECT_EQ(d.windowTitle(), Q("ヒストグラム > グラフ項目 見出し 書式"));
        EXPECT_EQ(Text(d, hid::kHeading2), Q("ヒストグラム（度数分布図）"));
        EXPECT_TRUE(Checked(d, hid::kCount));
        EXPECT_EQ(Text(d, hid::kYTitle1), Q("度数"));
        EXPECT_TRUE(HasLabel(d, "クリックで X軸のNo 選択 →"));
        EXPECT_TRUE(testing::ActionsAndControlsWithoutId(d).isEmpty())
            << testing::ActionsAndControlsWithoutId(d).join(", ").toStdString();
        d.adjustSize();
        testing::SaveScreenshot(d, "histogram_items_dlg");
        // Percent mode sets the Y range to 0 to 100 and replaces the Y titles. The frequency kind
        // is then stored as "2".
        Click(d, hid::kPercent);
        EXPECT_EQ(Text(d, hid::kYFrom), Q("0"));
        EXPECT_EQ(Text(d, hid::kYTo), Q("100"));
        EXPECT_EQ(Text(d, hid::kYTitle1), Q("相対度数"));
        EXPECT_EQ(Text(d, hid::kYTitle3), Q("％"));
        // The pick always fills the X axis.
        ClickRow(d.pick_list(), 5);
        EXPECT_EQ(Text(d, hid::kVariable), Q("5"));
        d.accept();
      });
  const TextTable& s = host.histogram_tables().settings;
  EXPECT_EQ(s.Get(histogram_row::kFrequency, frequency_field::kKind), "2");
  // The row two past Y title 1 holds the third Y title, which the dialog shows as kYTitle3.
  EXPECT_EQ(s.Get(plot_row::kYTitle1 + 2, 1), Sjis("％"));
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kHistogram});
  EXPECT_EQ(host.regathered, std::vector<ChartKind>{ChartKind::kHistogram});
}

TEST_F(PlotItemsCommandsTest, LeavingTheXStepShowsBoundariesAndBarWidth) {
  host.Run<HistogramItemsDlg>(
      plot_items_command::kHistogramItems, [&](HistogramItemsDlg& d) {
        EXPECT_EQ(Text(d, hid::kWidth), Q("120"));
        Type(d, hid::kXFrom, "0");
        Type(d, hid::kXTo, "10");
        Type(d, hid::kXStep, "2");
        // The boundary and bar-width boxes are worked out only when the focus leaves the step box.
        // From 0 to 10 in steps of 2 the boundaries are 0, 2, 4, 6, 8 and 10, which makes 6.
        Focus(d, hid::kXStep, QEvent::FocusOut);
        EXPECT_EQ(Text(d, hid::kBoundaries), Q("6"));
        // The bar width is shown with three decimals and cannot be edited. The same text is what
        // gets stored.
        EXPECT_EQ(Text(d, hid::kBarWidth), Q("17.143"));
        EXPECT_TRUE(d.Control<QLineEdit>(hid::kBarWidth)->isReadOnly());
        d.accept();
      });
  const TextTable& s = host.histogram_tables().settings;
  EXPECT_EQ(s.Get(histogram_row::kXScale, kBoundaryCountField), "6");
  EXPECT_EQ(s.Get(histogram_row::kXGrid2, kBarWidthField), "17.143");
  EXPECT_EQ(host.regathered, std::vector<ChartKind>{ChartKind::kHistogram});
}

TEST_F(PlotItemsCommandsTest, HistogramReadLayoutRefusesAScatterDocument) {
  const fs::path wrong = dir_ / "a.gfs";
  ScatterTables scatter;
  // A scatter document written with the default table values serves as the wrong kind of file for
  // the histogram dialog.
  testing::WriteWholeFile(wrong, FormatScatterDocument(scatter));
  host.scripted().QueuePath(wrong);
  const TextTable before = host.histogram_tables().settings;
  host.Run<HistogramItemsDlg>(plot_items_command::kHistogramItems,
                              [&](HistogramItemsDlg& d) {
                                Type(d, hid::kHeading1, "題");
                                Click(d, hid::kReadLayout);
                                // The refused file changed nothing typed.
                                EXPECT_EQ(Text(d, hid::kHeading1), Q("題"));
                                EXPECT_EQ(Text(d, hid::kWidth), Q("120"));
                                d.done(QDialog::Rejected);
                              });
  EXPECT_EQ(host.Messages(),
            std::vector<std::string>{"土性図データファイルではありません\n"});
  ASSERT_EQ(host.scripted().file_questions().size(), 1u);
  EXPECT_EQ(host.scripted().file_questions()[0].desc.default_suffix, "gfh");
  EXPECT_EQ(host.histogram_tables().settings, before);
  EXPECT_TRUE(host.regathered.empty());
}

}  // namespace
}  // namespace farn6
