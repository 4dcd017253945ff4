/*
 * Holds the engineer or ground-class register as a row list loaded from its master file. The user
 * can insert, delete and move rows, and can pull in entries from the previous version's master
 * before the list is stored back. The constructor keeps the file's raw bytes in read_text_, and
 * Store writes only when the newly formatted text differs from them. Before writing, Store refuses
 * cells that would split a record and collects a duplicate report. Rows count from 1, and
 * selected_ 0 means no row is chosen; reports are built in CP932 and converted to UTF-8 at the
 * end.
 */
#include "sheet/registry/name_register.h"

#include <algorithm>
#include <cstdio>

#include "common/install/safe_file.h"
#include "common/text/cp932.h"
#include "common/text/cp932_chars.h"
#include "common/text/csv_codec.h"
#include "common/text/line_reader.h"
#include "common/text/string_table.h"
#include "sheet/registry/master_files.h"
#include "sheet/registry/register_string_ids.h"

namespace farn6 {
namespace {

namespace ids = register_string;

// CP932 texts of the reports.
constexpr std::string_view kSameData =
    "\x93\xaf\x82\xb6\x83\x66\x81\x5b\x83\x5e\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7";  // 同じデータがあります
constexpr std::string_view kRowAnd = "\x8d\x73\x96\xda\x82\xc6";  // 行目と
constexpr std::string_view kRowOf = "\x8d\x73\x96\xda";           // 行目
constexpr std::string_view kWideSpace = "\x81\x40";               // 　
constexpr std::string_view kMore = " \x81\x45\x81\x45\x81\x45";  // " ・・・"
constexpr std::string_view kCrLf = "\r\n";

// What precedes string 4005 when a master cannot be written (UTF-8).

constexpr int kEngineerNotes = 6;
// The engineer report stops taking notes once its text reaches this many bytes, besides the
// six-note limit.
constexpr size_t kEngineerReportBytes = 300;
constexpr int kClassNotes = 5;
// Lines of the previous version's master are cut to this many bytes.
constexpr size_t kPreviousLine = 99;
// At most this many added names are listed in the message.
constexpr size_t kNamesShown = 3;

// Each number is padded to two columns: RowPair(5, 2) gives " 5", kRowAnd, " 2", kRowOf.
std::string RowPair(int row, int earlier) {
  char text[32];
  std::snprintf(text, sizeof text, "%2d", row);
  std::string out = text;
  out += kRowAnd;
  std::snprintf(text, sizeof text, "%2d", earlier);
  return out + text + std::string(kRowOf);
}

// Engineers match on column 1 alone; classes need both name and symbol to match.
bool SameRow(const RowListModel& list, NameRegisterKind kind, int a, int b) {
  return list.Cell(a, 1) == list.Cell(b, 1) &&
         (kind == NameRegisterKind::kEngineers ||
          list.Cell(a, 2) == list.Cell(b, 2));
}

}  // namespace

// Each matching pair of rows gets its own note, so three equal rows give three notes (2 with 1, 3
// with 1, 3 with 2). Classes stop at five notes and add kMore when pairs were left out; engineers
// stop at six notes or 300 bytes and add nothing. Returns empty when no pair matches.
std::string DuplicateReport(const RowListModel& list, NameRegisterKind kind) {
  const bool classes = kind == NameRegisterKind::kClasses;
  std::string notes;
  int count = 0;
  bool more = false;
  for (int row = 1; row <= list.LastUsedRow(); ++row) {
    if (list.Cell(row, 1).empty()) continue;
    for (int earlier = 1; earlier < row; ++earlier) {
      if (!SameRow(list, kind, row, earlier)) continue;
      // The byte check runs before a note is added, so the last note may carry the text past 300
      // bytes.
      const bool room = classes ? count < kClassNotes
                                : count < kEngineerNotes &&
                                      notes.size() < kEngineerReportBytes;
      if (!room) {
        more = true;
        continue;
      }
      ++count;
      notes += RowPair(row, earlier) + " [" + list.Cell(row, 1);
      if (classes) notes += " - " + list.Cell(row, 2);
      notes += "]" + std::string(kWideSpace) + std::string(kCrLf);
    }
  }
  if (count == 0) return {};
  if (classes && more) notes += kMore;
  return Cp932ToUtf8(std::string(kSameData) + std::string(kCrLf) + notes);
}

// `n` counts the kept lines of the old file and sets where each new name goes, but never past the
// first row after the used ones. Example: list A, B and old file X, A, Y. X goes to row 1 (X A B);
// A is already listed; Y goes to min(3, 4) = 3, giving X A Y B. A "**" line still advances `n`.
PreviousVersionAdd AddFromPreviousVersion(
    RowListModel& list, NameRegisterKind kind,
    const std::filesystem::path& previous) {
  PreviousVersionAdd result;
  const auto lines = ReadMasterLines(previous, kPreviousLine);
  if (!lines) return result;
  result.found = true;
  const bool classes = kind == NameRegisterKind::kClasses;
  std::vector<std::string> added;
  int n = 0;
  for (const std::string& line : *lines) {
    if (line.size() <= 1) continue;
    ++n;
    const std::vector<std::string> fields = SplitCsvRecord(line, 2);
    const std::string& name = fields[0];
    const std::string symbol = classes ? fields[1] : std::string();
    if (name == "**") continue;
    const int used = list.LastUsedRow();
    bool listed = false;
    for (int row = 1; row <= used && !listed; ++row) {
      listed = list.Cell(row, 1) == name &&
               (!classes || list.Cell(row, 2) == symbol);
    }
    if (listed) continue;
    // A full list is refused because the shift below would push the last used row off the end;
    // with a free row left, only an empty row is overwritten.
    if (used >= list.row_count()) {
      result.list_full = true;
      break;
    }
    const int at = std::min(n, used + 1);
    for (int r = list.row_count(); r > at; --r) list.SetRow(r, list.Row(r - 1));
    list.SetRow(at, classes ? std::vector<std::string>{name, symbol}
                            : std::vector<std::string>{name});
    added.push_back(name);
  }
  result.added = static_cast<int>(added.size());
  // When nothing was added, the list is not marked modified.
  if (added.empty()) {
    result.message = Message::Numbered(ids::kNothingAdded);
    return result;
  }
  std::string names;
  for (size_t i = 0; i < std::min(added.size(), kNamesShown); ++i) {
    names += added[i] + "\n";
  }
  if (added.size() > kNamesShown) names += kMore;
  result.names = Cp932ToUtf8(names);
  result.message = Message::Numbered(
      ids::kAddedCount, std::to_string(result.added), result.names);
  // Marks the list modified so that the next Store writes the added rows.
  list.MarkModified();
  return result;
}

// ---- The register ----------------------------------------------------------

namespace {

// A comma or a line break would split the record when the master is read.
bool BreaksRecord(std::string_view text) {
  // The comma is searched by whole CP932 characters; CR or LF bytes are found anywhere.
  return FindCp932(text, ",") != std::string_view::npos ||
         text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// The list gets at least this many rows, or more when the master holds more lines.
int NameRegister::MinimumRows(NameRegisterKind kind) {
  return kind == NameRegisterKind::kEngineers ? kMaxEngineers : kMaxClasses;
}

std::vector<RowListColumn> NameRegister::Columns(NameRegisterKind kind) {
  if (kind == NameRegisterKind::kEngineers) {
    return {{"\x8b\x5a\x8f\x70\x8e\xd2(\x92\x53\x93\x96\x8e\xd2)",
             200}};  // 技術者(担当者)
  }
  return {{"\x95\xaa\x97\xde\x96\xbc", 210},  // 分類名
          {"\x8b\x4c\x8d\x86", 60}};          // 記号
}

// Keeps the raw bytes for the later comparison in Store. Empty lines are dropped; an engineer line
// is one cell, and a class line is split into two fields. Lines are neither cut nor capped here.
NameRegister::MasterRows NameRegister::ReadMaster(
    NameRegisterKind kind, const std::filesystem::path& path) {
  MasterRows read;
  read.text = ReadFileBytes(path);
  if (!read.text) return read;
  for (const std::string& line : SplitLines(*read.text)) {
    if (line.empty()) continue;
    if (kind == NameRegisterKind::kEngineers) {
      read.rows.push_back({line});
    } else {
      read.rows.push_back(SplitCsvRecord(line, 2));
    }
  }
  return read;
}

// Delegates so that the master is read once and its row count is known before list_ is built.
NameRegister::NameRegister(NameRegisterKind kind, std::filesystem::path master)
    : NameRegister(kind, master, ReadMaster(kind, master)) {}

NameRegister::NameRegister(NameRegisterKind kind, std::filesystem::path master,
                           MasterRows read)
    : kind_(kind),
      master_path_(std::move(master)),
      list_(std::max(MinimumRows(kind), static_cast<int>(read.rows.size())),
            Columns(kind)),
      read_text_(std::move(read.text)) {
  // With no master, read_text_ stays empty and the open message is queued; any text Store formats
  // then differs from it.
  if (!read_text_) open_messages_.push_back(MissingMasterMessage(master_path_));
  int row = 0;
  for (const auto& cells : read.rows) list_.SetRow(++row, cells);
  // Filling the rows must not count as an edit.
  list_.ClearModified();
  // Selects the first empty row, or the last row when the list is full: with 3 rows used of 80,
  // row 4 is selected.
  Select(std::min(list_.LastUsedRow() + 1, list_.row_count()));
  // The previous version's path is kept only when that file can be read now; otherwise AddPrevious
  // returns an empty result.
  if (auto previous = PreviousVersionPath(master_path_)) {
    if (ReadFileBytes(*previous)) previous_path_ = std::move(previous);
  }
}

void NameRegister::Select(int row) {
  // A row outside 1 to row_count clears the selection.
  selected_ = row >= 1 && row <= list_.row_count() ? row : 0;
}

std::optional<Message> NameRegister::Insert() {
  if (selected_ == 0) return Message::Numbered(ids::kChooseRow);
  const int used = list_.LastUsedRow();
  // The last row would fall off the list.
  if (used >= list_.row_count()) return Message::Numbered(ids::kListFull);
  // Only a used row can take an insert.
  if (selected_ > used) return Message::Numbered(ids::kCannotChoose);
  // Shifts every row from the selection down by one, then clears the selected row to open an empty
  // one.
  for (int r = list_.row_count(); r > selected_; --r) {
    list_.SetRow(r, list_.Row(r - 1));
  }
  list_.ClearRow(selected_);
  list_.MarkModified();
  return std::nullopt;
}

std::optional<Message> NameRegister::Delete() {
  if (selected_ == 0) return Message::Numbered(ids::kChooseRow);
  list_.DeleteRow(selected_);
  selected_ = 0;
  return std::nullopt;
}

// The selection follows the row that moved, so repeated moves keep carrying the same row.
bool NameRegister::Swap(int a, int b) {
  const std::vector<std::string> row_a = list_.Row(a);
  list_.SetRow(a, list_.Row(b));
  list_.SetRow(b, row_a);
  selected_ = b;
  return true;
}

bool NameRegister::MoveUp() {
  // Only used rows move, and row 1 cannot move up.
  if (selected_ <= 1 || selected_ > list_.LastUsedRow()) return false;
  return Swap(selected_, selected_ - 1);
}

bool NameRegister::MoveDown() {
  // The last used row cannot move down.
  if (selected_ == 0 || selected_ >= list_.LastUsedRow()) return false;
  return Swap(selected_, selected_ + 1);
}

PreviousVersionAdd NameRegister::AddPrevious() {
  if (!previous_path_) return {};
  return AddFromPreviousVersion(list_, kind_, *previous_path_);
}

std::string NameRegister::ListedText() const {
  if (kind_ == NameRegisterKind::kEngineers) {
    std::vector<std::string> names;
    for (int row = 1; row <= list_.LastUsedRow(); ++row) {
      names.push_back(list_.Cell(row, 1));
    }
    return FormatEngineers(names);
  }
  std::vector<GroundClass> classes;
  // Rows up to the last used one are taken, blanks included; FormatGroundClasses drops empty
  // names, so blank rows leave no line in the file.
  for (int row = 1; row <= list_.LastUsedRow(); ++row) {
    classes.push_back({list_.Cell(row, 1), list_.Cell(row, 2)});
  }
  return FormatGroundClasses(classes);
}

// Does nothing unless the list is modified. Only non-empty rows are checked, and the first cell
// with a comma or line break refuses the whole store and names its row. Duplicates are reported
// but do not stop the write. The file is written only when its text differs from the bytes last
// read or written.
NameStore NameRegister::Store() {
  NameStore store;
  if (!modified()) return store;
  const int columns = list_.column_count();
  for (int row = 1; row <= list_.LastUsedRow(); ++row) {
    if (list_.Cell(row, 1).empty()) continue;  // not written
    for (int column = 1; column <= columns; ++column) {
      if (!BreaksRecord(list_.Cell(row, column))) continue;
      store.ok = false;
      store.refused_row = row;
      store.messages.push_back(Message::Numbered(ids::kUnfitInput));
      return store;
    }
  }
  store.duplicates = DuplicateReport(list_, kind_);
  const std::string text = ListedText();
  if (text != read_text_) {
    std::error_code why;
    if (!WriteFileAtomically(master_path_, text, why)) {
      store.ok = false;
      // A failed write drops the duplicate report, so only the failure is shown.
      store.duplicates.clear();
      store.messages.push_back(
          Message::Numbered(ids::kMasterFileIs, LoadString(ids::kNotSaved))
              .WithDetail(why.message()));
      return store;
    }
    store.written = true;
    // Keeping the written text means a later Store with the same rows skips the write.
    read_text_ = text;
  }
  // Cleared even when the text matched and nothing was written.
  list_.ClearModified();
  return store;
}

}  // namespace farn6
