#include "graph/gather/ui/chart_files_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/install/install_context.h"
#include "common/text/cp932.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/scripted_ui_services.h"
#include "graph/app/ui/grf_commands.h"
#include "graph/gather/boring_heading.h"
#include "graph/gather/file_list.h"
#include "graph/gather/gather_histogram.h"
#include "graph/gather/gather_scatter.h"
#include "graph/gather/gather_soil_chart.h"
#include "graph/gather/ui/chart_data_host.h"
#include "graph/gather/ui/condition_dlg.h"
#include "graph/model/plot_file_fields.h"
#include "graph/settings/graph_settings.h"
#include "tests/common/install/scoped_env.h"
#include "tests/support/scoped_string_table.h"
#include "tests/support/scratch_sheet_host.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using D = ChartFilesDlg;
using testing::Sjis;
using testing::WhenModalOpens;

fs::path Sample(const char* name) {
  return testing::SourceDir() / "samples" / name;
}

// The window as the file dialogs see it: an installation folder with the
// default sheet that names the variables, and the gatherings it confirms.
class FakeChartDataHost : public ChartDataHost {
 public:
  FakeChartDataHost() : env_("VELGRIN_ROOT", drives_.path().string()) {
    fs::create_directories(install());
    fs::copy_file(testing::SourceDir() / "resources" / "install" / "dSiken.shw",
                  install() / "dSiken.shw");
    context_.Locate(false);
  }
  fs::path install() const {
    return drives_.path() / "C" / "Velgrin" / "Farn6";
  }

  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  GraphTables& tables() override { return tables_; }
  const InstallContext& install_context() override { return context_; }
  GraphSettings& settings() override { return settings_; }
  void DataGathered(ChartKind kind) override { gathered.push_back(kind); }
  fs::path document_folder() override { return folder; }
  fs::path drive(char letter) const {
    return drives_.path() / std::string(1, letter);
  }

  ScriptedUiServices& scripted() { return services_; }
  std::vector<std::string> Messages() const {
    return testing::ShownTexts(services_);
  }

  // Runs command `id` with `act` on the dialog it opens; `act` closes it.
  void Run(int id, std::function<void(D&)> act) {
    CommandTable table;
    RegisterChartDataCommands(table, *this);
    // The items dialogs, where the variables are chosen.
    for (int items : {grf_command::kScatterItems, grf_command::kHistogramItems})
      table.SetHandler(items, [this, items] { items_opened.push_back(items); });
    testing::RunDialogCommand<D>(table, id, act);
  }

  std::vector<ChartKind> gathered;
  std::vector<int> items_opened;
  fs::path folder;  // of the document shown

 private:
  testing::ScratchDir drives_;
  testing::ScopedEnv env_;
  ScriptedUiServices services_;
  GraphTables tables_;
  InstallContext context_;
  GraphSettings settings_;
};

class ChartFilesDlgTest : public ::testing::Test {
 protected:
  testing::ScopedGrfStrings strings_;
  FakeChartDataHost host;
};

QString Text(const IdDialog& d, int id) {
  return d.Control<QLineEdit>(id)->text();
}
void Type(IdDialog& d, int id, const std::string& utf8) {
  d.Control<QLineEdit>(id)->setText(QString::fromStdString(utf8));
}
void Click(IdDialog& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}
void ClickRow(RowListWidget* list, int row, int column = 1) {
  const QModelIndex index = list->model()->index(row - 1, column - 1);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(index).center());
}
std::string Cell(const D& d, int row, int cell) {
  return Cp932ToUtf8(d.editor().list().Cell(row, cell + 1));
}

constexpr const char* kAskScatterVariables =
    "変数Ｙ、Ｘが 指定されていません\n"
    "変数は［散布図］メニューの「グラフ項目 見出し 書式」で指定します。\n"
    "いま開きますか？";

void SetPlotRow(TextTable& files, int row, const fs::path& path) {
  files.Set(row, plot_file_field::kPath, ListedFileText(path));
  files.Set(row, plot_file_field::kSurveyName, Sjis("件名"));
}

TEST_F(ChartFilesDlgTest, OpenExaminesTheSheetAndFillsOnlyTheEntryFields) {
  host.scripted().QueuePath(Sample("terrace_simple.shw"));
  host.Run(grf_command::kScatterFiles, [](D& d) {
    // A new list starts with these entry defaults at row 1.
    EXPECT_EQ(Text(d, D::kNumber), "1");
    EXPECT_EQ(Text(d, D::kSymbolSize), "1");
    EXPECT_EQ(Text(d, D::kRegression), "1");
    EXPECT_EQ(d.Control<QComboBox>(D::kSymbol)->currentText(),
              QString::fromUtf8("○"));
    Click(d, D::kOpen);
    EXPECT_EQ(Text(d, D::kPath).toStdString(),
              Sample("terrace_simple.shw").string());
    // A first survey line of 30 bytes or more stands alone.
    EXPECT_EQ(Text(d, D::kSurvey).toStdString(),
              "県道霧ヶ丘線道路改良工事に伴う地質調査");
    EXPECT_EQ(Text(d, D::kPoint).toStdString(), "No.3 (B-2)");
    EXPECT_EQ(Text(d, D::kElevation).toStdString(), "+48.62");
    EXPECT_FALSE(d.editor().RowInUse(1));
    Click(d, D::kOverwrite);
    EXPECT_EQ(Cell(d, 1, scatter_file_field::kPointNumber), "No.3 (B-2)");
    EXPECT_EQ(Cell(d, 1, scatter_file_field::kSymbol), "○");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg140_scatter_files"));
    d.reject();  // asks 131
  });
  ASSERT_EQ(host.scripted().file_questions().size(), 1u);
  EXPECT_EQ(host.scripted().file_questions()[0].desc.default_suffix, "shw");
  EXPECT_TRUE(host.gathered.empty());
  // The chosen folder is remembered on OK only.
  EXPECT_FALSE(fs::exists(host.install() / "FileZp.ndx"));
}

// A sheet chosen on a drive is stored as the settings store paths, by its
// drive letter; a listed sheet no longer where its cell says is read from
// the document's folder, and the window says which file it read.
TEST_F(ChartFilesDlgTest, DriveLettersAndSheetsBesideTheDocument) {
  fs::create_directories(host.drive('D') / "Survey");
  fs::copy_file(Sample("terrace_simple.shw"),
                host.drive('D') / "Survey" / "b1.shw");
  host.folder = host.drive('E') / "charts";
  fs::create_directories(host.folder);
  fs::copy_file(Sample("alluvial_jacic.shw"), host.folder / "B2.SHW");
  ScatterTables& scatter = host.tables().scatter;
  scatter.settings.Set(scatter_setting::kYAxisRow, scatter_setting::kVariable,
                       "7");
  scatter.settings.Set(scatter_setting::kXAxisRow, scatter_setting::kVariable,
                       "52");
  scatter.files.Set(2, plot_file_field::kPath, "C:\\old\\b2.shw");
  host.scripted().QueuePath(host.drive('D') / "Survey" / "b1.shw");
  host.Run(grf_command::kScatterFiles, [](D& d) {
    Type(d, D::kNumber, "1");
    Click(d, D::kOpen);
    EXPECT_EQ(Text(d, D::kPath).toStdString(), "D:\\Survey\\b1.shw");
    Click(d, D::kOverwrite);
    d.accept();
  });
  EXPECT_EQ(scatter.files.Get(1, plot_file_field::kPath), "D:\\Survey\\b1.shw");
  EXPECT_EQ(scatter.files.Get(2, plot_file_field::kPath), "C:\\old\\b2.shw");
  ASSERT_EQ(host.gathered, std::vector<ChartKind>{ChartKind::kScatter});
  // 10 samples of the terrace, 20 of the alluvial boring beside the chart.
  EXPECT_EQ(std::count(scatter.data.begin(), scatter.data.end(), "$$Z2"), 1);
  EXPECT_EQ(scatter.data.size(), 10u + 20 + 3);
  const std::vector<std::string> shown = host.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find((host.folder / "B2.SHW").string()),
            std::string::npos)
      << shown[0];
  EXPECT_NE(shown[0].find("C:\\old\\b2.shw"), std::string::npos);
}

TEST_F(ChartFilesDlgTest, AFileWithoutMagicAsksWhetherItIsExternal) {
  const fs::path external = host.install() / "ext.csv";
  testing::WriteWholeFile(external, "1,0.5,1.0,12\r\n");
  const struct {
    ChartKind kind;
    int command;
    Answer answer;
    const char* survey;
    const char* point;
    bool asked;
  } cases[] = {
      {ChartKind::kScatter, grf_command::kScatterFiles, Answer::kYes,
       "外部ファイル", "Ext_file", true},
      {ChartKind::kHistogram, grf_command::kHistogramFiles, Answer::kNo,
       "試験結果一覧表データファイルではありません", "", true},
      {ChartKind::kSoilChart, grf_command::kSoilChartFiles, Answer::kYes,
       "試験結果一覧表データファイルではありません", "", false},
  };
  for (const auto& c : cases) {
    host.scripted().Clear();
    host.scripted().QueuePath(external);
    if (c.asked) host.scripted().QueueAnswer(c.answer);
    host.Run(c.command, [&](D& d) {
      Click(d, D::kOpen);
      EXPECT_EQ(Text(d, D::kSurvey).toStdString(), c.survey);
      EXPECT_EQ(Text(d, D::kPoint).toStdString(), c.point);
      d.reject();  // no row in use: nothing to ask
    });
    const std::vector<std::string> shown = host.Messages();
    ASSERT_EQ(shown.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(shown[0], "外部ファイルですが、読み込みますか");
    }
  }
  // A file that is not there says so in the survey field.
  host.scripted().Clear();
  host.scripted().QueuePath(host.install() / "missing.shw");
  host.Run(grf_command::kScatterFiles, [](D& d) {
    Click(d, D::kOpen);
    EXPECT_EQ(Text(d, D::kSurvey).toStdString(), "ファイルがありません");
    d.reject();
  });
}

TEST_F(ChartFilesDlgTest, OkPacksTheRowsAndGathersTheScatterPlot) {
  ScatterTables& scatter = host.tables().scatter;
  SetPlotRow(scatter.files, 1, Sample("terrace_simple.shw"));
  SetPlotRow(scatter.files, 3, Sample("alluvial_jacic.shw"));
  scatter.settings.Set(scatter_setting::kYAxisRow, scatter_setting::kVariable,
                       "52");
  scatter.settings.Set(scatter_setting::kXAxisRow, scatter_setting::kVariable,
                       "49");
  host.scripted().QueueColor(Rgb(255, 0, 0));
  host.Run(grf_command::kScatterFiles, [](D& d) {
    EXPECT_EQ(Text(d, D::kNumber), "2");
    // An open cell edit is ended by OK, which then does not close.
    ASSERT_TRUE(d.list()->StartEdit({2, 3}));
    d.accept();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.list()->EditActive());
    Click(d, D::kAllColourButton);
    EXPECT_EQ(Text(d, D::kAllColour), "0x0000ff");
    Type(d, D::kAllLegend, "全体");
    d.Control<QCheckBox>(D::kShowR)->setChecked(true);
    d.accept();
  });
  EXPECT_EQ(scatter.files.Get(2, plot_file_field::kPath),
            ListedFileText(Sample("alluvial_jacic.shw")));
  EXPECT_EQ(scatter.files.Get(3, plot_file_field::kPath), "");
  EXPECT_EQ(scatter.files.Get(kAllDataRow, scatter_all_field::kLegendText),
            Sjis("全体"));
  EXPECT_EQ(scatter.files.Get(kAllDataRow, scatter_all_field::kShowR), "1");
  EXPECT_EQ(scatter.files.Get(kAllDataRow, scatter_all_field::kShowN), "0");
  EXPECT_EQ(scatter.files.Get(kAllDataRow, scatter_all_field::kColour),
            "0x0000ff");
  // Two blocks numbered as packed, samples in both, closed by $$END.
  const std::vector<std::string>& data = scatter.data;
  ASSERT_GE(data.size(), 5u);
  EXPECT_EQ(data.front(), "$$Z1");
  EXPECT_EQ(std::count(data.begin(), data.end(), "$$Z2"), 1);
  EXPECT_EQ(data.back(), "$$END");
  const auto z2 = std::find(data.begin(), data.end(), "$$Z2");
  EXPECT_GT(z2 - data.begin(), 1);
  EXPECT_GT(data.end() - z2, 2);
  EXPECT_EQ(host.gathered, std::vector<ChartKind>{ChartKind::kScatter});
}

TEST_F(ChartFilesDlgTest, CancelAfterAnEditAsksFirst) {
  SetPlotRow(host.tables().histogram.files, 1, Sample("terrace_simple.shw"));
  SetPlotRow(host.tables().histogram.files, 2, Sample("alluvial_jacic.shw"));
  const HistogramTables before = host.tables().histogram;
  host.scripted().QueueAnswer(Answer::kNo);
  host.scripted().QueueAnswer(Answer::kYes);
  host.Run(grf_command::kHistogramFiles, [](D& d) {
    ClickRow(d.list(), 1);
    EXPECT_EQ(Text(d, D::kNumber), "1");
    Click(d, D::kDelete);
    d.reject();  // No: stays open
    EXPECT_TRUE(d.isVisible());
    Click(d, 2);  // Yes
  });
  const std::vector<std::string> shown = host.Messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "データが変更されましたが、キャンセルしてよいのですか？");
  EXPECT_EQ(host.tables().histogram, before);
  EXPECT_TRUE(host.gathered.empty());
}

TEST_F(ChartFilesDlgTest, ArrowsMoveTheSelectedRowAndTheLegendOrder) {
  ScatterTables& scatter = host.tables().scatter;
  SetPlotRow(scatter.files, 1, Sample("terrace_simple.shw"));
  SetPlotRow(scatter.files, 2, Sample("alluvial_jacic.shw"));
  SetPlotRow(scatter.files, 3, Sample("reclaimed_multi.shw"));
  host.Run(grf_command::kScatterFiles, [](D& d) {
    ClickRow(d.list(), 3);
    Click(d, D::kUp);
    EXPECT_EQ(d.list()->SelectedRow(), 2);
    Click(d, D::kUp);
    EXPECT_EQ(d.list()->SelectedRow(), 1);
    Click(d, D::kUp);  // at the top: stays
    EXPECT_EQ(d.list()->SelectedRow(), 1);
    EXPECT_EQ(Cell(d, 1, 0), "3");  // the number moved along
    Click(d, D::kDown);
    EXPECT_EQ(d.list()->SelectedRow(), 2);
    Click(d, D::kUp);
    d.accept();
  });
  // The new order is the order of the list and of the gathered blocks.
  EXPECT_EQ(scatter.files.Get(1, plot_file_field::kPath),
            ListedFileText(Sample("reclaimed_multi.shw")));
  EXPECT_EQ(scatter.files.Get(2, plot_file_field::kPath),
            ListedFileText(Sample("terrace_simple.shw")));
  EXPECT_EQ(scatter.files.Get(3, plot_file_field::kPath),
            ListedFileText(Sample("alluvial_jacic.shw")));
  // No variables chosen yet: no gathering, and the way to choose them.
  const std::vector<std::string> shown = host.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], kAskScatterVariables);
  EXPECT_TRUE(host.gathered.empty());
  EXPECT_EQ(host.items_opened, std::vector<int>{grf_command::kScatterItems});
}

TEST_F(ChartFilesDlgTest, ConditionsRoundTripIntoTheTables) {
  HistogramTables& histogram = host.tables().histogram;
  SetPlotRow(histogram.files, 1, Sample("terrace_simple.shw"));
  SetPlotRow(histogram.files, 2, Sample("alluvial_jacic.shw"));
  histogram.settings.Set(histogram_setting::kVariableRow,
                         histogram_setting::kVariable, "52");
  host.Run(grf_command::kHistogramFiles, [](D& d) {
    // Common conditions: the pick goes to the row whose No had the focus.
    WhenModalOpens<CommonConditionDlg>([](CommonConditionDlg& c) {
      EXPECT_EQ(c.target_row(), 1);
      c.Control<QLineEdit>(CommonConditionDlg::kFields[2][0])->setFocus();
      QApplication::processEvents();
      EXPECT_EQ(c.target_row(), 3);
      ClickRow(c.list(), 52);
      EXPECT_EQ(Text(c, CommonConditionDlg::kFields[2][0]), "52");
      EXPECT_EQ(Text(c, CommonConditionDlg::kFields[2][1]).toStdString(),
                "深度(深さ平均)");
      Type(c, CommonConditionDlg::kFields[2][2], "1");
      Type(c, CommonConditionDlg::kFields[2][3], "5");
      Type(c, CommonConditionDlg::kFields[2][4], "x");  // kept as typed
      EXPECT_TRUE(testing::SaveScreenshot(c, "dlg131_common_conditions"));
      c.accept();
    });
    Click(d, D::kCommonCondition);
    EXPECT_EQ(Text(d, D::kSummary).toStdString(),
              "52，深度(深さ平均)，1，5，x，");

    // The per-file condition of the selected row.
    ClickRow(d.list(), 2);
    WhenModalOpens<FileConditionDlg>([](FileConditionDlg& c) {
      ClickRow(c.list(), 49);
      EXPECT_EQ(Text(c, FileConditionDlg::kNumber), "49");
      Type(c, FileConditionDlg::kLower, "10");
      EXPECT_TRUE(testing::SaveScreenshot(c, "dlg144_file_condition"));
      c.accept();
    });
    Click(d, D::kFileCondition);
    EXPECT_EQ(Text(d, D::kConditionKey).toStdString(), "49  Ｎ値 回");
    EXPECT_EQ(Cell(d, 2, histogram_file_field::kConditionLower), "10");

    // Reopened, the key is shown whole and handed back once.
    WhenModalOpens<FileConditionDlg>([](FileConditionDlg& c) {
      EXPECT_EQ(Text(c, FileConditionDlg::kNumber).toStdString(),
                "49  Ｎ値 回");
      EXPECT_EQ(Text(c, FileConditionDlg::kKeyName).toStdString(), "Ｎ値 回");
      c.accept();
    });
    Click(d, D::kFileCondition);
    EXPECT_EQ(Text(d, D::kConditionKey).toStdString(), "49  Ｎ値 回");

    d.Control<QComboBox>(D::kHatchPattern)->setCurrentIndex(2);
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg171_histogram_files"));
    d.accept();
  });
  EXPECT_EQ(histogram.conditions.Get(3, condition_field::kKey), "52");
  EXPECT_EQ(histogram.conditions.Get(3, condition_field::kUpper), "5");
  EXPECT_EQ(histogram.conditions.Get(3, condition_field::kStep), "x");
  EXPECT_EQ(histogram.files.Get(2, histogram_file_field::kConditionKey),
            Sjis("49  Ｎ値 回"));
  EXPECT_EQ(
      histogram.files.Get(kAllDataRow, histogram_all_field::kHatchPattern),
      Sjis("3 ×"));
  EXPECT_FALSE(histogram.data.empty());
  EXPECT_EQ(host.gathered, std::vector<ChartKind>{ChartKind::kHistogram});
}

TEST_F(ChartFilesDlgTest, SoilChartReadsTheHeadingAndGathers) {
  SoilChartTables& soil = host.tables().soil;
  host.scripted().QueuePath(Sample("terrace_simple.shw"));
  host.Run(grf_command::kSoilChartFiles, [](D& d) {
    Click(d, D::kOpen);
    // The soil chart joins the survey lines with a blank.
    EXPECT_EQ(Text(d, D::kSurvey).toStdString(),
              "県道霧ヶ丘線道路改良工事に伴う地質調査 （切土区間 No.3+40）");
    EXPECT_EQ(Text(d, D::kWaterLevel), "-8.60");
    EXPECT_EQ(Text(d, D::kDepth), "20.45");
    EXPECT_EQ(Text(d, D::kExaminedCondition).toStdString(), "自然");
    EXPECT_EQ(d.Control<QLabel>(D::kStyleName)->text().toStdString(),
              "シンプル版");
    Click(d, D::kOverwrite);

    // A No. beyond the rows in use is refused and reset.
    Type(d, D::kBoringFile, "3");
    Click(d, D::kReadHeading);
    EXPECT_EQ(Text(d, D::kBoringFile), "1");
    Click(d, D::kReadHeading);
    EXPECT_EQ(Text(d, D::kTitle1).toStdString(),
              "県道霧ヶ丘線道路改良工事に伴う地質調査");
    EXPECT_EQ(Text(d, D::kWaterPrefix), "GL.");
    Click(d, D::kPrefixToggle);
    EXPECT_EQ(Text(d, D::kWaterPrefix), "");

    // The soil chart's own condition is picked in the one-condition dialog.
    WhenModalOpens<FileConditionDlg>([](FileConditionDlg& c) {
      ClickRow(c.list(), 52);
      Type(c, FileConditionDlg::kLower, "1.5");
      c.accept();
    });
    Click(d, D::kCommonCondition);
    EXPECT_EQ(Text(d, D::kSoilConditionKey).toStdString(),
              "52  深度(深さ平均)");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg130_soil_chart_files"));
    d.accept();
  });
  const std::vector<std::string> shown = host.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "柱状図描画と記事読み込み用のファイルNo.が不適当です");
  EXPECT_EQ(soil.files.Get(1, soil_file_cell::kDepth), "20.45");
  EXPECT_EQ(StoredHeading(soil).water_prefix, "");
  EXPECT_EQ(StoredHeading(soil).title1,
            Sjis("県道霧ヶ丘線道路改良工事に伴う地質調査"));
  EXPECT_EQ(soil.Setting(soil_line::kBoringFile), "1");
  EXPECT_EQ(SoilChartCondition(soil).key, Sjis("52  深度(深さ平均)"));
  EXPECT_EQ(SoilChartCondition(soil).lower, "1.5");
  ASSERT_FALSE(soil.data.empty());
  EXPECT_EQ(soil.data.front(), "$$Z1");
  EXPECT_NE(soil.layers.Get(1, 1), "");  // the boring file's layers
  EXPECT_EQ(host.gathered, std::vector<ChartKind>{ChartKind::kSoilChart});
  EXPECT_EQ(host.install_context().RememberedFolder("FileZv.ndx"),
            Sample("terrace_simple.shw").parent_path());
}

// Adding files one after another fills row after row, each with its own
// symbol and colour, and an empty row clicked keeps what a new row takes.
TEST_F(ChartFilesDlgTest, AddingMovesOnToTheNextFreeRow) {
  host.scripted().QueuePath(Sample("terrace_simple.shw"));
  host.scripted().QueuePath(Sample("alluvial_jacic.shw"));
  host.scripted().QueuePath(Sample("reclaimed_multi.shw"));
  host.Run(grf_command::kScatterFiles, [](D& d) {
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(Text(d, D::kNumber), QString::number(row));
      Click(d, D::kOpen);
      if (row == 2) {
        // An empty row clicked on the way keeps the file and the values.
        ClickRow(d.list(), 5);
        EXPECT_EQ(Text(d, D::kNumber), "5");
        EXPECT_EQ(Text(d, D::kSymbolSize), "1");
        EXPECT_EQ(Text(d, D::kRegression), "1");
        EXPECT_EQ(Text(d, D::kPath).toStdString(),
                  Sample("alluvial_jacic.shw").string());
        ClickRow(d.list(), 2);
      }
      Click(d, D::kOverwrite);
    }
    EXPECT_EQ(Text(d, D::kNumber), "4");
    EXPECT_EQ(Text(d, D::kPath), "");
    EXPECT_EQ(d.list()->SelectedRow(), 4);
    // A used row shows its cells; an empty one the new row's values again.
    ClickRow(d.list(), 2);
    EXPECT_EQ(Text(d, D::kPath).toStdString(),
              Sample("alluvial_jacic.shw").string());
    ClickRow(d.list(), 6);
    EXPECT_EQ(Text(d, D::kPath), "");
    EXPECT_EQ(Text(d, D::kSymbolSize), "1");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg140_three_added"));
    d.accept();
  });
  const TextTable& files = host.tables().scatter.files;
  namespace f = scatter_file_field;
  const char* paths[] = {"terrace_simple.shw", "alluvial_jacic.shw",
                         "reclaimed_multi.shw"};
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(files.Get(row, f::kPath), ListedFileText(Sample(paths[row - 1])));
    EXPECT_EQ(files.Get(row, f::kSymbolSize), "1");
    EXPECT_EQ(files.Get(row, f::kRegressionWidth), "1");
    for (int above = 1; above < row; ++above) {
      EXPECT_NE(files.Get(row, f::kSymbol), files.Get(above, f::kSymbol));
      EXPECT_NE(files.Get(row, f::kColour), files.Get(above, f::kColour));
    }
  }
  EXPECT_EQ(files.Get(1, f::kSymbol), Sjis("○"));
  EXPECT_EQ(files.Get(1, f::kColour), "0x000000");
}

// "開く" takes several sheets at once, one row each, in every list.
TEST_F(ChartFilesDlgTest, OpenTakesSeveralSheetsOneRowEach) {
  const std::vector<fs::path> three = {Sample("terrace_simple.shw"),
                                       Sample("alluvial_jacic.shw"),
                                       Sample("reclaimed_multi.shw")};
  for (int command : {grf_command::kSoilChartFiles, grf_command::kScatterFiles,
                      grf_command::kHistogramFiles}) {
    SCOPED_TRACE(command);
    host.scripted().QueuePaths(three);
    host.Run(command, [&](D& d) {
      Click(d, D::kOpen);
      for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(Cell(d, row, 1), three[row - 1].string());
      EXPECT_EQ(Text(d, D::kNumber), "4");
      if (command == grf_command::kScatterFiles) {
        EXPECT_EQ(Cell(d, 3, scatter_file_field::kSymbol), "△");
        EXPECT_EQ(Cell(d, 2, scatter_file_field::kRegressionWidth), "1");
      }
      d.reject();  // asks 131: Yes
    });
  }
  // A full list takes what fits and says the rest did not.
  ScatterTables& scatter = host.tables().scatter;
  for (int row = 1; row <= 9; ++row)
    SetPlotRow(scatter.files, row, Sample("terrace_simple.shw"));
  host.scripted().Clear();
  host.scripted().QueuePaths(three);
  host.Run(grf_command::kScatterFiles, [&](D& d) {
    Click(d, D::kOpen);
    EXPECT_EQ(Cell(d, 10, 1), three[0].string());
    EXPECT_EQ(Text(d, D::kNumber), "");
    d.accept();
  });
  ASSERT_FALSE(host.Messages().empty());
  EXPECT_EQ(host.Messages()[0], "最大行数です. 追加できません.");
  EXPECT_EQ(scatter.files.Get(10, plot_file_field::kPath),
            ListedFileText(three[0]));
}

// The fits and statistics read with the chart's decimals, from their
// start; the stored texts keep every digit.
TEST_F(ChartFilesDlgTest, ResultsShowRoundedFromTheirStart) {
  namespace a = scatter_all_field;
  ScatterTables& scatter = host.tables().scatter;
  SetPlotRow(scatter.files, 1, Sample("terrace_simple.shw"));
  scatter.files.Set(1, scatter_file_field::kR, "-0.55681156310906321");
  scatter.files.At(kAllDataRow, a::kR) = "-0.55681156310906321";
  scatter.files.At(kAllDataRow, a::kA0) = "12.345678901234567";
  scatter.files.At(kAllDataRow, a::kA1) = "-1234567.8912345678";
  host.settings().scatter_correlation_decimals = 3;
  host.settings().scatter_coefficient_decimals = 2;
  const ScatterTables before = scatter;
  host.Run(grf_command::kScatterFiles, [](D& d) {
    EXPECT_EQ(Text(d, D::kAllR), "-0.557");
    EXPECT_EQ(Text(d, D::kAllA0), "12.35");
    EXPECT_EQ(Text(d, D::kAllA1), "-1234567.89");
    EXPECT_EQ(d.Control<QLineEdit>(D::kAllA1)->cursorPosition(), 0);
    EXPECT_EQ(d.Control<QLineEdit>(D::kAllR)->toolTip(),
              "-0.55681156310906321");
    const QModelIndex r = d.list()->model()->index(0, scatter_file_field::kR);
    EXPECT_EQ(r.data().toString(), "-0.557");
    EXPECT_EQ(Cell(d, 1, scatter_file_field::kR), "-0.55681156310906321");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg140_rounded_results"));
    d.reject();
  });
  EXPECT_EQ(scatter, before);

  HistogramTables& histogram = host.tables().histogram;
  histogram.files.At(kAllDataRow, histogram_all_field::kMean) =
      "18.123456789012";
  histogram.files.At(kAllDataRow, histogram_all_field::kDeviation) = "4.5";
  host.settings().histogram_mean_decimals = 2;
  host.settings().histogram_deviation_decimals = 0;  // a whole number
  host.Run(grf_command::kHistogramFiles, [](D& d) {
    EXPECT_EQ(Text(d, D::kMean), "18.12");
    EXPECT_EQ(Text(d, D::kDeviation), "4");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg171_rounded_results"));
    d.reject();
  });
}

// A listed file that is gone asks Retry or Cancel; after Cancel the chart
// is drawn without it and a message names it.
TEST_F(ChartFilesDlgTest, AMissingFileAsksRetryOrCancelAndIsNamed) {
  ScatterTables& scatter = host.tables().scatter;
  const fs::path gone = host.install() / "gone.shw";
  SetPlotRow(scatter.files, 1, Sample("terrace_simple.shw"));
  SetPlotRow(scatter.files, 2, gone);
  scatter.settings.Set(scatter_setting::kYAxisRow, scatter_setting::kVariable,
                       "52");
  scatter.settings.Set(scatter_setting::kXAxisRow, scatter_setting::kVariable,
                       "49");
  host.scripted().QueueAnswer(Answer::kRetry);
  host.scripted().QueueAnswer(Answer::kCancel);
  host.Run(grf_command::kScatterFiles, [](D& d) { d.accept(); });
  const auto& shown = host.scripted().messages();
  ASSERT_EQ(shown.size(), 3u);
  const std::string missing =
      "ファイルが見つかりません\n( " + gone.string() + " )";
  for (int i : {0, 1}) {
    EXPECT_EQ(shown[i].text, missing);
    EXPECT_EQ(shown[i].buttons, Buttons::kRetryCancel);
  }
  EXPECT_EQ(shown[2].text,
            "次のファイルは読まずに集計しました\n( " + gone.string() + " )");
  EXPECT_EQ(host.gathered, std::vector<ChartKind>{ChartKind::kScatter});
  EXPECT_EQ(std::count(scatter.data.begin(), scatter.data.end(), "$$Z2"), 1);
}

}  // namespace
}  // namespace farn6
