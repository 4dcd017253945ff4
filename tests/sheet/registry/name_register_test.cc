#include "sheet/registry/name_register.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text/common_string_ids.h"
#include "sheet/registry/register_string_ids.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

using testing::ReadWholeFile;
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
  EXPECT_EQ(add.names, "田中\n鈴木\n高橋\n ・・・");
  EXPECT_EQ(add.message, Message::Numbered(ids::kAddedCount, "4", add.names));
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

// ---- The register over its master -----------------------------------------

constexpr auto kEngineers = NameRegisterKind::kEngineers;
constexpr auto kClasses = NameRegisterKind::kClasses;

std::string Lines(const std::vector<std::string>& utf8) {
  std::string out;
  for (const std::string& line : utf8) out += Sjis(line) + "\r\n";
  return out;
}

TEST(NameRegisterTest, LargerMastersSurviveWhole) {
  // More names than the register's 80 rows, some longer than its old 79-byte
  // line cut, LF line ends and an empty line: opened whole, and OK without a
  // real change leaves the file byte for byte.
  ScratchDir dir;
  const auto path = dir / "M.mst";
  std::string bytes;
  for (int i = 1; i <= 100; ++i) {
    bytes += Sjis("技術者" + std::to_string(i));
    if (i % 10 == 0) bytes += std::string(90, 'x');
    bytes += i == 50 ? "\n\n" : "\r\n";
  }
  WriteWholeFile(path, bytes);

  NameRegister reg(kEngineers, path);
  EXPECT_TRUE(reg.open_messages().empty());
  ASSERT_EQ(reg.list().row_count(), 100);
  EXPECT_EQ(reg.list().LastUsedRow(), 100);
  EXPECT_EQ(reg.list().Cell(10, 1), Sjis("技術者10") + std::string(90, 'x'));
  EXPECT_EQ(reg.list().Cell(100, 1), Sjis("技術者100") + std::string(90, 'x'));
  EXPECT_EQ(reg.selected(), 100);  // the list is full: its last row
  EXPECT_FALSE(reg.modified());

  NameStore store = reg.Store();  // nothing changed: nothing written
  EXPECT_TRUE(store.ok);
  EXPECT_FALSE(store.written);
  EXPECT_EQ(ReadWholeFile(path), bytes);

  // A full list takes no inserted row rather than push the last one off.
  reg.Select(5);
  EXPECT_EQ(reg.Insert(), Message::Numbered(ids::kListFull));
  EXPECT_EQ(reg.list().Cell(100, 1), Sjis("技術者100") + std::string(90, 'x'));

  // One name changed: the file is rewritten with CR LF ends and the other
  // 99 names as they were.
  reg.list().SetCell(3, 1, Sjis("山田"));
  store = reg.Store();
  EXPECT_TRUE(store.ok);
  EXPECT_TRUE(store.written);
  std::string expected;
  for (int i = 1; i <= 100; ++i) {
    expected += i == 3 ? Sjis("山田") : Sjis("技術者" + std::to_string(i));
    if (i % 10 == 0) expected += std::string(90, 'x');
    expected += "\r\n";
  }
  EXPECT_EQ(ReadWholeFile(path), expected);
  EXPECT_FALSE(reg.modified());
}

TEST(NameRegisterTest, ChangesThatEndWhereTheyBeganWriteNothing) {
  ScratchDir dir;
  for (const auto kind : {kEngineers, kClasses}) {
    const auto path = dir / "master.mst";
    const std::string bytes = kind == kEngineers
                                  ? Lines({"山田", "佐藤", "鈴木"})
                                  : Lines({"粘土,C", "砂 まじり,S", "礫,G"});
    WriteWholeFile(path, bytes);
    const auto before = std::filesystem::last_write_time(path);
    NameRegister reg(kind, path);
    reg.Select(1);
    ASSERT_TRUE(reg.MoveDown());
    ASSERT_TRUE(reg.MoveUp());
    EXPECT_TRUE(reg.modified());
    const NameStore store = reg.Store();
    EXPECT_TRUE(store.ok);
    EXPECT_FALSE(store.written);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
  }
}

TEST(NameRegisterTest, StoresDuplicatesAndDropsEmptyRows) {
  ScratchDir dir;
  const auto path = dir / "M.mst";
  WriteWholeFile(path, Lines({"山田", "佐藤"}));
  NameRegister reg(kEngineers, path);
  EXPECT_EQ(reg.selected(), 3);
  reg.list().SetCell(4, 1, Sjis("山田"));  // row 3 stays empty
  const NameStore store = reg.Store();
  ASSERT_TRUE(store.ok);
  EXPECT_TRUE(store.written);
  EXPECT_EQ(ReadWholeFile(path), Lines({"山田", "佐藤", "山田"}));
  EXPECT_EQ(store.duplicates,
            "同じデータがあります\r\n 4行目と 1行目 [山田]　\r\n");

  // Classes: the name and the symbol, a comma between; a row without a
  // name is not written.
  const auto classes = dir / "B.mst";
  WriteWholeFile(classes, Lines({"粘土,C"}));
  NameRegister cls(kClasses, classes);
  cls.list().SetRow(2, {Sjis("粘土"), "CH"});
  cls.list().SetRow(3, {"", "X"});
  cls.list().SetRow(4, {Sjis("砂"), ""});
  const NameStore stored = cls.Store();
  ASSERT_TRUE(stored.ok);
  EXPECT_EQ(stored.duplicates, "");  // another symbol: no duplicate
  EXPECT_EQ(ReadWholeFile(classes), Lines({"粘土,C", "粘土,CH", "砂,"}));
}

TEST(NameRegisterTest, RefusesWhatWouldSplitARecord) {
  struct Case {
    NameRegisterKind kind;
    std::vector<std::string> row;  // UTF-8
    int refused_row;               // 0: stored
  };
  const Case cases[] = {
      {kEngineers, {"山田,太郎"}, 2},  {kEngineers, {"山田\n太郎"}, 2},
      {kClasses, {"粘土,砂", "C"}, 2}, {kClasses, {"粘土", "C,H"}, 2},
      {kClasses, {"", "C,H"}, 0},  // not written: nothing to refuse
      {kClasses, {"粘土", "C\r"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row[0]);
    ScratchDir dir;
    const auto path = dir / "master.mst";
    const std::string bytes =
        c.kind == kEngineers ? Lines({"佐藤"}) : Lines({"礫,G"});
    WriteWholeFile(path, bytes);
    NameRegister reg(c.kind, path);
    std::vector<std::string> row;
    for (const std::string& cell : c.row) row.push_back(Sjis(cell));
    reg.list().SetRow(2, row);
    const NameStore store = reg.Store();
    EXPECT_EQ(store.ok, c.refused_row == 0);
    EXPECT_EQ(store.refused_row, c.refused_row);
    if (c.refused_row != 0) {
      EXPECT_EQ(store.messages, Messages{Message::Numbered(ids::kUnfitInput)});
      EXPECT_EQ(ReadWholeFile(path), bytes);  // nothing written
      EXPECT_TRUE(reg.modified());            // the edits are kept
      EXPECT_EQ(reg.list().Row(2), row);
    }
  }
}

TEST(NameRegisterTest, AMissingMasterOpensEmptyAndAFailedWriteKeepsTheEdits) {
  ScratchDir dir;
  NameRegister fresh(kEngineers, dir / "M.mst");
  EXPECT_EQ(fresh.open_messages(),
            Messages{Message::Numbered(common_string::kFileNotFound,
                                       (dir / "M.mst").string())});
  EXPECT_EQ(fresh.list().row_count(), 80);
  EXPECT_EQ(fresh.selected(), 1);
  fresh.list().SetCell(1, 1, Sjis("山田"));
  EXPECT_TRUE(fresh.Store().written);
  EXPECT_EQ(ReadWholeFile(dir / "M.mst"), Lines({"山田"}));

  // The master's folder is gone: refused with the reason, edits kept.
  NameRegister lost(kClasses, dir / "gone" / "B.mst");
  lost.list().SetRow(1, {Sjis("粘土"), "C"});
  const NameStore store = lost.Store();
  EXPECT_FALSE(store.ok);
  ASSERT_EQ(store.messages.size(), 1u);
  EXPECT_EQ(store.messages[0].id, ids::kMasterFileIs);
  EXPECT_TRUE(MessageText(store.messages[0])
                  .starts_with("マスタファイルは\n保存できませんでした\n"));
  EXPECT_TRUE(lost.modified());
  EXPECT_EQ(lost.list().Cell(1, 1), Sjis("粘土"));
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

TEST(NameRegisterTest, InsertDeleteAndMoves) {
  ScratchDir dir;
  const auto path = dir / "B.mst";
  WriteWholeFile(path, Lines({"粘土,C", "砂,S", "礫,G"}));
  NameRegister reg(kClasses, path);
  const auto names = [&] {
    std::vector<std::string> out;
    for (int row = 1; row <= reg.list().LastUsedRow(); ++row) {
      out.push_back(reg.list().Cell(row, 1));
    }
    return out;
  };

  reg.Select(0);
  EXPECT_EQ(reg.Insert(), Message::Numbered(ids::kChooseRow));
  EXPECT_EQ(reg.Delete(), Message::Numbered(ids::kChooseRow));
  EXPECT_FALSE(reg.MoveUp());
  EXPECT_FALSE(reg.MoveDown());
  reg.Select(4);  // below the used rows
  EXPECT_EQ(reg.Insert(), Message::Numbered(ids::kCannotChoose));
  EXPECT_FALSE(reg.MoveUp());
  EXPECT_FALSE(reg.modified());

  // The last used row selected: the empty row goes above it.
  reg.Select(3);
  EXPECT_EQ(reg.Insert(), std::nullopt);
  EXPECT_EQ(reg.selected(), 3);
  EXPECT_EQ(names(), (std::vector<std::string>{Sjis("粘土"), Sjis("砂"), "",
                                               Sjis("礫")}));
  EXPECT_TRUE(reg.modified());

  reg.Select(4);
  EXPECT_FALSE(reg.MoveDown());  // already the last used row
  EXPECT_TRUE(reg.MoveUp());
  EXPECT_EQ(reg.selected(), 3);
  reg.Select(1);
  EXPECT_FALSE(reg.MoveUp());
  EXPECT_TRUE(reg.MoveDown());
  EXPECT_EQ(names(),  // the empty row went down past the used ones
            (std::vector<std::string>{Sjis("砂"), Sjis("粘土"), Sjis("礫")}));
  EXPECT_EQ(reg.list().Cell(1, 2), "S");  // the symbol moves with its name

  reg.Select(1);
  EXPECT_EQ(reg.Delete(), std::nullopt);
  EXPECT_EQ(reg.selected(), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{Sjis("粘土"), Sjis("礫")}));
  EXPECT_EQ(reg.list().row_count(), 330);
  ASSERT_TRUE(reg.Store().written);
  EXPECT_EQ(ReadWholeFile(path), Lines({"粘土,C", "礫,G"}));
}

TEST(NameRegisterTest, PreviousVersionMasterIsOfferedOnlyWhenItCanBeRead) {
  ScratchDir dir;
  const auto current = dir / "Velgrin" / "Farn6";
  const auto previous = dir / "Velgrin" / "Farn5";
  std::filesystem::create_directories(current);
  std::filesystem::create_directories(previous);
  WriteWholeFile(current / "M.mst", Lines({"山田"}));
  EXPECT_EQ(NameRegister(kEngineers, current / "M.mst").previous_path(),
            std::nullopt);  // no older master
  EXPECT_FALSE(NameRegister(kEngineers, current / "M.mst").AddPrevious().found);

  WriteWholeFile(previous / "M.mst", Lines({"山田", "田中"}));
  NameRegister reg(kEngineers, current / "M.mst");
  EXPECT_EQ(reg.previous_path(), previous / "M.mst");
  const PreviousVersionAdd add = reg.AddPrevious();
  EXPECT_EQ(add.added, 1);
  EXPECT_FALSE(add.list_full);
  EXPECT_EQ(reg.list().Cell(2, 1), Sjis("田中"));

  // An installation folder not named for this version has no older one.
  std::filesystem::create_directories(dir / "Other");
  WriteWholeFile(dir / "Other" / "M.mst", Lines({"山田"}));
  EXPECT_EQ(NameRegister(kEngineers, dir / "Other" / "M.mst").previous_path(),
            std::nullopt);
}

TEST(NameRegisterTest, PreviousVersionNamesStopAtAFullList) {
  ScratchDir dir;
  std::vector<std::string> eighty;
  for (int i = 1; i <= 79; ++i) eighty.push_back("技術者" + std::to_string(i));
  RowListModel list = Engineers(eighty);
  WriteWholeFile(dir / "M.mst", Lines({"田中", "鈴木"}));
  const PreviousVersionAdd add =
      AddFromPreviousVersion(list, kEngineers, dir / "M.mst");
  EXPECT_EQ(add.added, 1);  // 田中 takes the last empty row
  EXPECT_TRUE(add.list_full);
  EXPECT_EQ(list.Cell(1, 1), Sjis("田中"));
  EXPECT_EQ(list.Cell(80, 1), Sjis("技術者79"));  // nothing fell off
}

}  // namespace
}  // namespace farn6
