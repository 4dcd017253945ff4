// The sheet's page-footer command: the dialog over header fields 71 to 79.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/command_table.h"
#include "common/ui/dialogs/page_footer_dlg.h"
#include "tests/sheet/view/ui/fake_sheet_view_host.h"

namespace farn6 {
namespace {

using testing::FakeSheetViewHost;
using testing::WhenModalOpens;

// A first run of kPageFooter stores a footer 300 mm down and warns that it may lie off the paper.
// A second run cancels after an edit.
TEST(PageFooterCommandTest, CommandWarnsOffThePaperAndStillStoresTheDistance) {
  FakeSheetViewHost host;
  CommandTable table;
  RegisterSheetViewCommands(table, host);
  WhenModalOpens<PageFooterDlg>([](PageFooterDlg& dlg) {
    dlg.Control<QLineEdit>(1002)->setText("1");
    dlg.Control<QRadioButton>(1022)->setChecked(true);
    // 300 mm is far enough down to raise the warning, and the message quotes that distance.
    dlg.Control<QLineEdit>(1048)->setText("300");
    QTest::mouseClick(dlg.Control<QPushButton>(1), Qt::LeftButton);
  });
  EXPECT_TRUE(table.Execute(sheet_command::kPageFooter));
  const auto& messages = host.scripted().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "フッタ表示位置が用紙外の可能性があります \n( 300 mm)");
  // data is a reference, so the check after the second run sees the header's later state.
  const SheetData& data = host.document().data;
  EXPECT_EQ(data.Header(header::kFooterTop), "300");
  EXPECT_EQ(data.Header(header::kFooterVerticalMode), "0");
  EXPECT_EQ(data.Header(header::kFooterFirstPage), "1");
  EXPECT_EQ(data.Header(header::kFooterHorizontalMode), "1");
  EXPECT_TRUE(host.modified());
  EXPECT_GT(host.redraws(), 0);

  // Cancel after a change asks; Yes leaves the header as it was.
  host.scripted().Clear();
  host.scripted().QueueAnswer(Answer::kYes);
  WhenModalOpens<PageFooterDlg>([](PageFooterDlg& dlg) {
    // Typing one digit marks the dialog changed, so reject must ask before closing.
    QTest::keyClicks(dlg.Control<QLineEdit>(1048), "5");
    dlg.reject();
  });
  table.Execute(sheet_command::kPageFooter);
  ASSERT_EQ(host.scripted().messages().size(), 1u);
  EXPECT_EQ(host.scripted().messages()[0].buttons, Buttons::kYesNo);
  // Yes to the Yes/No question confirms the cancel, so the stored distance is still 300.
  EXPECT_EQ(data.Header(header::kFooterTop), "300");
}

}  // namespace
}  // namespace farn6
