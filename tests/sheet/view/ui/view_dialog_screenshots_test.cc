// Pictures of the font and page-footer dialogs for a person to look at;
// written only when FARN6_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "sheet/view/ui/page_footer_dlg.h"
#include "sheet/view/ui/sheet_font_dlg.h"
#include "tests/sheet/view/ui/fake_sheet_view_host.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

TEST(ViewDialogScreenshots, FontAndFooterDialogs) {
  const char* out = std::getenv("FARN6_SCREENSHOT_DIR");
  if (!out) GTEST_SKIP() << "set FARN6_SCREENSHOT_DIR to write screenshots";
  const fs::path dir(out);
  fs::create_directories(dir);
  testing::FakeSheetViewHost host;
  SheetFontDlg fonts(host.installation(), host.services(),
                     EnterMode::kStandard);
  fonts.show();
  QTest::qWait(20);
  EXPECT_TRUE(fonts.grab().save(Q(dir / "dlg154_fonts.png")));
  PageFooterDlg footer(OpenFooterForm(SheetData{}, 210, 297), host.services(),
                       EnterMode::kStandard);
  footer.show();
  QTest::qWait(20);
  EXPECT_TRUE(footer.grab().save(Q(dir / "dlg155_footer.png")));
}

}  // namespace
}  // namespace farn6
