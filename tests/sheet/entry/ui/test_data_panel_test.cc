/*
 * Builds a TestDataPanel from item names, ground classes and a multi-data flag, and finds its
 * controls by object name, which is the control id written as a decimal number. The tests check
 * the labels and fields of each item, the round trip of PanelTexts through SetTexts and Texts, the
 * name and symbol a class choice writes, the data-number radio buttons and their DataNumberChosen
 * signal, and the FieldLeft signal raised as focus moves between items.
 */
#include "sheet/entry/ui/test_data_panel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/id_dialog.h"
#include "tests/support/id_walker.h"

namespace farn6 {
namespace {

using namespace entry_item;

// Names every item "n" plus its number, except item 46, which gets an empty name; EntryItemNames
// turns the format table into the list the panel takes.
std::vector<std::string> Names() {
  TextTable formats(SheetData::kItems, SheetData::kFormatFields);
  for (int item = 1; item <= SheetData::kItems; ++item)
    formats.Set(item, format_field::kName, "n" + std::to_string(item));
  formats.Set(46, format_field::kName, "");
  return EntryItemNames(formats);
}

// Each class pairs a CP932 name with its symbol; the second name contains a blank.
const std::vector<GroundClass> kClasses = {{Utf8ToCp932("粘土"), "C"},
                                           {Utf8ToCp932("砂 混じり"), "S-F"}};

QString Shown(const TestDataPanel& panel, int id) {
  return panel.findChild<QLineEdit*>(QString::number(id))->text();
}

TEST(TestDataPanelTest, EveryItemHasItsFieldAndNamedLabel) {
  TestDataPanel panel(Names(), kClasses, /*multi_data=*/true);
  EXPECT_EQ(testing::ActionsAndControlsWithoutId(panel), QStringList());
  // PanelControlId maps each 1-based item to its control id, and Field must return that same
  // widget.
  for (int item = 1; item <= kCount; ++item) {
    QWidget* field =
        panel.findChild<QWidget*>(QString::number(PanelControlId(item)));
    ASSERT_NE(field, nullptr) << item;
    EXPECT_EQ(panel.Field(item), field) << item;
  }
  EXPECT_EQ(Shown(panel, 1050), QString::fromUtf8("深さ"));
  EXPECT_EQ(Shown(panel, 1052), QString::fromUtf8("試料番号"));
  EXPECT_EQ(Shown(panel, 1053), "n4");
  EXPECT_EQ(Shown(panel, 1097), "n38");
  EXPECT_EQ(Shown(panel, 1094), "n45");
  EXPECT_EQ(Shown(panel, 1095), QString::fromUtf8("検索キー用数値"));
  for (int id : {1131, 1132, 1127, 1019, 1113, 1110, 1111, 1112, 1046, 1047})
    EXPECT_NE(panel.findChild<QWidget*>(QString::number(id)), nullptr) << id;
  auto* shear = panel.findChild<QComboBox*>("1122");
  // The shear combo has a fixed list of four entries, independent of the names and classes passed
  // in.
  ASSERT_EQ(shear->count(), 4);
  EXPECT_EQ(shear->itemText(3), QString::fromUtf8("ＣＵ三軸－"));
  EXPECT_EQ(panel.findChild<QComboBox*>("1124")->itemText(0),
            QString::fromUtf8("段階載荷"));
}

TEST(TestDataPanelTest, TextsRoundTripAndClassesBringTheirSymbol) {
  TestDataPanel panel(Names(), kClasses, /*multi_data=*/true);
  // PanelTexts is indexed from 0, so item n is texts[n - 1].
  PanelTexts texts(kCount);
  texts[kDepth - 1] = "1.50";
  // A class name absent from the combo still round-trips as plain text.
  texts[23 - 1] = Utf8ToCp932("自由な分類名");  // not in B.mst
  texts[34 - 1] = Utf8ToCp932("ＵＵ三軸");
  texts[45 - 1] = Utf8ToCp932("メモ");
  texts[kDataNumber - 1] = "3";
  panel.SetTexts(texts);
  EXPECT_EQ(panel.Texts(), texts);
  // Data number "3" checks radio 1111.
  EXPECT_TRUE(panel.findChild<QRadioButton*>("1111")->isChecked());

  auto* classes = panel.findChild<QComboBox*>("1125");
  ASSERT_EQ(classes->count(), 2);
  classes->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so the test emits it to run the panel's handler.
  // Choosing index 1 writes the class symbol into item 24 and its name into item 23.
  emit classes->activated(1);
  EXPECT_EQ(panel.Texts()[24 - 1], "S-F");
  EXPECT_EQ(panel.Texts()[23 - 1], Utf8ToCp932("砂 混じり"));

  QSignalSpy chosen(&panel, &TestDataPanel::DataNumberChosen);
  // Clicking radio 1112 emits DataNumberChosen with 4 and stores "4" as the data-number text.
  panel.findChild<QRadioButton*>("1112")->click();
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 4);
  EXPECT_EQ(panel.Texts()[kDataNumber - 1], "4");
}

TEST(TestDataPanelTest, SingleDataSheetsOfferOnlyNumberOne) {
  // A single-data panel enables and checks only 1113 and forces data number "1". An empty class
  // list leaves the class combo empty.
  TestDataPanel panel(Names(), {}, /*multi_data=*/false);
  EXPECT_TRUE(panel.findChild<QRadioButton*>("1113")->isEnabled());
  EXPECT_TRUE(panel.findChild<QRadioButton*>("1113")->isChecked());
  for (const char* id : {"1110", "1111", "1112"})
    EXPECT_FALSE(panel.findChild<QRadioButton*>(id)->isEnabled()) << id;
  EXPECT_EQ(panel.Texts()[kDataNumber - 1], "1");
  EXPECT_EQ(panel.findChild<QComboBox*>("1125")->count(), 0);
}

TEST(TestDataPanelTest, LeavingAFieldIsReported) {
  TestDataPanel panel(Names(), {}, /*multi_data=*/false);
  // Focus moves only in a shown, active window, so both are needed before FocusItem.
  panel.show();
  QApplication::setActiveWindow(&panel);
  QSignalSpy left(&panel, &TestDataPanel::FieldLeft);
  panel.FocusItem(kDepth);
  panel.FocusItem(13);
  panel.FocusItem(34);  // a combo
  panel.FocusItem(kDepth);
  std::vector<int> items;
  for (const QList<QVariant>& args : left) items.push_back(args.at(0).toInt());
  // Each move reports the item that focus left: depth to 13 reports 1, 13 to 34 reports 13, and 34
  // back to depth reports 34, combo included.
  EXPECT_EQ(items, (std::vector<int>{1, 13, 34}));
}

}  // namespace
}  // namespace farn6
