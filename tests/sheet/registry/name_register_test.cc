#include "sheet/registry/name_register.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sheet/registry/register_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ScratchDir;
using testing::Sjis;
using testing::WriteWholeFile;
namespace ids = register_string;

RowListModel Engineers(const std::vector<std::string>& names) {
  RowListModel list(80, {{"name", 200}});
  for (size_t i = 0; i < names.size(); ++i) {
    list.SetCell(static_cast<int>(i) + 1, 1, Sjis(names[i]));
  }
  list.ClearModified();
  return list;
}

RowListModel Classes(const std::vector<std::vector<std::string>>& rows) {
  RowListModel list(330, {{"name", 210}, {"symbol", 60}});
  for (size_t i = 0; i < rows.size(); ++i) {
    list.SetRow(static_cast<int>(i) + 1, {Sjis(rows[i][0]), Sjis(rows[i][1])});
  }
  list.ClearModified();
  return list;
}

TEST(NameRegisterTest, DuplicateReports) {
  // Empty rows keep their numbers; the later row comes first in a note.
  EXPECT_EQ(DuplicateReport(Engineers({"山田", "", "佐藤", "山田"}),
                            NameRegisterKind::kEngineers),
            "同じデータがあります\r\n 4行目と 1行目 [山田]　\r\n");
  EXPECT_EQ(DuplicateReport(Engineers({"山田", "佐藤"}),
                            NameRegisterKind::kEngineers),
            "");
  // The same class name with another symbol is no duplicate.
  EXPECT_EQ(DuplicateReport(Classes({{"粘土", "C"}, {"粘土", "CH"}}),
                            NameRegisterKind::kClasses),
            "");
  EXPECT_EQ(
      DuplicateReport(Classes({{"粘土", "C"}, {"砂", "S"}, {"粘土", "C"}}),
                      NameRegisterKind::kClasses),
      "同じデータがあります\r\n 3行目と 1行目 [粘土 - C]　\r\n");

  // Five equal names make ten pairs: engineers stop at six notes, classes
  // at five and " ・・・" once.
  const std::vector<std::string> five(5, "山田");
  const std::string engineers =
      DuplicateReport(Engineers(five), NameRegisterKind::kEngineers);
  EXPECT_EQ(std::count(engineers.begin(), engineers.end(), '['), 6);
  std::vector<std::vector<std::string>> same(5, {"砂", "S"});
  const std::string classes =
      DuplicateReport(Classes(same), NameRegisterKind::kClasses);
  EXPECT_EQ(std::count(classes.begin(), classes.end(), '['), 5);
  EXPECT_TRUE(classes.ends_with("\r\n ・・・"));
}

TEST(NameRegisterTest, AddFromPreviousVersion) {
  ScratchDir dir;
  const auto old = dir / "M.mst";
  WriteWholeFile(old,
                 Sjis("田中\r\n\r\n**\r\n山田\r\n鈴木\r\n高橋\r\n伊藤\r\n"));

  RowListModel list = Engineers({"山田", "佐藤"});
  const PreviousVersionAdd add =
      AddFromPreviousVersion(list, NameRegisterKind::kEngineers, old);
  ASSERT_TRUE(add.found);
  EXPECT_EQ(add.added, 4);
  EXPECT_EQ(add.message, Message::Numbered(ids::kAddedCount, "4"));
  EXPECT_EQ(add.names, "田中\n鈴木\n高橋\n ・・・");
  EXPECT_TRUE(list.modified());
  // 田中 is line 1; 鈴木 line 4 and the rest fall after the used rows.
  const std::vector<std::string> expected = {"田中", "山田", "佐藤",
                                             "鈴木", "高橋", "伊藤"};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.Cell(static_cast<int>(i) + 1, 1), Sjis(expected[i])) << i;
  }

  // A second run adds nothing and changes nothing.
  list.ClearModified();
  const PreviousVersionAdd again =
      AddFromPreviousVersion(list, NameRegisterKind::kEngineers, old);
  EXPECT_EQ(again.message, Message::Numbered(ids::kNothingAdded));
  EXPECT_FALSE(list.modified());

  EXPECT_FALSE(AddFromPreviousVersion(list, NameRegisterKind::kEngineers,
                                      dir / "none.mst")
                   .found);
}

TEST(NameRegisterTest, PreviousClassesNeedNameAndSymbol) {
  ScratchDir dir;
  WriteWholeFile(dir / "B.mst", Sjis("粘土,C\r\n粘土,CH\r\n"));
  RowListModel list = Classes({{"粘土", "C"}});
  const PreviousVersionAdd add =
      AddFromPreviousVersion(list, NameRegisterKind::kClasses, dir / "B.mst");
  EXPECT_EQ(add.added, 1);
  EXPECT_EQ(add.names, "粘土\n");
  EXPECT_EQ(list.Row(2), (std::vector<std::string>{Sjis("粘土"), "CH"}));
}

}  // namespace
}  // namespace farn6
