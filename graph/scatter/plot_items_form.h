// What the items dialogs of the scatter plot and the histogram share
// without widgets: the 21 layout rows as boxes, check boxes and radio
// groups keyed by control id, the variable pick list and how a pick fills
// the title lines, the placement rule of the right edges, the variable-name
// combo's cut and the layout rows read from another document.
#ifndef FARN6_GRAPH_SCATTER_PLOT_ITEMS_FORM_H_
#define FARN6_GRAPH_SCATTER_PLOT_ITEMS_FORM_H_

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rowlist/row_list_model.h"
#include "common/text/message.h"
#include "graph/gather/variable_catalogue.h"
#include "graph/model/graph_tables.h"
#include "graph/settings/chart_style_form.h"

namespace farn6 {

enum class ItemKind {
  kText,    // an edit box or combo, stored as typed
  kWhole,   // a whole number in [min, max], stored "%d"
  kNumber,  // empty or a whole number in [min, max] ("%d"): a variable
  kCheck,   // a check box, "1"/"0"
  kChoice,  // radio buttons, ids in the order of their values, "%d"
  kShown,   // read-only: shown and stored back as it stands
  kZero,    // no control, always "0"
};

// One layout field and the control(s) that edit it.
struct ItemControl {
  int row = 0;
  int field = 0;
  ItemKind kind = ItemKind::kText;
  std::vector<int> ids;
  int min = 0, max = 0;   // kWhole, kNumber
  const char* name = "";  // kWhole, kNumber: the box as a refusal names it
};

// A text line with its placement radios and right edge: titles, headings,
// the scatter plot's legend texts.
struct PlacedLine {
  int row = 0;
  int text_id = 0;  // 0 when the row has no text box
  std::vector<int> placement_ids;
  int right_id = 0;
};

// A title or heading row: text, placement radios, left, right, top.
struct TextLineIds {
  int row = 0;
  int text = 0;
  std::vector<int> placement;
  int left = 0, right = 0, top = 0;
};
// Its five controls into `controls` and its right-edge rule into `placed`.
void AddTextLines(const std::vector<TextLineIds>& lines,
                  std::vector<ItemControl>& controls,
                  std::vector<PlacedLine>& placed);
// The frame boxes 1001 to 1004: margins 0 to 500, height and width 1 to 500.
std::vector<ItemControl> FrameControls();
// The three headings, alike in both dialogs.
const std::vector<TextLineIds>& HeadingLines();

// The pick list of the items dialogs: rows 1 to 53, "No", "試験名" and, for
// the named tests, the placements, variable names and units of the
// catalogue's formats.
RowListModel VariablePickList(const VariableCatalogue& catalogue);

// A variable-name master line cut to its name: a "【" after the first byte
// with a "】" beyond byte 3 ends the name.
std::string CutBracketedSuffix(std::string_view text);

// The lines of the variable-name master (Dptn.mst): 4014 with the path
// when it cannot be opened.
struct VariableNameChoices {
  std::vector<std::string> lines;  // CP932
  Messages messages;
};
VariableNameChoices ReadVariableNameChoices(const std::filesystem::path& file);

// The layout rows of another document of the same kind. `magic` must occur
// in its first line, else 4012; a file that cannot be opened gives 4014.
struct LayoutRowsResult {
  std::optional<TextTable> rows;  // 21 x 5
  Messages messages;
};
LayoutRowsResult ReadScatterLayoutRows(const std::filesystem::path& file);
LayoutRowsResult ReadHistogramLayoutRows(const std::filesystem::path& file);

// What OK did.
enum class ItemsOkOutcome {
  kStored,    // the rows were written; the dialog closes
  kStayOpen,  // refused: the dialog stays with the entered values
  kGiveUp,    // the last attempt was refused: it closes, nothing stored
};
struct ItemsOkResult {
  ItemsOkOutcome outcome = ItemsOkOutcome::kStored;
  int focus_id = 0;  // the box refused
  Messages messages;
  bool regather = false;  // stored values ask for the data again
};

class PlotItemsForm {
 public:
  PlotItemsForm(std::vector<ItemControl> controls,
                std::vector<PlacedLine> lines);

  // Every field of the rows into the controls.
  void Load(const TextTable& settings);

  // Text of a box or combo (CP932); an unknown id reads empty.
  std::string& text(int id) { return texts_[id]; }
  const std::string& text(int id) const;
  // Check boxes and radio buttons; checking a radio unchecks its group.
  bool checked(int id) const;
  void SetChecked(int id, bool on);
  // The value of a radio group (the index of its checked id, 0 if none).
  int Choice(const std::vector<int>& ids) const;
  void SetChoice(const std::vector<int>& ids, int value);

  const std::vector<ItemControl>& controls() const { return controls_; }
  const ItemControl* Find(int row, int field) const;

  // Fills the three title lines from `first_title_row` with the pick of
  // `number`: the variable box `variable_id` gets the number, the lines the
  // test name, variable name and unit with their placements; line 1 has no
  // spreading or picture there and starts left.
  void FillTitles(const VariableCatalogue& catalogue, int number,
                  int variable_id, int first_title_row);

  // A right edge is used only by a spread or picture placement.
  std::map<int, bool> PlacementEnabling() const;

  // The first number box out of its range, or nothing.
  std::optional<StyleRefusal> CheckNumbers() const;
  // Every field into `settings` (numbers and checks "%d").
  void Store(TextTable& settings) const;

 private:
  std::vector<ItemControl> controls_;
  std::vector<PlacedLine> lines_;
  std::map<int, std::string> texts_;
  std::map<int, bool> checks_;
};

// The text of a number box as stored: "%d" of a whole number, else as typed.
std::string WholeText(std::string_view text);
// Two field texts that mean the same value (numbers compared as numbers).
bool SameValue(std::string_view a, std::string_view b);

}  // namespace farn6

#endif  // FARN6_GRAPH_SCATTER_PLOT_ITEMS_FORM_H_
