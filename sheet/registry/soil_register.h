// The two soil-name registers without their widgets: the list of a soil-name
// master (WdtvxJG.mst for the JACIC style, WdtvxCC.mst for the simple one),
// the entry panel, insert, overwrite, edit, delete and moves, and the store
// step that writes the master only when its text changed.
#ifndef FARN6_SHEET_REGISTRY_SOIL_REGISTER_H_
#define FARN6_SHEET_REGISTRY_SOIL_REGISTER_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

enum class SoilRegisterStyle { kJacic, kSimple };

// List columns of both registers (the simple one shows the marks and the
// line-drawing number in narrow columns it keeps but does not edit).
namespace soil_register_column {
inline constexpr int kName = 1, kSymbol = 2, kDensity = 3, kConsistency = 4,
                     kLineDrawing = 5, kBitmap = 6;
inline constexpr int kCount = 6;
}  // namespace soil_register_column

// Mark cells: "o" set, "-" clear; the simple register's edits leave them
// blank (clear).
inline constexpr std::string_view kMarkSet = "o";
inline constexpr std::string_view kMarkClear = "-";

// Which pattern number the entry is checked with: the JACIC register checks
// the field of the kind chosen in its pattern panel, the simple one always
// the bitmap number.
enum class PatternKind { kLineDrawing, kBitmap };

// The entry fields; texts CP932.
struct SoilRegisterPanel {
  std::string name, symbol, line_drawing, bitmap;
  bool density = false, consistency = false;
  friend bool operator==(const SoilRegisterPanel&,
                         const SoilRegisterPanel&) = default;
};

enum class SoilRegisterFocus {
  kNone,
  kName,
  kSymbol,
  kLineDrawing,
  kBitmap,
  kList
};

struct SoilRegisterStep {
  bool done = false;
  Messages messages;
  SoilRegisterFocus focus = SoilRegisterFocus::kNone;
};

// Yes/No questions (4020, 1109); true for Yes.
using RegisterQuestion = std::function<bool(const Message&)>;

// What OK did: the files written (none when nothing changed) or why it
// failed. On failure the dialog stays open with the edits intact.
struct RegisterStore {
  bool ok = true;
  Messages messages;
  std::vector<std::filesystem::path> written;
};

class SoilRegister {
 public:
  static constexpr int kRows = kMaxSoilNameRows;

  // Reads the master; a missing file gives an empty list and string 32790
  // in open_messages().
  SoilRegister(SoilRegisterStyle style, std::filesystem::path master);

  SoilRegisterStyle style() const { return style_; }
  const std::filesystem::path& master_path() const { return master_path_; }
  const Messages& open_messages() const { return open_messages_; }

  RowListModel& list() { return list_; }
  const RowListModel& list() const { return list_; }

  // The selected list row, 1 ... kRows; 0 for none.
  int selected() const { return selected_; }
  void Select(int row) { selected_ = (row >= 1 && row <= kRows) ? row : 0; }

  const SoilRegisterPanel& panel() const { return panel_; }
  void SetPanel(SoilRegisterPanel panel) { panel_ = std::move(panel); }

  // True for a heading row (a group title, "[" or "{").
  bool IsHeadingRow(int row) const;

  // Entry checks in order: the name ("[", "{" or ","; a "," in the symbol
  // too) 32791; no name 4028; no number asks 4020; a number that is not
  // numeric 32791 or outside 0 ... 999999 4006; a name ending in "り" needs
  // a number below 10, one ending in "質" 10 ... 90 (32791); a name in
  // another row 4003; a full list 4001. `replaced` is the row an overwrite
  // replaces (0 for an insert).
  SoilRegisterStep Validate(PatternKind kind, int replaced,
                            const RegisterQuestion& ask) const;

  // The panel as a new row at the selected one (4004 without a selection);
  // the selection moves down with the row it was on.
  SoilRegisterStep Insert(PatternKind kind, const RegisterQuestion& ask);
  // The panel into the selected row; nothing on an empty list.
  SoilRegisterStep Overwrite(PatternKind kind, const RegisterQuestion& ask);
  // The selected row into the panel; 4018 for a heading row.
  SoilRegisterStep Edit();
  // Asks 1109 and deletes the selected row on Yes.
  SoilRegisterStep Delete(const RegisterQuestion& ask);
  // "←適用": the picked pattern number into the entry's field of `kind`
  // (the bitmap field in the simple register); 32791 when it is empty or
  // not numeric.
  std::optional<Message> Apply(PatternKind kind, std::string_view number);

  // The selected row one up or down, staying selected; false when it
  // cannot move.
  bool MoveUp();
  bool MoveDown();

  bool modified() const { return list_.modified(); }
  bool CancelNeedsQuestion() const { return list_.CancelNeedsQuestion(); }

  // The master as the list would write it.
  SoilNameMaster ListedMaster() const;
  // OK: writes the master when the list was changed and its text differs
  // from what was read; 32791 for a row that would not read back, 4005 when
  // the file cannot be written.
  RegisterStore Store();

 private:
  std::vector<std::string> PanelCells() const;
  void InsertRowAt(int row, const std::vector<std::string>& cells);
  bool Swap(int a, int b);

  SoilRegisterStyle style_;
  std::filesystem::path master_path_;
  Messages open_messages_;
  RowListModel list_;
  int selected_ = 0;
  SoilRegisterPanel panel_;
  // The headings' tails (", ,1000,") by title and the lines past the list,
  // written back as read; the text as read, to skip an unchanged write.
  std::vector<std::pair<std::string, std::string>> heading_tails_;
  std::vector<std::string> trailer_;
  std::string read_text_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_SOIL_REGISTER_H_
