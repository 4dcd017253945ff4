// The engineers (M.mst) and ground-material class (B.mst) registers without
// their widgets: the list read from the master, insert, delete and moves,
// the report of rows entered twice, the names taken over from the previous
// version's master, and the store step that writes only a changed master.
#ifndef FARN6_SHEET_REGISTRY_NAME_REGISTER_H_
#define FARN6_SHEET_REGISTRY_NAME_REGISTER_H_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"

namespace farn6 {

// List rows 1 ... last used: column 1 the name, column 2 (classes) the
// symbol. Rows with an empty name are not written.
enum class NameRegisterKind { kEngineers, kClasses };

// The rows of the list entered more than once, as the user reads them on
// OK (UTF-8, CR LF ends, for a literal message): "同じデータがあります" and a
// note per pair of this row and an earlier equal one (name, and symbol for
// classes). Empty when there is none. Engineers: at most six notes, none once
// the text reaches 300 bytes. Classes: at most five, then " ・・・" once.
std::string DuplicateReport(const RowListModel& list, NameRegisterKind kind);

// What "Ver.5 追加" did: 803 when nothing was added, else 804 with the
// count as its argument and `names` (UTF-8) for its "%2": the first three
// added names, each followed by "\n", and " ・・・" when there were more.
struct PreviousVersionAdd {
  bool found = false;  // the previous master could be read
  int added = 0;
  // Names left out because the list had no empty row (string 4001).
  bool list_full = false;
  Message message;
  std::string names;
};

// "Ver.5 追加": the lines of the previous version's master (at most 99
// bytes; those of one byte or none and "**" skipped), each one no row holds
// (classes: the same name and symbol) inserted at its line number, or after
// the used rows when that is further down, while the list has room.
PreviousVersionAdd AddFromPreviousVersion(
    RowListModel& list, NameRegisterKind kind,
    const std::filesystem::path& previous);

// What OK did. On failure nothing was written and the dialog stays open
// with the edits; `refused_row` is the row to show (0 for none).
struct NameStore {
  bool ok = true;
  bool written = false;
  Messages messages;
  int refused_row = 0;
  std::string duplicates;  // DuplicateReport of the stored rows
};

class NameRegister {
 public:
  // At least this many rows; a larger master gets a row for every record so
  // that none is lost.
  static int MinimumRows(NameRegisterKind kind);
  static std::vector<RowListColumn> Columns(NameRegisterKind kind);

  // Reads the master whole (no line is cut); a missing file gives an empty
  // list and string 32790 in open_messages(). The row after the last name
  // is selected.
  NameRegister(NameRegisterKind kind, std::filesystem::path master);

  NameRegisterKind kind() const { return kind_; }
  const std::filesystem::path& master_path() const { return master_path_; }
  const Messages& open_messages() const { return open_messages_; }
  // The previous version's master when it can be read; "Ver.5 追加" is
  // offered only then.
  const std::optional<std::filesystem::path>& previous_path() const {
    return previous_path_;
  }

  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  // 1 ... rows; 0 for none.
  int selected() const { return selected_; }
  void Select(int row);

  // An empty row at the selected one, which stays selected: 4004 without a
  // selection, 4001 when the list has no empty row, 4018 below the used
  // rows.
  std::optional<Message> Insert();
  // The selected row out, the rows below up; the selection is cleared.
  // 4004 without a selection.
  std::optional<Message> Delete();
  // The selected row one up or down, staying selected; false when it
  // cannot move (first row, last used row, nothing selected).
  bool MoveUp();
  bool MoveDown();
  // "Ver.5 追加" from previous_path(); nothing found without one.
  PreviousVersionAdd AddPrevious();

  bool modified() const { return list_.modified(); }
  bool CancelNeedsQuestion() const { return list_.CancelNeedsQuestion(); }

  // The master text the list would write: rows with a name, in list order.
  std::string ListedText() const;
  // OK: nothing when the list was not changed; 32791 for a name or symbol
  // holding a comma or a line break (the record would split); the file
  // written atomically only when its text differs from what was read;
  // "マスタファイルは\n保存できませんでした" when that fails.
  NameStore Store();

 private:
  struct MasterRows {
    std::optional<std::string> text;  // nothing when it cannot be read
    std::vector<std::vector<std::string>> rows;
  };
  static MasterRows ReadMaster(NameRegisterKind kind,
                               const std::filesystem::path& path);
  NameRegister(NameRegisterKind kind, std::filesystem::path master,
               MasterRows read);
  bool Swap(int a, int b);

  NameRegisterKind kind_;
  std::filesystem::path master_path_;
  Messages open_messages_;
  std::optional<std::filesystem::path> previous_path_;
  RowListModel list_;
  int selected_ = 0;
  std::optional<std::string> read_text_;  // nothing when the file was missing
};

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_NAME_REGISTER_H_
