/*
 * Drives the soil chart's scale-format and graph-items commands end to end against a fake host.
 * FakeSoilChartHost points VELGRIN_ROOT at a scratch folder, seeds an installation from the source
 * tree and loads a new chart's default items. It also counts the host callbacks: shown charts,
 * redraws and paging changes. Each test queues the answers and file paths the dialogs will ask for
 * on ScriptedUiServices, then runs a command through a freshly registered CommandTable. It acts on
 * the dialog's controls by resource id with the helpers below, then checks the stored settings or
 * items, the messages shown and the callback counters.
 */
#include "graph/soilchart/ui/soil_chart_commands.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/install/install_location.h"
#include "common/text/line_reader.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/scripted_ui_services.h"
#include "graph/soilchart/graph_items_file.h"
#include "graph/soilchart/soil_chart_items.h"
#include "graph/soilchart/ui/graph_items_dlg.h"
#include "graph/soilchart/ui/scale_format_dlg.h"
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
namespace gid = graph_items_id;
namespace sf = scale_format;
namespace f = item_field;

// The window as the soil chart's commands see it, over a scratch
// installation filled with the default content and a new chart's items.
class FakeSoilChartHost : public SoilChartHost {
 public:
  // env_ is declared before installation_, so VELGRIN_ROOT already points at the scratch drives
  // while installation_ is constructed and while LoadSettings runs in the body.
  explicit FakeSoilChartHost(const fs::path& drives)
      : env_("VELGRIN_ROOT", drives.string()) {
    // The scratch installation takes its default content from the source tree's resources/install
    // folder.
    installation_.context.seed_content =
        testing::SourceDir() / "resources" / "install";
    installation_.LoadSettings(/*force=*/false);
    // The tables are cleared first, so the chart starts from the installed default items only.
    soil_.Clear();
    LoadDefaultGraphItems(installation_.InstallFile(kDefaultSoilChartFile),
                          soil_, /*always=*/false);
  }

  UiServices& services() override { return services_; }
  // Returning no window opens the dialogs without a parent.
  QWidget* window() override { return nullptr; }
  SoilChartTables& soil_chart() override { return soil_; }
  GraphInstallation& installation() override { return installation_; }
  // These three callbacks only count or record, so tests can check how often the commands asked
  // for a redraw, a show or a paging change.
  void SoilChartPagingChanged() override { ++paging_changes; }
  void ShowChart(ChartKind kind) override { shown.push_back(kind); }
  void Redraw() override { ++redraws; }

  ScriptedUiServices& scripted() { return services_; }
  std::vector<std::string> Messages() const {
    return testing::ShownTexts(services_);
  }

  // Runs `command` with `act` on the dialog it opens; `act` must close it.
  template <class D>
  void Run(int command, std::function<void(D&)> act) {
    CommandTable table;
    RegisterSoilChartCommands(table, *this);
    testing::RunDialogCommand<D>(table, command, act);
  }

  std::vector<ChartKind> shown;
  int redraws = 0, paging_changes = 0;

 private:
  testing::ScopedEnv env_;
  ScriptedUiServices services_;
  GraphInstallation installation_;
  SoilChartTables soil_;
};

class SoilChartCommandsTest : public ::testing::Test {
 protected:
  // dir_ is declared before host, so the scratch folder exists when host is built from dir_ /
  // "drives".
  testing::ScopedGrfStrings strings_;
  testing::ScratchDir dir_;
  FakeSoilChartHost host{dir_ / "drives"};
};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
// A combo box's current text is taken when the id names one; any other id is read as a line edit.
QString Text(const IdDialog& d, int id) {
  if (auto* combo = d.Control<QComboBox>(id)) return combo->currentText();
  return d.Control<QLineEdit>(id)->text();
}
void Type(IdDialog& d, int id, const char* utf8) {
  d.Control<QLineEdit>(id)->setText(Q(utf8));
}
void Click(IdDialog& d, int id) { d.Control<QAbstractButton>(id)->click(); }
bool Checked(const IdDialog& d, int id) {
  return d.Control<QAbstractButton>(id)->isChecked();
}
bool Enabled(const IdDialog& d, int id) {
  return d.Control<QWidget>(id)->isEnabled();
}
// Rows are counted from 1, so row 1 is model index 0. The list scrolls first, so the click lands
// on a visible rect.
void ClickRow(RowListWidget* list, int row) {
  const QModelIndex index = list->model()->index(row - 1, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}
// Labels and buttons whose text does not fit their width.
QStringList Clipped(const QWidget& d) {
  QStringList clipped;
  for (const QLabel* label : d.findChildren<QLabel*>()) {
    if (!label->wordWrap() &&
        label->fontMetrics().horizontalAdvance(label->text()) > label->width())
      clipped << label->text();
  }
  for (const QAbstractButton* button : d.findChildren<QAbstractButton*>()) {
    if (button->sizeHint().width() > button->width() + 1)
      clipped << button->text();
  }
  return clipped;
}

// Each accept with an out-of-range scale, 0 or 501, is refused with the range message, so two
// refusals leave the dialog open with focus on the scale box. Then 200 is accepted and stored in
// setting 21, and the overlap 2 in setting 23.
TEST_F(SoilChartCommandsTest, ScaleFormatOpensStoredFieldsAndRefusesScales) {
  SoilChartTables& soil = host.soil_chart();
  soil.SetSetting(21, "5");  // opens as 1/100
  soil.SetSetting(22, "3");
  soil.SetSetting(34, "1");
  soil.SetSetting(36, "1");
  soil.SetSetting(39, "");
  host.installation().settings.company_name = Sjis("登録名株式会社");
  bool kept_open = false;
  host.Run<ScaleFormatDlg>(
      soil_chart_command::kScaleFormat, [&](ScaleFormatDlg& d) {
        EXPECT_EQ(d.resource_id(), 134);
        EXPECT_EQ(d.windowTitle(), Q("土性図 > 縮尺 書式"));
        EXPECT_EQ(Text(d, sf::kScale), Q("100"));
        EXPECT_EQ(Text(d, sf::kStartDepth), Q("3"));
        EXPECT_EQ(Text(d, sf::kCompany), Q("登録名株式会社"));
        EXPECT_TRUE(Enabled(d, sf::kStaffHeading));
        // Unchecking the elevations greys the staff heading, which keeps
        // its check.
        Click(d, sf::kLayerElevations);
        EXPECT_FALSE(Enabled(d, sf::kStaffHeading));
        EXPECT_TRUE(Checked(d, sf::kStaffHeading));
        EXPECT_TRUE(testing::ActionsAndControlsWithoutId(d).isEmpty())
            << testing::ActionsAndControlsWithoutId(d).join(", ").toStdString();
        d.adjustSize();
        d.show();
        EXPECT_TRUE(Clipped(d).isEmpty())
            << Clipped(d).join(", ").toStdString();
        testing::SaveScreenshot(d, "soil_scale_format_dlg");
        for (const char* scale : {"0", "501"}) {
          Type(d, sf::kScale, scale);
          d.accept();
        }
        kept_open = d.isVisible();
        EXPECT_EQ(d.focusWidget(), d.Control(sf::kScale));
        Type(d, sf::kScale, "200");
        Type(d, sf::kOverlap, "2");
        d.accept();
      });
  EXPECT_TRUE(kept_open);
  // The refusal names the box and its range, and the cursor goes there.
  const std::string range =
      "「深度の縮尺」には次の範囲の整数を入力してください\n1 ～ 500";
  EXPECT_EQ(host.Messages(), (std::vector<std::string>{range, range}));
  EXPECT_EQ(soil.Setting(21), "200");
  EXPECT_EQ(soil.Setting(23), "2");
  // Setting 34 went from 1 to 0 after the elevations box was clicked. The company name from the
  // installation settings is stored in setting 39.
  EXPECT_EQ(soil.Setting(34), "0");
  EXPECT_EQ(soil.Setting(36), "1");
  EXPECT_EQ(soil.Setting(39), Sjis("登録名株式会社"));
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kSoilChart});
  EXPECT_EQ(host.paging_changes, 1);
  EXPECT_EQ(host.redraws, 1);
}

// Standard turns the 300 scale back to 100 and changes other controls. Cancel then asks, and the
// queued Yes discards the changes.
TEST_F(SoilChartCommandsTest, ScaleFormatStandardAndCancel) {
  SoilChartTables& soil = host.soil_chart();
  soil.SetSetting(21, "300");
  soil.SetSetting(24, "1");
  const SoilChartTables before = soil;
  host.installation().settings.company_name = "co";
  host.scripted().QueueAnswer(Answer::kYes);  // throw the change away
  host.Run<ScaleFormatDlg>(soil_chart_command::kScaleFormat,
                           [&](ScaleFormatDlg& d) {
                             Click(d, sf::kStandard);
                             EXPECT_EQ(Text(d, sf::kScale), Q("100"));
                             // Sample depths placed automatically.
                             EXPECT_TRUE(Checked(d, sf::kSampleTop[0]));
                             EXPECT_TRUE(Checked(d, sf::kSampleBottom[0]));
                             EXPECT_TRUE(Checked(d, sf::kConditionSide[0]));
                             EXPECT_TRUE(Checked(d, sf::kConditionPlace[2]));
                             EXPECT_FALSE(Checked(d, sf::kTitleFrame));
                             EXPECT_EQ(Text(d, sf::kCompany), Q("co"));
                             d.reject();
                           });
  // The whole table equals its copy from before the run. Cancel neither shows the chart nor
  // changes paging, yet it still redraws once.
  EXPECT_EQ(soil, before);
  EXPECT_EQ(host.paging_changes, 0);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(host.redraws, 1);
}

// Opens the items dialog with the shipped items, a 15-row item list and a 46-row test list. The
// picture combo is filled but only enabled while the third variable alignment is chosen.
TEST_F(SoilChartCommandsTest, GraphItemsListPanelAndPictureCombo) {
  host.Run<GraphItemsDlg>(
      soil_chart_command::kGraphItems, [&](GraphItemsDlg& d) {
        EXPECT_EQ(d.resource_id(), 132);
        EXPECT_EQ(d.windowTitle(), Q("土性図 > グラフ項目と目盛り"));
        EXPECT_EQ(d.list()->row_model().row_count(), 15);
        EXPECT_EQ(d.tests()->row_model().row_count(), 46);
        EXPECT_EQ(d.tests()->row_model().Cell(7, 2), Sjis("自然含水比"));
        // The shipped items leave item 8 free: the panel starts there.
        EXPECT_EQ(Text(d, gid::kGraphNumber), Q("8"));
        EXPECT_EQ(Text(d, gid::kPositionName), Q("3図  上"));
        EXPECT_EQ(Text(d, gid::kDefining), Q("7"));
        EXPECT_TRUE(Checked(d, gid::kLegendAlign));
        EXPECT_FALSE(Enabled(d, gid::kLegendAlign));
        EXPECT_FALSE(Enabled(d, gid::kPicture));
        EXPECT_GT(d.Control<QComboBox>(gid::kPicture)->count(), 0);

        ClickRow(d.tests(), 4);  // 湿潤密度 ρt g/cm3
        EXPECT_EQ(Text(d, gid::kNumber), Q("4"));
        EXPECT_EQ(Text(d, gid::kTestName), Q("湿潤密度"));
        EXPECT_EQ(Text(d, gid::kVariable), Q("ρt"));
        EXPECT_EQ(Text(d, gid::kVariableRight), Q("27"));  // 3 bytes
        // bmp幅 offers the pictures, 左詰 takes them away again.
        Click(d, gid::kVariableAlign[2]);
        EXPECT_TRUE(Enabled(d, gid::kPicture));
        EXPECT_EQ(Text(d, gid::kPicture), Q("ρt【rho_t】"));
        Click(d, gid::kVariableAlign[0]);
        EXPECT_FALSE(Enabled(d, gid::kPicture));

        // A row clicked fills the panel.
        ClickRow(d.list(), 13);
        EXPECT_EQ(Text(d, gid::kNumber), Q("49"));
        EXPECT_EQ(Text(d, gid::kSymbol), Q("●"));
        EXPECT_EQ(Text(d, gid::kDefining), Q("13"));

        EXPECT_TRUE(testing::ActionsAndControlsWithoutId(d).isEmpty())
            << testing::ActionsAndControlsWithoutId(d).join(", ").toStdString();
        d.adjustSize();
        d.show();
        EXPECT_TRUE(Clipped(d).isEmpty())
            << Clipped(d).join(", ").toStdString();
        testing::SaveScreenshot(d, "soil_graph_items_dlg");
        d.reject();  // nothing was changed: no question
      });
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kSoilChart});
  EXPECT_EQ(host.redraws, 1);
}

// Overwrite with graph number 16 is refused with the invalid-number message, and row 6 keeps 150.
// With number 6 it writes 120 into row 6 and clears the selection. On OK the message says the
// scales were made the same as the previous row, and item 6 is stored with 150, not the typed 120.
TEST_F(SoilChartCommandsTest, GraphItemsOverwriteAndOkShareScales) {
  SoilChartTables& soil = host.soil_chart();
  host.Run<GraphItemsDlg>(
      soil_chart_command::kGraphItems, [&](GraphItemsDlg& d) {
        ClickRow(d.list(), 6);
        Type(d, gid::kTo, "120");
        Type(d, gid::kGraphNumber, "16");
        Click(d, gid::kOverwrite);
        EXPECT_EQ(d.list()->row_model().Cell(6, ItemColumn(f::kTo)), "150");
        Type(d, gid::kGraphNumber, "6");
        Click(d, gid::kOverwrite);
        EXPECT_EQ(d.list()->row_model().Cell(6, ItemColumn(f::kTo)), "120");
        EXPECT_EQ(d.list()->SelectedRow(), 0);
        // Cancel now asks; No keeps the dialog.
        host.scripted().QueueAnswer(Answer::kNo);
        d.reject();
        EXPECT_TRUE(d.isVisible());
        d.accept();
      });
  EXPECT_EQ(host.Messages(),
            (std::vector<std::string>{
                "数値が異常です",
                "データが変更されましたが、キャンセルしてよいのですか？",
                "目盛り（から、まで、きざみ）を前行と同一に修正しました.\n"
                "グラフNo.=[ 6  ]"}));
  EXPECT_EQ(soil.items.Get(6, f::kTo), "150");
}

// Answers are consumed in order: the queued Cancel answers the first Standard click, so the item
// still reads "changed". The second click has no queued answer and restores the shipped name.
TEST_F(SoilChartCommandsTest, GraphItemsStandardAndLoadReplaceAtOnce) {
  SoilChartTables& soil = host.soil_chart();
  soil.items.Set(4, f::kTestName, "changed");
  // Another document whose items the user loads.
  const fs::path other = dir_ / "docs" / "other.gfd";
  fs::create_directories(other.parent_path());
  testing::WriteWholeFile(other,
                          "$$_GRKAPRA300\r\n$$O\r\n7,2,0.3,w,0,2.6,16.7,wn,0,"
                          "17,19.8,%,0,20.1,21.5,1.0,1,0,100,20,,,25\r\n");
  host.scripted().QueueAnswer(Answer::kCancel);  // keep the current items
  host.scripted().QueuePath(other);
  host.Run<GraphItemsDlg>(
      soil_chart_command::kGraphItems, [&](GraphItemsDlg& d) {
        Click(d, gid::kStandard);
        EXPECT_EQ(soil.items.Get(4, f::kTestName), "changed");
        Click(d, gid::kStandard);  // OK this time
        EXPECT_EQ(soil.items.Get(4, f::kTestName), Sjis("自然含水比"));
        EXPECT_EQ(d.list()->row_model().Cell(4, ItemColumn(f::kTestName)),
                  Sjis("自然含水比"));
        // Load takes the queued path. The one-record file fills item 1 with variable wn and leaves
        // item 4's name empty.
        Click(d, gid::kLoad);
        EXPECT_EQ(soil.items.Get(1, f::kVariable), "wn");
        EXPECT_EQ(soil.items.Get(4, f::kTestName), "");
        d.reject();  // the loaded items stay
      });
  ASSERT_EQ(host.scripted().file_questions().size(), 1u);
  EXPECT_EQ(host.scripted().file_questions()[0].desc.default_suffix, "gfd");
  EXPECT_EQ(soil.items.Get(1, f::kVariable), "wn");
  // FileVd.ndx in the installation remembers folders, and its first line is now the loaded file's
  // folder.
  const auto memory = ReadLines(host.installation().InstallFile("FileVd.ndx"));
  ASSERT_TRUE(memory && !memory->empty());
  EXPECT_EQ(fs::path(memory->front()), other.parent_path());
  const std::string question =
      "現在の書式を削除し 出荷時の標準書式に戻します.　";
  EXPECT_EQ(host.Messages(), (std::vector<std::string>{question, question}));
}

}  // namespace
}  // namespace farn6
