/*
 * Keeps a soil-name master as an editable row list with an entry panel. The constructor reads the
 * master into list rows, keeping each heading's tail, the trailer and the raw file text. Insert
 * and Overwrite run Validate on the panel before writing its cells, Edit copies a row into the
 * panel, and Delete, MoveUp and MoveDown change the rows. Store rebuilds the master from the list
 * through ListedMaster and writes it only when its formatted text differs from what was read. The
 * selection is shared state: the row steps need a row chosen with Select first, and Insert and the
 * moves shift the selection themselves.
 */
#include "sheet/registry/soil_register.h"

#include <algorithm>
#include <utility>

#include "common/text/common_string_ids.h"
#include "common/text/cp932_chars.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "sheet/registry/register_string_ids.h"

namespace farn6 {
namespace {

namespace col = soil_register_column;
namespace ids = register_string;

constexpr std::string_view kRi = "\x82\xe8";      // り: modifiers (混り)
constexpr std::string_view kShitsu = "\x8e\xbf";  // 質: adjectives (砂質)
// Bounds used by Validate: any pattern number from 0 to 999999, below 10 for names with the
// modifier ending, and 10 to 90 for names with the adjective ending.
constexpr long kMaxPatternNumber = 999999;
constexpr long kModifierLimit = 10;   // り-names: below this
constexpr long kAdjectiveFirst = 10;  // 質-names: from this
constexpr long kAdjectiveLast = 90;   // ... to this

// Column headers (CP932) and widths of the two lists.
std::vector<RowListColumn> Columns(SoilRegisterStyle style) {
  // Both styles have six columns so the soil_register_column indexes serve both. The simple style
  // makes its mark and line-drawing columns narrow and gives them Traversal::kSkip.
  if (style == SoilRegisterStyle::kJacic) {
    return {{"\x93\x79\x8e\xbf\x96\xbc", 124, 1000},  // 土質名
            {"\x8b\x4c\x8d\x86", 40, 1117},           // 記号
            {"\x96\xa7\x93\x78", 26, 1053},           // 密度
            {"\x92\xf2\x93\x78", 26, 1054},           // 稠度
            {"\x90\xfc\x95\x60No", 72, 1001},         // 線描No
            {"\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdfNo", 72, 1002}};  // ﾋﾞｯﾄﾏｯﾌﾟNo
  }
  return {{"\x92\x6e\x8e\xbf\x96\xbc", 140, 1000},  // 地質名
          {"\x8b\x4c\x8d\x86", 40, 1117},           // 記号
          {" ", 8, 0, Traversal::kSkip},
          {" ", 8, 0, Traversal::kSkip},
          {" ", 8, 1001, Traversal::kSkip},
          {"\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdfNo", 80, 1002}};
}

bool Has(std::string_view text, std::string_view needle) {
  return FindCp932(text, needle) != std::string_view::npos;
}

// A missing number shows as an empty cell.
std::string NumberCell(const std::optional<PatternNumber>& number) {
  return number ? std::to_string(number->number) : std::string();
}

// The mark digit of a record: field 3's, or field 4's when field 3 is empty
// (the simple masters keep their marks there).
int RecordMarks(const SoilNameRecord& record) {
  // The line-drawing number's marks take priority, and the bitmap's marks are used only when there
  // is no line-drawing number.
  if (record.line_drawing) return record.line_drawing->marks;
  return record.bitmap ? record.bitmap->marks : 0;
}

std::optional<PatternNumber> CellNumber(const std::string& cell, int marks) {
  auto number = ParsePatternNumber(cell);
  // The marks from the mark cells replace any parsed marks. A cell that does not parse stays
  // nullopt, so the record has no number.
  if (number) number->marks = marks;
  return number;
}

// Gives a step that is not done, with one numbered message and the control that should take focus.
SoilRegisterStep Refuse(int id, SoilRegisterFocus focus) {
  return {false, {Message::Numbered(id)}, focus};
}

}  // namespace

SoilRegister::SoilRegister(SoilRegisterStyle style,
                           std::filesystem::path master)
    : style_(style),
      master_path_(std::move(master)),
      list_(kRows, Columns(style)) {
  const SoilNameMaster read = ReadSoilNameMaster(master_path_, kRows);
  // Without a master the list stays empty, and read_text_ stays empty too.
  if (!read.found) {
    open_messages_.push_back(MissingMasterMessage(master_path_));
    return;
  }
  // The raw bytes are kept so Store can skip a write when the formatted text comes out the same.
  read_text_ = ReadFileBytes(master_path_).value_or(std::string());
  trailer_ = read.trailer;
  // List rows are 1-based and follow the record order. A heading fills only its name cell.
  int row = 0;
  for (const SoilNameRecord& record : read.records) {
    ++row;
    if (record.heading) {
      // Heading tails are kept in read order by title, so ListedMaster can give each heading back
      // its own tail.
      heading_tails_.emplace_back(record.name, record.tail);
      list_.SetCell(row, col::kName, record.name);
      continue;
    }
    const int marks = RecordMarks(record);
    list_.SetRow(row,
                 {record.name, record.symbol,
                  std::string(marks & kDensityMark ? kMarkSet : kMarkClear),
                  std::string(marks & kConsistencyMark ? kMarkSet : kMarkClear),
                  NumberCell(record.line_drawing), NumberCell(record.bitmap)});
  }
  // Filling the list counts as a change, so the flag is cleared to make a freshly opened register
  // unmodified.
  list_.ClearModified();
}

bool SoilRegister::IsHeadingRow(int row) const {
  const std::string& name = list_.Cell(row, col::kName);
  // A bracket anywhere in the name marks a heading, which is why Validate refuses typed names that
  // contain one.
  return Has(name, "[") || Has(name, "{");
}

SoilRegisterStep SoilRegister::Validate(PatternKind kind, int replaced,
                                        const RegisterQuestion& ask) const {
  // The simple register checks only the bitmap number, whatever kind the caller passes.
  if (style_ == SoilRegisterStyle::kSimple) kind = PatternKind::kBitmap;
  const SoilRegisterFocus number_focus = kind == PatternKind::kLineDrawing
                                             ? SoilRegisterFocus::kLineDrawing
                                             : SoilRegisterFocus::kBitmap;
  const std::string& name = panel_.name;
  // A "," would split the master's record; brackets make a heading.
  if (Has(name, "[") || Has(name, "{") || Has(name, ",")) {
    return Refuse(ids::kUnfitInput, SoilRegisterFocus::kName);
  }
  if (Has(panel_.symbol, ",")) {
    return Refuse(ids::kUnfitInput, SoilRegisterFocus::kSymbol);
  }
  if (name.empty()) return Refuse(ids::kNoData, SoilRegisterFocus::kName);
  const std::string& number_text =
      kind == PatternKind::kLineDrawing ? panel_.line_drawing : panel_.bitmap;
  // A negative result leads to the force-empty question. On No the step stops with focus on the
  // number field and shows no message; on Yes the remaining checks run.
  if (IsNumericText(number_text) < 0) {
    if (!ask(Message::Numbered(ids::kForceEmptyQuestion))) {
      return {false, {}, number_focus};
    }
  } else {
    if (!IsNumeric(number_text)) return Refuse(ids::kUnfitInput, number_focus);
    const long number = ParseLong(number_text);
    if (number < 0 || number > kMaxPatternNumber) {
      return Refuse(ids::kBadNumber, number_focus);
    }
    // For example, a name with the modifier ending and the number 12 is refused, one with the
    // adjective ending and 50 fits, and any other name takes 0 to 999999.
    const bool fits =
        Cp932EndsWith(name, kRi) ? number < kModifierLimit
        : Cp932EndsWith(name, kShitsu)
            ? number >= kAdjectiveFirst && number <= kAdjectiveLast
            : true;
    if (!fits) return Refuse(ids::kUnfitInput, number_focus);
  }
  // The replaced row is skipped so an overwrite may keep its own name. Heading rows are compared
  // too.
  for (int row = 1; row <= list_.LastUsedRow(); ++row) {
    if (row != replaced && list_.Cell(row, col::kName) == name) {
      return Refuse(ids::kSameName, SoilRegisterFocus::kName);
    }
  }
  // Only an insert checks for a full list. This also makes sure the last row is empty before
  // InsertRowAt pushes it off the bottom.
  if (replaced == 0 && list_.LastUsedRow() >= kRows) {
    return Refuse(ids::kListFull, SoilRegisterFocus::kName);
  }
  return {true, {}, SoilRegisterFocus::kNone};
}

std::vector<std::string> SoilRegister::PanelCells() const {
  // The simple register has no mark boxes: its edits clear the marks.
  const bool simple = style_ == SoilRegisterStyle::kSimple;
  // The simple style writes a blank, which ListedMaster reads as a clear mark.
  const auto mark = [&](bool set) {
    return std::string(simple ? " " : set ? kMarkSet : kMarkClear);
  };
  return {panel_.name,          panel_.symbol,
          mark(panel_.density), mark(panel_.consistency),
          panel_.line_drawing,  panel_.bitmap};
}

void SoilRegister::InsertRowAt(int row, const std::vector<std::string>& cells) {
  // Rows shift down from the bottom up so that no row is overwritten before it has been copied.
  // Row kRows is dropped, and Validate has already made sure it is empty.
  for (int r = kRows; r > row; --r) list_.SetRow(r, list_.Row(r - 1));
  list_.SetRow(row, cells);
}

SoilRegisterStep SoilRegister::Insert(PatternKind kind,
                                      const RegisterQuestion& ask) {
  SoilRegisterStep step = Validate(kind, 0, ask);
  if (!step.done) return step;
  if (selected_ == 0) return Refuse(ids::kChooseRow, SoilRegisterFocus::kList);
  // A row picked below the used ones takes the entry right after them.
  const int row = std::min(selected_, list_.LastUsedRow() + 1);
  InsertRowAt(row, PanelCells());
  // The row that was selected now sits one lower, and the selection follows it.
  selected_ = row + 1;
  return {true, {}, SoilRegisterFocus::kList};
}

SoilRegisterStep SoilRegister::Overwrite(PatternKind kind,
                                         const RegisterQuestion& ask) {
  // An empty list gives a default step: not done, with no message.
  if (list_.LastUsedRow() == 0) return {};
  if (selected_ == 0) return Refuse(ids::kChooseRow, SoilRegisterFocus::kList);
  // Unlike Insert, the selection is checked before validating.
  SoilRegisterStep step = Validate(kind, selected_, ask);
  if (!step.done) return step;
  list_.SetRow(selected_, PanelCells());
  return {true, {}, SoilRegisterFocus::kList};
}

SoilRegisterStep SoilRegister::Edit() {
  if (selected_ == 0) return Refuse(ids::kChooseRow, SoilRegisterFocus::kList);
  if (IsHeadingRow(selected_)) {
    return Refuse(ids::kCannotChoose, SoilRegisterFocus::kList);
  }
  const std::vector<std::string> cells = list_.Row(selected_);
  panel_.name = cells[col::kName - 1];
  panel_.symbol = cells[col::kSymbol - 1];
  panel_.density = cells[col::kDensity - 1] == kMarkSet;
  panel_.consistency = cells[col::kConsistency - 1] == kMarkSet;
  panel_.line_drawing = cells[col::kLineDrawing - 1];
  panel_.bitmap = cells[col::kBitmap - 1];
  return {true, {}, SoilRegisterFocus::kName};
}

SoilRegisterStep SoilRegister::Delete(const RegisterQuestion& ask) {
  if (selected_ == 0) return Refuse(ids::kChooseRow, SoilRegisterFocus::kList);
  // On No a default step is returned and the list is unchanged.
  if (!ask(Message::Numbered(ids::kDeleteRowQuestion))) return {};
  list_.DeleteRow(selected_);
  return {true, {}, SoilRegisterFocus::kList};
}

std::optional<Message> SoilRegister::Apply(PatternKind kind,
                                           std::string_view number) {
  // The number is stored as ParseLong gives it back, so for example "007" becomes "7".
  if (!IsNumeric(number)) return Message::Numbered(ids::kUnfitInput);
  const bool line =
      style_ == SoilRegisterStyle::kJacic && kind == PatternKind::kLineDrawing;
  (line ? panel_.line_drawing : panel_.bitmap) =
      std::to_string(ParseLong(number));
  return std::nullopt;
}

bool SoilRegister::Swap(int a, int b) {
  const std::vector<std::string> row_a = list_.Row(a);
  list_.SetRow(a, list_.Row(b));
  list_.SetRow(b, row_a);
  // The selection follows the row that moved.
  selected_ = b;
  return true;
}

bool SoilRegister::MoveUp() {
  // Only used rows can move, and the first row cannot move up.
  if (selected_ <= 1 || selected_ > list_.LastUsedRow()) return false;
  return Swap(selected_, selected_ - 1);
}

bool SoilRegister::MoveDown() {
  // The last used row cannot move down.
  if (selected_ == 0 || selected_ >= list_.LastUsedRow()) return false;
  return Swap(selected_, selected_ + 1);
}

SoilNameMaster SoilRegister::ListedMaster() const {
  SoilNameMaster master;
  master.found = true;
  master.trailer = trailer_;
  // Marks tails already taken, so two headings with the same title get different tails in read
  // order.
  std::vector<bool> tail_used(heading_tails_.size(), false);
  for (int row = 1; row <= list_.LastUsedRow(); ++row) {
    const std::vector<std::string> cells = list_.Row(row);
    SoilNameRecord record;
    record.name = cells[col::kName - 1];
    // Empty rows left by edits in the middle are not written.
    if (!list_.RowUsed(row)) continue;
    if (IsHeadingRow(row)) {
      record.heading = true;
      // Headings are only moved or deleted, never typed: each finds its own.
      for (size_t i = 0; i < heading_tails_.size(); ++i) {
        // Takes the first unused tail with the same title. A heading that matches none keeps the
        // record's default tail.
        if (!tail_used[i] && heading_tails_[i].first == record.name) {
          tail_used[i] = true;
          record.tail = heading_tails_[i].second;
          break;
        }
      }
      master.records.push_back(std::move(record));
      continue;
    }
    record.symbol = cells[col::kSymbol - 1];
    // The mark bits are rebuilt from the cells. The simple register's blank cells give 0.
    const int marks =
        (cells[col::kDensity - 1] == kMarkSet ? kDensityMark : 0) |
        (cells[col::kConsistency - 1] == kMarkSet ? kConsistencyMark : 0);
    // Both numbers carry the same marks.
    record.line_drawing = CellNumber(cells[col::kLineDrawing - 1], marks);
    record.bitmap = CellNumber(cells[col::kBitmap - 1], marks);
    master.records.push_back(std::move(record));
  }
  return master;
}

RegisterStore SoilRegister::Store() {
  RegisterStore store;
  // An unmodified list succeeds without writing anything.
  if (!modified()) return store;
  const SoilNameMaster master = ListedMaster();
  // Each row is checked before anything is written, so a row that would not read back stops the
  // whole save.
  if (const auto bad = UnwritableSoilNameRow(master)) {
    store.ok = false;
    store.messages.push_back(Message::Numbered(ids::kUnfitInput));
    return store;
  }
  const std::string text = FormatSoilNameMaster(master);
  // When the text is unchanged nothing is written, but the list still counts as saved.
  if (text != read_text_) {
    if (!WriteSoilNameMaster(master_path_, master)) {
      store.ok = false;
      store.messages.push_back(Message::Numbered(ids::kNotSaved));
      return store;
    }
    store.written.push_back(master_path_);
    // The stored text now matches the file, so a later Store without changes skips the write.
    read_text_ = text;
  }
  list_.ClearModified();
  return store;
}

}  // namespace farn6
