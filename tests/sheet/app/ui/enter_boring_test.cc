// A whole boring entered by hand through the main window's commands, saved,
// and opened again in another window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/scripted_ui_services.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/app/ui/sht_main_window.h"
#include "sheet/entry/test_data_entry.h"
#include "sheet/entry/ui/column_assign_dlg.h"
#include "sheet/entry/ui/header_dlg.h"
#include "sheet/entry/ui/nvalue_dlg.h"
#include "sheet/entry/ui/soil_name_jacic_dlg.h"
#include "sheet/entry/ui/test_data_by_depth_dlg.h"
#include "tests/common/install/scoped_env.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::Sjis;
using testing::WhenModalOpens;

// kOk is the control id the dialogs here use for their OK button. The other three ids are the
// commands for a new sheet, open and save as.
constexpr int kOk = 1;
constexpr int kNewSheet = 57600, kOpen = 57601, kSaveAs = 57604;

// Combo boxes get edit text; any other control under the id is taken as a line edit.
void Type(IdDialog& d, int id, const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  if (auto* combo = d.Control<QComboBox>(id)) {
    combo->setEditText(text);
  } else {
    d.Control<QLineEdit>(id)->setText(text);
  }
}

void Click(IdDialog& d, int id) {
  // A real mouse click, so the button's signals run just as they would for a user.
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

using Cells = std::vector<std::vector<std::string>>;
// Every cell of every row, used or not, so two tables are compared whole, empty rows included.
Cells CellsOf(const TextTable& table) {
  Cells cells(static_cast<size_t>(table.rows()));
  for (int row = 1; row <= table.rows(); ++row)
    for (int field = 1; field <= table.fields(); ++field)
      cells[static_cast<size_t>(row - 1)].push_back(table.Get(row, field));
  return cells;
}

// The used rows of `table`, each cut to its first `fields` fields.
Cells UsedRows(const TextTable& table, int fields) {
  Cells rows;
  for (int row = 1; row <= table.rows(); ++row) {
    if (!table.RowHasAnyField(row)) continue;
    std::vector<std::string> cells;
    for (int field = 1; field <= fields; ++field)
      cells.push_back(table.Get(row, field));
    rows.push_back(cells);
  }
  return rows;
}

class EnterBoringTest : public ::testing::Test {
 protected:
  // dir_ is declared first and so exists before VELGRIN_ROOT points into it.
  EnterBoringTest() : env_("VELGRIN_ROOT", (dir_ / "drives").string()) {}

  std::unique_ptr<ShtMainWindow> MakeWindow() {
    ShtWindowOptions options;
    // Both windows share services_, so queued paths and collected messages span the whole test.
    options.services = &services_;
    options.recent_settings_file =
        QString::fromStdString((dir_ / "recent.ini").string());
    options.seed_content = testing::SourceDir() / "resources" / "install";
    auto window = std::make_unique<ShtMainWindow>(std::move(options));
    // Start with no arguments must succeed, or the rest of the test runs on a window that did not
    // start.
    EXPECT_TRUE(window->Start({}));
    return window;
  }

  // Runs `command` with `act` on its dialog of type D, which must open.
  template <class D>
  void Enter(ShtMainWindow& window, int command, std::function<void(D&)> act) {
    bool opened = false;
    WhenModalOpens<D>([&](D& d) {
      opened = true;
      act(d);
    });
    window.ExecuteCommand(command);
    EXPECT_TRUE(opened) << command;
  }

  testing::ScratchDir dir_;
  testing::ScopedEnv env_;
  ScriptedUiServices services_;
};

TEST_F(EnterBoringTest, ABoringEnteredByHandIsSavedAndReopensIdentical) {
  auto window = MakeWindow();
  window->ExecuteCommand(kNewSheet);
  Enter<HeaderDlg>(*window, sht_command::kHeader, [](HeaderDlg& d) {
    Type(d, HeaderDlg::kTitle1, "上町地区地盤調査");
    Type(d, HeaderDlg::kStation, "No.3");
    // Typed without a sign, the water level lies below ground.
    QLineEdit* level = d.Control<QComboBox>(HeaderDlg::kWaterLevel)->lineEdit();
    level->clear();
    QTest::keyClicks(level, "2.5");
    Click(d, HeaderDlg::kSingleData);
    Click(d, HeaderDlg::kJacicStyle);
    Click(d, kOk);
  });
  Enter<NValueDlg>(*window, sht_command::kNValues, [](NValueDlg& d) {
    Type(d, NValueDlg::kDepth, "1.15");
    Type(d, NValueDlg::kNValue, "8");
    Click(d, NValueDlg::kAdd);
    // The depth steps on by 1 m; the remark keeps no half-width comma.
    EXPECT_EQ(d.Control<QLineEdit>(NValueDlg::kDepth)->text(), "2.15");
    Type(d, NValueDlg::kNValue, "50/3");
    // The half-width comma typed here is stored as a full-width comma in the N-value remark.
    Type(d, NValueDlg::kRemark, "礫当り,貫入不能");
    Click(d, NValueDlg::kAdd);
    Click(d, kOk);
  });
  Enter<SoilNameJacicDlg>(*window, sht_command::kJacicSoilNames,
                          [](SoilNameJacicDlg& d) {
                            // Entered deeper first: OK writes them in depth
                            // order.
                            Type(d, SoilNameDlg::kDepth, "5.8");
                            Type(d, SoilNameDlg::kName, "砂質シルト");
                            Type(d, SoilNameDlg::kPattern, "702");
                            Click(d, SoilNameDlg::kAdd);
                            Type(d, SoilNameDlg::kDepth, "1.2");
                            Type(d, SoilNameDlg::kName, "盛土");
                            Type(d, SoilNameDlg::kPattern, "1");
                            Click(d, SoilNameDlg::kAdd);
                            // Sets the topsoil split header to "1".
                            Click(d, SoilNameDlg::kTopsoilSplit);
                            Click(d, kOk);
                          });
  Enter<TestDataByDepthDlg>(
      *window, sht_command::kTestDataByDepth, [](TestDataByDepthDlg& d) {
        // Panel controls are found by entry item, and FieldOfItem later gives the table field of
        // the same item.
        const int depth = PanelControlId(entry_item::kDepth);
        const int number = PanelControlId(entry_item::kSampleNumber);
        const int first_test = PanelControlId(entry_item::kFirstTest);
        Type(d, depth, "1.5");
        Type(d, number, "S-1");
        Type(d, first_test, "2.65");
        Click(d, TestDataByDepthDlg::kAdd);
        Type(d, depth, "4.5");
        Type(d, number, "S-2");
        Type(d, first_test, "2.70");
        Click(d, TestDataByDepthDlg::kAdd);
        Click(d, kOk);
      });
  Enter<ColumnAssignDlg>(*window, sht_command::kEntryPageColumn,
                         [](ColumnAssignDlg& d) { Click(d, kOk); });
  // No dialog step may raise a message; front() is only read when this fails.
  EXPECT_TRUE(services_.messages().empty())
      << services_.messages().front().text;

  // What the first window holds is what was typed.
  const SheetData& entered = window->document().data;
  EXPECT_EQ(entered.Header(header::kTitle1), Sjis("上町地区地盤調査"));
  EXPECT_EQ(entered.Header(header::kStation), "No.3");
  EXPECT_EQ(entered.Header(header::kWaterLevel), "-2.5");
  // Clicking single data stores "0" under kMultiData.
  EXPECT_EQ(entered.Header(header::kMultiData), "0");
  EXPECT_EQ(entered.Header(header::kBoringLogStyle), "1");
  EXPECT_EQ(entered.Header(header::kTopsoilSplit), "1");
  EXPECT_EQ(
      UsedRows(entered.nvalues, SheetData::kNValueFields),
      (Cells{{"1.15", "8", "", "", "", "0", ""},
             {"2.15", "50/3", "", "", "", "0", Sjis("礫当り，貫入不能")}}));
  EXPECT_EQ(UsedRows(entered.layers, layer_field::kAttributes),
            (Cells{{"1.20", Sjis("盛土"), "", "", "1", "", "247"},
                   {"5.80", Sjis("砂質シルト"), "", "", "702", "", "247"}}));
  EXPECT_EQ(UsedRows(entered.tests, test_field::kDepth),
            (Cells{{"S-1", "1.50"}, {"S-2", "4.50"}}));
  const int first_test = FieldOfItem(entry_item::kFirstTest);
  EXPECT_EQ(entered.tests.Get(1, first_test), "2.65");
  EXPECT_EQ(entered.tests.Get(2, first_test), "2.70");
  EXPECT_EQ(UsedRows(entered.columns, 1), (Cells{{"1"}, {"2"}}));
  ASSERT_TRUE(window->document().modified);

  const fs::path file = dir_ / "kamimachi.shw";
  // QueuePath answers the next file dialog, so Save As writes to this file.
  services_.QueuePath(file);
  window->ExecuteCommand(kSaveAs);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(window->document().modified);

  // A second window on the same services must read back what the first one wrote.
  auto reopened = MakeWindow();
  services_.QueuePath(file);
  reopened->ExecuteCommand(kOpen);
  ASSERT_EQ(reopened->document().path, file);
  EXPECT_TRUE(services_.messages().empty());
  const SheetData& read = reopened->document().data;
  // References to whole tables, so every cell, used or empty, must match between the entered and
  // the reopened sheet.
  const struct {
    const char* name;
    const TextTable& entered;
    const TextTable& read;
  } tables[] = {{"header", entered.header, read.header},
                {"layers", entered.layers, read.layers},
                {"N-values", entered.nvalues, read.nvalues},
                {"tests", entered.tests, read.tests},
                {"columns", entered.columns, read.columns}};
  for (const auto& t : tables)
    EXPECT_EQ(CellsOf(t.read), CellsOf(t.entered)) << t.name;
}

}  // namespace
}  // namespace farn6
