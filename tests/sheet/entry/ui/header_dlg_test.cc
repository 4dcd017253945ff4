/*
 * Exercises the header dialog from end to end through the entry command table. Each test builds a
 * FakeEntryHost, may load a shipped sample sheet, and queues scripted file paths and answers.
 * RunCommand then executes the header command and drives the modal dialog from a hook registered
 * beforehand. After the dialog closes, the test checks the document's header fields, the modified
 * flag, the redraw count and the scripted messages. Between them the tests cover the control
 * inventory, a bore log import, water level signs, cancel after a refused import, the proposed
 * date and an untouched OK on each sample.
 */
#include "sheet/entry/ui/header_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/qt/qt_text.h"
#include "common/ui/command_table.h"
#include "sheet/app/ui/sht_commands.h"
#include "sheet/entry/ui/bore_log_chooser.h"
#include "tests/sheet/entry/ui/fake_entry_host.h"
#include "tests/support/id_walker.h"
#include "tests/support/screenshot.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;
using testing::FakeEntryHost;
using testing::Sjis;
using testing::WhenModalOpens;

// A combo id yields the combo's current text. Any other id is read as a line edit, so the id must
// name one of the two kinds.
QString Text(const HeaderDlg& d, int id) {
  if (auto* combo = d.Control<QComboBox>(id)) return combo->currentText();
  return d.Control<QLineEdit>(id)->text();
}

// A real mouse press and release, so the button's clicked handling runs as it would for a user.
void Click(HeaderDlg& d, int id) {
  QTest::mouseClick(d.Control<QAbstractButton>(id), Qt::LeftButton);
}

// Collects the item texts in order, so a whole list can be compared with one QStringList.
QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Runs command 32771 with `act` on the open dialog.
void RunCommand(FakeEntryHost& host, std::function<void(HeaderDlg&)> act) {
  // A fresh table per run means this host's registration is the only one. The modal hook must be
  // set before Execute, because the dialog is modal and `act` can only run from inside it.
  CommandTable table;
  RegisterEntryCommands(table, host);
  bool opened = false;
  WhenModalOpens<HeaderDlg>([&](HeaderDlg& d) {
    opened = true;
    act(d);
  });
  // Execute succeeding is not enough on its own: `opened` proves the dialog actually appeared
  // rather than the command returning early.
  ASSERT_TRUE(table.Execute(sht_command::kHeader));
  EXPECT_TRUE(opened);
}

fs::path Sample(const char* name) {
  return testing::SourceDir() / "samples" / name;
}

// The stored title and frame flag are read before the run so that their change can be checked
// afterwards. The queued .skw path answers the single file question the run raises.
TEST(HeaderDlgTest, RunsThroughItsControlsImportsAndStoresOnOk) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  const std::string title1 = data.Header(header::kTitle1);
  const bool framed = data.Header(header::kTitleFrame) == "1";
  host.scripted().QueuePath(Sample("terrace_boring.skw"));
  RunCommand(host, [&](HeaderDlg& d) {
    // An empty list means every action and control carries an id, so the id-based lookups below
    // reach the whole dialog.
    EXPECT_EQ(testing::ActionsAndControlsWithoutId(d), QStringList());
    for (int id :
         {1000, 1001, 1002, 1003, 1004, 1054, 1017, 1018, 1019, 1020, 1015,
          1027, 1029, 1103, 1031, 1022, 1023, 1024, 1025, 1026, 1010, 1007,
          1008, 1009, 1006, 1013, 1014, 1030, 1016, 1118, 1,    2})
      EXPECT_NE(d.Control(id), nullptr) << id;
    // The document holds the title in CP932; the field shows it decoded.
    EXPECT_EQ(Text(d, 1000), FromCp932(title1));
    EXPECT_EQ(Items(d.Control<QComboBox>(1054)),
              QString::fromUtf8("調査 一郎,土質 花子,試験 次郎,地盤 三郎,"
                                "測量 四郎")
                  .split(','));
    EXPECT_EQ(Items(d.Control<QComboBox>(1017)),
              QString::fromUtf8("令和,平成,昭和").split(','));
    EXPECT_EQ(Items(d.Control<QComboBox>(1027)),
              QString::fromUtf8("自然,泥水,").split(','));
    EXPECT_TRUE(d.Control<QRadioButton>(1023)->isChecked());
    EXPECT_TRUE(d.Control<QLineEdit>(1016)->isReadOnly());
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg130_header"));

    d.Control<QLineEdit>(1001)->setText(QString::fromUtf8("第2工区"));
    Click(d, 1031);  // 複数
    Click(d, 1022);  // シンプル様式: the chooser offers .skw first
    Click(d, 1026);
    Click(d, 1118);
    // Exactly one file question was raised, and its default suffix follows the style picked just
    // before the import.
    ASSERT_EQ(host.scripted().file_questions().size(), 1u);
    EXPECT_EQ(host.scripted().file_questions()[0].desc.default_suffix, "skw");
    // The import replaced the title but left the text typed into 1001.
    EXPECT_NE(Text(d, 1000), FromCp932(title1));
    EXPECT_EQ(Text(d, 1001), QString::fromUtf8("第2工区"));  // kept
    // The water level combo, 1015, now offers choices taken from the imported file.
    EXPECT_GT(d.Control<QComboBox>(1015)->count(), 0);
    // The document still holds the old title; nothing is stored before OK.
    EXPECT_EQ(data.Header(header::kTitle1), title1);  // not before OK
    EXPECT_TRUE(testing::SaveScreenshot(d, "dlg130_header_imported"));
    Click(d, 1);
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  // The expected title and station come from reading the same file directly, so the check follows
  // the sample rather than hard-coded text.
  const BoreLogFile file =
      *ReadBoreLogFile(Sample("terrace_boring.skw"), kAllBoreLogKinds).file;
  EXPECT_EQ(data.Header(header::kTitle1), file.heading.title);
  EXPECT_EQ(data.Header(header::kStation), file.heading.station);
  EXPECT_EQ(data.Header(header::kTitle2), Sjis("第2工区"));
  EXPECT_EQ(data.Header(header::kMultiData), "1");
  EXPECT_EQ(data.Header(header::kBoringLogStyle), "0");
  // The frame flag is stored as the inverse of what the sample had.
  EXPECT_EQ(data.Header(header::kTitleFrame), framed ? "0" : "1");
  // OK also moves the document's boring_log_style to match the stored style field "0".
  EXPECT_EQ(host.document().boring_log_style, 0);  // the view follows
  EXPECT_TRUE(host.modified());
  // Exactly one redraw per dialog run.
  EXPECT_EQ(host.redraws(), 1);
  // The folder of the import is offered next time.
  EXPECT_EQ(host.installation().context.RememberedFolder(kBoreLogFolderMemory),
            Sample("x").parent_path());
}

// Each case uses a fresh host, that is, a new sheet. A level typed without a sign becomes negative
// once the field is left: "2.5" shows "-2.5". "+0.3" and "-1.2" are kept, and empty stays empty.
TEST(HeaderDlgTest, AWaterLevelWithoutSignIsBelowGround) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"2.5", "-2.5"}, {"+0.3", "+0.3"}, {"-1.2", "-1.2"}, {"", ""}};
  for (const auto& c : cases) {
    FakeEntryHost host;
    RunCommand(host, [&](HeaderDlg& d) {
      auto* combo = d.Control<QComboBox>(1015);
      QLineEdit* level = combo->lineEdit();
      // The window has to be active for the focus changes below to produce focus-out events;
      // without them the sign rule would never run.
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      combo->setFocus();
      level->clear();
      QTest::keyClicks(level, QString::fromUtf8(c.typed));
      // Before the field is left, the text is exactly as typed.
      EXPECT_EQ(Text(d, 1015), QString::fromUtf8(c.typed));
      d.Control<QLineEdit>(1029)->setFocus();  // the field is left
      EXPECT_EQ(Text(d, 1015), QString::fromUtf8(c.shown)) << c.typed;
      // OK straight from the field (Enter) stores it the same way.
      level->clear();
      QTest::keyClicks(level, QString::fromUtf8(c.typed));
      Click(d, 1);
    });
    EXPECT_EQ(host.document().data.Header(header::kWaterLevel), c.shown)
        << c.typed;
  }
}

// The first queued path is a sheet, not a bore log, so the first import is refused. The second
// queued path is a real bore log, and the queued Yes answers the cancel question.
TEST(HeaderDlgTest, CancelAndRefusedImportsLeaveTheSheetAsItWas) {
  FakeEntryHost host;
  host.LoadSample("alluvial_jacic.shw");
  SheetData& data = host.document().data;
  const SheetData before = data;
  host.document().boring_log_style = 0;  // the view drifted from line 20
  host.scripted().QueuePath(Sample("terrace_simple.shw"));  // not a bore log
  host.scripted().QueuePath(Sample("alluvial_boring.qbw"));
  host.scripted().QueueAnswer(Answer::kYes);  // discard the change
  RunCommand(host, [&](HeaderDlg& d) {
    Click(d, 1118);
    // The refused import shows one message and leaves the dialog unchanged, so a Cancel at this
    // point would ask nothing.
    ASSERT_EQ(host.scripted().messages().size(), 1u);
    EXPECT_EQ(host.scripted().messages()[0].text,
              "柱状図データファイルではありません");
    EXPECT_FALSE(d.changed());
    // The second import succeeds and sets changed(), which is what makes Cancel ask before
    // closing.
    Click(d, 1118);
    EXPECT_TRUE(d.changed());
    Click(d, 2);
  });
  // The second message is the cancel question, answered Yes, so the edits are discarded.
  ASSERT_EQ(host.scripted().messages().size(), 2u);
  EXPECT_EQ(host.scripted().messages()[1].text,
            "データが変更されましたが、キャンセルしてよいのですか？");
  // Every header field is compared with the copy taken before the run.
  for (int line = 1; line <= SheetData::kHeaderFields; ++line)
    EXPECT_EQ(data.Header(line), before.Header(line)) << line;
  // The bore log header cell is checked too, since an import could reach it.
  EXPECT_EQ(data.bore_log_header.Get(1, 1), before.bore_log_header.Get(1, 1));
  EXPECT_FALSE(host.modified());
  EXPECT_EQ(host.document().boring_log_style, 1);  // set on Cancel too
  // Cancel still redraws once, matching the redraw count after OK.
  EXPECT_EQ(host.redraws(), 1);
}

// A level picked from the import's choices is a number in line 19, its
// condition in line 18, as if both were typed into their own fields.
TEST(HeaderDlgTest, APickedWaterLevelIsANumberAndACondition) {
  // `item` indexes the combo's choices after the import. `level` and `condition` are what the
  // water level and condition fields store for that choice.
  const struct {
    const char* bore_log;
    int item;
    bool by_enter;  // OK straight from the combo
    const char* level;
    const char* condition;
  } cases[] = {
      {"alluvial_boring.qbw", 0, false, "-1.10", "自然"},
      {"alluvial_boring.qbw", 0, true, "-1.10", "自然"},
      {"terrace_boring.skw", 1, false, "-8.95", "翌朝"},
  };
  for (const auto& c : cases) {
    FakeEntryHost host;
    host.scripted().QueuePath(Sample(c.bore_log));
    // The window is activated first so that leaving the combo produces a real focus-out.
    RunCommand(host, [&](HeaderDlg& d) {
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      Click(d, 1118);
      auto* combo = d.Control<QComboBox>(1015);
      ASSERT_GT(combo->count(), c.item);
      combo->setFocus();
      combo->setCurrentIndex(c.item);
      // setCurrentIndex alone does not emit activated, so the signal is emitted by hand as a user
      // pick would.
      emit combo->activated(c.item);
      // In the Enter cases the fields are not inspected; only the stored result after OK is
      // checked.
      if (!c.by_enter) {
        d.Control<QLineEdit>(1029)->setFocus();  // the field is left
        EXPECT_EQ(Text(d, 1015), QString::fromUtf8(c.level));
        EXPECT_EQ(Text(d, 1027), QString::fromUtf8(c.condition));
      }
      Click(d, 1);
    });
    const SheetData& data = host.document().data;
    // The level is stored as plain text and the condition in CP932.
    EXPECT_EQ(data.Header(header::kWaterLevel), c.level) << c.bore_log;
    EXPECT_EQ(data.Header(header::kWaterCondition), Sjis(c.condition))
        << c.bore_log;
  }
}

// A new sheet's date stays empty until the dialog proposes today in 令和;
// a stored date is shown as it is.
TEST(HeaderDlgTest, AnEmptyDateIsProposedAsTodayInReiwa) {
  // A new sheet has an empty era, so opening proposes today's date.
  FakeEntryHost host;
  const QDate today = QDate::currentDate();
  RunCommand(host, [&](HeaderDlg& d) {
    EXPECT_EQ(Text(d, 1017), QString::fromUtf8("令和"));
    // The Reiwa year is the Gregorian year minus 2018, so the first Reiwa year shows as 1.
    EXPECT_EQ(Text(d, 1018), QString::number(today.year() - 2018));
    EXPECT_EQ(Text(d, 1019), QString::number(today.month()));
    EXPECT_EQ(Text(d, 1020), QString::number(today.day()));
    Click(d, 2);  // a proposal is no change: nothing to ask
  });
  EXPECT_TRUE(host.scripted().messages().empty());
  // Cancel left the era empty: the proposal exists only in the dialog.
  EXPECT_EQ(host.document().data.Header(header::kEra), "");
  // The same host is run again and OK is clicked untouched; this stores the proposed era in CP932.
  RunCommand(host, [&](HeaderDlg& d) { Click(d, 1); });
  EXPECT_EQ(host.document().data.Header(header::kEra), Sjis("令和"));
}

// For each shipped sample, an untouched OK must give back every header field exactly as loaded and
// leave the sheet unmodified. Any loss when fields are loaded into controls and read back would
// show here.
TEST(HeaderDlgTest, OkWithoutEditsKeepsEveryShippedSheet) {
  for (const char* name :
       {"alluvial_jacic.shw", "reclaimed_multi.shw", "terrace_simple.shw"}) {
    FakeEntryHost host;
    host.LoadSample(name);
    const SheetData before = host.document().data;
    RunCommand(host, [](HeaderDlg& d) { Click(d, 1); });
    for (int line = 1; line <= SheetData::kHeaderFields; ++line)
      EXPECT_EQ(host.document().data.Header(line), before.Header(line))
          << name << " line " << line;
    EXPECT_FALSE(host.modified()) << name;
  }
}

}  // namespace
}  // namespace farn6
