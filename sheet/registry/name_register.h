// The engineers (M.mst) and ground-material class (B.mst) registers without
// their widgets: the rows to write, the report of rows entered twice, and
// the names taken over from the previous version's master.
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

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_NAME_REGISTER_H_
