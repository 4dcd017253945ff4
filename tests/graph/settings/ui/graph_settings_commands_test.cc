#include "graph/settings/ui/graph_settings_commands.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/command_table.h"
#include "common/ui/dialogs/font_list_dlg.h"
#include "common/ui/dialogs/page_footer_dlg.h"
#include "common/ui/scripted_ui_services.h"
#include "graph/settings/graph_font_rows.h"
#include "graph/settings/graph_footer.h"
#include "graph/settings/ui/chart_style_dlg.h"
#include "graph/settings/ui/graph_settings_host.h"
#include "graph/settings/ui/margin_dlg.h"
#include "graph/settings/ui/pattern_settings_dlg.h"
#include "resources/grf_strings.h"
#include "resources/sht_strings.h"
#include "tests/support/id_walker.h"
#include "tests/support/scratch_sheet_host.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::Sjis;
namespace cmd = grf_settings_command;

// The window as the settings commands see it, recording what they ask.
class FakeGraphSettingsHost : public GraphSettingsHost {
 public:
  UiServices& services() override { return services_; }
  QWidget* window() override { return nullptr; }
  GraphSettings& settings() override { return settings_; }
  bool SaveSettings() override {
    ++saves;
    saved = settings_;
    return true;
  }
  GraphFonts& fonts() override { return fonts_; }
  bool SaveFont(int font_number) override {
    saved_fonts.push_back(font_number);
    return true;
  }
  SoilChartTables& soil_chart() override { return soil_; }
  int paper_width_mm() override { return paper_width; }
  int paper_height_mm() override { return paper_height; }
  double frame_bottom_mm(ChartKind kind) override {
    return kind == ChartKind::kScatter ? 185.0 : 172.25;
  }
  void ShowChart(ChartKind kind) override { shown.push_back(kind); }
  void Redraw() override { ++redraws; }
  std::string install_root() override { return root; }

  ScriptedUiServices& scripted() { return services_; }
  std::vector<std::string> Messages() const {
    return testing::ShownTexts(services_);
  }

  // Runs `command` with `act` on the dialog it opens; `act` must close it.
  template <class D>
  void Run(int command, std::function<void(D&)> act) {
    CommandTable table;
    RegisterGraphSettingsCommands(table, *this);
    testing::RunDialogCommand<D>(table, command, act);
  }

  int saves = 0;
  GraphSettings saved;
  std::vector<int> saved_fonts;
  std::vector<ChartKind> shown;
  int redraws = 0;
  int paper_width = 210;
  int paper_height = 297;
  std::string root = "E:\\Work\\Farn6";

 private:
  ScriptedUiServices services_;
  GraphSettings settings_;
  GraphFonts fonts_;
  SoilChartTables soil_;
};

// The graph program's strings while a test runs, the sheet's after.
class GraphSettingsCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterStringTable(GrfStringTable()); }
  void TearDown() override { RegisterStringTable(ShtStringTable()); }

  FakeGraphSettingsHost host;
};

void Click(IdDialog& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}
QString Text(const IdDialog& d, int id) {
  return d.Control<QLineEdit>(id)->text();
}
void Type(IdDialog& d, int id, const char* utf8) {
  d.Control<QLineEdit>(id)->setText(QString::fromUtf8(utf8));
}
bool Checked(const IdDialog& d, int id) {
  return d.Control<QRadioButton>(id)->isChecked();
}

// Every control of the style dialogs, by dialog.
TEST_F(GraphSettingsCommandsTest, StyleDialogsHaveEveryControl) {
  struct Case {
    ChartKind kind;
    int resource;
    std::vector<int> ids;
    const char* shot;
  };
  const Case cases[] = {
      {ChartKind::kSoilChart,
       136,
       {1095, 1096, 1106, 1107, 1108, 1097, 1099, 1100, 1130, 1127, 1098,
        1101, 1102, 1131, 1129, 1031, 1030, 1036, 1045, 1,    2},
       "dlg136_soil_chart_style"},
      {ChartKind::kScatter,
       137,
       {1095, 1096, 1097, 1099, 1100, 1130, 1127, 1031, 1022, 1065, 1066, 1067,
        1001, 1002, 1045, 1, 2},
       "dlg137_scatter_style"},
      {ChartKind::kHistogram,
       138,
       {1095, 1096, 1097, 1099, 1100, 1130, 1127, 1101, 1022, 1065,
        1066, 1067, 1023, 1102, 1024, 1001, 1002, 1045, 1,    2},
       "dlg138_histogram_style"},
  };
  for (const Case& c : cases) {
    ChartStyleDlg d(c.kind, GraphSettings(), host.services(),
                    EnterMode::kStandard);
    d.show();
    EXPECT_EQ(d.resource_id(), c.resource);
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : c.ids) EXPECT_NE(d.Control(id), nullptr) << c.resource << id;
    const QString all = [&] {
      QString texts;
      for (auto* label : d.findChildren<QLabel*>()) texts += label->text();
      return texts;
    }();
    EXPECT_TRUE(all.contains(QString::fromUtf8("単位 ピクセル")));
    EXPECT_TRUE(all.contains(QString::fromUtf8("空白部=0 で実線")));
    EXPECT_TRUE(testing::SaveScreenshot(d, c.shot));
  }
}

TEST_F(GraphSettingsCommandsTest, StyleOkStoresShowsTheChartAndSaves) {
  host.shown.clear();
  host.Run<ChartStyleDlg>(cmd::kScatterStyle, [](ChartStyleDlg& d) {
    Click(d, 1045);
    EXPECT_EQ(Text(d, 1001), "4");
    EXPECT_TRUE(Checked(d, 1065));
    Click(d, 1067);  // 70 blows
    Type(d, 1095, "3");
    Click(d, 1);
  });
  EXPECT_EQ(host.settings().scatter_frame_width, 3);
  EXPECT_EQ(host.settings().scatter_nvalue_limit, 3);
  EXPECT_EQ(host.settings().scatter_coefficient_decimals, 4);
  EXPECT_EQ(host.settings().scatter_grid2_colour, "0xcccccc");
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.saved, host.settings());
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kScatter});
  EXPECT_EQ(host.redraws, 1);

  host.Run<ChartStyleDlg>(cmd::kHistogramStyle, [](ChartStyleDlg& d) {
    Click(d, 1024);  // counts on the X axis
    Click(d, 1);
  });
  EXPECT_EQ(host.settings().histogram_count_display, 2);
  EXPECT_EQ(host.shown.back(), ChartKind::kHistogram);
  EXPECT_EQ(host.saves, 2);
}

TEST_F(GraphSettingsCommandsTest, StyleCancelChangesNothingButRedraws) {
  const GraphSettings before = host.settings();
  host.Run<ChartStyleDlg>(cmd::kSoilChartStyle, [](ChartStyleDlg& d) {
    Click(d, 1036);
    d.reject();  // a change: asks, and the scripted answer is Yes
  });
  EXPECT_EQ(host.settings(), before);
  EXPECT_EQ(host.saves, 0);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(host.redraws, 1);
}

TEST_F(GraphSettingsCommandsTest, RefusedDecimalsKeepTheStyleDialogOpen) {
  host.Run<ChartStyleDlg>(cmd::kHistogramStyle, [this](ChartStyleDlg& d) {
    Type(d, 1002, "11");
    Click(d, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.saves, 0);
    Type(d, 1002, "10");
    Click(d, 1);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(host.settings().histogram_deviation_decimals, 10);
}

TEST_F(GraphSettingsCommandsTest, ColourButtonsOpenTheChooserOnTheirField) {
  host.settings().grid1_colour = "255";
  host.scripted().QueueColor(ColorRef{0x00336699});
  host.scripted().QueueColor(std::nullopt);  // the chooser cancelled
  host.Run<ChartStyleDlg>(cmd::kSoilChartStyle, [](ChartStyleDlg& d) {
    // The field shows its text in the colour it names: red.
    EXPECT_EQ(d.Control<QLineEdit>(1131)->palette().color(QPalette::Text),
              QColor(255, 0, 0));
    Click(d, 1129);
    EXPECT_EQ(Text(d, 1131), "0x336699");
    EXPECT_EQ(d.Control<QLineEdit>(1131)->palette().color(QPalette::Text),
              QColor(0x99, 0x66, 0x33));
    Click(d, 1127);
    EXPECT_EQ(Text(d, 1130), "");  // cancelled: unchanged
    Click(d, 1);
  });
  EXPECT_EQ(host.settings().grid1_colour, "0x336699");
}

TEST_F(GraphSettingsCommandsTest, MarginDialog) {
  {
    MarginDlg d(GraphSettings(), host.services(), EnterMode::kStandard);
    d.show();
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1119, 1118, 1001, 1002, 1085, 1045, 1, 2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg135_margins"));
  }
  // 250 mm: replaced by "0.0" with string 4009, the margins stored.
  host.Run<MarginDlg>(cmd::kMargins, [](MarginDlg& d) {
    EXPECT_EQ(Text(d, 1119), "5");
    Type(d, 1119, "12");
    Type(d, 1118, "8");
    Type(d, 1002, "250");
    Click(d, 1);
  });
  EXPECT_EQ(host.settings().top_margin, 12);
  EXPECT_EQ(host.settings().left_margin, 8);
  EXPECT_EQ(host.settings().company_position, "0.0");
  EXPECT_EQ(host.Messages(),
            std::vector<std::string>{"入力データが不適当です"});
  EXPECT_EQ(host.saves, 1);
  EXPECT_TRUE(host.shown.empty());  // the chart kind stays
  EXPECT_EQ(host.redraws, 1);

  // 600 mm top: refused, the dialog stays open.
  host.scripted().Clear();
  host.Run<MarginDlg>(cmd::kMargins, [this](MarginDlg& d) {
    Type(d, 1119, "600");
    Click(d, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(host.Messages().size(), 1u);
    Click(d, 1045);
    EXPECT_EQ(Text(d, 1119), "1");
    EXPECT_EQ(Text(d, 1118), "10");
    EXPECT_EQ(Text(d, 1001), "4");
    EXPECT_EQ(Text(d, 1002), "1.0");
    EXPECT_EQ(Text(d, 1085), QString::fromUtf8("株式会社"));
    Click(d, 1);
  });
  EXPECT_EQ(host.settings().top_margin, 1);
  EXPECT_EQ(host.saves, 2);
}

// Enter in the top margin: mode 0 closes as OK, 1 moves on, 2 does nothing.
TEST_F(GraphSettingsCommandsTest, MarginEnterModes) {
  struct Case {
    int mode;
    bool closes;
    bool moves;
  };
  for (const Case c :
       {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
    host.settings().enter_key_mode = c.mode;
    host.saves = 0;
    host.Run<MarginDlg>(cmd::kMargins, [&](MarginDlg& d) {
      QLineEdit* top = d.Control<QLineEdit>(1119);
      d.activateWindow();
      top->setFocus();
      QTest::keyClick(top, Qt::Key_Return);
      EXPECT_EQ(d.isVisible(), !c.closes) << c.mode;
      if (d.isVisible()) {
        EXPECT_EQ(d.focusWidget() != top, c.moves) << c.mode;
        d.reject();
      }
    });
    EXPECT_EQ(host.saves, c.closes ? 1 : 0) << c.mode;
  }
}

TEST_F(GraphSettingsCommandsTest, FontsStandardThenCancelAsksNothing) {
  host.fonts()[3].face = Sjis("ＭＳ ゴシック");
  host.fonts()[3].size = 12;
  const GraphFonts before = host.fonts();
  host.Run<FontListDlg>(cmd::kFonts, [](FontListDlg& d) {
    EXPECT_EQ(d.resource_id(), 157);
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (const FontRow& row : GraphFontRows()) {
      EXPECT_NE(d.Control(row.button_id), nullptr) << row.button_id;
      EXPECT_NE(d.Control(row.face_id), nullptr) << row.face_id;
      EXPECT_NE(d.Control(row.size_id), nullptr) << row.size_id;
    }
    Click(d, 1046);
    EXPECT_EQ(Text(d, 1004), QString::fromUtf8("ＭＳ Ｐ明朝"));
    EXPECT_EQ(Text(d, 1014), "  7     (7.0)");
    EXPECT_EQ(Text(d, 1011), " 11     (11.0)");
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg157_graph_fonts"));
    d.reject();
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  EXPECT_EQ(host.fonts(), before);
  EXPECT_TRUE(host.saved_fonts.empty());
  EXPECT_EQ(host.redraws, 1);

  // Standard then OK: every file is written.
  host.Run<FontListDlg>(cmd::kFonts, [](FontListDlg& d) {
    Click(d, 1046);
    Click(d, 1);
  });
  EXPECT_EQ(host.saved_fonts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  const std::vector<FontSetting> standard = StandardGraphFonts();
  for (int i = 0; i < kGraphFontCount; ++i)
    EXPECT_EQ(host.fonts()[i], standard[i]) << i;
  EXPECT_EQ(host.redraws, 2);
}

TEST_F(GraphSettingsCommandsTest, FontsChosenThenCancelAsks) {
  FontSetting chosen;
  chosen.face = Sjis("ＭＳ ゴシック");
  chosen.size = 9;
  host.scripted().QueueFont(chosen);
  host.scripted().QueueAnswer(Answer::kNo);   // stay
  host.scripted().QueueAnswer(Answer::kYes);  // then leave
  const GraphFonts before = host.fonts();
  host.Run<FontListDlg>(cmd::kFonts, [](FontListDlg& d) {
    Click(d, 1134);
    EXPECT_EQ(Text(d, 1007), QString::fromUtf8("ＭＳ ゴシック"));
    d.reject();
    EXPECT_TRUE(d.isVisible());
    d.reject();
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(host.Messages()[0],
            "データが変更されましたが、キャンセルしてよいのですか？");
  EXPECT_EQ(host.fonts(), before);
  EXPECT_TRUE(host.saved_fonts.empty());
}

TEST_F(GraphSettingsCommandsTest, FooterDialogsHaveTheirControls) {
  struct Case {
    ChartKind kind;
    int resource;
    const char* below;
    bool company_visible;
    bool reference_visible;
    const char* reference;
    const char* shot;
  };
  const Case cases[] = {
      {ChartKind::kSoilChart, 158, "下線から", true, false, "1.0",
       "dlg158_soil_chart_footer"},
      {ChartKind::kScatter, 162, "図の下端から", false, true, "185.0",
       "dlg162_scatter_footer"},
      {ChartKind::kHistogram, 162, "図の下端から", false, true, "172.2",
       nullptr},
  };
  for (const Case& c : cases) {
    PageFooterDlg d(
        GraphFooterControls(c.kind),
        OpenGraphFooterForm(host.soil_chart(), c.kind, 210, 297, "1.0"),
        GraphFooterReference(host, c.kind), host.services(),
        EnterMode::kStandard);
    d.show();
    EXPECT_EQ(d.resource_id(), c.resource);
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1012, 1003, 1124, 1004, 1022, 1023, 1048, 1051, 1102, 1024,
                   1049, 1039, 1001, 1011, 1127, 1129, 1085, 1, 2})
      EXPECT_NE(d.Control(id), nullptr) << c.resource << " " << id;
    EXPECT_EQ(d.Control<QRadioButton>(1023)->text(),
              QString::fromUtf8(c.below));
    EXPECT_EQ(d.Control(1129)->isVisible(), c.company_visible);
    EXPECT_EQ(d.Control(1085)->isVisible(), c.reference_visible);
    EXPECT_EQ(Text(d, 1085), c.reference);
    EXPECT_EQ(Text(d, 1001), "297");
    EXPECT_EQ(Text(d, 1011), "210");
    EXPECT_EQ(Text(d, 1048), "277");
    if (c.shot) {
      EXPECT_TRUE(testing::SaveScreenshot(d, c.shot));
    }
  }
}

TEST_F(GraphSettingsCommandsTest, SoilChartFooterComposesAndWarnsOffPaper) {
  host.soil_chart().SetSetting(69, "77");  // a stored centre
  host.Run<PageFooterDlg>(cmd::kSoilChartFooter, [](PageFooterDlg& d) {
    // Empty: the soil chart's standard.
    EXPECT_EQ(Text(d, 1048), "277");
    EXPECT_EQ(Text(d, 1051), "1.0");
    EXPECT_EQ(Text(d, 1049), "105");
    EXPECT_EQ(Text(d, 1039), "105");
    EXPECT_TRUE(Checked(d, 1023));
    EXPECT_TRUE(Checked(d, 1024));
    auto* before = d.Control<QComboBox>(1012);
    before->setCurrentIndex(1);
    emit before->activated(1);  // "-": the text after follows
    d.Control<QLineEdit>(1003)->setText("1");
    EXPECT_EQ(Text(d, 1004), "-1-");
    Click(d, 1022);  // from the paper's top
    Type(d, 1048, "300");
    Click(d, 1);
  });
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0],
            "フッタ表示位置が用紙外の可能性があります \n( 300 mm)");
  const SoilChartTables& soil = host.soil_chart();
  const std::vector<std::string> block = {
      soil.Setting(61), soil.Setting(62), soil.Setting(63),
      soil.Setting(64), soil.Setting(65), soil.Setting(66),
      soil.Setting(67), soil.Setting(68), soil.Setting(69)};
  EXPECT_EQ(block, (std::vector<std::string>{"-", "1", "-", "0", "300", "1.0",
                                             "1", "105", "105"}));
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kSoilChart});
  EXPECT_EQ(host.redraws, 1);
  EXPECT_EQ(host.saves, 0);  // the footer travels with the document
}

TEST_F(GraphSettingsCommandsTest, ScatterFooterStandardAndLeavingTheBefore) {
  host.settings().company_position = "2.5";
  host.soil_chart().SetSetting(75, "50");  // the scatter's top distance
  host.Run<PageFooterDlg>(cmd::kScatterFooter, [](PageFooterDlg& d) {
    EXPECT_EQ(Text(d, 1048), "50");
    Click(d, 1127);
    EXPECT_EQ(Text(d, 1048), "277");
    EXPECT_EQ(Text(d, 1051), "20");
    EXPECT_TRUE(Checked(d, 1022));
    EXPECT_TRUE(Checked(d, 1024));
    // Typing "(" and leaving the box fills the text after.
    auto* before = d.Control<QComboBox>(1012);
    before->setEditText("(");
    emit before->lineEdit()->editingFinished();
    EXPECT_EQ(d.Control<QComboBox>(1124)->currentText(), ")");
    d.Control<QLineEdit>(1003)->setText("A");
    EXPECT_EQ(Text(d, 1004), "(A)");
    Click(d, 1);
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  EXPECT_EQ(host.soil_chart().Setting(71), "(");
  EXPECT_EQ(host.soil_chart().Setting(73), ")");
  EXPECT_EQ(host.soil_chart().Setting(74), "0");
  EXPECT_EQ(host.soil_chart().Setting(61), "");  // other charts untouched
  EXPECT_EQ(host.shown, std::vector<ChartKind>{ChartKind::kScatter});

  // Cancel stores nothing, shows no chart, redraws.
  host.shown.clear();
  host.Run<PageFooterDlg>(cmd::kHistogramFooter,
                          [](PageFooterDlg& d) { d.reject(); });
  EXPECT_EQ(host.soil_chart().Setting(85), "");
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(host.redraws, 2);
}

// Dialog 169: every control, "標準の設定" on the installation's drive, and
// OK storing the seven settings with the pen width as its item index.
TEST_F(GraphSettingsCommandsTest, BoringPatternsStandardAndOk) {
  host.settings().pattern_mode = 2;
  host.settings().jacic_pattern_folder = "E:\\Work\\Farn6\\Jbptn";
  host.Run<PatternSettingsDlg>(cmd::kBoringPatterns, [](PatternSettingsDlg& d) {
    EXPECT_EQ(d.resource_id(), 169);
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id : {1001, 1002, 1012, 1018, 1022, 1023, 1102, 1024, 1039, 1046,
                   1111, 1113, 1118, 1, 2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    EXPECT_TRUE(Checked(d, 1102));
    EXPECT_EQ(Text(d, 1001), "E:\\Work\\Farn6\\WdtvxJG.mst");
    EXPECT_EQ(Text(d, 1002), "E:\\Work\\Farn6\\WdtvxCC.mst");
    EXPECT_TRUE(d.Control<QLineEdit>(1001)->isReadOnly());
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg169_boring_patterns"));
    Click(d, 1046);
    EXPECT_EQ(Text(d, 1111), "E:\\Velgrin\\Farn6\\Jbptn");
    EXPECT_EQ(Text(d, 1113), "E:\\Velgrin\\Farn6\\Cbptn");
    EXPECT_TRUE(Checked(d, 1022));
    EXPECT_EQ(d.Control<QComboBox>(1012)->currentText(), "1");
    d.Control<QComboBox>(1012)->setCurrentIndex(2);  // "3"
    Click(d, 1039);
    Click(d, 1);
  });
  const GraphSettings& s = host.settings();
  EXPECT_EQ(s.pattern_line_width, 2);
  EXPECT_EQ(s.pattern_mode, 0);
  EXPECT_EQ(s.simple_black_white, 1);
  EXPECT_EQ(s.jacic_pattern_folder, "E:\\Velgrin\\Farn6\\Jbptn");
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.saved, s);
  EXPECT_EQ(host.redraws, 1);
  EXPECT_TRUE(host.shown.empty());  // the chart kind stays
}

TEST_F(GraphSettingsCommandsTest, BoringPatternsCancelKeepsButRedraws) {
  const GraphSettings before = host.settings();
  host.Run<PatternSettingsDlg>(cmd::kBoringPatterns, [](PatternSettingsDlg& d) {
    Type(d, 1111, "");
    d.reject();  // a change: asks, and the scripted answer is Yes
  });
  EXPECT_EQ(host.settings(), before);
  EXPECT_EQ(host.saves, 0);
  EXPECT_EQ(host.redraws, 1);
}

}  // namespace
}  // namespace farn6
