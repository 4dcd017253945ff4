/*
 * Tests RecentFileList over a scratch ini file: it keeps at most four distinct paths, newest
 * first, a second list on the same file reads back what the first left, and MenuText numbers,
 * escapes and shortens entries.
 */
#include "common/ui/recent_files.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace farn6 {
namespace {

TEST(RecentFileListTest, KeepsFourDistinctFilesNewestFirstAcrossRuns) {
  testing::ScratchDir dir;
  const QString ini = QString::fromStdString((dir / "profile.ini").string());
  const QString root = QString::fromStdString(dir.path().string());
  {
    RecentFileList list("Farn6", ini);
    EXPECT_TRUE(list.files().isEmpty());
    // After a, b and c the list is c, b, a; the second a moves to the front, and then d and e push
    // b, the oldest, off the end.
    for (const char* name :
         {"a.shw", "b.shw", "c.shw", "a.shw", "d.shw", "e.shw"})
      list.Add(root + "/" + name);
    EXPECT_EQ(list.files(), QStringList({root + "/e.shw", root + "/d.shw",
                                         root + "/a.shw", root + "/c.shw"}));
    // Index 1 is d.shw, counted from the newest.
    list.Remove(1);
    list.Remove(7);  // out of range: nothing
  }
  RecentFileList again("Farn6", ini);
  EXPECT_EQ(again.files(),
            QStringList({root + "/e.shw", root + "/a.shw", root + "/c.shw"}));
}

TEST(RecentFileListTest, MenuTextNumbersEscapesAndShortens) {
  testing::ScratchDir dir;
  RecentFileList list("Farn6",
                      QString::fromStdString((dir / "p.ini").string()));
  const QString long_folder = "/" + QString(80, 'x');
  list.Add(long_folder + "/boring.shw");
  list.Add("/data/R&D/site.shw");
  EXPECT_EQ(list.MenuText(0), "&1 /data/R&&D/site.shw");
  const QString shortened = list.MenuText(1);
  EXPECT_TRUE(shortened.startsWith("&2 /xxx")) << shortened.toStdString();
  EXPECT_TRUE(shortened.endsWith(".../boring.shw")) << shortened.toStdString();
  EXPECT_LT(shortened.size(), 70);
  EXPECT_EQ(list.MenuText(2), "");
}

}  // namespace
}  // namespace farn6
